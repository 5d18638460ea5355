# cmake -DSCDOC=PROGRAM -DINPUT=PAGE.scd -DOUTPUT=PAGE.N.gz -DEPOCH=SECONDS
#       -P manual-page.cmake
# Turns a manual page written for scdoc into roff, dated by EPOCH (the
# release's day, not the day of the build), and compresses it.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=${EPOCH} "${SCDOC}"
                INPUT_FILE "${INPUT}" OUTPUT_FILE "${OUTPUT}.roff"
                ERROR_VARIABLE problem RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${OUTPUT}.roff")
    message(FATAL_ERROR "scdoc ${INPUT}: ${problem}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -DINPUT=${OUTPUT}.roff -DOUTPUT=${OUTPUT}
                        -P "${CMAKE_CURRENT_LIST_DIR}/gzip-file.cmake"
                RESULT_VARIABLE status)
file(REMOVE "${OUTPUT}.roff")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${OUTPUT}")
endif()
