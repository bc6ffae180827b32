// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "walletfolder.h"

#include "backupbundle_p.h"
#include "loadlimits_p.h"
#include "safefile.h"

#include <Tessary/loaderror.h>
#include <Tessary/pass.h>
#include <Tessary/passfile.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tessary {

namespace {

using WalletInternal::BundleMember;

// As much as the QML module reads of one file.
constexpr qint64 maximumFileSize = Tessary::Internal::maximumBundleBytes;

struct Content
{
    bool readable = false;
    bool bundle = false;
    QString passTypeIdentifier;
    QString serialNumber;
    QString description;
    QByteArray bytes;
    QString error;

    bool isSamePassAs(const Content &other) const
    {
        return !bundle && !other.bundle && readable && other.readable
            && !passTypeIdentifier.isEmpty() && passTypeIdentifier == other.passTypeIdentifier
            && serialNumber == other.serialNumber;
    }
};

// Told apart, and judged readable, by the library's own rule: a pass that loads, or a bundle
// with at least one member that does.
Content contentOf(QByteArray bytes)
{
    Content content;
    content.bytes = std::move(bytes);
    const Tessary::PassFile passFile = Tessary::PassFile::fromData(content.bytes);
    content.bundle = passFile.kind() == Tessary::PassFile::Bundle;
    content.error = passFile.error().message();
    if (passFile.error().isError())
        return content;
    for (const Tessary::PassFileMember &member : passFile.members()) {
        const Tessary::Pass *pass = member.pass();
        if (!pass) {
            content.error = member.error().message();
            continue;
        }
        content.readable = true;
        if (!content.bundle) {
            content.passTypeIdentifier = pass->passTypeIdentifier();
            content.serialNumber = pass->serialNumber();
            content.description = pass->description();
        }
    }
    return content;
}

Content readContent(const QString &path)
{
    Content content;
    const QFileInfo info(path);
    QFile file(path);
    if (info.exists() && !info.isFile()) {
        content.error = Tessary::LoadError(Tessary::LoadError::NotRegularFile).message();
        return content;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        content.error = file.errorString();
        return content;
    }
    if (file.size() > maximumFileSize) {
        content.error = WalletFolder::tr("The file is larger than %1 MiB.")
                            .arg(maximumFileSize / (1024 * 1024));
        return content;
    }
    return contentOf(file.readAll());
}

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
    const QString suffix = bundle ? QStringLiteral(".pkpasses") : QStringLiteral(".pkpass");
    QString base = QFileInfo(source).fileName();
    for (const QLatin1String known :
        {QLatin1String(".pkpasses"), QLatin1String(".pkpass"), QLatin1String(".zip")}) {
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
    if (!temporary->open() || temporary->write(bytes) != bytes.size() || !temporary->flush()) {
        *error = temporary->errorString();
        return {};
    }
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

QVariantMap importMap(const WalletFolder::Import &import)
{
    return {{QStringLiteral("result"), resultName(import.result)},
        {QStringLiteral("source"), import.source}, {QStringLiteral("target"), import.target},
        {QStringLiteral("description"), import.description},
        {QStringLiteral("message"), import.message}};
}

// The file a row of a PassListModel stands for: its map from get(), the model object of a
// delegate, or a URL or path.
QString rowFile(const QVariant &row)
{
    if (const QObject *object = row.value<QObject *>())
        return object->property("filePath").toString();
    // A JavaScript object arrives as a QJSValue, which converts to a map.
    if (row.metaType() != QMetaType::fromType<QString>()
        && row.metaType() != QMetaType::fromType<QUrl>() && row.canConvert<QVariantMap>())
        return row.toMap().value(QStringLiteral("filePath")).toString();
    const QUrl url = row.toUrl();
    return url.isLocalFile() ? url.toLocalFile() : row.toString();
}

bool sameStatus(const struct stat &before, const struct stat &after)
{
    return before.st_ino == after.st_ino && before.st_size == after.st_size
        && before.st_mtim.tv_sec == after.st_mtim.tv_sec
        && before.st_mtim.tv_nsec == after.st_mtim.tv_nsec
        && before.st_ctim.tv_sec == after.st_ctim.tv_sec
        && before.st_ctim.tv_nsec == after.st_ctim.tv_nsec;
}

// The whole of a file as it stood during one read: a file written to meanwhile is read again,
// and reported once it keeps changing, rather than exported torn.
std::optional<QByteArray> readSteadily(const QString &path, qint64 maximumSize, QString *error)
{
    // Opening a pipe or a device could block, or never end.
    if (!QFileInfo(path).isFile()) {
        *error = WalletFolder::tr("%1: %2").arg(
            path, Tessary::LoadError(Tessary::LoadError::NotRegularFile).message());
        return std::nullopt;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        QFile file(path);
        struct stat before;
        struct stat after;
        if (!file.open(QIODevice::ReadOnly) || ::fstat(file.handle(), &before) != 0) {
            *error = WalletFolder::tr("%1: %2").arg(path, file.errorString());
            return std::nullopt;
        }
        if (before.st_size > maximumSize) {
            *error = WalletFolder::tr("%1: larger than a bundle may hold (%2 MiB)")
                         .arg(path)
                         .arg(maximumSize / (1024 * 1024));
            return std::nullopt;
        }
        // One byte more than it had shows that it grew.
        QByteArray bytes = file.read(qint64(before.st_size) + 1);
        if (::fstat(file.handle(), &after) == 0 && sameStatus(before, after)
            && bytes.size() == before.st_size)
            return bytes;
    }
    *error = WalletFolder::tr("%1: left out, since it kept changing while it was read").arg(path);
    return std::nullopt;
}

// The files an export takes: each file given, and the pass files of each folder given.
QStringList exportSources(const QStringList &sources, QStringList *problems)
{
    QStringList files;
    for (const QString &source : sources) {
        const QFileInfo info(source);
        if (info.isDir())
            files += passFiles(source);
        else if (info.exists())
            files.append(info.absoluteFilePath());
        else
            problems->append(WalletFolder::tr("%1: no such file or folder").arg(source));
    }
    return files;
}

// A member name no other member has, "name (2).pkpass" after "name.pkpass".
QString uniqueMemberName(const QString &file, QSet<QString> &used)
{
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = info.fileName().chopped(suffix.size());
    QString name = info.fileName();
    for (int attempt = 2; used.contains(name.toLower()); ++attempt)
        name = QStringLiteral("%1 (%2)%3").arg(base).arg(attempt).arg(suffix);
    used.insert(name.toLower());
    return name;
}

// "backup.pkpasses" for one bundle, "backup-1.pkpasses", "backup-2.pkpasses" and so on for more.
QString numberedName(const QString &target, int number, int count)
{
    if (count == 1)
        return target;
    const QFileInfo info(target);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.dir().filePath(QStringLiteral("%1-%2%3")
                                   .arg(info.fileName().chopped(suffix.size()))
                                   .arg(number)
                                   .arg(suffix));
}

struct FolderContents
{
    bool read = false;
    QList<std::pair<QString, Content>> files;

    // The folder's file that holds these bytes or, for a single pass, the same pass.
    const std::pair<QString, Content> *find(const QString &folder, const Content &content)
    {
        if (!read) {
            for (const QString &file : passFiles(folder))
                files.append({file, readContent(file)});
            read = true;
        }
        for (const auto &entry : std::as_const(files)) {
            if (entry.second.bytes == content.bytes || content.isSamePassAs(entry.second))
                return &entry;
        }
        return nullptr;
    }
};

void addCopy(const QString &folder, const QString &name, const Content &content,
    FolderContents &contents, WalletFolder::Import &import);
void restore(const QString &folder, const QString &backup, const QList<BundleMember> &members,
    FolderContents &contents, QList<WalletFolder::Import> &imports);

void importFile(const QString &folder, const QString &source, FolderContents &contents,
    QList<WalletFolder::Import> &imports)
{
    WalletFolder::Import &import = imports.emplace_back();
    import.source = QFileInfo(source).absoluteFilePath();
    const Content content = readContent(source);
    if (!content.readable) {
        import.message
            = WalletFolder::tr("%1: %2").arg(QFileInfo(source).fileName(), content.error);
        return;
    }
    if (content.bundle) {
        QString error;
        const std::optional<QList<BundleMember>> members
            = WalletInternal::readBackup(content.bytes, &error);
        if (!error.isEmpty()) {
            import.message = WalletFolder::tr("%1: %2").arg(QFileInfo(source).fileName(), error);
            return;
        }
        if (members) {
            const QString backup = import.source;
            imports.removeLast();
            restore(folder, backup, *members, contents, imports);
            return;
        }
    }
    import.description = content.description;
    // Dropped from the wallet's own folder: there already.
    if (QFileInfo(source).absolutePath() == folder) {
        import.result = WalletFolder::Import::AlreadyThere;
        import.target = import.source;
        return;
    }

    // Another copy of this pass: same bytes are already there, other bytes need a question.
    if (const auto *other = contents.find(folder, content)) {
        import.result = other->second.bytes == content.bytes ? WalletFolder::Import::AlreadyThere
                                                             : WalletFolder::Import::SamePass;
        import.target = other->first;
        return;
    }
    addCopy(folder, QFileInfo(source).fileName(), content, contents, import);
}

void restore(const QString &folder, const QString &backup, const QList<BundleMember> &members,
    FolderContents &contents, QList<WalletFolder::Import> &imports)
{
    for (const BundleMember &member : members) {
        WalletFolder::Import &import = imports.emplace_back();
        const QString name = WalletInternal::safeName(member.name);
        import.source = backup + QLatin1Char('/') + name;
        Content content = contentOf(member.bytes);
        if (!content.readable) {
            import.message = WalletFolder::tr("%1, %2: %3")
                                 .arg(QFileInfo(backup).fileName(), name, content.error);
            continue;
        }
        import.description = content.description;
        // What the wallet holds stays: a restore adds what is missing.
        if (const auto *other = contents.find(folder, content)) {
            import.result = WalletFolder::Import::AlreadyThere;
            import.target = other->first;
            continue;
        }
        addCopy(folder, name, content, contents, import);
    }
}

void addCopy(const QString &folder, const QString &name, const Content &content,
    FolderContents &contents, WalletFolder::Import &import)
{
    QString error;
    const std::unique_ptr<QTemporaryFile> temporary = writeTemporary(folder, content.bytes, &error);
    if (!temporary) {
        import.message = WalletFolder::tr("%1: cannot copy into %2: %3").arg(name, folder, error);
        return;
    }
    // The rename never overwrites, so a file of the same name, or one that appears meanwhile,
    // stays as it is.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const QString target = QDir(folder).filePath(candidateName(name, content.bundle, attempt));
        const int failure = renameToFreeName(temporary->fileName(), target);
        if (failure == EEXIST)
            continue;
        if (failure != 0) {
            import.message = WalletFolder::tr("%1: cannot copy into %2: %3")
                                 .arg(name, folder, qt_error_string(failure));
            return;
        }
        temporary->setAutoRemove(false);
        import.result = WalletFolder::Import::Added;
        import.target = target;
        contents.files.append({target, content});
        return;
    }
    import.message = WalletFolder::tr("%1: no free name for it in %2").arg(name, folder);
}

} // namespace

/*!
    \class Tessary::WalletFolder
    \inmodule TessaryWallet
    \inheaderfile Tessary/walletfolder.h
    \brief A folder of pass files that a wallet application keeps for its user.

    Files come into the wallet by copy and leave it for the trash, so that nothing the user had
    is lost: importFiles() copies passes and bundles in under their own names, without making a
    second copy of a pass the folder holds already, replace() puts a newer copy of a pass in the
    place of the older one, and moveToTrash() moves a file to the user's trash, the
    freedesktop.org home trash that file managers restore from. exportFiles() writes the
    whole folder, or the files given, into bundles that importFiles() restores.

    Show the folder with a PassListModel whose \c folder is \l folder; it follows every change
    made here. The class is part of the \c Wallet component:

    \badcode
    find_package(Tessary 0.1 REQUIRED COMPONENTS Wallet)
    target_link_libraries(app PRIVATE Tessary::Wallet)
    \endcode

    QML applications use it as the \l {WalletFolder} type of the \c Tessary.Wallet module.

    Every function reports a failure, naming the file, in its result; none throws or logs.

    \note The functions are reentrant; one folder may be used from several threads as long as
    \l folder is not changed meanwhile.
*/

/*!
    \class Tessary::WalletFolder::Import
    \inmodule TessaryWallet
    \inheaderfile Tessary/walletfolder.h
    \brief What importFiles() did with one file.
*/

/*!
    \variable Tessary::WalletFolder::Import::result
    \brief What became of the file.
*/

/*!
    \variable Tessary::WalletFolder::Import::source
    \brief The file given, as an absolute path; for a pass of a backup, the backup's path, a
    slash and the member's name.
*/

/*!
    \variable Tessary::WalletFolder::Import::target
    \brief The wallet's file that holds the pass: the copy made, or the copy there already.
*/

/*!
    \variable Tessary::WalletFolder::Import::description
    \brief The pass's description; empty for a bundle.
*/

/*!
    \variable Tessary::WalletFolder::Import::message
    \brief Why the import failed, starting with the file's name; empty otherwise.
*/

/*!
    \enum Tessary::WalletFolder::Import::Result

    \value Added The file was copied in, as \l target.
    \value AlreadyThere The folder holds the same bytes already, or the file was in the folder,
    or, for a pass restored from a backup, the folder holds a copy of the same pass, which
    stays.
    \value SamePass The folder holds another copy of the same pass (the same pass type
    identifier and serial number), in \l target: replace() it with \l source after asking the
    user.
    \value Failed Nothing was copied; \l message says why.
*/

/*!
    \class Tessary::WalletFolder::Export
    \inmodule TessaryWallet
    \inheaderfile Tessary/walletfolder.h
    \brief What exportFiles() wrote.
*/

/*!
    \variable Tessary::WalletFolder::Export::bundles
    \brief The bundle files written: the file asked for, or, for more than one bundle can hold,
    that name numbered from 1 ("backup-1.pkpasses", "backup-2.pkpasses" and so on).
*/

/*!
    \variable Tessary::WalletFolder::Export::fileCount
    \brief The files written into the bundles.
*/

/*!
    \variable Tessary::WalletFolder::Export::problems
    \brief A message for each file left out, such as one that could not be read or kept
    changing while it was read.
*/

/*!
    \variable Tessary::WalletFolder::Export::error
    \brief Why nothing was written, such as a target that is a symbolic link, a folder or
    read-only; empty when the bundles were written.
*/

/*!
    Makes a wallet over defaultPath(), with the QObject \a parent.
*/
WalletFolder::WalletFolder(QObject *parent)
    : WalletFolder(defaultPath(), parent)
{ }

/*!
    Makes a wallet over the folder \a path, which need not exist yet, with the QObject
    \a parent.
*/
WalletFolder::WalletFolder(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
{ }

/*!
    Destroys the object; the folder stays as it is.
*/
WalletFolder::~WalletFolder() = default;

/*!
    The folder \c passes in the application's data folder
    (QStandardPaths::AppDataLocation), which a wallet uses when given none.
*/
QString WalletFolder::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("passes"));
}

/*!
    The wallet's folder as an absolute, clean path.
*/
QString WalletFolder::path() const
{
    return m_path;
}

/*!
    \property Tessary::WalletFolder::folder
    \brief The wallet's folder, as a local file URL.

    By default the folder defaultPath() names. A URL that is not a local file leaves the wallet
    without a folder: every function then fails.
*/
QUrl WalletFolder::folder() const
{
    return m_path.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_path);
}

void WalletFolder::setFolder(const QUrl &folder)
{
    const QString path = folder.isLocalFile()
        ? QDir::cleanPath(QFileInfo(folder.toLocalFile()).absoluteFilePath())
        : QString();
    if (path == m_path)
        return;
    m_path = path;
    Q_EMIT folderChanged();
}

/*!
    Creates the folder when it is missing. Returns false, with the reason in \a error when
    given, if it cannot be made.
*/
bool WalletFolder::create(QString *error) const
{
    if (!m_path.isEmpty() && QDir().mkpath(m_path) && QFileInfo(m_path).isDir())
        return true;
    if (error)
        *error = m_path.isEmpty() ? tr("The wallet has no local folder.")
                                  : tr("%1: cannot create the folder").arg(m_path);
    return false;
}

/*!
    Copies each of the files \a sources into the folder, creating it when it is missing, and
    returns what became of each: an Import for each file, and for a wallet backup that
    exportFiles() wrote, one for each of its passes.

    A file is taken when it is a pass or a bundle that the library loads; its copy keeps the
    file's name with the suffix its content calls for, and gets "name (2)" and so on beside a
    file of the same name. A file whose bytes or whose pass the folder holds already is not
    copied again: see Import::Result. A backup is restored rather than added as one more file:
    each of its files is copied in as it was, unless the folder holds it or its pass already.
*/
QList<WalletFolder::Import> WalletFolder::importFiles(const QStringList &sources) const
{
    QList<Import> imports;
    QString error;
    if (!create(&error)) {
        for (const QString &source : sources) {
            Import import;
            import.source = QFileInfo(source).absoluteFilePath();
            import.message = tr("%1: %2").arg(QFileInfo(source).fileName(), error);
            imports.append(import);
        }
        return imports;
    }
    FolderContents contents;
    for (const QString &source : sources)
        importFile(m_path, source, contents, imports);
    return imports;
}

/*!
    Puts the file \a source in the place of \a target, a file of the folder, which goes to the
    trash. Returns false, with the reason in \a error when given, if \a target is not in the
    folder, \a source is no pass or bundle, or either step fails; the older copy is then still
    where it was or in the trash.
*/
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
    if (!moveToTrash(target, error, &trashed))
        return false;
    if (renameToFreeName(temporary->fileName(), target) != 0) {
        return fail(tr("%1: cannot be put in place; the older copy is in the trash: %2")
                        .arg(QFileInfo(source).fileName(), trashed));
    }
    temporary->setAutoRemove(false);
    return true;
}

/*!
    Moves \a file, a file of the folder, to the user's trash (QFile::moveToTrash(), into the
    freedesktop.org home trash that file managers restore from), and sets \a trashed, when
    given, to its path in the trash. Returns false, with the reason in \a error when given, if
    the file is not in the folder or cannot be moved; it then stays where it is.
*/
bool WalletFolder::moveToTrash(const QString &file, QString *error, QString *trashed) const
{
    if (m_path.isEmpty() || QFileInfo(file).absolutePath() != m_path) {
        if (error)
            *error = tr("%1 is not in the wallet").arg(file);
        return false;
    }
    // The home trash is made in the data folder, which a fresh account may lack.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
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

/*!
    Writes the files \a sources (files, and the pass files of folders), or by default the
    folder's pass files, into the bundle \a target, as they are and under their names, for
    importFiles() to restore.

    A bundle holds as much as the library reads of one: when the files are more, they go into
    several bundles, numbered from 1 (see Export::bundles). A file that cannot be read, or that
    keeps changing while it is read, is left out and named in Export::problems; the others are
    written whole. A \a target that is a symbolic link, a folder, or read-only, or in a folder
    that cannot be written, is refused and nothing is written; a bundle is written beside its
    name and renamed into place, so that a link is never followed and a failure leaves the
    file there as it was.
*/
WalletFolder::Export WalletFolder::exportFiles(
    const QString &target, const QStringList &sources) const
{
    Export result;
    const QString output = QFileInfo(target).absoluteFilePath();
    if (sources.isEmpty() && (m_path.isEmpty() || !QFileInfo(m_path).isDir())) {
        result.error = tr("%1: the wallet folder does not exist").arg(m_path);
        return result;
    }
    if (const QString refusal = TessaryFiles::writeRefusal(output); !refusal.isEmpty()) {
        result.error = refusal;
        return result;
    }
    QStringList files
        = sources.isEmpty() ? passFiles(m_path) : exportSources(sources, &result.problems);

    // Each bundle is written to a hidden file first; the names are known once all are written.
    QStringList written;
    auto discard = [&written] {
        for (const QString &file : std::as_const(written))
            QFile::remove(file);
    };
    QSet<QString> usedNames;
    QList<BundleMember> members;
    qint64 bytes = WalletInternal::bundleOverhead();
    qint64 parsed = 0;
    const auto flush = [&]() {
        if (members.isEmpty())
            return true;
        const QString temporary = TessaryFiles::createTemporary(output, &result.error);
        if (temporary.isEmpty())
            return false;
        written.append(temporary);
        if (!WalletInternal::writeBackup(temporary, members, &result.error))
            return false;
        result.fileCount += members.size();
        members.clear();
        bytes = WalletInternal::bundleOverhead();
        parsed = 0;
        return true;
    };
    const qint64 maximumMemberSize = Internal::maximumBundleBytes - WalletInternal::bundleOverhead()
        - WalletInternal::memberOverhead(QStringLiteral("x").repeated(255));
    for (const QString &file : std::as_const(files)) {
        if (file == output)
            continue;
        QString problem;
        std::optional<QByteArray> data = readSteadily(file, maximumMemberSize, &problem);
        if (!data) {
            result.problems.append(problem);
            continue;
        }
        const QString name = uniqueMemberName(file, usedNames);
        const qint64 cost = data->size() + WalletInternal::memberOverhead(name);
        const qint64 parsedBytes = WalletInternal::parsedCost(*data);
        if ((bytes + cost > Internal::maximumBundleBytes
                || parsed + parsedBytes > Internal::maximumBundleParsedBytes
                || members.size() >= Internal::maximumBundleMembers)
            && !flush()) {
            discard();
            return result;
        }
        bytes += cost;
        parsed += parsedBytes;
        members.append({name, *std::move(data)});
    }
    if (!flush()) {
        discard();
        return result;
    }
    if (written.isEmpty()) {
        result.error = tr("%1: there are no files to export").arg(output);
        return result;
    }
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QString name = numberedName(output, int(i) + 1, int(written.size()));
        QString refusal = TessaryFiles::writeRefusal(name);
        if (!refusal.isEmpty() || !TessaryFiles::putInPlace(written.at(i), name, &refusal)) {
            result.error = refusal;
            // Those renamed stay, and are listed; the rest go.
            written = written.mid(i);
            discard();
            return result;
        }
        result.bundles.append(name);
    }
    return result;
}

/*!
    \qmltype WalletFolder
    \inqmlmodule Tessary.Wallet
    \instantiates Tessary::WalletFolder
    \brief A folder of passes that the user adds to and removes from.

    A WalletFolder is the folder of a wallet application: passes come in by copy with
    importFiles(), leave for the user's trash with remove(), and are backed up into bundles
    with exportBundle(). Show it with a PassListModel over the same \l folder, which follows
    every change:

    \qml
    import QtQuick
    import QtQuick.Controls
    import Tessary
    import Tessary.Wallet

    ApplicationWindow {
        WalletFolder { id: wallet }
        PassListModel { id: passes; folder: wallet.folder }
        ListView {
            id: list
            anchors.fill: parent
            model: passes
            delegate: ItemDelegate { text: model.description; width: ListView.view.width }
        }
        DropArea {
            anchors.fill: parent
            onDropped: drop => wallet.importFiles(drop.urls)
        }
        Shortcut {
            sequence: StandardKey.Delete
            onActivated: {
                const error = wallet.remove(passes.get(list.currentIndex))
                if (error)
                    console.warn(error)
            }
        }
    }
    \endqml

    The functions run at once, in the calling thread, and report failures in what they return;
    none throws. The folder is made when the first file comes in.
*/

/*!
    \qmlproperty url WalletFolder::folder

    The wallet's folder, a local file URL. By default the folder \c passes in the
    application's data folder (QStandardPaths::AppDataLocation).
*/

/*!
    \qmlmethod list<var> WalletFolder::importFiles(list<url> urls)

    Copies the files \a urls into the folder and returns, for each, an object with
    \c result (\c "added", \c "alreadyThere", \c "samePass" or \c "failed"), \c source,
    \c target, \c description and \c message. A \c "samePass" result means the folder holds
    another copy of the same pass in \c target: after asking the user, replaceFile() puts the
    new one in its place. A backup that exportBundle() wrote is restored: each of its passes
    gets an object of its own. URLs that are not local files fail.

    \sa Tessary::WalletFolder
*/
/*!
    For QML: importFiles() of the local files among \a urls, each result as a map of result
    (\c "added", \c "alreadyThere", \c "samePass" or \c "failed"), source, target, description
    and message. A URL that is not a local file fails.
*/
QVariantList WalletFolder::importFiles(const QList<QUrl> &urls) const
{
    QVariantList results;
    QStringList files;
    for (const QUrl &url : urls) {
        if (url.isLocalFile()) {
            files.append(url.toLocalFile());
            continue;
        }
        Import import;
        import.source = url.toDisplayString();
        import.message = tr("%1: only local files can be added").arg(url.toDisplayString());
        results.append(importMap(import));
    }
    for (const Import &import : importFiles(files))
        results.append(importMap(import));
    return results;
}

/*!
    \qmlmethod string WalletFolder::replaceFile(string source, string target)

    Puts the file \a source in the place of \a target, a file of the folder, which goes to the
    trash. Returns an error message, or an empty string on success.
*/
/*!
    For QML: replace() of \a target with \a source; returns the error message, or an empty
    string on success.
*/
QString WalletFolder::replaceFile(const QString &source, const QString &target) const
{
    QString error;
    return replace(source, target, &error) ? QString() : error;
}

/*!
    \qmlmethod string WalletFolder::remove(var row)

    Moves the file of \a row to the user's trash, from where the file manager puts it back.
    \a row is a row of a PassListModel over the folder, as PassListModel::get() returns it or
    as a delegate's \c model; a file URL or path is taken too. A pass of a bundle goes with its
    whole bundle file, so ask the user first when the row has a \c memberName. Only files of
    the folder are moved.

    Returns an error message, or an empty string on success.
*/
/*!
    For QML: moves the file of \a row, a PassListModel row, a file URL or a path, to the trash
    with moveToTrash(); returns the error message, or an empty string on success.
*/
QString WalletFolder::remove(const QVariant &row) const
{
    const QString file = rowFile(row);
    if (file.isEmpty())
        return tr("No pass is chosen.");
    QString error;
    return moveToTrash(file, &error) ? QString() : error;
}

/*!
    \qmlmethod var WalletFolder::exportBundle(url target)

    Writes every pass file of the folder, byte for byte and under its name, into the bundle
    \a target, for importFiles() to restore. Returns an object with \c bundles (the files
    written, as URLs: more than one, numbered from 1, when the wallet is larger than one bundle
    may be), \c fileCount, \c problems (a message for each file left out) and \c error (why
    nothing was written, such as a target that is a symbolic link, a folder or read-only;
    empty on success).

    \sa Tessary::WalletFolder
*/
/*!
    For QML: exportFiles() of the whole folder into \a target, as a map of bundles (URLs),
    fileCount, problems and error.
*/
QVariantMap WalletFolder::exportBundle(const QUrl &target) const
{
    Export result;
    if (target.isLocalFile())
        result = exportFiles(target.toLocalFile());
    else
        result.error = tr("%1: only local files can be written").arg(target.toDisplayString());
    QVariantList bundles;
    for (const QString &bundle : std::as_const(result.bundles))
        bundles.append(QUrl::fromLocalFile(bundle));
    return {{QStringLiteral("bundles"), bundles}, {QStringLiteral("fileCount"), result.fileCount},
        {QStringLiteral("problems"), result.problems}, {QStringLiteral("error"), result.error}};
}

/*!
    \fn void Tessary::WalletFolder::folderChanged()
    Emitted when \l folder changed.
*/

} // namespace Tessary
