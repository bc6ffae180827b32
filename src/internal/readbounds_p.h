// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QtGlobal>

// What one package or bundle may cost to read. A package comes from anyone; without these a
// file of a few kilobytes could inflate to gigabytes or make the reader walk millions of
// entries. The reader, the checker and the tools keep the same bounds, so that what one
// refuses the others refuse too.
namespace Tessary::ReadBounds {

// The largest entry that is inflated, whether into memory or through a device.
inline constexpr qint64 maximumEntrySize = 64 * 1024 * 1024;
// All entries of one archive together, the members of a bundle together, and a package file
// that is read into memory whole.
inline constexpr qint64 maximumTotalSize = 256 * 1024 * 1024;
// "pass.json" is parsed whole, at several times its size in memory; real ones are kilobytes.
inline constexpr qint64 maximumPassJsonSize = 4 * 1024 * 1024;
// A strings file is decoded whole; larger ones are left unread.
inline constexpr qint64 maximumStringsSize = 4 * 1024 * 1024;
// Entries of one archive that are looked at.
inline constexpr qint64 maximumEntryCount = 10000;

} // namespace Tessary::ReadBounds
