// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Wallet folders for the tests of the wallet and of the viewer over it: passes told apart by
// type, serial and description, a folder's files, and the trash's.

#include "passbuilder.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QTemporaryDir>

#include <memory>

using Folder = QMap<QString, QByteArray>;

inline QByteArray walletPass(const QString &type, const QString &serial, const QString &description,
    const QString &relevantDate = {})
{
    QJsonObject json = genericPass({{QStringLiteral("passTypeIdentifier"), type},
        {QStringLiteral("serialNumber"), serial}, {QStringLiteral("description"), description},
        {QStringLiteral("organizationName"), QStringLiteral("Tessary Tests")}});
    if (!relevantDate.isEmpty())
        json.insert(QStringLiteral("relevantDate"), relevantDate);
    return passPackage(json);
}

inline Folder folderContents(const QString &path)
{
    Folder folder;
    const QFileInfoList entries
        = QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        QFile file(entry.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly))
            folder.insert(entry.fileName(), file.readAll());
    }
    return folder;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The files of the trash that hold these bytes.
inline int inTrash(const QString &dataHome, const QByteArray &bytes)
{
    int found = 0;
    QDirIterator files(QDir(dataHome).filePath(QStringLiteral("Trash/files")), QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
            ++found;
    }
    return found;
}

// The folders of a wallet test, made anew for each test function: the wallet, the files that
// come in, and the data folder with the trash, which XDG_DATA_HOME names.
class WalletTest : public QObject
{
protected:
    bool makeFolders()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        return m_dir->isValid() && QDir(root()).mkpath(QStringLiteral("wallet"))
            && QDir(root()).mkpath(QStringLiteral("incoming"));
    }
    QString root() const { return m_dir->path(); }
    QString wallet() const { return QDir(root()).filePath(QStringLiteral("wallet")); }
    QString dataHome() const { return QDir(root()).filePath(QStringLiteral("data")); }
    QString incoming(const QString &name) const
    {
        return QDir(root()).filePath(QStringLiteral("incoming/") + name);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
