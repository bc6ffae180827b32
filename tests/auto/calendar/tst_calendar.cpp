// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "calendar.h"
#include "passbuilder.h"

#include <QtCore/QJsonArray>
#include <QtTest/QTest>

#include <libical/ical.h>

#include <memory>

using namespace Tessary;
using TessaryCalendar::Calendar;

namespace {

// Tests the iCalendar text that Calendar writes by reading it back with libical. Rows of JSON
// become passes through passWith, addPass turns them into events, and parse accepts the resulting
// text only as a VCALENDAR without errors that meets libical's restrictions. The other helpers
// turn libical properties into QStrings and give an empty string for a missing one, which lets a
// test row write "absent" as an empty column. Event pointers taken from a parsed calendar are
// borrowed, so the Component that owns the tree has to outlive them.
struct ComponentDeleter
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// The calendar parsed back by libical; null when it does not parse or holds errors.
Component parse(const QByteArray &ical)
{
    // The parser hands over ownership, so wrapping the result at once frees it on the failing path
    // below too.
    Component calendar(icalparser_parse_string(ical.constData()));
    // The null test comes first because the later calls need a component. The parser records bad
    // lines as error properties inside the tree instead of failing, which is why a non-null result
    // is not enough and the errors are counted.
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT
        || icalcomponent_count_errors(calendar.get()) != 0
        || !icalrestriction_check(calendar.get()))
        return nullptr;
    return calendar;
}

// Gives the property's time as ISO text in UTC, or an empty string when the event has no such
// property, as with DTEND for a pass that has only a start.
QString utcText(const icalproperty *property)
{
    if (!property)
        return QString();
    // The clock digits are read as UTC. A start of 20:00+02:00 therefore matches the expected
    // 18:00Z only if the calendar wrote 18:00.
    const icaltimetype time = icalvalue_get_datetime(icalproperty_get_value(property));
    const QDateTime date = QDateTime::fromSecsSinceEpoch(
        qint64(icaltime_as_timet_with_zone(time, icaltimezone_get_utc_timezone())), Qt::UTC);
    return date.toString(Qt::ISODate);
}

QString textOf(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Returns the value as it is written in the calendar, without unescaping. That suits GEO, whose
// two numbers are compared as one string.
QString propertyText(icalcomponent *event, icalproperty_kind kind)
{
    const icalproperty *property = icalcomponent_get_first_property(event, kind);
    return property ? textOf(icalvalue_as_ical_string(icalproperty_get_value(property)))
                    : QString();
}

std::unique_ptr<Pass> passWith(const QJsonObject &extra)
{
    return requirePass(passPackage(genericPass(extra)));
}

QJsonObject primaryField(const QString &label, const QString &value)
{
    return {{QStringLiteral("primaryFields"),
        QJsonArray {fieldJson(QStringLiteral("p"), label, value)}}};
}

} // namespace

// The fixture has no members: each test makes its own passes and Calendar, so the tests do not
// depend on their order.
class tst_Calendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventParsesBack_data();
    void eventParsesBack();
    void foldsLongLines();
    void onlyPassesWithARelevantDate();
    void datesCalendarsKeep_data();
    void datesCalendarsKeep();
    void uidIsStable();
};

void tst_Calendar::eventParsesBack_data()
{
    // The extra column holds the keys given to the pass, and the others hold what libical must
    // read back. An empty end means that no DTEND is written.
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("location");

    const QString organisation = QStringLiteral("Opera House");
    // Both times move to UTC: 20:00+02:00 becomes 18:00Z and 23:00+02:00 becomes 21:00Z. The
    // event's description joins the organisation and the primary field, written as "label: value",
    // with a line break.
    QTest::newRow("interval with an offset")
        << QJsonObject {{QStringLiteral("relevantDates"),
                            QJsonArray {
                                QJsonObject {{QStringLiteral("startDate"),
                                                 QStringLiteral("2025-06-01T20:00:00+02:00")},
                                    {QStringLiteral("endDate"),
                                        QStringLiteral("2025-06-01T23:00:00+02:00")}}}},
               {QStringLiteral("description"), QStringLiteral("Tosca")},
               {QStringLiteral("organizationName"), organisation},
               {QStringLiteral("eventTicket"),
                   primaryField(QStringLiteral("Seat"), QStringLiteral("12A"))}}
        << QStringLiteral("2025-06-01T18:00:00Z") << QStringLiteral("2025-06-01T21:00:00Z")
        << QStringLiteral("Tosca") << QStringLiteral("Opera House\nSeat: 12A") << QString();
    // Without a description of its own, the pass lends its organisation to the summary as well.
    QTest::newRow("relevantDate alone")
        << QJsonObject {{QStringLiteral("relevantDate"), QStringLiteral("2025-02-01T08:00:00Z")},
               {QStringLiteral("organizationName"), organisation}}
        << QStringLiteral("2025-02-01T08:00:00Z") << QString() << organisation << organisation
        << QString();
    // Semicolon, comma, backslash and line break all have a meaning in iCalendar text and must be
    // escaped there. The expected columns hold the plain text, because libical undoes the
    // escaping.
    QTest::newRow("text that needs escaping")
        << QJsonObject {{QStringLiteral("relevantDate"), QStringLiteral("2025-02-01T08:00:00Z")},
               {QStringLiteral("description"), QStringLiteral("Row 3; seat 4, back\\side")},
               {QStringLiteral("organizationName"), QStringLiteral("Line one\nline two")}}
        << QStringLiteral("2025-02-01T08:00:00Z") << QString()
        << QStringLiteral("Row 3; seat 4, back\\side") << QStringLiteral("Line one\nline two")
        << QString();
    // The escape, the bell, the direction override U+202E and the control U+009B disappear, while
    // the printable characters between them stay, hence "]0;titleGate 5".
    QTest::newRow("controls dropped") << QJsonObject {{QStringLiteral("relevantDate"),
                                                          QStringLiteral("2025-02-01T08:00:00Z")},
        {QStringLiteral("description"), QStringLiteral("\x1b]0;title\x07Gate\u202e 5\u009b")}}
                                      << QStringLiteral("2025-02-01T08:00:00Z") << QString()
                                      << QStringLiteral("]0;titleGate 5") << QString() << QString();
    // The one row with coordinates; its non-empty location also switches on the GEO comparison in
    // the test.
    QTest::newRow("location") << QJsonObject {{QStringLiteral("relevantDate"),
                                                  QStringLiteral("2025-02-01T08:00:00Z")},
        {QStringLiteral("description"), QStringLiteral("Match")},
        {QStringLiteral("locations"),
            QJsonArray {QJsonObject {{QStringLiteral("latitude"), 52.5},
                {QStringLiteral("longitude"), 13.25},
                {QStringLiteral("relevantText"), QStringLiteral("Stadium, north gate")}}}}}
                              << QStringLiteral("2025-02-01T08:00:00Z") << QString()
                              << QStringLiteral("Match") << QString()
                              << QStringLiteral("Stadium, north gate");
}

void tst_Calendar::eventParsesBack()
{
    QFETCH(QJsonObject, extra);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, summary);
    QFETCH(QString, description);
    QFETCH(QString, location);

    const auto pass = passWith(extra);
    Calendar calendar;
    QVERIFY(calendar.addPass(*pass));
    const QByteArray ical = calendar.toICalendar();
    QVERIFY(ical.startsWith("BEGIN:VCALENDAR\r\n"));
    const Component parsed = parse(ical);
    QVERIFY2(parsed, ical.constData());
    QCOMPARE(icalcomponent_count_components(parsed.get(), ICAL_VEVENT_COMPONENT), 1);
    icalcomponent *event = icalcomponent_get_first_component(parsed.get(), ICAL_VEVENT_COMPONENT);
    QCOMPARE(utcText(icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY)), start);
    QCOMPARE(utcText(icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)), end);
    QCOMPARE(textOf(icalcomponent_get_summary(event)), summary);
    QCOMPARE(textOf(icalcomponent_get_description(event)), description);
    QCOMPARE(textOf(icalcomponent_get_location(event)), location);
    // Both properties are required in an event. Only their presence is checked, as the rows give
    // no expected value for them.
    QVERIFY(icalcomponent_get_first_property(event, ICAL_UID_PROPERTY));
    QVERIFY(icalcomponent_get_first_property(event, ICAL_DTSTAMP_PROPERTY));
    if (!location.isEmpty())
        QCOMPARE(propertyText(event, ICAL_GEO_PROPERTY), QStringLiteral("52.500000;13.250000"));
}

void tst_Calendar::foldsLongLines()
{
    // Each é takes two octets in UTF-8, so the text is 240 + 120 = 360 octets long and has to be
    // folded several times, with folds falling among two-octet characters.
    const QString description = QString(120, u'é') + QString(120, u'x');
    const auto pass
        = passWith({{QStringLiteral("relevantDate"), QStringLiteral("2025-02-01T08:00:00Z")},
            {QStringLiteral("description"), description}});
    Calendar calendar;
    QVERIFY(calendar.addPass(*pass));
    const QByteArray ical = calendar.toICalendar();
    // Splitting at the line feed leaves the carriage return on each line, and the piece after the
    // last line feed is empty and passes both checks.
    for (const QByteArray &line : ical.split('\n')) {
        QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
        // A fold never splits a character: each line is UTF-8 on its own.
        QCOMPARE(QString::fromUtf8(line).toUtf8(), line);
    }
    const Component parsed = parse(ical);
    QVERIFY(parsed);
    icalcomponent *event = icalcomponent_get_first_component(parsed.get(), ICAL_VEVENT_COMPONENT);
    QCOMPARE(textOf(icalcomponent_get_summary(event)), description);
}

void tst_Calendar::onlyPassesWithARelevantDate()
{
    // An expiry date alone gives no event: the pass is refused, and a calendar without events is
    // written as empty text, not as an empty VCALENDAR.
    const auto undated
        = passWith({{QStringLiteral("expirationDate"), QStringLiteral("2025-02-01T08:00:00Z")}});
    const auto dated
        = passWith({{QStringLiteral("relevantDate"), QStringLiteral("2025-02-01T08:00:00Z")}});
    Calendar calendar;
    QVERIFY(!calendar.addPass(*undated));
    QCOMPARE(calendar.eventCount(), 0);
    QVERIFY(calendar.toICalendar().isEmpty());
    QVERIFY(calendar.addPass(*dated));
    // Adding the same pass again makes a second event; the calendar does not merge duplicates.
    QVERIFY(calendar.addPass(*dated));
    const Component parsed = parse(calendar.toICalendar());
    QVERIFY(parsed);
    QCOMPARE(icalcomponent_count_components(parsed.get(), ICAL_VEVENT_COMPONENT), 2);
}

void tst_Calendar::datesCalendarsKeep_data()
{
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<bool>("kept");

    const auto interval = [](const QString &start, const QString &end) {
        return QJsonObject {{QStringLiteral("relevantDates"),
            QJsonArray {QJsonObject {
                {QStringLiteral("startDate"), start}, {QStringLiteral("endDate"), end}}}}};
    };
    const auto date = [](const QString &when) {
        return QJsonObject {{QStringLiteral("relevantDate"), when}};
    };
    // The first two rows enclose the limit, with 2999 kept and 3001 refused.
    QTest::newRow("year 2999") << date(QStringLiteral("2999-06-01T10:00:00Z")) << true;
    QTest::newRow("year 3001") << date(QStringLiteral("3001-06-01T10:00:00Z")) << false;
    QTest::newRow("year 9999") << date(QStringLiteral("9999-12-31T23:59:59Z")) << false;
    // The start alone would be accepted. An end in the year 3500 is enough to refuse the whole
    // pass.
    QTest::newRow("end after 3000")
        << interval(QStringLiteral("2025-06-01T20:00:00Z"), QStringLiteral("3500-01-01T00:00:00Z"))
        << false;
}

void tst_Calendar::datesCalendarsKeep()
{
    QFETCH(QJsonObject, extra);
    QFETCH(bool, kept);
    const auto pass = passWith(extra);
    Calendar calendar;
    QString warning;
    QCOMPARE(calendar.addPass(*pass, &warning), kept);
    // A warning is given exactly when the pass is refused, so the caller can tell the user why the
    // event is not there.
    QCOMPARE(warning.isEmpty(), kept);
    QCOMPARE(calendar.eventCount(), kept ? 1 : 0);
    if (kept)
        QVERIFY(parse(calendar.toICalendar()));
    else
        QVERIFY(calendar.toICalendar().isEmpty());
}

void tst_Calendar::uidIsStable()
{
    // Every call builds a new pass and a new Calendar, so equal results show that the UID comes
    // from the pass and not from the object that wrote it.
    const auto uidOf = [](const QString &serial) {
        const auto pass
            = passWith({{QStringLiteral("relevantDate"), QStringLiteral("2025-02-01T08:00:00Z")},
                {QStringLiteral("serialNumber"), serial},
                {QStringLiteral("passTypeIdentifier"), QStringLiteral("pass.org.example")}});
        Calendar calendar;
        calendar.addPass(*pass);
        const Component parsed = parse(calendar.toICalendar());
        return parsed ? textOf(icalcomponent_get_uid(
                   icalcomponent_get_first_component(parsed.get(), ICAL_VEVENT_COMPONENT)))
                      : QString();
    };
    QCOMPARE(uidOf(QStringLiteral("A1")), uidOf(QStringLiteral("A1")));
    QVERIFY(uidOf(QStringLiteral("A1")) != uidOf(QStringLiteral("A2")));
    // Two missing UIDs would also compare equal above, so the UID must be shown to exist.
    QVERIFY(!uidOf(QStringLiteral("A1")).isEmpty());
}

QTEST_GUILESS_MAIN(tst_Calendar)
#include "tst_calendar.moc"
