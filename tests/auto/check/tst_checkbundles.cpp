// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/passchecker.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Tessary;

// Judges bundles, ZIP archives that hold several passes, and files given by path. Archives are put
// together in memory, handed to PassChecker, and the findings are reduced to member names and
// identifiers that compare as plain string lists. One test covers which member a finding belongs
// to and in what order findings come, one the inflating limit that members share. The table-driven
// test writes its row to a temporary folder and holds checkFile against check on the same bytes.
class tst_CheckBundles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksEachMember();
    void membersShareTheInflatingBound();
    void checkFile_data();
    void checkFile();
};

namespace {

// "member: identifier" for each finding, in the order given.
QStringList described(const QList<CheckFinding> &findings)
{
    QStringList lines;
    for (const CheckFinding &finding : findings)
        lines.append(finding.member() + QLatin1String(": ") + finding.identifier());
    return lines;
}

QStringList identifiersOf(const QList<CheckFinding> &findings, const QString &member)
{
    QStringList identifiers;
    for (const CheckFinding &finding : findings) {
        if (finding.member() == member)
            identifiers.append(finding.identifier());
    }
    return identifiers;
}

// Carries an icon, so a member made from it draws no image.icon-missing; with no signature it must
// draw signature.missing.
QByteArray unsignedPass()
{
    return passPackage(genericPass(), {{QStringLiteral("icon.png"), pngBytes(QSize(29, 29))}});
}

} // namespace

void tst_CheckBundles::checksEachMember()
{
    // One member of each kind: a pass, a file that is no pass, a pass by name that is no ZIP
    // archive, and a bundle inside the bundle.
    const QByteArray bundle = zipOf({
        {QStringLiteral("first.pkpass"), unsignedPass()},
        {QStringLiteral("notes.txt"), "made by hand"},
        {QStringLiteral("broken.pkpass"), "not a ZIP archive"},
        {QStringLiteral("inner.pkpass"), zipOf({{QStringLiteral("x.pkpass"), unsignedPass()}})},
    });
    const QList<CheckFinding> findings = PassChecker().check(bundle);
    const QString lines = described(findings).join(u'\n');

    // The bundle is not judged as a pass of its own.
    QCOMPARE(
        identifiersOf(findings, QString()), QStringList {QStringLiteral("bundle.unknown-file")});
    QCOMPARE(findings.first().entry(), QStringLiteral("notes.txt"));

    // The unsigned pass may draw further findings, so only the presence or absence of single
    // identifiers is tested; a failure prints the whole list.
    const QStringList first = identifiersOf(findings, QStringLiteral("first.pkpass"));
    QVERIFY2(first.contains(QLatin1String("signature.missing")), qPrintable(lines));
    QVERIFY2(!first.contains(QLatin1String("pass.missing")), qPrintable(lines));
    QVERIFY2(!first.contains(QLatin1String("image.icon-missing")), qPrintable(lines));
    QCOMPARE(identifiersOf(findings, QStringLiteral("broken.pkpass")),
        QStringList {QStringLiteral("archive.invalid")});
    QCOMPARE(identifiersOf(findings, QStringLiteral("inner.pkpass")),
        QStringList {QStringLiteral("bundle.nested")});

    // The bundle's own findings, then each member's in the bundle's order.
    QStringList members;
    // Runs of findings for one member collapse into one name. A member whose findings were
    // scattered would show up twice and fail the comparison.
    for (const CheckFinding &finding : findings) {
        if (members.isEmpty() || members.last() != finding.member())
            members.append(finding.member());
    }
    QCOMPARE(members,
        (QStringList {QString(), QStringLiteral("first.pkpass"), QStringLiteral("broken.pkpass"),
            QStringLiteral("inner.pkpass")}));
    QVERIFY(PassChecker::hasErrors(findings));
}

// Small members that each inflate to 60 MiB: together they may not cost more than one package.
void tst_CheckBundles::membersShareTheInflatingBound()
{
    // Zero bytes deflate to very little, so six copies make a small bundle that would inflate to
    // over 360 MiB.
    const QByteArray bomb = ZipWriter()
                                .addFile(QStringLiteral("pass.json"), jsonBytes(genericPass()))
                                .addFile(QStringLiteral("padding.png"),
                                    QByteArray(60 * 1024 * 1024, '\0'), {true, false, {}})
                                .data();
    PackageFiles members;
    for (int i = 0; i < 6; ++i)
        members.append({QStringLiteral("member%1.pkpass").arg(i), bomb});
    const QList<CheckFinding> findings = PassChecker().check(zipOf(members));
    // member0 to member3 add up to 240 MiB; member4 would bring the total to 300 MiB, so it and
    // member5 must be refused.
    for (int i = 0; i < 6; ++i) {
        const QStringList identifiers = identifiersOf(findings, members.at(i).first);
        // 4 × 60 MiB fit below 256 MiB; the members after them are not inflated.
        QCOMPARE(identifiers.contains(QLatin1String("archive.too-large")), i >= 4);
    }
}

// An empty third column marks a row that can be read; otherwise it holds the reason that the
// finding's message must contain.
void tst_CheckBundles::checkFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("unreadable");

    QTest::newRow("missing") << QStringLiteral("missing.pkpass") << QByteArray()
                             << QStringLiteral("No such file or directory");
    QTest::newRow("folder") << QStringLiteral("folder") << QByteArray()
                            << QStringLiteral("This is not a regular file");
    QTest::newRow("pass") << QStringLiteral("pass.pkpass") << unsignedPass() << QString();
    QTest::newRow("bundle") << QStringLiteral("passes.pkpasses")
                            << zipOf({{QStringLiteral("a.pkpass"), unsignedPass()}}) << QString();
}

void tst_CheckBundles::checkFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, unreadable);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    if (name == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(name));
    // Rows without contents write nothing, which leaves the path absent for "missing" and a
    // directory for "folder".
    if (!contents.isEmpty()) {
        // The block ends the file's life, which flushes and closes it before checkFile reads the
        // path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    const PassChecker checker;
    const QList<CheckFinding> findings = checker.checkFile(path);
    if (unreadable.isEmpty()) {
        QCOMPARE(described(findings), described(checker.check(contents)));
    } else {
        // The line starts with a colon because described() puts the member first, and a finding
        // about the file itself has an empty one.
        QCOMPARE(described(findings), QStringList {QStringLiteral(": file.unreadable")});
        QVERIFY2(findings.first().message().contains(unreadable),
            qPrintable(findings.first().message()));
    }
}

QTEST_GUILESS_MAIN(tst_CheckBundles)
#include "tst_checkbundles.moc"
