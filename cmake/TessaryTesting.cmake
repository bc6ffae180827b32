# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers

# tessary_add_test(NAME SOURCES file... [LIBRARIES target...] [ENVIRONMENT VAR=value...])
# builds a QtTest executable against the library and registers it with CTest.
function(tessary_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;ENVIRONMENT")
    add_executable(${name} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/shared")
    target_link_libraries(${name} PRIVATE Tessary::Tessary Qt6::Test tessary_warnings
                          ${arg_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${arg_ENVIRONMENT}")
endfunction()

# Every test of the project, however it is added, gets a timeout and a label naming its area,
# so that a stuck test fails in minutes and `ctest -L <area>` runs one area. Both are written
# by cmake/testproperties, the last folder of the project, into a file CTest reads after the
# last test is defined.
# tessary_test_timeout(test seconds) gives a test another timeout than TESSARY_TEST_TIMEOUT.
set(TESSARY_TEST_TIMEOUT 300 CACHE STRING "Seconds a test may run before CTest stops it")
function(tessary_test_timeout test seconds)
    set_property(GLOBAL PROPERTY TESSARY_TEST_TIMEOUT_${test} ${seconds})
endfunction()

# The area of the tests of a folder, relative to the project: the first matching pattern, else
# "core" for the unit tests and the top folder's name for the rest.
function(tessary_test_area folder variable)
    set(areas
        "^tests/auto/(quick|qml|viewer)(/|$)=quick"
        "^tests/auto/(check|checkcommand)(/|$)=check"
        "^tests/auto/tool(/|$)=tools"
        "^tests/auto/benchreport(/|$)=benchmarks"
        "^tests/auto/update[^/]*(/|$)=update"
        "^tests/auto(/|$)=core"
        "^tests/([^/]+)=\\1"
        "^([^/]+)=\\1")
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${folder}")
    foreach(rule IN LISTS areas)
        string(REGEX MATCH "^(.*)=([^=]*)$" unused "${rule}")
        set(pattern "${CMAKE_MATCH_1}")
        set(area "${CMAKE_MATCH_2}")
        if(relative MATCHES "${pattern}")
            string(REGEX REPLACE "${pattern}.*" "${area}" area "${relative}")
            set(${variable} "${area}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${variable} core PARENT_SCOPE)
endfunction()

# Appends to VARIABLE the set_tests_properties() lines of the tests of FOLDER and its subfolders.
function(tessary_collect_test_properties folder variable)
    set(lines "${${variable}}")
    get_property(tests DIRECTORY "${folder}" PROPERTY TESTS)
    tessary_test_area("${folder}" area)
    foreach(test IN LISTS tests)
        get_property(timeout GLOBAL PROPERTY TESSARY_TEST_TIMEOUT_${test})
        if(NOT timeout)
            set(timeout ${TESSARY_TEST_TIMEOUT})
        endif()
        string(APPEND lines
            "set_tests_properties([=[${test}]=] PROPERTIES TIMEOUT ${timeout} LABELS ${area})\n")
    endforeach()
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        tessary_collect_test_properties("${subfolder}" lines)
    endforeach()
    set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

function(tessary_write_test_properties)
    set(lines "")
    tessary_collect_test_properties("${PROJECT_SOURCE_DIR}" lines)
    set(file "${CMAKE_CURRENT_BINARY_DIR}/test-properties.cmake")
    file(CONFIGURE OUTPUT "${file}" CONTENT "${lines}")
    # CTest reads the folders in the order they were added, so this last one sees every test.
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()
