// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/passupdater.h>

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>
#include <QtNetwork/QSslCertificate>

#include <deque>
#include <memory>

namespace TessaryFiles {
class FileUpdate;
}

// Fetches the wallet's passes again from their issuers' web services, a few at a time, and
// replaces each file only with an accepted update, atomically, so that the folder's watcher
// reloads its row and a failure leaves the file as it was.
class WalletUpdate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    explicit WalletUpdate(QObject *parent = nullptr);
    ~WalletUpdate() override;

    // Trusted besides the system's authorities, for an issuer's test server.
    void addCaCertificates(const QList<QSslCertificate> &certificates);
    Tessary::PassUpdater *updater();

    bool isRunning() const;

    // Whether the pass names a web service and a token to ask it with.
    Q_INVOKABLE bool canUpdate(QObject *pass) const;
    // Each request a map of file (a path) and title (what the notice calls the pass); a file
    // already waiting or under way is not asked twice.
    Q_INVOKABLE void update(const QVariantList &requests);
    // Abandons the updates under way and those waiting; their files stay as they are.
    Q_INVOKABLE void cancel();
    // Abandons the updates of files that are gone, such as to the trash, so that an answer
    // arriving late does not bring them back.
    Q_INVOKABLE void dropMissing();

Q_SIGNALS:
    void runningChanged();
    // A map of file, title, outcome ("updated", "upToDate", "skipped" or "failed"), changes
    // (the change messages of an update) and message (why it failed or was skipped).
    void fileFinished(const QVariantMap &result);
    // Every file asked for is done.
    void finished();

private:
    struct Request
    {
        QString file;
        QString title;
    };
    struct Active
    {
        Request request;
        std::unique_ptr<TessaryFiles::FileUpdate> update;
    };

    void startWaiting();
    void fileUpdateFinished(TessaryFiles::FileUpdate *update);
    bool isKnown(const QString &file) const;

    Tessary::PassUpdater m_updater;
    std::deque<Request> m_waiting;
    std::deque<Active> m_running;
};
