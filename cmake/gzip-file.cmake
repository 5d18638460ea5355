# cmake -DINPUT=FILE -DOUTPUT=FILE.gz -P gzip-file.cmake: compresses INPUT as
# Debian wants documents compressed (gzip -9, no name or time stamp in the
# header, so that the same input gives the same bytes), whole or not at all.
execute_process(COMMAND gzip -9 -n -c INPUT_FILE "${INPUT}" OUTPUT_FILE "${OUTPUT}.part"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${OUTPUT}.part")
    message(FATAL_ERROR "gzip ${INPUT}: ${status}")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
