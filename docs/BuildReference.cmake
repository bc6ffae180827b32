# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
#
# cmake -DDOXYGEN_EXECUTABLE=... -DPERL_EXECUTABLE=... -DDOXYFILE=... -DCHECKER=...
#       -DOUTPUT_DIR=... -P BuildReference.cmake
# Runs Doxygen, then the checker over its XML output; fails when either finds a problem.
foreach(variable IN ITEMS DOXYGEN_EXECUTABLE PERL_EXECUTABLE DOXYFILE CHECKER OUTPUT_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "BuildReference.cmake needs -D${variable}=...")
    endif()
endforeach()

# A symbol removed since the last run must not linger in the XML.
file(REMOVE_RECURSE "${OUTPUT_DIR}/xml" "${OUTPUT_DIR}/html")
# Doxygen goes on after a warning, so the checker sees its complete output and both report
# their problems in one run.
execute_process(COMMAND "${DOXYGEN_EXECUTABLE}" "${DOXYFILE}"
    WORKING_DIRECTORY "${OUTPUT_DIR}"
    RESULT_VARIABLE doxygen_result)
set(checker_result 1)
if(EXISTS "${OUTPUT_DIR}/xml/index.xml")
    execute_process(COMMAND "${PERL_EXECUTABLE}" "${CHECKER}" "${OUTPUT_DIR}/xml"
        RESULT_VARIABLE checker_result)
endif()
if(NOT doxygen_result EQUAL 0 OR NOT checker_result EQUAL 0)
    message(FATAL_ERROR "The API reference is incomplete or has errors (see above)")
endif()
message(STATUS "API reference: ${OUTPUT_DIR}/html/index.html")
