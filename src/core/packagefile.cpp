// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "packagefile_p.h"
#include "loaderror_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>

namespace Tessary {

std::unique_ptr<QFile> openPackageFile(const QString &fileName, LoadError *error)
{
    // Opening a pipe blocks until a writer comes, and no device can be read as an archive.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile()) {
        setLoadError(error, LoadError::NotRegularFile,
            info.isDir() ? QStringLiteral("a folder") : QStringLiteral("a pipe, device or socket"));
        return nullptr;
    }
    auto file = std::make_unique<QFile>(fileName);
    // libzip reads whole records and inflates in chunks of its own: a read buffer of the
    // device's would only hold a copy of the package for as long as it stays open.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        setLoadError(error, LoadError::FileOpenError, file->errorString());
        return nullptr;
    }
    return file;
}

std::unique_ptr<QBuffer> openPackageData(const QByteArray &data)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(data);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

QByteArray tightPackageData(const QByteArray &data)
{
    const bool loose = data.capacity() - data.size() > data.size() / 4;
    return loose ? QByteArray(data.constData(), data.size()) : data;
}

} // namespace Tessary
