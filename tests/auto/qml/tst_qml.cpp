// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/boardingpass.h>
#include <Tessary/pass.h>

#include <QtCore/QJsonArray>
#include <QtCore/QLocale>
#include <QtQml/QJSEngine>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QTest>

#include <memory>

using namespace Tessary;

namespace {

// Loads one made-up train ticket and checks that scripts and QML bindings can read it through the
// engine. A package of JSON, translations and icons is built in memory and becomes the shared
// m_pass, which initTestCase() must set up before the other slots run. call() wraps a JavaScript
// expression in a function and hands it that pass under the name pass. bindsInQml() takes another
// route and gives it to a QML object as an initial property.
QByteArray boardingPassPackage()
{
    // The spaces around B12 matter: the row for valueDisplayString expects them gone. Two back
    // fields in a fixed order let the iteration test notice a swapped or lost entry.
    const QJsonObject style {
        {QStringLiteral("transitType"), QStringLiteral("PKTransitTypeTrain")},
        {QStringLiteral("primaryFields"),
            QJsonArray {
                fieldJson(QStringLiteral("from"), QStringLiteral("From"), QStringLiteral("Lindau")),
                fieldJson(QStringLiteral("to"), QStringLiteral("To"), QStringLiteral("Kempten"))}},
        {QStringLiteral("auxiliaryFields"),
            QJsonArray {fieldJson(
                QStringLiteral("gate"), QStringLiteral("Gate"), QStringLiteral("  B12  "))}},
        {QStringLiteral("backFields"),
            QJsonArray {fieldJson(QStringLiteral("terms"), QStringLiteral("Terms"),
                            QStringLiteral("Valid today")),
                fieldJson(QStringLiteral("help"), QStringLiteral("Help"), QStringLiteral("Ask"))}},
    };
    // Row 7 and number 54 join to the 754 that asAirplaneSeat() must return; the seat goes into
    // the array twice, so index 1 and a length of 2 can be checked.
    const QJsonObject seat {{QStringLiteral("seatRow"), QStringLiteral("7")},
        {QStringLiteral("seatNumber"), QStringLiteral("54")}};
    const QJsonObject json {
        {QStringLiteral("formatVersion"), 1},
        {QStringLiteral("description"), QStringLiteral("Train ticket")},
        {QStringLiteral("barcodes"),
            QJsonArray {
                QJsonObject {{QStringLiteral("format"), QStringLiteral("PKBarcodeFormatQR")},
                    {QStringLiteral("message"), QStringLiteral("TICKET-1")}}}},
        {QStringLiteral("semantics"),
            QJsonObject {{QStringLiteral("seats"), QJsonArray {seat, seat}}}},
        {QStringLiteral("boardingPass"), style},
    };
    // The catalogue translates just the description and the From label, so Gate, Terms and Help
    // must come through unchanged. The icons differ in size, which tells a test which file was
    // used.
    return passPackage(json,
        {{QStringLiteral("en.lproj/pass.strings"),
             QByteArray("\"Train ticket\" = \"Rail ticket\";\n\"From\" = \"Departs\";")},
            {QStringLiteral("icon.png"), pngBytes({29, 29})},
            {QStringLiteral("icon@2x.png"), pngBytes({58, 58})}});
}

} // namespace

class tst_Qml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsFromJavaScript_data();
    void readsFromJavaScript();
    void callsImageAccessors();
    void iteratesFieldLists();
    void bindsInQml();

private:
    QJSValue call(const QString &function);

    QQmlEngine m_engine;
    std::unique_ptr<Pass> m_pass;
};

void tst_Qml::initTestCase()
{
    // Set before the pass is loaded, so the texts expected from en.lproj do not depend on the
    // locale of the machine.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    m_pass.reset(Pass::fromData(boardingPassPackage()));
    QVERIFY(m_pass);
    // Without this, newQObject() could hand a pass without a parent to the garbage collector, and
    // both the collector and m_pass would delete it.
    QQmlEngine::setObjectOwnership(m_pass.get(), QQmlEngine::CppOwnership);
}

QJSValue tst_Qml::call(const QString &function)
{
    // The outer parentheses make this a function expression, which evaluate() returns as a value.
    // The text must be a single expression because it follows return. With a syntax error there is
    // nothing to call, and the result is undefined instead of an error.
    QJSValue callable = m_engine.evaluate(
        QLatin1String("(function (pass) { return ") + function + QLatin1String("; })"));
    return callable.call({m_engine.newQObject(m_pass.get())});
}

void tst_Qml::readsFromJavaScript_data()
{
    QTest::addColumn<QString>("expression");
    // A QVariant column lets one test function compare texts, numbers and flags; enumerators are
    // cast to int because a script sees them as numbers.
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("description") << QStringLiteral("pass.description")
                                 << QVariant(QStringLiteral("Rail ticket"));
    QTest::newRow("field label") << QStringLiteral("pass.primaryFields[0].label")
                                 << QVariant(QStringLiteral("Departs"));
    QTest::newRow("field list length")
        << QStringLiteral("pass.primaryFields.length") << QVariant(2);
    QTest::newRow("field by key") << QStringLiteral("pass.field[\"gate\"].valueDisplayString")
                                  << QVariant(QStringLiteral("B12"));
    QTest::newRow("seats") << QStringLiteral("pass.seats.length") << QVariant(2);
    QTest::newRow("seat method") << QStringLiteral("pass.seats[1].asAirplaneSeat()")
                                 << QVariant(QStringLiteral("754"));
    QTest::newRow("barcode format")
        << QStringLiteral("pass.barcodes[0].format") << QVariant(int(Barcode::QR));
    QTest::newRow("barcode message")
        << QStringLiteral("pass.barcodes[0].message") << QVariant(QStringLiteral("TICKET-1"));
    QTest::newRow("lookupMessage")
        << QStringLiteral("pass.lookupMessage(\"From\")") << QVariant(QStringLiteral("Departs"));
    QTest::newRow("type") << QStringLiteral("pass.type") << QVariant(int(Pass::BoardingPass));
    QTest::newRow("transitType") << QStringLiteral("pass.transitType")
                                 << QVariant(int(BoardingPass::Train));
    QTest::newRow("auxiliaryFieldsInRow") << QStringLiteral("pass.auxiliaryFieldsInRow(0)[0].key")
                                          << QVariant(QStringLiteral("gate"));
    // The raw value stays untranslated, unlike pass.description, which gives Rail ticket for the
    // same key.
    QTest::newRow("rawValue") << QStringLiteral("pass.rawValue(\"description\")")
                              << QVariant(QStringLiteral("Train ticket"));
    QTest::newRow("hasIcon") << QStringLiteral("pass.hasIcon") << QVariant(true);
}

void tst_Qml::readsFromJavaScript()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);
    const QJSValue result = call(expression);
    // Checked first, so a thrown exception is reported with its own text and not as a mismatch of
    // values.
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QCOMPARE(result.toVariant(), expected);
}

void tst_Qml::callsImageAccessors()
{
    const QImage standard = call(QStringLiteral("pass.icon()")).toVariant().value<QImage>();
    QCOMPARE(standard.size(), QSize(29, 29));
    const QImage doubled = call(QStringLiteral("pass.icon(2)")).toVariant().value<QImage>();
    QCOMPARE(doubled.size(), QSize(58, 58));
    // Twice the pixels at a ratio of 2.0 still cover 58 / 2 = 29 points.
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
}

void tst_Qml::iteratesFieldLists()
{
    // An immediately called function turns the loop into the single expression call() needs. The
    // loop needs an iterable list and map() an array method, so the two halves around the
    // semicolon test different abilities.
    const QJSValue keys = call(QStringLiteral(
        "(function () { let keys = []; for (const f of pass.backFields) keys.push(f.key); "
        "return keys.join(\",\") + \";\" + pass.backFields.map(f => f.label).join(\",\"); })()"));
    QVERIFY2(!keys.isError(), qPrintable(keys.toString()));
    QCOMPARE(keys.toString(), QStringLiteral("terms,help;Terms,Help"));
}

void tst_Qml::bindsInQml()
{
    QQmlComponent component(&m_engine);
    component.setData(R"(
        import QtQml
        QtObject {
            required property QtObject pass
            readonly property string gate: pass.field.gate.label
            readonly property int fieldCount: pass.backFields.length + pass.primaryFields.length
            readonly property bool voided: pass.isVoided
        })",
        QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // pass is a required property, so it must be given at creation; setting it on the finished
    // object would be too late.
    const std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("pass"), QVariant::fromValue<QObject *>(m_pass.get())}}));
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("gate").toString(), QStringLiteral("Gate"));
    QCOMPARE(object->property("fieldCount").toInt(), 4);
    QCOMPARE(object->property("voided").toBool(), false);
}

QTEST_MAIN(tst_Qml)
#include "tst_qml.moc"
