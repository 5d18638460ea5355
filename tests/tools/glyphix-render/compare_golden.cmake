# Runs glyphix-render on one golden scene into a scratch folder and compares
# every output with the committed golden file, byte for byte.
#   cmake -DTOOL=... -DSCENE=<golden scene folder> -DOUT=<scratch folder> -P compare_golden.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(READ "${SCENE}/args" args)
string(STRIP "${args}" args)
separate_arguments(args UNIX_COMMAND "${args}")
# Outputs named in the args (anim.gif) land in the scratch folder too.
list(TRANSFORM args REPLACE "^anim\\.gif$" "${OUT}/anim.gif")
execute_process(
    COMMAND "${TOOL}" --ini scene.ini ${args} --png "${OUT}" --trace "${OUT}/trace.txt"
    WORKING_DIRECTORY "${SCENE}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "glyphix-render failed with ${status}")
endif()
file(GLOB golden RELATIVE "${SCENE}" "${SCENE}/frame-*.png" "${SCENE}/trace.txt" "${SCENE}/anim.gif")
file(GLOB made RELATIVE "${OUT}" "${OUT}/*")
list(SORT golden)
list(SORT made)
if(NOT golden STREQUAL made)
    message(FATAL_ERROR "outputs differ: golden ${golden}, made ${made}")
endif()
foreach(name ${golden})
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SCENE}/${name}" "${OUT}/${name}"
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${name} differs from its golden file (remake-golden.sh remakes them)")
    endif()
endforeach()
