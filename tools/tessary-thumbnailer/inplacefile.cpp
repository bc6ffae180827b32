// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "inplacefile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TessaryThumbnailer {

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

// O_NONBLOCK keeps a FIFO from blocking the open until it is refused.
int openRegularFile(const QString &path, QString *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
        O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = errno == ELOOP ? QCoreApplication::translate("main", "it is a symbolic link")
                                : systemError(errno);
        return -1;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *error = QCoreApplication::translate("main", "it is not a regular file");
        return -1;
    }
    return fd;
}

} // namespace

bool writeInPlace(const QString &path, const QByteArray &data, QString *error)
{
    const int fd = openRegularFile(path, error);
    if (fd < 0)
        return false;
    bool written = ::ftruncate(fd, 0) == 0 && writeAll(fd, data);
    if (!written) {
        *error = systemError(errno);
        // A file cut short is no picture; an empty one makes the caller show its own icon.
        [[maybe_unused]] const int emptied = ::ftruncate(fd, 0);
    }
    if (::close(fd) != 0 && written) {
        *error = systemError(errno);
        written = false;
    }
    return written;
}

} // namespace TessaryThumbnailer
