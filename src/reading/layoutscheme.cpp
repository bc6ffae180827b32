// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "layoutscheme_p.h"
#include "passkeys_p.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>

namespace Tessary {

namespace {

// Decides which layout a pass gets and records what it lacks for the ones it asked for and did not
// get. resolveLayoutScheme() picks the layout; for each semantic layout asked for it goes through
// schemeShortfalls() to that layout's own rule. Each rule fills a ShortfallList from the pass and
// its semantics object, and an empty list means the pass qualifies. The rules go on after a
// shortfall, so a refusal names everything missing at once.
const QLatin1String semanticsKey("semantics");

// Gathers the shortfalls of one scheme. Each require method adds at most one entry: MissingTag
// when the key is absent, WrongType when its value does not fit. A JSON null is present, so it
// counts as WrongType.
class ShortfallList
{
public:
    ShortfallList(const QJsonObject &semantics, QLatin1String scheme)
        : m_semantics(semantics)
        , m_scheme(scheme)
    { }

    void add(SchemeShortfall::Kind kind, const QString &key, const QString &expected = {})
    {
        m_list.append({m_scheme, kind, key, expected});
    }
    void requireText(QLatin1String tag)
    {
        const QJsonValue value = m_semantics.value(tag);
        if (value.isUndefined())
            add(SchemeShortfall::MissingTag, tag);
        else if (!value.isString() || value.toString().isEmpty())
            add(SchemeShortfall::WrongType, tag, QStringLiteral("string"));
    }
    void requireType(QLatin1String tag, QJsonValue::Type type, const QString &typeName)
    {
        const QJsonValue value = m_semantics.value(tag);
        if (value.isUndefined())
            add(SchemeShortfall::MissingTag, tag);
        else if (value.type() != type)
            add(SchemeShortfall::WrongType, tag, typeName);
    }
    void requireDate(QLatin1String tag)
    {
        const QJsonValue value = m_semantics.value(tag);
        // toString() gives an empty string for a value that is no string, and that does not parse
        // as a date. A number thus ends up as WrongType without a test of its own.
        if (value.isUndefined())
            add(SchemeShortfall::MissingTag, tag);
        else if (!QDateTime::fromString(value.toString(), Qt::ISODateWithMs).isValid())
            add(SchemeShortfall::WrongType, tag, QStringLiteral("date"));
    }
    void requireTextList(QLatin1String tag)
    {
        const QJsonValue value = m_semantics.value(tag);
        const QJsonArray list = value.toArray();
        // all_of is true for an empty list, and toArray() turns a value that is no array into one.
        // Both cases therefore need their own test below.
        const bool texts = std::all_of(
            list.begin(), list.end(), [](const QJsonValue &v) { return v.isString(); });
        if (value.isUndefined())
            add(SchemeShortfall::MissingTag, tag);
        else if (!value.isArray() || list.isEmpty() || !texts)
            add(SchemeShortfall::WrongType, tag, QStringLiteral("string list"));
    }
    // Moves the list out, so this must be the last call on the collector.
    QList<SchemeShortfall> take() { return std::move(m_list); }

private:
    QJsonObject m_semantics;
    QLatin1String m_scheme;
    QList<SchemeShortfall> m_list;
};

// Two venue tags rather than four: wallets that draw the poster from the event and venue
// names alone show it to more people, and the region and room are drawn only when present.
QList<SchemeShortfall> posterEventTicketShortfalls(const QJsonObject &pass)
{
    // A missing semantics object, or a value of another type, becomes an empty object here. The
    // pass then fails tag by tag instead of needing a separate case.
    const QJsonObject semantics = pass.value(semanticsKey).toObject();
    ShortfallList list(semantics, posterEventTicketScheme);
    if (!pass.value(QLatin1String("eventTicket")).isObject())
        list.add(SchemeShortfall::MissingStyle, QStringLiteral("eventTicket"));
    list.requireText(QLatin1String("eventName"));
    list.requireText(QLatin1String("venueName"));
    // The event type is itself optional: without one, or with one not named below, the event and
    // venue names suffice. A sports event that has only homeTeamAbbreviation beyond those gets one
    // shortfall, for awayTeamAbbreviation.
    const QString eventType = semantics.value(QLatin1String("eventType")).toString();
    if (eventType == QLatin1String("PKEventTypeSports")) {
        list.requireText(QLatin1String("awayTeamAbbreviation"));
        list.requireText(QLatin1String("homeTeamAbbreviation"));
    } else if (eventType == QLatin1String("PKEventTypeLivePerformance")) {
        list.requireTextList(QLatin1String("performerNames"));
    }
    return list.take();
}

// Either spelling satisfies the rule, so a lack of both is one shortfall, with the key
// "departureLocationTimeZone|departureAirportTimeZone" for the departure. A zone that is empty or
// no string counts as missing, not as a wrong type.
void requireTimeZone(ShortfallList &list, const QJsonObject &semantics, QLatin1String end)
{
    const QString location = end + QLatin1String("LocationTimeZone");
    const QString airport = end + QLatin1String("AirportTimeZone");
    if (airportTimeZone(semantics, end).isEmpty())
        list.add(SchemeShortfall::MissingTag, location + u'|' + airport);
}

// A boarding pass without a transit type but with every airline tag is taken for a flight,
// as its issuer plainly meant; any other stated kind of transit keeps the classic card.
QList<SchemeShortfall> semanticBoardingPassShortfalls(const QJsonObject &pass)
{
    const QJsonObject semantics = pass.value(semanticsKey).toObject();
    ShortfallList list(semantics, semanticBoardingPassScheme);
    const QJsonValue style = pass.value(QLatin1String("boardingPass"));
    if (!style.isObject()) {
        list.add(SchemeShortfall::MissingStyle, QStringLiteral("boardingPass"));
    } else {
        const QJsonValue transit = style.toObject().value(QLatin1String("transitType"));
        // Only an absent transitType is forgiven. A null or a number is present and reads as an
        // empty string, so it is reported as WrongTransit.
        if (!transit.isUndefined() && transit.toString() != QLatin1String("PKTransitTypeAir"))
            list.add(SchemeShortfall::WrongTransit, QStringLiteral("boardingPass.transitType"),
                QStringLiteral("PKTransitTypeAir"));
    }
    list.requireText(QLatin1String("airlineCode"));
    list.requireType(QLatin1String("flightNumber"), QJsonValue::Double, QStringLiteral("number"));
    list.requireType(QLatin1String("passengerName"), QJsonValue::Object, QStringLiteral("object"));
    list.requireText(QLatin1String("departureAirportCode"));
    list.requireText(QLatin1String("departureCityName"));
    requireTimeZone(list, semantics, QLatin1String("departure"));
    list.requireText(QLatin1String("destinationAirportCode"));
    list.requireText(QLatin1String("destinationCityName"));
    requireTimeZone(list, semantics, QLatin1String("destination"));
    list.requireDate(QLatin1String("originalBoardingDate"));
    list.requireDate(QLatin1String("originalDepartureDate"));
    list.requireDate(QLatin1String("originalArrivalDate"));
    return list.take();
}

} // namespace

QString airportTimeZone(const QJsonObject &semantics, QLatin1String end)
{
    // The order decides when both spellings are present: the location one wins. An empty or
    // non-string value does not stop the search, so the airport spelling can still supply the
    // zone.
    for (const QLatin1String suffix :
        {QLatin1String("LocationTimeZone"), QLatin1String("AirportTimeZone")}) {
        const QString zone = semantics.value(end + suffix).toString();
        if (!zone.isEmpty())
            return zone;
    }
    return {};
}

// An unknown name also gives an empty list, so a caller must know the scheme before taking that
// for a yes; resolveLayoutScheme() passes only the two known names.
QList<SchemeShortfall> schemeShortfalls(const QJsonObject &pass, QLatin1String scheme)
{
    if (scheme == posterEventTicketScheme)
        return posterEventTicketShortfalls(pass);
    if (scheme == semanticBoardingPassScheme)
        return semanticBoardingPassShortfalls(pass);
    return {};
}

// Example: an eventTicket pass prefers ["posterEventTicket", "eventTicket"] but has no venueName.
// The first entry adds one shortfall, the second equals the classic style and ends the walk, and
// the name becomes "eventTicket" with that shortfall kept.
LayoutScheme resolveLayoutScheme(const QJsonObject &pass)
{
    LayoutScheme layout;
    const int index = styleIndex(pass);
    layout.classicStyle = index >= 0 ? QString(passStyleKeys[index]) : QString();
    // This returns before the preferences are read, so a poster generic pass reports no
    // shortfalls, whatever else it asks for.
    if (pass.value(posterGenericKey).isObject()) {
        layout.name = posterGenericKey;
        return layout;
    }
    // A poster generic value that is no object leaves the classic style, or an empty generic.
    const QString classic = layout.classicStyle.isEmpty() && pass.contains(posterGenericKey)
        ? QStringLiteral("generic")
        : layout.classicStyle;
    const QJsonArray preferred = pass.value(QLatin1String("preferredStyleSchemes")).toArray();
    for (const QJsonValue &entry : preferred) {
        const QString scheme = entry.toString();
        // A classic scheme named first is a request for the classic card.
        if (!scheme.isEmpty() && scheme == classic)
            break;
        // An entry that matches neither name is passed over without a shortfall, so schemes this
        // code does not know do not block later ones.
        for (const QLatin1String known : {posterEventTicketScheme, semanticBoardingPassScheme}) {
            if (scheme != known)
                continue;
            QList<SchemeShortfall> shortfalls = schemeShortfalls(pass, known);
            if (shortfalls.isEmpty()) {
                layout.name = known;
                return layout;
            }
            // Shortfalls of one scheme are appended together, which reasonsByScheme() relies on
            // when it groups neighbours. They stay in the result even if a later entry qualifies.
            layout.shortfalls += shortfalls;
        }
    }
    layout.name = classic;
    return layout;
}

QList<QLatin1String> layoutSchemeKeys()
{
    // newerLayoutValues() copies a pass by these keys. A key the rule reads but this list lacks
    // would be absent from that copy, and the layout chosen from it could differ from the one
    // chosen from the full pass.
    QList<QLatin1String> keys(std::begin(passStyleKeys), std::end(passStyleKeys));
    keys << posterGenericKey << QLatin1String("preferredStyleSchemes") << semanticsKey;
    return keys;
}

} // namespace Tessary
