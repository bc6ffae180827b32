# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
#
# cmake -DBUILD_REFERENCE=... (the BuildReference.cmake arguments) -P SelfTest.cmake
# Builds the reference of docs/selftest, whose class leaves one gap of each kind, and passes
# only when the check fails and names each gap, and none of the documented or private symbols.
execute_process(COMMAND "${CMAKE_COMMAND}"
    -DDOXYGEN_EXECUTABLE=${DOXYGEN_EXECUTABLE}
    -DPERL_EXECUTABLE=${PERL_EXECUTABLE}
    -DDOXYFILE=${DOXYFILE}
    -DCHECKER=${CHECKER}
    -DOUTPUT_DIR=${OUTPUT_DIR}
    -P "${BUILD_REFERENCE}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "The reference check passed over undocumented symbols:\n${output}")
endif()
set(expected
    "Doxygen found the problems above"
    "The reference check found the undocumented symbols above"
    "undocumentedProperty \\(property\\)"
    "undocumentedProperty\\(\\) const \\(function\\)"
    "undocumentedFunction\\(uint devicePixelRatio=1\\) const \\(function\\)"
    "undocumentedFreeFunction\\(\\) \\(function\\)"
    "TESSARY_WIDGET_UNDOCUMENTED_MACRO \\(macro definition\\)"
    "enumerator Tessary::Widget::Kind::UndocumentedKind is not documented"
    "Tessary::Widget::~Widget\\(\\)[ a-z]* is not documented")
foreach(pattern IN LISTS expected)
    if(NOT output MATCHES "${pattern}")
        message(FATAL_ERROR "The reference check missed \"${pattern}\":\n${output}")
    endif()
endforeach()
set(unexpected "DocumentedKind is" "title" "Widget\\(QObject" "Compound" "unknown command"
    ": class Tessary::Widget" "WidgetCache" "not declared")
foreach(pattern IN LISTS unexpected)
    if(output MATCHES "${pattern}")
        message(FATAL_ERROR "The reference check reported \"${pattern}\" wrongly:\n${output}")
    endif()
endforeach()
