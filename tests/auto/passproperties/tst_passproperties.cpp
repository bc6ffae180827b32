// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "testfolder.h"

#include <Tessary/boardingpass.h>
#include <Tessary/pass.h>

#include <QtCore/QJsonArray>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

#include <memory>

using namespace Tessary;

namespace {

// A package that does not load shows up as a null pointer here, so each caller checks the result
// with QVERIFY before using it.
std::unique_ptr<Pass> load(const QJsonObject &passJson, const PackageFiles &files = {})
{
    return loadPass(passPackage(passJson, files));
}

// Gives the date whose clock reads day and time at the given offset. The clock time is first taken
// as UTC, then moved back by the offset to the real instant, then shown at that offset: 18:30 with
// 7200 becomes 16:30 UTC, which reads 18:30+02:00 again.
QDateTime withOffset(QDate day, QTime time, int seconds)
{
    return QDateTime(day, time, QTimeZone::utc()).addSecs(-seconds).toOffsetFromUtc(seconds);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. No state is kept in the class: each test builds
// its own package and loads its own pass.
class tst_PassProperties : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void translatesOnlyTheDescriptiveTexts();
    void wrongTypesGiveDefaults_data();
    void wrongTypesGiveDefaults();
    void voided_data();
    void voided();
    void dates_data();
    void dates();
    void relevantDates_data();
    void relevantDates();
    void semanticTags();
    void updateUrl_data();
    void updateUrl();
    void updateRequestUrl_data();
    void updateRequestUrl();
    void transitType_data();
    void transitType();
    void rawData();
    void readsFileAfterLoading();
};

// Qt Test calls this before every row of every test. Its place is here rather than in a one-time
// setup because failOnWarning() lasts only until the running test function ends. With a pattern
// that matches any text, reading even the malformed values below has to stay silent.
void tst_PassProperties::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// The same three strings serve as descriptive texts and as identifiers. A lookup wrongly applied
// to an identifier would therefore find an entry and show: passTypeIdentifier "desc" would come
// back as "Concert ticket".
void tst_PassProperties::translatesOnlyTheDescriptiveTexts()
{
    const QJsonObject json = genericPass(jsonObject(R"({
        "description": "desc", "organizationName": "org", "logoText": "logo",
        "passTypeIdentifier": "desc", "serialNumber": "org", "groupingIdentifier": "logo",
        "authenticationToken": "desc"})"));
    const QByteArray strings
        = "\"desc\" = \"Concert ticket\";\n\"org\" = \"Hall\";\n\"logo\" = \"HALL\";\n";
    const auto pass = load(json, {{QStringLiteral("en.lproj/pass.strings"), strings}});
    QVERIFY(pass);

    QCOMPARE(pass->description(), QStringLiteral("Concert ticket"));
    QCOMPARE(pass->organizationName(), QStringLiteral("Hall"));
    QCOMPARE(pass->logoText(), QStringLiteral("HALL"));
    // The raw value stays the key of the strings table, untranslated. It is asked for once with a
    // QString and once with a QLatin1String key, so both ways of calling are covered.
    QCOMPARE(pass->rawValue(QStringLiteral("description")), QJsonValue(QStringLiteral("desc")));
    QCOMPARE(pass->rawValue(QLatin1String("organizationName")), QJsonValue(QStringLiteral("org")));

    // The table has an entry for each of these values, yet they must come back as written in the
    // JSON.
    QCOMPARE(pass->passTypeIdentifier(), QStringLiteral("desc"));
    QCOMPARE(pass->serialNumber(), QStringLiteral("org"));
    QCOMPARE(pass->groupingIdentifier(), QStringLiteral("logo"));
    QCOMPARE(pass->authenticationToken(), QStringLiteral("desc"));
}

void tst_PassProperties::wrongTypesGiveDefaults_data()
{
    QTest::addColumn<QJsonValue>("value");

    // Undefined stands for a key that is left out, which a null value cannot express; null has a
    // row of its own.
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("number") << QJsonValue(7);
    // The boolean row holds false, as true would be a proper value for "voided" and the test
    // expects a pass that is not voided. For the same reason no row holds a string, the right type
    // for most of the keys.
    QTest::newRow("boolean") << QJsonValue(false);
    QTest::newRow("null") << QJsonValue(QJsonValue::Null);
    QTest::newRow("array") << QJsonValue(QJsonArray {QStringLiteral("x")});
    QTest::newRow("object") << QJsonValue(QJsonObject {{QStringLiteral("a"), 1}});
}

// Every top-level key holds the same wrongly typed value.
void tst_PassProperties::wrongTypesGiveDefaults()
{
    QFETCH(QJsonValue, value);
    const QStringList keys {QStringLiteral("description"), QStringLiteral("organizationName"),
        QStringLiteral("logoText"), QStringLiteral("passTypeIdentifier"),
        QStringLiteral("serialNumber"), QStringLiteral("groupingIdentifier"),
        QStringLiteral("authenticationToken"), QStringLiteral("expirationDate"),
        QStringLiteral("relevantDate"), QStringLiteral("voided"), QStringLiteral("webServiceURL")};
    // The "missing" row uses this object unchanged, so it relies on genericPass() bringing none of
    // the listed keys itself.
    QJsonObject json = genericPass();
    if (!value.isUndefined()) {
        for (const QString &key : keys)
            json.insert(key, value);
    }
    const auto pass = load(json);
    QVERIFY(pass);

    // The descriptive texts only need to be empty, while the identifiers and the token below must
    // be null strings. Returning "" instead of QString() for one of those would fail here.
    QVERIFY(pass->description().isEmpty());
    QVERIFY(pass->organizationName().isEmpty());
    QVERIFY(pass->logoText().isEmpty());
    QVERIFY(pass->passTypeIdentifier().isNull());
    QVERIFY(pass->serialNumber().isNull());
    QVERIFY(pass->groupingIdentifier().isNull());
    QVERIFY(pass->authenticationToken().isNull());
    QVERIFY(!pass->expirationDate().isValid());
    QVERIFY(!pass->relevantDate().isValid());
    QVERIFY(!pass->isVoided());
    QVERIFY(pass->webServiceUrl().isEmpty());
    // The update address is built on the web service address, so without the latter it must be
    // empty too, not a bare path.
    QVERIFY(pass->passUpdateUrl().isEmpty());
    // "semantics" is not among the replaced keys, so every row checks the default for an absent
    // key.
    QVERIFY(pass->semanticTags().isEmpty());
    // The typed getter falls back to a default, but the raw value still gives what the JSON holds,
    // or Undefined when the key is absent.
    QCOMPARE(pass->rawValue(QStringLiteral("voided")), value);
}

void tst_PassProperties::voided_data()
{
    QTest::addColumn<QJsonValue>("voided");
    QTest::addColumn<bool>("expected");

    QTest::newRow("true") << QJsonValue(true) << true;
    // Besides the JSON boolean, one string counts as true: exactly "true". The rows below vary its
    // case, add a space or use 1, and each of them must leave the pass valid.
    QTest::newRow("string true") << QJsonValue(QStringLiteral("true")) << true;
    QTest::newRow("false") << QJsonValue(false) << false;
    QTest::newRow("string True") << QJsonValue(QStringLiteral("True")) << false;
    QTest::newRow("string TRUE") << QJsonValue(QStringLiteral("TRUE")) << false;
    QTest::newRow("string true with a space") << QJsonValue(QStringLiteral("true ")) << false;
    QTest::newRow("string 1") << QJsonValue(QStringLiteral("1")) << false;
    QTest::newRow("empty string") << QJsonValue(QString()) << false;
    QTest::newRow("number 1") << QJsonValue(1) << false;
    QTest::newRow("array holding true") << QJsonValue(QJsonArray {true}) << false;
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
}

void tst_PassProperties::voided()
{
    QFETCH(QJsonValue, voided);
    QFETCH(bool, expected);
    QJsonObject json = genericPass();
    // Leaves the key out for the "missing" row, so the getter meets an object without it.
    if (!voided.isUndefined())
        json.insert(QStringLiteral("voided"), voided);
    const auto pass = load(json);
    QVERIFY(pass);
    QCOMPARE(pass->isVoided(), expected);
}

void tst_PassProperties::dates_data()
{
    QTest::addColumn<QString>("text");
    // An invalid date as the expected value marks a text that must be refused.
    QTest::addColumn<QDateTime>("expected");

    const QDate day(2024, 5, 1);
    const QTime time(18, 30);
    QTest::newRow("with offset") << QStringLiteral("2024-05-01T18:30:00+02:00")
                                 << withOffset(day, time, 7200);
    // The offset is -(5 * 3600 + 30 * 60) = -19800 seconds, so the instant is midnight UTC on 2
    // May. The text also leaves out the seconds, which must be accepted.
    QTest::newRow("negative offset")
        << QStringLiteral("2024-05-01T18:30-05:30") << withOffset(day, time, -19800);
    QTest::newRow("UTC") << QStringLiteral("2024-05-01T18:30:00Z")
                         << QDateTime(day, time, QTimeZone::utc());
    // A text without an offset means local time. The expected date is built in local time as well,
    // so the row holds in whatever time zone the test runs.
    QTest::newRow("local time") << QStringLiteral("2024-05-01T18:30:00") << QDateTime(day, time);
    // A date without a time means the start of that day, again in local time.
    QTest::newRow("date alone") << QStringLiteral("2024-05-01") << QDateTime(day, QTime(0, 0));
    QTest::newRow("not ISO") << QStringLiteral("05/01/2024 18:30") << QDateTime();
    // A year alone must not be completed to 1 January.
    QTest::newRow("year alone") << QStringLiteral("2024") << QDateTime();
    QTest::newRow("empty") << QString() << QDateTime();
}

void tst_PassProperties::dates()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    // Both keys get the same text, so one table covers both getters and they cannot drift apart in
    // what they accept.
    const auto pass = load(genericPass(
        {{QStringLiteral("expirationDate"), text}, {QStringLiteral("relevantDate"), text}}));
    QVERIFY(pass);
    for (const QDateTime &date : {pass->expirationDate(), pass->relevantDate()}) {
        QCOMPARE(date.isValid(), expected.isValid());
        // Two invalid dates have nothing further to compare.
        if (!expected.isValid())
            continue;
        QCOMPARE(date, expected);
        // QDateTime compares instants only: 18:30+02:00 equals 16:30 UTC. Comparing the offsets as
        // well catches a date that was converted on the way and lost the offset it was written
        // with.
        QCOMPARE(date.offsetFromUtc(), expected.offsetFromUtc());
    }
}

void tst_PassProperties::relevantDates_data()
{
    // The members are JSON text without the outer braces; the test puts them into an object beside
    // the style key.
    QTest::addColumn<QByteArray>("members");
    // Each interval as "start/end", an invalid date left empty, and the reference date.
    QTest::addColumn<QStringList>("intervals");
    QTest::addColumn<QString>("reference");

    // The intervals keep the order of the array, but the reference date is the earlier start, here
    // that of the second entry.
    QTest::newRow("intervals") << QByteArray(R"("relevantDates": [
               {"startDate": "2025-06-02T20:00:00Z", "endDate": "2025-06-02T23:00:00Z"},
               {"startDate": "2025-06-01T20:00:00Z", "endDate": "2025-06-01T23:00:00Z"}])")
                               << QStringList {QStringLiteral(
                                                   "2025-06-02T20:00:00Z/2025-06-02T23:00:00Z"),
                                      QStringLiteral("2025-06-01T20:00:00Z/2025-06-01T23:00:00Z")}
                               << QStringLiteral("2025-06-01T20:00:00Z");
    // A "date" and a "startDate" without an end read alike: an interval with a start and an
    // invalid end, written with nothing after the slash.
    QTest::newRow("a moment and a start alone")
        << QByteArray(R"("relevantDates": [{"date": "2025-06-03T10:00:00Z"},
               {"startDate": "2025-06-04T10:00:00Z"}])")
        << QStringList {QStringLiteral("2025-06-03T10:00:00Z/"),
               QStringLiteral("2025-06-04T10:00:00Z/")}
        << QStringLiteral("2025-06-03T10:00:00Z");
    // A usable "relevantDates" entry takes precedence over "relevantDate", even though the single
    // date is earlier here.
    QTest::newRow("before relevantDate")
        << QByteArray(R"("relevantDates": [{"startDate": "2025-06-05T10:00:00Z"}],
               "relevantDate": "2025-01-01T00:00:00Z")")
        << QStringList {QStringLiteral("2025-06-05T10:00:00Z/")}
        << QStringLiteral("2025-06-05T10:00:00Z");
    // Fallbacks
    QTest::newRow("relevantDate alone") << QByteArray(R"("relevantDate": "2025-02-01T08:00:00Z")")
                                        << QStringList {QStringLiteral("2025-02-01T08:00:00Z/")}
                                        << QStringLiteral("2025-02-01T08:00:00Z");
    // An entry needs a start that can be parsed. The end alone, the number, the string and "soon"
    // are all dropped, and as nothing remains, the single "relevantDate" steps in as an interval
    // without an end.
    QTest::newRow("no usable entry")
        << QByteArray(R"("relevantDates": [{"endDate": "2025-06-05T10:00:00Z"}, 3, "x",
               {"startDate": "soon"}], "relevantDate": "2025-02-01T08:00:00Z")")
        << QStringList {QStringLiteral("2025-02-01T08:00:00Z/")}
        << QStringLiteral("2025-02-01T08:00:00Z");
    // An object in place of the array counts as no entries. The expiration date then serves as the
    // reference date, but does not become an interval.
    QTest::newRow("expiration only")
        << QByteArray(R"("relevantDates": {}, "expirationDate": "2025-12-31T23:59:00Z")")
        << QStringList() << QStringLiteral("2025-12-31T23:59:00Z");
    // With no date at all, the reference date is invalid, which the test writes as an empty
    // string.
    QTest::newRow("no date") << QByteArray(R"("relevantDates": [])") << QStringList() << QString();
}

void tst_PassProperties::relevantDates()
{
    QFETCH(QByteArray, members);
    QFETCH(QStringList, intervals);
    QFETCH(QString, reference);
    const auto pass = load(jsonObject("{\"generic\": {}, " + members + '}'));
    QVERIFY(pass);
    // Writes a date in UTC to the second, as in "2025-06-03T10:00:00Z", and an invalid one as an
    // empty string, so the result does not depend on the local time zone.
    const auto text = [](const QDateTime &date) {
        return date.isValid() ? date.toUTC().toString(Qt::ISODate) : QString();
    };
    // Comparing the whole list checks the number and the order of the intervals along with their
    // dates.
    QStringList read;
    for (const auto &interval : pass->relevantDates())
        read.append(text(interval.first) + u'/' + text(interval.second));
    QCOMPARE(read, intervals);
    QCOMPARE(text(pass->referenceDate()), reference);
}

// The tags come back as the object in the JSON, nested arrays included, with nothing translated or
// reshaped.
void tst_PassProperties::semanticTags()
{
    const QJsonObject semantics
        = jsonObject(R"({"seats": [{"seatNumber": "4"}], "eventName": "X"})");
    const auto pass = load(genericPass({{QStringLiteral("semantics"), semantics}}));
    QVERIFY(pass);
    QCOMPARE(pass->semanticTags(), semantics);
}

void tst_PassProperties::updateUrl_data()
{
    QTest::addColumn<QJsonValue>("webServiceUrl");
    QTest::addColumn<QJsonValue>("passTypeIdentifier");
    QTest::addColumn<QJsonValue>("serialNumber");
    QTest::addColumn<QString>("expected");

    const QJsonValue id(QStringLiteral("pass.org.example"));
    const QJsonValue serial(QStringLiteral("A1"));
    const auto url = [](const char *text) { return QJsonValue(QString::fromLatin1(text)); };

    // The path of the service is kept and "/v1/passes/", the type identifier, a slash and the
    // serial number are appended.
    QTest::newRow("one segment") << url("https://example.org/passes") << id << serial
                                 << QStringLiteral("https://example.org/passes/v1/passes/"
                                                   "pass.org.example/A1");
    // The slash at the end of the service address is not merged with the appended one, hence the
    // double slash.
    QTest::newRow("trailing slash") << url("https://example.org/passes/") << id << serial
                                    << QStringLiteral("https://example.org/passes//v1/passes/"
                                                      "pass.org.example/A1");
    QTest::newRow("no path") << url("https://example.org") << id << serial
                             << QStringLiteral("https://example.org/v1/passes/pass.org.example/A1");
    // The new segments go at the end of the path, before the query: "/ws" grows while user, port,
    // "?client=7" and "#top" stay where they are.
    QTest::newRow("query and port kept")
        << url("http://user@example.org:8080/ws?client=7#top") << id << serial
        << QStringLiteral("http://user@example.org:8080/ws/v1/passes/pass.org.example/A1"
                          "?client=7#top");
    // A number is not taken as a serial number. Its segment stays empty, and the address ends in a
    // slash.
    QTest::newRow("numeric serial number")
        << url("https://example.org/ws") << id << QJsonValue(42)
        << QStringLiteral("https://example.org/ws/v1/passes/pass.org.example/");
    // A null identifier likewise leaves an empty segment, here between two slashes.
    QTest::newRow("no identifier") << url("https://example.org") << QJsonValue() << serial
                                   << QStringLiteral("https://example.org/v1/passes//A1");
    // An escape already in the service address is not escaped twice, while the serial number's
    // space and hash are escaped. A bare hash would begin the fragment and cut the serial number
    // to "A 1".
    QTest::newRow("encoded characters")
        << url("https://example.org/my%20passes") << id << QJsonValue(QStringLiteral("A 1#2"))
        << QStringLiteral("https://example.org/my%20passes/v1/passes/pass.org.example/A%201%232");
    QTest::newRow("missing") << QJsonValue() << id << serial << QString();
    // The bracket of the IPv6 host is never closed, so the address does not parse and there is no
    // update address either.
    QTest::newRow("not a URL") << url("http://[::1") << id << serial << QString();
}

void tst_PassProperties::updateUrl()
{
    QFETCH(QJsonValue, webServiceUrl);
    QFETCH(QJsonValue, passTypeIdentifier);
    QFETCH(QJsonValue, serialNumber);
    QFETCH(QString, expected);
    // A row's QJsonValue() goes in as JSON null, so the key is present but holds no string.
    const auto pass = load(genericPass({{QStringLiteral("webServiceURL"), webServiceUrl},
        {QStringLiteral("passTypeIdentifier"), passTypeIdentifier},
        {QStringLiteral("serialNumber"), serialNumber}}));
    QVERIFY(pass);
    // Both sides of a null value are empty here: toString() gives an empty string for anything
    // that is not a string.
    QCOMPARE(pass->webServiceUrl(), QUrl(webServiceUrl.toString(), QUrl::TolerantMode));
    // The fully encoded form keeps %20 and %23 visible; a decoded one would hide whether they were
    // escaped.
    QCOMPARE(pass->passUpdateUrl().toString(QUrl::FullyEncoded), expected);
    QCOMPARE(pass->passUpdateUrl().isEmpty(), expected.isEmpty());
}

// Here the identifier and the serial number must each stay a single path segment, whatever
// characters they hold.
void tst_PassProperties::updateRequestUrl_data()
{
    QTest::addColumn<QJsonValue>("passTypeIdentifier");
    QTest::addColumn<QJsonValue>("serialNumber");
    // The request path, fully encoded; empty when no request may be made.
    QTest::addColumn<QString>("path");

    const QJsonValue id(QStringLiteral("pass.org.example"));
    // Reads the literals as UTF-8, which the row with "Zürich" needs.
    const auto text = [](const char *value) { return QJsonValue(QString::fromUtf8(value)); };
    const QString prefix = QStringLiteral("/ws/v1/passes/pass.org.example/");

    QTest::newRow("plain") << id << text("A1") << prefix + QStringLiteral("A1");
    // Escaping the slashes makes the whole text one segment. The dots may stay, since a segment
    // such as "..%2F.." is not a dot segment.
    QTest::newRow("climbs out") << id << text("../../../../etc/x")
                                << prefix + QStringLiteral("..%2F..%2F..%2F..%2Fetc%2Fx");
    QTest::newRow("slash") << id << text("a/b") << prefix + QStringLiteral("a%2Fb");
    // The percent sign itself is escaped, so the receiver decodes "%252e" to the text "%2e" and
    // not to a dot.
    QTest::newRow("encoded dot") << id << text("%2e") << prefix + QStringLiteral("%252e");
    QTest::newRow("query and fragment")
        << id << text("a?b#c") << prefix + QStringLiteral("a%3Fb%23c");
    QTest::newRow("backslash and space")
        << id << text("a\\b c") << prefix + QStringLiteral("a%5Cb%20c");
    QTest::newRow("non-ASCII") << id << text("Zürich") << prefix + QStringLiteral("Z%C3%BCrich");
    QTest::newRow("identifier with a slash")
        << text("pass/../../admin") << text("A1")
        << QStringLiteral("/ws/v1/passes/pass%2F..%2F..%2Fadmin/A1");
    QTest::newRow("empty serial") << id << text("") << prefix;
    // A segment that is just "." or ".." cannot be kept by escaping, since dots are unreserved and
    // an escaped dot means the same. Such a value gives an empty address instead of a path that
    // would lead elsewhere.
    QTest::newRow("dot-dot serial") << id << text("..") << QString();
    QTest::newRow("dot serial") << id << text(".") << QString();
    QTest::newRow("dot-dot identifier") << text("..") << text("A1") << QString();
}

void tst_PassProperties::updateRequestUrl()
{
    QFETCH(QJsonValue, passTypeIdentifier);
    QFETCH(QJsonValue, serialNumber);
    QFETCH(QString, path);
    // The service address carries a query, so the test also sees that it ends up behind the
    // finished path.
    const auto pass = load(genericPass(
        {{QStringLiteral("webServiceURL"), QStringLiteral("https://example.org/ws?c=1")},
            {QStringLiteral("passTypeIdentifier"), passTypeIdentifier},
            {QStringLiteral("serialNumber"), serialNumber}}));
    QVERIFY(pass);
    const QUrl url = pass->passUpdateRequestUrl();
    QCOMPARE(url.isEmpty(), path.isEmpty());
    // Without an address there is no path to compare.
    if (path.isEmpty())
        return;
    QCOMPARE(url.path(QUrl::FullyEncoded), path);
    QCOMPARE(url.toString(QUrl::FullyEncoded),
        QStringLiteral("https://example.org") + path + QStringLiteral("?c=1"));
    // What a client sends after removing dot segments is the same path.
    QCOMPARE(url.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyEncoded), path);
}

void tst_PassProperties::transitType_data()
{
    // The style object is kept as JSON text, so that a row can also put something other than an
    // object in its place.
    QTest::addColumn<QByteArray>("boardingPass");
    QTest::addColumn<BoardingPass::TransitType>("expected");

    QTest::newRow("air") << QByteArray(R"({"transitType": "PKTransitTypeAir"})")
                         << BoardingPass::Air;
    QTest::newRow("boat") << QByteArray(R"({"transitType": "PKTransitTypeBoat"})")
                          << BoardingPass::Boat;
    QTest::newRow("bus") << QByteArray(R"({"transitType": "PKTransitTypeBus"})")
                         << BoardingPass::Bus;
    QTest::newRow("train") << QByteArray(R"({"transitType": "PKTransitTypeTrain"})")
                           << BoardingPass::Train;
    QTest::newRow("generic") << QByteArray(R"({"transitType": "PKTransitTypeGeneric"})")
                             << BoardingPass::Generic;
    // An unknown name and a known one in the wrong case both give Generic; names are matched
    // exactly.
    QTest::newRow("other name") << QByteArray(R"({"transitType": "PKTransitTypeTram"})")
                                << BoardingPass::Generic;
    QTest::newRow("lower case") << QByteArray(R"({"transitType": "pktransittypeair"})")
                                << BoardingPass::Generic;
    QTest::newRow("number") << QByteArray(R"({"transitType": 0})") << BoardingPass::Generic;
    QTest::newRow("missing") << QByteArray("{}") << BoardingPass::Generic;
    // A string in place of the style object still has to load as a boarding pass, as the key alone
    // decides the type.
    QTest::newRow("not an object") << QByteArray(R"("PKTransitTypeAir")") << BoardingPass::Generic;
}

// The outer object says Bus in every row. If the type were read from there, the "missing" row
// would give Bus instead of Generic.
void tst_PassProperties::transitType()
{
    QFETCH(QByteArray, boardingPass);
    QFETCH(BoardingPass::TransitType, expected);
    // The key is read from the style object only.
    const auto pass
        = loadPass(passPackage(QByteArray(R"({"transitType": "PKTransitTypeBus", "boardingPass": )")
            + boardingPass + QByteArray("}")));
    // The cast gives null if loading chose another kind of pass for the "boardingPass" key.
    const auto *boarding = qobject_cast<const BoardingPass *>(pass.get());
    QVERIFY(boarding);
    QCOMPARE(boarding->transitType(), expected);
}

void tst_PassProperties::rawData()
{
    const QByteArray package = passPackage(genericPass(),
        {{QStringLiteral("en.lproj/pass.strings"), QByteArray("\"a\" = \"b\";")},
            {QStringLiteral("icon.png"), pngBytes(QSize(4, 4))}});
    const auto pass = loadPass(package);
    QVERIFY(pass);
    // Asked for twice, because the first read must not use up the data or leave the second one
    // starting at the end.
    QCOMPARE(pass->rawData(), package);
    QCOMPARE(pass->rawData(), package);
    QVERIFY(Pass::fromData(pass->rawData(), pass.get()));
    // The archive reads through the same device afterwards.
    QCOMPARE(pass->icon().size(), QSize(4, 4));

    // A pass that was not loaded from a package has no bytes to return.
    QVERIFY(Pass(Pass::Generic).rawData().isEmpty());
    QCOMPARE(BoardingPass().transitType(), BoardingPass::Generic);
}

// No GUI application is created; the images in these tests are QImage objects, which work without
// one. The macro needs only the class declaration, so the slot defined after it runs as well.
QTEST_GUILESS_MAIN(tst_PassProperties)
// A package larger than what loading reads ahead: reads after loading, the whole package and
// images, go to the file itself and still find everything in place.
void tst_PassProperties::readsFileAfterLoading()
{
    QImage noise(QSize(96, 96), QImage::Format_ARGB32);
    for (int y = 0; y < noise.height(); ++y) {
        // Each channel keeps the low eight bits of its term, so neighbouring pixels differ widely
        // and PNG finds little to compress. At x = 10, y = 3 red is 370 ^ 33 = 339, kept as 83,
        // green is 159 ^ 10 = 149 and blue is 870, kept as 102.
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgba(x * 37 ^ y * 11, y * 53 ^ x, (x * y) * 29, 255));
    }
    const QByteArray noisePng = imageBytes(noise);
    QVERIFY(!noisePng.isEmpty());
    // Guards the premise of the test. If the picture compressed well, the package could be small
    // enough to be read at once, and the checks below would pass without going back to the file.
    QVERIFY(noisePng.size() > 16 * 1024);
    const QByteArray package = passPackage(genericPass(),
        {{QStringLiteral("strip.png"), noisePng},
            {QStringLiteral("en.lproj/pass.strings"), QByteArray("\"a\" = \"b\";")},
            {QStringLiteral("icon.png"), pngBytes(QSize(4, 4))}});
    // Declared before the pass, so the pass is destroyed first and the folder outlives it.
    TestFolder folder;
    QVERIFY(folder.isValid());
    const QString fileName = folder.write(QStringLiteral("pass.pkpass"), package);
    QVERIFY(!fileName.isEmpty());

    const std::unique_ptr<Pass> pass(Pass::fromFile(fileName));
    QVERIFY(pass);
    // The reads alternate between single entries and the whole package. Each one moves through the
    // file, and the next has to find its own place again.
    QCOMPARE(pass->lookupMessage(QStringLiteral("a")), QStringLiteral("b"));
    QCOMPARE(pass->icon().size(), QSize(4, 4));
    QCOMPARE(pass->rawData(), package);
    // QImage counts images of different formats as unequal, and a decoded PNG may have another
    // format, so the picture is converted before its pixels are compared.
    QCOMPARE(pass->strip().convertToFormat(QImage::Format_ARGB32), noise);
    QCOMPARE(pass->rawData(), package);
}

#include "tst_passproperties.moc"
