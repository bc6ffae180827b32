// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "notifier.h"

#include <Tessary/passfile.h>

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusReply>

#include <algorithm>
#include <cerrno>

#include <sys/timerfd.h>
#include <unistd.h>

namespace TessaryNotifier {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
// A notification the desktop does not answer within this is taken as not sent.
constexpr int callTimeout = 5000;
constexpr qsizetype maximumShown = 100;

QDBusMessage notificationCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, service, method);
}

// Servers that read markup in the body would take a pass's "<" for a tag.
bool bodyTakesMarkup()
{
    const QDBusReply<QStringList> reply = QDBusConnection::sessionBus().call(
        notificationCall(QStringLiteral("GetCapabilities")), QDBus::Block, callTimeout);
    return reply.isValid() && reply.value().contains(QStringLiteral("body-markup"));
}

} // namespace

Notifier::Notifier(
    const QString &folder, const QString &stateFile, const QString &viewer, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_viewer(viewer)
    , m_sent(stateFile)
    , m_service(service, QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForRegistration)
{
    // Copies and renames come in bursts: the folder is read once they settle.
    m_rescanDelay.setSingleShot(true);
    m_rescanDelay.setInterval(500);
    connect(&m_rescanDelay, &QTimer::timeout, this, &Notifier::rescan);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_rescanDelay,
        qOverload<>(&QTimer::start));
    // Reminders that came due while no notification service ran are sent when one starts.
    connect(&m_service, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        m_bodyMarkup.reset();
        check();
    });
    QDBusConnection::sessionBus().connect(service, path, service, QStringLiteral("ActionInvoked"),
        this, SLOT(onActionInvoked(uint, QString)));
}

Notifier::~Notifier()
{
    if (m_timer >= 0)
        ::close(m_timer);
}

bool Notifier::start()
{
    QDir().mkpath(m_folder);
    if (!m_watcher.addPath(m_folder))
        return false;
    m_timer = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timer < 0)
        return false;
    m_timerNotifier = std::make_unique<QSocketNotifier>(m_timer, QSocketNotifier::Read);
    connect(m_timerNotifier.get(), &QSocketNotifier::activated, this, [this] {
        // ECANCELED: the clock was set, so every moment is measured anew.
        quint64 expirations = 0;
        if (::read(m_timer, &expirations, sizeof expirations) < 0 && errno != ECANCELED
            && errno != EAGAIN)
            qWarning("Cannot read the reminder timer");
        check();
    });
    rescan();
    return true;
}

void Notifier::rescan()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<Reminder> reminders;
    const QFileInfoList files
        = QDir(m_folder).entryInfoList({QStringLiteral("*.pkpass"), QStringLiteral("*.pkpasses")},
            QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : files) {
        const QString file = info.absoluteFilePath();
        Tessary::PassFile::readFile(file, [&](Tessary::PassFileMember &&member) {
            if (const Tessary::Pass *pass = member.pass())
                reminders += remindersOf(*pass, file, now);
            return true;
        });
    }
    std::sort(reminders.begin(), reminders.end(),
        [](const Reminder &a, const Reminder &b) { return a.at < b.at; });
    m_reminders = reminders;
    check();
}

void Notifier::check()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const Reminder &reminder : std::as_const(m_reminders)) {
        if (reminder.at > now)
            break;
        const bool due = reminder.at.secsTo(now) <= graceSeconds;
        if (due && !m_sent.contains(reminder.key) && send(reminder))
            m_sent.add(reminder.key, reminder.at);
    }
    arm();
}

// Until the next reminder to come; a reminder the desktop could not take waits for the
// notification service instead.
void Notifier::arm()
{
    if (m_timer < 0)
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto next = std::find_if(m_reminders.cbegin(), m_reminders.cend(),
        [&](const Reminder &reminder) { return reminder.at > now; });
    itimerspec moment {};
    if (next != m_reminders.cend()) {
        const qint64 msecs = next->at.toMSecsSinceEpoch();
        moment.it_value.tv_sec = time_t(msecs / 1000);
        moment.it_value.tv_nsec = long(msecs % 1000) * 1000000;
    }
    ::timerfd_settime(m_timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &moment, nullptr);
}

bool Notifier::send(const Reminder &reminder)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(service))
        return false;
    // Asked once of each notification service that starts.
    if (!m_bodyMarkup)
        m_bodyMarkup = bodyTakesMarkup();
    const QString body = *m_bodyMarkup ? reminder.body.toHtmlEscaped() : reminder.body;
    QDBusMessage call = notificationCall(QStringLiteral("Notify"));
    call << QStringLiteral("Tessary") << uint(0) << QStringLiteral("org.tessary.Viewer")
         << reminder.summary << body << QStringList {QStringLiteral("default"), tr("Open")}
         << QVariantMap {{QStringLiteral("desktop-entry"), QStringLiteral("org.tessary.Viewer")}}
         << int(-1);
    const QDBusReply<uint> reply = bus.call(call, QDBus::Block, callTimeout);
    if (!reply.isValid())
        return false;
    if (m_shown.size() >= maximumShown)
        m_shown.clear();
    m_shown.insert(reply.value(), reminder.file);
    return true;
}

void Notifier::onActionInvoked(uint id, const QString &action)
{
    const QString file = m_shown.value(id);
    if (file.isEmpty() || (action != QLatin1String("default")))
        return;
    // The file is an argument, never a command line: no shell reads it.
    QProcess::startDetached(m_viewer, {QStringLiteral("--"), file});
}

} // namespace TessaryNotifier
