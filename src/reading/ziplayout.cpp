// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "ziplayout_p.h"

#include <QtCore/QtEndian>

#include <algorithm>

namespace Tessary {

namespace {

// Finds the central directory of a ZIP archive by searching back from the end of the device, then
// turns its records into one byte span per member. readZipLayout() takes the offset, size and
// count from findDirectory(), loads the directory in one piece and lets readMember() walk it with
// a running offset. A record that does not parse discards the whole layout.
// hasOverlappingMembers() later needs only the finished layout, not the device.
constexpr quint32 endSignature = 0x06054b50;
constexpr quint32 zip64EndSignature = 0x06064b50;
constexpr quint32 zip64LocatorSignature = 0x07064b50;
constexpr quint32 memberSignature = 0x02014b50;
constexpr qint64 endRecordSize = 22;
constexpr qint64 zip64LocatorSize = 20;
constexpr qint64 zip64EndRecordSize = 56;
constexpr qsizetype memberRecordSize = 46;
constexpr quint64 localHeaderSize = 30;
constexpr qint64 maximumCommentSize = 0xFFFF;

// Little-endian fields of a record, every read checked against its end.
class Record
{
public:
    explicit Record(const QByteArray &bytes, qsizetype offset = 0)
        : m_bytes(bytes)
        , m_offset(offset)
    { }

    bool has(qsizetype at, qsizetype length) const
    {
        // Subtracting length on the right keeps a huge length from overflowing the sum. In 22
        // bytes, a 2-byte field at 20 passes (20 <= 20) and one at 21 fails.
        return at >= 0 && length >= 0 && m_offset + at <= m_bytes.size() - length;
    }
    // A field past the end reads as 0. No signature here is 0, so the empty array of a failed
    // readAt() fails the signature checks without a test of its own.
    quint16 u16(qsizetype at) const { return has(at, 2) ? qFromLittleEndian<quint16>(ptr(at)) : 0; }
    quint32 u32(qsizetype at) const { return has(at, 4) ? qFromLittleEndian<quint32>(ptr(at)) : 0; }
    quint64 u64(qsizetype at) const { return has(at, 8) ? qFromLittleEndian<quint64>(ptr(at)) : 0; }
    QByteArray bytes(qsizetype at, qsizetype length) const
    {
        return has(at, length) ? m_bytes.mid(m_offset + at, length) : QByteArray();
    }

private:
    const char *ptr(qsizetype at) const { return m_bytes.constData() + m_offset + at; }

    // Only a reference: the array must outlive the record, so callers keep the bytes in a named
    // variable.
    const QByteArray &m_bytes;
    qsizetype m_offset;
};

// All or nothing: a short read gives an empty array, never a partial record.
QByteArray readAt(QIODevice &device, qint64 offset, qint64 length)
{
    if (offset < 0 || length < 0 || !device.seek(offset))
        return {};
    QByteArray bytes = device.read(length);
    return bytes.size() == length ? bytes : QByteArray();
}

struct DirectoryLocation
{
    quint64 offset = 0;
    quint64 size = 0;
    quint64 count = 0;
};

// The ZIP64 end record named by the locator just before the classic end record at endOffset.
std::optional<DirectoryLocation> zip64Directory(QIODevice &device, qint64 endOffset)
{
    // With fewer than 20 bytes before the end record the offset is negative, which readAt() turns
    // into an empty array.
    const QByteArray locator = readAt(device, endOffset - zip64LocatorSize, zip64LocatorSize);
    if (Record(locator).u32(0) != zip64LocatorSignature)
        return std::nullopt;
    const quint64 recordOffset = Record(locator).u64(8);
    // Compared unsigned, before the cast below could make a huge offset negative.
    if (recordOffset > quint64(device.size()))
        return std::nullopt;
    const QByteArray end = readAt(device, qint64(recordOffset), zip64EndRecordSize);
    const Record record(end);
    if (record.u32(0) != zip64EndSignature)
        return std::nullopt;
    // The record stores count, size and offset in that order, the reverse of DirectoryLocation,
    // hence the descending positions.
    return DirectoryLocation {record.u64(48), record.u64(40), record.u64(32)};
}

// The last end record within the searched bytes at the end whose comment fits into the file,
// as libzip takes it.
std::optional<DirectoryLocation> searchTail(QIODevice &device, qint64 searched)
{
    const qint64 size = device.size();
    const qint64 tailSize = qMin(size, searched);
    const QByteArray tail = readAt(device, size - tailSize, tailSize);
    // A tail shorter than 22 bytes starts below zero and skips the loop. With exactly 22 bytes
    // only position 0 is tried, and its comment length must be 0.
    for (qsizetype at = tail.size() - endRecordSize; at >= 0; --at) {
        const Record record(tail, at);
        // In a 100-byte tail, a signature at 70 with a comment length of 8 ends at 100 and is
        // taken; a length of 9 would pass the end, so the search goes on.
        if (record.u32(0) != endSignature || at + endRecordSize + record.u16(20) > tail.size())
            continue;
        DirectoryLocation location {record.u32(16), record.u32(12), record.u16(10)};
        // A saturated field may mean that the real value is in the ZIP64 record. When none is
        // found, the classic values stand.
        if (location.offset == 0xFFFFFFFF || location.size == 0xFFFFFFFF
            || location.count == 0xFFFF) {
            // A classic archive may have exactly 65535 members.
            if (std::optional<DirectoryLocation> zip64
                = zip64Directory(device, size - tailSize + at))
                return zip64;
        }
        return location;
    }
    return std::nullopt;
}

std::optional<DirectoryLocation> findDirectory(QIODevice &device)
{
    // Nearly every archive ends in its end record with no comment. The long search would take
    // that record first, so its 22 bytes are enough then.
    if (std::optional<DirectoryLocation> location = searchTail(device, endRecordSize))
        return location;
    return searchTail(device, endRecordSize + maximumCommentSize);
}

// Replaces the fields saturated at their 32-bit maximum with those of the ZIP64 extra field.
void applyZip64Extra(const Record &extra, qsizetype length, quint64 &uncompressed,
    quint64 &compressed, quint64 &offset)
{
    for (qsizetype at = 0; extra.has(at, 4) && at + 4 <= length;) {
        const quint16 id = extra.u16(at);
        const quint16 fieldSize = extra.u16(at + 2);
        if (id == 0x0001) {
            qsizetype p = at + 4;
            const qsizetype fieldEnd = p + fieldSize;
            // The extra field holds values only for the saturated fields, in this order. If
            // uncompressed and offset are saturated but compressed is not, bytes 0-7 go to
            // uncompressed and bytes 8-15 to offset.
            for (quint64 *value : {&uncompressed, &compressed, &offset}) {
                if (*value == 0xFFFFFFFF && p + 8 <= fieldEnd) {
                    *value = extra.u64(p);
                    p += 8;
                }
            }
            return;
        }
        // Skips another field by its 4-byte header and its data: one with 5 data bytes at 0 leads
        // to 9.
        at += 4 + fieldSize;
    }
}

// Moves at to the next record only on success.
std::optional<ZipMemberSpan> readMember(const QByteArray &directory, qsizetype &at)
{
    const Record record(directory, at);
    if (!record.has(0, memberRecordSize) || record.u32(0) != memberSignature)
        return std::nullopt;
    const quint16 nameLength = record.u16(28);
    const quint16 extraLength = record.u16(30);
    const quint16 commentLength = record.u16(32);
    // Checked before at advances, so at never passes the end of the directory.
    if (!record.has(memberRecordSize, qsizetype(nameLength) + extraLength + commentLength))
        return std::nullopt;
    // Not kept in the span, but needed so that applyZip64Extra() can tell whether the first 8
    // bytes belong to it.
    quint64 uncompressed = record.u32(24);
    quint64 compressed = record.u32(20);
    quint64 offset = record.u32(42);
    applyZip64Extra(Record(directory, at + memberRecordSize + nameLength), extraLength,
        uncompressed, compressed, offset);
    at += memberRecordSize + nameLength + extraLength + commentLength;
    ZipMemberSpan member;
    member.name = record.bytes(memberRecordSize, nameLength);
    member.compressedSize = compressed;
    member.begin = offset;
    return member;
}

} // namespace

std::optional<ZipLayout> readZipLayout(QIODevice &device)
{
    const std::optional<DirectoryLocation> location = findDirectory(device);
    const quint64 fileSize = quint64(device.size());
    // The offset is tested first, so the subtraction cannot wrap. In a file of 1000 bytes with the
    // directory at 900, a size of 101 is refused.
    if (!location || location->size > maximumDirectorySize || location->offset > fileSize
        || location->size > fileSize - location->offset)
        return std::nullopt;
    const QByteArray directory = readAt(device, qint64(location->offset), qint64(location->size));
    ZipLayout layout;
    layout.directoryOffset = location->offset;
    // No more members than records that fit, whatever count the end record claims.
    layout.members.reserve(
        size_t(qMin<quint64>(location->count, location->size / memberRecordSize)));
    qsizetype at = 0;
    // A count higher than the records present fails in readMember() at the end of the directory,
    // and with it the whole layout.
    for (quint64 i = 0; i < location->count; ++i) {
        std::optional<ZipMemberSpan> member = readMember(directory, at);
        // Sizes beyond the file are lies; checked here, the sums below cannot overflow.
        if (!member || member->begin > fileSize || member->compressedSize > fileSize)
            return std::nullopt;
        // A member at 0 with a 9-byte name and 100 compressed bytes ends at 0 + 30 + 9 + 100 =
        // 139.
        member->end = member->begin + localHeaderSize + quint64(member->name.size())
            + member->compressedSize;
        layout.members.push_back(std::move(*member));
    }
    return layout;
}

bool hasOverlappingMembers(const ZipLayout &layout)
{
    // Sorting pointers leaves layout.members in directory order.
    std::vector<const ZipMemberSpan *> byOffset;
    byOffset.reserve(layout.members.size());
    for (const ZipMemberSpan &member : layout.members)
        byOffset.push_back(&member);
    std::sort(byOffset.begin(), byOffset.end(),
        [](const ZipMemberSpan *a, const ZipMemberSpan *b) { return a->begin < b->begin; });
    quint64 covered = 0;
    for (const ZipMemberSpan *member : byOffset) {
        // After sorting, comparing with the previous end is enough, since each accepted member
        // ends beyond the one before. After a span of 0 to 139, a member at 139 only touches it,
        // while one at 138 overlaps.
        if (member->begin < covered || member->end > layout.directoryOffset)
            return true;
        covered = member->end;
    }
    return false;
}

} // namespace Tessary
