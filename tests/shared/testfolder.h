// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// A scratch folder for tests that read from files, removed with the test.

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

class TestFolder
{
public:
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

    // Names that are absolute (such as "/dev/zero") are taken as they are.
    QString filePath(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // The path of the written file. A fixture that cannot be written is a fault of the test
    // machine, not of the code under test, so it ends the test run.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test file %s: %s", qPrintable(file.fileName()),
                qPrintable(file.errorString()));
        return file.fileName();
    }

    // A FIFO with no writer: opening it for reading would block forever.
    bool makeFifo(const QString &name) const
    {
        return mkfifo(QFile::encodeName(filePath(name)).constData(), 0600) == 0;
    }

private:
    QTemporaryDir m_dir;
};
