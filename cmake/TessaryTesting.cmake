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
