# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
#
# cmake -DQMLLINT=... -DREADME=... -DIMPORT_DIR=<prefix>/lib/qt6/qml -DWORK_DIR=...
#       -P LintReadme.cmake
# Runs qmllint over every ```qml block of the README against the installed QML modules alone,
# and fails on anything it prints: an unresolved type is what a newcomer's editor shows first.
file(READ "${README}" readme)
# QML's semicolons would split the list of blocks.
string(REPLACE ";" "@semicolon@" readme "${readme}")
string(REGEX MATCHALL "```qml\n[^`]*```" blocks "${readme}")
if(NOT blocks)
    message(FATAL_ERROR "${README} has no QML example")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
set(index 0)
set(failed FALSE)
foreach(block IN LISTS blocks)
    string(REGEX REPLACE "^```qml\n(.*)```$" "\\1" code "${block}")
    string(REPLACE "@semicolon@" ";" code "${code}")
    set(file "${WORK_DIR}/Example${index}.qml")
    file(WRITE "${file}" "${code}")
    execute_process(COMMAND "${QMLLINT}" -I "${IMPORT_DIR}" "${file}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR NOT output STREQUAL "")
        message("qmllint on README example ${index} (exit status ${result}):\n${output}")
        set(failed TRUE)
    endif()
    math(EXPR index "${index} + 1")
endforeach()
if(failed)
    message(FATAL_ERROR "qmllint is not clean on the README's QML examples")
endif()
message(STATUS "qmllint is clean on ${index} README examples")
