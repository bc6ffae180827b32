// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/pass.h>
#include <Tessary/passchecker.h>

#include <QtTest/QTest>

using namespace Tessary;

// Gives sound and damaged packages to both Pass::fromData() and PassChecker and requires that they
// agree. The data function builds the packages and names the archive error expected for each
// refused one. A null pass counts as a refusal by the reader, an error whose identifier starts
// with "archive." as one by the checker. Other errors are left out of the comparison.
class tst_HostileArchives : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readerAndCheckerAgree_data();
    void readerAndCheckerAgree();
};

namespace {

QByteArray passJson()
{
    return jsonBytes(genericPass());
}

// The package has pass.json as its one member, so the options can affect nothing else.
QByteArray withPassJson(const ZipWriter::Options &options)
{
    return ZipWriter().addFile(QStringLiteral("pass.json"), passJson(), options).data();
}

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
    // A ZIP archive ends with its end-of-central-directory record of at least 22 bytes; cutting
    // off 10 bytes breaks it.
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
    QTest::newRow("pass.json shorter than declared") << withPassJson({false, false, 6000u}) << true
                                                     << QStringLiteral("archive.unreadable-entry");
    // The entry itself is small. Only its declared size of 4294967280 bytes can lead to this
    // error.
    QTest::newRow("pass.json declared beyond the entry bound")
        << withPassJson({false, false, 0xfffffff0u}) << true << QStringLiteral("archive.too-large");
}

void tst_HostileArchives::readerAndCheckerAgree()
{
    QFETCH(QByteArray, package);
    QFETCH(bool, refused);
    QFETCH(QString, checkerError);

    const std::unique_ptr<Pass> pass(Pass::fromData(package));
    // fromData() reports a refusal with a null pointer.
    QCOMPARE(!pass, refused);

    const QStringList errors = errorIdentifiers(PassChecker().check(package));
    const bool archiveError = std::any_of(errors.cbegin(), errors.cend(),
        [](const QString &identifier) { return identifier.startsWith(QLatin1String("archive.")); });
    QVERIFY2(archiveError == refused, qPrintable(errors.join(QLatin1String(", "))));
    // The expected error has to be among those found; the checker may report others beside it.
    if (refused)
        QVERIFY2(errors.contains(checkerError), qPrintable(errors.join(QLatin1String(", "))));
}

QTEST_GUILESS_MAIN(tst_HostileArchives)
#include "tst_hostilearchives.moc"
