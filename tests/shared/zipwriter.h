// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Writes small ZIP archives in memory, so that tests build their packages (and damaged ones)
// without binary fixtures.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtEndian>

#include <array>
#include <optional>

struct ZipEntryOptions
{
    bool deflate = false;
    bool corruptCrc = false;
    // Written as the uncompressed size instead of the real one.
    std::optional<quint32> declaredSize;
};

class ZipWriter
{
public:
    using Options = ZipEntryOptions;

    ZipWriter &addFile(const QString &name, const QByteArray &data)
    {
        return addFile(name, data, Options());
    }

    ZipWriter &addFile(const QString &name, const QByteArray &data, const Options &options)
    {
        Entry entry;
        entry.name = name.toUtf8();
        entry.crc = crc32(data) ^ (options.corruptCrc ? 0x5a5a5a5au : 0u);
        entry.size = options.declaredSize.value_or(quint32(data.size()));
        entry.method = options.deflate ? 8 : 0;
        entry.payload = options.deflate ? rawDeflate(data) : data;
        m_entries.append(entry);
        return *this;
    }

    // Each (name, contents) pair as a stored entry, in the order given.
    ZipWriter &addFiles(const QList<QPair<QString, QByteArray>> &files)
    {
        for (const auto &file : files)
            addFile(file.first, file.second);
        return *this;
    }

    // The same contents under several names, checksummed and compressed once, so that large
    // fixtures stay cheap to build.
    ZipWriter &addCopies(const QStringList &names, const QByteArray &data, const Options &options)
    {
        addFile(names.first(), data, options);
        Entry copy = m_entries.last();
        for (qsizetype i = 1; i < names.size(); ++i) {
            copy.name = names.at(i).toUtf8();
            m_entries.append(copy);
        }
        return *this;
    }

    // A second central directory record for the data of entry index, as in an overlap bomb.
    ZipWriter &addAlias(const QString &name, qsizetype index)
    {
        Entry entry = m_entries.at(index);
        entry.name = name.toUtf8();
        entry.aliasOf = index;
        m_entries.append(entry);
        return *this;
    }

    ZipWriter &addDirectory(const QString &name)
    {
        Entry entry;
        entry.name = name.toUtf8();
        m_entries.append(entry);
        return *this;
    }

    QByteArray data() const
    {
        QByteArray archive;
        QByteArray central;
        QList<quint32> offsets;
        for (const Entry &entry : m_entries) {
            offsets.append(entry.aliasOf < 0 ? quint32(archive.size()) : offsets.at(entry.aliasOf));
            if (entry.aliasOf < 0)
                archive += localHeader(entry) + entry.payload;
            central += m_zip64 ? zip64CentralHeader(entry, offsets.last())
                               : centralHeader(entry, offsets.last());
        }
        const auto centralOffset = quint32(archive.size());
        archive += central;
        if (m_zip64)
            return archive
                + zip64End(quint64(m_entries.size()), quint64(central.size()), centralOffset,
                    quint64(archive.size()));
        archive += le32(0x06054b50) + le16(0) + le16(0) + le16(quint16(m_entries.size()))
            + le16(quint16(m_entries.size())) + le32(quint32(central.size())) + le32(centralOffset)
            + le16(0);
        return archive;
    }

    // The CRC-32 of ZIP entries (and of PNG chunks), table-driven since tests checksum
    // packages of many megabytes.
    static quint32 crc32(const QByteArray &data)
    {
        static const auto table = [] {
            std::array<quint32, 256> values {};
            for (quint32 i = 0; i < 256; ++i) {
                quint32 crc = i;
                for (int bit = 0; bit < 8; ++bit)
                    crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
                values[i] = crc;
            }
            return values;
        }();
        quint32 crc = 0xffffffffu;
        for (const char byte : data)
            crc = (crc >> 8) ^ table[(crc ^ quint8(byte)) & 0xffu];
        return ~crc;
    }

    // Sizes, offsets and counts go into ZIP64 records, their classic fields saturated.
    ZipWriter &setZip64(bool zip64)
    {
        m_zip64 = zip64;
        return *this;
    }

private:
    struct Entry
    {
        QByteArray name;
        QByteArray payload;
        quint32 crc = 0;
        quint32 size = 0;
        quint16 method = 0;
        qsizetype aliasOf = -1;
    };

    static QByteArray le16(quint16 value)
    {
        QByteArray bytes(2, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    }
    static QByteArray le32(quint32 value)
    {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    }

    // qCompress writes a 4-byte length and a zlib stream: header (2 bytes), deflate data,
    // Adler-32 (4 bytes). ZIP wants the deflate data alone.
    static QByteArray rawDeflate(const QByteArray &data)
    {
        const QByteArray zlib = qCompress(data, 9);
        return zlib.mid(6, zlib.size() - 10);
    }

    static QByteArray commonFields(const Entry &entry)
    {
        return le16(20) + le16(0) + le16(entry.method) + le16(0) + le16(0x21) + le32(entry.crc)
            + le32(quint32(entry.payload.size())) + le32(entry.size)
            + le16(quint16(entry.name.size())) + le16(0);
    }

    static QByteArray localHeader(const Entry &entry)
    {
        return le32(0x04034b50) + commonFields(entry) + entry.name;
    }

    static QByteArray centralHeader(const Entry &entry, quint32 offset)
    {
        return le32(0x02014b50) + le16(0x031e) + commonFields(entry) + le16(0) + le16(0) + le16(0)
            + le32(0) + le32(offset) + entry.name;
    }

    static QByteArray le64(quint64 value)
    {
        QByteArray bytes(8, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    }

    QByteArray zip64CentralHeader(const Entry &entry, quint32 offset) const
    {
        const QByteArray extra = le16(0x0001) + le16(24) + le64(entry.size)
            + le64(quint64(entry.payload.size())) + le64(offset);
        return le32(0x02014b50) + le16(0x031e) + le16(45) + le16(0) + le16(entry.method) + le16(0)
            + le16(0x21) + le32(entry.crc) + le32(0xffffffffu) + le32(0xffffffffu)
            + le16(quint16(entry.name.size())) + le16(quint16(extra.size())) + le16(0) + le16(0)
            + le16(0) + le32(0) + le32(0xffffffffu) + entry.name + extra;
    }

    static QByteArray zip64End(quint64 count, quint64 size, quint64 offset, quint64 recordOffset)
    {
        return le32(0x06064b50) + le64(44) + le16(45) + le16(45) + le32(0) + le32(0) + le64(count)
            + le64(count) + le64(size)
            + le64(offset)
            // locator
            + le32(0x07064b50) + le32(0) + le64(recordOffset)
            + le32(1)
            // classic end record
            + le32(0x06054b50) + le16(0) + le16(0) + le16(0xffff) + le16(0xffff) + le32(0xffffffffu)
            + le32(0xffffffffu) + le16(0);
    }

    QList<Entry> m_entries;
    bool m_zip64 = false;
};
