// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/pass.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <memory>
#include <optional>

using namespace Tessary;

namespace {

// The directory is fixed at compile time through a macro. Paths in the table below are resolved
// against it, and found packages are made relative to it again for the comparison.
const QDir realWorld(QStringLiteral(TESSARY_REALWORLD_DIR));

// Both failures end in a null pass. They differ in the warnings that loading must give, which
// loads() registers in advance.
enum class Failure { None, NoPassJson, Unrepairable };

// The two results have to agree: a row has no type exactly when its failure is not None. loads()
// takes from the type whether a pass must come back at all, and from the failure which warnings
// must appear.
struct Expectation
{
    // Relative to the collection, with forward slashes. It doubles as the name of the test row and
    // is compared as an exact string with what the directory scan finds.
    const char *path;
    std::optional<Pass::Type> type;
    Failure failure;
};

// What each package of the collection must give; see the collection's PROVENANCE.md.
const Expectation expectations[] = {
    {"D3SOX+pkpass-to-pdf/test/fixtures/sample-event.pkpass", Pass::EventTicket, Failure::None},
    {"Develatio+django-walletpass/example/base_passes/StoreCard.pkpass", Pass::StoreCard,
        Failure::None},
    {"edutap-eu+edutap.wallet_apple/tests/data/generated_passes/basic_pass.pkpass", Pass::StoreCard,
        Failure::None},
    {"edutap-eu+edutap.wallet_apple/tests/data/generated_passes/eventticket.pkpass",
        Pass::EventTicket, Failure::None},
    {"edutap-eu+edutap.wallet_apple/tests/data/generated_passes/loyaltypass_nfc.pkpass",
        Pass::StoreCard, Failure::None},
    {"edutap-eu+edutap.wallet_apple/tests/data/jsons/ecca25-gala.pkpass", Pass::EventTicket,
        Failure::None},
    {"edutap-eu+edutap.wallet_apple/tests/data/jsons/semantic-fields-pass.pkpass",
        Pass::EventTicket, Failure::None},
    {"edutap-eu+edutap.wallet_apple/tests/data/unsigned-passes/1234.pkpass", Pass::StoreCard,
        Failure::None},
    {"ilhmtfmlt2+pkpass-field-guide/examples/demo-template.pkpass", Pass::EventTicket,
        Failure::None},
    {"jpasskit/coupons.pkpass", std::nullopt, Failure::NoPassJson},
    // A "//" comment is not JSON, and no repair touches it.
    {"pass-js/BoardingPass.pkpass", std::nullopt, Failure::Unrepairable},
    {"pass-js/Event.pkpass", Pass::EventTicket, Failure::None},
    {"pass-js/StoreCard.pkpass", Pass::StoreCard, Failure::None},
    {"passkit-generator/exampleBooking.pkpass", Pass::BoardingPass, Failure::None},
    {"passkit-generator/examplePass.pkpass", Pass::EventTicket, Failure::None},
    {"passkit-generator/glowTime.pkpass", Pass::EventTicket, Failure::None},
    {"passkit-generator/posterEventTicketWithAdmissionLevel.pkpass", Pass::EventTicket,
        Failure::None},
    {"passkit-generator/posterEventTicketWithNewSeats.pkpass", Pass::EventTicket, Failure::None},
    {"passkit-generator/posterEventTicketWithUpcomingEvents.pkpass", Pass::EventTicket,
        Failure::None},
    {"passkit-generator/semanticBoardingPass.pkpass", Pass::BoardingPass, Failure::None},
    {"spatie+laravel-mobile-pass/tests/TestSupport/passes/PkPassReader/valid.pkpass",
        Pass::BoardingPass, Failure::None},
    {"tomasmcguinness+dotnet-passbook/Passbook.Sample.Web/pass.pkpass", Pass::EventTicket,
        Failure::None},
    {"ueman-passkit/passkit_ui_example/boarding_pass.pkpass", Pass::BoardingPass, Failure::None},
    {"ueman-passkit/passkit_ui_example/coupon.pkpass", Pass::Coupon, Failure::None},
    {"ueman-passkit/passkit_ui_example/coupon_folder.pkpass", Pass::Coupon, Failure::None},
    // A trailing comma after a string value is beyond the two repairs.
    {"ueman-passkit/sample_passes/BoardingPass.pkpass", std::nullopt, Failure::Unrepairable},
    {"ueman-passkit/sample_passes/Coupon.pkpass", Pass::Coupon, Failure::None},
    {"ueman-passkit/sample_passes/Event.pkpass", Pass::EventTicket, Failure::None},
    {"ueman-passkit/sample_passes/Generic.pkpass", Pass::Generic, Failure::None},
    {"ueman-passkit/sample_passes/StoreCard.pkpass", Pass::StoreCard, Failure::None},
    {"ueman-passkit/sample_passes/coffee_club.pkpass", Pass::StoreCard, Failure::None},
    // Signatures and manifests are not checked, so a wrong checksum does not matter.
    {"ueman-passkit/sample_passes/generic_with_invalid_checksum.pkpass", Pass::Generic,
        Failure::None},
    {"ueman-passkit/sample_passes/generic_with_missing_checksum.pkpass", Pass::Generic,
        Failure::None},
    {"undeaDD+BusinessWallet/StoreCard.pkpass", Pass::StoreCard, Failure::None},
};

void skipWithoutCollection()
{
    if (!realWorld.exists())
        QSKIP("No real-world pass collection at " TESSARY_REALWORLD_DIR);
}

} // namespace

class tst_RealWorld : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loads_data();
    void loads();
    void everyPackageHasAnExpectation();
    // Kept last because it changes the default locale and does not put it back; test functions run
    // in the order of their declaration.
    void readsRealStringsFiles_data();
    void readsRealStringsFiles();
};

void tst_RealWorld::initTestCase()
{
    // Runs once before the tests, so that loading does not depend on the locale of the machine.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void tst_RealWorld::loads_data()
{
    QTest::addColumn<QString>("path");
    // The enumerations travel as plain integers, which spares a meta-type declaration for Failure.
    // A missing type becomes -1, which no Pass::Type uses, since those count up from 0.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("failure");
    // With the path as row name, a failure report names the package, and a single package can be
    // run by itself.
    for (const Expectation &expectation : expectations)
        QTest::newRow(expectation.path)
            << QString::fromLatin1(expectation.path)
            << (expectation.type ? int(*expectation.type) : -1) << int(expectation.failure);
}

void tst_RealWorld::loads()
{
    skipWithoutCollection();
    QFETCH(QString, path);
    QFETCH(int, type);
    QFETCH(int, failure);
    // Expected messages must be registered before the pass is loaded. An expected message that
    // never arrives fails the test as well, so each failure is proved by its warning and not just
    // by a null result.
    switch (Failure(failure)) {
    case Failure::None:
        break;
    case Failure::NoPassJson:
        QTest::ignoreMessage(QtWarningMsg, "Cannot find pass.json file");
        break;
    case Failure::Unrepairable:
        // Two warnings belong to this case: one for the first parse and one for the attempt after
        // the repairs. The patterns fix only the beginning, as the parser's own error text
        // follows.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Error parsing pass\\.json: ")));
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^JSON syntax workarounds didn't help either: ")));
        break;
    }
    // Messages registered above are taken out first, so this catches the rest. A package that
    // loads but gives a warning therefore fails too.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    const std::unique_ptr<Pass> pass(Pass::fromFile(realWorld.filePath(path)));
    // For "jpasskit/coupons.pkpass" the type is -1, so the comparison asks for a null pass; for a
    // store card it asks for a pass, whose type is compared next.
    QCOMPARE(bool(pass), type >= 0);
    if (pass)
        QCOMPARE(int(pass->type()), type);
}

// The table drives loads(), so a package that was added to the collection without a row would go
// untested unnoticed. This scan reports it.
void tst_RealWorld::everyPackageHasAnExpectation()
{
    skipWithoutCollection();
    QStringList known;
    for (const Expectation &expectation : expectations)
        known.append(QString::fromLatin1(expectation.path));
    // The packages lie at different depths, hence the recursion. The name filter passes over
    // everything else in the collection, such as the unpacked strings files.
    QDirIterator it(
        realWorld.path(), {QStringLiteral("*.pkpass")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = realWorld.relativeFilePath(it.next());
        QVERIFY2(known.contains(path), qPrintable(path + QLatin1String(" has no expectation")));
    }
}

void tst_RealWorld::readsRealStringsFiles_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("translation");
    // UTF-8 without a byte-order mark, an entry without spaces and no final newline.
    QTest::newRow("de") << QStringLiteral("de_DE") << QStringLiteral("de.lproj")
                        << QStringLiteral("validFrom") << QStringLiteral("Gültig ab:");
    QTest::newRow("de, no spaces")
        << QStringLiteral("de_DE") << QStringLiteral("de.lproj")
        << QStringLiteral("pass_description") << QStringLiteral("KaffeeJunge Coupon Karte");
    QTest::newRow("en, last entry") << QStringLiteral("en_US") << QStringLiteral("en.lproj")
                                    << QStringLiteral("theusual") << QStringLiteral("THE USUAL");
}

// The jpasskit template has strings files but no "pass.json": put them into a pass of our own.
void tst_RealWorld::readsRealStringsFiles()
{
    skipWithoutCollection();
    QFETCH(QString, locale);
    QFETCH(QString, folder);
    QFETCH(QString, key);
    QFETCH(QString, translation);
    // For the first row this gives "jpasskit/coupons.raw/de.lproj/pass.strings".
    QFile strings(realWorld.filePath(
        QLatin1String("jpasskit/coupons.raw/") + folder + QLatin1String("/pass.strings")));
    QVERIFY(strings.open(QIODevice::ReadOnly));
    // Set before the pass is created, so that the row's language is in force both while loading
    // and while looking up.
    QLocale::setDefault(QLocale(locale));
    // The bytes go in unchanged and under the same folder name, since the folder is what ties a
    // strings file to its language.
    const std::unique_ptr<Pass> pass(Pass::fromData(passPackage(
        genericPass(), {{folder + QLatin1String("/pass.strings"), strings.readAll()}})));
    QVERIFY(pass);
    QCOMPARE(pass->lookupMessage(key), translation);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_GUILESS_MAIN(tst_RealWorld)
#include "tst_realworld.moc"
