// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// The bounds on the work an untrusted pass or bundle can cause, kept together so that the
// library, the QML module and the tools refuse the same files.

#include <QtCore/QtGlobal>

namespace Tessary::Internal {

// The largest archive entry that is inflated, whether into memory or through a device.
inline constexpr qint64 maximumEntrySize = 64 * 1024 * 1024;

// The entries of one package inflated together by the checker, and a package file it reads
// whole.
inline constexpr qint64 maximumPackageBytes = 256 * 1024 * 1024;

// Entries of one archive that the checker looks at.
inline constexpr qint64 maximumEntryCount = 10000;

// A bundle's member files together may inflate to at most this many bytes; an archive whose
// entries overlap, or members padded out, could otherwise make a small file cost minutes of
// inflating and the memory of every member.
inline constexpr qint64 maximumBundleBytes = 256 * 1024 * 1024;

// Members of one bundle read; each costs a pass object and its output, however small.
inline constexpr qsizetype maximumBundleMembers = 1000;

// Parsed JSON takes about ten times the bytes of its text; real pass.json files stay below
// 100 KiB.
inline constexpr qint64 maximumPassJsonSize = 4 * 1024 * 1024;

// A strings file is decoded whole; a larger one is left unread.
inline constexpr qint64 maximumStringsSize = 4 * 1024 * 1024;

// The pass.json and strings files of all members of a bundle read whole, which stay parsed
// together.
inline constexpr qint64 maximumBundleParsedBytes = 16 * 1024 * 1024;

// Width times height of a picture, read from its header before it is decoded: 2048 x 2048,
// five times the largest picture a wallet shows (1125 x 660 at @3x).
inline constexpr qint64 maximumImagePixels = 2048 * 2048;

// Pixels tessary-info decodes for one file (--json, --images): sixteen pictures at the bound,
// about ninety of the largest a wallet shows.
inline constexpr qint64 maximumDecodedPixelsPerFile = 16 * maximumImagePixels;

} // namespace Tessary::Internal
