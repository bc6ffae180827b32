// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "reminders.h"
#include "safefile.h"

#include <Tessary/location.h>
#include <Tessary/pass.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>
#include <cstdio>

namespace TessaryNotifier {

namespace {

// Keys of moments older than this are forgotten: they are past the grace for good.
constexpr qint64 keptDays = 60;
// These two limits bound what load() takes from the state file: 100000 keys, and 16 * 1024 * 1024
// = 16777216 bytes.
constexpr qsizetype maximumKeys = 100000;
constexpr qint64 maximumStateSize = 16 * 1024 * 1024;

// The first location that has a text wins, not necessarily the first location.
QString relevantText(const Tessary::Pass &pass)
{
    const QList<Tessary::Location> locations = pass.locations();
    for (const Tessary::Location &location : locations) {
        if (!location.relevantText().isEmpty())
            return location.relevantText();
    }
    return {};
}

} // namespace

QList<Reminder> remindersOf(const Tessary::Pass &pass, const QString &file, const QDateTime &now)
{
    const QDateTime expiration = pass.expirationDate();
    // A pass that expires exactly now already counts as expired.
    if (pass.isVoided() || (expiration.isValid() && expiration <= now))
        return {};
    // With the grace of 600 seconds and now at 12:00:00, a start at 11:50:00 is still in and one
    // at 11:49:59 is out.
    const QDateTime earliest = now.addSecs(-graceSeconds);
    QList<QDateTime> starts;
    const QList<QPair<QDateTime, QDateTime>> intervals = pass.relevantDates();
    for (const auto &interval : intervals) {
        if (interval.first.isValid() && interval.first >= earliest)
            starts.append(interval.first);
    }
    // std::unique() removes only neighbours that are equal, so the sort must come first. The cut
    // comes last, so that it keeps the earliest distinct moments: 9, 9, 12, 10, 11 becomes 9, 10,
    // 11.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    if (starts.size() > maximumRemindersPerPass)
        starts.resize(maximumRemindersPerPass);

    QStringList lines;
    for (const QString &line : {pass.description(), relevantText(pass)}) {
        if (!line.isEmpty())
            lines.append(line);
    }
    const QString body = lines.join(u'\n');
    QList<Reminder> reminders;
    for (const QDateTime &start : std::as_const(starts)) {
        // The moment is written in UTC, so that 10:00+02:00 and 08:00Z give the same key. Changing
        // this format would make keys already saved unknown, and their reminders could be sent
        // again.
        const QString key = pass.passTypeIdentifier() + u'|' + pass.serialNumber() + u'|'
            + start.toUTC().toString(Qt::ISODate);
        reminders.append({key, start, file, pass.organizationName(), body});
    }
    return reminders;
}

// The file is read here, so contains() answers from earlier runs at once.
SentReminders::SentReminders(const QString &fileName)
    : m_fileName(fileName)
{
    load();
}

void SentReminders::load()
{
    QFile file(m_fileName);
    // Only a regular file, or a link to one, is opened. With no such file the set starts empty.
    if (!QFileInfo(m_fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    // Content that is not a JSON object gives an empty one, and so no keys.
    const QJsonObject sent = QJsonDocument::fromJson(file.read(maximumStateSize)).object();
    for (auto it = sent.begin(); it != sent.end() && m_moments.size() < maximumKeys; ++it) {
        m_moments.insert(it.key(), QDateTime::fromString(it.value().toString(), Qt::ISODate));
    }
}

// The key is remembered in memory even when saving fails, so contains() knows it for as long as
// this object lives.
bool SentReminders::add(const QString &key, const QDateTime &at)
{
    m_moments.insert(key, at.toUTC());
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addDays(-keptDays);
    for (auto it = m_moments.begin(); it != m_moments.end();) {
        // A key whose moment could not be parsed has no age and is kept. erase() returns the next
        // entry, so the iterator moves on by hand only in the other branch.
        if (it.value().isValid() && it.value() < oldest) {
            it = m_moments.erase(it);
        } else {
            ++it;
        }
    }
    return save();
}

bool SentReminders::save() const
{
    QJsonObject sent;
    for (auto it = m_moments.cbegin(); it != m_moments.cend(); ++it)
        sent.insert(it.key(), it.value().toString(Qt::ISODate));
    // A folder that could not be made shows up below, when the new file cannot be created in it.
    QDir().mkpath(QFileInfo(m_fileName).path());
    // A new file renamed over the name, so that a link there is replaced rather than written
    // through (QSaveFile would write to the link's target).
    QString error;
    return TessaryFiles::replaceContents(
        m_fileName, QJsonDocument(sent).toJson(QJsonDocument::Compact), &error);
}

} // namespace TessaryNotifier
