# Adds every direct or nested sub-folder of the calling folder that holds a
# CMakeLists.txt, so that each part of tests/, bench/, fuzz/ and tools/ lives
# in a folder of its own.
function(glyphix_add_subfolders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
         "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
    list(SORT lists)
    foreach(list ${lists})
        get_filename_component(dir "${list}" DIRECTORY)
        # Nested folders are added by their parent when it has a CMakeLists.txt.
        get_filename_component(parent "${dir}" DIRECTORY)
        if(parent STREQUAL "" OR NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${parent}/CMakeLists.txt")
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()
