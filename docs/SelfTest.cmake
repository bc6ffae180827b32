# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
#
# cmake -DPYTHON=... -DCHECKER=... -DQDOC_EXECUTABLE=... -DCLANGXX=... -DSOURCES=<docs/selftest>
#       -DWORK_DIR=... -DBUILD_REFERENCE=... -DPARSE_FLAGS=a|b|... -P SelfTest.cmake
# Builds the reference of docs/selftest, whose class leaves one gap of each kind, and passes
# only when the build fails and names each gap, and none of the documented or private symbols.
string(REPLACE "|" " " includes "${PARSE_FLAGS}")
file(WRITE "${WORK_DIR}/moduleheader/SelfTest" "#include \"${SOURCES}/widget.h\"\n")
file(WRITE "${WORK_DIR}/selftest.qdocconf"
    "project = Tessary\n"
    "outputdir = ${WORK_DIR}/reference\n"
    "outputformats = HTML\n"
    "headers = ${SOURCES}/widget.h\n"
    "sources = ${SOURCES}/widget.cpp ${SOURCES}/module.qdoc\n"
    "headers.fileextensions = \"*.h\"\n"
    "sources.fileextensions = \"*.cpp *.qdoc\"\n"
    "moduleheader = SelfTest\n"
    "includepaths = -I${WORK_DIR}/moduleheader -I${SOURCES} ${includes}\n")
# A QML module with a type documented, one not, and one internal, which needs no page.
file(WRITE "${WORK_DIR}/qmldir"
    "module Tessary\n"
    "typeinfo SelfTest.qmltypes\n"
    "DocumentedCard 1.0 DocumentedCard.qml\n"
    "UndocumentedCard 1.0 UndocumentedCard.qml\n"
    "HelperPart 1.0 HelperPart.qml\n"
    "internal HelperPart HelperPart.qml\n")
string(REPLACE "|" ";" flags "${PARSE_FLAGS}")
# widget.h stands for an installed header and, as --qml-header, for a QML module's backing
# header too, whose class must have no C++ page.
set(check_command "${PYTHON}" "${CHECKER}" --index "${WORK_DIR}/reference/tessary.index"
    --clang "${CLANGXX}" --header "${SOURCES}/widget.h" --qml-header "${SOURCES}/widget.h"
    --qmldir "${WORK_DIR}/qmldir" -- ${flags} "-I${SOURCES}")
list(JOIN check_command "|" check_command)
execute_process(COMMAND "${CMAKE_COMMAND}"
    -DQDOC_EXECUTABLE=${QDOC_EXECUTABLE}
    -DQDOCCONF=${WORK_DIR}/selftest.qdocconf
    -DOUTPUT_DIR=${WORK_DIR}/reference
    "-DCHECK_COMMAND=${check_command}"
    -P "${BUILD_REFERENCE}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "The reference check passed over undocumented symbols:\n${output}")
endif()
set(expected
    "qdoc found the problems above"
    "The reference check found the undocumented symbols above"
    "Undocumented enum item 'UndocumentedKind'"
    "Tessary::Widget::undocumentedProperty \\(property\\)"
    "Tessary::Widget::undocumentedProperty \\(function with 0 parameters\\)"
    "Tessary::Widget::undocumentedFunction \\(function with 1 parameters\\)"
    "Tessary::undocumentedFreeFunction \\(function with 0 parameters\\)"
    "TESSARY_WIDGET_UNDOCUMENTED_MACRO \\(macro\\)"
    "Tessary::Widget::~Widget \\(function with 0 parameters\\)"
    "UndocumentedCard \\(qmldir type\\)"
    "tessary-widget.html \\(Header: #include <Widget>\\)"
    "Tessary::Widget \\(C\\+\\+ page of a QML type\\)")
foreach(pattern IN LISTS expected)
    if(NOT output MATCHES "${pattern}")
        message(FATAL_ERROR "The reference check missed \"${pattern}\":\n${output}")
    endif()
endforeach()
set(unexpected "DocumentedKind'" "title" "Widget::Widget" "Tessary::Widget \\(class"
    "Unknown command" "WidgetCache" "Kind \\(enum" "Traceback" "HelperPart"
    "DocumentedCard \\(")
foreach(pattern IN LISTS unexpected)
    if(output MATCHES "${pattern}")
        message(FATAL_ERROR "The reference check reported \"${pattern}\" wrongly:\n${output}")
    endif()
endforeach()
