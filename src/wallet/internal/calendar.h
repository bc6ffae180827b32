// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/pass.h>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>

struct icalcomponent_impl;

namespace TessaryCalendar {

// Whether the pass has a relevant date, and so gets an event.
bool hasCalendarEvent(const Tessary::Pass &pass);

// An iCalendar document (RFC 5545: UTF-8, CRLF lines folded at 75 octets, text escaped) with
// one event per pass added that has a relevant date: its earliest relevant interval, the
// description and organisation, the primary fields and the first location. The events are
// made when the pass is added, so the pass need not outlive the call.
class Calendar
{
public:
    // stamp is the DTSTAMP of every event, the time the file is made.
    explicit Calendar(const QDateTime &stamp = QDateTime::currentDateTimeUtc());
    ~Calendar();
    Calendar(const Calendar &) = delete;
    Calendar &operator=(const Calendar &) = delete;

    // False, adding nothing, for a pass without a relevant date, and for one whose dates no
    // calendar keeps (after the year 3000), which also sets the warning.
    bool addPass(const Tessary::Pass &pass, QString *warning = nullptr);
    int eventCount() const { return m_eventCount; }
    // Empty while there is no event: a calendar file needs one.
    QByteArray toICalendar() const;

private:
    struct icalcomponent_impl *m_calendar;
    QDateTime m_stamp;
    int m_eventCount = 0;
};

} // namespace TessaryCalendar
