// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "testsigner.h"

#include <Tessary/pass.h>
#include <Tessary/passchecker.h>

#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace Tessary;

// Builds small ZIP packages in memory and gives the same bytes to Pass::fromData() and to
// PassChecker, to hold the two to one verdict. One test varies the container itself, from cut-off
// data to wrong declared sizes, and compares refusal with refusal. The other varies the entry
// names and compares the text the loaded pass shows with the errors the checker reports. The
// helpers produce the JSON, the strings files and the archive bytes, and the _data() functions
// combine them into rows.
class tst_HostileArchives : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readerAndCheckerAgree_data();
    void readerAndCheckerAgree();
    void packageNames_data();
    void packageNames();
};

namespace {

QByteArray passJson()
{
    return jsonBytes(genericPass());
}

QByteArray withPassJson(const ZipWriter::Options &options)
{
    return ZipWriter().addFile(QStringLiteral("pass.json"), passJson(), options).data();
}

// A pass with this description; a description of "title" is translated by the strings file.
QByteArray titledPassJson(const QString &description)
{
    return jsonBytes(genericPass({{QStringLiteral("description"), description}}));
}

// The title goes in unescaped, so a quote or backslash in it would break the strings syntax.
QByteArray titleStrings(const char *title)
{
    return QByteArray("\"title\" = \"") + title + "\";\n";
}

// Order and duplicates are kept, and findings of another severity are dropped. packageNames()
// compares the whole list, so an error reported twice would fail there.
QStringList errorIdentifiers(const QList<CheckFinding> &findings)
{
    QStringList identifiers;
    for (const CheckFinding &finding : findings) {
        if (finding.severity() == CheckFinding::Error)
            identifiers.append(finding.identifier());
    }
    return identifiers;
}

} // namespace

void tst_HostileArchives::readerAndCheckerAgree_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("checkerError");

    const QByteArray sound = passPackage(passJson());
    QTest::newRow("sound package") << sound << false << QString();
    QTest::newRow("empty") << QByteArray() << true << QStringLiteral("archive.invalid");
    QTest::newRow("not a ZIP archive") << passJson() << true << QStringLiteral("archive.invalid");
    // A ZIP archive ends with a record of at least 22 bytes, so cutting 10 leaves that record
    // incomplete.
    QTest::newRow("truncated") << sound.left(sound.size() - 10) << true
                               << QStringLiteral("archive.invalid");
    // Two central records for one local header: the shape of an overlap bomb.
    QTest::newRow("members overlap") << ZipWriter()
                                            .addFile(QStringLiteral("pass.json"), passJson())
                                            .addAlias(QStringLiteral("icon.png"), 0)
                                            .data()
                                     << true << QStringLiteral("archive.invalid");
    QTest::newRow("pass.json with a wrong checksum")
        << withPassJson({true, true, {}}) << true << QStringLiteral("archive.unreadable-entry");
    QTest::newRow("pass.json longer than declared")
        << withPassJson({true, false, 10u}) << true << QStringLiteral("archive.unreadable-entry");
    // Needs passJson() to stay below 6000 bytes; a longer document would repeat the case of the
    // row above.
    QTest::newRow("pass.json shorter than declared") << withPassJson({false, false, 6000u}) << true
                                                     << QStringLiteral("archive.unreadable-entry");
    // 0xfffffff0 declares 4294967280 bytes for a small document. The declared size alone has to
    // lead to the refusal, under an identifier of its own.
    QTest::newRow("pass.json declared beyond the entry bound")
        << withPassJson({false, false, 0xfffffff0u}) << true << QStringLiteral("archive.too-large");
}

void tst_HostileArchives::readerAndCheckerAgree()
{
    QFETCH(QByteArray, package);
    QFETCH(bool, refused);
    QFETCH(QString, checkerError);

    const std::unique_ptr<Pass> pass(Pass::fromData(package));
    QCOMPARE(!pass, refused);

    const QStringList errors = errorIdentifiers(PassChecker().check(package));
    // The full check may also report errors about content or signature, which do not stop the
    // reader. Only identifiers in the "archive." group count as a refusal here.
    const bool archiveError = std::any_of(errors.cbegin(), errors.cend(),
        [](const QString &identifier) { return identifier.startsWith(QLatin1String("archive.")); });
    QVERIFY2(archiveError == refused, qPrintable(errors.join(QLatin1String(", "))));
    if (refused)
        QVERIFY2(errors.contains(checkerError), qPrintable(errors.join(QLatin1String(", "))));
}

void tst_HostileArchives::packageNames_data()
{
    QTest::addColumn<PackageFiles>("hostile");
    QTest::addColumn<PackageFiles>("own");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("checkerErrors");

    const QString unsafe = QStringLiteral("archive.unsafe-name");
    const PackageFiles ownPass {
        {QStringLiteral("pass.json"), titledPassJson(QStringLiteral("Own"))}};
    const PackageFiles titled {
        {QStringLiteral("pass.json"), titledPassJson(QStringLiteral("title"))}};
    QTest::newRow("absolute pass.json before the package's own")
        << PackageFiles {{QStringLiteral("/pass.json"), titledPassJson(QStringLiteral("Forged"))}}
        << ownPass << QStringLiteral("Own") << QStringList {unsafe};
    QTest::newRow("absolute pass.json alone")
        << PackageFiles {{QStringLiteral("/pass.json"), titledPassJson(QStringLiteral("Forged"))}}
        << PackageFiles() << QString() << QStringList {unsafe, QStringLiteral("pass.missing")};
    QTest::newRow("strings file behind a doubled slash before the package's own")
        << PackageFiles {{QStringLiteral("en.lproj//pass.strings"), titleStrings("Forged")}}
        << titled + PackageFiles {{QStringLiteral("en.lproj/pass.strings"), titleStrings("Own")}}
        << QStringLiteral("Own") << QStringList {unsafe};
    QTest::newRow("absolute strings folder")
        << PackageFiles {{QStringLiteral("/en.lproj/pass.strings"), titleStrings("Forged")}}
        << titled << QStringLiteral("title") << QStringList {unsafe};
}

// A name the checker refuses stands for no file in the reader either: what the reader shows
// is what the manifest vouches for.
void tst_HostileArchives::packageNames()
{
    QFETCH(PackageFiles, hostile);
    QFETCH(PackageFiles, own);
    QFETCH(QString, shown);
    QFETCH(QStringList, checkerErrors);

    // A null text marks the row in which no pass loads. The message has to be announced before
    // fromData() runs, and Qt Test fails the row if it does not arrive.
    if (shown.isNull())
        QTest::ignoreMessage(QtWarningMsg, "Cannot find pass.json file");
    // Selects en.lproj for the rows with strings files, so it has to come before the pass is
    // loaded.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // The manifest covers the package's own files alone. The hostile ones are written ahead of
    // them, so a reader that took the first entry resembling the wanted name would show "Forged".
    const QByteArray manifest = jsonBytes(manifestFor(own));
    const QByteArray package = ZipWriter()
                                   .addFiles(hostile)
                                   .addFiles(own)
                                   .addFile(QStringLiteral("manifest.json"), manifest)
                                   .data();

    const std::unique_ptr<Pass> pass(Pass::fromData(package));
    QCOMPARE(pass ? pass->description() : QString(), shown);

    // The checks of the archive, the manifest and the signature, without those of the content.
    QStringList errors = errorIdentifiers(PassChecker().verifySignature(package).findings());
    // Both lists are sorted because the order of the findings is not under test. The comparison is
    // exact: the row with only an absolute pass.json must give archive.unsafe-name, pass.missing
    // and signature.missing, and nothing else.
    errors.sort();
    checkerErrors.append(QStringLiteral("signature.missing"));
    checkerErrors.sort();
    QCOMPARE(errors, checkerErrors);
}

QTEST_GUILESS_MAIN(tst_HostileArchives)
#include "tst_hostilearchives.moc"
