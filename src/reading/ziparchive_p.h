// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "loadlimits_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QIODevice>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>
#include <vector>

struct zip;
struct zip_source;
struct zip_error;

namespace Tessary {

class ReadAheadDevice;
class ZipArchive;
class ZipDirectory;
class ZipFile;

// One name in a directory of the archive: a file or a sub-directory.
class ZipEntry
{
public:
    virtual ~ZipEntry();

    QString name() const { return m_name; }
    virtual bool isDirectory() const = 0;
    const ZipDirectory *toDirectory() const;
    const ZipFile *toFile() const;

protected:
    explicit ZipEntry(const QString &name)
        : m_name(name)
    { }

private:
    friend class ZipDirectory;
    QString m_name;
};

class ZipFile : public ZipEntry
{
public:
    ZipFile(const ZipArchive *archive, const QString &name, quint64 index, quint64 size);

    bool isDirectory() const override { return false; }
    quint64 size() const { return m_size; }

    // A new device over the entry's contents, owned by the caller; null when the entry cannot
    // be opened or is larger than ZipArchive::maximumEntrySize.
    std::unique_ptr<QIODevice> createDevice() const;
    // The whole contents, or nothing when they cannot be read completely and intact.
    std::optional<QByteArray> readAll() const;

private:
    const ZipArchive *m_archive;
    quint64 m_index;
    quint64 m_size;
};

class ZipDirectory : public ZipEntry
{
public:
    explicit ZipDirectory(const QString &name)
        : ZipEntry(name)
    { }

    bool isDirectory() const override { return true; }
    // Entry names in the order of the archive's central directory.
    QStringList entries() const;
    const ZipEntry *entry(const QString &name) const;
    const ZipFile *file(const QString &name) const;

private:
    friend class ZipArchive;
    // Smaller directories, such as those of a pass, are searched in order instead of hashed.
    static constexpr size_t indexedSize = 16;

    const ZipEntry *entry(QStringView name) const;
    ZipDirectory *directoryForInsert(QStringView name);
    void insert(std::unique_ptr<ZipEntry> entry);

    std::vector<std::unique_ptr<ZipEntry>> m_children;
    QHash<QString, const ZipEntry *> m_byName; // empty below indexedSize children
};

// One record of the archive's central directory as it stands, duplicates and folder entries
// included: what a checker judges, where a reader only looks names up.
struct ZipMember
{
    quint64 index = 0;
    QByteArray rawName; // the stored bytes
    QString name; // decoded as the record's flags say, else by libzip's code-page guess
    std::optional<quint64> size; // the inflated size, when the record states one
};

// A read-only ZIP archive read through a QIODevice that it does not own; the device must
// outlive the archive.
class ZipArchive
{
public:
    // Untrusted packages could otherwise inflate a tiny entry into gigabytes.
    static constexpr quint64 maximumEntrySize = Internal::maximumEntrySize;

    // A file read with a readAheadSize of 0 costs a system call for each of libzip's small
    // reads; with more, whole runs of records come from memory until releaseReadBuffer().
    explicit ZipArchive(QIODevice *device, qint64 readAheadSize = 0);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool open();
    QString errorString() const { return m_errorString; }
    const ZipDirectory *rootDirectory() const { return &m_root; }
    // Every record of the central directory, in its order.
    std::vector<ZipMember> members() const;
    // The whole contents of a member, or nothing with *error set when they cannot be read
    // completely and intact or are larger than maximumEntrySize.
    std::optional<QByteArray> readMember(const ZipMember &member, QString *error) const;
    // Whether the local headers agree with the central directory. A reader does not need them
    // to, since it goes by the central directory alone, but a wallet may refuse such a package.
    bool headersAgree() const;

    // Frees the read-ahead buffer once loading is done, so that no copy of the package stays
    // with it; later reads go to the device directly.
    void releaseReadBuffer();

private:
    friend class ZipFile;
    bool checkLayout();
    std::optional<QByteArray> read(quint64 index, quint64 size, QString *error) const;
    void buildTree();
    void insertPath(const QString &path, quint64 index, quint64 size);
    zip_source *createDeviceSource(zip_error *error) const;

    std::unique_ptr<ReadAheadDevice> m_readAhead; // null when reading the device directly
    QIODevice *m_device; // the caller's device or m_readAhead
    zip *m_zip = nullptr;
    ZipDirectory m_root;
    QString m_errorString;
};

} // namespace Tessary
