// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Updating a pass file in place, shared by tessary-update and the QML module: the file is
// replaced only atomically and only by an accepted update, so that it is never lost.

#include <Tessary/passupdater.h>
#include <Tessary/passupdatereply.h>

#include <QtCore/QDateTime>
#include <QtCore/QFileDevice>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace TessaryFiles {

class FileUpdate : public QObject
{
    Q_OBJECT

public:
    enum Outcome { Running, Updated, UpToDate, Skipped, Failed };
    Q_ENUM(Outcome)

    struct Options
    {
        // Asks the web service but writes nothing.
        bool dryRun = false;
        // Keeps the old file as backupName() before replacing it.
        bool backup = false;
    };

    FileUpdate(Tessary::PassUpdater *updater, const QString &fileName, Options options,
        QObject *parent = nullptr);
    // Abandons an update under way; the file stays as it is.
    ~FileUpdate() override;

    // Finishes later, from the event loop, with finished().
    void start();

    QString fileName() const { return m_fileName; }
    Outcome outcome() const { return m_outcome; }
    Tessary::PassUpdater::Result result() const { return m_result; }
    QString message() const { return m_message; }
    QStringList changeMessages() const { return m_changes; }

Q_SIGNALS:
    void finished();

private:
    // The file's bytes when it is a regular file no larger than a pass may be.
    static std::optional<QByteArray> readPassFile(const QString &fileName, QString *error);
    void updateFinished(Tessary::PassUpdateReply *reply);
    bool write(const QByteArray &package);
    void finish(Outcome outcome, const QString &message);

    QPointer<Tessary::PassUpdater> m_updater;
    QPointer<Tessary::PassUpdateReply> m_reply;
    QString m_fileName;
    Options m_options;
    QByteArray m_oldPackage;
    Outcome m_outcome = Running;
    Tessary::PassUpdater::Result m_result = Tessary::PassUpdater::Pending;
    QString m_message;
    QStringList m_changes;
};

// Where --backup keeps the old file: the name with "~" added, as cp and mv do.
QString backupName(const QString &fileName);

// Writes bytes through QSaveFile, so that the file holds either its old bytes or all new ones.
// An existing file keeps its permissions.
bool replaceFile(const QString &fileName, const QByteArray &bytes, QString *error);

// Writes bytes beside the name and renames them over it, so that a symlink of that name is
// replaced itself, never written through; the file gets the given permissions. For a file this
// program names itself, such as a backup, in a folder others may write to.
bool replaceEntry(const QString &fileName, const QByteArray &bytes, QString *error,
    QFileDevice::Permissions permissions);

// The Last-Modified of the answer the file came from, kept in an extended attribute; invalid
// where the file system keeps none.
QDateTime storedLastModified(const QString &fileName);
void storeLastModified(const QString &fileName, const QDateTime &lastModified);

} // namespace TessaryFiles
