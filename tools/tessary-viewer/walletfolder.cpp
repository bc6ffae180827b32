// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "walletfolder.h"

#include "calendar.h"
#include "fileupdate.h"
#include "loadlimits_p.h"

#include <Tessary/loaderror.h>
#include <Tessary/pass.h>
#include <Tessary/passfile.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

// As much as the QML module reads of one file.
constexpr qint64 maximumFileSize = Tessary::Internal::maximumBundleBytes;

// What one file turned out to hold. An unreadable file keeps its reason in error, and its bytes
// too once they have been read.
struct Content
{
    // Decides whether the file counts as a pass; error alone does not, since a bundle with one
    // good and one bad member is readable and still carries the bad member's message.
    bool readable = false;
    bool bundle = false;
    QString passTypeIdentifier;
    QString serialNumber;
    QString description;
    QByteArray bytes;
    QString error;

    // Two single passes are the same when type identifier and serial number both match, whatever
    // their other content. Bundles never match here, and neither does a pass without a type
    // identifier, so two such passes with equal serial numbers stay apart.
    bool isSamePassAs(const Content &other) const
    {
        return !bundle && !other.bundle && readable && other.readable
            && !passTypeIdentifier.isEmpty() && passTypeIdentifier == other.passTypeIdentifier
            && serialNumber == other.serialNumber;
    }
};

// Told apart, and judged readable, by the library's own rule: a pass that loads, or a bundle
// with at least one member that does.
Content readContent(const QString &path)
{
    Content content;
    const QFileInfo info(path);
    QFile file(path);
    // Checked before opening, because opening a named pipe could block. A path that does not exist
    // passes this test and gets its message from the failed open below.
    if (info.exists() && !info.isFile()) {
        content.error = Tessary::LoadError(Tessary::LoadError::NotRegularFile).message();
        return content;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        content.error = file.errorString();
        return content;
    }
    // The size is tested before readAll(), so that a huge file is not pulled into memory. A file
    // of exactly the maximum size is still accepted.
    if (file.size() > maximumFileSize) {
        content.error = WalletFolder::tr("The file is larger than %1 MiB.")
                            .arg(maximumFileSize / (1024 * 1024));
        return content;
    }
    content.bytes = file.readAll();
    const Tessary::PassFile passFile = Tessary::PassFile::fromData(content.bytes);
    content.bundle = passFile.kind() == Tessary::PassFile::Bundle;
    content.error = passFile.error().message();
    // bytes and bundle are already set at this point, while readable stays false.
    if (passFile.error().isError())
        return content;
    for (const Tessary::PassFileMember &member : passFile.members()) {
        const Tessary::Pass *pass = member.pass();
        if (!pass) {
            content.error = member.error().message();
            continue;
        }
        content.readable = true;
        // A bundle holds several passes and so has no single identity: its identifier, serial
        // number and description stay empty.
        if (!content.bundle) {
            content.passTypeIdentifier = pass->passTypeIdentifier();
            content.serialNumber = pass->serialNumber();
            content.description = pass->description();
        }
    }
    return content;
}

// The wallet's files as absolute paths, sorted by name. QDir matches the patterns without regard
// to case, so "Trip.PKPASS" is listed as well.
QStringList passFiles(const QString &folder)
{
    QStringList files;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        {QStringLiteral("*.pkpass"), QStringLiteral("*.pkpasses")}, QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries)
        files.append(entry.absoluteFilePath());
    return files;
}

// A name in the folder for a copy of source: its own name, with the suffix its content calls
// for, then "name (2)", "name (3)" and so on.
QString candidateName(const QString &source, bool bundle, int attempt)
{
    // The suffix follows the content and not the source's name: a bundle called "Trip.zip" becomes
    // "Trip.pkpasses", and on the second attempt "Trip (2).pkpasses".
    const QString suffix = bundle ? QStringLiteral(".pkpasses") : QStringLiteral(".pkpass");
    QString base = QFileInfo(source).fileName();
    for (const QLatin1String known :
        {QLatin1String(".pkpasses"), QLatin1String(".pkpass"), QLatin1String(".zip")}) {
        // At most one suffix is cut, in any case of letters.
        if (base.endsWith(known, Qt::CaseInsensitive)) {
            base.chop(known.size());
            break;
        }
    }
    // A name that would hide the file, or one with nothing left.
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    if (base.isEmpty())
        base = WalletFolder::tr("pass");
    if (attempt > 1)
        base += QStringLiteral(" (%1)").arg(attempt);
    return base + suffix;
}

// Written beside, under a hidden name the folder's listing skips, so that a half-written
// copy never shows as a pass.
std::unique_ptr<QTemporaryFile> writeTemporary(
    const QString &folder, const QByteArray &bytes, QString *error)
{
    auto temporary
        = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral(".import-XXXXXX")));
    // A short write counts as a failure, and flush() brings out errors that buffering would hide
    // until later. On failure the unique_ptr deletes the object, and with it the partial file.
    if (!temporary->open() || temporary->write(bytes) != bytes.size() || !temporary->flush()) {
        *error = temporary->errorString();
        return {};
    }
    // Closed but not released: the file is still removed with the object until the caller turns
    // auto-removal off after a successful rename. Being in the wallet's own folder, it can be
    // renamed without crossing file systems.
    temporary->close();
    return temporary;
}

// Moves a file to a name that nothing holds, a dangling symlink included, and never copies:
// QFile::rename would fall back to copying, and so write through such a link. Returns 0 or
// the errno, EEXIST when the name is taken.
int renameToFreeName(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#if defined(Q_OS_LINUX)
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
        == 0)
        return 0;
    // EINVAL and ENOSYS mean that this kind of rename is not supported here, so the hard link
    // below is tried. Every other errno is the answer, EEXIST included, which importFile() takes
    // as a cue for the next name.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // Where the file system has no such rename: a new hard link never replaces a name either.
    if (::link(source.constData(), target.constData()) != 0)
        return errno;
    ::unlink(source.constData());
    return 0;
}

QString resultName(WalletFolder::Import::Result result)
{
    // These strings are what the window's QML compares, so they must stay in step with the values
    // listed in the header.
    switch (result) {
    case WalletFolder::Import::Added:
        return QStringLiteral("added");
    case WalletFolder::Import::AlreadyThere:
        return QStringLiteral("alreadyThere");
    case WalletFolder::Import::SamePass:
        return QStringLiteral("samePass");
    case WalletFolder::Import::Failed:
        break;
    }
    return QStringLiteral("failed");
}

} // namespace

// The path is made absolute and cleaned because importFile(), replace() and moveToTrash() compare
// it as text with QFileInfo::absolutePath(). Given "passes/" in /home/u it becomes
// "/home/u/passes"; a trailing slash left in place would make every such comparison fail.
WalletFolder::WalletFolder(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
{ }

// The location depends on the application's name, so programs with different names get different
// folders, and the name must be set before this is called.
QString WalletFolder::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("passes"));
}

QString WalletFolder::path() const
{
    return m_path;
}

QUrl WalletFolder::url() const
{
    return QUrl::fromLocalFile(m_path);
}

bool WalletFolder::create(QString *error) const
{
    // mkpath() also makes missing parents and succeeds when the folder exists, so calling this
    // again does no harm.
    if (QDir().mkpath(m_path) && QFileInfo(m_path).isDir())
        return true;
    if (error)
        *error = tr("%1: cannot create the folder").arg(m_path);
    return false;
}

// The cache of one batch of imports. It keeps the full bytes of each file it read, so it should
// live no longer than the batch.
struct WalletFolder::Contents
{
    // Tells a folder not yet listed from one that was listed and found empty.
    bool read = false;
    QList<std::pair<QString, Content>> files;
};

// Starts with an empty cache, so a single import sees the folder as it is now.
WalletFolder::Import WalletFolder::importFile(const QString &source) const
{
    Contents contents;
    return importFile(source, contents);
}

WalletFolder::Import WalletFolder::importFile(const QString &source, Contents &contents) const
{
    // The result starts as Failed, so the early returns below need to set only a message.
    Import import;
    import.source = QFileInfo(source).absoluteFilePath();
    const Content content = readContent(source);
    if (!content.readable) {
        import.message = tr("%1: %2").arg(QFileInfo(source).fileName(), content.error);
        return import;
    }
    import.description = content.description;
    // Dropped from the wallet's own folder: there already.
    if (QFileInfo(source).absolutePath() == m_path) {
        import.result = Import::AlreadyThere;
        import.target = import.source;
        return import;
    }

    // Another copy of this pass: same bytes are already there, other bytes need a question.
    if (!contents.read) {
        // Listed only when an import gets this far: a batch of unreadable files never reads the
        // wallet.
        for (const QString &file : passFiles(m_path))
            contents.files.append({file, readContent(file)});
        contents.read = true;
    }
    for (const auto &[file, other] : std::as_const(contents.files)) {
        // Equal bytes are the only way a bundle matches; a bundle that differs by one byte is
        // added as a new file.
        const bool sameBytes = other.bytes == content.bytes;
        if (sameBytes || content.isSamePassAs(other)) {
            import.result = sameBytes ? Import::AlreadyThere : Import::SamePass;
            import.target = file;
            return import;
        }
    }

    QString error;
    const std::unique_ptr<QTemporaryFile> temporary = writeTemporary(m_path, content.bytes, &error);
    if (!temporary) {
        import.message
            = tr("%1: cannot copy into %2: %3").arg(QFileInfo(source).fileName(), m_path, error);
        return import;
    }
    // The rename never overwrites, so a file of the same name, or one that appears meanwhile,
    // stays as it is.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        // Each attempt tries the same temporary file under another name: with "Trip.pkpass" taken,
        // the second one tries "Trip (2).pkpass". The last attempt is 999.
        const QString target
            = QDir(m_path).filePath(candidateName(source, content.bundle, attempt));
        const int failure = renameToFreeName(temporary->fileName(), target);
        if (failure == EEXIST)
            continue;
        // Any other failure has nothing to do with the name, so trying more names would not help.
        if (failure != 0) {
            import.message
                = tr("%1: cannot copy into %2: %3")
                      .arg(QFileInfo(source).fileName(), m_path, qt_error_string(failure));
            return import;
        }
        // The file now belongs to the wallet, and the temporary object must not remove it when it
        // goes out of scope.
        temporary->setAutoRemove(false);
        import.result = Import::Added;
        import.target = target;
        // Lets later imports of the batch see this file: the same pass dropped twice at once is
        // added once and then reported as already there.
        contents.files.append({target, content});
        return import;
    }
    import.message = tr("%1: no free name for it in %2").arg(QFileInfo(source).fileName(), m_path);
    return import;
}

// The steps are ordered so that the older copy is touched last: source is read and judged, its
// bytes are written beside, and only then does target go to the trash. An unreadable source or a
// full disk leaves target where it was.
bool WalletFolder::replace(const QString &source, const QString &target, QString *error) const
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (QFileInfo(target).absolutePath() != m_path)
        return fail(tr("%1 is not in the wallet").arg(target));
    const Content content = readContent(source);
    if (!content.readable)
        return fail(tr("%1: %2").arg(QFileInfo(source).fileName(), content.error));
    QString reason;
    const std::unique_ptr<QTemporaryFile> temporary
        = writeTemporary(m_path, content.bytes, &reason);
    if (!temporary)
        return fail(
            tr("%1: cannot copy into %2: %3").arg(QFileInfo(source).fileName(), m_path, reason));
    QString trashed;
    // moveToTrash() writes its own reason into error, so fail() is not needed here.
    if (!moveToTrash(target, error, &trashed))
        return false;
    // The name was freed just now, but another program may have taken it since. The rename then
    // fails rather than overwrite, the new copy is removed with temporary, and the message tells
    // where the older one went.
    if (renameToFreeName(temporary->fileName(), target) != 0) {
        return fail(tr("%1: cannot be put in place; the older copy is in the trash: %2")
                        .arg(QFileInfo(source).fileName(), trashed));
    }
    temporary->setAutoRemove(false);
    return true;
}

bool WalletFolder::moveToTrash(const QString &file, QString *error, QString *trashed) const
{
    // Only files directly in the folder pass: for a wallet at /home/u/passes,
    // /home/u/passes/old/a.pkpass is refused.
    if (QFileInfo(file).absolutePath() != m_path) {
        if (error)
            *error = tr("%1 is not in the wallet").arg(file);
        return false;
    }
    // The home trash is made in the data folder, which a fresh account may lack.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    // The trash may store the file under another name when its own is taken there, so the real
    // path is handed back. trashed is written only on success.
    QString inTrash;
    if (!QFile::moveToTrash(file, &inTrash)) {
        if (error)
            *error = tr("%1: cannot move it to the trash").arg(QFileInfo(file).fileName());
        return false;
    }
    if (trashed)
        *trashed = inTrash;
    return true;
}

QVariantList WalletFolder::importUrls(const QList<QUrl> &urls) const
{
    QVariantList results;
    // Shared by the whole loop, so the wallet is read at most once however many files are dropped.
    Contents contents;
    for (const QUrl &url : urls) {
        Import import;
        // Every URL gets an entry, in the order given; a remote one keeps the default result and
        // so shows as "failed".
        if (url.isLocalFile()) {
            import = importFile(url.toLocalFile(), contents);
        } else {
            import.source = url.toDisplayString();
            import.message = tr("%1: only local files can be added").arg(url.toDisplayString());
        }
        results.append(QVariantMap {{QStringLiteral("result"), resultName(import.result)},
            {QStringLiteral("source"), import.source}, {QStringLiteral("target"), import.target},
            {QStringLiteral("description"), import.description},
            {QStringLiteral("message"), import.message}});
    }
    return results;
}

QString WalletFolder::replaceFile(const QString &source, const QString &target) const
{
    QString error;
    return replace(source, target, &error) ? QString() : error;
}

QString WalletFolder::trashFile(const QString &file) const
{
    QString error;
    return moveToTrash(file, &error) ? QString() : error;
}

bool WalletFolder::hasCalendarEvent(QObject *pass) const
{
    // The cast gives null for a null pointer and for an object that is not a pass, so both answer
    // false.
    const auto *thePass = qobject_cast<Tessary::Pass *>(pass);
    return thePass && TessaryCalendar::hasCalendarEvent(*thePass);
}

QString WalletFolder::saveCalendar(QObject *pass, const QUrl &file) const
{
    const auto *thePass = qobject_cast<Tessary::Pass *>(pass);
    if (!thePass)
        return tr("No pass is shown.");
    if (!file.isLocalFile())
        return tr("%1: only local files can be written").arg(file.toDisplayString());
    TessaryCalendar::Calendar calendar;
    QString skipped;
    // When nothing was added, the reason addPass() gave is shown if there is one, else the general
    // message. No file is written in that case.
    if (!calendar.addPass(*thePass, &skipped))
        return skipped.isEmpty() ? tr("This pass has no date to put in a calendar.") : skipped;
    QString error;
    if (!TessaryFiles::replaceFile(file.toLocalFile(), calendar.toICalendar(), &error))
        return tr("%1: %2").arg(file.toLocalFile(), error);
    return {};
}

QString WalletFolder::calendarFileName(QObject *pass) const
{
    const auto *thePass = qobject_cast<Tessary::Pass *>(pass);
    QString name = thePass ? thePass->description() : QString();
    // Only what every file system takes, and nothing that leads out of the folder.
    static const QRegularExpression unsafe(QStringLiteral("[^\\w .,()-]+"));
    // Each run of other characters becomes one space: "Lyon/Paris: 2nd" gives "Lyon Paris
    // 2nd.ics". Without the Unicode option \w takes ASCII letters only, so accented ones are
    // replaced too.
    name = name.replace(unsafe, QStringLiteral(" ")).simplified();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = tr("pass");
    // Cut before the suffix is added, so the name has at most 84 characters and always ends in
    // ".ics".
    return name.left(80) + QStringLiteral(".ics");
}
