// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "testfolder.h"

#include <Tessary/passfile.h>

#include <QtCore/QLoggingCategory>
#include <QtTest/QTest>

using namespace Tessary;

namespace {

// Checks the loader that takes bytes or a file without knowing whether they hold one pass, a
// bundle or neither, and reports an outcome per member. Errors live on two levels: the file's own
// error tells that it was unreadable or that a limit stopped the reading, while a member's error
// concerns that member alone. The tests build archives in memory and mostly compare them through
// describe(), which turns members into short lines of text. The later tests feed oversized input
// to pin down the limits, and the last one follows ownership of a pass out of the result.
QByteArray serialPass(const QString &serial)
{
    return passPackage(genericPass({{QStringLiteral("serialNumber"), serial}}));
}

// A pass whose pass.json is padded out to about size bytes.
QByteArray paddedPass(const QString &serial, qsizetype size)
{
    // The padding adds size ASCII characters, and the rest of the JSON comes on top, so the file
    // is slightly larger than asked for.
    QJsonObject json = genericPass({{QStringLiteral("serialNumber"), serial}});
    json.insert(QStringLiteral("padding"), QString(size, u'x'));
    // A run of one letter deflates to a tiny fraction of its size. The package stays small while
    // its JSON is large, so the tests reach limits on inflated bytes and not on the size of the
    // input.
    ZipEntryOptions deflate;
    deflate.deflate = true;
    return ZipWriter().addFile(QStringLiteral("pass.json"), jsonBytes(json), deflate).data();
}

// "name: serial" for a loaded member, "name: CodeName" for a failed one.
QStringList describe(const std::vector<PassFileMember> &members)
{
    QStringList lines;
    for (const PassFileMember &member : members) {
        // A member has either a pass or an error, and a null pass selects the error. The member of
        // a single pass has an empty name, which is why its lines begin with a colon, as in ": 1".
        const QString outcome
            = member.pass() ? member.pass()->serialNumber() : member.error().codeName();
        lines.append(member.name() + QLatin1String(": ") + outcome);
    }
    return lines;
}

} // namespace

class tst_PassFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opensAnything_data();
    void opensAnything();
    void kindOf_data();
    void kindOf();
    void handsMembersOverOneByOne();
    void refusesAPassJsonTooLargeToParse();
    void boundsTheBytesABundleInflatesTo();
    void boundsTheBytesABundleParses();
    void boundsTheMembersOfABundle();
    void takenPassesOutliveTheResult();

private:
    TestFolder m_dir;
};

void tst_PassFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Keeps the warnings of this category out of the test log, since many rows feed in broken
    // passes on purpose.
    QLoggingCategory::setFilterRules(QStringLiteral("tessary.pass.warning=false"));
}

void tst_PassFile::opensAnything_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<PassFile::Kind>("kind");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("members");

    const QByteArray good = serialPass(QStringLiteral("1"));
    QTest::newRow("pass") << good << PassFile::SinglePass << QStringLiteral("NoError")
                          << QStringList {QStringLiteral(": 1")};
    // The archive itself can be read, so the file reports NoError and the problem is found on its
    // only member.
    QTest::newRow("broken pass") << passPackage(
        QByteArray("{\"generic\": {}, \"formatVersion\": 7}"))
                                 << PassFile::SinglePass << QStringLiteral("NoError")
                                 << QStringList {QStringLiteral(": UnsupportedFormatVersion")};
    // An archive with neither pass.json nor a package counts as a single pass, which then fails
    // for want of its pass.json.
    QTest::newRow("archive of neither")
        << ZipWriter().addFile(QStringLiteral("notes.txt"), "hello").data() << PassFile::SinglePass
        << QStringLiteral("NoError") << QStringList {QStringLiteral(": MissingPassJson")};
    // Packed as b before a, to show that members keep the order of the archive and are not sorted.
    QTest::newRow("bundle") << ZipWriter()
                                   .addFile(
                                       QStringLiteral("b.pkpass"), serialPass(QStringLiteral("2")))
                                   .addFile(QStringLiteral("a.pkpass"), good)
                                   .data()
                            << PassFile::Bundle << QStringLiteral("NoError")
                            << QStringList {
                                   QStringLiteral("b.pkpass: 2"), QStringLiteral("a.pkpass: 1")};
    // A failed member does not stop the ones after it. Foreign files such as README.txt are tried
    // and reported, whereas the package inside a folder gets no line at all. The ending of
    // "c.PKPASS" does not matter for loading it.
    QTest::newRow("bundle with broken and foreign members")
        << ZipWriter()
               .addFile(QStringLiteral("a.pkpass"), good)
               .addFile(QStringLiteral("README.txt"), "not a pass")
               .addFile(QStringLiteral("nojson.pkpass"),
                   ZipWriter().addFile(QStringLiteral("icon.png"), "x").data())
               .addFile(QStringLiteral("damaged.pkpass"), good, {false, true, {}})
               .addFile(QStringLiteral("folder/inner.pkpass"), good)
               .addFile(QStringLiteral("c.PKPASS"), serialPass(QStringLiteral("3")))
               .data()
        << PassFile::Bundle << QStringLiteral("NoError")
        << QStringList {QStringLiteral("a.pkpass: 1"), QStringLiteral("README.txt: NotZipArchive"),
               QStringLiteral("nojson.pkpass: MissingPassJson"),
               QStringLiteral("damaged.pkpass: DamagedEntry"), QStringLiteral("c.PKPASS: 3")};
    // A bundle within a bundle is reported as one failed member and not descended into, so
    // "x.pkpass" never shows up.
    QTest::newRow("nested bundle")
        << ZipWriter()
               .addFile(QStringLiteral("a.pkpass"), good)
               .addFile(QStringLiteral("inner.pkpass"),
                   ZipWriter().addFile(QStringLiteral("x.pkpass"), good).data())
               .data()
        << PassFile::Bundle << QStringLiteral("NoError")
        << QStringList {
               QStringLiteral("a.pkpass: 1"), QStringLiteral("inner.pkpass: NestedBundle")};
    // Not an archive at all: the error moves up to the file, and there are no members.
    QTest::newRow("not a ZIP") << QByteArray("{\"generic\": {}}") << PassFile::Unreadable
                               << QStringLiteral("NotZipArchive") << QStringList();
    QTest::newRow("empty") << QByteArray() << PassFile::Unreadable
                           << QStringLiteral("NotZipArchive") << QStringList();
}

void tst_PassFile::opensAnything()
{
    QFETCH(QByteArray, data);
    QFETCH(PassFile::Kind, kind);
    QFETCH(QString, error);
    QFETCH(QStringList, members);

    const QString path = m_dir.write(QStringLiteral("input"), data);
    QVERIFY(!path.isEmpty());
    // Filled with push_back() because that moves each result in, while a braced initializer list
    // would copy them. Both ways of loading must then give the same kind, error and members.
    std::vector<PassFile> files;
    files.push_back(PassFile::fromData(data));
    files.push_back(PassFile::fromFile(path));
    for (const PassFile &file : files) {
        QCOMPARE(file.kind(), kind);
        QCOMPARE(file.error().codeName(), error);
        QCOMPARE(describe(file.members()), members);
    }
}

void tst_PassFile::kindOf_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<PassFile::Kind>("kind");

    QTest::newRow("pass") << QStringList {QStringLiteral("pass.json"), QStringLiteral("icon.png")}
                          << PassFile::SinglePass;
    // A pass.json decides for a single pass even when a package is listed before it.
    QTest::newRow("pass holding a package") << QStringList {QStringLiteral("a.pkpass"),
        QStringLiteral("pass.json")} << PassFile::SinglePass;
    QTest::newRow("bundle") << QStringList {QStringLiteral("a.pkpass")} << PassFile::Bundle;
    QTest::newRow("bundle, upper case")
        << QStringList {QStringLiteral("A.PKPASS")} << PassFile::Bundle;
    QTest::newRow("no package") << QStringList {QStringLiteral("a.zip")} << PassFile::SinglePass;
    // A single pass is the default, so an empty list is not a kind of its own.
    QTest::newRow("nothing") << QStringList() << PassFile::SinglePass;
}

void tst_PassFile::kindOf()
{
    QFETCH(QStringList, entries);
    QFETCH(PassFile::Kind, kind);
    QCOMPARE(PassFile::kindOf(entries), kind);
}

void tst_PassFile::handsMembersOverOneByOne()
{
    const QByteArray bundle
        = ZipWriter()
              .addFile(QStringLiteral("a.pkpass"), serialPass(QStringLiteral("1")))
              .addFile(QStringLiteral("b.pkpass"), serialPass(QStringLiteral("2")))
              .data();
    QStringList seen;
    // Each member is handed to the callback as it is read. The result keeps the kind but no
    // members, which spares the caller from holding a whole bundle in memory.
    const PassFile file = PassFile::readData(bundle, [&seen](PassFileMember &&member) {
        seen.append(member.name() + u'=' + member.pass()->serialNumber());
        return true;
    });
    QCOMPARE(file.kind(), PassFile::Bundle);
    QVERIFY(file.members().empty());
    QCOMPARE(seen, (QStringList {QStringLiteral("a.pkpass=1"), QStringLiteral("b.pkpass=2")}));
}

// Five MiB of padding is too much for one pass.json, while the 3.5 MiB used in
// boundsTheBytesABundleParses() still load, so the limit lies between the two. The error's detail
// names the entry that was too large.
void tst_PassFile::refusesAPassJsonTooLargeToParse()
{
    const PassFile file = PassFile::fromData(paddedPass(QStringLiteral("1"), 5 * 1024 * 1024));
    QCOMPARE(describe(file.members()), QStringList {QStringLiteral(": EntryTooLarge")});
    QCOMPARE(file.members().front().error().detail(), QStringLiteral("pass.json"));
}

void tst_PassFile::boundsTheBytesABundleInflatesTo()
{
    // Forty members whose pass.json each says it inflates to 60 MiB: refused by that size
    // before a byte is inflated. (scripts/measure-bounds builds the real thing.)
    ZipEntryOptions huge;
    huge.deflate = true;
    // The content is really the seven bytes "[0,0,0]"; only the size stated in the archive is
    // huge.
    huge.declaredSize = 60 * 1024 * 1024;
    const QByteArray member
        = ZipWriter().addFile(QStringLiteral("pass.json"), "[0,0,0]", huge).data();
    QStringList names;
    for (int i = 1; i <= 40; ++i)
        names.append(QStringLiteral("m%1.pkpass").arg(i));
    const PassFile file
        = PassFile::fromData(ZipWriter().addCopies(names, member, ZipEntryOptions()).data());
    QCOMPARE(file.kind(), PassFile::Bundle);
    // All forty are listed, so refusing one for its stated size does not end the reading of the
    // bundle.
    QCOMPARE(file.members().size(), size_t(40));
    for (const PassFileMember &each : file.members())
        QCOMPARE(each.error().code(), LoadError::EntryTooLarge);
}

void tst_PassFile::boundsTheBytesABundleParses()
{
    // Each pass.json is below the bound of one pass; together they go past a bundle's.
    ZipWriter writer;
    // Each pass.json has 3.5 MiB of padding. Four of them come to 14 MiB and still load, while the
    // fifth would make 17.5 MiB and is refused.
    for (int i = 1; i <= 6; ++i) {
        writer.addFile(QStringLiteral("m%1.pkpass").arg(i),
            paddedPass(QString::number(i), 3 * 1024 * 1024 + 512 * 1024));
    }
    const PassFile file = PassFile::fromData(writer.data());
    QCOMPARE(file.error().code(), LoadError::ReadLimitExceeded);
    // What was loaded before the limit is kept. The fifth and sixth members get no line of their
    // own, and only the file's error tells that the list is incomplete.
    QCOMPARE(describe(file.members()),
        (QStringList {QStringLiteral("m1.pkpass: 1"), QStringLiteral("m2.pkpass: 2"),
            QStringLiteral("m3.pkpass: 3"), QStringLiteral("m4.pkpass: 4")}));
}

void tst_PassFile::boundsTheMembersOfABundle()
{
    QStringList names;
    // One more than the limit, so the test fails if the bound is off by one in either direction.
    for (int i = 1; i <= 1001; ++i)
        names.append(QStringLiteral("m%1.pkpass").arg(i));
    const PassFile file = PassFile::fromData(
        ZipWriter().addCopies(names, serialPass(QStringLiteral("1")), ZipEntryOptions()).data());
    QCOMPARE(file.error().code(), LoadError::ReadLimitExceeded);
    QCOMPARE(file.error().detail(), QStringLiteral("1000 bundle members"));
    QCOMPARE(file.members().size(), size_t(1000));
    // The first thousand in archive order are kept, and "m1001.pkpass" is the one left out.
    QCOMPARE(file.members().back().name(), QStringLiteral("m1000.pkpass"));
}

void tst_PassFile::takenPassesOutliveTheResult()
{
    std::unique_ptr<Pass> pass;
    {
        PassFile file = PassFile::fromData(
            ZipWriter()
                .addFile(QStringLiteral("a.pkpass"), serialPass(QStringLiteral("7")))
                .data());
        // Taking the members empties the file's own list, so each pass has a single owner.
        std::vector<PassFileMember> members = file.takeMembers();
        QVERIFY(file.members().empty());
        QCOMPARE(members.size(), size_t(1));
        // Ownership moves to the variable outside the block, and the member is left with a null
        // pass. The file and the vector are destroyed at the closing brace, so the checks after it
        // would fail if the pass still leaned on either.
        pass = members.front().takePass();
        QVERIFY(!members.front().pass());
    }
    QVERIFY(pass);
    QCOMPARE(pass->serialNumber(), QStringLiteral("7"));
}

QTEST_GUILESS_MAIN(tst_PassFile)
#include "tst_passfile.moc"
