// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "safefile.h"

#include <QtCore/QCoreApplication>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace TessaryFiles {

// The first reason found is returned. When nothing exists at path, only the folder is checked.
QString writeRefusal(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    // lstat() describes the name itself; stat() would follow a link, and the test for one could
    // never be true.
    if (::lstat(name.constData(), &status) == 0) {
        if (S_ISLNK(status.st_mode))
            return QCoreApplication::translate(
                "Tessary::WalletFolder", "%1 is a symbolic link; choose the file itself")
                .arg(path);
        if (S_ISDIR(status.st_mode))
            return QCoreApplication::translate(
                "Tessary::WalletFolder", "%1 is a folder; choose a file name")
                .arg(path);
        if (!S_ISREG(status.st_mode))
            return QCoreApplication::translate("Tessary::WalletFolder", "%1 is not a regular file")
                .arg(path);
        // A rename needs write permission on the folder, not on the file it replaces, so without
        // this test a read-only file would be replaced.
        if (::access(name.constData(), W_OK) != 0)
            return QCoreApplication::translate("Tessary::WalletFolder", "%1 is read-only")
                .arg(path);
    }
    // The folder matters even for an existing file, because the new file is created in it and
    // renamed there.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate(
            "Tessary::WalletFolder", "%1: the folder %2 does not exist")
            .arg(path, folder.filePath());
    if (!folder.isWritable())
        return QCoreApplication::translate(
            "Tessary::WalletFolder", "%1: the folder %2 is not writable")
            .arg(path, folder.filePath());
    return {};
}

// The file lies in the folder of path so that the later rename stays within one file system, where
// it is a single step. For "trip.ics" the name is ".trip.ics." followed by six characters that
// make it unique.
QString createTemporary(const QString &path, QString *error)
{
    const QFileInfo info(path);
    QTemporaryFile file(
        info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QLatin1String(".XXXXXX")));
    if (!file.open()) {
        *error = QCoreApplication::translate("Tessary::WalletFolder", "%1: cannot write there: %2")
                     .arg(path, file.errorString());
        return {};
    }
    // Otherwise the file would be deleted when this function returns. From here on the caller has
    // to rename or remove it.
    file.setAutoRemove(false);
    return file.fileName();
}

// Takes over the temporary file: afterwards it is either at path or, when the rename fails,
// removed.
bool putInPlace(const QString &temporary, const QString &path, QString *error)
{
    const QByteArray target = QFile::encodeName(path);
    // The mode also holds the file type; the mask 07777 keeps the permission bits, so 0100644
    // gives 0644. Because lstat() is used, a link's target never lends its permissions.
    struct stat status;
    // The old file's permissions, as an editor keeps them.
    if (::lstat(target.constData(), &status) == 0 && S_ISREG(status.st_mode))
        ::chmod(QFile::encodeName(temporary).constData(), status.st_mode & 07777);
    if (::rename(QFile::encodeName(temporary).constData(), target.constData()) != 0) {
        *error = QCoreApplication::translate(
            "Tessary::WalletFolder", "%1: cannot put the file in place: %2")
                     .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        QFile::remove(temporary);
        return false;
    }
    return true;
}

namespace {

// True means that path must not be written, with the reason in error, which must not be null.
// Otherwise error is left as it was.
bool refused(const QString &path, QString *error)
{
    const QString refusal = writeRefusal(path);
    if (!refusal.isEmpty())
        *error = refusal;
    return !refusal.isEmpty();
}

// The steps shared by all the replace functions: create, fill, rename. The file at path is
// untouched until the rename, so a failure in write costs only the temporary file.
bool fillBeside(const QString &path,
    const std::function<bool(const QString &temporary, QString *error)> &write, QString *error)
{
    const QString temporary = createTemporary(path, error);
    if (temporary.isEmpty())
        return false;
    if (!write(temporary, error)) {
        QFile::remove(temporary);
        return false;
    }
    return putInPlace(temporary, path, error);
}

} // namespace

bool replaceSafely(const QString &path,
    const std::function<bool(const QString &temporary, QString *error)> &write, QString *error)
{
    // The checks run first, so a refused path gets no temporary file and write is not called.
    return !refused(path, error) && fillBeside(path, write, error);
}

bool replaceContents(const QString &path, const QByteArray &bytes, QString *error)
{
    return fillBeside(
        path,
        [&bytes, &path](const QString &temporary, QString *reason) {
            QFile file(temporary);
            // The order matters: flush() hands Qt's buffer to the system and fsync() has the
            // system put it on disk, all before the rename. Otherwise a crash could leave the name
            // on a file whose content never arrived. A short write counts as a failure.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || file.write(bytes) != bytes.size() || !file.flush()
                || ::fsync(file.handle()) != 0) {
                *reason = QCoreApplication::translate("Tessary::WalletFolder", "%1: %2")
                              .arg(path, file.errorString());
                return false;
            }
            return true;
        },
        error);
}

bool replaceSafely(const QString &path, const QByteArray &bytes, QString *error)
{
    return !refused(path, error) && replaceContents(path, bytes, error);
}

} // namespace TessaryFiles
