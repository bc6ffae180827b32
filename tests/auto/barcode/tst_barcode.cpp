// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/barcode.h>
#include <Tessary/pass.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QLocale>
#include <QtTest/QTest>

#include <memory>

using namespace Tessary;

namespace {

// The second entry is a trap: its key equals the message that texts() uses, so a message that went
// through the catalog would come back as "translated payload". "Gate 6" is left out on purpose of
// the lookup and has no translation.
const QByteArray strings = QByteArray(R"("Gate 5" = "Tor 5";)"
                                      "\n"
                                      R"("PAYLOAD" = "translated payload";)");

// A generic pass with the given JSON members at the top level and an English catalog.
std::unique_ptr<Pass> loadGenericPass(const QByteArray &members)
{
    // The catalog sits in the English folder, which is the language initTestCase() sets as the
    // default.
    return loadPass(passPackage(
        genericPassJson(members), {{QStringLiteral("en.lproj/pass.strings"), strings}}));
}

} // namespace

// The tests reach barcodes by two ways: through a whole package that is built and loaded, and by
// constructing a Barcode straight from a JSON object with a null pass. The first covers the choice
// of list and the translation, the second the reading of the members alone.
class tst_Barcode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void choosesForm_data();
    void choosesForm();
    void nonObjectEntryIsEmpty();
    void format_data();
    void format();
    void texts();
    void withoutPass();
    void defaultConstructed();
};

void tst_Barcode::initTestCase()
{
    // The lookup of "Gate 5" in texts() depends on the English catalog, so the language must not
    // come from the machine that runs the test.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

// Each row gives raw JSON members and the messages expected from them. An empty list means no
// barcode at all, while a null string in the list means a barcode that is there but has no
// message.
void tst_Barcode::choosesForm_data()
{
    QTest::addColumn<QByteArray>("members");
    // The message of each barcode, in list order.
    QTest::addColumn<QStringList>("messages");

    // Has no trailing comma, so the rows that put "barcodes" in front of it bring their own.
    const QByteArray legacy = QByteArray(R"("barcode": {"message": "legacy"})");
    QTest::newRow("neither") << QByteArray() << QStringList();
    QTest::newRow("array wins over legacy")
        << QByteArray(R"("barcodes": [{"message": "one"}, {"message": "two"}], )") + legacy
        << QStringList {QStringLiteral("one"), QStringLiteral("two")};
    // An array without elements counts as absent, so the one legacy barcode is used.
    QTest::newRow("empty array falls back to legacy")
        << QByteArray(R"("barcodes": [], )") + legacy << QStringList {QStringLiteral("legacy")};
    QTest::newRow("object instead of array falls back to legacy")
        << QByteArray(R"("barcodes": {"message": "one"}, )") + legacy
        << QStringList {QStringLiteral("legacy")};
    QTest::newRow("legacy only") << legacy << QStringList {QStringLiteral("legacy")};
    // The same wrong type as in the row with a legacy member, but here there is nothing to fall
    // back to.
    QTest::newRow("object instead of array")
        << QByteArray(R"("barcodes": {"message": "one"})") << QStringList();
    QTest::newRow("string instead of array") << QByteArray(R"("barcodes": "one")") << QStringList();
    // An empty object yields no barcode, unlike a non-object element of the array, which still
    // yields an empty one.
    QTest::newRow("empty legacy object") << QByteArray(R"("barcode": {})") << QStringList();
    QTest::newRow("legacy array") << QByteArray(R"("barcode": [{"message": "legacy"}])")
                                  << QStringList();
    // The number 7 keeps its place as a barcode with an empty message, so "two" stays at index 1.
    QTest::newRow("non-object elements still count") << QByteArray(
        R"("barcodes": [7, {"message": "two"}])") << QStringList {QString(), QStringLiteral("two")};
    // What counts is that the array has an element, not that the element is usable: [null] gives
    // one empty barcode and the legacy member is ignored.
    QTest::newRow("array of null wins over legacy")
        << QByteArray(R"("barcodes": [null], )") + legacy << QStringList {QString()};
}

void tst_Barcode::choosesForm()
{
    QFETCH(QByteArray, members);
    QFETCH(QStringList, messages);
    const auto pass = loadGenericPass(members);
    QVERIFY(pass);
    const QList<Barcode> barcodes = pass->barcodes();
    QStringList actual;
    for (const Barcode &barcode : barcodes)
        actual.append(barcode.message());
    QCOMPARE(actual, messages);
    // hasBarcode() must agree with the list in every row, including those where the list holds
    // just an empty barcode.
    QCOMPARE(pass->hasBarcode(), !barcodes.isEmpty());
}

void tst_Barcode::nonObjectEntryIsEmpty()
{
    // The second element is well formed, to show that a bad neighbour neither removes it nor moves
    // it.
    const auto pass = loadGenericPass(
        R"("barcodes": [7, {"format": "PKBarcodeFormatQR", "messageEncoding": "utf-8"}])");
    QVERIFY(pass);
    const QList<Barcode> barcodes = pass->barcodes();
    // Checked before at(0) and at(1), which must not be called beyond the end of the list.
    QCOMPARE(barcodes.size(), 2);
    QCOMPARE(barcodes.at(0).format(), Barcode::Invalid);
    QVERIFY(barcodes.at(0).message().isEmpty());
    QVERIFY(barcodes.at(0).messageEncoding().isEmpty());
    QVERIFY(barcodes.at(0).alternativeText().isEmpty());
    QCOMPARE(barcodes.at(1).format(), Barcode::QR);
}

// The names must match exactly: another case, a blank on either side, a shortened name or a value
// that is not a string all give Invalid.
void tst_Barcode::format_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<Barcode::Format>("format");

    QTest::newRow("QR") << QByteArray(R"({"format": "PKBarcodeFormatQR"})") << Barcode::QR;
    QTest::newRow("PDF417") << QByteArray(R"({"format": "PKBarcodeFormatPDF417"})")
                            << Barcode::PDF417;
    QTest::newRow("Aztec") << QByteArray(R"({"format": "PKBarcodeFormatAztec"})") << Barcode::Aztec;
    QTest::newRow("Code128") << QByteArray(R"({"format": "PKBarcodeFormatCode128"})")
                             << Barcode::Code128;
    QTest::newRow("Code39") << QByteArray(R"({"format": "PKBarcodeFormatCode39"})")
                            << Barcode::Code39;
    QTest::newRow("Codabar") << QByteArray(R"({"format": "PKBarcodeFormatCodabar"})")
                             << Barcode::Codabar;
    QTest::newRow("EAN13") << QByteArray(R"({"format": "PKBarcodeFormatEAN13"})") << Barcode::EAN13;
    QTest::newRow("I2of5") << QByteArray(R"({"format": "PKBarcodeFormatI2of5"})") << Barcode::I2of5;
    QTest::newRow("other case") << QByteArray(R"({"format": "pkbarcodeformatqr"})")
                                << Barcode::Invalid;
    QTest::newRow("leading blank")
        << QByteArray(R"({"format": " PKBarcodeFormatQR"})") << Barcode::Invalid;
    QTest::newRow("trailing blank")
        << QByteArray(R"({"format": "PKBarcodeFormatQR "})") << Barcode::Invalid;
    QTest::newRow("short name") << QByteArray(R"({"format": "QR"})") << Barcode::Invalid;
    QTest::newRow("number") << QByteArray(R"({"format": 1})") << Barcode::Invalid;
    QTest::newRow("array") << QByteArray(R"({"format": ["PKBarcodeFormatQR"]})")
                           << Barcode::Invalid;
    // The format's name stands in the message here, which must not be taken for the format.
    QTest::newRow("missing") << QByteArray(R"({"message": "PKBarcodeFormatQR"})")
                             << Barcode::Invalid;
}

void tst_Barcode::format()
{
    QFETCH(QByteArray, object);
    QFETCH(Barcode::Format, format);
    // Reads the object without a pass first, so a failure here points at the parsing of the member
    // and not at the loading of the package.
    QCOMPARE(Barcode(jsonObject(object), nullptr).format(), format);
    const auto pass = loadGenericPass("\"barcodes\": [" + object + ']');
    QVERIFY(pass);
    // value(0) returns a default-constructed Barcode for an empty list instead of reading past its
    // end.
    QCOMPARE(pass->barcodes().value(0).format(), format);
}

void tst_Barcode::texts()
{
    const auto pass
        = loadGenericPass(R"("barcodes": [)"
                          R"({"message": "PAYLOAD", "messageEncoding": "iso-8859-1",)"
                          R"( "altText": "Gate 5"},)"
                          R"({"message": 42, "messageEncoding": 1, "altText": "Gate 6"}])");
    QVERIFY(pass);
    const QList<Barcode> barcodes = pass->barcodes();
    QCOMPARE(barcodes.size(), 2);
    // The message is what a scanner reads, so it stays as written although the catalog has an
    // entry for it.
    QCOMPARE(barcodes.at(0).message(), QStringLiteral("PAYLOAD"));
    QCOMPARE(barcodes.at(0).messageEncoding(), QStringLiteral("iso-8859-1"));
    // The alternative text is meant for people and is translated: "Gate 5" becomes "Tor 5".
    QCOMPARE(barcodes.at(0).alternativeText(), QStringLiteral("Tor 5"));
    // The numbers 42 and 1 are not turned into text; a member of the wrong type reads as empty.
    QVERIFY(barcodes.at(1).message().isEmpty());
    QVERIFY(barcodes.at(1).messageEncoding().isEmpty());
    // Without a catalog entry the text is shown as it stands in the pass.
    QCOMPARE(barcodes.at(1).alternativeText(), QStringLiteral("Gate 6"));
}

void tst_Barcode::withoutPass()
{
    const Barcode barcode(jsonObject(R"({"format": "PKBarcodeFormatAztec", "message": "m",)"
                                     R"( "messageEncoding": "utf-8", "altText": "Gate 5"})"),
        nullptr);
    // The alternative text comes back empty without a pass, even though the JSON holds "Gate 5".
    // The other members need no pass and are read as usual.
    QVERIFY(barcode.alternativeText().isEmpty());
    QCOMPARE(barcode.format(), Barcode::Aztec);
    QCOMPARE(barcode.message(), QStringLiteral("m"));
    QCOMPARE(barcode.messageEncoding(), QStringLiteral("utf-8"));
}

void tst_Barcode::defaultConstructed()
{
    const Barcode barcode;
    QCOMPARE(barcode.format(), Barcode::Invalid);
    QVERIFY(barcode.message().isEmpty());
    QVERIFY(barcode.messageEncoding().isEmpty());
    QVERIFY(barcode.alternativeText().isEmpty());
}

// Needs no more than a core application, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_Barcode)
#include "tst_barcode.moc"
