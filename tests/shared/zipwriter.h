// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Writes small ZIP archives in memory, so that tests build their packages (and damaged ones)
// without binary fixtures.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtEndian>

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
            central += centralHeader(entry, offsets.last());
        }
        const auto centralOffset = quint32(archive.size());
        archive += central;
        archive += le32(0x06054b50) + le16(0) + le16(0) + le16(quint16(m_entries.size()))
            + le16(quint16(m_entries.size())) + le32(quint32(central.size())) + le32(centralOffset)
            + le16(0);
        return archive;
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

    static quint32 crc32(const QByteArray &data)
    {
        quint32 crc = 0xffffffffu;
        for (const char byte : data) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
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

    QList<Entry> m_entries;
};
