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
# Classes of the private headers are declared for Doxygen's sake only: read afresh on each
# run, so that a class added there never shows up as undocumented.
set(private_classes "")
if(EXISTS "${OUTPUT_DIR}/private-headers.txt")
    file(STRINGS "${OUTPUT_DIR}/private-headers.txt" private_headers)
    foreach(header IN LISTS private_headers)
        file(STRINGS "${header}" declarations REGEX "^[ \t]*(class|struct)[ \t]+[A-Za-z_]")
        foreach(declaration IN LISTS declarations)
            # Forward declarations may name public classes.
            if(declaration MATCHES ";[ \t]*$")
                continue()
            endif()
            string(REGEX MATCH "^[ \t]*(class|struct)[ \t]+([A-Za-z_][A-Za-z0-9_]*)" match
                   "${declaration}")
            list(APPEND private_classes "${CMAKE_MATCH_2}")
        endforeach()
    endforeach()
endif()
list(JOIN private_classes " " private_classes)
file(WRITE "${OUTPUT_DIR}/Doxyfile.run"
     "@INCLUDE = \"${DOXYFILE}\"\nEXCLUDE_SYMBOLS += ${private_classes}\n")

execute_process(COMMAND "${DOXYGEN_EXECUTABLE}" "${OUTPUT_DIR}/Doxyfile.run"
    WORKING_DIRECTORY "${OUTPUT_DIR}"
    RESULT_VARIABLE doxygen_result)
set(checker_result 1)
if(EXISTS "${OUTPUT_DIR}/xml/index.xml")
    execute_process(COMMAND "${PERL_EXECUTABLE}" "${CHECKER}" "${OUTPUT_DIR}/xml"
        RESULT_VARIABLE checker_result)
endif()
if(NOT doxygen_result EQUAL 0)
    message(SEND_ERROR "Doxygen found the problems above (exit status ${doxygen_result})")
endif()
if(NOT checker_result EQUAL 0)
    message(SEND_ERROR "The reference check found the undocumented symbols above")
endif()
if(NOT doxygen_result EQUAL 0 OR NOT checker_result EQUAL 0)
    message(FATAL_ERROR "The API reference is incomplete or has errors")
endif()
message(STATUS "API reference: ${OUTPUT_DIR}/html/index.html")
