// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// How a bundle is told from a pass: PassFile::kindOf() in the library's API, and the checker,
// which reads packages without the library, go by this one rule.

#include <QtCore/QStringList>

#include <algorithm>

namespace Tessary::Internal {

// Without "pass.json" of its own, a ZIP archive with a .pkpass member in its root is read as a
// bundle; anything else is read as a pass, so that its faults are reported as a pass's.
inline bool looksLikeBundle(const QStringList &rootEntries)
{
    if (rootEntries.contains(QLatin1String("pass.json")))
        return false;
    return std::any_of(rootEntries.cbegin(), rootEntries.cend(), [](const QString &entry) {
        return entry.endsWith(QLatin1String(".pkpass"), Qt::CaseInsensitive);
    });
}

} // namespace Tessary::Internal
