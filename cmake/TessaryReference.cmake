# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers

# tessary_add_to_reference(target...) adds the sources of library targets other than Tessary
# (private *_p.h headers left out) to the API reference that docs/ builds and checks.
function(tessary_add_to_reference)
    set_property(GLOBAL APPEND PROPERTY TESSARY_REFERENCE_TARGETS ${ARGN})
endfunction()
