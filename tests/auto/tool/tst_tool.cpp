// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "terminal.h"
#include "testfolder.h"

#include <Tessary/boardingpass.h>
#include <Tessary/pass.h>
#include <Tessary/version.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtTest/QTest>

#include <libical/ical.h>

#include <memory>

using namespace Tessary;

namespace {

// Runs the tessary-info executable as a child process on passes built in a test folder, and
// compares its exit code, stdout and stderr with what is expected. The pass builders below produce
// the shared fixtures, which initTestCase() writes once; other tests add files of their own under
// new names. tst_Tool::run() starts the tool inside that folder, so a bare file name works as an
// argument and comes back unchanged in the output, and returns a Run for the checks. Exit code 0
// stands for success, 1 for an input that failed or was found invalid, 2 for wrong usage. The
// escaping test calls the terminal functions directly, and calendar() also starts a process itself
// to hand the raw bytes to libical.
struct Run
{
    // Stays -1 when the tool does not finish in time or crashes. The tests expect 0, 1 or 2, so
    // such a run fails at the first check of the exit code.
    int exitCode = -1;
    QString out;
    QString err;

    // Empty parts are dropped because the newline at the end of the last message would otherwise
    // count as a line: "a\n" gives one entry, not two. The tests rely on this when they compare
    // the number of messages with the number of failures.
    QStringList errLines() const { return err.split(u'\n', Qt::SkipEmptyParts); }
    // Gives an array when the tool printed one, as it does for several inputs, and otherwise an
    // object. Text that does not parse only causes a warning here: the result is then an empty
    // object, lookups in it give undefined values, and the caller's comparison fails instead of
    // crashing.
    QJsonValue json() const
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(out.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            qWarning() << "JSON output does not parse:" << error.errorString() << out;
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
};

// The smallest pass.json the fixtures start from. The style key doubles as the description and as
// part of the serial number, so "coupon" gives the description "coupon" and the serial "S-coupon".
// Callers replace these with insert(), which overwrites an existing key. The style key is present
// even when its object is empty.
QJsonObject stylePass(const QString &styleKey, const QJsonObject &style = {})
{
    return {{QStringLiteral("formatVersion"), 1}, {QStringLiteral("description"), styleKey},
        {QStringLiteral("serialNumber"), QString(QStringLiteral("S-") + styleKey)},
        {styleKey, style}};
}

// A pass with a field of each value type, a barcode, a location, a seat and an image.
QByteArray richPass()
{
    // The number and the date sit in auxiliaryFields in this order because json() addresses them
    // by index: 0 is the price, 1 the date. The date carries an offset, which the JSON output has
    // to keep.
    const QJsonObject style {{QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir")},
        {QStringLiteral("primaryFields"),
            QJsonArray {fieldJson(
                QStringLiteral("from"), QStringLiteral("from"), QStringLiteral("Lindau"))}},
        {QStringLiteral("auxiliaryFields"),
            QJsonArray {fieldJson(QStringLiteral("price"), QStringLiteral("price"), 23.5,
                            {{QStringLiteral("currencyCode"), QStringLiteral("EUR")}}),
                fieldJson(QStringLiteral("when"), QStringLiteral("when"),
                    QStringLiteral("2026-12-24T09:15:00+01:00"),
                    {{QStringLiteral("dateStyle"), QStringLiteral("PKDateStyleShort")}})}}};
    QJsonObject json = stylePass(QStringLiteral("boardingPass"), style);
    // Present so that secrets() can check that the token is left out by default and printed on
    // request.
    json.insert(QStringLiteral("authenticationToken"), QStringLiteral("secret-token-123"));
    json.insert(QStringLiteral("backgroundColor"), QStringLiteral("rgb(30, 60, 110)"));
    json.insert(QStringLiteral("barcodes"),
        QJsonArray {QJsonObject {{QStringLiteral("format"), QStringLiteral("PKBarcodeFormatQR")},
            {QStringLiteral("message"), QStringLiteral("M-1")},
            {QStringLiteral("messageEncoding"), QStringLiteral("iso-8859-1")}}});
    // No altitude here, no row in the seat below and no label colour above: json() checks that the
    // tool writes null for each of these.
    json.insert(QStringLiteral("locations"),
        QJsonArray {
            QJsonObject {{QStringLiteral("latitude"), 47.5}, {QStringLiteral("longitude"), 9.68}}});
    json.insert(QStringLiteral("semantics"),
        QJsonObject {{QStringLiteral("seats"),
            QJsonArray {QJsonObject {{QStringLiteral("seatNumber"), QStringLiteral("54")}}}}});
    // Two scales and no @3x. A request for ratio 2 gets the 58 pixel picture, and so does one for
    // ratio 3, as images() checks.
    return passPackage(json,
        {{QStringLiteral("icon.png"), pngBytes({29, 29})},
            {QStringLiteral("icon@2x.png"), pngBytes({58, 58})}});
}

// Money and times as a card shows them: three fields whose text output differs from the
// library's exact display string.
QByteArray formattedPass()
{
    // Both time fields use this one instant, so any difference between their texts comes from the
    // style keys alone.
    const QString departs = QStringLiteral("2026-12-24T09:15:00+01:00");
    // With the date style set to none, the formatted text is the time only, such as "3:15 AM".
    const QJsonObject shortTime {{QStringLiteral("timeStyle"), QStringLiteral("PKDateStyleShort")},
        {QStringLiteral("dateStyle"), QStringLiteral("PKDateStyleNone")}};
    // A copy with one more key. QJsonObject has value semantics, so the insert below leaves
    // shortTime as it is for the "departs" field.
    QJsonObject wallClock = shortTime;
    wallClock.insert(QStringLiteral("ignoresTimeZone"), true);
    const QJsonObject style {{QStringLiteral("auxiliaryFields"),
        QJsonArray {fieldJson(QStringLiteral("price"), QStringLiteral("Price"), 23.4,
                        {{QStringLiteral("currencyCode"), QStringLiteral("EUR")}}),
            fieldJson(QStringLiteral("departs"), QStringLiteral("Departs"), departs, shortTime),
            fieldJson(QStringLiteral("local"), QStringLiteral("Local"), departs, wallClock)}}};
    return passPackage(stylePass(QStringLiteral("generic"), style));
}

// The description is a key that both string tables translate. With "de" it reads "Hallo"; with a
// language that has no table the key itself, "greeting", is shown.
QByteArray translatedPass()
{
    QJsonObject json = stylePass(QStringLiteral("generic"));
    json.insert(QStringLiteral("description"), QStringLiteral("greeting"));
    return passPackage(json,
        {{QStringLiteral("de.lproj/pass.strings"), "\"greeting\" = \"Hallo\";\n"},
            {QStringLiteral("fr.lproj/pass.strings"), "\"greeting\" = \"Bonjour\";\n"}});
}

QByteArray hostilePass()
{
    const QJsonObject style {{QStringLiteral("primaryFields"),
        QJsonArray {fieldJson(QStringLiteral("k"), QStringLiteral("k"),
            QStringLiteral("a\x1b]0;title\x07\x1b[2J\u202eevil\r\nType: Forged"))}}};
    QJsonObject json = stylePass(QStringLiteral("generic"), style);
    json.insert(QStringLiteral("description"), QStringLiteral("x\u009b31m"));
    return passPackage(json);
}

} // namespace

// Qt Test calls the private slots in the order of their declaration and runs a slot ending in
// _data before the test of that name, to fill its table. The tests share m_dir, so a test that
// needs another file should choose a name not used elsewhere, or it may disturb a fixture that a
// later test reads.
class tst_Tool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void escaping_data();
    void escaping();
    void eachStyle_data();
    void eachStyle();
    void json();
    void formattedValues();
    void bundleAndMember();
    void languages_data();
    void languages();
    void secrets();
    void failures_data();
    void failures();
    void oneBadAmongGood();
    void usage_data();
    void usage();
    void version();
    void check();
    void hostileText();
    void hostileMemberName();
    void jsonEscapesTerminalControls_data();
    void jsonEscapesTerminalControls();
    void images();
    void imagesReplaceSymlinks();
    void localizedImages();
    void newerLayouts();
    void imagesRefuseLinkedSubfolders();
    void imagesWithinAPixelBudget();
    void calendar();
    void bundleReadLimit();
    void realWorldPasses();

private:
    // The result serves as the path of the written file: tests pass it to run() as an argument or
    // open it again with QFile.
    QString write(const QString &name, const QByteArray &data) const
    {
        return m_dir.write(name, data);
    }
    Run run(const QStringList &arguments, const QString &timeZone = QString());

    // Belongs to the test object, so the fixtures last through all tests. It is also the tool's
    // working directory and holds the output folders of the image tests.
    TestFolder m_dir;
};

// Qt Test runs this once, before the other slots, and skips them if it fails. The check of the
// folder comes first because everything below is written into it.
void tst_Tool::initTestCase()
{
    QVERIFY(m_dir.isValid());
    write(QStringLiteral("rich.pkpass"), richPass());
    write(QStringLiteral("translated.pkpass"), translatedPass());
    write(QStringLiteral("formatted.pkpass"), formattedPass());
    write(QStringLiteral("hostile.pkpass"), hostilePass());
    // Not an archive at all, whereas the next fixture is a readable archive without pass.json.
    // failures_data() expects a different error code for each.
    write(QStringLiteral("broken.pkpass"), "not a zip archive");
    write(QStringLiteral("nojson.pkpass"), ZipWriter().addFile(QStringLiteral("a"), "b").data());
    // Two good members before a bad one. bundleAndMember() depends on this order: second.pkpass is
    // member 2 in the text, and the error is entry 2 of the JSON array, which counts from 0.
    write(QStringLiteral("bundle.pkpasses"),
        zipOf({{QStringLiteral("first.pkpass"), passPackage(stylePass(QStringLiteral("coupon")))},
            {QStringLiteral("second.pkpass"), passPackage(stylePass(QStringLiteral("storeCard")))},
            {QStringLiteral("bad.pkpass"), "no pass"}}));
    // The two members have different styles so that hostileMemberName() can tell them apart: the
    // coupon has the name that is refused, so the word "Coupon" must not show up in the output.
    write(QStringLiteral("crlf.pkpasses"),
        zipOf({{QStringLiteral("a\r\nType: Forged.pkpass"),
                   passPackage(stylePass(QStringLiteral("coupon")))},
            {QStringLiteral("b\u202eType: Forged.pkpass"),
                passPackage(stylePass(QStringLiteral("generic")))}}));
    // Nothing ever writes to this pipe, so a plain blocking open for reading would wait without
    // end. failures() and check() expect the tool to report it instead.
    QVERIFY(m_dir.makeFifo(QStringLiteral("fifo")));
}

// Starts the tool in the test folder, waits for it to end and collects its results. An empty
// timeZone leaves the zone of the surrounding environment in place, so tests whose expected text
// depends on the zone have to pass one.
Run tst_Tool::run(const QStringList &arguments, const QString &timeZone)
{
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    // Based on the system environment so that the tool still finds its libraries and plugins.
    // LC_ALL takes precedence over LANG and the single LC_ variables, which fixes the format of
    // numbers and dates; LANGUAGE is set as well because it can choose message languages
    // separately.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    // Logging rules from the developer's shell could turn on debug messages. These go to stderr
    // and would upset the tests that count its lines or expect it to be empty.
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!timeZone.isEmpty())
        environment.insert(QStringLiteral("TZ"), timeZone);
    process.setProcessEnvironment(environment);
    // The arguments go to the process as a list, with no shell in between, so control characters
    // and odd names reach the tool exactly as written.
    process.start(QStringLiteral(TESSARY_INFO), arguments);
    // A generous guard against a tool that blocks (as it once did on a FIFO), not a timing.
    if (!process.waitForFinished(60000)) {
        // The second wait lets the killed process end before QProcess is destroyed. The default
        // Run returned here has exit code -1 and no output.
        process.kill();
        process.waitForFinished();
        return {};
    }
    Run result;
    // QProcess::exitCode() means something only after a normal exit, so a crash is mapped to -1
    // and can't pass for one of the tool's own codes.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Line ends are left as they are, so a carriage return from the tool stays visible to the
    // tests. Both channels were buffered by QProcess during the wait, so a long output does not
    // block the tool.
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void tst_Tool::escaping_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QStringLiteral("Zürich → Genève")
                           << QStringLiteral("Zürich → Genève");
    QTest::newRow("escape") << QStringLiteral("\x1b[2J") << QStringLiteral("\\e[2J");
    QTest::newRow("line breaks") << QStringLiteral("a\r\nb\tc") << QStringLiteral("a\\r\\nb\\tc");
    // The length is given because the text contains a NUL; without it the conversion would stop
    // there and the row would test only the "a".
    QTest::newRow("nul and del") << QString::fromUtf16(u"a\u0000\u007f", 3)
                                 << QStringLiteral("a\\x00\\x7f");
    QTest::newRow("C1 CSI") << QStringLiteral("\u009b31m") << QStringLiteral("\\x9b31m");
    QTest::newRow("bidi override")
        << QStringLiteral("\u202eabc\u202c") << QStringLiteral("\\u202eabc\\u202c");
    QTest::newRow("isolates and marks") << QStringLiteral("\u2066\u2069\u200f\u061c")
                                        << QStringLiteral("\\u2066\\u2069\\u200f\\u061c");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a\\u2028b");
    QTest::newRow("soft hyphen and byte order mark")
        << QStringLiteral("a\u00adb\ufeffc") << QStringLiteral("a\\xadb\\ufeffc");
    // A backslash in the text is doubled. Otherwise the two characters \e in a pass would look the
    // same as an escaped ESC character.
    QTest::newRow("backslash") << QStringLiteral("a\\e[2J") << QStringLiteral("a\\\\e[2J");
}

void tst_Tool::escaping()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(TessaryTerminal::terminalSafe(input), expected);
    // terminalSafeLines() keeps line breaks and puts the given indent before the following line,
    // so "x\n" and "abc" become "x\n  abc". The row that contains a newline is left out below,
    // since its expected text has the newline escaped, which is right for terminalSafe() only.
    const QString twoLines = u"x\n" + input;
    if (!input.contains(u'\n'))
        QCOMPARE(TessaryTerminal::terminalSafeLines(twoLines, u"  "), QString(u"x\n  " + expected));
}

void tst_Tool::eachStyle_data()
{
    QTest::addColumn<QString>("styleKey");
    QTest::addColumn<QString>("typeName");

    QTest::newRow("boarding pass")
        << QStringLiteral("boardingPass") << QStringLiteral("BoardingPass");
    QTest::newRow("coupon") << QStringLiteral("coupon") << QStringLiteral("Coupon");
    QTest::newRow("event ticket") << QStringLiteral("eventTicket") << QStringLiteral("EventTicket");
    QTest::newRow("generic") << QStringLiteral("generic") << QStringLiteral("Generic");
    QTest::newRow("store card") << QStringLiteral("storeCard") << QStringLiteral("StoreCard");
}

void tst_Tool::eachStyle()
{
    QFETCH(QString, styleKey);
    QFETCH(QString, typeName);

    // A field with the same label and value in each style, so one expected line and one JSON
    // lookup serve all rows.
    const QJsonObject style {{QStringLiteral("headerFields"),
        QJsonArray {
            fieldJson(QStringLiteral("gate"), QStringLiteral("gate"), QStringLiteral("B12"))}}};
    const QString file
        = write(styleKey + QLatin1String(".pkpass"), passPackage(stylePass(styleKey, style)));

    const Run text = run({file});
    QCOMPARE(text.exitCode, 0);
    QVERIFY(text.err.isEmpty());
    // Split so that contains() compares whole lines: the four spaces before "gate" and the absence
    // of anything after "B12" are part of the check. With a single file the first line is the
    // type, with no "File:" line before it.
    const QStringList lines = text.out.split(u'\n');
    QCOMPARE(lines.first(), u"Type: " + typeName);
    QVERIFY(lines.contains(u"Description: " + styleKey));
    QVERIFY(lines.contains(QStringLiteral("    gate: B12")));
    // Checks both directions at once. The boarding pass row sets no transit type and must show
    // "Generic"; in the other styles the line must not appear at all.
    QCOMPARE(lines.contains(QStringLiteral("Transit type: Generic")),
        styleKey == QLatin1String("boardingPass"));

    const QJsonObject pass = run({QStringLiteral("--json"), file}).json()[u"pass"].toObject();
    QCOMPARE(pass[u"type"].toString(), typeName);
    QCOMPARE(pass[u"fields"][u"header"][0][u"displayValue"].toString(), QStringLiteral("B12"));
}

void tst_Tool::json()
{
    const Run result = run({QStringLiteral("--json"), QStringLiteral("--ratio"),
        QStringLiteral("2"), QStringLiteral("rich.pkpass")});
    QCOMPARE(result.exitCode, 0);
    // A single input gives an object directly; the end of this test checks the array that several
    // inputs give.
    const QJsonObject input = result.json().toObject();
    QCOMPARE(input[u"schemaVersion"].toInt(), 1);
    QCOMPARE(input[u"kind"].toString(), QStringLiteral("pass"));
    QCOMPARE(input[u"file"].toString(), QStringLiteral("rich.pkpass"));
    const QJsonObject json = input[u"pass"].toObject();

    // The same pass read by the library in this process, under the tool's locale.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // Built from the same bytes as the fixture file. The locale has to be set before the display
    // strings are read, and it stays set for the tests that follow in this process. The check
    // after this line keeps a failed load from being dereferenced.
    const std::unique_ptr<Pass> pass = loadPass(richPass());
    QVERIFY(pass);
    QCOMPARE(json[u"transitType"].toString(), QStringLiteral("Air"));
    QCOMPARE(json[u"serialNumber"].toString(), pass->serialNumber());
    QCOMPARE(json[u"colors"][u"background"].toString(), pass->backgroundColor().name());
    // isNull() holds only for a JSON null, not for an absent key, which reads as undefined. These
    // checks therefore also demand that the tool writes the key when there is no value.
    QVERIFY(json[u"colors"][u"label"].isNull());

    const QJsonArray auxiliary = json[u"fields"][u"auxiliary"].toArray();
    const QList<Field> fields = pass->auxiliaryFields();
    // Equal sizes are checked before the loop because it indexes both lists with one counter.
    QCOMPARE(auxiliary.size(), fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i)
        QCOMPARE(auxiliary[i][u"displayValue"].toString(), fields.at(i).valueDisplayString());
    QCOMPARE(auxiliary[0][u"valueType"].toString(), QStringLiteral("number"));
    QCOMPARE(auxiliary[0][u"value"].toDouble(), 23.5);
    QCOMPARE(auxiliary[0][u"currencyCode"].toString(), QStringLiteral("EUR"));
    QCOMPARE(auxiliary[1][u"valueType"].toString(), QStringLiteral("date"));
    // The date appears as the pass wrote it, with its offset of one hour, and is not converted to
    // UTC or to the viewer's zone.
    QCOMPARE(auxiliary[1][u"value"].toString(), QStringLiteral("2026-12-24T09:15:00+01:00"));

    const QJsonObject barcode = json[u"barcodes"][0].toObject();
    QCOMPARE(barcode[u"format"].toString(), QStringLiteral("QR"));
    QCOMPARE(barcode[u"message"].toString(), pass->barcodes().first().message());
    QCOMPARE(json[u"locations"][0][u"latitude"].toDouble(), 47.5);
    QVERIFY(json[u"locations"][0][u"altitude"].isNull());
    QCOMPARE(json[u"seats"][0][u"number"].toString(), QStringLiteral("54"));
    QVERIFY(json[u"seats"][0][u"row"].isNull());

    const QJsonObject icon = json[u"images"][0].toObject();
    const QImage image = pass->icon(2);
    QCOMPARE(icon[u"name"].toString(), QStringLiteral("icon"));
    // The requested ratio and the one found are separate values. Here both are 2, since the pass
    // has an @2x icon, and the width is 58 pixels, not the 29 of the icon at ratio 1. images()
    // covers a case where they differ.
    QCOMPARE(icon[u"requestedRatio"].toInt(), 2);
    QCOMPARE(icon[u"ratio"].toDouble(), image.devicePixelRatio());
    QCOMPARE(icon[u"width"].toInt(), 58);
    QCOMPARE(icon[u"height"].toInt(), image.height());
    QVERIFY(!json.contains(u"authenticationToken"));

    // Several files: one array, failures included as entries.
    const QJsonArray several = run(
        {QStringLiteral("--json"), QStringLiteral("rich.pkpass"), QStringLiteral("broken.pkpass")})
                                   .json()
                                   .toArray();
    QCOMPARE(several.size(), 2);
    // Entries follow the order of the arguments, so index 1 is the broken file. It has an error in
    // place of a pass, and the good file before it still has its entry.
    QCOMPARE(several[1][u"error"][u"code"].toString(), QStringLiteral("NotZipArchive"));
    QVERIFY(!several[1][u"error"][u"message"].toString().isEmpty());
    QVERIFY(!several[1].toObject().contains(u"pass"));
}

void tst_Tool::formattedValues()
{
    // The viewer is in New York: the departure moves to its clock, the wall-clock time stays.
    const QString newYork = QStringLiteral("America/New_York");
    // U+202F, a narrow no-break space, stands before "AM". It looks like a plain space in a
    // failure message but does not compare equal to one.
    const QString am = QStringLiteral("\u202fAM");
    // In the order of the fixture's fields, since the JSON loop below uses the same index. 09:15
    // at +01:00 is 08:15 UTC, which is 3:15 in New York in December at UTC-5; the field that
    // ignores the time zone keeps 9:15. The newline at the end makes sure that nothing follows the
    // value.
    const QStringList expected {QStringLiteral("    Price: \u20ac23.40\n"),
        QString(u"    Departs: 3:15" + am + u'\n'), QString(u"    Local: 9:15" + am + u'\n')};
    const Run text = run({QStringLiteral("formatted.pkpass")}, newYork);
    QCOMPARE(text.exitCode, 0);
    for (const QString &line : expected)
        QVERIFY2(text.out.contains(line), qPrintable(text.out));

    // JSON keeps the library's value and display string and adds the card's text.
    const Run json = run({QStringLiteral("--json"), QStringLiteral("formatted.pkpass")}, newYork);
    const QJsonArray fields = json.json()[u"pass"][u"fields"][u"auxiliary"].toArray();
    QCOMPARE(fields.size(), 3);
    QCOMPARE(fields[0][u"value"].toDouble(), 23.4);
    // The library's display string has the currency code, while the text for the card has the euro
    // sign.
    QCOMPARE(fields[0][u"displayValue"].toString(), QStringLiteral("EUR23.40"));
    QCOMPARE(fields[1][u"value"].toString(), QStringLiteral("2026-12-24T09:15:00+01:00"));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // The JSON expectation is cut out of the text line. From "    Price: €23.40\n", the
        // position of the first colon plus 2 skips the label and the space, and chopped(1) drops
        // the newline, leaving "€23.40". The colon within a time does no harm because it comes
        // later.
        const QString line = expected.at(i);
        QCOMPARE(
            fields[i][u"formattedValue"].toString(), line.mid(line.indexOf(u':') + 2).chopped(1));
    }
}

void tst_Tool::bundleAndMember()
{
    const Run text = run({QStringLiteral("bundle.pkpasses")});
    // One bad member is enough for exit code 1, although the other two are still printed, as the
    // next lines check.
    QCOMPARE(text.exitCode, 1);
    QVERIFY(text.out.contains(QStringLiteral("Bundle with 3 members")));
    QVERIFY(text.out.contains(QStringLiteral("Member 2: second.pkpass\nType: StoreCard\n")));
    // The expected message is built with the library's LoadError, code and detail together, so a
    // change to the library's wording does not have to be repeated here.
    QCOMPARE(text.errLines(),
        QStringList {QStringLiteral("tessary-info: bundle.pkpasses: bad.pkpass: ")
            + LoadError(LoadError::NotZipArchive, QStringLiteral("Not a zip archive")).message()});

    const QJsonObject json
        = run({QStringLiteral("--json"), QStringLiteral("bundle.pkpasses")}).json().toObject();
    QCOMPARE(json[u"kind"].toString(), QStringLiteral("bundle"));
    const QJsonArray members = json[u"members"].toArray();
    QCOMPARE(members.size(), 3);
    QCOMPARE(members[0][u"name"].toString(), QStringLiteral("first.pkpass"));
    QCOMPARE(members[0][u"pass"][u"type"].toString(), QStringLiteral("Coupon"));
    QCOMPARE(members[2][u"error"][u"code"].toString(), QStringLiteral("NotZipArchive"));

    // Only the selected member is reported, so the bad one in the same bundle no longer affects
    // the exit code.
    const Run member = run({QStringLiteral("--member"), QStringLiteral("second.pkpass"),
        QStringLiteral("bundle.pkpasses")});
    QCOMPARE(member.exitCode, 0);
    QVERIFY(member.out.contains(QStringLiteral("Type: StoreCard")));
    QVERIFY(!member.out.contains(QStringLiteral("Coupon")));

    // A member name that the bundle lacks counts as a failed input, with exit code 1, not as wrong
    // usage, which gives 2. The message names the bundle first and then the member asked for.
    const Run missing = run({QStringLiteral("--member"), QStringLiteral("third.pkpass"),
        QStringLiteral("bundle.pkpasses")});
    QCOMPARE(missing.exitCode, 1);
    QCOMPARE(missing.errLines().size(), 1);
    QVERIFY(
        missing.err.startsWith(QStringLiteral("tessary-info: bundle.pkpasses: third.pkpass: ")));
}

void tst_Tool::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("description");

    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Hallo");
    // The pass has only an "fr" table, so the region has to be dropped to find the translation.
    QTest::newRow("fr-CA") << QStringLiteral("fr-CA") << QStringLiteral("Bonjour");
    // A known language without a table is accepted and leaves the text untranslated. A language
    // name that is not recognised is a usage error instead, as usage_data() has it.
    QTest::newRow("none matches") << QStringLiteral("ja") << QStringLiteral("greeting");
}

void tst_Tool::languages()
{
    QFETCH(QString, language);
    QFETCH(QString, description);

    const Run text = run({QStringLiteral("--lang"), language, QStringLiteral("translated.pkpass")});
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.out.contains(u"Description: " + description + u'\n'), qPrintable(text.out));
    const Run json = run({QStringLiteral("--json"), QStringLiteral("--lang"), language,
        QStringLiteral("translated.pkpass")});
    QCOMPARE(json.json()[u"pass"][u"description"].toString(), description);
}

// Covers text and JSON, each with and without the option. The checks for absence search for just
// the first part of the token, so an output with a shortened token would fail too.
void tst_Tool::secrets()
{
    QVERIFY(!run({QStringLiteral("rich.pkpass")}).out.contains(QStringLiteral("secret-token")));
    QVERIFY(!run({QStringLiteral("--json"), QStringLiteral("rich.pkpass")})
                 .out.contains(QStringLiteral("secret-token")));
    QVERIFY(run({QStringLiteral("--show-secrets"), QStringLiteral("rich.pkpass")})
                .out.contains(QStringLiteral("Authentication token: secret-token-123\n")));
    QCOMPARE(run({QStringLiteral("--show-secrets"), QStringLiteral("--json"),
                     QStringLiteral("rich.pkpass")})
                 .json()[u"pass"][u"authenticationToken"]
                 .toString(),
        QStringLiteral("secret-token-123"));
}

void tst_Tool::failures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<LoadError::Code>("code");

    QTest::newRow("broken") << QStringLiteral("broken.pkpass") << LoadError::NotZipArchive;
    QTest::newRow("missing") << QStringLiteral("missing.pkpass") << LoadError::FileOpenError;
    QTest::newRow("no pass.json") << QStringLiteral("nojson.pkpass") << LoadError::MissingPassJson;
    // This row and the next two are things that exist but are not regular files. The pipe would
    // block a reader and the device never ends; "." is the test folder itself, as the tool runs
    // inside it.
    QTest::newRow("fifo") << QStringLiteral("fifo") << LoadError::NotRegularFile;
    QTest::newRow("device") << QStringLiteral("/dev/zero") << LoadError::NotRegularFile;
    QTest::newRow("folder") << QStringLiteral(".") << LoadError::NotRegularFile;
}

void tst_Tool::failures()
{
    QFETCH(QString, file);
    QFETCH(LoadError::Code, code);

    const Run text = run({file});
    QCOMPARE(text.exitCode, 1);
    const QStringList lines = text.errLines();
    QCOMPARE(lines.size(), 1);
    // Compared as a prefix, because the tool's message may add a detail after the general text for
    // the code.
    const QString prefix = u"tessary-info: " + file + u": " + LoadError(code).message();
    QVERIFY2(lines.first().startsWith(prefix), qPrintable(lines.first()));

    const Run json = run({QStringLiteral("--json"), file});
    QCOMPARE(json.exitCode, 1);
    QVERIFY(!json.json()[u"error"][u"code"].toString().isEmpty());
}

void tst_Tool::oneBadAmongGood()
{
    // The absent file stands in the middle, so the output of translated.pkpass shows that the tool
    // goes on after a failure. With more than one input each pass is preceded by a "File:" line.
    const Run result = run({QStringLiteral("rich.pkpass"), QStringLiteral("missing.pkpass"),
        QStringLiteral("translated.pkpass")});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errLines().size(), 1);
    QVERIFY(result.err.startsWith(QStringLiteral("tessary-info: missing.pkpass: ")));
    QVERIFY(result.out.contains(QStringLiteral("File: rich.pkpass\nType: BoardingPass\n")));
    QVERIFY(result.out.contains(QStringLiteral("File: translated.pkpass\nType: Generic\n")));

    const Run good = run({QStringLiteral("rich.pkpass"), QStringLiteral("translated.pkpass")});
    QCOMPARE(good.exitCode, 0);
    QVERIFY(good.err.isEmpty());
}

void tst_Tool::usage_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("unknown option") << QStringList {QStringLiteral("--bogus"), QStringLiteral("a")};
    // The option comes last, so no argument is left to be its value.
    QTest::newRow("missing value")
        << QStringList {QStringLiteral("rich.pkpass"), QStringLiteral("--lang")};
    QTest::newRow("no file") << QStringList {QStringLiteral("--json")};
    QTest::newRow("unknown language") << QStringList {
        QStringLiteral("--lang"), QStringLiteral("xx-nonsense"), QStringLiteral("rich.pkpass")};
    QTest::newRow("ratio 0") << QStringList {
        QStringLiteral("--ratio"), QStringLiteral("0"), QStringLiteral("rich.pkpass")};
    // Far above the upper bound of 16 that the help text names; the row before it lies just below
    // the lower bound of 1.
    QTest::newRow("absurd ratio") << QStringList {
        QStringLiteral("--ratio"), QStringLiteral("100000"), QStringLiteral("rich.pkpass")};
    // The message about the unknown option has to quote it in some form, and usage() checks that
    // no raw ESC character reaches stderr.
    QTest::newRow("control characters in an option")
        << QStringList {QStringLiteral("--\x1b[2J"), QStringLiteral("rich.pkpass")};
    // Begins with a valid number, so it is refused only if the whole text has to be numeric.
    QTest::newRow("ratio not a number") << QStringList {
        QStringLiteral("--ratio"), QStringLiteral("2x"), QStringLiteral("rich.pkpass")};
    QTest::newRow("ics with json") << QStringList {
        QStringLiteral("--ics"), QStringLiteral("--json"), QStringLiteral("rich.pkpass")};
    QTest::newRow("ca without check") << QStringList {
        QStringLiteral("--ca"), QStringLiteral("ca.pem"), QStringLiteral("rich.pkpass")};
    QTest::newRow("no-chain-check without check")
        << QStringList {QStringLiteral("--no-chain-check"), QStringLiteral("rich.pkpass")};
    QTest::newRow("ca with no-chain-check")
        << QStringList {QStringLiteral("--check"), QStringLiteral("--no-chain-check"),
               QStringLiteral("--ca"), QStringLiteral("ca.pem"), QStringLiteral("rich.pkpass")};
}

void tst_Tool::usage()
{
    QFETCH(QStringList, arguments);
    const Run result = run(arguments);
    // Separate from 1, so that a script can tell a wrong call from a bad pass. Nothing may be on
    // stdout, even in the rows that also name a readable file.
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    QVERIFY(result.err.startsWith(QStringLiteral("tessary-info: ")));
    QVERIFY(result.err.contains(QStringLiteral("--help")));
    QVERIFY(!result.err.contains(QChar(0x1b)));
}

// The unsigned fixtures have errors a wallet refuses; a missing file is one failure line more.
void tst_Tool::check()
{
    const Run text = run({QStringLiteral("--check"), QStringLiteral("rich.pkpass"),
        QStringLiteral("missing.pkpass")});
    QCOMPARE(text.exitCode, 1);
    QVERIFY2(text.out.contains(QStringLiteral("[signature.missing]")), qPrintable(text.out));
    // Findings about a pass go to stdout and only the file that can't be read gives a line on
    // stderr, hence one line although both inputs count as failures.
    QCOMPARE(text.errLines().size(), 1);
    QVERIFY(text.err.startsWith(QStringLiteral("tessary-info: missing.pkpass: ")));

    const Run json
        = run({QStringLiteral("--check"), QStringLiteral("--json"), QStringLiteral("rich.pkpass")});
    QCOMPARE(json.exitCode, 1);
    // With --check the JSON has a "files" array even for one input, unlike plain --json, which
    // gives a lone object.
    const QJsonObject first = json.json()[u"files"][0].toObject();
    QCOMPARE(first.value(u"file").toString(), QStringLiteral("rich.pkpass"));
    // The default of true makes the comparison fail when the key is absent or not a boolean; with
    // a default of false an absent key would pass unnoticed.
    QCOMPARE(first.value(u"valid").toBool(true), false);
    QVERIFY(!first.value(u"findings").toArray().isEmpty());

    // Neither blocks on a pipe nor reads a device that never ends.
    const Run special
        = run({QStringLiteral("--check"), QStringLiteral("fifo"), QStringLiteral("/dev/zero")});
    QCOMPARE(special.exitCode, 1);
    const QString notRegular = LoadError(LoadError::NotRegularFile).message();
    QCOMPARE(special.errLines(),
        QStringList(
            {u"tessary-info: fifo: " + notRegular, u"tessary-info: /dev/zero: " + notRegular}));
}

void tst_Tool::version()
{
    const Run result = run({QStringLiteral("--version")});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.startsWith(QStringLiteral("tessary-info " TESSARY_VERSION_STRING)));
    // Compares the version compiled into the library with the one in the header used here, which
    // would differ if the test ran against another build of the library.
    QCOMPARE(QLatin1String(versionString()), QLatin1String(TESSARY_VERSION_STRING));
    static_assert(TESSARY_VERSION >= TESSARY_VERSION_CHECK(0, 1, 0));

    const Run help = run({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains(QStringLiteral("--json")));
    // The range for --ratio has to agree with the rows of usage_data() that expect values outside
    // it to be refused.
    QVERIFY(help.out.contains(QStringLiteral("from 1 to 16")));
}

void tst_Tool::hostileText()
{
    const Run result = run({QStringLiteral("hostile.pkpass")});
    QCOMPARE(result.exitCode, 0);
    // Only the newline is allowed among the control characters: carriage return, tab, ESC, DEL and
    // the range U+0080 to U+009F all fail, as does the direction override. A failure prints the
    // code of the character in hex, since the character itself may be invisible.
    for (const QChar c : result.out) {
        const char16_t u = c.unicode();
        QVERIFY2(u == u'\n' || (u >= 0x20 && u != 0x7f && !(u >= 0x80 && u <= 0x9f) && u != 0x202e),
            qPrintable(QString::number(u, 16)));
    }
    // The carriage return is escaped, while the newline stays a real break with a deeper indent
    // after it. The forged "Type:" therefore starts six spaces in and can't be taken for the
    // tool's own line, which begins in the first column.
    QVERIFY(result.out.contains(
        QStringLiteral("    k: a\\e]0;title\\x07\\e[2J\\u202eevil\\r\n      Type: Forged\n")));
    QVERIFY(result.out.contains(QStringLiteral("Description: x\\x9b31m\n")));

    // JSON escapes controls by its own rules and keeps the value whole.
    const Run json = run({QStringLiteral("--json"), QStringLiteral("hostile.pkpass")});
    QVERIFY(!json.out.contains(QChar(0x1b)));
    // The whole text with its controls comes back after parsing, so escaping changes only how the
    // value is written.
    QCOMPARE(json.json()[u"pass"][u"fields"][u"primary"][0][u"value"].toString(),
        QStringLiteral("a\x1b]0;title\x07\x1b[2J\u202eevil\r\nType: Forged"));
}

void tst_Tool::hostileMemberName()
{
    // A name with a line break is no member at all, as the checker refuses it; a name that
    // turns text around is a member, printed escaped.
    const Run result = run({QStringLiteral("crlf.pkpasses")});
    // The refused name is not reported as a failure, and it takes no number: the second entry of
    // the archive becomes member 1.
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.out.split(u'\n');
    QVERIFY(lines.contains(QStringLiteral("Member 1: b\\u202eType: Forged.pkpass")));
    // filter() matches anywhere in a line, so the two hits are the member's name, which contains
    // "Type: ", and the real type line below it. A third would mean that a name had been broken
    // over lines.
    QCOMPARE(lines.filter(QStringLiteral("Type: ")).size(), 2);
    QVERIFY(!result.out.contains(u'\r'));
    QVERIFY(!result.out.contains(QStringLiteral("Coupon")));

    // A failing member's name is escaped on stderr too.
    write(QStringLiteral("crlfbad.pkpasses"),
        zipOf({{QStringLiteral("x.pkpass"), passPackage(stylePass(QStringLiteral("generic")))},
            {QStringLiteral("b\u202eforged: line"), "no pass"}}));
    const Run bad = run({QStringLiteral("crlfbad.pkpasses")});
    QCOMPARE(bad.exitCode, 1);
    // The name itself contains a colon and a space, so the expected prefix below includes it in
    // full before the separator that ends it.
    QCOMPARE(bad.errLines().size(), 1);
    QVERIFY(bad.err.startsWith(
        QStringLiteral("tessary-info: crlfbad.pkpasses: b\\u202eforged: line: ")));
}

void tst_Tool::jsonEscapesTerminalControls_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("escapes");
    // The text the escaped value reads back as.
    QTest::addColumn<QString>("value");

    QTest::newRow("pass texts") << QStringLiteral("hostile.pkpass")
                                << QStringList {QStringLiteral("x\\u009b31m"),
                                       QStringLiteral("\\u001b[2J\\u202eevil")}
                                << QStringLiteral("x\u009b31m");
    // Writes the file while the table is being filled, which happens before the test runs its
    // rows. The name under test is always the second member, because jsonEscapesTerminalControls()
    // reads it at index 1.
    const auto bundleWith = [this](const QString &file, const QString &name) {
        write(file,
            zipOf(
                {{QStringLiteral("good.pkpass"), passPackage(stylePass(QStringLiteral("generic")))},
                    {name, passPackage(stylePass(QStringLiteral("coupon")))}}));
    };
    bundleWith(QStringLiteral("bidi.pkpasses"), QStringLiteral("\u202egnp.\u2066.pkpass"));
    QTest::newRow("member name") << QStringLiteral("bidi.pkpasses")
                                 << QStringList {QStringLiteral("\\u202egnp.\\u2066.pkpass")}
                                 << QStringLiteral("\u202egnp.\u2066.pkpass");
    QJsonObject invisible = stylePass(QStringLiteral("generic"));
    invisible.insert(QStringLiteral("description"), QStringLiteral("x\ufeffpay\u00adpal"));
    write(QStringLiteral("invisible.pkpass"), passPackage(invisible));
    QTest::newRow("invisible characters") << QStringLiteral("invisible.pkpass")
                                          << QStringList {QStringLiteral("x\\ufeffpay\\u00adpal")}
                                          << QStringLiteral("x\ufeffpay\u00adpal");
}

void tst_Tool::jsonEscapesTerminalControls()
{
    QFETCH(QString, file);
    QFETCH(QStringList, escapes);
    QFETCH(QString, value);
    const Run result = run({QStringLiteral("--json"), file});
    QCOMPARE(result.exitCode, 0);
    // Stricter than the loop in hostileText(): besides the control characters it rules out the
    // direction embeddings, overrides and isolates, the soft hyphen and the byte order mark.
    for (const QChar c : result.out) {
        const char16_t u = c.unicode();
        QVERIFY2(u == u'\n'
                || (u >= 0x20 && u != 0x7f && !(u >= 0x80 && u <= 0x9f)
                    && !(u >= 0x202a && u <= 0x202e) && !(u >= 0x2066 && u <= 0x2069) && u != 0xad
                    && u != 0xfeff),
            qPrintable(QString::number(u, 16)));
    }
    for (const QString &escape : escapes)
        QVERIFY2(result.out.contains(escape), qPrintable(escape));
    // The escapes are JSON's own: the values read back whole.
    const QJsonValue json = result.json();
    // The checked value sits in a different place for each kind of input: the second member's name
    // for a bundle, the description for a single pass.
    if (json[u"kind"] == QStringLiteral("bundle"))
        QCOMPARE(json[u"members"][1][u"name"].toString(), value);
    else
        QCOMPARE(json[u"pass"][u"description"].toString(), value);
}

void tst_Tool::images()
{
    // The folder does not exist yet, so the tool has to create it.
    const QString out = m_dir.filePath(QStringLiteral("images"));
    const Run result = run({QStringLiteral("--images"), out, QStringLiteral("--ratio"),
        QStringLiteral("3"), QStringLiteral("rich.pkpass")});
    QCOMPARE(result.exitCode, 0);
    // No @3x file: the @2x picture is the best there is.
    const QImage written(QDir(out).filePath(QStringLiteral("icon@2x.png")));
    QCOMPARE(written.size(), QSize(58, 58));
    // The ratio shown is that of the picture found, 2, not the 3 that was asked for.
    QVERIFY(result.out.contains(QStringLiteral("(58x58, ratio 2)")));
}

// The pass's German logo is written beside the root's, in a folder named after the language.
void tst_Tool::localizedImages()
{
    // The two logos differ in width, 40 and 60, so the checks can tell which picture went to which
    // file.
    write(QStringLiteral("german.pkpass"),
        passPackage(stylePass(QStringLiteral("generic")),
            {{QStringLiteral("logo.png"), pngBytes({40, 10})},
                {QStringLiteral("de.lproj/pass.strings"), "\"a\" = \"b\";"},
                {QStringLiteral("de.lproj/logo.png"), pngBytes({60, 10})}}));
    const QString out = m_dir.filePath(QStringLiteral("german"));
    const Run result
        = run({QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--json"),
            QStringLiteral("--images"), out, QStringLiteral("german.pkpass")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QImage(QDir(out).filePath(QStringLiteral("logo.png"))).width(), 40);
    QCOMPARE(QImage(QDir(out).filePath(QStringLiteral("de.lproj/logo.png"))).width(), 60);
    const QJsonArray images = result.json()[u"pass"][u"images"].toArray();
    // Both logos are listed, the root's first. The name of the second includes its language folder
    // but no scale or file extension.
    QCOMPARE(images.size(), 2);
    QCOMPARE(images.at(1)[u"name"].toString(), QStringLiteral("de.lproj/logo"));
}

// The layout drawn, and the keys newer wallets show beside the card, in text and JSON.
void tst_Tool::newerLayouts()
{
    // The pass prefers the poster layout but has only an event name in its semantics. The tool
    // should therefore pass over that layout, give the absent venue name as the reason and settle
    // on the next in the list, eventTicket.
    QJsonObject json = stylePass(QStringLiteral("eventTicket"),
        jsonObject(
            R"json({"additionalInfoFields": [{"key": "i", "label": "Doors", "value": "7 PM"}]})json"));
    json.insert(QStringLiteral("preferredStyleSchemes"),
        QJsonArray {QStringLiteral("posterEventTicket"), QStringLiteral("eventTicket")});
    json.insert(QStringLiteral("semantics"), jsonObject(R"json({"eventName": "Gala"})json"));
    json.insert(QStringLiteral("upcomingPassInformation"),
        jsonArray(R"json([{"type": "event", "identifier": "u", "name": "Encore",
            "dateInformation": {"isUnannounced": true}}])json"));
    json.insert(QStringLiteral("featuredActions"),
        jsonArray(R"json([{"type": "shop", "url": "https://example.org/shop"}])json"));
    write(QStringLiteral("newer.pkpass"), passPackage(json));

    const Run text = run({QStringLiteral("newer.pkpass")});
    QCOMPARE(text.exitCode, 0);
    // The longer strings span several lines, so they also check that a heading is directly
    // followed by its content.
    for (const char *line :
        {"Layout: eventTicket\n", "  Not posterEventTicket: semantics.venueName missing\n",
            "Additional info fields:\n    Doors: 7 PM\n",
            "Upcoming event: Encore\n  Date: to be announced\n",
            "Featured action: shop, https://example.org/shop\n"})
        QVERIFY2(text.out.contains(QString::fromUtf8(line)), line);

    const QJsonObject pass = run({QStringLiteral("--json"), QStringLiteral("newer.pkpass")})
                                 .json()[u"pass"]
                                 .toObject();
    QCOMPARE(pass[u"layout"][u"scheme"].toString(), QStringLiteral("eventTicket"));
    QCOMPARE(pass[u"layout"][u"unqualified"][0][u"scheme"].toString(),
        QStringLiteral("posterEventTicket"));
    QCOMPARE(pass[u"additionalInfoFields"][0][u"label"].toString(), QStringLiteral("Doors"));
    // An event marked as unannounced has a null date here, where the text says "to be announced".
    QVERIFY(pass[u"upcomingEvents"][0][u"date"].isNull());
    QCOMPARE(pass[u"featuredActions"][0][u"type"].toString(), QStringLiteral("shop"));
}

// An existing name in the output folder is replaced, never written through.
void tst_Tool::imagesReplaceSymlinks()
{
    const QString victim = write(QStringLiteral("victim.txt"), "keep");
    const QString out = m_dir.filePath(QStringLiteral("linked"));
    QVERIFY(QDir().mkpath(out));
    // The link has the very name the tool will use for the icon. Opening it for writing would
    // follow it and overwrite victim.txt.
    QVERIFY(QFile::link(victim, QDir(out).filePath(QStringLiteral("icon.png"))));

    const Run result = run({QStringLiteral("--images"), out, QStringLiteral("rich.pkpass")});
    QCOMPARE(result.exitCode, 0);
    QFile kept(victim);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep"));
    const QFileInfo written(QDir(out).filePath(QStringLiteral("icon.png")));
    // The three results belong together: the target keeps its content, the name is no longer a
    // link, and the new file is the real 29 pixel icon.
    QVERIFY(!written.isSymLink());
    QCOMPARE(QImage(written.filePath()).size(), QSize(29, 29));
    // No temporary file is left behind.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tessary")),
        QStringList());
}

// The numbered folder of a bundle member that is a symbolic link is not written through.
void tst_Tool::imagesRefuseLinkedSubfolders()
{
    const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
    const QString out = m_dir.filePath(QStringLiteral("bundle-images"));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QDir().mkpath(out));
    // The tool puts the images of each member in a folder numbered from 1, so this link stands
    // where the first member's folder would go.
    QVERIFY(QFile::link(elsewhere, QDir(out).filePath(QStringLiteral("1"))));

    const QString bundle = write(QStringLiteral("linked.pkpasses"),
        zipOf(
            {{QStringLiteral("a.pkpass"), richPass()}, {QStringLiteral("b.pkpass"), richPass()}}));
    const Run result = run({QStringLiteral("--images"), out, bundle});
    // Only the first member fails: nothing arrives in the linked folder, yet the second member's
    // icon is written to its own folder "2".
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(QDir(elsewhere).entryList(QDir::Files), QStringList());
    QVERIFY(QFileInfo::exists(QDir(out).filePath(QStringLiteral("2/icon.png"))));
}

// Pictures at the size bound: those past what one file may decode are refused, not decoded.
void tst_Tool::imagesWithinAPixelBudget()
{
    QStringList names;
    for (int i = 1; i <= 17; ++i)
        names.append(QStringLiteral("m%1.pkpass").arg(i));
    // Each logo has 2048 x 2048 = 4,194,304 pixels. Sixteen of them make 67,108,864 pixels, which
    // the tool is expected to decode; the seventeenth goes past the budget. A change to either
    // size or count moves this boundary.
    const QByteArray member = passPackage(stylePass(QStringLiteral("generic")),
        {{QStringLiteral("logo.png"), pngBytes({2048, 2048})}});
    // The pass is built once and entered under all 17 names, which avoids encoding the same large
    // picture for each member.
    write(QStringLiteral("pictures.pkpasses"),
        ZipWriter().addCopies(names, member, ZipEntryOptions()).data());

    const Run result = run({QStringLiteral("--json"), QStringLiteral("pictures.pkpasses")});
    QCOMPARE(result.exitCode, 1);
    const QJsonArray members = result.json()[u"members"].toArray();
    QCOMPARE(members.size(), 17);
    for (qsizetype i = 0; i < members.size(); ++i) {
        const QJsonValue logo = members.at(i)[u"pass"][u"images"][0];
        // The budget is shared by the members of a bundle and used up in their order. The last
        // member still has its entry and its image record, only with "decoded" false, and it
        // accounts for the single line on stderr.
        QCOMPARE(logo[u"decoded"].toBool(), i < 16);
    }
    QCOMPARE(result.errLines().size(), 1);
    QVERIFY(result.err.contains(QStringLiteral("m17.pkpass: Image logo not decoded")));
}

void tst_Tool::calendar()
{
    // Builds an event ticket with its own serial number and relevant date, so the two events in
    // the calendar come from distinct passes.
    const auto dated = [](const QString &serial, const QString &date) {
        QJsonObject json = stylePass(QStringLiteral("eventTicket"));
        json.insert(QStringLiteral("serialNumber"), serial);
        json.insert(QStringLiteral("passTypeIdentifier"), QStringLiteral("pass.org.example"));
        json.insert(QStringLiteral("relevantDate"), date);
        return passPackage(json);
    };
    write(QStringLiteral("dated.pkpasses"),
        zipOf({{QStringLiteral("a.pkpass"),
                   dated(QStringLiteral("A"), QStringLiteral("2025-03-01T19:30:00+01:00"))},
            {QStringLiteral("undated.pkpass"), passPackage(stylePass(QStringLiteral("coupon")))},
            {QStringLiteral("b.pkpass"),
                dated(QStringLiteral("B"), QStringLiteral("2025-03-02T19:30:00Z"))}}));

    // Started directly because the parser below needs the bytes as printed, while run() converts
    // them to a QString. The environment is the inherited one, so the start times are compared in
    // UTC, which does not depend on the local zone.
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(QStringLiteral(TESSARY_INFO),
        {QStringLiteral("--ics"), QStringLiteral("dated.pkpasses"), QStringLiteral("rich.pkpass")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray ical = process.readAllStandardOutput();
    QVERIFY(ical.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
    QVERIFY(ical.endsWith("END:VCALENDAR\r\n"));

    icalcomponent *parsed = icalparser_parse_string(ical.constData());
    QVERIFY(parsed);
    // The results are stored in locals before the component is freed. QCOMPARE and QVERIFY return
    // from the function when they fail, so using them while the component is alive would leak it.
    const int errors = icalcomponent_count_errors(parsed);
    const bool valid = icalrestriction_check(parsed);
    QStringList starts;
    for (icalcomponent *event = icalcomponent_get_first_component(parsed, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(parsed, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(event);
        // Converted to seconds since the epoch and printed in UTC, so 19:30 at +01:00 is compared
        // as 18:30Z whatever way the calendar expresses the zone.
        starts.append(QDateTime::fromSecsSinceEpoch(
            qint64(icaltime_as_timet_with_zone(start, icaltimezone_get_utc_timezone())), Qt::UTC)
                          .toString(Qt::ISODate));
    }
    icalcomponent_free(parsed);
    QCOMPARE(errors, 0);
    QVERIFY(valid);
    // The undated member and rich.pkpass, which has no relevant date either, get no event.
    QCOMPARE(starts,
        (QStringList {
            QStringLiteral("2025-03-01T18:30:00Z"), QStringLiteral("2025-03-02T19:30:00Z")}));

    // --json gives the same dates.
    const QJsonArray members = run({QStringLiteral("--json"), QStringLiteral("dated.pkpasses")})
                                   .json()[u"members"]
                                   .toArray();
    QCOMPARE(members.size(), 3);
    const QJsonObject first = members.at(0)[u"pass"].toObject();
    // Unlike the calendar check above, the date keeps its original offset here. A single date has
    // a start and an explicit null as its end.
    QCOMPARE(first[u"relevantDates"].toArray(),
        (QJsonArray {
            QJsonObject {{QStringLiteral("start"), QStringLiteral("2025-03-01T19:30:00+01:00")},
                {QStringLiteral("end"), QJsonValue()}}}));
    QCOMPARE(first[u"referenceDate"].toString(), QStringLiteral("2025-03-01T19:30:00+01:00"));
    QCOMPARE(members.at(1)[u"pass"][u"relevantDates"].toArray(), QJsonArray());
    QVERIFY(members.at(1)[u"pass"][u"referenceDate"].isNull());

    // When there is no date at all the tool fails and leaves stdout empty instead of printing a
    // calendar without events. Above, undated passes beside dated ones were no failure.
    const Run none = run({QStringLiteral("--ics"), QStringLiteral("bundle.pkpasses")});
    QCOMPARE(none.exitCode, 1);
    QVERIFY(none.out.isEmpty());
    QVERIFY(none.err.contains(QStringLiteral("no pass has a relevant date")));
}

void tst_Tool::bundleReadLimit()
{
    // Six members of 60 MiB each: the first five exceed the limit, the sixth is not read.
    QStringList names;
    for (int i = 1; i <= 6; ++i)
        names.append(QStringLiteral("m%1.pkpass").arg(i));
    // Zero bytes compress very well, so the bundle stays small on disk while each member still
    // unpacks to 60 MiB.
    ZipEntryOptions deflate;
    deflate.deflate = true;
    write(QStringLiteral("large.pkpasses"),
        ZipWriter().addCopies(names, QByteArray(60 * 1024 * 1024, '\0'), deflate).data());

    const Run result = run({QStringLiteral("--json"), QStringLiteral("large.pkpasses")});
    QCOMPARE(result.exitCode, 1);
    const QJsonObject json = result.json().toObject();
    // The error belongs to the bundle as a whole and stands beside the members already read. Five
    // members come to 300 MiB, the point at which reading stops, so the list has five entries and
    // not six.
    QCOMPARE(json[u"error"][u"code"].toString(), QStringLiteral("ReadLimitExceeded"));
    QCOMPARE(json[u"members"].toArray().size(), 5);
    QVERIFY(result.err.contains(QStringLiteral("tessary-info: large.pkpasses: Stopped after")));
}

void tst_Tool::realWorldPasses()
{
    QStringList files;
    QDirIterator it(QStringLiteral(TESSARY_REALWORLD_DIR),
        {QStringLiteral("*.pkpass"), QStringLiteral("*.pkpasses")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // At least two files are needed because a single one gives a lone JSON object, and the array
    // read below would then be empty.
    if (files.size() < 2)
        QSKIP("No real-world pass collection at " TESSARY_REALWORLD_DIR);
    // QDirIterator gives no particular order; sorting makes each run pass the files in the same
    // order.
    files.sort();

    // Every file gets an entry, and exactly the failed ones a line on stderr.
    const Run result = run(QStringList {QStringLiteral("--json")} + files);
    QVERIFY(result.exitCode == 0 || result.exitCode == 1);
    const QJsonArray inputs = result.json().toArray();
    QCOMPARE(inputs.size(), files.size());
    qsizetype failed = 0;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const QJsonObject input = inputs.at(i).toObject();
        QCOMPARE(input[u"file"].toString(), files.at(i));
        if (input.contains(u"error"))
            ++failed;
        else
            QVERIFY(input.contains(u"pass") || input.contains(u"members"));
    }
    // Ties the three reports together: the entries with an error, the lines on stderr and the exit
    // code have to agree.
    QCOMPARE(result.errLines().size(), failed);
    QCOMPARE(result.exitCode, failed ? 1 : 0);

    const Run text = run(files);
    QCOMPARE(text.exitCode, result.exitCode);
    // Counts the type lines at the start of a line. The second term adds one when the output
    // itself begins with it, since no newline comes before it there.
    QCOMPARE(text.out.count(QStringLiteral("\nType: ")) + text.out.startsWith(u"Type"),
        files.size() - failed);
}

// Supplies main() and runs the slots of the class. The moc output is included after it because a
// class with Q_OBJECT that is defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(tst_Tool)
#include "tst_tool.moc"
