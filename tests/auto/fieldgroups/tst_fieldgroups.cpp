// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/field.h>
#include <Tessary/pass.h>

#include <QtCore/QJsonArray>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <initializer_list>
#include <memory>

using namespace Tessary;

namespace {

// Loads small passes from JSON text and checks how Pass hands out their fields: by group, by
// auxiliary row, by key and as a map. load() wraps the JSON in a package and parses it with
// Pass::fromData(); loadGeneric() adds the outer object around a style. Its callers verify the
// pointer before they use the pass. Field lists are reduced to their keys or labels, so one
// comparison covers content and order. init() makes warnings fail the tests, so odd JSON must be
// read silently.
std::unique_ptr<Pass> load(const QByteArray &json, const PackageFiles &files = {})
{
    return std::unique_ptr<Pass>(Pass::fromData(passPackage(json, files)));
}

// A generic pass whose style object is the given JSON.
std::unique_ptr<Pass> loadGeneric(const QByteArray &style)
{
    // The argument must be a complete JSON value: "{}" becomes {"generic": {}}.
    return load(QByteArray(R"({"generic": )") + style + QByteArray("}"));
}

// A field without a usable key adds an empty string, so the result is as long as the field list
// and positions still match.
QStringList keys(const QList<Field> &fields)
{
    QStringList result;
    for (const Field &field : fields)
        result.append(field.key());
    return result;
}

QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *name : list)
        result.append(QString::fromLatin1(name));
    return result;
}

QStringList labels(const QList<Field> &fields)
{
    QStringList result;
    for (const Field &field : fields)
        result.append(field.label());
    return result;
}

} // namespace

class tst_FieldGroups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listsEachGroup();
    void auxiliaryRows_data();
    void auxiliaryRows();
    void nonObjectElements();
    void findsByKey_data();
    void findsByKey();
    void readsOnlyTheStyleObject();
    void missingGroups_data();
    void missingGroups();
};

void tst_FieldGroups::init()
{
    // Qt Test drops this rule after each test function, so it is set in init(), which runs before
    // each of them, and not once in initTestCase().
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void tst_FieldGroups::listsEachGroup()
{
    // The groups are written in a different order from the one expected below, and a1 with row 1
    // stands before a2, which has no row.
    const auto pass = load(R"({"eventTicket": {
        "secondaryFields": [{"key": "s1"}],
        "primaryFields": [{"key": "p1", "label": "seat.label"}, {"key": "p2"}],
        "headerFields": [{"key": "h1"}, {"key": "h2"}],
        "backFields": [{"key": "b1"}],
        "auxiliaryFields": [{"key": "a1", "row": 1}, {"key": "a2"}]}})",
        {{QStringLiteral("en.lproj/pass.strings"), QByteArray(R"("seat.label" = "Seat";)")}});
    QVERIFY(pass);

    // The unfiltered list keeps the array order; it is not sorted by row.
    QCOMPARE(keys(pass->auxiliaryFields()), names({"a1", "a2"}));
    QCOMPARE(keys(pass->backFields()), names({"b1"}));
    QCOMPARE(keys(pass->headerFields()), names({"h1", "h2"}));
    QCOMPARE(keys(pass->primaryFields()), names({"p1", "p2"}));
    QCOMPARE(keys(pass->secondaryFields()), names({"s1"}));
    // Fields reach the catalog of the pass they come from.
    QCOMPARE(pass->primaryFields().first().label(), QStringLiteral("Seat"));

    // fields() goes through auxiliary, back, header, primary and secondary, with array order
    // inside a group. The keys are chosen so that this is also their alphabetical order, which
    // lets the same list check the sorted keys of the QVariantMap.
    const QStringList fixedOrder = names({"a1", "a2", "b1", "h1", "h2", "p1", "p2", "s1"});
    QCOMPARE(keys(pass->fields()), fixedOrder);
    const QVariantMap map = pass->fieldsVariantMap();
    QCOMPARE(map.keys(), fixedOrder);
    QCOMPARE(map.value(QStringLiteral("p1")).value<Field>().label(), QStringLiteral("Seat"));
}

// The row column is the filter passed in, where a negative number means no filter. rowCount is the
// highest row in use plus one, and does not depend on the filter.
void tst_FieldGroups::auxiliaryRows_data()
{
    QTest::addColumn<QByteArray>("auxiliaryFields");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("rowCount");

    const QByteArray twoRows = R"([{"key": "a", "row": 1}, {"key": "b"},
                                   {"key": "c", "row": 1}, {"key": "d", "row": 0}])";
    // A field without a row belongs to row 0, so b comes along with d.
    QTest::newRow("row 0") << twoRows << 0 << names({"b", "d"}) << 2;
    QTest::newRow("row 1 in array order") << twoRows << 1 << names({"a", "c"}) << 2;
    QTest::newRow("no filter") << twoRows << -1 << names({"a", "b", "c", "d"}) << 2;
    QTest::newRow("empty row") << twoRows << 2 << QStringList() << 2;

    const QByteArray noRows = R"([{"key": "a"}, {"key": "b"}])";
    QTest::newRow("no rows, row 0") << noRows << 0 << names({"a", "b"}) << 1;
    QTest::newRow("no rows, row 1") << noRows << 1 << QStringList() << 1;

    const QByteArray gap = R"([{"key": "a", "row": 2}, {"key": "b", "row": 0}])";
    // Row 1 is empty but still counts: the highest row is 2, which makes three rows.
    QTest::newRow("gap counts") << gap << 1 << QStringList() << 3;

    const QByteArray oddRows = R"([{"key": "a", "row": "1"}, {"key": "b", "row": 1.5},
                                   {"key": "c", "row": -4}, 7])";
    // The string "1" and the fraction 1.5 are read as row 0, and so is the bare 7, which becomes a
    // field with an empty key. The field c at row -4 is not among them.
    QTest::newRow("odd rows are row 0") << oddRows << 0 << names({"a", "b", ""}) << 1;
    // Like -1, this filter returns the whole list; it does not pick c by its own row.
    QTest::newRow("negative row") << oddRows << -4 << names({"a", "b", "c", ""}) << 1;

    QTest::newRow("missing") << QByteArray() << 0 << QStringList() << 1;
    QTest::newRow("not an array") << QByteArray(R"({"key": "a"})") << 0 << QStringList() << 1;
}

void tst_FieldGroups::auxiliaryRows()
{
    QFETCH(QByteArray, auxiliaryFields);
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    QFETCH(int, rowCount);
    // An empty column means that the member is left out. Joining it in would give
    // {"auxiliaryFields": }, which is not valid JSON.
    const auto pass = loadGeneric(auxiliaryFields.isEmpty()
            ? QByteArray("{}")
            : QByteArray(R"({"auxiliaryFields": )") + auxiliaryFields + QByteArray("}"));
    QVERIFY(pass);
    QCOMPARE(keys(pass->auxiliaryFieldsInRow(row)), expected);
    QCOMPARE(pass->auxiliaryFieldsRowCount(), rowCount);
}

// Elements that are not objects stay in the list as empty fields and are not dropped, so the field
// with key k keeps its fifth place.
void tst_FieldGroups::nonObjectElements()
{
    const auto pass = loadGeneric(R"({"backFields": [1, "gate", null, [], {"key": "k"}]})");
    QVERIFY(pass);
    const QList<Field> fields = pass->backFields();
    QCOMPARE(keys(fields), names({"", "", "", "", "k"}));
    QCOMPARE(labels(fields), names({"", "", "", "", ""}));
    for (const Field &field : fields) {
        QVERIFY(!field.value().isValid());
        QCOMPARE(field.row(), 0);
    }
}

// A key can occur more than once. field() returns the first match in the fixed group order, while
// the map keeps the last, because a later insert replaces an earlier one.
void tst_FieldGroups::findsByKey_data()
{
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // The labels tell the fields apart.
    QTest::newRow("back before primary")
        << QByteArray(R"({"primaryFields": [{"key": "k", "label": "primary"}],
                          "backFields": [{"key": "k", "label": "back"}]})")
        << QStringLiteral("k") << QStringLiteral("back") << QStringLiteral("primary");
    QTest::newRow("auxiliary before secondary")
        << QByteArray(R"({"secondaryFields": [{"key": "k", "label": "secondary"}],
                          "auxiliaryFields": [{"key": "k", "label": "aux", "row": 3}]})")
        << QStringLiteral("k") << QStringLiteral("aux") << QStringLiteral("secondary");
    QTest::newRow("twice in one group")
        << QByteArray(R"({"headerFields": [{"key": "k", "label": "one"},
                                           {"key": "k", "label": "two"}]})")
        << QStringLiteral("k") << QStringLiteral("one") << QStringLiteral("two");
    QTest::newRow("case-sensitive")
        << QByteArray(R"({"headerFields": [{"key": "K", "label": "upper"},
                                           {"key": "k", "label": "lower"}]})")
        << QStringLiteral("k") << QStringLiteral("lower") << QStringLiteral("lower");
    // An empty key finds the first field without a usable key. In group order these are "none",
    // then the one with the number 5 as key, then the bare "y". The last one has no label, so the
    // map's entry is empty too.
    QTest::newRow("empty key") << QByteArray(
        R"({"backFields": [{"key": "x", "label": "x"}, {"label": "none"}],
                          "headerFields": [{"key": 5, "label": "number"}, "y"]})")
                               << QString() << QStringLiteral("none") << QString();
    QTest::newRow("unknown key") << QByteArray(R"({"headerFields": [{"key": "k"}]})")
                                 << QStringLiteral("other") << QString() << QString();
}

void tst_FieldGroups::findsByKey()
{
    QFETCH(QByteArray, style);
    QFETCH(QString, key);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const auto pass = loadGeneric(style);
    QVERIFY(pass);

    const Field found = pass->field(key);
    QCOMPARE(found.label(), first);
    const QVariantMap map = pass->fieldsVariantMap();
    QCOMPARE(map.value(key).value<Field>().label(), last);
    // Only the unknown key has no label to expect; the lookup must then give a field with neither
    // value nor key.
    if (first.isEmpty()) {
        QVERIFY(!found.value().isValid());
        QVERIFY(found.key().isEmpty());
    }
}

// The pass has two style objects and a stray group at the top level. Its type is Coupon, and the
// fields come from that object alone.
void tst_FieldGroups::readsOnlyTheStyleObject()
{
    const auto pass = load(R"({
        "eventTicket": {"primaryFields": [{"key": "event"}]},
        "coupon": {"primaryFields": [{"key": "offer"}], "backFields": [{"key": "terms"}]},
        "primaryFields": [{"key": "top"}]})");
    QVERIFY(pass);
    QCOMPARE(pass->type(), Pass::Coupon);
    // Back fields come before primary fields here, whereas the map below sorts by key and puts
    // "offer" first.
    QCOMPARE(keys(pass->fields()), names({"terms", "offer"}));
    QVERIFY(pass->field(QStringLiteral("event")).key().isNull());
    QCOMPARE(pass->fieldsVariantMap().keys(), names({"offer", "terms"}));
}

void tst_FieldGroups::missingGroups_data()
{
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("empty style object") << QByteArray(R"({"storeCard": {}})");
    QTest::newRow("style key holding a string") << QByteArray(R"({"storeCard": "x"})");
    // Each group holds a different wrong type: object, string, number, null and boolean.
    QTest::newRow("groups not arrays")
        << QByteArray(R"({"storeCard": {"auxiliaryFields": {"key": "a"}, "backFields": "b",
                          "headerFields": 1, "primaryFields": null, "secondaryFields": true}})");
}

void tst_FieldGroups::missingGroups()
{
    QFETCH(QByteArray, json);
    const auto pass = load(json);
    QVERIFY(pass);
    QVERIFY(pass->auxiliaryFields().isEmpty());
    QVERIFY(pass->backFields().isEmpty());
    QVERIFY(pass->headerFields().isEmpty());
    QVERIFY(pass->primaryFields().isEmpty());
    QVERIFY(pass->secondaryFields().isEmpty());
    QVERIFY(pass->auxiliaryFieldsInRow(0).isEmpty());
    // The row count is 1 even when there are no auxiliary fields at all.
    QCOMPARE(pass->auxiliaryFieldsRowCount(), 1);
    QVERIFY(pass->fields().isEmpty());
    QVERIFY(pass->fieldsVariantMap().isEmpty());
    QVERIFY(!pass->field(QString()).value().isValid());
}

QTEST_GUILESS_MAIN(tst_FieldGroups)
#include "tst_fieldgroups.moc"
