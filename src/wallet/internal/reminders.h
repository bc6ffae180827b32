// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QHash>
#include <QtCore/QString>

namespace Tessary {
class Pass;
}

namespace TessaryNotifier {

// One notification to send: at the start of one of a pass's relevant intervals.
struct Reminder
{
    // Names the pass and the moment, so that the same reminder is known again after a restart
    // or a clock set back.
    QString key;
    QDateTime at;
    QString file;
    QString summary;
    QString body;
};

// How long after its moment a reminder is still sent: a timer that fires a little late, or a
// machine that wakes just after, still reminds; older moments are past and stay silent.
inline constexpr qint64 graceSeconds = 10 * 60;
// A pass with thousands of relevant dates is asked only for its next few.
inline constexpr qsizetype maximumRemindersPerPass = 3;

// The reminders of the pass in file still to come after now less the grace: none for a voided
// or expired pass.
QList<Reminder> remindersOf(const Tessary::Pass &pass, const QString &file, const QDateTime &now);

// The keys of the reminders sent, kept in a file so that none is sent twice. The file is
// replaced whole, never written through a link.
class SentReminders
{
public:
    explicit SentReminders(const QString &fileName);

    bool contains(const QString &key) const { return m_moments.contains(key); }
    // Remembers the key and writes the file; false when it could not be written.
    bool add(const QString &key, const QDateTime &at);

private:
    void load();
    bool save() const;

    QString m_fileName;
    // The moment of each key sent, so that keys of long past moments can be dropped.
    QHash<QString, QDateTime> m_moments;
};

} // namespace TessaryNotifier
