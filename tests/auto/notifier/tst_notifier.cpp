// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "reminders.h"
#include "testfolder.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QProcess>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace TessaryNotifier;

namespace {

// Conversion to UTC comes first, so the text ends in "Z" and means the same moment in whatever
// zone the machine runs. Qt::ISODate writes whole seconds, so a fraction is dropped and the
// written moment may lie up to a second before the given one.
QString iso(const QDateTime &date)
{
    return date.toUTC().toString(Qt::ISODate);
}

// Starts from a small complete pass and lays the caller's members over it. insert() replaces a key
// that is already there, so passing organizationName "Second" gives a pass from "Second" instead
// of "Example <Rail>".
QByteArray reminderPass(const QString &serial, const QJsonObject &members)
{
    QJsonObject json {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("generic"), QJsonObject()},
        {QStringLiteral("passTypeIdentifier"), QStringLiteral("pass.org.example")},
        {QStringLiteral("serialNumber"), serial},
        {QStringLiteral("organizationName"), QStringLiteral("Example <Rail>")},
        {QStringLiteral("description"), QStringLiteral("Ticket to Kempten")}};
    for (auto it = members.begin(); it != members.end(); ++it)
        json.insert(it.key(), it.value());
    return passPackage(json);
}

} // namespace

// The desktop's notification service, as the notifier sees it on a private bus.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // What one Notify call brought, kept in order of arrival; the arguments the tests do not look
    // at are dropped.
    struct Shown
    {
        QString summary;
        QString body;
        QStringList actions;
    };
    QList<Shown> shown;

public Q_SLOTS:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    // QtDBus derives the method's signature from these parameter types, so the unused ones have to
    // stay, in this order, for a caller's message to match the slot.
    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
        const QStringList &actions, const QVariantMap &, int)
    {
        // Stored before the signal goes out, so whoever waits for notified() finds the entry in
        // the list.
        shown.append({summary, body, actions});
        Q_EMIT notified();
        // The size after appending serves as the id: the first notification gets 1, the second 2,
        // and 0 is not handed out.
        return uint(shown.size());
    }

Q_SIGNALS:
    void notified();
    void ActionInvoked(uint id, const QString &action);
};

class tst_Notifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void reminders_data();
    void reminders();
    void sentOnce();
    void notifiesOnTheBus();

private:
    bool startNotifier();

    // Declared before the processes and so destroyed after them: the folder is removed only when
    // neither process runs any more.
    TestFolder m_dir;
    QProcess m_bus;
    QString m_address;
    QProcess m_notifier;
};

void tst_Notifier::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A skip here, in initTestCase, skips the test functions as a whole, those that need no bus
    // included.
    if (!QFile::exists(QStringLiteral(DBUS_DAEMON)))
        QSKIP("dbus-daemon is not installed");
    // Without --nofork the daemon would detach and kill() would miss it. --print-address=1 sends
    // the address to standard output, where it is read below.
    m_bus.start(QStringLiteral(DBUS_DAEMON),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
            QStringLiteral("--print-address=1")});
    QVERIFY(m_bus.waitForStarted());
    QVERIFY(QTest::qWaitFor([this] { return m_bus.canReadLine(); }, 10000));
    // readLine() keeps the line end, which would otherwise become part of the address.
    m_address = QString::fromUtf8(m_bus.readLine().trimmed());
    QVERIFY(!m_address.isEmpty());
}

void tst_Notifier::cleanupTestCase()
{
    // The notifier is stopped before the bus it is connected to. kill() does nothing to a process
    // that is not running, so this works however far the tests came.
    m_notifier.kill();
    m_notifier.waitForFinished();
    m_bus.kill();
    m_bus.waitForFinished();
}

void tst_Notifier::reminders_data()
{
    QTest::addColumn<QJsonObject>("members");
    QTest::addColumn<int>("count");

    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Offsets count from one moment, but the test function reads the clock again later; the
    // offsets are therefore a minute or more, so that a slow start does not move a date across a
    // limit.
    const auto at = [&](qint64 seconds) { return iso(now.addSecs(seconds)); };
    const auto dates = [](const QStringList &starts) {
        QJsonArray array;
        for (const QString &start : starts)
            array.append(QJsonObject {{QStringLiteral("date"), start}});
        return QJsonObject {{QStringLiteral("relevantDates"), array}};
    };
    QTest::newRow("coming") << dates({at(3600)}) << 1;
    QTest::newRow("just past, within the grace") << dates({at(-60)}) << 1;
    QTest::newRow("long past") << dates({at(-3 * 3600)}) << 0;
    QTest::newRow("the same moment twice") << dates({at(60), at(60)}) << 1;
    QTest::newRow("relevant date alone")
        << QJsonObject {{QStringLiteral("relevantDate"), at(600)}} << 1;
    // The date alone would give one reminder, so the 0 comes from the flag. The expired pass below
    // is built the same way.
    QJsonObject voided = dates({at(600)});
    voided.insert(QStringLiteral("voided"), true);
    QTest::newRow("voided") << voided << 0;
    QJsonObject expired = dates({at(600)});
    expired.insert(QStringLiteral("expirationDate"), at(-60));
    QTest::newRow("expired") << expired << 0;
    QStringList many;
    // The dates run from ten minutes ahead to 600 + 9999 * 60 = 600540 seconds, just under a week.
    // None is past and no two are equal, so only the limit can lower the count.
    for (int i = 0; i < 10000; ++i)
        many.append(at(600 + i * 60));
    QTest::newRow("ten thousand dates") << dates(many) << int(maximumRemindersPerPass);
}

void tst_Notifier::reminders()
{
    QFETCH(QJsonObject, members);
    QFETCH(int, count);
    const auto pass = requirePass(reminderPass(QStringLiteral("1"), members));
    const QList<Reminder> reminders
        = remindersOf(*pass, QStringLiteral("/w/a.pkpass"), QDateTime::currentDateTimeUtc());
    QCOMPARE(reminders.size(), count);
    // The angle brackets must come through unescaped: the summary is compared as plain text.
    for (const Reminder &reminder : reminders) {
        QCOMPARE(reminder.summary, QStringLiteral("Example <Rail>"));
        QCOMPARE(reminder.body, QStringLiteral("Ticket to Kempten"));
    }
}

// A sent reminder stays sent across restarts, and the state is never written through a link.
void tst_Notifier::sentOnce()
{
    const QString outside = m_dir.filePath(QStringLiteral("outside.json"));
    m_dir.write(QStringLiteral("outside.json"), "{}");
    const QString state = m_dir.filePath(QStringLiteral("linked-state.json"));
    // The state path starts as a link to a readable, empty JSON object outside, so writing through
    // it would show up in that file.
    QVERIFY(QFile::link(outside, state));
    {
        // The block ends this object's life before the file is looked at; the last check then
        // builds a new object, which knows "k" only from the disk.
        SentReminders sent(state);
        QVERIFY(!sent.contains(QStringLiteral("k")));
        QVERIFY(sent.add(QStringLiteral("k"), QDateTime::currentDateTimeUtc()));
    }
    // Saving put a regular file in the link's place, and the link's target kept its bytes.
    QVERIFY(!QFileInfo(state).isSymLink());
    QFile untouched(outside);
    QVERIFY(untouched.open(QIODevice::ReadOnly));
    QCOMPARE(untouched.readAll(), QByteArray("{}"));
    QVERIFY(SentReminders(state).contains(QStringLiteral("k")));
}

bool tst_Notifier::startNotifier()
{
    // setProcessEnvironment replaces the whole environment, so it begins with the system's, and
    // only the bus address is changed to point at the private daemon.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    m_notifier.setProcessEnvironment(environment);
    m_notifier.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Both starts use the same state file, which is how the second run can know what the first one
    // sent. True means that the process started, not that it has read the folder yet.
    m_notifier.start(QStringLiteral(TESSARY_NOTIFIER),
        {QStringLiteral("--state"), m_dir.filePath(QStringLiteral("state.json")),
            QStringLiteral("--viewer"), m_dir.filePath(QStringLiteral("viewer.sh")),
            m_dir.filePath(QStringLiteral("wallet"))});
    return m_notifier.waitForStarted();
}

// With no notification service the notifier waits; once one appears it gets the reminder that
// came due, once, and the notification's action opens the viewer on the pass.
void tst_Notifier::notifiesOnTheBus()
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("server"));
    QVERIFY(bus.isConnected());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("wallet")));
    // The script writes its arguments, one to a line, into a file named after itself: viewer.sh
    // gives viewer.sh.args.
    m_dir.write(QStringLiteral("viewer.sh"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
    QFile(m_dir.filePath(QStringLiteral("viewer.sh")))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QDateTime soon = QDateTime::currentDateTimeUtc().addSecs(1);
    m_dir.write(QStringLiteral("wallet/first.pkpass"),
        reminderPass(QStringLiteral("1"), {{QStringLiteral("relevantDate"), iso(soon)}}));
    QVERIFY(startNotifier());
    // Due while nobody shows notifications.
    QTest::qWait(2500);

    NotificationServer server;
    QSignalSpy notified(&server, &NotificationServer::notified);
    // The object is exported before the service name is claimed, so a client that reacts to the
    // name finds the object in place.
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    QVERIFY(notified.wait(10000));
    QCOMPARE(server.shown.first().summary, QStringLiteral("Example <Rail>"));
    QCOMPARE(server.shown.first().body, QStringLiteral("Ticket to Kempten"));
    QVERIFY(server.shown.first().actions.contains(QStringLiteral("default")));

    // 1 is the id Notify returned for the first notification; the exported signal carries it over
    // the bus to the notifier.
    Q_EMIT server.ActionInvoked(1, QStringLiteral("default"));
    const QString args = m_dir.filePath(QStringLiteral("viewer.sh.args"));
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(args); }, 10000));
    QFile argsFile(args);
    QVERIFY(argsFile.open(QIODevice::ReadOnly));
    // "--" ends the options, so the path after it cannot be taken for one.
    QCOMPARE(argsFile.readAll(),
        QByteArray("--\n")
            + QFile::encodeName(m_dir.filePath(QStringLiteral("wallet/first.pkpass"))) + '\n');

    // After a restart the first reminder is not sent again: the next to arrive is the second
    // pass's, added to the folder while the notifier runs.
    m_notifier.kill();
    // The process object can be started again only after the old process has ended.
    m_notifier.waitForFinished();
    QVERIFY(startNotifier());
    m_dir.write(QStringLiteral("wallet/second.pkpass"),
        reminderPass(QStringLiteral("2"),
            {{QStringLiteral("organizationName"), QStringLiteral("Second")},
                {QStringLiteral("relevantDate"),
                    iso(QDateTime::currentDateTimeUtc().addSecs(2))}}));
    // wait() counts only signals from now on. Had the first reminder been sent again, it would
    // have arrived as an extra entry, and the size or the last summary would differ.
    QVERIFY(notified.wait(10000));
    QCOMPARE(server.shown.size(), 2);
    QCOMPARE(server.shown.last().summary, QStringLiteral("Second"));
}

// The main function creates a core application only: the event loop that D-Bus and QProcess need,
// without a display.
QTEST_GUILESS_MAIN(tst_Notifier)
#include "tst_notifier.moc"
