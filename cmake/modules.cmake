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
    # The tests' own code is compiled without optimisation, which takes half
    # the time; the code under test comes from the libraries, built as the
    # programs are.
    target_compile_options(${name} PRIVATE -O0)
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
# scripts/fuzz.sh takes them for its longer runs. Its test is added by
# glyphix_fuzz_tests(), once every target is known.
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
    set(options "")
    if(ARG_DICT)
        list(APPEND options "-dict=${PROJECT_SOURCE_DIR}/fuzz/dict/${ARG_DICT}")
    endif()
    if(ARG_MAX_LEN)
        list(APPEND options "-max_len=${ARG_MAX_LEN}")
    endif()
    list(JOIN options " " optionLine)
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/${name}.options" "${optionLine}\n")
    set_property(GLOBAL APPEND PROPERTY GLYPHIX_FUZZ_TARGETS ${name})
    set_target_properties(${name} PROPERTIES GLYPHIX_FUZZ_ARGUMENTS
        "-timeout=10;-rss_limit_mb=4096;${options};${scratch};${corpus}")
endfunction()

# The fuzz targets' tests: the test command's fuzzing time,
# GLYPHIX_FUZZ_SECONDS (60 s by default), shared out evenly, so that another
# target does not make the command longer (at least 5 s each, enough to run
# the seeds and search a little further). scripts/fuzz.sh is the campaign
# that searches for long.
function(glyphix_fuzz_tests)
    get_property(targets GLOBAL PROPERTY GLYPHIX_FUZZ_TARGETS)
    list(LENGTH targets count)
    if(count EQUAL 0)
        return()
    endif()
    if(NOT DEFINED GLYPHIX_FUZZ_SECONDS)
        set(GLYPHIX_FUZZ_SECONDS 60)
    endif()
    math(EXPR share "${GLYPHIX_FUZZ_SECONDS} / ${count}")
    if(share LESS 5)
        set(share 5)
    endif()
    foreach(name ${targets})
        get_target_property(arguments ${name} GLYPHIX_FUZZ_ARGUMENTS)
        add_test(NAME ${name} COMMAND ${name} -max_total_time=${share} ${arguments})
    endforeach()
endfunction()
