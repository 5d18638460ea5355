# glyphix_module(NAME [DEPS dep...]): a static library of every .cpp in the
# calling folder, with the source root on the include path.
function(glyphix_module name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# glyphix_test(NAME [DEPS dep...] [PROPERTIES prop value...]): one GoogleTest
# program of every .cpp in the calling folder, registered with CTest, each of
# its tests with the given test properties.
function(glyphix_test name)
    cmake_parse_arguments(ARG "" "" "DEPS;PROPERTIES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        GLYPHIX_GDI_CASES_DIR="${GLYPHIX_GDI_CASES_DIR}"
        GLYPHIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        GLYPHIX_BINARY_DIR="${PROJECT_BINARY_DIR}")
    # A case of a parameterised test is named by its table's name generator
    # (tests/case_name.h), never by the printed bytes of its parameter.
    if(ARG_PROPERTIES)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES ${ARG_PROPERTIES})
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    endif()
endfunction()

# glyphix_fuzz(NAME SOURCE [DICT FILE] [MAX_LEN BYTES] DEPS...): a libFuzzer
# program, run by CTest for a bounded time on its corpus fuzz/corpus/NAME with
# its dictionary (a file of fuzz/dict) and its longest input (libFuzzer's
# -max_len; by default the longest seed), new inputs going to a scratch
# folder in the build tree, never into the source tree. The options are also
# written beside the program (NAME.options, one line), from which
# scripts/fuzz.sh takes them for its longer runs.
function(glyphix_fuzz name source)
    if(NOT GLYPHIX_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "DICT;MAX_LEN" "DEPS" ${ARGN})
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    set(corpus "${PROJECT_SOURCE_DIR}/fuzz/corpus/${name}")
    set(scratch "${PROJECT_BINARY_DIR}/fuzz-scratch/${name}")
    file(MAKE_DIRECTORY "${scratch}")
    if(NOT DEFINED GLYPHIX_FUZZ_SECONDS)
        set(GLYPHIX_FUZZ_SECONDS 30)
    endif()
    set(options "")
    if(ARG_DICT)
        list(APPEND options "-dict=${PROJECT_SOURCE_DIR}/fuzz/dict/${ARG_DICT}")
    endif()
    if(ARG_MAX_LEN)
        list(APPEND options "-max_len=${ARG_MAX_LEN}")
    endif()
    list(JOIN options " " optionLine)
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/${name}.options" "${optionLine}\n")
    add_test(NAME ${name}
        COMMAND ${name} -max_total_time=${GLYPHIX_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=4096
                ${options} "${scratch}" "${corpus}")
endfunction()
