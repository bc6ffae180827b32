// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "calendar.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QStringList>

#include <libical/ical.h>

#include <cmath>
#include <cstdlib>

namespace TessaryCalendar {

using Tessary::Pass;

namespace {

// The test looks at one UTF-16 unit at a time. Each range lies outside the surrogates, so the two
// halves of a character beyond U+FFFF both pass and the pair stays whole. A carriage return (0x0d)
// counts as hidden while a line feed does not, so "\r\n" in a pass ends up as "\n".
bool isHiddenControl(char16_t c)
{
    // Line breaks stay (libical writes them as \n); other controls and the bidirectional
    // overrides, embeddings and isolates could steer a terminal or reorder the text.
    if (c == u'\n' || c == u'\t')
        return false;
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e)
        || (c >= 0x2066 && c <= 0x2069);
}

// Pass text as an iCalendar TEXT value: UTF-8 without control characters.
QByteArray text(const QString &value)
{
    QString clean;
    clean.reserve(value.size());
    for (const QChar c : value) {
        if (!isHiddenControl(c.unicode()))
            clean += c;
    }
    return clean.toUtf8();
}

// Whole seconds only: milliseconds of the date are dropped. The zero marks a date with a time of
// day, not an all-day date.
icaltimetype utcTime(const QDateTime &date)
{
    return icaltime_from_timet_with_zone(
        time_t(date.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
}

std::pair<QDateTime, QDateTime> earliestInterval(const Pass &pass)
{
    std::pair<QDateTime, QDateTime> earliest;
    for (const auto &interval : pass.relevantDates()) {
        // The strict comparison keeps the interval listed first when two start together. The end
        // always comes from the same interval as the start: with 10:00–11:00 and 09:00–09:30 the
        // result is 09:00–09:30. An empty list gives two invalid dates, which addPass() rules out
        // beforehand.
        if (!earliest.first.isValid() || interval.first < earliest.first)
            earliest = {interval.first, interval.second};
    }
    return earliest;
}

// Stable across exports, so that a calendar updates the event instead of adding another.
QByteArray uid(const Pass &pass)
{
    const QString identifier = pass.passTypeIdentifier();
    const QString serial = pass.serialNumber();
    if (!identifier.isEmpty() && !serial.isEmpty())
        return text(serial + u'.' + identifier) + "@pass.tessary";
    // Without both identifiers the UID hangs on the pass's bytes: the same file keeps its UID, a
    // changed one gets another.
    return QCryptographicHash::hash(pass.rawData(), QCryptographicHash::Sha256).toHex()
        + "@pass.tessary";
}

// May still be empty when the pass has neither text; eventOf() then leaves the property out.
QString summary(const Pass &pass)
{
    const QString description = pass.description();
    return description.isEmpty() ? pass.organizationName() : description;
}

// The organisation, then one line per primary field.
QString details(const Pass &pass)
{
    QStringList lines;
    if (!pass.organizationName().isEmpty())
        lines.append(pass.organizationName());
    for (const Tessary::Field &field : pass.primaryFields()) {
        // A field without a value is dropped together with its label. Label "Gate" with value
        // "B12" gives the line "Gate: B12".
        const QString value = field.valueDisplayString();
        if (value.isEmpty())
            continue;
        lines.append(field.label().isEmpty() ? value : field.label() + QLatin1String(": ") + value);
    }
    return lines.join(u'\n');
}

void addLocation(icalcomponent *event, const Pass &pass)
{
    const QList<Tessary::Location> locations = pass.locations();
    if (locations.isEmpty())
        return;
    const Tessary::Location &location = locations.first();
    const double latitude = location.latitude();
    const double longitude = location.longitude();
    // The name and the position are judged separately. A location with a text but a latitude of 95
    // still gets its name as LOCATION, and no GEO.
    const bool placed = std::isfinite(latitude) && std::isfinite(longitude)
        && std::abs(latitude) <= 90 && std::abs(longitude) <= 180;
    QString name = location.relevantText();
    // Coordinates stand in for a missing name, such as "52.5, 13.4".
    if (name.isEmpty() && placed)
        name = QStringLiteral("%1, %2").arg(latitude).arg(longitude);
    if (!name.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_location(text(name).constData()));
    if (placed)
        icalcomponent_add_property(event, icalproperty_new_geo(icalgeotype {latitude, longitude}));
}

// libical keeps no time after the year 3000: it would write DTSTART:00000000T000000, which
// calendars refuse. The property comes back null then.
icalproperty *timeProperty(icalproperty *(*make)(icaltimetype), const QDateTime &date)
{
    icalproperty *property = make(utcTime(date));
    // The date is read back from the finished property, because the loss shows only in what
    // libical stored. No component owns the property yet, so it has to be freed here.
    icalvalue *value = icalproperty_get_value(property);
    if (!value || icaltime_is_null_time(icalvalue_get_datetime(value))) {
        icalproperty_free(property);
        return nullptr;
    }
    return property;
}

// Both times are made before the component, so that a date libical refuses leaves at most two
// loose properties to free. Once added, a property belongs to the event; the event returned
// belongs to the caller.
icalcomponent *eventOf(const Pass &pass, const QDateTime &stamp)
{
    const auto [start, end] = earliestInterval(pass);
    icalproperty *dtstart = timeProperty(icalproperty_new_dtstart, start);
    // An end that is missing or not after the start is left out, so an interval from 10:00 to
    // 10:00 becomes an event with a start only.
    icalproperty *dtend
        = end.isValid() && end > start ? timeProperty(icalproperty_new_dtend, end) : nullptr;
    // A null dtend alone does not tell an end left out on purpose from one libical could not keep,
    // so the condition is tested again.
    if (!dtstart || (end.isValid() && end > start && !dtend)) {
        for (icalproperty *property : {dtstart, dtend}) {
            if (property)
                icalproperty_free(property);
        }
        return nullptr;
    }
    icalcomponent *event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(event, icalproperty_new_uid(uid(pass).constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(utcTime(stamp)));
    icalcomponent_add_property(event, dtstart);
    if (dtend)
        icalcomponent_add_property(event, dtend);
    const QString title = summary(pass);
    if (!title.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_summary(text(title).constData()));
    const QString description = details(pass);
    if (!description.isEmpty()) {
        icalcomponent_add_property(
            event, icalproperty_new_description(text(description).constData()));
    }
    addLocation(event, pass);
    return event;
}

} // namespace

// Looks only at whether there are dates, not at their values: addPass() can still refuse a pass
// for which this is true.
bool hasCalendarEvent(const Pass &pass)
{
    return !pass.relevantDates().isEmpty();
}

// The properties passed to icalcomponent_vanew() are read up to the null pointer that ends the
// list. One stamp is kept for all events, so they share it.
Calendar::Calendar(const QDateTime &stamp)
    : m_calendar(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
        icalproperty_new_prodid("-//Tessary//Tessary//EN"), icalproperty_new_calscale("GREGORIAN"),
        static_cast<void *>(nullptr)))
    , m_stamp(stamp)
{ }

Calendar::~Calendar()
{
    // Frees the events and their properties too, which is why the class cannot be copied.
    icalcomponent_free(m_calendar);
}

// The warning is written only when a date is refused and is otherwise left alone, so a caller that
// passes the same string for many passes keeps the last one set.
bool Calendar::addPass(const Pass &pass, QString *warning)
{
    if (!hasCalendarEvent(pass))
        return false;
    icalcomponent *event = eventOf(pass, m_stamp);
    if (!event) {
        if (warning)
            *warning = QCoreApplication::translate("TessaryCalendar",
                "The pass's date lies after the year 3000, which calendars do not keep; no "
                "event was made.");
        return false;
    }
    // The calendar owns the event from here on.
    icalcomponent_add_component(m_calendar, event);
    ++m_eventCount;
    return true;
}

QByteArray Calendar::toICalendar() const
{
    if (m_eventCount == 0)
        return {};
    // This form of the call hands its buffer to the caller, so the text is copied into the result
    // before the buffer is freed.
    char *ical = icalcomponent_as_ical_string_r(m_calendar);
    const QByteArray result(ical);
    std::free(ical);
    return result;
}

} // namespace TessaryCalendar
