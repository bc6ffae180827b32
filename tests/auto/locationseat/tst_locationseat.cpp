// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/location.h>
#include <Tessary/pass.h>
#include <Tessary/seat.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QLocale>
#include <QtTest/QTest>

#include <limits>
#include <memory>
#include <utility>

using namespace Tessary;

namespace {

// Checks how Location and Seat turn JSON into numbers and text, both when built directly and when
// taken from a loaded pass. Rows supply raw JSON, which loadGenericPass() packs together with the
// catalog below, and the slots compare what the pass then returns. Seat text goes through that
// catalog and needs a pass; location text does neither. Wrong JSON types never stop a pass from
// loading here, they lead to empty values or defaults. noNumber is the result expected where the
// JSON holds no usable number.
const double noNumber = std::numeric_limits<double>::quiet_NaN();

// The catalog of the test passes. "EMPTY" is translated to an empty text on purpose, to see how a
// seat treats a field that is present but has nothing to show. Each raw string holds one entry, so
// the line breaks are added between them.
const QByteArray strings = QByteArray(R"("Gate 5" = "Tor 5";)"
                                      "\n"
                                      R"("SEC" = "Block B";)"
                                      "\n"
                                      R"("ROW" = "12";)"
                                      "\n"
                                      R"("EMPTY" = "";)");

// A generic pass with the given JSON members at the top level and an English catalog.
std::unique_ptr<Pass> loadGenericPass(const QByteArray &members)
{
    // The members are pasted into the pass as JSON text, and an empty array adds none. Callers
    // check the result before they use it.
    return loadPass(passPackage(
        genericPassJson(members), {{QStringLiteral("en.lproj/pass.strings"), strings}}));
}

QByteArray withSeats(const QByteArray &seats)
{
    // The argument is inserted as it is, so a row can give seats any JSON type. A string needs its
    // own quotes: "12C" in quotes gives {"seats": "12C"}.
    return "\"semantics\": {\"seats\": " + seats + '}';
}

// Ties a JSON key to the two Seat functions that belong to it, so that loops can check all fields
// alike.
struct SeatText
{
    QLatin1String key;
    QString (Seat::*text)() const;
    bool (Seat::*has)() const;
};

// Both verifyEmpty() and seatTexts() walk this table. A seat field that is not listed here is not
// covered by either of them.
const SeatText seatKeys[] = {
    {QLatin1String("seatSection"), &Seat::seatSection, &Seat::hasSeatSection},
    {QLatin1String("seatRow"), &Seat::seatRow, &Seat::hasSeatRow},
    {QLatin1String("seatNumber"), &Seat::seatNumber, &Seat::hasSeatNumber},
    {QLatin1String("seatAisle"), &Seat::seatAisle, &Seat::hasSeatAisle},
    {QLatin1String("seatLevel"), &Seat::seatLevel, &Seat::hasSeatLevel},
};

// A failing check returns from this helper only, so the calling slot goes on, though the test is
// still recorded as failed.
void verifyEmpty(const Seat &seat)
{
    for (const SeatText &t : seatKeys) {
        // The parentheses around seat.*t.text are needed, because a call binds tighter than the .*
        // operator. The key is passed as the failure text; it comes from a literal and so ends
        // with a null character.
        QVERIFY2((seat.*t.text)().isEmpty(), t.key.data());
        QVERIFY2(!(seat.*t.has)(), t.key.data());
    }
    QVERIFY(seat.asAirplaneSeat().isEmpty());
}

} // namespace

class tst_LocationSeat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void locationNumbers_data();
    void locationNumbers();
    void locations_data();
    void locations();
    void locationTextIsNotTranslated();
    void defaultLocation();
    void maximumDistance_data();
    void maximumDistance();
    void seats_data();
    void seats();
    void seatTexts_data();
    void seatTexts();
    void seatsWithoutPass();
    void movedFromSeatIsReassigned();
};

void tst_LocationSeat::initTestCase()
{
    // Makes the default locale independent of the machine that runs the test and fits it to the
    // en.lproj folder in the packages. The rows that expect translated text build on this.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void tst_LocationSeat::locationNumbers_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("altitude");

    QTest::newRow("integer and fraction, no altitude")
        << QByteArray(R"({"latitude": 48, "longitude": 11.5})") << 48.0 << 11.5 << noNumber;
    // A coordinate of 0 is a real place on the equator or the prime meridian, so it must not be
    // mixed up with a missing one. That is why NaN marks the gap and not 0.
    QTest::newRow("zero is no missing value")
        << QByteArray(R"({"latitude": 0, "longitude": 0, "altitude": 0})") << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative numbers")
        << QByteArray(R"({"latitude": -33.86, "longitude": -151.2, "altitude": -12})") << -33.86
        << -151.2 << -12.0;
    // Numbers written as strings are not converted: "48.2" gives NaN, not 48.2.
    QTest::newRow("numbers as strings")
        << QByteArray(R"({"latitude": "48.2", "longitude": "11", "altitude": "5"})") << noNumber
        << noNumber << noNumber;
    QTest::newRow("null, boolean and array")
        << QByteArray(R"({"latitude": null, "longitude": true, "altitude": [1]})") << noNumber
        << noNumber << noNumber;
    QTest::newRow("empty") << QByteArray("{}") << noNumber << noNumber << noNumber;
}

void tst_LocationSeat::locationNumbers()
{
    QFETCH(QByteArray, object);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, altitude);
    // QCOMPARE takes NaN as equal to NaN and unequal to any number.
    const Location location(jsonObject(object));
    QCOMPARE(location.latitude(), latitude);
    QCOMPARE(location.longitude(), longitude);
    QCOMPARE(location.altitude(), altitude);
}

void tst_LocationSeat::locations_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<QList<double>>("latitudes");

    QTest::newRow("missing") << QByteArray() << QList<double>();
    // The 5 in the middle becomes a location without coordinates. Dropping it would move latitude
    // 3 from index 2 to index 1, and positions would no longer match the array.
    QTest::newRow("in array order, non-object kept")
        << QByteArray(R"("locations": [{"latitude": 1}, 5, {"latitude": 3}])")
        << QList<double> {1.0, noNumber, 3.0};
    QTest::newRow("object instead of array")
        << QByteArray(R"("locations": {"latitude": 1})") << QList<double>();
}

void tst_LocationSeat::locations()
{
    QFETCH(QByteArray, members);
    QFETCH(QList<double>, latitudes);
    const auto pass = loadGenericPass(members);
    QVERIFY(pass);
    const QList<Location> locations = pass->locations();
    // Has to come before the loop, which uses the same index for both lists.
    QCOMPARE(locations.size(), latitudes.size());
    for (qsizetype i = 0; i < locations.size(); ++i)
        QCOMPARE(locations.at(i).latitude(), latitudes.at(i));
}

void tst_LocationSeat::locationTextIsNotTranslated()
{
    auto pass
        = loadGenericPass(R"("locations": [{"relevantText": "Gate 5"}, {"relevantText": 5}])");
    QVERIFY(pass);
    // Proves that the catalog is loaded and does translate "Gate 5". Without this, the
    // untranslated text below would prove nothing.
    QCOMPARE(pass->lookupMessage(QStringLiteral("Gate 5")), QStringLiteral("Tor 5"));
    const QList<Location> locations = pass->locations();
    // A location needs no pass once it is taken.
    pass.reset();
    QCOMPARE(locations.size(), 2);
    QCOMPARE(locations.at(0).relevantText(), QStringLiteral("Gate 5"));
    // The second relevantText is the number 5, which must not be turned into the text "5".
    QVERIFY(locations.at(1).relevantText().isEmpty());
}

void tst_LocationSeat::defaultLocation()
{
    const Location location;
    // NaN compares unequal even to itself, so a plain == could not find it.
    QVERIFY(qIsNaN(location.latitude()));
    QVERIFY(qIsNaN(location.longitude()));
    QVERIFY(qIsNaN(location.altitude()));
    QVERIFY(location.relevantText().isEmpty());
}

void tst_LocationSeat::maximumDistance_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<int>("distance");

    QTest::newRow("whole number") << QByteArray(R"("maxDistance": 250)") << 250;
    // The value counts, not the spelling: 250.0 is whole and is accepted as 250.
    QTest::newRow("whole number with fraction digits")
        << QByteArray(R"("maxDistance": 250.0)") << 250;
    QTest::newRow("zero") << QByteArray(R"("maxDistance": 0)") << 0;
    // Negative values are handed through unchanged, so a caller cannot assume a distance of at
    // least 0.
    QTest::newRow("negative") << QByteArray(R"("maxDistance": -3)") << -3;
    // From here on the value is not a whole number that fits an int, and 500 is expected in its
    // place. 250.5 is not rounded, and 3000000000 lies above the int limit of 2147483647.
    QTest::newRow("fraction") << QByteArray(R"("maxDistance": 250.5)") << 500;
    QTest::newRow("beyond int") << QByteArray(R"("maxDistance": 3000000000)") << 500;
    QTest::newRow("string") << QByteArray(R"("maxDistance": "250")") << 500;
    QTest::newRow("boolean") << QByteArray(R"("maxDistance": true)") << 500;
    QTest::newRow("missing") << QByteArray() << 500;
}

void tst_LocationSeat::maximumDistance()
{
    QFETCH(QByteArray, members);
    QFETCH(int, distance);
    const auto pass = loadGenericPass(members);
    QVERIFY(pass);
    QCOMPARE(pass->maximumDistance(), distance);
}

void tst_LocationSeat::seats_data()
{
    QTest::addColumn<QByteArray>("members");
    // asAirplaneSeat() of each seat, in list order.
    QTest::addColumn<QStringList>("airplaneSeats");

    QTest::newRow("no semantics") << QByteArray() << QStringList();
    // In this row and the next three the seats are in the wrong shape or place. The pass must
    // still load and report no seats at all.
    QTest::newRow("semantics is a string") << QByteArray(R"("semantics": "x")") << QStringList();
    QTest::newRow("seats is an object") << withSeats(R"({"seatRow": "12"})") << QStringList();
    QTest::newRow("seats is a string") << withSeats(R"("12C")") << QStringList();
    QTest::newRow("seats at the top level")
        << QByteArray(R"("seats": [{"seatRow": "12"}])") << QStringList();
    // The element that is no object still takes its place as an empty seat, so the list has two
    // entries and the real seat stays second.
    QTest::newRow("string element kept")
        << withSeats(R"(["12C", {"seatRow": "12", "seatNumber": "C"}])")
        << QStringList {QString(), QStringLiteral("12C")};
    QTest::newRow("number only") << withSeats(R"([{"seatNumber": "C"}])")
                                 << QStringList {QStringLiteral("C")};
    QTest::newRow("row only") << withSeats(R"([{"seatRow": "12"}])")
                              << QStringList {QStringLiteral("12")};
    // Row and number are joined as they stand: " 12 " and "C " give " 12 C ", with the inner space
    // coming from the row itself.
    QTest::newRow("no separator, no trimming")
        << withSeats(R"([{"seatRow": " 12 ", "seatNumber": "C "}])")
        << QStringList {QStringLiteral(" 12 C ")};
    // The numeric row is ignored, which leaves the number "C" alone.
    QTest::newRow("row as a number") << withSeats(R"([{"seatRow": 12, "seatNumber": "C"}])")
                                     << QStringList {QStringLiteral("C")};
    // The parts are translated before they are joined: ROW becomes 12, while C has no entry and
    // stays, giving 12C.
    QTest::newRow("translated row") << withSeats(R"([{"seatRow": "ROW", "seatNumber": "C"}])")
                                    << QStringList {QStringLiteral("12C")};
}

void tst_LocationSeat::seats()
{
    QFETCH(QByteArray, members);
    QFETCH(QStringList, airplaneSeats);
    const auto pass = loadGenericPass(members);
    QVERIFY(pass);
    QStringList actual;
    for (const Seat &seat : pass->seats())
        actual.append(seat.asAirplaneSeat());
    // Comparing whole lists also checks the count and the order of the seats.
    QCOMPARE(actual, airplaneSeats);
}

void tst_LocationSeat::seatTexts_data()
{
    QTest::addColumn<QString>("key");
    // The value is JSON text, so strings carry their quotes, while 12 and true stand without them
    // to give other types.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("section translated")
        << QStringLiteral("seatSection") << QByteArray(R"("SEC")") << QStringLiteral("Block B");
    // The key is present and holds text, yet the seat must report the field as missing, because
    // its translation is empty.
    QTest::newRow("section translated to nothing")
        << QStringLiteral("seatSection") << QByteArray(R"("EMPTY")") << QString();
    QTest::newRow("row translated")
        << QStringLiteral("seatRow") << QByteArray(R"("ROW")") << QStringLiteral("12");
    QTest::newRow("number untranslated")
        << QStringLiteral("seatNumber") << QByteArray(R"("C")") << QStringLiteral("C");
    QTest::newRow("number as a number")
        << QStringLiteral("seatNumber") << QByteArray("12") << QString();
    // Uses the same catalog entry as the location test. There "Gate 5" stays as it is, here it
    // becomes "Tor 5".
    QTest::newRow("aisle translated")
        << QStringLiteral("seatAisle") << QByteArray(R"("Gate 5")") << QStringLiteral("Tor 5");
    QTest::newRow("aisle translated to nothing")
        << QStringLiteral("seatAisle") << QByteArray(R"("EMPTY")") << QString();
    QTest::newRow("level untranslated")
        << QStringLiteral("seatLevel") << QByteArray(R"("Upper")") << QStringLiteral("Upper");
    QTest::newRow("level as a boolean")
        << QStringLiteral("seatLevel") << QByteArray("true") << QString();
}

void tst_LocationSeat::seatTexts()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, text);
    // For the first row this builds [{"seatSection": "SEC"}], a single seat with a single field.
    const auto pass = loadGenericPass(withSeats("[{\"" + key.toUtf8() + "\": " + value + "}]"));
    QVERIFY(pass);
    const QList<Seat> seats = pass->seats();
    QCOMPARE(seats.size(), 1);
    for (const SeatText &t : seatKeys) {
        // Only the field under test may have text. The other four must be empty, so a getter that
        // reads the wrong key is found as well.
        const QString expected = key == t.key ? text : QString();
        QCOMPARE((seats.first().*t.text)(), expected);
        // The has function follows the translated text and not the presence of the key, so it is
        // false for "EMPTY" and for values that are no strings.
        QCOMPARE((seats.first().*t.has)(), !expected.isEmpty());
    }
}

void tst_LocationSeat::seatsWithoutPass()
{
    verifyEmpty(Seat());
    // All five fields hold valid strings, but with a null pass the getters must return nothing,
    // not the raw text.
    verifyEmpty(Seat(jsonObject(R"({"seatSection": "A", "seatRow": "12", "seatNumber": "C",)"
                                R"( "seatAisle": "1", "seatLevel": "2"})"),
        nullptr));
}

void tst_LocationSeat::movedFromSeatIsReassigned()
{
    const auto pass = loadGenericPass(withSeats(R"([{"seatRow": "1", "seatNumber": "A"},)"
                                                R"( {"seatRow": "2", "seatNumber": "B"}])"));
    QVERIFY(pass);
    const QList<Seat> seats = pass->seats();
    QCOMPARE(seats.size(), 2);

    Seat first = seats.at(0);
    // From here first is only assigned to and not read until it has a new value. The same holds
    // for taken after its own move below.
    Seat taken(std::move(first));
    QCOMPARE(taken.asAirplaneSeat(), QStringLiteral("1A"));
    // Copies seat 2B into the moved-from object, which must then be fully usable again.
    first = seats.at(1);
    QCOMPARE(first.asAirplaneSeat(), QStringLiteral("2B"));

    Seat second;
    // Moves into a seat that was built without a pass. It must take over everything needed for its
    // text, or 1A would come out empty.
    second = std::move(taken);
    QCOMPARE(second.asAirplaneSeat(), QStringLiteral("1A"));
    // The temporary makes this a move assignment, the counterpart of the copy into first above.
    taken = Seat(seats.at(1));
    QCOMPARE(taken.asAirplaneSeat(), QStringLiteral("2B"));
}

QTEST_GUILESS_MAIN(tst_LocationSeat)
#include "tst_locationseat.moc"
