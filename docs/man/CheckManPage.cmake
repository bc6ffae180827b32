# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
#
# cmake -DPAGE=<page.1> [-DTOOL=<executable>] -P CheckManPage.cmake
# Fails when man(1) warns about the page, or when a long option that TOOL --help lists is
# missing from it.
find_program(MAN_EXECUTABLE man REQUIRED)
if(NOT EXISTS "${PAGE}")
    message(FATAL_ERROR "${PAGE} was not built")
endif()
# A wide page, so that no option is broken over two lines.
set(ENV{MANWIDTH} 400)
set(ENV{MAN_KEEP_FORMATTING} "")
execute_process(COMMAND "${MAN_EXECUTABLE}" --warnings -l "${PAGE}"
    RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man -l ${PAGE} failed or warned (${result}):\n${warnings}")
endif()
if(NOT text MATCHES "NAME.*SYNOPSIS.*DESCRIPTION.*OPTIONS")
    message(FATAL_ERROR "${PAGE} lacks a NAME, SYNOPSIS, DESCRIPTION or OPTIONS section:\n${text}")
endif()

if(NOT TOOL)
    return()
endif()
execute_process(COMMAND "${TOOL}" --help RESULT_VARIABLE result OUTPUT_VARIABLE help)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TOOL} --help failed (${result})")
endif()
string(REGEX MATCHALL "(^|[ ,\n])--[a-z][a-z0-9-]*" options "${help}")
if(options STREQUAL "")
    message(FATAL_ERROR "${TOOL} --help lists no long option:\n${help}")
endif()
set(missing "")
foreach(option IN LISTS options)
    string(REGEX REPLACE "^[ ,\n]" "" option "${option}")
    # Followed by something other than a letter, digit or hyphen: --help is not --help-all.
    if(NOT text MATCHES "${option}([^a-z0-9-]|$)")
        list(APPEND missing "${option}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "${PAGE} does not describe ${missing}, which ${TOOL} --help lists")
endif()
