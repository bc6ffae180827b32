// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/field.h>
#include <Tessary/pass.h>

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <limits>
#include <memory>

using namespace Tessary;

namespace {

// 16:30 UTC shown at an offset of 7200 seconds is 18:30+02:00, the same moment and offset as the
// ISO text used in the rows. date() and time() therefore give the wall clock at that offset, not
// in UTC.
const QDateTime departure
    = QDateTime(QDate(2024, 5, 1), QTime(16, 30), QTimeZone::utc()).toOffsetFromUtc(7200);

} // namespace

// All tests read fields against one pass that is loaded once. The default locale and the layout
// direction are the global state they change, and cleanup() puts both back.
class tst_Field : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void label();
    void value_data();
    void value();
    void displayString_data();
    void displayString();
    void changeMessage_data();
    void changeMessage();
    void textAlignment_data();
    void textAlignment();
    void row_data();
    void row();
    void richText_data();
    void richText();
    void withoutPass();

private:
    // The field gets a borrowed pointer, as m_pass remains the owner. Fields made here are used
    // within a single test, while the pass is still alive.
    Field field(const QJsonObject &obj) const { return Field(obj, m_pass.get()); }

    // Set in initTestCase() and only read after that, so the rows do not depend on the order they
    // run in.
    std::unique_ptr<Pass> m_pass;
};

void tst_Field::initTestCase()
{
    // Each entry serves a particular check: "departure" turns into a date only after translation,
    // "hall" has blanks that only trimming after translation removes, and "notes" becomes rich
    // text only once translated. The sole localization is English, yet the translated date row
    // expects it to apply under de_DE too.
    const QByteArray strings = "\"gate.label\" = \"Gate\";\n"
                               "\"departure\" = \"2024-05-01T18:30:00+02:00\";\n"
                               "\"gate.change\" = \"Now %@, was not %@\";\n"
                               "\"notes\" = \"<i>Bring ID</i>\";\n"
                               "\"hall\" = \"  Hall 3 \";\n";
    // reset() takes ownership of the pointer that fromData() returns. If the check after it fails,
    // QtTest runs none of the test functions, so field() is not used without a pass.
    m_pass.reset(Pass::fromData(
        passPackage(genericPass(), {{QStringLiteral("en.lproj/pass.strings"), strings}})));
    QVERIFY(m_pass);
}

void tst_Field::init()
{
    // Rows with wrongly typed or missing members must be handled silently, since any warning fails
    // them. The pattern has to be set anew for each test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void tst_Field::cleanup()
{
    // Both settings apply to the whole process. Undoing them here instead of at the end of a test
    // also covers rows that fail and return early.
    QLocale::setDefault(QLocale::system());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void tst_Field::label()
{
    // A label found in the string table is replaced by its translation, one that is not found is
    // returned as written, and one that is not a string gives an empty label.
    QCOMPARE(field({{QStringLiteral("label"), QStringLiteral("gate.label")}}).label(),
        QStringLiteral("Gate"));
    QCOMPARE(
        field({{QStringLiteral("label"), QStringLiteral("Seat")}}).label(), QStringLiteral("Seat"));
    QVERIFY(field({{QStringLiteral("label"), 3}}).label().isEmpty());
}

void tst_Field::value_data()
{
    // The expected value is a QVariant so that its type is part of the expectation; an invalid one
    // means the field has no usable value.
    QTest::addColumn<QJsonObject>("obj");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("string") << jsonObject(R"({"value": "Gate 5"})")
                            << QVariant(QStringLiteral("Gate 5"));
    // value() keeps surrounding blanks. Trimming belongs to valueDisplayString(), as its own rows
    // show.
    QTest::newRow("spaces kept") << jsonObject(R"({"value": " 5 "})")
                                 << QVariant(QStringLiteral(" 5 "));
    QTest::newRow("translated") << jsonObject(R"({"value": "gate.label"})")
                                << QVariant(QStringLiteral("Gate"));
    QTest::newRow("ISO date") << jsonObject(R"({"value": "2024-05-01T18:30:00+02:00"})")
                              << QVariant(departure);
    // Translation comes before date detection: "departure" is no date itself, but its translation
    // is.
    QTest::newRow("translated into a date")
        << jsonObject(R"({"value": "departure"})") << QVariant(departure);
    // A bare year must stay text and not be taken for a shortened date.
    QTest::newRow("year alone") << jsonObject(R"({"value": "2024"})")
                                << QVariant(QStringLiteral("2024"));
    // JSON numbers come out as doubles even when they are whole, hence 42.0 and not 42.
    QTest::newRow("integral number") << jsonObject(R"({"value": 42})") << QVariant(42.0);
    QTest::newRow("fraction") << jsonObject(R"({"value": 42.5})") << QVariant(42.5);
    QTest::newRow("attributed value first")
        << jsonObject(R"({"value": "plain", "attributedValue": "<b>rich</b>"})")
        << QVariant(QStringLiteral("<b>rich</b>"));
    // The mere presence of attributedValue decides. A null there hides the plain value instead of
    // falling back to it.
    QTest::newRow("attributed value null")
        << jsonObject(R"({"value": "plain", "attributedValue": null})") << QVariant();
    QTest::newRow("boolean") << jsonObject(R"({"value": true})") << QVariant();
    QTest::newRow("array") << jsonObject(R"({"value": ["a"]})") << QVariant();
    QTest::newRow("object") << jsonObject(R"({"value": {"a": 1}})") << QVariant();
    QTest::newRow("missing") << QJsonObject() << QVariant();
}

void tst_Field::value()
{
    QFETCH(QJsonObject, obj);
    QFETCH(QVariant, expected);
    const QVariant value = field(obj).value();
    // QVariant compares numbers across types, so 42 and 42.0 would be equal. The type check tells
    // them apart.
    QCOMPARE(value.metaType(), expected.metaType());
    QCOMPARE(value, expected);
    // QDateTime equality looks only at the moment in time: 16:30 UTC equals 18:30+02:00. The
    // offset needs a check of its own to show that it was kept.
    if (expected.typeId() == QMetaType::QDateTime)
        QCOMPARE(value.toDateTime().offsetFromUtc(), 7200);
}

void tst_Field::displayString_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QJsonObject>("obj");
    QTest::addColumn<QString>("expected");

    // The argument holds only the style members; the lambda adds the same date to each, so the
    // rows differ in nothing but their styles.
    const auto date = [](const char *styles) {
        QJsonObject obj = jsonObject(styles);
        obj.insert(QStringLiteral("value"), QStringLiteral("2024-05-01T18:30:00+02:00"));
        return obj;
    };
    // A null currency leaves the member out, while an empty string inserts an empty code. The two
    // cases are tested separately.
    const auto number = [](double n, const char *currency = nullptr) {
        QJsonObject obj {{QStringLiteral("value"), n}};
        if (currency)
            obj.insert(QStringLiteral("currencyCode"), QString::fromLatin1(currency));
        return obj;
    };

    // The expected dates and amounts come from QLocale itself, so the rows test which format is
    // chosen and do not depend on the locale data of a given Qt.
    for (const char *name : {"de_DE", "en_US"}) {
        const QString localeName = QString::fromLatin1(name);
        const QLocale locale(localeName);
        const auto row = [name](const char *what) -> QTestData & {
            return QTest::addRow("%s: %s", name, what);
        };
        const QDate day = departure.date();
        const QTime time = departure.time();

        // Which style members exist decides the parts shown: neither gives date and time,
        // dateStyle alone gives the date, and timeStyle alone gives the time.
        row("no styles") << localeName << date("{}")
                         << locale.toString(departure, QLocale::ShortFormat);
        row("long date") << localeName << date(R"({"dateStyle": "PKDateStyleLong"})")
                         << locale.toString(day, QLocale::LongFormat);
        // Only the long and full date styles select the long format; medium counts as short.
        row("medium date") << localeName << date(R"({"dateStyle": "PKDateStyleMedium"})")
                           << locale.toString(day, QLocale::ShortFormat);
        row("full date and full time")
            << localeName
            << date(R"({"dateStyle": "PKDateStyleFull", "timeStyle": "PKDateStyleFull"})")
            << locale.toString(departure, QLocale::LongFormat);
        // With both parts shown, the date style alone sets the length, so the long time style has
        // no effect here.
        row("short date and long time")
            << localeName
            << date(R"({"dateStyle": "PKDateStyleShort", "timeStyle": "PKDateStyleLong"})")
            << locale.toString(departure, QLocale::ShortFormat);
        // A date style of none leaves just the time, in the short format even though the time
        // style is long.
        row("no date, a time") << localeName << date(R"({"dateStyle": "PKDateStyleNone",
                                           "timeStyle": "PKDateStyleLong"})")
                               << locale.toString(time, QLocale::ShortFormat);
        // With no time style to leave something to show, a date style of none still gives the
        // short date.
        row("no date alone") << localeName << date(R"({"dateStyle": "PKDateStyleNone"})")
                             << locale.toString(day, QLocale::ShortFormat);
        row("long date, no time")
            << localeName
            << date(R"({"dateStyle": "PKDateStyleLong", "timeStyle": "PKDateStyleNone"})")
            << locale.toString(day, QLocale::LongFormat);
        row("time alone") << localeName << date(R"({"timeStyle": "PKDateStyleFull"})")
                          << locale.toString(time, QLocale::ShortFormat);
        // The null member counts as present, so this shows the date alone and not date and time as
        // without styles.
        row("date style null") << localeName << date(R"({"dateStyle": null})")
                               << locale.toString(day, QLocale::ShortFormat);
        // Style names are case-sensitive. An unknown name or a number still counts as a present
        // style, so both parts appear, but in the short format.
        row("style in lower case")
            << localeName << date(R"({"dateStyle": "pkdatestylelong", "timeStyle": 1})")
            << locale.toString(departure, QLocale::ShortFormat);
        // The value becomes a date only through translation, and the unknown time style is enough
        // to select the time alone.
        row("translated date") << localeName
                               << jsonObject(R"({"value": "departure", "timeStyle": "x"})")
                               << locale.toString(time, QLocale::ShortFormat);

        // The precision of -1 leaves the number of decimals to QLocale.
        row("currency") << localeName << number(23.4, "EUR")
                        << locale.toCurrencyString(23.4, QStringLiteral("EUR"), -1);
        // A whole amount is still formatted as a double, so it follows the same rule for decimals
        // as 23.4.
        row("integral currency") << localeName << number(12, "USD")
                                 << locale.toCurrencyString(12.0, QStringLiteral("USD"), -1);

        // Plain numbers are written the same in every locale.
        row("integer") << localeName << number(42) << QStringLiteral("42");
        // Fractions have six decimals and a point, also under de_DE, where a localized number
        // would have a comma. Whole numbers have neither decimals nor group separators.
        row("fraction") << localeName << number(12.5) << QStringLiteral("12.500000");
        row("negative fraction") << localeName << number(-0.25) << QStringLiteral("-0.250000");
        row("large integer") << localeName << number(1234567) << QStringLiteral("1234567");
        // An empty currency code, or one that is not a string, leaves a plain number.
        row("empty currency") << localeName << number(7, "") << QStringLiteral("7");
        row("currency not a string")
            << localeName << jsonObject(R"({"value": 7, "currencyCode": 978})")
            << QStringLiteral("7");
    }

    // The sign of negative zero must not show. These rows give no locale name, since plain numbers
    // do not depend on it.
    QTest::newRow("negative zero") << QString() << number(-0.0) << QStringLiteral("0");
    QTest::newRow("2^53") << QString() << number(9007199254740992.0)
                          << QStringLiteral("9007199254740992");
    // -2^63 is the smallest 64-bit integer, while 2^63 in the next row is one past the largest. A
    // shortcut through a 64-bit integer may accept the first but not the second.
    QTest::newRow("-2^63") << QString() << number(-9223372036854775808.0)
                           << QStringLiteral("-9223372036854775808");
    QTest::newRow("2^63") << QString() << number(9223372036854775808.0)
                          << QStringLiteral("9223372036854775808");
    // Beyond the 64-bit range the digits must still be written out in full, without an exponent or
    // decimals.
    QTest::newRow("1e20") << QString() << number(1e20) << QStringLiteral("100000000000000000000");
    QTest::newRow("-1e19") << QString() << number(-1e19) << QStringLiteral("-10000000000000000000");
    QTest::newRow("infinity") << QString() << number(std::numeric_limits<double>::infinity())
                              << QStringLiteral("inf");
    QTest::newRow("minus infinity")
        << QString() << number(-std::numeric_limits<double>::infinity()) << QStringLiteral("-inf");

    QTest::newRow("spaces trimmed")
        << QString() << jsonObject(R"({"value": "\t Gate 5 \n"})") << QStringLiteral("Gate 5");
    // The blanks come from the translation, "  Hall 3 ", so trimming has to happen after the
    // lookup.
    QTest::newRow("translation trimmed")
        << QString() << jsonObject(R"({"value": "hall"})") << QStringLiteral("Hall 3");
    QTest::newRow("boolean") << QString() << jsonObject(R"({"value": false})") << QString();
    QTest::newRow("missing") << QString() << QJsonObject() << QString();
}

void tst_Field::displayString()
{
    QFETCH(QString, localeName);
    QFETCH(QJsonObject, obj);
    QFETCH(QString, expected);
    // The locale must be set before the string is asked for. An empty name keeps the default that
    // cleanup() restored.
    if (!localeName.isEmpty())
        QLocale::setDefault(QLocale(localeName));
    QCOMPARE(field(obj).valueDisplayString(), expected);
}

void tst_Field::changeMessage_data()
{
    QTest::addColumn<QJsonObject>("obj");
    QTest::addColumn<QString>("expected");

    // Each placeholder is replaced, and by the display string, not the raw value: " B7 " goes in
    // as "B7".
    QTest::newRow("placeholder twice")
        << jsonObject(R"({"value": " B7 ", "changeMessage": "Gate %@, %@"})")
        << QStringLiteral("Gate B7, B7");
    // The message is translated first and filled in afterwards, so the placeholders in the
    // translation are replaced too.
    QTest::newRow("translated") << jsonObject(R"({"value": "B7", "changeMessage": "gate.change"})")
                                << QStringLiteral("Now B7, was not B7");
    QTest::newRow("no placeholder")
        << jsonObject(R"({"value": "B7", "changeMessage": "gate.label"})")
        << QStringLiteral("Gate");
    // Only the exact pair %@ is replaced, and a doubled percent sign is no escape: %%@ is a
    // percent sign plus the pair and gives %3, and %@@ gives 3@. Keeping %1 rules out
    // QString::arg() for the replacement.
    QTest::newRow("other placeholders kept")
        << jsonObject(R"({"value": 3, "changeMessage": "%d %1 %%@ %@@"})")
        << QStringLiteral("%d %1 %3 3@");
    QTest::newRow("no value") << jsonObject(R"({"changeMessage": "Now %@"})")
                              << QStringLiteral("Now ");
    QTest::newRow("missing") << jsonObject(R"({"value": "B7"})") << QString();
    QTest::newRow("not a string") << jsonObject(R"({"value": "B7", "changeMessage": 5})")
                                  << QString();
}

void tst_Field::changeMessage()
{
    QFETCH(QJsonObject, obj);
    QFETCH(QString, expected);
    QCOMPARE(field(obj).changeMessage(), expected);
}

void tst_Field::textAlignment_data()
{
    // The column holds a QJsonValue so that rows can also give a number, or Undefined for an
    // absent member.
    QTest::addColumn<QJsonValue>("alignment");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<Qt::Alignment>("expected");

    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const bool ltr = direction == Qt::LeftToRight;
        const char *dir = ltr ? "ltr" : "rtl";
        // Natural alignment follows the layout direction. The wrongly cased, non-string and
        // missing values below must fall back to it, while explicit left and right do not flip in
        // right-to-left layouts.
        const Qt::Alignment natural = ltr ? Qt::AlignLeft : Qt::AlignRight;
        const auto row
            = [dir](const char *what) -> QTestData & { return QTest::addRow("%s: %s", dir, what); };
        row("left") << QJsonValue(QStringLiteral("PKTextAlignmentLeft")) << direction
                    << Qt::Alignment(Qt::AlignLeft);
        row("center") << QJsonValue(QStringLiteral("PKTextAlignmentCenter")) << direction
                      << Qt::Alignment(Qt::AlignHCenter);
        row("right") << QJsonValue(QStringLiteral("PKTextAlignmentRight")) << direction
                     << Qt::Alignment(Qt::AlignRight);
        row("natural") << QJsonValue(QStringLiteral("PKTextAlignmentNatural")) << direction
                       << natural;
        row("lower case") << QJsonValue(QStringLiteral("pktextalignmentcenter")) << direction
                          << natural;
        row("number") << QJsonValue(1) << direction << natural;
        row("missing") << QJsonValue(QJsonValue::Undefined) << direction << natural;
    }
}

void tst_Field::textAlignment()
{
    QFETCH(QJsonValue, alignment);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(Qt::Alignment, expected);
    QJsonObject obj;
    if (!alignment.isUndefined())
        obj.insert(QStringLiteral("textAlignment"), alignment);
    // The direction is set before the call because natural alignment depends on the application's
    // current direction.
    QGuiApplication::setLayoutDirection(direction);
    QCOMPARE(field(obj).textAlignment(), expected);
    // Alignment involves no translation, so a field without a pass must give the same answer.
    QCOMPARE(Field(obj, nullptr).textAlignment(), expected);
}

void tst_Field::row_data()
{
    QTest::addColumn<QJsonObject>("obj");
    QTest::addColumn<int>("expected");

    QTest::newRow("1") << jsonObject(R"({"row": 1})") << 1;
    QTest::newRow("negative") << jsonObject(R"({"row": -2})") << -2;
    QTest::newRow("string") << jsonObject(R"({"row": "1"})") << 0;
    // Anything that is not a whole number within int gives 0: fractions are not cut and strings
    // are not converted.
    QTest::newRow("fraction") << jsonObject(R"({"row": 1.5})") << 0;
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, which would look like a real
    // row.
    QTest::newRow("beyond int") << jsonObject(R"({"row": 4294967297})") << 0;
    QTest::newRow("missing") << QJsonObject() << 0;
}

void tst_Field::row()
{
    QFETCH(QJsonObject, obj);
    QFETCH(int, expected);
    QCOMPARE(field(obj).row(), expected);
}

void tst_Field::richText_data()
{
    QTest::addColumn<QJsonObject>("obj");
    QTest::addColumn<bool>("expected");

    const auto text = [](const QString &value) {
        return QJsonObject {{QStringLiteral("value"), value}};
    };
    // The text counts as rich when its first < is followed by a letter or a slash.
    QTest::newRow("tag") << text(QStringLiteral("<b>")) << true;
    QTest::newRow("closing tag") << text(QStringLiteral("end</p>")) << true;
    QTest::newRow("non-ASCII letter") << text(QStringLiteral("<\u00e9m>")) << true;
    // Once a < with enough text after it is found, it settles the matter. The ampersand and second
    // < in the rows further down no longer count.
    QTest::newRow("space after <") << text(QStringLiteral("a < b")) << false;
    QTest::newRow("digit after <") << text(QStringLiteral("<3 you")) << false;
    // Without a < in the text, an ampersand is enough to make it rich.
    QTest::newRow("ampersand") << text(QStringLiteral("a & b")) << true;
    QTest::newRow("first < decides") << text(QStringLiteral("a < b & c")) << false;
    QTest::newRow("only the first <") << text(QStringLiteral("a < <b>")) << false;
    QTest::newRow("< near the end") << text(QStringLiteral("x<")) << false;
    // A < counts only when at least two more characters follow it, so "<b" is plain although a
    // letter comes next.
    QTest::newRow("< one before the end") << text(QStringLiteral("<b")) << false;
    // Here the < is too close to the end to count, so the ampersand decides and the text is rich.
    QTest::newRow("< near the end, ampersand") << text(QStringLiteral("&x<b")) << true;
    QTest::newRow("plain") << text(QStringLiteral("Gate 5")) << false;
    QTest::newRow("empty") << text(QString()) << false;
    QTest::newRow("translated") << text(QStringLiteral("notes")) << true;
    QTest::newRow("attributed value")
        << jsonObject(R"({"value": "plain", "attributedValue": "<a href='x'>link</a>"})") << true;
    QTest::newRow("number") << jsonObject(R"({"value": 1})") << false;
    // Only values that are strings can be rich text; this one is a date by the time it is checked.
    QTest::newRow("date") << jsonObject(R"({"value": "2024-05-01T18:30:00Z"})") << false;
    QTest::newRow("boolean") << jsonObject(R"({"value": true})") << false;
}

void tst_Field::richText()
{
    QFETCH(QJsonObject, obj);
    QFETCH(bool, expected);
    QCOMPARE(field(obj).isRichText(), expected);
}

void tst_Field::withoutPass()
{
    // The object has text in each member, so an empty result below comes from the missing pass and
    // not from missing data.
    const QJsonObject obj = jsonObject(R"({"key": "gate", "label": "Gate", "value": "B7",
        "currencyCode": "EUR", "row": 2, "changeMessage": "Now %@", "textAlignment":
        "PKTextAlignmentCenter"})");
    const Field orphan(obj, nullptr);
    // Members that need no translation are read straight from the object.
    QCOMPARE(orphan.key(), QStringLiteral("gate"));
    QCOMPARE(orphan.currencyCode(), QStringLiteral("EUR"));
    QCOMPARE(orphan.row(), 2);
    QCOMPARE(orphan.textAlignment(), Qt::AlignHCenter);
    // Anything that would go through the string table is empty without a pass, even "Gate", which
    // could have been returned as written.
    QVERIFY(orphan.label().isNull());
    QVERIFY(!orphan.value().isValid());
    QVERIFY(orphan.valueDisplayString().isEmpty());
    QVERIFY(orphan.changeMessage().isNull());
    QVERIFY(!orphan.isRichText());

    // A default-constructed field has neither object nor pass, and its getters must still work and
    // return empty values.
    const Field empty;
    QVERIFY(empty.key().isEmpty());
    QVERIFY(empty.label().isEmpty());
    QVERIFY(empty.currencyCode().isEmpty());
    QVERIFY(!empty.value().isValid());
    QVERIFY(empty.valueDisplayString().isEmpty());
    QVERIFY(empty.changeMessage().isEmpty());
    QCOMPARE(empty.row(), 0);
    QVERIFY(!empty.isRichText());
    QCOMPARE(empty.textAlignment(), Qt::AlignLeft);
    // The same field answers differently after the switch, so the direction is read on each call
    // and not stored. cleanup() restores it.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(empty.textAlignment(), Qt::AlignRight);

    // Copies share the record and outlive the original.
    Field copy;
    {
        // Both original and moved are gone at the closing brace, so the checks after it rely on
        // copy alone.
        const Field original = field(obj);
        copy = original;
        Field moved(Field {original});
        QCOMPARE(moved.label(), QStringLiteral("Gate"));
    }
    QCOMPARE(copy.key(), QStringLiteral("gate"));
    // The change message needs the object for its text and value and the pass for translation, so
    // it shows that the copy kept both.
    QCOMPARE(copy.changeMessage(), QStringLiteral("Now B7"));
}

// The tests set QGuiApplication's layout direction, so this uses the main function that creates a
// GUI application when Qt GUI is linked in.
QTEST_MAIN(tst_Field)
#include "tst_field.moc"
