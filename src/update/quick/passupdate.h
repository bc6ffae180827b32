// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "fileupdate.h"

#include <Tessary/passupdater.h>

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtQml/qqml.h>

#include <memory>

namespace Tessary {

// Updates one pass file in place from its web service, for QML.
class PassUpdate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool backup READ backup WRITE setBackup NOTIFY backupChanged)
    Q_PROPERTY(bool reportFailures READ reportFailures WRITE setReportFailures NOTIFY
            reportFailuresChanged)
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout NOTIFY timeoutChanged)
    Q_PROPERTY(QUrl caFile READ caFile WRITE setCaFile NOTIFY caFileChanged)
    Q_PROPERTY(bool allowLocalHttp READ allowLocalHttp WRITE setAllowLocalHttp NOTIFY
            allowLocalHttpChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY statusChanged)
    Q_PROPERTY(QStringList changeMessages READ changeMessages NOTIFY statusChanged)
    QML_ELEMENT

public:
    // Null stands both for an update not yet started and for one cancelled or reset by a new
    // source.
    enum Status { Null, Running, Updated, UpToDate, Skipped, Error };
    Q_ENUM(Status)

    explicit PassUpdate(QObject *parent = nullptr);
    ~PassUpdate() override;

    QUrl source() const;
    // Compares the resolved URL, so setting the same file again leaves a running update alone;
    // another file cancels it and clears the last outcome.
    void setSource(const QUrl &source);
    bool backup() const;
    void setBackup(bool backup);
    bool reportFailures() const;
    void setReportFailures(bool report);
    int timeout() const;
    void setTimeout(int milliseconds);
    QUrl caFile() const;
    void setCaFile(const QUrl &caFile);
    bool allowLocalHttp() const;
    void setAllowLocalHttp(bool allow);
    Status status() const;
    QString errorString() const;
    QStringList changeMessages() const;

    // Does nothing while Running. A bad source or CA file emits finished() before this call
    // returns.
    Q_INVOKABLE void start();
    // Emits no finished(); an outcome already reached keeps its status.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void sourceChanged();
    void backupChanged();
    void reportFailuresChanged();
    void timeoutChanged();
    void caFileChanged();
    void allowLocalHttpChanged();
    void statusChanged();
    void finished();

private:
    QUrl resolved(const QUrl &url) const;
    // On false, fail() has already set Error and emitted finished(), so the caller just returns.
    // With no CA file it sets the default configuration again, dropping certificates an earlier
    // start added.
    bool trustCaFile();
    void fail(const QString &errorString);
    void fileUpdateFinished();
    // Stores all three values before the one shared signal, so that a handler never sees a new
    // status with an old errorString.
    void setStatus(Status status, const QString &errorString, const QStringList &changes);

    // Declared before m_update, which holds a pointer to it, and so destroyed after it.
    PassUpdater m_updater;
    std::unique_ptr<TessaryFiles::FileUpdate> m_update;
    QUrl m_source;
    QUrl m_caFile;
    // Copied into the options by start(); a change during an update counts from the next one.
    bool m_backup = false;
    Status m_status = Null;
    QString m_errorString;
    QStringList m_changes;
};

} // namespace Tessary
