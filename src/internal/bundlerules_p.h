// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// How the QML module and tessary-info read bundles, so that both treat a file alike.

#include "readbounds_p.h"

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <algorithm>

namespace Tessary::Internal {

// A bundle's members together may inflate to at most this many bytes; an archive whose
// entries overlap, or members padded out, could otherwise make a small file cost minutes of
// inflating and the memory of every member.
inline constexpr qint64 maximumBundleBytes = ReadBounds::maximumTotalSize;

// Without "pass.json" of its own, a ZIP archive with a .pkpass member is read as a bundle;
// anything else is read as a pass, so that its faults are reported as a pass's.
inline bool looksLikeBundle(const QStringList &entries)
{
    if (entries.contains(QLatin1String("pass.json")))
        return false;
    return std::any_of(entries.cbegin(), entries.cend(), [](const QString &entry) {
        return entry.endsWith(QLatin1String(".pkpass"), Qt::CaseInsensitive);
    });
}

} // namespace Tessary::Internal
