// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Every barcode of the made-up fixtures, of the sample pass and of the real passes is drawn
// in a card's barcode panel and read back with a scanner's library. CTest runs this at device
// pixel ratios 1, 1.5, 2 and 3.

#include "barcodereader.h"
#include "passbuilder.h"

#include <Tessary/barcode.h>
#include <Tessary/pass.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QStringEncoder>
#include <QtGui/QFontMetricsF>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <memory>

using Tessary::Barcode;
using Tessary::Pass;

namespace {

// A wallet card is 320 points wide; a linear symbol with its quiet zones takes all of it but
// 8 points on either side.
constexpr int panelWidth = 304;

// Optional keys are left out when empty, so the reader meets an absent key rather than an empty
// string. The format is passed on unchecked, which lets the tests name symbologies that do not
// exist.
QJsonObject barcodeJson(const QString &format, const QString &message,
    const QString &encoding = QString(), const QString &altText = QString())
{
    QJsonObject barcode {{QStringLiteral("format"), format}, {QStringLiteral("message"), message}};
    if (!encoding.isEmpty())
        barcode.insert(QStringLiteral("messageEncoding"), encoding);
    if (!altText.isEmpty())
        barcode.insert(QStringLiteral("altText"), altText);
    return barcode;
}

// The "barcodes" array is written even when it is empty; the older single "barcode" key appears
// only when it is given.
QByteArray barcodesPackage(const QJsonArray &barcodes, const QJsonObject &legacy = {})
{
    QJsonObject extra {{QStringLiteral("barcodes"), barcodes}};
    if (!legacy.isEmpty())
        extra.insert(QStringLiteral("barcode"), legacy);
    return passPackage(genericPass(extra));
}

// The bytes a scanner must read: the message in its encoding, ISO-8859-1 by default.
QByteArray expectedBytes(const Barcode &barcode)
{
    const QByteArray name = barcode.messageEncoding().toLatin1();
    QStringEncoder encoder(
        QStringConverter::encodingForName(name.constData()).value_or(QStringConverter::Latin1));
    return encoder.encode(barcode.message());
}

// The barcodes of the pass that a card draws, its older single barcode among them.
QList<Barcode> drawnBarcodes(const Pass &pass)
{
    // The older barcode goes last, and entries of unknown format or without a message are dropped.
    // A message that its symbology cannot encode stays in the list and makes scanBack() fail.
    QList<Barcode> barcodes = pass.barcodes();
    const QJsonObject legacy = pass.rawValue(QLatin1String("barcode")).toObject();
    if (!legacy.isEmpty())
        barcodes.append(Barcode(legacy, &pass));
    barcodes.removeIf([](const Barcode &barcode) {
        return barcode.format() == Barcode::Invalid || barcode.message().isEmpty();
    });
    return barcodes;
}

// Steps through the digits as 3074185296 and repeats. Since 7 and 10 share no factor, all ten
// digits occur before the first one returns, and the same count gives the same text on every run.
QString digits(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QLatin1Char(char('0' + (i * 7 + 3) % 10)));
    return text;
}

// Steps by five through the alphabet, A F K P U Z E J and so on, reaching all 26 letters before
// repeating. With no digits in it, the text gives Code 128 no pairs to pack, so its width is easy
// to predict.
QString letters(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QLatin1Char(char('A' + (i * 5) % 26)));
    return text;
}

} // namespace

// initTestCase() creates two windows that the tests then share. What a test sets on the "symbol"
// item, such as its width or its number of text lines, is still there for the next one, so a test
// that changes these has to set them back.
class tst_BarcodeScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fixturesScanBack_data();
    void fixturesScanBack();
    void realPassesScanBack_data();
    void realPassesScanBack();
    void choosesFirstDrawable_data();
    void choosesFirstDrawable();
    void linearTakesThePanelWidth();
    void tooLargeSaysSo();
    void refusesBeyondCapacity_data();
    void refusesBeyondCapacity();
    void alternativeTextElidesAtItsEnd();
    void presentationViewDecoded_data();
    void presentationViewDecoded();

private:
    // The row helpers are shared by several _data slots and add rows only, so the caller has to
    // add the "package" column first.
    static void addFixtureRows();
    static void addRealPassRows();
    int scanEveryBarcode(const QByteArray &package);
    void scanBack(const Barcode &barcode, int *tooWide);
    QQuickWindow *showWindow(const QByteArray &qml);
    QQuickItem *symbol() const;
    QImage textStart(const QString &altText);

    // Declared before the windows and therefore destroyed after them: their QML objects must be
    // gone before the engine that made them.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickWindow> m_viewWindow;
};

// A window made of the QML, shown; null, with the reason as a warning, when it cannot be made.
QQuickWindow *tst_BarcodeScan::showWindow(const QByteArray &qml)
{
    QQmlComponent component(&m_engine);
    // The imports are put in front here, so callers pass only the element itself.
    component.setData("import QtQuick\nimport Tessary\n" + qml, QUrl());
    auto *window = qobject_cast<QQuickWindow *>(component.create());
    if (!window) {
        qWarning() << component.errorString();
        return nullptr;
    }
    window->show();
    // Runs the event loop until the window is on screen. If that does not happen in time, the
    // result is null as well.
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void tst_BarcodeScan::initTestCase()
{
    // Set before any QML object is created, so that the results do not follow the language
    // settings of the machine; one test compares an error text in English.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // The item's width is fixed to the card's panel while its height follows its content. A symbol
    // that needs more room therefore shows it in implicitWidth, which scanBack() compares with the
    // width.
    m_window.reset(showWindow("Window {\n"
                              "    width: 320; height: 900; color: \"white\"\n"
                              "    BarcodeImage {\n"
                              "        objectName: \"symbol\"; x: 12; y: 12; font.pixelSize: 12\n"
                              "        width: "
        + QByteArray::number(panelWidth)
        + "\n"
          "        height: implicitHeight\n"
          "    }\n"
          "}"));
    QVERIFY(m_window);
    QVERIFY(symbol());
    // Tells the runs at different ratios apart in the log.
    qInfo("Device pixel ratio %g", m_window->effectiveDevicePixelRatio());
    // The barcode view in a laptop's window.
    m_viewWindow.reset(showWindow("Window { width: 800; height: 600; "
                                  "BarcodeView { objectName: \"view\"; anchors.fill: parent } }"));
    QVERIFY(m_viewWindow);
}

QQuickItem *tst_BarcodeScan::symbol() const
{
    // Found by its object name and not owned by the caller. initTestCase() checks once that it
    // exists, so the tests use it without a check.
    return m_window->findChild<QQuickItem *>(QStringLiteral("symbol"));
}

// Scans the barcode back; a symbol wider at one device pixel per module than the panel must
// say so and show its placeholder instead, and counts in *tooWide.
void tst_BarcodeScan::scanBack(const Barcode &barcode, int *tooWide)
{
    QQuickItem *item = symbol();
    // Sets the barcode itself rather than the pass, so the item does not choose one and each
    // barcode gets its turn.
    item->setProperty("barcode", QVariant::fromValue(barcode));
    // Being valid and fitting are separate: a message that can be encoded is valid even if its
    // symbol is too wide for the panel.
    QVERIFY2(
        item->property("isValid").toBool(), qPrintable(item->property("errorString").toString()));
    QVERIFY(item->width() <= panelWidth);
    // Works in device pixels, as the grabbed image does, and takes a margin of 12 pixels on each
    // side for the scanner.
    const QImage picture = m_window->grabWindow().copy(deviceRect(item).adjusted(-12, -12, 12, 12));
    const DecodedBarcode decoded = decodeBarcode(picture);
    if (!item->property("fits").toBool()) {
        // The item may only claim that a symbol does not fit when it really needs more than the
        // width it has.
        QVERIFY2(item->implicitWidth() > item->width(),
            qPrintable(QStringLiteral("%1 points fit %2 points")
                           .arg(item->implicitWidth())
                           .arg(item->width())));
        // The placeholder must not read as a barcode, not even a wrong one.
        QVERIFY(!decoded.found);
        // At one device pixel per module, the implicit width times the ratio is the number of
        // modules: 935 modules at ratio 2 are 467.5 points.
        qInfo("%s: %g modules do not fit %d device pixels", qPrintable(barcode.message().left(40)),
            item->implicitWidth() * m_window->effectiveDevicePixelRatio(),
            int(panelWidth * m_window->effectiveDevicePixelRatio()));
        // Being too wide is counted, not failed; the caller decides whether that is acceptable.
        ++*tooWide;
        return;
    }
    QVERIFY2(decoded.found, qPrintable(barcode.message().left(80)));
    // Bytes are compared rather than text, so a symbol written in the wrong encoding does not
    // pass.
    QCOMPARE(decoded.bytes, expectedBytes(barcode));
}

// Every barcode of the package that can be drawn, and its older single barcode; returns how
// many were too wide for the panel.
int tst_BarcodeScan::scanEveryBarcode(const QByteArray &package)
{
    int tooWide = 0;
    const std::unique_ptr<Pass> pass(Pass::fromData(package));
    if (!pass) {
        // Calls qSkip() directly, as the QSKIP macro returns without a value and this function has
        // to return one.
        QTest::qSkip("Not a pass the library loads", __FILE__, __LINE__);
        return tooWide;
    }
    const QList<Barcode> barcodes = drawnBarcodes(*pass);
    for (const Barcode &barcode : barcodes) {
        scanBack(barcode, &tooWide);
        // A failed check in scanBack() leaves only scanBack(). Without this test the loop would go
        // on to the next barcode after a failure.
        if (QTest::currentTestFailed())
            return tooWide;
    }
    if (barcodes.isEmpty())
        QTest::qSkip("No barcode that a card draws", __FILE__, __LINE__);
    return tooWide;
}

void tst_BarcodeScan::fixturesScanBack_data()
{
    QTest::addColumn<QByteArray>("package");
    addFixtureRows();
}

// These rows feed both the card's panel and the barcode view. In the panel they all have to fit at
// every ratio, so a row added here must not need more than 304 modules across.
void tst_BarcodeScan::addFixtureRows()
{
    const QString qr = QStringLiteral("PKBarcodeFormatQR");
    const QString pdf417 = QStringLiteral("PKBarcodeFormatPDF417");
    const QString aztec = QStringLiteral("PKBarcodeFormatAztec");
    const QString code128 = QStringLiteral("PKBarcodeFormatCode128");
    const QString umlauts = QStringLiteral("Gr\u00fc\u00dfe 12");

    QFile sample(QStringLiteral(TESSARY_SAMPLE_PASS));
    // A failed check leaves only this helper, and the rows after it are then not added.
    QVERIFY(sample.open(QIODevice::ReadOnly));
    // The sample is the JSON text of a pass, which is packed here before use.
    QTest::newRow("sample pass") << passPackage(sample.readAll());

    // Square and stacked symbols
    QTest::newRow("QR") << barcodesPackage({barcodeJson(qr, QStringLiteral("TSY-2026-0042|LIN"))});
    // The euro sign does not exist in ISO-8859-1, so this message depends on its encoding being
    // honoured.
    QTest::newRow("QR, UTF-8") << barcodesPackage(
        {barcodeJson(qr, umlauts + QStringLiteral(" \u20ac"), QStringLiteral("utf-8"))});
    QTest::newRow("QR, 1000 bytes") << barcodesPackage({barcodeJson(qr, letters(1000))});
    // Names the default encoding outright, which must give the same bytes as leaving it out.
    QTest::newRow("PDF417") << barcodesPackage(
        {barcodeJson(pdf417, umlauts, QStringLiteral("iso-8859-1"))});
    QTest::newRow("PDF417, 600 characters") << barcodesPackage({barcodeJson(pdf417, letters(600))});
    QTest::newRow("Aztec") << barcodesPackage({barcodeJson(aztec, QStringLiteral("AZTEC-1234"))});
    QTest::newRow("Aztec, 500 digits") << barcodesPackage({barcodeJson(aztec, digits(500))});

    // Code 128 of growing lengths: one of them used to come out half as wide as a shorter one
    for (int length : {10, 18, 22}) {
        // 22 letters are the most that fit at ratio 1: they take 11 * 22 + 55 = 297 modules of the
        // 304 pixels, while 23 would take 308.
        QTest::addRow("Code 128, %d letters", length)
            << barcodesPackage({barcodeJson(code128, letters(length))});
    }
    // Fits at ratio 1 only because Code 128 can pack two digits into one symbol character: 16 * 11
    // + 55 = 231 modules, against 407 with one character per digit.
    QTest::newRow("Code 128, 32 digits") << barcodesPackage({barcodeJson(code128, digits(32))});
    // The alternative text is printed for people. The scanner must return the message alone.
    QTest::newRow("Code 128 with alternative text") << barcodesPackage({barcodeJson(code128,
        QStringLiteral("4006381333931"), QString(), QStringLiteral("Member 4006 3813 3393 1"))});

    // The linear symbologies that came later, with their own character sets
    const QString code39 = QStringLiteral("PKBarcodeFormatCode39");
    const QString codabar = QStringLiteral("PKBarcodeFormatCodabar");
    const QString ean13 = QStringLiteral("PKBarcodeFormatEAN13");
    const QString itf = QStringLiteral("PKBarcodeFormatI2of5");
    QTest::newRow("Code 39") << barcodesPackage({barcodeJson(code39, QStringLiteral("TSY-42"))});
    QTest::newRow("Code 39, every kind of character") << barcodesPackage(
        {barcodeJson(code39, QStringLiteral("A.B $7/+%"), QStringLiteral("iso-8859-1"))});
    QTest::newRow("Code 39, 12 letters") << barcodesPackage({barcodeJson(code39, letters(12))});
    // The expected bytes are the message alone, without the start and stop letters that frame a
    // Codabar symbol.
    QTest::newRow("Codabar") << barcodesPackage({barcodeJson(codabar, QStringLiteral("1-2$3:4"))});
    QTest::newRow("Codabar, 20 digits") << barcodesPackage({barcodeJson(codabar, digits(20))});
    // The last digit is the check digit: the first twelve, weighted 1 and 3 in turn, add up to 20
    // + 3 * 23 = 89, and 1 more makes a multiple of ten.
    QTest::newRow("EAN-13") << barcodesPackage(
        {barcodeJson(ean13, QStringLiteral("4006381333931"))});
    QTest::newRow("ITF, 14 digits")
        << barcodesPackage({barcodeJson(itf, QStringLiteral("15400141288763"))});
    QTest::newRow("ITF, 30 digits") << barcodesPackage({barcodeJson(itf, digits(30))});

    // The fallback: a symbology a card cannot draw first, the older key beside the array
    QTest::newRow("unknown symbology, then QR") << barcodesPackage(
        {barcodeJson(QStringLiteral("PKBarcodeFormatITF"), QStringLiteral("4006381333931")),
            barcodeJson(qr, QStringLiteral("SECOND"))});
    // Both symbols can be drawn, so both are scanned, unlike the row above, where drawnBarcodes()
    // drops the first.
    QTest::newRow("EAN-13, then QR")
        << barcodesPackage({barcodeJson(ean13, QStringLiteral("4006381333931")),
               barcodeJson(qr, QStringLiteral("SECOND"))});
    QTest::newRow("array and older barcode") << barcodesPackage(
        {barcodeJson(aztec, QStringLiteral("NEW"))}, barcodeJson(pdf417, QStringLiteral("OLD")));
}

void tst_BarcodeScan::fixturesScanBack()
{
    QFETCH(QByteArray, package);
    // No fixture may be too wide for the panel, at any of the ratios.
    QCOMPARE(scanEveryBarcode(package), 0);
}

void tst_BarcodeScan::realPassesScanBack_data()
{
    QTest::addColumn<QByteArray>("package");
    addRealPassRows();
}

void tst_BarcodeScan::addRealPassRows()
{
    const QDir realWorld(QStringLiteral(TESSARY_REALWORLD_DIR));
    // Searches subfolders as well. Rows are named by the path within the collection, so files of
    // the same name stay apart.
    QDirIterator it(
        realWorld.path(), {QStringLiteral("*.pkpass")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(realWorld.relativeFilePath(file.fileName()))) << file.readAll();
    }
}

void tst_BarcodeScan::realPassesScanBack()
{
    // Without the folder there are no rows, and QFETCH needs one to read from, so this check has
    // to come first.
    if (!QDir(QStringLiteral(TESSARY_REALWORLD_DIR)).exists())
        QSKIP("No real-world pass collection at " TESSARY_REALWORLD_DIR);
    QFETCH(QByteArray, package);
    // The count is not checked: a real pass may carry a symbol too wide for a card. The barcode
    // view shows those in presentationViewDecoded().
    scanEveryBarcode(package);
}

void tst_BarcodeScan::choosesFirstDrawable_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("expectedMessage");
    // False means that nothing can be drawn: the item then shows an error, and the message is that
    // of the barcode it reports on.
    QTest::addColumn<bool>("valid");

    const QString qr = QStringLiteral("PKBarcodeFormatQR");
    // Not the name under which this library knows ITF, which is "PKBarcodeFormatI2of5", so the
    // format counts as unknown although the message is sound.
    const QJsonObject unknown
        = barcodeJson(QStringLiteral("PKBarcodeFormatITF"), QStringLiteral("4006381333931"));
    QTest::newRow("first drawable") << barcodesPackage(
        {barcodeJson(qr, QStringLiteral("FIRST")), barcodeJson(qr, QStringLiteral("SECOND"))})
                                    << QStringLiteral("FIRST") << true;
    QTest::newRow("unknown symbology skipped")
        << barcodesPackage({unknown, barcodeJson(qr, QStringLiteral("SECOND"))})
        << QStringLiteral("SECOND") << true;
    // A message that a linear symbology cannot hold falls through as well.
    const struct
    {
        const char *name;
        const char *format;
        const char *message;
    } unencodable[] = {
        // A scanner would read Code 39's full-ASCII pair "+A" for "a".
        {"Code 39, small letters", "PKBarcodeFormatCode39", "Row a"},
        {"Code 39, its own start character", "PKBarcodeFormatCode39", "A*B"},
        {"Codabar, letter inside", "PKBarcodeFormatCodabar", "12B34"},
        {"EAN-13, wrong check digit", "PKBarcodeFormatEAN13", "4006381333932"},
        {"EAN-13, 11 digits", "PKBarcodeFormatEAN13", "40063813339"},
        {"EAN-13, letters", "PKBarcodeFormatEAN13", "400638133393X"},
        {"ITF, odd number of digits", "PKBarcodeFormatI2of5", "1540014128876"},
        {"ITF, letters", "PKBarcodeFormatI2of5", "15400141288A"},
    };
    // Each message breaks one rule of its symbology and is followed by a QR code that has to be
    // chosen instead. "15400141288A" has an even length, so only its letter can be the reason, and
    // "4006381333932" differs from a proper number only in its check digit, which should be 1.
    for (const auto &row : unencodable) {
        QTest::addRow("%s skipped", row.name)
            << barcodesPackage({barcodeJson(QLatin1String(row.format), QLatin1String(row.message)),
                   barcodeJson(qr, QStringLiteral("SECOND"))})
            << QStringLiteral("SECOND") << true;
    }
    // Four kinds of entry to pass over or accept: a euro sign that ISO-8859-1 cannot hold, an
    // empty message, a number in place of an object, and at last an Aztec code that can be drawn.
    QTest::newRow("unencodable and empty skipped") << barcodesPackage(
        {barcodeJson(qr, QStringLiteral("5 \u20ac"), QStringLiteral("iso-8859-1")),
            barcodeJson(qr, QString()), QJsonValue(7),
            barcodeJson(QStringLiteral("PKBarcodeFormatAztec"), QStringLiteral("THIRD"))})
                                                   << QStringLiteral("THIRD") << true;
    // The older key is consulted only after the whole array has failed; the next row shows that it
    // does not win otherwise.
    QTest::newRow("older barcode when none of the array draws")
        << barcodesPackage({unknown}, barcodeJson(qr, QStringLiteral("OLD")))
        << QStringLiteral("OLD") << true;
    QTest::newRow("array before older barcode") << barcodesPackage(
        {barcodeJson(qr, QStringLiteral("NEW"))}, barcodeJson(qr, QStringLiteral("OLD")))
                                                << QStringLiteral("NEW") << true;
    QTest::newRow("only the older barcode")
        << barcodesPackage({}, barcodeJson(qr, QStringLiteral("OLD"))) << QStringLiteral("OLD")
        << true;
    // When everything fails, the item keeps the first barcode rather than the last, so the error
    // speaks of the one the pass prefers.
    QTest::newRow("nothing drawable: the first, with its reason")
        << barcodesPackage({unknown, barcodeJson(qr, QString())}) << QStringLiteral("4006381333931")
        << false;
    // No barcode at all is also reported as invalid, with an error text and an empty message.
    QTest::newRow("no barcode") << barcodesPackage({}) << QString() << false;
}

void tst_BarcodeScan::choosesFirstDrawable()
{
    QFETCH(QByteArray, package);
    QFETCH(QString, expectedMessage);
    QFETCH(bool, valid);

    const std::unique_ptr<Pass> pass(Pass::fromData(package));
    QVERIFY(pass);
    QQuickItem *item = symbol();
    // Setting the pass lets the item choose among its barcodes; the "barcode" property then tells
    // which one it took.
    item->setProperty("pass", QVariant::fromValue(pass.get()));
    QCOMPARE(item->property("barcode").value<Barcode>().message(), expectedMessage);
    QCOMPARE(item->property("isValid").toBool(), valid);
    // An error text is present exactly when the barcode is not valid.
    QCOMPARE(item->property("errorString").toString().isEmpty(), valid);
    if (!valid)
        return;
    const DecodedBarcode decoded
        = decodeBarcode(m_window->grabWindow().copy(deviceRect(item).adjusted(-12, -12, 12, 12)));
    // The messages expected here are plain ASCII, so their Latin-1 bytes are what the scanner
    // reads.
    QCOMPARE(decoded.bytes, expectedMessage.toLatin1());
}

void tst_BarcodeScan::linearTakesThePanelWidth()
{
    // Letters take 11 modules each, with start, check and stop 35 more and the quiet zones 20;
    // the bars get the widest whole device pixels that fit the panel.
    QQuickItem *item = symbol();
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    const int available = int(panelWidth * ratio);
    // Ends at the longest text that still fits with one pixel per module, which is 22 letters at
    // ratio 1.
    for (int length = 1; 11 * length + 55 <= available; ++length) {
        const std::unique_ptr<Pass> pass(Pass::fromData(barcodesPackage(
            {barcodeJson(QStringLiteral("PKBarcodeFormatCode128"), letters(length))})));
        QVERIFY(pass);
        item->setProperty("pass", QVariant::fromValue(pass.get()));
        QVERIFY(item->property("fits").toBool());
        // Integer division rounds down to whole pixels. At ratio 2 there are 608 pixels: 8 letters
        // need 143 modules and get 4 pixels each, 22 letters need 297 and get 2.
        QCOMPARE(item->property("moduleSize").toInt(), available / (11 * length + 55));
    }
}

void tst_BarcodeScan::tooLargeSaysSo()
{
    // 80 letters take 935 modules: wider than the panel at every ratio tested.
    const std::unique_ptr<Pass> pass(Pass::fromData(
        barcodesPackage({barcodeJson(QStringLiteral("PKBarcodeFormatCode128"), letters(80))})));
    QVERIFY(pass);
    // A short barcode is shown first, 143 modules wide, so that the switch below really goes from
    // fitting to not fitting.
    const std::unique_ptr<Pass> small(Pass::fromData(
        barcodesPackage({barcodeJson(QStringLiteral("PKBarcodeFormatCode128"), letters(8))})));
    QVERIFY(small);
    QQuickItem *item = symbol();
    item->setProperty("pass", QVariant::fromValue(small.get()));
    QVERIFY(item->property("fits").toBool());
    // Created after the short barcode is set, so it records only the signals of the switch to the
    // long one.
    QSignalSpy layoutChanged(item, SIGNAL(layoutChanged()));
    item->setProperty("pass", QVariant::fromValue(pass.get()));
    QVERIFY2(
        item->property("isValid").toBool(), qPrintable(item->property("errorString").toString()));
    QVERIFY(!item->property("fits").toBool());
    // A module size of 0 means that no symbol is drawn.
    QCOMPARE(item->property("moduleSize").toInt(), 0);
    QVERIFY(!layoutChanged.isEmpty());
    // A placeholder, not a cut symbol: no bars a scanner could misread.
    const QImage picture = m_window->grabWindow().copy(deviceRect(item));
    QVERIFY(!decodeBarcode(picture).found);
    // Something must be painted near the upper edge; an empty white area would pass the scan check
    // above just as well.
    QVERIFY(picture.pixelColor(picture.width() / 2, 2) != QColor(Qt::white));

    // Given room, the same symbol fits.
    item->setProperty("pass", QVariant());
    item->setProperty("pass", QVariant::fromValue(pass.get()));
    item->setWidth(3000);
    QVERIFY(item->property("fits").toBool());
    // The item is shared, so later tests need the panel's width back.
    item->setWidth(panelWidth);
}

void tst_BarcodeScan::refusesBeyondCapacity_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("message");

    // A QR code holds at most 7089 digits, so this is one too many. The rows with 3833 digits for
    // Aztec and 2711 for PDF417 likewise go one past the largest symbol.
    QTest::newRow("QR, 7090 digits") << QStringLiteral("PKBarcodeFormatQR") << digits(7090);
    QTest::newRow("Aztec, 100000 bytes")
        << QStringLiteral("PKBarcodeFormatAztec") << letters(100000);
    QTest::newRow("Aztec, 3833 digits") << QStringLiteral("PKBarcodeFormatAztec") << digits(3833);
    QTest::newRow("PDF417, 2711 digits") << QStringLiteral("PKBarcodeFormatPDF417") << digits(2711);
    // tooLargeSaysSo() finds 80 letters valid, so 81 characters are just past the limit. It counts
    // characters, not width: digits packed in pairs would take far less room than those letters.
    QTest::newRow("Code 128, 81 digits") << QStringLiteral("PKBarcodeFormatCode128") << digits(81);
    // A message far beyond the limit must give the same answer as one just past it.
    QTest::newRow("Code 128, 1000000 letters")
        << QStringLiteral("PKBarcodeFormatCode128") << letters(1000000);
    QTest::newRow("Code 39, 81 letters") << QStringLiteral("PKBarcodeFormatCode39") << letters(81);
    QTest::newRow("EAN-13, 14 digits") << QStringLiteral("PKBarcodeFormatEAN13") << digits(14);
    // The count is even, so the refusal cannot come from the rule that ITF needs pairs of digits.
    QTest::newRow("ITF, 82 digits") << QStringLiteral("PKBarcodeFormatI2of5") << digits(82);
}

void tst_BarcodeScan::refusesBeyondCapacity()
{
    QFETCH(QString, format);
    QFETCH(QString, message);

    const std::unique_ptr<Pass> pass(
        Pass::fromData(barcodesPackage({barcodeJson(format, message)})));
    QVERIFY(pass);
    QQuickItem *item = symbol();
    item->setProperty("pass", QVariant::fromValue(pass.get()));
    QVERIFY(!item->property("isValid").toBool());
    // The reason is the same for all symbologies, and it must be the length, not some other fault
    // in the message.
    QCOMPARE(item->property("errorString").toString(),
        QStringLiteral("The barcode message is too long for its barcode type"));
}

// The left end of the alternative text's first line, in device pixels.
QImage tst_BarcodeScan::textStart(const QString &altText)
{
    const std::unique_ptr<Pass> pass(Pass::fromData(barcodesPackage({barcodeJson(
        QStringLiteral("PKBarcodeFormatQR"), QStringLiteral("ALT"), QString(), altText)})));
    if (!pass)
        return QImage();
    QQuickItem *item = symbol();
    item->setProperty("pass", QVariant::fromValue(pass.get()));
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    const QRect area = deviceRect(item);
    // Rounded up to whole device pixels, so that no part of the line is cut off at fractional
    // ratios.
    const int lineHeight
        = int(std::ceil(QFontMetricsF(item->property("font").value<QFont>()).height() * ratio));
    // Takes the lowest line of the item. That is the first line of the text only while
    // "maximumTextLines" is 1, which the caller has to set beforehand.
    const QImage line = m_window->grabWindow().copy(
        QRect(area.left(), area.bottom() - lineHeight, area.width(), lineHeight));
    // From the first ink on: a centred line moves with its width.
    for (int x = 0; x < line.width(); ++x) {
        for (int y = 0; y < line.height(); ++y) {
            // Only clearly dark pixels count as ink, so a faint smoothed edge does not decide
            // where the text starts. From there 20 points are cut out, which is 30 pixels at ratio
            // 1.5.
            if (qGray(line.pixel(x, y)) < 160)
                return line.copy(x, 0, int(20 * ratio), line.height());
        }
    }
    // No ink was found; the caller checks for this null image before comparing.
    return QImage();
}

void tst_BarcodeScan::alternativeTextElidesAtItsEnd()
{
    // The two tails differ in everything but their last word and are long enough to need more than
    // three lines.
    const QString tail = QStringLiteral(" ") + letters(400) + QStringLiteral(" end");
    const QString otherTail = QStringLiteral(" ") + digits(400) + QStringLiteral(" end");
    const std::unique_ptr<Pass> pass(
        Pass::fromData(barcodesPackage({barcodeJson(QStringLiteral("PKBarcodeFormatQR"),
            QStringLiteral("ALT"), QString(), QStringLiteral("Begin") + tail)})));
    QVERIFY(pass);
    QQuickItem *item = symbol();
    item->setProperty("pass", QVariant::fromValue(pass.get()));
    // The implicit height must grow with each line allowed, which shows that the text really fills
    // them.
    item->setProperty("maximumTextLines", 1);
    const qreal oneLine = item->implicitHeight();
    item->setProperty("maximumTextLines", 2);
    const qreal twoLines = item->implicitHeight();
    QVERIFY(twoLines > oneLine);
    item->setProperty("maximumTextLines", 3);
    QVERIFY(item->implicitHeight() > twoLines);

    // Texts that begin alike look alike at the line's start, whatever follows: the text is
    // laid out from its start, not centred past both edges.
    item->setProperty("maximumTextLines", 1);
    const QImage begin = textStart(QStringLiteral("Begin") + tail);
    QVERIFY(!begin.isNull());
    QCOMPARE(textStart(QStringLiteral("Begin") + otherTail), begin);
    // A counter-check: if the pictures were the same for a different beginning, the comparison
    // above would prove nothing.
    QVERIFY(textStart(QStringLiteral("Other") + tail) != begin);
    // The scanner still reads the symbol above it.
    item->setProperty("pass", QVariant::fromValue(pass.get()));
    QCOMPARE(decodeBarcode(m_window->grabWindow().copy(deviceRect(item).adjusted(-12, -12, 12, 12)))
                 .bytes,
        QByteArray("ALT"));
    // Later tests use the same item, so it is not left with a single line.
    item->setProperty("maximumTextLines", 2);
}

void tst_BarcodeScan::presentationViewDecoded_data()
{
    QTest::addColumn<QByteArray>("package");
    addFixtureRows();
    // Adds no rows when the collection is not there, and the fixtures are then tested alone.
    addRealPassRows();
}

// Every barcode a card draws, shown alone in the barcode view, scans: also those too wide for
// the card, which then shows a message in their place.
void tst_BarcodeScan::presentationViewDecoded()
{
    QFETCH(QByteArray, package);
    const std::unique_ptr<Pass> pass(Pass::fromData(package));
    if (!pass)
        QSKIP("Not a pass the library loads");
    QQuickItem *view = m_viewWindow->findChild<QQuickItem *>(QStringLiteral("view"));
    QVERIFY(view);
    view->setProperty("pass", QVariant::fromValue(pass.get()));
    const QList<Barcode> barcodes = drawnBarcodes(*pass);
    for (const Barcode &barcode : barcodes) {
        // Overrides the view's own choice, so that each barcode of the pass is shown in turn.
        view->setProperty("barcode", QVariant::fromValue(barcode));
        // In this window each symbol has to fit; unlike on the card, a message in its place is a
        // failure.
        QVERIFY2(view->property("fits").toBool(), qPrintable(barcode.message().left(80)));
        // The view fills its window, so the whole picture goes to the scanner without cutting out
        // a part.
        const DecodedBarcode decoded = decodeBarcode(m_viewWindow->grabWindow());
        QVERIFY2(decoded.found, qPrintable(barcode.message().left(80)));
        QCOMPARE(decoded.bytes, expectedBytes(barcode));
    }
    // The pass ends with this function while the view lives on, so the view is made to let go of
    // the barcode and the pass first. QSKIP returns at once and therefore has to come after this.
    view->setProperty("barcode", QVariant());
    view->setProperty("pass", QVariant());
    // The width of the list's size type depends on the platform, so it is cast to match the
    // format.
    qInfo("%lld barcodes scanned from the barcode view", qlonglong(barcodes.size()));
    if (barcodes.isEmpty())
        QSKIP("No barcode that a card draws");
}

// Creates a GUI application, which the Qt Quick windows and the fonts used here need.
QTEST_MAIN(tst_BarcodeScan)
#include "tst_barcodescan.moc"
