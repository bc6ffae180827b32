// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// How the QML module and tessary-info read bundles, so that both treat a file alike.

#include <QtCore/QtGlobal>

namespace Tessary::Internal {

// A bundle's members together may inflate to at most this many bytes; an archive whose
// entries overlap, or members padded out, could otherwise make a small file cost minutes of
// inflating and the memory of every member.
inline constexpr qint64 maximumBundleBytes = 256 * 1024 * 1024;

} // namespace Tessary::Internal
