// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passextras_p.h"
#include "passkeys_p.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>

namespace Tessary {

namespace {

// Turns the optional parts of a pass into plain lists a view can show: extra fields, upcoming
// events and featured actions. Each reader walks a JSON array, converts leniently so that a wrong
// type becomes an empty value, drops entries without their essential part and stops at a bound.
// Events reuse the field reader, and both event links and actions pass through safeLink(), so the
// choice of permitted schemes lives in one place.
QString valueText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

// The event's moment in its own zone when it names a known one; else as written, so that a
// view shows it in the viewer's zone.
QDateTime eventDate(const QJsonObject &information)
{
    // Either flag hides the date even when one is written beside it; the event itself is still
    // listed.
    if (information.value(QLatin1String("isUnannounced")).toBool()
        || information.value(QLatin1String("isUndetermined")).toBool())
        return {};
    const QDateTime date = QDateTime::fromString(
        information.value(QLatin1String("date")).toString(), Qt::ISODateWithMs);
    const QByteArray zone = information.value(QLatin1String("timeZone")).toString().toUtf8();
    // The zone is looked up before it is used, since an unknown name would make an invalid zone.
    // The conversion keeps the instant: 18:00Z on 1 June 2025 with "Europe/Berlin" becomes 20:00.
    if (date.isValid() && !zone.isEmpty() && QTimeZone::isTimeZoneIdAvailable(zone))
        return date.toTimeZone(QTimeZone(zone));
    return date;
}

QList<QPair<QString, QUrl>> eventLinks(const QJsonObject &urls)
{
    QList<QPair<QString, QUrl>> links;
    // The bound counts the links kept, so refused ones do not use it up.
    for (auto it = urls.begin(); it != urls.end() && links.size() < 20; ++it) {
        const QUrl url = safeLink(it.value().toString());
        if (url.isValid())
            links.append({it.key(), url});
    }
    return links;
}

} // namespace

QUrl safeLink(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    const bool known = scheme == QLatin1String("https") || scheme == QLatin1String("http")
        || scheme == QLatin1String("mailto") || scheme == QLatin1String("tel");
    // Text without a scheme, such as "example/page", is refused too. Refusal is an empty QUrl,
    // which is invalid, so callers need only test isValid().
    return known && url.isValid() ? url : QUrl();
}

QList<ExtraField> extraFields(const QJsonArray &fields)
{
    constexpr qsizetype maximumFields = 100;
    QList<ExtraField> list;
    for (const QJsonValue &value : fields) {
        // The bound holds for one call. An event joins two such lists and can carry up to 200
        // fields.
        if (list.size() == maximumFields)
            break;
        const QJsonObject field = value.toObject();
        // Booleans, nulls, arrays and objects give no text here, so their fields are dropped. A
        // missing key or label does not drop a field.
        const QString text = valueText(field.value(QLatin1String("value")));
        if (!text.isEmpty())
            list.append({field.value(QLatin1String("key")).toString(),
                field.value(QLatin1String("label")).toString(), text});
    }
    return list;
}

QList<ExtraField> additionalInfoFields(const QJsonObject &pass)
{
    const QJsonObject style = pass.value(fieldStyleKey(pass)).toObject();
    return extraFields(style.value(QLatin1String("additionalInfoFields")).toArray());
}

QList<UpcomingEvent> upcomingEvents(const QJsonObject &pass)
{
    QList<UpcomingEvent> events;
    const QJsonArray entries = pass.value(QLatin1String("upcomingPassInformation")).toArray();
    for (const QJsonValue &value : entries) {
        if (events.size() == maximumUpcomingEvents)
            break;
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QLatin1String("name")).toString();
        // An entry without a name tells a viewer nothing to show.
        if (name.isEmpty())
            continue;
        UpcomingEvent event;
        event.identifier = entry.value(QLatin1String("identifier")).toString();
        event.name = name;
        const QJsonObject information = entry.value(QLatin1String("dateInformation")).toObject();
        event.date = eventDate(information);
        // Either key marks the whole day. The date keeps its time of day, so a view has to look at
        // this flag before showing it.
        event.allDay = information.value(QLatin1String("isAllDay")).toBool()
            || information.value(QLatin1String("ignoreTimeComponents")).toBool();
        event.venue = entry.value(QLatin1String("semantics"))
                          .toObject()
                          .value(QLatin1String("venueName"))
                          .toString();
        event.active = entry.value(QLatin1String("isActive")).toBool();
        // The additional fields come before the back fields, each in the order of the pass.
        event.fields = extraFields(entry.value(QLatin1String("additionalInfoFields")).toArray())
            + extraFields(entry.value(QLatin1String("backFields")).toArray());
        event.links = eventLinks(entry.value(QLatin1String("URLs")).toObject());
        events.append(event);
    }
    return events;
}

QList<FeaturedAction> featuredActions(const QJsonObject &pass)
{
    QList<FeaturedAction> actions;
    const QJsonArray entries = pass.value(QLatin1String("featuredActions")).toArray();
    for (const QJsonValue &value : entries) {
        if (actions.size() == maximumFeaturedActions)
            break;
        const QJsonObject entry = value.toObject();
        const QUrl url = safeLink(entry.value(QLatin1String("url")).toString());
        const QString type = entry.value(QLatin1String("type")).toString();
        // Skipped entries do not count towards the bound: with a bad entry followed by three good
        // ones, the first two good ones are returned.
        if (!type.isEmpty() && url.isValid())
            actions.append({type, url});
    }
    return actions;
}

} // namespace Tessary
