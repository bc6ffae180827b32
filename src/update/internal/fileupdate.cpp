// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "fileupdate.h"

#include <Tessary/passupdatereply.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(Q_OS_LINUX)
#include <sys/xattr.h>
#endif

namespace TessaryFiles {

namespace {

// Pass packages are small; a file larger than an update may be is not one.
constexpr qint64 maximumFileSize = 16 * 1024 * 1024;

#if defined(Q_OS_LINUX)
// storeLastModified() writes this attribute and storedLastModified() reads it back before the next
// update. Linux lets ordinary programs set attributes of their own only under the "user." prefix.
constexpr char lastModifiedAttribute[] = "user.tessary.last-modified";
#endif

} // namespace

// The updater is not owned and must still exist when start() is called.
FileUpdate::FileUpdate(
    Tessary::PassUpdater *updater, const QString &fileName, Options options, QObject *parent)
    : QObject(parent)
    , m_updater(updater)
    , m_fileName(fileName)
    , m_options(options)
{ }

FileUpdate::~FileUpdate()
{
    // Null once updateFinished() has run or the updater has destroyed the reply, and deleting null
    // does nothing.
    delete m_reply;
}

void FileUpdate::start()
{
    QString error;
    std::optional<QByteArray> package = readPassFile(m_fileName, &error);
    if (!package) {
        // Queued so that finished() is never emitted inside start(), before the caller has had a
        // chance to connect. The call is dropped if this object is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, error] { finish(Failed, error); }, Qt::QueuedConnection);
        return;
    }
    // Kept until the answer comes: a backup is written from these bytes, not from a second read of
    // the file.
    m_oldPackage = std::move(*package);
    Tessary::PassUpdateReply *reply
        = m_updater->update(m_oldPackage, storedLastModified(m_fileName));
    m_reply = reply;
    connect(
        reply, &Tessary::PassUpdateReply::finished, this, [this, reply] { updateFinished(reply); });
}

// Opened without blocking, so that a FIFO does not wait for a writer, and judged by what was
// opened rather than by the name, which could change in between. At most one byte past the
// bound is read, so a device that never ends costs nothing.
std::optional<QByteArray> FileUpdate::readPassFile(const QString &fileName, QString *error)
{
    const int descriptor
        = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        *error = qt_error_string(errno);
        return std::nullopt;
    }
    QFile file;
    // From here the QFile owns the descriptor and closes it on every later return.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        *error = file.errorString();
        return std::nullopt;
    }
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        *error = tr("This is not a regular file");
        return std::nullopt;
    }
    QByteArray bytes = file.read(maximumFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    // A file of exactly 16777216 bytes passes; a longer one yields 16777217 bytes from the read
    // above and is refused.
    if (bytes.size() > maximumFileSize) {
        *error = tr("The file is too large for a pass");
        return std::nullopt;
    }
    return bytes;
}

void FileUpdate::updateFinished(Tessary::PassUpdateReply *reply)
{
    reply->deleteLater();
    // This runs inside the reply's own signal. With m_reply cleared, a slot of finished() that
    // deletes this object does not delete the reply in mid-signal; deleteLater() does it
    // afterwards.
    m_reply.clear();
    m_result = reply->result();
    switch (m_result) {
    case Tessary::PassUpdater::Updated:
        // Set before any writing, so a dry run reports the changes too.
        m_changes = reply->changeMessages();
        if (!m_options.dryRun) {
            // write() has already called finish() with the failure, so a second call here would
            // emit finished() twice.
            if (!write(reply->package()))
                return;
            // Must follow the write: the replacement is a new file without the old one's
            // attribute. An invalid date clears the attribute, as an earlier date would not
            // describe the new bytes.
            storeLastModified(m_fileName, reply->lastModified());
        }
        finish(Updated, reply->message());
        return;
    case Tessary::PassUpdater::NotModified:
        // Here the file keeps its bytes, so an answer without a date leaves the stored one in
        // place.
        if (!m_options.dryRun && reply->lastModified().isValid())
            storeLastModified(m_fileName, reply->lastModified());
        finish(UpToDate, reply->message());
        return;
    case Tessary::PassUpdater::NoWebService:
        finish(Skipped, reply->message());
        return;
    // Refusals, timeouts and the other results all become Failed; result() still tells them apart.
    default:
        finish(Failed, reply->message());
        return;
    }
}

// The backup comes first, so if it fails the pass is untouched. A failure of either step calls
// finish() and returns false; outcome() is then Failed although result() stays Updated.
bool FileUpdate::write(const QByteArray &package)
{
    QString error;
    // The pass holds its authentication token: the backup is as private as the file.
    if (m_options.backup
        && !replaceEntry(
            backupName(m_fileName), m_oldPackage, &error, QFile::permissions(m_fileName))) {
        finish(Failed, tr("Cannot keep a backup: ") + error);
        return false;
    }
    if (!replaceFile(m_fileName, package, &error)) {
        finish(Failed, tr("Cannot write the new pass: ") + error);
        return false;
    }
    return true;
}

void FileUpdate::finish(Outcome outcome, const QString &message)
{
    m_outcome = outcome;
    m_message = message;
    Q_EMIT finished();
}

QString backupName(const QString &fileName)
{
    return fileName + u'~';
}

bool replaceFile(const QString &fileName, const QByteArray &bytes, QString *error)
{
    // Without a successful commit() the destructor discards the temporary file and the old one
    // stays as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool replaceEntry(const QString &fileName, const QByteArray &bytes, QString *error,
    QFileDevice::Permissions permissions)
{
    const QFileInfo entry(fileName);
    // In the same folder, because rename() cannot cross file systems. For a.pkpass~ the temporary
    // name starts with .a.pkpass~ and a dot.
    QTemporaryFile temporary(
        entry.absolutePath() + QLatin1String("/.") + entry.fileName() + QLatin1String(".XXXXXX"));
    // Permissions are set before the bytes go in, so the content is never open to more readers
    // than asked for. Flushing and syncing before the rename keeps a crash from leaving the name
    // on a half-written file.
    if (!temporary.open() || !temporary.setPermissions(permissions)
        || temporary.write(bytes) != bytes.size() || !temporary.flush()
        || ::fsync(temporary.handle()) != 0) {
        *error = temporary.errorString();
        return false;
    }
    // std::rename() replaces an existing entry, which QFile::rename() refuses to do.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
            QFile::encodeName(fileName).constData())
        != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    // The temporary name is gone after the rename, so the destructor has nothing left to remove.
    temporary.setAutoRemove(false);
    return true;
}

QDateTime storedLastModified(const QString &fileName)
{
#if defined(Q_OS_LINUX)
    char value[64];
    const ssize_t size = getxattr(
        QFile::encodeName(fileName).constData(), lastModifiedAttribute, value, sizeof value);
    // Covers a missing or empty attribute, a file system without them and a value over 64 bytes.
    // The invalid date makes the next request unconditional.
    if (size <= 0)
        return QDateTime();
    // The stored value has no terminating null, so its size must be passed along.
    return QDateTime::fromString(QString::fromLatin1(value, size), Qt::ISODate);
#else
    Q_UNUSED(fileName);
    return QDateTime();
#endif
}

void storeLastModified(const QString &fileName, const QDateTime &lastModified)
{
#if defined(Q_OS_LINUX)
    const QByteArray path = QFile::encodeName(fileName);
    if (!lastModified.isValid()) {
        removexattr(path.constData(), lastModifiedAttribute);
        return;
    }
    // UTC makes the text independent of the local zone: 14:30 at +02:00 is stored as 12:30 with a
    // Z, 20 characters in all, well within the reader's 64 bytes.
    const QByteArray value = lastModified.toUTC().toString(Qt::ISODate).toLatin1();
    // Where the file system keeps no attributes, every update simply asks for the whole pass.
    setxattr(path.constData(), lastModifiedAttribute, value.constData(), size_t(value.size()), 0);
#else
    Q_UNUSED(fileName);
    Q_UNUSED(lastModified);
#endif
}

} // namespace TessaryFiles
