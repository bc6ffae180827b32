// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/boardingpass.h>
#include <Tessary/pass.h>

#include <QtCore/QDir>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace Tessary;

namespace {

// The warning for the first try at parsing. The parser's own text and the offset are left open,
// while the anchors keep longer messages from matching.
const QRegularExpression firstParseError(
    QStringLiteral("^Error parsing pass\\.json: \".+\" \\d+$"));
// Follows the first warning if the text still does not parse after the repair.
const QRegularExpression secondParseError(
    QStringLiteral("^JSON syntax workarounds didn't help either: \".+\" \\d+$"));

} // namespace

// Feeds packages built in memory or on disk to the loader, and checks the pass, or the null that
// stands for failure, together with the warnings. ignoreMessage() makes a warning mandatory: the
// test fails if it does not come. failOnWarning() fails the test for others, and a message
// expected through ignoreMessage() does not count for it. Where both are set, exactly the listed
// warnings may appear.
class tst_PassLoading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void detectsStyle_data();
    void detectsStyle();
    void checksFormatVersion_data();
    void checksFormatVersion();
    void repairsTrailingCommas_data();
    void repairsTrailingCommas();
    void rejectsBadPackages_data();
    void rejectsBadPackages();
    void reportsUnopenableFile();
    void loadsFromFile();
    void staysQuietWithWarningsDisabled();
    void ownership();
    void constructedPassIsEmpty();
    void keepsItsOwnCopyOfTheBytes();
};

void tst_PassLoading::detectsStyle_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Pass::Type>("type");

    // A style key with an empty object is enough to load; the other fields are not required.
    QTest::newRow("boardingPass") << QByteArray(R"({"boardingPass": {}})") << Pass::BoardingPass;
    QTest::newRow("coupon") << QByteArray(R"({"coupon": {}})") << Pass::Coupon;
    QTest::newRow("eventTicket") << QByteArray(R"({"eventTicket": {}})") << Pass::EventTicket;
    QTest::newRow("generic") << QByteArray(R"({"generic": {}})") << Pass::Generic;
    QTest::newRow("storeCard") << QByteArray(R"({"storeCard": {}})") << Pass::StoreCard;
    // The first key in the fixed order wins, not the first in the document.
    QTest::newRow("coupon and boardingPass")
        << QByteArray(R"({"coupon": {}, "boardingPass": {}})") << Pass::BoardingPass;
    // "generic" comes before "storeCard" in that order, although it is second in the text.
    QTest::newRow("storeCard and generic")
        << QByteArray(R"({"storeCard": {}, "generic": {}})") << Pass::Generic;
    // It is the presence of the key that decides, not its value: null and, in the next row, a
    // string select the style as well.
    QTest::newRow("style key holding null")
        << QByteArray(R"({"eventTicket": null})") << Pass::EventTicket;
    QTest::newRow("style key holding a string") << QByteArray(R"({"coupon": "x"})") << Pass::Coupon;
}

void tst_PassLoading::detectsStyle()
{
    QFETCH(QByteArray, json);
    QFETCH(Pass::Type, type);
    // The pattern matches any text, so even the rows with odd values must load without a warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const auto pass = loadPass(passPackage(json));
    QVERIFY(pass);
    QCOMPARE(pass->type(), type);
    // The subclass must be created for boarding passes and for no other type, so the cast is
    // compared in both directions.
    QCOMPARE(bool(qobject_cast<BoardingPass *>(pass.get())), type == Pass::BoardingPass);
}

// The version column holds raw JSON text, which is why the quotes of the string row are part of
// the value. An empty value stands for a missing key.
void tst_PassLoading::checksFormatVersion_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("0") << QByteArray("0") << true;
    QTest::newRow("-3") << QByteArray("-3") << true;
    // Refusal is for whole numbers above 1, as in the last two rows. This fraction, the number
    // beyond int, values of other types and a missing key do not stop a pass from loading.
    QTest::newRow("2.5") << QByteArray("2.5") << true;
    QTest::newRow("string with digits") << QByteArray("\"2\"") << true;
    QTest::newRow("beyond int") << QByteArray("1e12") << true;
    QTest::newRow("boolean") << QByteArray("true") << true;
    QTest::newRow("null") << QByteArray("null") << true;
    QTest::newRow("object") << QByteArray("{}") << true;
    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("2") << QByteArray("2") << false;
    QTest::newRow("100") << QByteArray("100") << false;
}

void tst_PassLoading::checksFormatVersion()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, accepted);
    // Splices the text in unchanged: 2 gives {"formatVersion": 2, "generic": {}}.
    const QByteArray json = version.isEmpty()
        ? QByteArray(R"({"generic": {}})")
        : QByteArray(R"({"formatVersion": )") + version + QByteArray(R"(, "generic": {}})");
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, "pass.json has unsupported format version!");
    QCOMPARE(bool(loadPass(passPackage(json))), accepted);
}

// The repair covers a comma that follows a closing brace or bracket and precedes a closing brace,
// with white space allowed between. For "two levels", the match for the inner comma uses up the
// brace before the outer one, leaving {"generic": {"a": {}},}, which still does not parse.
void tst_PassLoading::repairsTrailingCommas_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("loads");

    QTest::newRow("after a nested object") << QByteArray("{\"generic\": {\"a\": 1},\n  }") << true;
    QTest::newRow("after an array") << QByteArray("{\"generic\": {}, \"x\": [1, 2] , }") << true;
    QTest::newRow("inside nested objects")
        << QByteArray("{\"generic\": {\"backFields\": [{\"key\": \"a\"}], \"x\": {\"y\": {},}}}")
        << true;
    // Nothing closes before this comma, so it stays. The same holds for the number in the next
    // row.
    QTest::newRow("after a string") << QByteArray("{\"generic\": {}, \"x\": \"7/22\",}") << false;
    QTest::newRow("after a number") << QByteArray("{\"generic\": {}, \"x\": 1,}") << false;
    QTest::newRow("inside an array") << QByteArray("{\"generic\": {}, \"x\": [1, 2,]}") << false;
    // Matches do not overlap: one of the two commas survives.
    QTest::newRow("two levels") << QByteArray("{\"generic\": {\"a\": {},},}") << false;
    // The comma is correct here; it is the comment that JSON does not allow, and the repair leaves
    // comments alone.
    QTest::newRow("line comment") << QByteArray("{\"generic\": {},\n// a comment\n\"x\": 1}")
                                  << false;
}

void tst_PassLoading::repairsTrailingCommas()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, loads);
    // Expected even in rows that load, because the text is tried unrepaired first.
    QTest::ignoreMessage(QtWarningMsg, firstParseError);
    if (!loads)
        QTest::ignoreMessage(QtWarningMsg, secondParseError);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const auto pass = loadPass(passPackage(json));
    QCOMPARE(bool(pass), loads);
    if (pass)
        QCOMPARE(pass->type(), Pass::Generic);
}

// The warning column is a pattern for the one message that each package must cause, so a row also
// proves at which stage loading stopped.
void tst_PassLoading::rejectsBadPackages_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("warning");

    const QString notZip = QStringLiteral("^Failed to open ZIP file \".+\"$");
    QTest::newRow("empty") << QByteArray() << notZip;
    QTest::newRow("plain json") << QByteArray(R"({"generic": {}})") << notZip;
    // A ZIP archive keeps its directory at the end, so the first 40 bytes alone cannot be opened.
    QTest::newRow("truncated") << passPackage(QByteArray(R"({"generic": {}})")).left(40) << notZip;

    const QString noPassJson = QStringLiteral("^Cannot find pass\\.json file$");
    QTest::newRow("no pass.json") << ZipWriter().addFile(QStringLiteral("icon.png"), "x").data()
                                  << noPassJson;
    // The name has to match in the root of the archive. This entry lies in a folder, and in the
    // next row "pass.json" is itself a folder.
    QTest::newRow("pass.json in a folder")
        << ZipWriter().addFile(QStringLiteral("pass/pass.json"), R"({"generic": {}})").data()
        << noPassJson;
    QTest::newRow("pass.json is a folder")
        << ZipWriter().addFile(QStringLiteral("pass.json/x"), R"({"generic": {}})").data()
        << noPassJson;

    const QString noStyle = QStringLiteral("^pkpass file has no pass data structure!$");
    QTest::newRow("no style key") << passPackage(QByteArray(R"({"formatVersion": 1})")) << noStyle;
    // The "generic" key sits in an object inside the array, not at the top level where styles are
    // looked for.
    QTest::newRow("top-level array") << passPackage(QByteArray(R"([{"generic": {}}])")) << noStyle;
    // Keys are matched by case, so "boardingpass" is no style.
    QTest::newRow("style key in lower case")
        << passPackage(QByteArray(R"({"boardingpass": {}})")) << noStyle;

    // Untrusted archives: damaged or oversized "pass.json" entries are refused, not read.
    const QString unreadable = QStringLiteral("^Cannot read pass\\.json file$");
    // The entry has valid JSON and the right name; the options in braces are what make it
    // unreadable. The same goes for the next row.
    QTest::newRow("damaged pass.json")
        << ZipWriter()
               .addFile(QStringLiteral("pass.json"), R"({"generic": {}})", {false, true, {}})
               .data()
        << unreadable;
    QTest::newRow("pass.json inflating beyond the limit")
        << ZipWriter()
               .addFile(
                   QStringLiteral("pass.json"), R"({"generic": {}})", {true, false, 0x7fffffffu})
               .data()
        << unreadable;
}

void tst_PassLoading::rejectsBadPackages()
{
    QFETCH(QByteArray, package);
    QFETCH(QString, warning);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!loadPass(package));
}

void tst_PassLoading::reportsUnopenableFile()
{
    // The folder does not exist, so opening fails with the system's text for a missing file. That
    // text is compared literally, not as a pattern.
    const QString path = QDir::temp().filePath(QStringLiteral("no such folder/ticket.pkpass"));
    QTest::ignoreMessage(QtWarningMsg,
        qPrintable(QLatin1String("Failed to open \"") + path
            + QLatin1String("\" : \"No such file or directory\"")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!Pass::fromFile(path));
}

void tst_PassLoading::loadsFromFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("ticket.pkpass")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(passPackage(QByteArray(R"({"eventTicket": {}, "description": "Concert"})")));
    // Closing writes out buffered data; without it fromFile() might find a shorter file.
    file.close();

    // No parent is given, so the caller owns the pass.
    const std::unique_ptr<Pass> pass(Pass::fromFile(file.fileName()));
    QVERIFY(pass);
    QCOMPARE(pass->type(), Pass::EventTicket);
    QCOMPARE(pass->rawValue(QStringLiteral("description")).toString(), QStringLiteral("Concert"));
    // A package built again from the same JSON has the size of the one written, so a difference
    // would mean that loading had changed the file.
    QCOMPARE(file.size(),
        passPackage(QByteArray(R"({"eventTicket": {}, "description": "Concert"})")).size());
}

void tst_PassLoading::staysQuietWithWarningsDisabled()
{
    // The rule applies to the whole process, so it is replaced at the end of the test. Both loads
    // in between fail, and would warn as other tests here show: the empty data as no ZIP file, the
    // trailing comma as a parse error.
    QLoggingCategory::setFilterRules(QStringLiteral("tessary.*.warning=false"));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!loadPass(QByteArray()));
    QVERIFY(!loadPass(passPackage(QByteArray("{\"x\": 1,}"))));
    QLoggingCategory::setFilterRules(QString());
}

// Tries a plain pass and a boarding pass, since the latter is an object of another class and must
// be given the parent too.
void tst_PassLoading::ownership()
{
    auto parent = std::make_unique<QObject>();
    const QPointer<Pass> coupon
        = Pass::fromData(passPackage(QByteArray(R"({"coupon": {}})")), parent.get());
    const QPointer<Pass> boardingPass
        = Pass::fromData(passPackage(QByteArray(R"({"boardingPass": {}})")), parent.get());
    QVERIFY(coupon && boardingPass);
    QCOMPARE(coupon->parent(), parent.get());
    QCOMPARE(boardingPass->parent(), parent.get());
    // Deleting a QObject deletes its children, which turns both QPointers null.
    parent.reset();
    QVERIFY(!coupon);
    QVERIFY(!boardingPass);
}

// Without a package the type is known but no data is: even the key of its own style is undefined,
// and a message without a translation comes back as it was passed in.
void tst_PassLoading::constructedPassIsEmpty()
{
    const Pass coupon(Pass::Coupon);
    QCOMPARE(coupon.type(), Pass::Coupon);
    QVERIFY(coupon.rawValue(QStringLiteral("coupon")).isUndefined());
    QCOMPARE(coupon.lookupMessage(QStringLiteral("Gate")), QStringLiteral("Gate"));
    const BoardingPass boardingPass;
    QCOMPARE(boardingPass.type(), Pass::BoardingPass);
    QVERIFY(!boardingPass.parent());
}

void tst_PassLoading::keepsItsOwnCopyOfTheBytes()
{
    QByteArray package = passPackage(QByteArray(R"({"generic": {}, "serialNumber": "42"})"),
        {{QStringLiteral("en.lproj/pass.strings"), QByteArray("\"42\" = \"forty-two\";")}});
    // The source is overwritten and cleared before the pass is read. A QByteArray detaches when it
    // is shared, so a pass with its own reference or copy is unaffected, while one with a bare
    // pointer into the caller's buffer would lose its data.
    const auto pass = loadPass(package);
    QVERIFY(pass);
    package.fill('\0');
    package.clear();
    QCOMPARE(pass->rawValue(QLatin1String("serialNumber")).toString(), QStringLiteral("42"));
    QCOMPARE(pass->lookupMessage(QStringLiteral("42")), QStringLiteral("forty-two"));
}

// A core application is enough, as nothing here shows a window or reads an image.
QTEST_GUILESS_MAIN(tst_PassLoading)
#include "tst_passloading.moc"
