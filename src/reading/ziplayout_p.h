// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>

#include <optional>
#include <vector>

namespace Tessary {

// Where one member of a ZIP archive lies, as its central directory record states it.
struct ZipMemberSpan
{
    QByteArray name;
    quint64 compressedSize = 0;
    quint64 begin = 0; // offset of the local header
    quint64 end = 0; // at least this far: local header, name and compressed data
};

struct ZipLayout
{
    quint64 directoryOffset = 0;
    std::vector<ZipMemberSpan> members; // in central directory order
};

// Reads the central directory of the archive on device itself, since libzip keeps the member
// offsets to itself; nothing when it cannot be read or is larger than maximumDirectorySize.
std::optional<ZipLayout> readZipLayout(QIODevice &device);

// Whether two members share bytes, or a member reaches into the central directory: the mark
// of an overlap bomb, in which many entries inflate the same data.
bool hasOverlappingMembers(const ZipLayout &layout);

inline constexpr quint64 maximumDirectorySize = 16 * 1024 * 1024;

} // namespace Tessary
