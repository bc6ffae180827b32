# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers

# tessary_add_to_reference(target...) adds the sources of library targets other than Tessary
# (private *_p.h headers left out) to the API reference that docs/ builds and checks.
function(tessary_add_to_reference)
    set_property(GLOBAL APPEND PROPERTY TESSARY_REFERENCE_TARGETS ${ARGN})
endfunction()

# tessary_add_qml_module_to_reference(target...) adds the QML types of QML modules whose plugin
# is their own backing library, and has no C++ interface of its own, to the check of the
# reference: each type they register or list in their qmldir needs a page in docs/*.qdoc.
function(tessary_add_qml_module_to_reference)
    set_property(GLOBAL APPEND PROPERTY TESSARY_REFERENCE_QML_TARGETS ${ARGN})
endfunction()
