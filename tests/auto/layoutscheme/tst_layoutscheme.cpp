// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "layoutscheme_p.h"
#include "passbuilder.h"
#include "passextras_p.h"

#include <Tessary/pass.h>

#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Tessary;

namespace {

// The members of a poster event ticket that qualifies, and of a semantic boarding pass.
const QByteArray posterTicket = R"("eventTicket": {},
    "preferredStyleSchemes": ["posterEventTicket", "eventTicket"],
    "semantics": {"eventName": "Jazz Night", "venueName": "The Hall")";
// Like the ticket above, the text stops inside the open "semantics" object so that pass() can
// append more tags. Rows also change it by text replacement, so a replaced piece such as 533 must
// not occur elsewhere in it.
const QByteArray flight = R"("boardingPass": {"transitType": "PKTransitTypeAir"},
    "preferredStyleSchemes": ["semanticBoardingPass", "boardingPass"],
    "semantics": {"airlineCode": "FI", "flightNumber": 533,
        "passengerName": {"givenName": "John", "familyName": "Doe"},
        "departureAirportCode": "MUC", "departureCityName": "Munich",
        "departureLocationTimeZone": "Europe/Berlin",
        "destinationAirportCode": "KEF", "destinationCityName": "Reykjavik",
        "destinationLocationTimeZone": "Atlantic/Reykjavik",
        "originalBoardingDate": "2025-09-30T13:30:00Z",
        "originalDepartureDate": "2025-09-30T14:00:00Z",
        "originalArrivalDate": "2025-09-30T16:00:00Z")";

// Appends the extra semantics and closes two braces, one for the innermost open object and one for
// the pass. The members must therefore end inside an open object, which is why short fixtures end
// in "semantics": { or "x": {.
QJsonObject pass(const QByteArray &members, const QByteArray &moreSemantics = {})
{
    const QByteArray json = "{" + members + moreSemantics + "}}";
    const QJsonObject object = jsonObject(json);
    // Aborts the run, since a mistyped fixture would otherwise look like a pass without a style
    // and could fail or pass a row for the wrong reason.
    if (object.isEmpty())
        qFatal("fixture is no JSON: %s", json.constData());
    return object;
}

// Keeps the order in which the shortfalls were reported, so rows with two missing tags have to
// list them in that order.
QStringList shortfallKeys(const LayoutScheme &layout)
{
    QStringList keys;
    for (const SchemeShortfall &shortfall : layout.shortfalls)
        keys.append(shortfall.key);
    return keys;
}

} // namespace

// Covers the choice of a layout from the JSON, the loading of poster generic passes and the
// reading of upcoming events. The first and last work directly on JSON objects, while the middle
// one goes through a whole package and the public Pass interface.
class tst_LayoutScheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qualification_data();
    void qualification();
    void posterGenericLoadsAsGeneric_data();
    void posterGenericLoadsAsGeneric();
    void upcomingEvents();
};

void tst_LayoutScheme::qualification_data()
{
    QTest::addColumn<QJsonObject>("pass");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QStringList>("missing");

    // Without a last argument a row expects no shortfalls, so it also checks that a qualifying or
    // skipped scheme reports nothing.
    const auto row = [](const char *name, const QJsonObject &pass, const char *scheme,
                         std::initializer_list<const char *> missing = {}) {
        QStringList keys;
        for (const char *key : missing)
            keys.append(QString::fromLatin1(key));
        QTest::newRow(name) << pass << QString::fromLatin1(scheme) << keys;
    };
    // toObject() returns a copy, so the shortened semantics have to be inserted again. The pass is
    // taken by value, which leaves the shared base fixtures unchanged for later rows.
    const auto strip = [](QJsonObject pass, const char *tag) {
        QJsonObject semantics = pass.value(u"semantics").toObject();
        semantics.remove(QLatin1String(tag));
        pass.insert(QStringLiteral("semantics"), semantics);
        return pass;
    };
    const QJsonObject poster = pass(posterTicket);
    const QJsonObject boarding = pass(flight);

    // Poster event ticket
    row("poster qualifies", poster, "posterEventTicket");
    row("poster without event name", strip(poster, "eventName"), "eventTicket", {"eventName"});
    row("poster without venue name", strip(poster, "venueName"), "eventTicket", {"venueName"});
    // This adds a second eventName after the text one and relies on the later key winning. A value
    // of the wrong type counts as missing.
    row("poster with a numeric event name", pass(posterTicket, R"(, "eventName": 7)"),
        "eventTicket", {"eventName"});
    row("sports poster without teams", pass(posterTicket, R"(, "eventType": "PKEventTypeSports")"),
        "eventTicket", {"awayTeamAbbreviation", "homeTeamAbbreviation"});
    row("sports poster with teams",
        pass(posterTicket,
            R"(, "eventType": "PKEventTypeSports", "awayTeamAbbreviation": "AWY",
                 "homeTeamAbbreviation": "HOM")"),
        "posterEventTicket");
    row("live poster without performers",
        pass(posterTicket, R"(, "eventType": "PKEventTypeLivePerformance")"), "eventTicket",
        {"performerNames"});
    row("live poster with a performer text",
        pass(posterTicket,
            R"(, "eventType": "PKEventTypeLivePerformance", "performerNames": "Band")"),
        "eventTicket", {"performerNames"});
    // The tags are complete, but the style is wrong: the shortfall names the style key the scheme
    // requires, and the layout falls back to the card's own style.
    row("poster scheme on a store card",
        pass(R"("storeCard": {}, "preferredStyleSchemes": ["posterEventTicket"],
                "semantics": {"eventName": "A", "venueName": "B")"),
        "storeCard", {"eventTicket"});

    // Semantic boarding pass
    row("flight qualifies", boarding, "semanticBoardingPass");
    // A missing transit type does not rule the scheme out, whereas the different one in the next
    // row does.
    row("flight without transit type",
        pass(QByteArray(flight).replace(R"({"transitType": "PKTransitTypeAir"})", "{}")),
        "semanticBoardingPass");
    row("train", pass(QByteArray(flight).replace("PKTransitTypeAir", "PKTransitTypeTrain")),
        "boardingPass", {"boardingPass.transitType"});
    // The reverse of the numeric event name: the flight number has to be a number, and the text
    // "533" counts as missing.
    row("flight number as text", pass(QByteArray(flight).replace("533", "\"533\"")), "boardingPass",
        {"flightNumber"});
    row("airport time-zone spelling",
        pass(QByteArray(flight).replace("LocationTimeZone", "AirportTimeZone")),
        "semanticBoardingPass");
    // Either spelling of the tag would satisfy the scheme, so the shortfall names both, joined by
    // a bar.
    row("flight without arrival zone", strip(boarding, "destinationLocationTimeZone"),
        "boardingPass", {"destinationLocationTimeZone|destinationAirportTimeZone"});
    row("flight with a date that is no date",
        pass(QByteArray(flight).replace("2025-09-30T16:00:00Z", "tomorrow")), "boardingPass",
        {"originalArrivalDate"});
    row("flight without passenger or gate tags",
        strip(strip(boarding, "passengerName"), "airlineCode"), "boardingPass",
        {"airlineCode", "passengerName"});

    // Order of the schemes, and poster generic
    row("classic scheme first",
        pass(R"("eventTicket": {}, "preferredStyleSchemes": ["eventTicket", "posterEventTicket"],
                "semantics": {"eventName": "A", "venueName": "B")"),
        "eventTicket");
    row("unknown scheme skipped",
        pass(R"("eventTicket": {}, "preferredStyleSchemes": ["hologram", "posterEventTicket"],
                "semantics": {"eventName": "A", "venueName": "B")"),
        "posterEventTicket");
    row("no schemes", pass(R"("generic": {}, "semantics": {)"), "generic");
    // The poster scheme is listed and lacks its tags, yet no shortfall is expected: poster generic
    // is settled before the schemes count.
    row("poster generic beats the style key", pass(R"("posterGeneric": {}, "eventTicket": {},
                "preferredStyleSchemes": ["posterEventTicket"], "semantics": {)"),
        "posterGeneric");
    row("poster generic alone", pass(R"("posterGeneric": {}, "semantics": {)"), "posterGeneric");
    // The key has to hold an object to count. With the number 1 it is ignored and the coupon
    // decides.
    row("poster generic that is no object", pass(R"("posterGeneric": 1, "coupon": {}, "x": {)"),
        "coupon");
    row("no style", pass(R"("x": {)"), "");
}

void tst_LayoutScheme::qualification()
{
    QFETCH(QJsonObject, pass);
    QFETCH(QString, scheme);
    QFETCH(QStringList, missing);
    const LayoutScheme layout = resolveLayoutScheme(pass);
    QCOMPARE(layout.name, scheme);
    QCOMPARE(shortfallKeys(layout), missing);
}

// When both styles are present, loading differs from resolveLayoutScheme(): the layout prefers
// poster generic, but the loaded pass keeps the type and fields of the classic style.
void tst_LayoutScheme::posterGenericLoadsAsGeneric_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("primaryValue");

    QTest::newRow("poster generic only")
        << QByteArray(R"({"formatVersion": 1, "posterGeneric": {"primaryFields":
               [{"key": "a", "value": "poster"}]}})")
        << QStringLiteral("poster");
    QTest::newRow("classic style keeps its fields") << QByteArray(R"({"formatVersion": 1,
               "posterGeneric": {"primaryFields": [{"key": "a", "value": "poster"}]},
               "storeCard": {"primaryFields": [{"key": "a", "value": "classic"}]}})")
                                                    << QStringLiteral("classic");
}

void tst_LayoutScheme::posterGenericLoadsAsGeneric()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, primaryValue);
    const auto loaded = requirePass(passPackage(json));
    // The expected type is derived from the field value, so a row with another classic style than
    // a store card would need a column of its own.
    QCOMPARE(loaded->type(), primaryValue == u"poster" ? Pass::Generic : Pass::StoreCard);
    QCOMPARE(loaded->primaryFields().size(), 1);
    QCOMPARE(loaded->primaryFields().constFirst().value().toString(), primaryValue);
}

// Malformed entries are skipped, dates are read in their own zone, and the list is bounded.
void tst_LayoutScheme::upcomingEvents()
{
    QJsonArray entries = jsonArray(R"json([
        {"type": "event", "identifier": "a", "name": "Opening",
         "dateInformation": {"date": "2025-11-08T22:00:00Z", "timeZone": "America/New_York"},
         "semantics": {"venueName": "Hall"}, "isActive": true,
         "URLs": {"merchandiseURL": "https://example.org/shop", "bad": "javascript:alert(1)"},
         "backFields": [{"key": "k", "label": "Door", "value": "B"}]},
        {"type": "event", "identifier": "b", "name": "Later",
         "dateInformation": {"date": "2025-11-09T20:00:00Z", "isUnannounced": true}},
        {"type": "event", "identifier": "c", "name": "Unknown zone",
         "dateInformation": {"date": "2025-11-09T20:00:00Z", "timeZone": "Mars/Olympus"}},
        {"type": "event", "identifier": "no name"},
        "not an object"
    ])json");
    // Of the first five entries three are usable. With 100 copies of the first there are 103,
    // which tests the limit as long as maximumUpcomingEvents is lower.
    for (int i = 0; i < 100; ++i)
        entries.append(entries.at(0));
    // The qualifier is needed because the test function of the same name hides the library
    // function here.
    const QList<UpcomingEvent> events = Tessary::upcomingEvents(
        QJsonObject {{QStringLiteral("upcomingPassInformation"), entries}});
    QCOMPARE(events.size(), maximumUpcomingEvents);
    const UpcomingEvent &first = events.at(0);
    QCOMPARE(first.name, QStringLiteral("Opening"));
    QCOMPARE(first.date.timeZone().id(), QByteArray("America/New_York"));
    // 22:00 UTC on 8 November is 17:00 in New York, where standard time, five hours behind UTC,
    // applies by then.
    QCOMPARE(first.date.time(), QTime(17, 0));
    QCOMPARE(first.venue, QStringLiteral("Hall"));
    QVERIFY(first.active);
    // The https link stays and the javascript one is dropped.
    QCOMPARE(first.links.size(), 1);
    QCOMPARE(first.fields.size(), 1);
    // An unannounced date is left invalid although the entry contains one.
    QVERIFY(!events.at(1).date.isValid());
    // An unknown zone does not cost the event its date: the moment stays 20:00 UTC.
    QCOMPARE(events.at(2).date.toUTC().time(), QTime(20, 0));
    // The nameless entry and the plain string leave no gap, so the first copy of "Opening" follows
    // directly.
    QCOMPARE(events.at(3).name, QStringLiteral("Opening"));
}

QTEST_GUILESS_MAIN(tst_LayoutScheme)
#include "tst_layoutscheme.moc"
