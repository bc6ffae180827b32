// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// How the QML module and tessary-info read bundles, so that both treat a file alike.

#include "loadlimits_p.h"

#include <Tessary/passfile.h>

#include <QtCore/QStringList>

namespace Tessary::Internal {

inline bool looksLikeBundle(const QStringList &entries)
{
    return PassFile::kindOf(entries) == PassFile::Bundle;
}

} // namespace Tessary::Internal
