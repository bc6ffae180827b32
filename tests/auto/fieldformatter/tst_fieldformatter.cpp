// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/field.h>
#include <Tessary/fieldformatter.h>
#include <Tessary/pass.h>

#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

#include <memory>

using Tessary::Field;
using Tessary::FieldFormatter;

namespace {

// ICU's spaces: no-break before a currency code or a percent sign, narrow no-break before AM/PM.
// German number words carry soft hyphens where they may break.
const QString nbsp = QStringLiteral("\u00a0");
// Written as an escape because this space looks like an ordinary one in an editor. QCOMPARE
// compares the strings character by character, so a plain space typed in an expectation would fail
// the row.
const QString nnbsp = QStringLiteral("\u202f");

} // namespace

// Most cases are rows of one table: displayValue_data() gives a field's JSON, a locale, a time
// zone and the expected text, and displayValue() formats and compares them. The two remaining
// tests cover what a table row can't show: a formatter without a locale of its own, and the
// library's own string next to the formatted one.
class tst_FieldFormatter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void displayValue_data();
    void displayValue();
    void followsTheDefaultLocale();
    void keepsCoreDisplayString();

private:
    // Builds a field straight from a JSON object, without putting it into a pass package first.
    // Input that doesn't parse becomes an empty object, so a typo in a row's JSON shows up as a
    // field without a value and not as a parse error. The field gets a raw pointer, and m_pass
    // keeps ownership.
    Field field(const QByteArray &json) const
    {
        return Field(QJsonDocument::fromJson(json).object(), m_pass.get());
    }

    // Loaded once and kept for the whole run, so the pointer handed out by field() stays valid in
    // each test.
    std::unique_ptr<Tessary::Pass> m_pass;
};

// Qt Test runs this slot before the others and skips them if it fails, so field() isn't reached
// with a null pass.
void tst_FieldFormatter::initTestCase()
{
    m_pass = loadPass(passPackage(genericPass()));
    QVERIFY(m_pass);
}

// Qt Test pairs this with displayValue() by the _data suffix and calls that slot once per row.
// Renaming one means renaming the other.
void tst_FieldFormatter::displayValue_data()
{
    // The order here is the order of the << values in each row, and the types must match exactly.
    // That's why the rows wrap their JSON in QByteArray and their texts in QStringLiteral or
    // QString.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("timeZone");
    // A null expectation: the library's own display string.
    QTest::addColumn<QString>("expected");

    const QString en = QStringLiteral("en_US");
    const QString de = QStringLiteral("de_DE");
    const QString vienna = QStringLiteral("Europe/Vienna");
    const QString newYork = QStringLiteral("America/New_York");

    // Number styles
    QTest::newRow("no style: no grouping, no trailing zeros")
        << QByteArray(R"({"value": 1234.5})") << en << vienna << QStringLiteral("1234.5");
    // With grouping this would read 2,026.
    QTest::newRow("no style, whole")
        << QByteArray(R"({"value": 2026})") << en << vienna << QStringLiteral("2026");
    // Having no style drops grouping but not the locale: the decimal separator is still German.
    QTest::newRow("no style, German separator")
        << QByteArray(R"({"value": 21.5})") << de << vienna << QStringLiteral("21,5");
    QTest::newRow("decimal") << QByteArray(
        R"({"value": 1234.5, "numberStyle": "PKNumberStyleDecimal"})")
                             << en << vienna << QStringLiteral("1,234.5");
    QTest::newRow("decimal, German")
        << QByteArray(R"({"value": 1234.5, "numberStyle": "PKNumberStyleDecimal"})") << de << vienna
        << QStringLiteral("1.234,5");
    // The value is a fraction: 0.035 times 100 is 3.5. The decimal must survive, as a format of
    // whole percents would round it to 4%.
    QTest::newRow("percent") << QByteArray(
        R"({"value": 0.035, "numberStyle": "PKNumberStylePercent"})")
                             << en << vienna << QStringLiteral("3.5%");
    QTest::newRow("percent, German")
        << QByteArray(R"({"value": 0.035, "numberStyle": "PKNumberStylePercent"})") << de << vienna
        << QString(QStringLiteral("3,5") + nbsp + QStringLiteral("%"));
    // 1234.5 is 1.2345 times 10 to the power of 3.
    QTest::newRow("scientific") << QByteArray(
        R"({"value": 1234.5, "numberStyle": "PKNumberStyleScientific"})")
                                << en << vienna << QStringLiteral("1.2345E3");
    QTest::newRow("spell out") << QByteArray(
        R"({"value": 42, "numberStyle": "PKNumberStyleSpellOut"})")
                               << en << vienna << QStringLiteral("forty-two");
    QTest::newRow("spell out, German")
        << QByteArray(R"({"value": 42, "numberStyle": "PKNumberStyleSpellOut"})") << de << vienna
        << QStringLiteral("zwei\u00adund\u00advierzig");
    // The six-decimal limit of the decimal style must not apply here, or the value would round to
    // 0.
    QTest::newRow("no style: every digit")
        << QByteArray(R"({"value": 0.0000001})") << en << vienna << QStringLiteral("0.0000001");
    // The seventh decimal is a 7, so 0.123456 is rounded up to 0.123457.
    QTest::newRow("decimal, at most six decimals")
        << QByteArray(R"({"value": 0.12345678, "numberStyle": "PKNumberStyleDecimal"})") << en
        << vienna << QStringLiteral("0.123457");
    QTest::newRow("spell out, fraction")
        << QByteArray(R"({"value": -0.5, "numberStyle": "PKNumberStyleSpellOut"})") << en << vienna
        << QStringLiteral("minus zero point five");
    // The expected text is a 1 and 300 zeros, with neither grouping nor an exponent. A double
    // can't hold 1e300 exactly, so the digits have to come from its shortest decimal form; its
    // exact value would end in other digits than zeros.
    QTest::newRow("spell out, too large for words: digits")
        << QByteArray(R"({"value": 1e300, "numberStyle": "PKNumberStyleSpellOut"})") << en << vienna
        << QString(QStringLiteral("1") + QString(300, QLatin1Char('0')));
    // Same value and same result as the first row, which has no numberStyle at all.
    QTest::newRow("unknown style reads as none")
        << QByteArray(R"({"value": 1234.5, "numberStyle": "PKNumberStyleRoman"})") << en << vienna
        << QStringLiteral("1234.5");

    // Currencies: the symbol and the currency's own decimals, whatever the language
    QTest::newRow("USD, 2 decimals") << QByteArray(R"({"value": 21.75, "currencyCode": "USD"})")
                                     << en << vienna << QStringLiteral("$21.75");
    // A currency brings grouping and padding without any numberStyle: 1234.5 becomes 1,234.50.
    QTest::newRow("EUR, 2 decimals, padded")
        << QByteArray(R"({"value": 1234.5, "currencyCode": "EUR"})") << en << vienna
        << QStringLiteral("\u20ac1,234.50");
    QTest::newRow("EUR in German")
        << QByteArray(R"({"value": 1234.5, "currencyCode": "EUR"})") << de << vienna
        << QString(QStringLiteral("1.234,50") + nbsp + QStringLiteral("\u20ac"));
    // The yen has no decimals, so 1235.4 is rounded to 1,235.
    QTest::newRow("JPY, no decimals") << QByteArray(R"({"value": 1235.4, "currencyCode": "JPY"})")
                                      << en << vienna << QStringLiteral("\u00a51,235");
    // English has no symbol for this currency, so the code stands in its place, followed by a
    // no-break space. 1.5 is padded to three decimals.
    QTest::newRow("KWD, 3 decimals")
        << QByteArray(R"({"value": 1.5, "currencyCode": "KWD"})") << en << vienna
        << QString(QStringLiteral("KWD") + nbsp + QStringLiteral("1.500"));
    // If the style won, 0.5 would come out as 50%.
    QTest::newRow("currency wins over the number style") << QByteArray(
        R"({"value": 0.5, "currencyCode": "USD", "numberStyle": "PKNumberStylePercent"})")
                                                         << en << vienna << QStringLiteral("$0.50");
    QTest::newRow("lower-case code") << QByteArray(R"({"value": 21.75, "currencyCode": "usd"})")
                                     << en << vienna << QStringLiteral("$21.75");
    // Currency codes have three letters. The null expectation makes displayValue() compare against
    // the field's own valueDisplayString().
    QTest::newRow("malformed code falls back to the exact string")
        << QByteArray(R"({"value": 2.5, "currencyCode": "DOLLARS"})") << en << vienna << QString();

    // Date styles, in the viewer's zone (Vienna is at +01:00 on that day)
    const QByteArray evening = R"("value": "2026-03-10T18:30:00+01:00")";
    // The evening fragment is a bare JSON member, so each row adds the braces and any further keys
    // around it.
    QTest::newRow("no styles: short date and time")
        << QByteArray("{" + evening + "}") << en << vienna
        << QString(QStringLiteral("3/10/26, 6:30") + nnbsp + QStringLiteral("PM"));
    // One style given on its own leaves the other part out: there is a date but no time here,
    // while the row with neither style shows both.
    QTest::newRow("short date") << QByteArray(
        "{" + evening + R"(, "dateStyle": "PKDateStyleShort"})")
                                << en << vienna << QStringLiteral("3/10/26");
    QTest::newRow("medium date") << QByteArray(
        "{" + evening + R"(, "dateStyle": "PKDateStyleMedium"})")
                                 << en << vienna << QStringLiteral("Mar 10, 2026");
    QTest::newRow("long date") << QByteArray("{" + evening + R"(, "dateStyle": "PKDateStyleLong"})")
                               << en << vienna << QStringLiteral("March 10, 2026");
    QTest::newRow("full date") << QByteArray("{" + evening + R"(, "dateStyle": "PKDateStyleFull"})")
                               << en << vienna << QStringLiteral("Tuesday, March 10, 2026");
    QTest::newRow("medium date, German")
        << QByteArray("{" + evening + R"(, "dateStyle": "PKDateStyleMedium"})") << de << vienna
        << QStringLiteral("10.03.2026");
    QTest::newRow("full date, German")
        << QByteArray("{" + evening + R"(, "dateStyle": "PKDateStyleFull"})") << de << vienna
        << QStringLiteral("Dienstag, 10. M\u00e4rz 2026");

    // A plain date names a day, not a moment, and must not be shifted. Read as midnight UTC, it
    // would be 20:00 on March 9 in New York.
    QTest::newRow("date without a time")
        << QByteArray(R"({"value": "2026-03-10", "dateStyle": "PKDateStyleMedium"})") << en
        << newYork << QStringLiteral("Mar 10, 2026");
    // ICU's calendar by default switches to Julian dates before October 1582, which would turn
    // this day into December 27, 999. Noon UTC keeps the day the same in Vienna.
    QTest::newRow("Gregorian before 1582")
        << QByteArray(R"({"value": "1000-01-01T12:00:00Z", "dateStyle": "PKDateStyleLong"})") << en
        << vienna << QStringLiteral("January 1, 1000");

    // Time styles
    QTest::newRow("short time") << QByteArray(
        "{" + evening + R"(, "timeStyle": "PKDateStyleShort"})")
                                << en << vienna
                                << QString(QStringLiteral("6:30") + nnbsp + QStringLiteral("PM"));
    QTest::newRow("medium time") << QByteArray(
        "{" + evening + R"(, "timeStyle": "PKDateStyleMedium"})")
                                 << en << vienna
                                 << QString(
                                        QStringLiteral("6:30:00") + nnbsp + QStringLiteral("PM"));
    // The long style adds the zone in short form. Vienna is still on standard time on March 10,
    // hence GMT+1.
    QTest::newRow("long time") << QByteArray("{" + evening + R"(, "timeStyle": "PKDateStyleLong"})")
                               << en << vienna
                               << QString(QStringLiteral("6:30:00") + nnbsp
                                      + QStringLiteral("PM GMT+1"));
    QTest::newRow("full time") << QByteArray("{" + evening + R"(, "timeStyle": "PKDateStyleFull"})")
                               << en << vienna
                               << QString(QStringLiteral("6:30:00") + nnbsp
                                      + QStringLiteral("PM Central European Standard Time"));
    QTest::newRow("short time, German")
        << QByteArray("{" + evening + R"(, "timeStyle": "PKDateStyleShort"})") << de << vienna
        << QStringLiteral("18:30");
    QTest::newRow("medium date, short time")
        << QByteArray("{" + evening
               + R"(, "dateStyle": "PKDateStyleMedium", "timeStyle": "PKDateStyleShort"})")
        << en << vienna
        << QString(QStringLiteral("Mar 10, 2026, 6:30") + nnbsp + QStringLiteral("PM"));
    QTest::newRow("date style none: time only")
        << QByteArray("{" + evening
               + R"(, "dateStyle": "PKDateStyleNone", "timeStyle": "PKDateStyleShort"})")
        << en << vienna << QString(QStringLiteral("6:30") + nnbsp + QStringLiteral("PM"));

    // Time zones
    QTest::newRow("viewer in New York")
        << QByteArray("{" + evening + R"(, "timeStyle": "PKDateStyleShort"})") << en << newYork
        << QString(QStringLiteral("1:30") + nnbsp + QStringLiteral("PM"));
    // 03:00 at +01:00 is 02:00 UTC, which is 22:00 on the day before in New York. Daylight time
    // has already begun there, so the offset is four hours.
    QTest::newRow("viewer in New York, date moves back")
        << QByteArray(R"({"value": "2026-03-11T03:00:00+01:00", "dateStyle": "PKDateStyleMedium"})")
        << en << newYork << QStringLiteral("Mar 10, 2026");
    // Converted to New York, the time would read 1:30 PM. The flag keeps the 18:30 written in the
    // value.
    QTest::newRow("ignoresTimeZone keeps the pass's wall clock") << QByteArray("{" + evening
        + R"(, "dateStyle": "PKDateStyleMedium", "timeStyle": "PKDateStyleShort", "ignoresTimeZone": true})")
                                                                 << en << newYork
                                                                 << QString(
                                                                        QStringLiteral(
                                                                            "Mar 10, 2026, 6:30")
                                                                        + nnbsp
                                                                        + QStringLiteral("PM"));
    // Without an offset there is nothing to convert from, so the time reads the same as written,
    // whatever the viewer's zone.
    QTest::newRow("no offset written: wall clock")
        << QByteArray(R"({"value": "2026-03-10T18:30", "timeStyle": "PKDateStyleShort"})") << en
        << newYork << QString(QStringLiteral("6:30") + nnbsp + QStringLiteral("PM"));
    QTest::newRow("UTC in Vienna")
        << QByteArray(R"({"value": "2026-03-10T17:30:00Z", "timeStyle": "PKDateStyleShort"})") << de
        << vienna << QStringLiteral("18:30");

    // Relative days, counted from 2026-03-10 12:00 UTC
    QTest::newRow("today") << QByteArray(
        "{" + evening + R"(, "dateStyle": "PKDateStyleMedium", "isRelative": true})")
                           << en << vienna << QStringLiteral("Today");
    // Days are counted by the calendar, not in spans of 24 hours: now is 13:00 in Vienna, and this
    // is only 20 hours away.
    QTest::newRow("tomorrow with time")
        << QByteArray(R"({"value": "2026-03-11T09:00:00+01:00", "dateStyle": "PKDateStyleMedium",
                         "timeStyle": "PKDateStyleShort", "isRelative": true})")
        << en << vienna << QString(QStringLiteral("Tomorrow, 9:00") + nnbsp + QStringLiteral("AM"));
    // The word replaces the date in the short style as well as in the medium one.
    QTest::newRow("yesterday") << QByteArray(
        R"({"value": "2026-03-09T09:00:00+01:00", "dateStyle": "PKDateStyleShort",
                         "isRelative": true})")
                               << en << vienna << QStringLiteral("Yesterday");
    QTest::newRow("tomorrow, German")
        << QByteArray(R"({"value": "2026-03-11T09:00:00+01:00", "dateStyle": "PKDateStyleMedium",
                         "timeStyle": "PKDateStyleShort", "isRelative": true})")
        << de << vienna << QStringLiteral("Morgen, 09:00");
    QTest::newRow("the day after tomorrow has a German word")
        << QByteArray(R"({"value": "2026-03-12T09:00:00+01:00", "dateStyle": "PKDateStyleMedium",
                         "isRelative": true})")
        << de << vienna << QStringLiteral("\u00dcbermorgen");
    // Where the language has no word for the day, the date falls back to the requested dateStyle.
    QTest::newRow("the day after tomorrow has no English word") << QByteArray(
        R"({"value": "2026-03-12T09:00:00+01:00", "dateStyle": "PKDateStyleMedium",
                         "isRelative": true})") << en << vienna << QStringLiteral("Mar 12, 2026");
    QTest::newRow("a week away is a date")
        << QByteArray(R"({"value": "2026-03-17T09:00:00+01:00", "dateStyle": "PKDateStyleMedium",
                         "isRelative": true})")
        << en << vienna << QStringLiteral("Mar 17, 2026");
    // Both ends are taken in the viewer's zone. In New York, now is 8:00 on March 10 and the value
    // is 22:00 on the same day. The next row has the same value seen from Vienna, where it's
    // already March 11.
    QTest::newRow("tomorrow in Vienna is today in New York")
        << QByteArray(R"({"value": "2026-03-11T03:00:00+01:00", "dateStyle": "PKDateStyleMedium",
                         "isRelative": true})")
        << en << newYork << QStringLiteral("Today");
    QTest::newRow("tomorrow in Vienna")
        << QByteArray(R"({"value": "2026-03-11T03:00:00+01:00", "dateStyle": "PKDateStyleMedium",
                         "isRelative": true})")
        << en << vienna << QStringLiteral("Tomorrow");
    // Relative words stand in for the date, so with the date switched off there's nothing to
    // replace.
    QTest::newRow("relative without a date part shows the time") << QByteArray("{" + evening
        + R"(, "dateStyle": "PKDateStyleNone", "timeStyle": "PKDateStyleShort", "isRelative": true})")
                                                                 << en << vienna
                                                                 << QString(QStringLiteral("6:30")
                                                                        + nnbsp
                                                                        + QStringLiteral("PM"));
    QTest::newRow("not relative") << QByteArray(
        "{" + evening + R"(, "dateStyle": "PKDateStyleMedium", "isRelative": false})")
                                  << en << vienna << QStringLiteral("Mar 10, 2026");

    // Other values as the core shows them
    QTest::newRow("text, trimmed")
        << QByteArray(R"({"value": "  Gate 12 "})") << en << vienna << QStringLiteral("Gate 12");
    // A boolean is neither text nor a number, so the expectation is again the library's own
    // string.
    QTest::newRow("no value") << QByteArray(R"({"value": true})") << en << vienna << QString();
}

// Runs one row with locale, zone and current time all pinned, so the result doesn't depend on the
// machine or the day of the run.
void tst_FieldFormatter::displayValue()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, locale);
    QFETCH(QString, timeZone);
    QFETCH(QString, expected);

    // A new formatter for each row, so that no setting carries over from the row before.
    FieldFormatter formatter;
    formatter.setLocale(QLocale(locale));
    formatter.setTimeZone(timeZone);
    // The relative rows are written for this moment; with the real clock, "Today" would hold on
    // one day only.
    formatter.setNow(QDateTime::fromString(QStringLiteral("2026-03-10T12:00:00Z"), Qt::ISODate));
    const Field value = field(json);
    // Tests for null and not for empty: an expectation of "" would still be compared as it stands.
    if (expected.isNull())
        expected = value.valueDisplayString();
    QCOMPARE(formatter.displayValue(value), expected);
}

// The formatter is created before the default changes and never gets a locale, so it has to look
// the default up when it's used. One that copied the default on construction would fail here.
void tst_FieldFormatter::followsTheDefaultLocale()
{
    // A default-constructed QLocale is a copy of the current default, which the last line sets
    // again.
    const QLocale saved;
    FieldFormatter formatter;
    const Field money = field(R"({"value": 1234.5, "currencyCode": "EUR"})");
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QCOMPARE(formatter.displayValue(money), QStringLiteral("\u20ac1,234.50"));
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(formatter.locale(), QLocale(QStringLiteral("de_DE")));
    // The outer QString gives QCOMPARE two operands of the same type, even if string concatenation
    // is built to yield an expression object.
    QCOMPARE(formatter.displayValue(money), QString(QStringLiteral("1.234,50") + nbsp + u'\u20ac'));
    QLocale::setDefault(saved);
}

void tst_FieldFormatter::keepsCoreDisplayString()
{
    // The card's string is the formatter's; the library's exact string stays as it was.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const Field percent = field(R"({"value": 0.035, "numberStyle": "PKNumberStylePercent"})");
    // The library's string is neither scaled nor styled: the plain fraction with six decimals.
    QCOMPARE(percent.valueDisplayString(), QStringLiteral("0.035000"));
    // This temporary formatter has no locale set, so it takes the en_US default from above.
    QCOMPARE(FieldFormatter().displayValue(percent), QStringLiteral("3.5%"));
    QCOMPARE(percent.rawValue(QLatin1String("numberStyle")).toString(),
        QStringLiteral("PKNumberStylePercent"));
    // A key missing from the JSON reads as undefined, not as false, so callers can tell the two
    // apart.
    QVERIFY(percent.rawValue(QLatin1String("isRelative")).isUndefined());
}

// Needs only a QCoreApplication, so the test runs without a display. The include below is required
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_FieldFormatter)
#include "tst_fieldformatter.moc"
