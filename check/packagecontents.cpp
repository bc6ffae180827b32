// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "packagecontents_p.h"
#include "findinglist_p.h"

#include <QtCore/QSet>

#include <zip.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace Tessary {

namespace {

// Discarding closes the archive without writing anything back, which suits a package that is only
// read.
struct ZipCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

QString zipErrorString(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied into a QString before zip_error_fini
    // releases it.
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// Returns null on failure and only then sets errorCode. The source reads straight from the bytes
// of package without copying them, so package must outlive the returned handle.
ZipHandle openArchive(const QByteArray &package, int flags, int *errorCode)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source
        = zip_source_buffer_create(package.constData(), zip_uint64_t(package.size()), 0, &error);
    if (!source) {
        *errorCode = zip_error_code_zip(&error);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t *archive = zip_open_from_source(source, flags, &error);
    if (!archive) {
        *errorCode = zip_error_code_zip(&error);
        // An opened archive owns its source and frees it when discarded. Only a failed open leaves
        // the source with the caller, so freeing it on success as well would free it twice.
        zip_source_free(source);
    }
    zip_error_fini(&error);
    return ZipHandle(archive);
}

// Names that could leave the folder a wallet unpacks into, or that no file system stores.
std::optional<QString> unsafeNameReason(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("the name is empty");
    if (name.startsWith(QLatin1Char('/')))
        return QStringLiteral("the name is an absolute path");
    if (name.contains(QLatin1Char('\\')))
        return QStringLiteral("the name contains a backslash");
    // Whatever the first character is, a colon after it is enough: "C:x" and "1:x" are both
    // refused.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return QStringLiteral("the name starts with a drive letter");
    // QString::fromUtf8 puts U+FFFD in place of bytes that are not valid UTF-8, so finding that
    // character here means the text was damaged.
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter)
            return QStringLiteral("the name contains a control character or invalid text");
    }
    QStringView path(name);
    // One trailing slash marks a directory entry and is allowed. "images/" becomes "images" and
    // passes; "images//" becomes "images/", whose last part is empty, and is refused.
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    for (const QStringView part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QStringLiteral("the name has an empty, \".\" or \"..\" part");
    }
    return std::nullopt;
}

bool isFileName(QStringView name)
{
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name;
    // "de.lproj/pass.strings" leaves "pass.strings".
    const int slash = int(name.lastIndexOf(QLatin1Char('/')));
    const QStringView last = name.mid(slash + 1);
    return last == QLatin1String("pass.json") || last == QLatin1String("manifest.json")
        || last == QLatin1String("signature") || last.endsWith(QLatin1String(".png"))
        || last.endsWith(QLatin1String(".strings")) || last.endsWith(QLatin1String(".json"));
}

std::optional<QByteArray> readEntry(zip_t *archive, zip_uint64_t index, qint64 size, QString *error)
{
    zip_file_t *file = zip_fopen_index(archive, index, 0);
    if (!file) {
        *error = QString::fromUtf8(zip_strerror(archive));
        return std::nullopt;
    }
    // The spare byte tells an entry that ends on time from one that goes on. With a declared size
    // of 10, a total of 11 means too much data, 10 is right and 7 is too little, and memory never
    // grows past the declaration.
    QByteArray bytes(size + 1, Qt::Uninitialized);
    qint64 total = 0;
    // A read may return less than was asked for, hence the loop. Once total equals size it still
    // asks for one more byte, to see whether the data really ends there.
    while (total <= size) {
        const zip_int64_t got
            = zip_fread(file, bytes.data() + total, zip_uint64_t(size + 1 - total));
        // The message belongs to the open file and must be copied before zip_fclose frees it.
        if (got < 0) {
            *error = QString::fromUtf8(zip_file_strerror(file));
            zip_fclose(file);
            return std::nullopt;
        }
        if (got == 0)
            break;
        total += got;
    }
    zip_fclose(file);
    if (total != size) {
        *error = total > size ? QStringLiteral("the entry holds more data than it declares")
                              : QStringLiteral("the entry holds less data than it declares");
        return std::nullopt;
    }
    bytes.truncate(size);
    return bytes;
}

} // namespace

qint64 PackageContents::sizeLimit(QStringView name)
{
    if (name == QLatin1String("pass.json"))
        return maximumPassJsonSize;
    if (name.endsWith(QLatin1String(".lproj/pass.strings")))
        return maximumStringsSize;
    return maximumEntrySize;
}

// The list keeps the archive's order while the hash serves lookups. The caller must pass each name
// once, or the list would show it twice while the hash kept only the last bytes.
void PackageContents::addFile(const QString &name, const QByteArray &bytes)
{
    m_fileNames.append(name);
    m_files.insert(name, bytes);
}

// Problems become findings rather than failures: a bad entry is skipped and reading goes on. Only
// when no archive could be opened does isArchive() stay false, and PassChecker::check then leaves
// out all other checks.
PackageContents PackageContents::read(const QByteArray &package, FindingList &findings)
{
    PackageContents contents;
    if (package.isEmpty()) {
        findings.error("archive.invalid", QString(), QString(),
            QStringLiteral("The package is empty, not a ZIP archive"));
        return contents;
    }
    int errorCode = ZIP_ER_OK;
    ZipHandle archive = openArchive(package, ZIP_RDONLY | ZIP_CHECKCONS, &errorCode);
    // The strict open refuses archives that a plain open can still read. For these two errors it
    // is tried again without the consistency check, so the entries can be examined; if that fails
    // too, errorCode holds the newer cause.
    if (!archive && (errorCode == ZIP_ER_INCONS || errorCode == ZIP_ER_EXISTS)) {
        // Duplicate names are reported one by one below, with the name.
        if (errorCode == ZIP_ER_INCONS)
            findings.warning("archive.inconsistent", QString(), QString(),
                QStringLiteral("The ZIP archive's headers contradict each other"));
        archive = openArchive(package, ZIP_RDONLY, &errorCode);
    }
    if (!archive) {
        findings.error("archive.invalid", QString(), QString(),
            QStringLiteral("The package is not a readable ZIP archive: ")
                + zipErrorString(errorCode));
        return contents;
    }
    contents.m_isArchive = true;

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > maximumEntryCount) {
        findings.error("archive.too-large", QString(), QString(),
            QStringLiteral("The archive has %1 entries; only the first %2 were read")
                .arg(count)
                .arg(maximumEntryCount));
    }
    // Both sets hold names without a trailing slash, so that files and folders can be compared.
    // "seen" has the entries themselves, "folders" also the parents their paths imply.
    QSet<QString> seen;
    QSet<QString> folders;
    qint64 totalSize = 0;
    for (zip_int64_t i = 0; i < qMin<zip_int64_t>(count, maximumEntryCount); ++i) {
        const auto index = zip_uint64_t(i);
        const char *rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        // A name libzip cannot give becomes empty, and unsafeNameReason then refuses it.
        const QByteArray raw(rawName ? rawName : "");
        const char *guessedName = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        const QString name = QString::fromUtf8(guessedName ? guessedName : "");
        // The code-page guess turns control bytes into arrows; judge the bytes themselves.
        const bool hasControlByte = std::any_of(
            raw.cbegin(), raw.cend(), [](char c) { return quint8(c) < 0x20 || quint8(c) == 0x7f; });
        const std::optional<QString> reason = hasControlByte
            ? QStringLiteral("the name contains a control character")
            : unsafeNameReason(name);
        if (reason) {
            findings.error("archive.unsafe-name", hasControlByte ? QString::fromUtf8(raw) : name,
                QString(), QStringLiteral("Unsafe entry name: ") + *reason);
            continue;
        }
        const bool isDirectory = name.endsWith(QLatin1Char('/'));
        // Dropping the slash makes a file "images" and a folder "images/" share one key, so
        // whichever comes second is reported as a duplicate.
        const QString key = isDirectory ? name.chopped(1) : name;
        if (seen.contains(key)) {
            findings.error("archive.duplicate-name", name, QString(),
                QStringLiteral("The archive holds this name more than once"));
            continue;
        }
        seen.insert(key);
        // Every folder above an entry exists implicitly.
        for (qsizetype slash = key.indexOf(QLatin1Char('/')); slash > 0;
             slash = key.indexOf(QLatin1Char('/'), slash + 1))
            folders.insert(key.left(slash));
        if (isDirectory) {
            folders.insert(key);
            if (isFileName(key))
                findings.error("archive.misplaced-directory", name, QString(),
                    QStringLiteral("A folder stands where a file belongs"));
            continue;
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        // libzip marks which fields of stat it filled in; the size may be used only when its bit
        // is set.
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            findings.error("archive.unreadable-entry", name, QString(),
                QString::fromUtf8(zip_strerror(archive.get())));
            contents.m_skipped.insert(name);
            continue;
        }
        // The declared size is unsigned and could turn negative as qint64. Capped at one byte over
        // the total limit, it stays positive and still exceeds every limit below.
        const qint64 size = qint64(qMin<zip_uint64_t>(stat.size, maximumTotalSize + 1));
        const qint64 limit = sizeLimit(name);
        // The second condition bounds the whole package: after 200 MiB, an entry of 60 MiB is
        // refused although it is below the 64 MiB entry limit. A refused entry adds nothing to the
        // total, so a smaller one later may still be read.
        if (size > limit || totalSize + size > maximumTotalSize) {
            findings.error("archive.too-large", name, QString(),
                size > limit && limit < maximumEntrySize
                    ? QStringLiteral("The entry is too large to check (%1 bytes; at most %2 for "
                                     "this file)")
                          .arg(stat.size)
                          .arg(limit)
                    : QStringLiteral("The entry is too large to check (%1 bytes)").arg(stat.size));
            contents.m_skipped.insert(name);
            continue;
        }
        QString error;
        const std::optional<QByteArray> bytes = readEntry(archive.get(), index, size, &error);
        if (!bytes) {
            findings.error("archive.unreadable-entry", name, QString(),
                QStringLiteral("The entry cannot be read: ") + error);
            contents.m_skipped.insert(name);
            continue;
        }
        totalSize += size;
        contents.addFile(name, *bytes);
    }
    // This has to wait for the end of the loop, because a file "a" may come before the entry "a/b"
    // that makes "a" a folder.
    for (const QString &name : std::as_const(contents.m_fileNames)) {
        if (folders.contains(name)) {
            findings.error("archive.duplicate-name", name, QString(),
                QStringLiteral("The name is used both for a file and for a folder"));
        }
    }
    return contents;
}

} // namespace Tessary
