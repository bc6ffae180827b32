// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include <Tessary/version.h>

/*!
    \headerfile <Tessary/version.h>
    \inmodule Tessary
    \title Version
    \brief The version of Tessary an application is built against, and the version it runs
    with.
*/

/*!
    \macro TESSARY_VERSION_MAJOR
    \relates <Tessary/version.h>
    \brief The major version of the Tessary headers, such as 0 for 0.1.0.
*/

/*!
    \macro TESSARY_VERSION_MINOR
    \relates <Tessary/version.h>
    \brief The minor version of the Tessary headers, such as 1 for 0.1.0.
*/

/*!
    \macro TESSARY_VERSION_PATCH
    \relates <Tessary/version.h>
    \brief The patch version of the Tessary headers, such as 0 for 0.1.0.
*/

/*!
    \macro TESSARY_VERSION_STRING
    \relates <Tessary/version.h>
    \brief The version of the Tessary headers as a string literal, such as "0.1.0".
    \sa Tessary::versionString
*/

/*!
    \macro TESSARY_VERSION_CHECK(major, minor, patch)
    \relates <Tessary/version.h>
    \brief Turns the version of \a major, \a minor and \a patch number into one integer that
    compares like TESSARY_VERSION.

    Use it to build against several releases:
    \code
    #if TESSARY_VERSION >= TESSARY_VERSION_CHECK(0, 2, 0)
    #endif
    \endcode
*/

/*!
    \macro TESSARY_VERSION
    \relates <Tessary/version.h>
    \brief The version of the Tessary headers as one integer, 0xMMNNPP (major, minor, patch);
    compare it with TESSARY_VERSION_CHECK().
*/

namespace Tessary {

/*!
    Returns the version of the Tessary library loaded at run time, such as "0.1.0". It may
    differ from TESSARY_VERSION_STRING, the version of the headers an application was built
    with. Thread-safe.
*/
const char *versionString()
{
    return TESSARY_VERSION_STRING;
}

} // namespace Tessary
