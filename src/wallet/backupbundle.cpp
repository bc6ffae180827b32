// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "backupbundle_p.h"

#include "loadlimits_p.h"
#include "walletfolder.h"

#include <QtCore/QFile>

#include <zip.h>

#include <algorithm>
#include <cstring>

namespace Tessary::WalletInternal {

namespace {

constexpr char backupComment[] = "Tessary wallet backup";

QString zipError(zip_t *archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

// The bytes opened read-only, without a copy; they must outlive the archive.
zip_t *openArchive(const QByteArray &bytes)
{
    zip_error_t reason;
    zip_error_init(&reason);
    zip_source_t *source
        = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &reason);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &reason) : nullptr;
    zip_error_fini(&reason);
    if (!archive && source)
        zip_source_free(source);
    return archive;
}

// An entry with its name and size known.
bool statEntry(zip_t *archive, zip_int64_t index, zip_stat_t *status)
{
    return zip_stat_index(archive, zip_uint64_t(index), 0, status) == 0
        && (status->valid & ZIP_STAT_SIZE) && (status->valid & ZIP_STAT_NAME);
}

bool isBackup(zip_t *archive)
{
    int length = 0;
    const char *comment = zip_get_archive_comment(archive, &length, ZIP_FL_ENC_RAW);
    return comment && length == int(sizeof backupComment - 1)
        && std::memcmp(comment, backupComment, sizeof backupComment - 1) == 0;
}

std::optional<QByteArray> readEntry(zip_t *archive, zip_uint64_t index, zip_uint64_t size)
{
    zip_file_t *file = zip_fopen_index(archive, index, 0);
    if (!file)
        return std::nullopt;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, bytes.data(), size);
    zip_fclose(file);
    if (read < 0 || zip_uint64_t(read) != size)
        return std::nullopt;
    return bytes;
}

// The reader skips a strings file that is too large, unread and free.
qint64 stringsCharge(qint64 size)
{
    return size <= Internal::maximumStringsSize ? size : 0;
}

} // namespace

qint64 memberOverhead(const QString &name)
{
    // 30 and 46 bytes of fixed header, each followed by the name, and room for the extra fields
    // libzip may add.
    return 30 + 46 + 2 * qint64(name.toUtf8().size()) + 64;
}

qint64 bundleOverhead()
{
    return 22 + qint64(sizeof backupComment);
}

qint64 parsedCost(const QByteArray &package)
{
    zip_t *archive = openArchive(package);
    if (!archive)
        return 0;
    qint64 passJson = 0;
    qint64 strings = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        if (!statEntry(archive, index, &status))
            continue;
        const QString name = QString::fromUtf8(status.name);
        const qint64 size = qint64(std::min<zip_uint64_t>(status.size, zip_uint64_t(INT64_MAX)));
        if (name == QLatin1String("pass.json"))
            passJson = std::max(passJson, size);
        else if (name.endsWith(QLatin1String(".lproj/pass.strings")))
            strings += stringsCharge(size);
    }
    // The reader goes through the user's languages until a strings file holds messages, and
    // each file it reads costs, so every one counts.
    const qint64 cost = std::min(passJson, Internal::maximumPassJsonSize) + strings;
    zip_discard(archive);
    return cost;
}

bool writeBackup(const QString &fileName, const QList<BundleMember> &members, QString *error)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        *error = WalletFolder::tr("%1: %2").arg(
            fileName, QString::fromLocal8Bit(zip_error_strerror(&reason)));
        zip_error_fini(&reason);
        return false;
    }
    auto fail = [&](const QString &message) {
        *error = message;
        zip_discard(archive);
        return false;
    };
    for (const BundleMember &member : members) {
        zip_source_t *source = zip_source_buffer(
            archive, member.bytes.constData(), zip_uint64_t(member.bytes.size()), 0);
        const zip_int64_t index = source
            ? zip_file_add(archive, member.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8)
            : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            return fail(WalletFolder::tr("%1: %2").arg(member.name, zipError(archive)));
        }
        // A package is compressed already; stored, its bytes come back as they were, at once.
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    zip_set_archive_comment(archive, backupComment, zip_uint16_t(sizeof backupComment - 1));
    if (zip_close(archive) != 0)
        return fail(WalletFolder::tr("%1: %2").arg(fileName, zipError(archive)));
    return true;
}

// A member's name, which comes from the archive, with nothing that could steer a terminal or
// reorder the name when it is shown: controls, bidirectional marks and line separators.
QString safeName(QString name)
{
    for (QChar &c : name) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            c = u'_';
    }
    return name;
}

std::optional<QList<BundleMember>> readBackup(const QByteArray &bytes, QString *error)
{
    zip_t *archive = openArchive(bytes);
    if (!archive)
        return std::nullopt;
    std::optional<QList<BundleMember>> members;
    if (isBackup(archive)) {
        members.emplace();
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        qint64 total = 0;
        for (zip_int64_t index = 0; index < count; ++index) {
            zip_stat_t status;
            if (!statEntry(archive, index, &status))
                continue;
            const QString name = QString::fromUtf8(status.name);
            // Only the files in the bundle's root are the wallet's.
            if (name.contains(QLatin1Char('/')))
                continue;
            // A declared size beyond the bound ends the count before it could overflow.
            total += qint64(std::min<zip_uint64_t>(status.size, Internal::maximumBundleBytes + 1));
            if (members->size() >= Internal::maximumBundleMembers
                || total > Internal::maximumBundleBytes) {
                *error = WalletFolder::tr("the backup holds more than a bundle may");
                members.reset();
                break;
            }
            std::optional<QByteArray> member = readEntry(archive, zip_uint64_t(index), status.size);
            if (!member) {
                *error = WalletFolder::tr("%1: %2").arg(safeName(name), zipError(archive));
                members.reset();
                break;
            }
            members->append({name, *std::move(member)});
        }
    }
    zip_discard(archive);
    return members;
}

} // namespace Tessary::WalletInternal
