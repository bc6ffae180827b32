# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
#
# cmake -DQDOC_EXECUTABLE=... -DQDOCCONF=... -DOUTPUT_DIR=... [-DCHECK_COMMAND=a|b|...]
#       [-DQHELPGENERATOR_EXECUTABLE=... -DQCH=<file.qch>] -P BuildReference.cmake
# Runs qdoc, then the completeness check (CHECK_COMMAND, its arguments joined with "|"); fails
# when qdoc warns or the check finds an undocumented symbol. Both run, so that one run reports
# every problem. With QCH, qhelpgenerator then makes the Qt Help file of the reference.
foreach(variable IN ITEMS QDOC_EXECUTABLE QDOCCONF OUTPUT_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "BuildReference.cmake needs -D${variable}=...")
    endif()
endforeach()

# qdoc refuses to write into a folder that is not empty, and a removed symbol must not linger.
file(REMOVE_RECURSE "${OUTPUT_DIR}")
execute_process(COMMAND "${QDOC_EXECUTABLE}" "${QDOCCONF}"
    RESULT_VARIABLE qdoc_result OUTPUT_VARIABLE qdoc_output ERROR_VARIABLE qdoc_output)
# qdoc's own progress lines start with "qt.qdoc:"; everything else it prints is a problem.
string(REGEX REPLACE "(^|\n)qt\\.qdoc:[^\n]*" "" problems "${qdoc_output}")
string(STRIP "${problems}" problems)
if(NOT problems STREQUAL "")
    message("${problems}")
endif()

set(check_result 0)
# qdoc writes <project>.index beside the pages.
if(DEFINED CHECK_COMMAND AND EXISTS "${OUTPUT_DIR}/tessary.index")
    string(REPLACE "|" ";" check_command "${CHECK_COMMAND}")
    execute_process(COMMAND ${check_command} RESULT_VARIABLE check_result)
elseif(DEFINED CHECK_COMMAND)
    message("qdoc wrote no ${OUTPUT_DIR}/tessary.index")
    set(check_result 1)
endif()

if(NOT qdoc_result EQUAL 0 OR NOT problems STREQUAL "")
    message(SEND_ERROR "qdoc found the problems above (exit status ${qdoc_result})")
endif()
if(NOT check_result EQUAL 0)
    message(SEND_ERROR "The reference check found the undocumented symbols above")
endif()
if(NOT qdoc_result EQUAL 0 OR NOT problems STREQUAL "" OR NOT check_result EQUAL 0)
    message(FATAL_ERROR "The API reference is incomplete or has errors")
endif()
if(QCH)
    file(GLOB help_project "${OUTPUT_DIR}/*.qhp")
    if(NOT help_project)
        message(FATAL_ERROR "qdoc wrote no Qt Help project (.qhp) in ${OUTPUT_DIR}")
    endif()
    execute_process(COMMAND "${QHELPGENERATOR_EXECUTABLE}" ${help_project} -o "${QCH}"
        RESULT_VARIABLE help_result OUTPUT_VARIABLE help_output ERROR_VARIABLE help_output)
    if(NOT help_result EQUAL 0 OR help_output MATCHES "[Ww]arning|[Ee]rror")
        message(FATAL_ERROR "qhelpgenerator failed on ${help_project}:\n${help_output}")
    endif()
    message(STATUS "Qt Help file: ${QCH}")
endif()
message(STATUS "API reference: ${OUTPUT_DIR}/index.html")
