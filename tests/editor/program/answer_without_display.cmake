# Runs PROGRAM OPTION without any display and expects exit status 0, an
# answer on standard output whose first line is FIRST_LINE, and nothing on
# standard error.
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM "${PROGRAM}" "${OPTION}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OPTION}: exit status ${status}\n${err}")
endif()
string(FIND "${out}" "\n" end)
if(end EQUAL -1)
    message(FATAL_ERROR "${OPTION}: no whole line in '${out}'")
endif()
string(SUBSTRING "${out}" 0 ${end} first)
if(NOT first STREQUAL "${FIRST_LINE}")
    message(FATAL_ERROR "${OPTION}: first line '${first}', expected '${FIRST_LINE}'")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "${OPTION}: wrote to standard error: ${err}")
endif()
