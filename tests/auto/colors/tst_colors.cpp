// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/pass.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>
#include <QtGui/QColor>
#include <QtTest/QTest>

#include <memory>

using namespace Tessary;

namespace {

// A generic pass with the given JSON members added at the top level.
std::unique_ptr<Pass> loadGenericPass(const QByteArray &members)
{
    // The members are bare JSON text, comma-separated and without outer braces, so an empty byte
    // array adds nothing and stands for a pass without the tested keys.
    return loadPass(passPackage(genericPassJson(members)));
}

// Expected colours are built from integer channels, and QColor's comparison also covers the colour
// spec. A result that only looks the same but is stored as HSV, for example, would not match.
QColor rgba(int r, int g, int b, int a = 255)
{
    return QColor(r, g, b, a);
}

// The colours that components read with QStringView::toInt() and toDouble() give.
QColor referenceRgb(const QString &component)
{
    // A component that is not an int counts as 0, while an int outside 0 to 255 makes the whole
    // colour invalid. So "x" and "9999999999" both give black, the latter because it overflows
    // int, but "256" gives an invalid colour.
    bool ok = false;
    int value = QStringView(component).trimmed().toInt(&ok);
    value = ok ? value : 0;
    return value >= 0 && value <= 255 ? rgba(value, value, value) : QColor();
}

QColor referenceRgba(const QString &alpha)
{
    // Alpha is scaled by 255 and cut towards zero: 0.5 gives 127.5 and then 127. A failed
    // conversion counts as 0, which is a valid, fully transparent alpha.
    bool ok = false;
    double value = QStringView(alpha).trimmed().toDouble(&ok);
    value = ok ? value * 255.0 : 0.0;
    // Converting a double to int is undefined when the truncated value does not fit, so those
    // values and the non-finite ones leave before the cast. The lower bound is one below the
    // smallest int because -2147483648.5 still truncates into range.
    if (!qIsFinite(value) || value <= -2147483649.0 || value >= 2147483648.0)
        return {};
    const int a = int(value);
    // The range check comes after truncation, so -0.001 (-0.255, cut to 0) passes while -0.1
    // (-25.5, cut to -25) does not. The fixed 1, 2, 3 must match the text built in
    // readsComponentsAsQtNumbers().
    return a >= 0 && a <= 255 ? rgba(1, 2, 3, a) : QColor();
}

// Gives a quoted and escaped JSON string by writing a one-element array and cutting off its
// brackets: 7 becomes ["7"] and then "7". The compact format matters, since indented output would
// put line breaks and blanks inside the brackets.
QByteArray jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

// QtTest runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, whose rows it runs one at a time. The names therefore have to stay in step.
class tst_Colors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void parsesColorStrings_data();
    void parsesColorStrings();
    void readsComponentsAsQtNumbers_data();
    void readsComponentsAsQtNumbers();
    void presenceAndLabelFallback_data();
    void presenceAndLabelFallback();
    void preferredStyleSchemes_data();
    void preferredStyleSchemes();
};

void tst_Colors::init()
{
    // The pattern matches any warning, so rows with broken colours also demand that rejecting them
    // prints nothing. It is set in init() because QtTest does not carry such patterns over from
    // one test function to the next.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void tst_Colors::parsesColorStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");

    const QColor invalid;
    QTest::newRow("rgb") << QStringLiteral("rgb(255, 128, 0)") << rgba(255, 128, 0);
    QTest::newRow("RGB") << QStringLiteral("RGB(255,128,0)") << rgba(255, 128, 0);
    QTest::newRow("mixed-case prefix") << QStringLiteral("rGb(1,2,3)") << rgba(1, 2, 3);
    QTest::newRow("blanks around parts")
        << QStringLiteral("rgb( 10 , 20 , 30 )") << rgba(10, 20, 30);
    // These rows separate two kinds of bad number. One that converts but lies outside 0 to 255
    // spoils the colour, while one that does not convert counts as 0.
    QTest::newRow("leading plus") << QStringLiteral("rgb(+5,0,0)") << rgba(5, 0, 0);
    QTest::newRow("red above 255") << QStringLiteral("rgb(256,0,0)") << invalid;
    QTest::newRow("negative red") << QStringLiteral("rgb(-1,0,0)") << invalid;
    QTest::newRow("blue above 255") << QStringLiteral("rgb(0,0,300)") << invalid;
    QTest::newRow("letters count as 0") << QStringLiteral("rgb(a,b,c)") << rgba(0, 0, 0);
    QTest::newRow("empty part counts as 0") << QStringLiteral("rgb(1,2,)") << rgba(1, 2, 0);
    // 99999999999 does not fit an int, so the conversion fails and red becomes 0, unlike 256
    // above, which converts and is then out of range.
    QTest::newRow("beyond int counts as 0")
        << QStringLiteral("rgb(99999999999,2,3)") << rgba(0, 2, 3);
    // The number of parts must be exactly three for rgb, and four for rgba further down. Extra
    // parts are not ignored and absent ones are not filled in.
    QTest::newRow("two parts") << QStringLiteral("rgb(1,2)") << invalid;
    QTest::newRow("four parts") << QStringLiteral("rgb(1,2,3,4)") << invalid;
    QTest::newRow("bare rgb prefix") << QStringLiteral("rgb(") << invalid;
    // The last character is dropped without a look at what it is. Here that is the blank, which
    // leaves "30)" as the blue part; that is not a number and so counts as 0.
    QTest::newRow("trailing blank drops the blank")
        << QStringLiteral("rgb(10,20,30) ") << rgba(10, 20, 0);
    // The same rule seen from the other side: the bracket is dropped in place of a parenthesis and
    // 30 stays intact.
    QTest::newRow("any last character closes")
        << QStringLiteral("rgb(10,20,30]") << rgba(10, 20, 30);

    // Alpha is truncated, not rounded: 0.5 * 255 is 127.5 and gives 127, and 0.25 * 255 is 63.75
    // and gives 63.
    QTest::newRow("rgba half") << QStringLiteral("rgba(255,0,0,0.5)") << rgba(255, 0, 0, 127);
    QTest::newRow("rgba one") << QStringLiteral("rgba(255,0,0,1)") << rgba(255, 0, 0, 255);
    QTest::newRow("RGBA with blanks")
        << QStringLiteral("RGBA( 0 , 0 , 255 , 0.25 )") << rgba(0, 0, 255, 63);
    QTest::newRow("alpha above 1") << QStringLiteral("rgba(255,0,0,1.5)") << invalid;
    QTest::newRow("negative alpha") << QStringLiteral("rgba(255,0,0,-0.1)") << invalid;
    // -0.001 * 255 is -0.255, which truncates to 0 and is in range. The -0.1 above gives -25 and
    // is not.
    QTest::newRow("tiny negative alpha truncates to 0")
        << QStringLiteral("rgba(1,2,3,-0.001)") << rgba(1, 2, 3, 0);
    QTest::newRow("non-numeric alpha counts as 0")
        << QStringLiteral("rgba(1,2,3,x)") << rgba(1, 2, 3, 0);
    // 1e400 is too large for a double, so the conversion itself fails and counts as 0. 1e10 in the
    // next row converts, but its product with 255 is beyond int and makes the colour invalid.
    QTest::newRow("overflowing alpha counts as 0")
        << QStringLiteral("rgba(1,2,3,1e400)") << rgba(1, 2, 3, 0);
    QTest::newRow("alpha beyond int") << QStringLiteral("rgba(1,2,3,1e10)") << invalid;
    QTest::newRow("infinite alpha") << QStringLiteral("rgba(1,2,3,inf)") << invalid;
    QTest::newRow("NaN alpha") << QStringLiteral("rgba(1,2,3,nan)") << invalid;
    QTest::newRow("rgba red above 255") << QStringLiteral("rgba(300,0,0,1)") << invalid;
    QTest::newRow("rgba with three parts") << QStringLiteral("rgba(255,0,0)") << invalid;
    QTest::newRow("bare rgba prefix") << QStringLiteral("rgba(") << invalid;

    QTest::newRow("hex") << QStringLiteral("#ff8000") << rgba(255, 128, 0);
    // With eight hex digits the alpha comes first, as in QColor's #AARRGGBB form, so the leading
    // 80 is the alpha of 128.
    QTest::newRow("hex with alpha") << QStringLiteral("#80ff8000") << rgba(255, 128, 0, 128);
    QTest::newRow("name") << QStringLiteral("red") << rgba(255, 0, 0);
    QTest::newRow("empty") << QString() << invalid;
    QTest::newRow("unknown name") << QStringLiteral("nonsense") << invalid;
    // Without the opening parenthesis the text is not taken for the rgb form, and it is no colour
    // name either.
    QTest::newRow("rgb without parenthesis") << QStringLiteral("rgb 1,2,3") << invalid;
}

void tst_Colors::parsesColorStrings()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    // The text goes between the quotes unescaped, so rows here must not contain quotes,
    // backslashes or control characters. Text that needs escaping belongs in
    // readsComponentsAsQtNumbers(), which uses jsonString().
    const QByteArray quoted = '"' + text.toUtf8() + '"';
    // All three members carry the same text, so a label that falls back to the foreground still
    // ends up with the expected colour.
    const auto pass = loadGenericPass("\"backgroundColor\": " + quoted
        + ", \"foregroundColor\": " + quoted + ", \"labelColor\": " + quoted);
    QVERIFY(pass);
    QCOMPARE(pass->backgroundColor(), color);
    QCOMPARE(pass->foregroundColor(), color);
    QCOMPARE(pass->labelColor(), color);
    // Presence depends on the member being a string, not on whether it parses, so these hold for
    // the invalid rows as well.
    QVERIFY(pass->hasBackgroundColor());
    QVERIFY(pass->hasForegroundColor());
    QVERIFY(pass->hasLabelColor());
}

void tst_Colors::readsComponentsAsQtNumbers_data()
{
    QTest::addColumn<QString>("number");
    // Each entry is used both as an rgb component and as an alpha, and the two readings can
    // differ: "0.5" style fractions are no int and give black, but are ordinary alphas. Entries
    // close to 1/255 or to 1 sit where the last digits decide the truncated alpha; 0.0039215686 *
    // 255 is just under 1 and gives 0.
    const QString numbers[] = {
        QStringLiteral("0"),
        QStringLiteral("7"),
        QStringLiteral("007"),
        QStringLiteral("255"),
        QStringLiteral("256"),
        QStringLiteral("999999999"),
        QStringLiteral("9999999999"),
        QStringLiteral("+5"),
        QStringLiteral("-0"),
        QStringLiteral("-1"),
        QStringLiteral(" 12 "),
        QStringLiteral("\t12\n"),
        QStringLiteral("1 2"),
        QStringLiteral("0x10"),
        QStringLiteral("1e2"),
        QStringLiteral(""),
        QStringLiteral(" "),
        QString::fromUtf8("\u0661\u0662"), // Arabic-Indic digits
        QString::fromUtf8("\uff11"), // a full-width digit
        QStringLiteral("0.8"),
        QStringLiteral("0.25"),
        QStringLiteral("0.1"),
        QStringLiteral("0.3"),
        QStringLiteral("1.0"),
        QStringLiteral("00.5"),
        QStringLiteral(".5"),
        QStringLiteral("5."),
        QStringLiteral("1.5"),
        QStringLiteral("0.00392156862745098"),
        QStringLiteral("0.12345678901234"),
        QStringLiteral("0.123456789012345"),
        QStringLiteral("123456.123456789"),
        QStringLiteral("123456789.123456789"),
        QStringLiteral("0.999999999999999"),
        QStringLiteral("0.0039215686"),
        QStringLiteral("1e-1"),
        QStringLiteral("-0.5"),
        QStringLiteral("+0.5"),
        QStringLiteral("0..5"),
        QStringLiteral("nan"),
        QStringLiteral("inf"),
    };
    // The added quotes keep the empty and blank entries visible and distinct in the test output.
    for (const QString &number : numbers)
        QTest::newRow(qPrintable(QLatin1Char('"') + number + QLatin1Char('"'))) << number;
}

// Components read as QStringView's number conversions read them, whatever shortcut is taken.
void tst_Colors::readsComponentsAsQtNumbers()
{
    QFETCH(QString, number);
    // The same number fills all three channels, as referenceRgb() assumes. An entry with a comma
    // would change the number of parts and test something else.
    const QByteArray rgb
        = jsonString(QLatin1String("rgb(") + number + u',' + number + u',' + number + u')');
    const QByteArray rgbaText = jsonString(QLatin1String("rgba(1, 2, 3,") + number + u')');
    const auto pass
        = loadGenericPass("\"backgroundColor\": " + rgb + ", \"foregroundColor\": " + rgbaText);
    QVERIFY(pass);
    QCOMPARE(pass->backgroundColor(), referenceRgb(number));
    QCOMPARE(pass->foregroundColor(), referenceRgba(number));
}

void tst_Colors::presenceAndLabelFallback_data()
{
    // Presence and colour have separate columns because a member can be present and still give an
    // invalid colour.
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<bool>("hasBackground");
    QTest::addColumn<bool>("hasForeground");
    QTest::addColumn<bool>("hasLabel");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("label");

    const QColor invalid;
    QTest::newRow("none") << QByteArray() << false << false << false << invalid << invalid
                          << invalid;
    // The raw strings need a delimiter of their own, since colour text such as rgb(1,2,3) followed
    // by a quote would end a plain raw string early. A member that is not a string counts as
    // absent.
    QTest::newRow("background is a number") << QByteArray(R"j("backgroundColor": 5)j") << false
                                            << false << false << invalid << invalid << invalid;
    QTest::newRow("background does not parse")
        << QByteArray(R"j("backgroundColor": "no colour")j") << true << false << false << invalid
        << invalid << invalid;
    QTest::newRow("label falls back to foreground")
        << QByteArray(R"j("foregroundColor": "rgb(1,2,3)")j") << false << true << true << invalid
        << rgba(1, 2, 3) << rgba(1, 2, 3);
    QTest::newRow("label without foreground")
        << QByteArray(R"j("labelColor": "rgb(4,5,6)")j") << false << false << true << invalid
        << invalid << rgba(4, 5, 6);
    QTest::newRow("label wins over foreground")
        << QByteArray(R"j("labelColor": "rgb(4,5,6)", "foregroundColor": "rgb(1,2,3)")j") << false
        << true << true << invalid << rgba(1, 2, 3) << rgba(4, 5, 6);
    // The label is a string, so it is present, but with no foreground to fall back on its colour
    // stays invalid.
    QTest::newRow("unparsable label, no foreground")
        << QByteArray(R"j("labelColor": "no colour")j") << false << false << true << invalid
        << invalid << invalid;
    // The colour falls back when the label does not parse, not only when it is missing: red 256 is
    // out of range, so the foreground is used.
    QTest::newRow("unparsable label, foreground")
        << QByteArray(R"j("labelColor": "rgb(256,0,0)", "foregroundColor": "rgb(1,2,3)")j") << false
        << true << true << invalid << rgba(1, 2, 3) << rgba(1, 2, 3);
    // Presence falls back too. The numeric label does not count, yet hasLabelColor() is true
    // because there is a foreground.
    QTest::newRow("label is a number, foreground")
        << QByteArray(R"j("labelColor": 5, "foregroundColor": "rgb(1,2,3)")j") << false << true
        << true << invalid << rgba(1, 2, 3) << rgba(1, 2, 3);
    QTest::newRow("label is a number, foreground is null")
        << QByteArray(R"j("labelColor": 5, "foregroundColor": null)j") << false << false << false
        << invalid << invalid << invalid;
    QTest::newRow("all three") << QByteArray(
        R"j("backgroundColor": "#0000ff", "foregroundColor": "rgb(1,2,3)",)j"
        R"j( "labelColor": "rgba(4,5,6,0.5)")j")
                               << true << true << true << rgba(0, 0, 255) << rgba(1, 2, 3)
                               << rgba(4, 5, 6, 127);
}

void tst_Colors::presenceAndLabelFallback()
{
    QFETCH(QByteArray, members);
    QFETCH(bool, hasBackground);
    QFETCH(bool, hasForeground);
    QFETCH(bool, hasLabel);
    QFETCH(QColor, background);
    QFETCH(QColor, foreground);
    QFETCH(QColor, label);
    const auto pass = loadGenericPass(members);
    // QVERIFY leaves the test function on failure, so the calls below are not reached with a null
    // pass.
    QVERIFY(pass);
    QCOMPARE(pass->hasBackgroundColor(), hasBackground);
    QCOMPARE(pass->hasForegroundColor(), hasForeground);
    QCOMPARE(pass->hasLabelColor(), hasLabel);
    QCOMPARE(pass->backgroundColor(), background);
    QCOMPARE(pass->foregroundColor(), foreground);
    QCOMPARE(pass->labelColor(), label);
}

void tst_Colors::preferredStyleSchemes_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<QStringList>("schemes");

    QTest::newRow("missing") << QByteArray() << QStringList();
    QTest::newRow("empty array") << QByteArray(R"("preferredStyleSchemes": [])") << QStringList();
    QTest::newRow("in array order")
        << QByteArray(R"("preferredStyleSchemes": ["posterEventTicket", "eventTicket"])")
        << QStringList {QStringLiteral("posterEventTicket"), QStringLiteral("eventTicket")};
    // An element that is not a string becomes an empty entry instead of being skipped, so later
    // schemes keep their index. The comparison treats null and empty strings as equal.
    QTest::newRow("number keeps its place")
        << QByteArray(R"("preferredStyleSchemes": ["a", 3, "b"])")
        << QStringList {QStringLiteral("a"), QString(), QStringLiteral("b")};
    QTest::newRow("string instead of array")
        << QByteArray(R"("preferredStyleSchemes": "eventTicket")") << QStringList();
}

void tst_Colors::preferredStyleSchemes()
{
    QFETCH(QByteArray, members);
    QFETCH(QStringList, schemes);
    const auto pass = loadGenericPass(members);
    QVERIFY(pass);
    QCOMPARE(pass->preferredStyleSchemes(), schemes);
}

// QColor works without a GUI application, so a core application is enough here.
QTEST_GUILESS_MAIN(tst_Colors)
#include "tst_colors.moc"
