# glyphix_resource_script(TARGET [PROGRAM glyphix|glyphed]): a program's
# resources as a resource script, compiled by windres into an object library
# TARGET that the program links: the viewer's (by default), or the editor's
# (the viewer's string table and the editor's icon). The script is written
# at build time by glyphix-resource-script, a program of the build machine
# made of the same definitions (viewer/resources, editor/resources) that the
# Linux build registers with its user layer, so the two can never differ.
function(glyphix_resource_script target)
    cmake_parse_arguments(ARG "" "PROGRAM" "" ${ARGN})
    if(NOT ARG_PROGRAM)
        set(ARG_PROGRAM glyphix)
    endif()
    find_program(GLYPHIX_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
    set(src "${PROJECT_SOURCE_DIR}")
    file(GLOB definitions CONFIGURE_DEPENDS "${src}/viewer/resources/*.cpp"
         "${src}/editor/resources/*.cpp")
    file(GLOB writer CONFIGURE_DEPENDS "${src}/tools/resource-script/*.cpp")
    set(sources ${writer} ${definitions}
        "${src}/platform/text/utf16.cpp" "${src}/platform/user/picture_pixel.cpp")
    file(GLOB headers CONFIGURE_DEPENDS
         "${src}/viewer/resources/*.h" "${src}/editor/resources/*.h"
         "${src}/tools/resource-script/*.h"
         "${src}/platform/user/*.h" "${src}/platform/text/utf16.h" "${src}/platform/win32.h")
    # The script names the icon and cursor files, which are written beside it.
    set(program "${CMAKE_CURRENT_BINARY_DIR}/glyphix-resource-script")
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${ARG_PROGRAM}-resources.rc")
    # An empty list, not an empty argument, when warnings are not errors: the
    # compiler would take "" for a file name.
    set(werror "")
    if(CMAKE_COMPILE_WARNING_AS_ERROR)
        set(werror -Werror)
    endif()
    add_custom_command(OUTPUT "${program}"
        COMMAND "${GLYPHIX_HOST_CXX}" -std=c++20 -O1 -Wall -Wextra
                ${werror} -I "${src}" ${sources}
                -o "${program}"
        DEPENDS ${sources} ${headers}
        COMMENT "Building glyphix-resource-script for the build machine"
        VERBATIM)
    add_custom_command(OUTPUT "${script}"
        COMMAND "${program}" "${script}" ${ARG_PROGRAM}
        DEPENDS "${program}"
        COMMENT "Writing the resource script of ${ARG_PROGRAM}"
        VERBATIM)
    add_library(${target} OBJECT "${script}")
endfunction()
