// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "reminders.h"

#include <QtCore/QFileSystemWatcher>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>
#include <QtDBus/QDBusServiceWatcher>

#include <memory>
#include <optional>

namespace TessaryNotifier {

// Watches a wallet folder and sends one desktop notification at the start of each relevant
// interval of its passes. It sleeps until the next moment on a real-time timer that the kernel
// also wakes when the clock is set or the machine resumes, and reads the folder again when it
// changes.
class Notifier : public QObject
{
    Q_OBJECT

public:
    Notifier(const QString &folder, const QString &stateFile, const QString &viewer,
        QObject *parent = nullptr);
    ~Notifier() override;

    // Reads the folder and arms the timer; false when the folder cannot be watched.
    bool start();

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &action);

private:
    void rescan();
    void check();
    void arm();
    bool send(const Reminder &reminder);

    QString m_folder;
    QString m_viewer;
    SentReminders m_sent;
    QList<Reminder> m_reminders;
    // The pass file of each notification on screen, to open it when the notification is used.
    QHash<uint, QString> m_shown;
    QFileSystemWatcher m_watcher;
    QTimer m_rescanDelay;
    QDBusServiceWatcher m_service;
    // Whether the running notification service reads markup in a body; unknown until asked.
    std::optional<bool> m_bodyMarkup;
    int m_timer = -1;
    std::unique_ptr<QSocketNotifier> m_timerNotifier;
};

} // namespace TessaryNotifier
