// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "testfolder.h"

#include <Tessary/pass.h>
#include <Tessary/passes.h>

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <memory>

using namespace Tessary;

namespace {

// Checks that a bundle of passes opens from bytes or from a file, hands out the raw bytes of its
// members, and manages those bytes correctly. Bundles are zipped in memory from small passes that
// differ in serial number, and reading the serial back through Pass shows that the right member
// came out intact. The lifetime tests then destroy, overwrite or move the source of the bytes and
// read again. initTestCase() must have written the shared bundle file before the rows that load
// from a file can run.
QByteArray serialPass(const QString &serial, const PackageFiles &files = {})
{
    return passPackage(genericPass({{QStringLiteral("serialNumber"), serial}}), files);
}

// The serials tell the two members apart. Only the second one has an icon, which lets a test check
// an image as well as a JSON value.
QByteArray twoPassBundle()
{
    return ZipWriter()
        .addFile(QStringLiteral("first.pkpass"), serialPass(QStringLiteral("1")))
        .addFile(QStringLiteral("second.pkpass"),
            serialPass(QStringLiteral("2"), {{QStringLiteral("icon.png"), pngBytes({3, 3})}}))
        .data();
}

// A member that is absent or does not load gives a null string, so a failure shows up as a
// mismatch in the caller's comparison and not as a crash.
QString serialOf(const Passes &bundle, const QString &member)
{
    const std::unique_ptr<Pass> pass(Pass::fromData(bundle.passData(member)));
    return pass ? pass->rawValue(QLatin1String("serialNumber")).toString() : QString();
}

// Writing to a QByteArray copies its bytes only while they are shared, so a copy shows whether
// a bundle still holds them.
bool isSharedWithABundle(QByteArray &bytes)
{
    // The order matters: constData() never detaches, while the non-const data() does so when the
    // bytes are shared. The check therefore ends the sharing it detects, and a second call on the
    // same array would return false.
    const char *before = bytes.constData();
    return bytes.data() != before;
}

} // namespace

class tst_Passes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void loadsEachMemberOfABundle_data();
    void loadsEachMemberOfABundle();
    void passesOutliveTheBundle_data();
    void passesOutliveTheBundle();
    void readsNoBundleFromAMissingFileOrAFolder();
    void passDataOfNoFile_data();
    void passDataOfNoFile();
    void opensAPassPackageAsABundle();
    void rejectsNonArchives_data();
    void rejectsNonArchives();
    void keepsItsOwnCopyOfTheBytes();
    void moveConstruction();
    void moveAssignmentReleasesTheOldBundle();

private:
    std::unique_ptr<Passes> loadTwoPassBundle(bool fromFile) const;

    TestFolder m_dir;
    // Path of the two-pass bundle inside m_dir, empty until initTestCase() has run.
    QString m_bundleFile;
};

// A failure here makes QtTest skip the tests, so none of them runs against a file that was not
// written.
void tst_Passes::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_bundleFile = m_dir.write(QStringLiteral("bundle.pkpasses"), twoPassBundle());
    QVERIFY(!m_bundleFile.isEmpty());
}

void tst_Passes::init()
{
    // Matches any warning, so missing files, damaged members and non-archives must be turned down
    // silently too. QtTest forgets the patterns when a test function ends, which is why this is in
    // init() and not in initTestCase().
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

std::unique_ptr<Passes> tst_Passes::loadTwoPassBundle(bool fromFile) const
{
    return std::unique_ptr<Passes>(
        fromFile ? Passes::fromFile(m_bundleFile) : Passes::fromData(twoPassBundle()));
}

void tst_Passes::loadsEachMemberOfABundle_data()
{
    QTest::addColumn<bool>("fromFile");

    QTest::newRow("from data") << false;
    QTest::newRow("from a file") << true;
}

void tst_Passes::loadsEachMemberOfABundle()
{
    QFETCH(bool, fromFile);
    const std::unique_ptr<Passes> bundle = loadTwoPassBundle(fromFile);
    QVERIFY(bundle);
    // The names come in the order in which they were added to the archive.
    QCOMPARE(bundle->entries(),
        QStringList({QStringLiteral("first.pkpass"), QStringLiteral("second.pkpass")}));
    QCOMPARE(serialOf(*bundle, QStringLiteral("first.pkpass")), QStringLiteral("1"));
    QCOMPARE(serialOf(*bundle, QStringLiteral("second.pkpass")), QStringLiteral("2"));
}

void tst_Passes::passesOutliveTheBundle_data()
{
    // Adds the same column and rows to the table of the test now being prepared, so both tests
    // cover bytes and file.
    loadsEachMemberOfABundle_data();
}

void tst_Passes::passesOutliveTheBundle()
{
    QFETCH(bool, fromFile);
    std::unique_ptr<Passes> bundle = loadTwoPassBundle(fromFile);
    QVERIFY(bundle);
    const std::unique_ptr<Pass> pass(
        Pass::fromData(bundle->passData(QStringLiteral("second.pkpass"))));
    QVERIFY(pass);
    // The bundle goes before anything is read from the pass. Both the JSON value and the icon must
    // then come from bytes the pass itself keeps alive.
    bundle.reset();
    QCOMPARE(pass->rawValue(QLatin1String("serialNumber")).toString(), QStringLiteral("2"));
    QCOMPARE(pass->icon().size(), QSize(3, 3));
}

void tst_Passes::readsNoBundleFromAMissingFileOrAFolder()
{
    QVERIFY(!Passes::fromFile(m_dir.filePath(QStringLiteral("missing.pkpasses"))));
    // Opening a path that exists but is a folder must fail just like a missing one.
    QVERIFY(!Passes::fromFile(m_dir.path()));
}

// The names fail for different reasons: not in the archive, differing only in case, a folder with
// or without its slash, a file below the top level, and a member with damaged content.
void tst_Passes::passDataOfNoFile_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing") << QStringLiteral("third.pkpass");
    QTest::newRow("other case") << QStringLiteral("First.pkpass");
    QTest::newRow("empty") << QString();
    QTest::newRow("directory") << QStringLiteral("more");
    QTest::newRow("directory with slash") << QStringLiteral("more/");
    QTest::newRow("inside a directory") << QStringLiteral("more/inner.pkpass");
    QTest::newRow("damaged member") << QStringLiteral("damaged.pkpass");
}

void tst_Passes::passDataOfNoFile()
{
    QFETCH(QString, name);
    const std::unique_ptr<Passes> bundle(Passes::fromData(
        ZipWriter()
            .addFile(QStringLiteral("first.pkpass"), serialPass(QStringLiteral("1")))
            .addFile(QStringLiteral("more/inner.pkpass"), serialPass(QStringLiteral("2")))
            .addFile(QStringLiteral("damaged.pkpass"), serialPass(QStringLiteral("3")),
                {false, true, {}})
            .data()));
    QVERIFY(bundle);
    // This and the next check show that the bundle is usable and does list the folder, so an empty
    // result below is due to the name asked for.
    QVERIFY(bundle->entries().contains(QStringLiteral("more")));
    QVERIFY(!bundle->passData(QStringLiteral("first.pkpass")).isEmpty());
    QCOMPARE(bundle->passData(name), QByteArray());
}

// A bundle does not insist on holding passes: any archive opens, and its files are returned byte
// for byte.
void tst_Passes::opensAPassPackageAsABundle()
{
    const QByteArray json = jsonBytes(genericPass());
    const QByteArray icon = pngBytes({2, 2});
    const std::unique_ptr<Passes> bundle(Passes::fromData(passPackage(json,
        {{QStringLiteral("icon.png"), icon}, {QStringLiteral("de.lproj/pass.strings"), "x"}})));
    QVERIFY(bundle);
    // Only the top level is listed, so the strings file appears through its folder "de.lproj".
    QCOMPARE(bundle->entries(),
        QStringList(
            {QStringLiteral("pass.json"), QStringLiteral("icon.png"), QStringLiteral("de.lproj")}));
    QCOMPARE(bundle->passData(QStringLiteral("pass.json")), json);
    QCOMPARE(bundle->passData(QStringLiteral("icon.png")), icon);
}

void tst_Passes::rejectsNonArchives_data()
{
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("pass.json text") << jsonBytes(genericPass());
    // The first 60 bytes still begin like a ZIP archive, but the central directory that lists the
    // members sits at the end and is cut off.
    QTest::newRow("truncated bundle") << twoPassBundle().left(60);
}

void tst_Passes::rejectsNonArchives()
{
    QFETCH(QByteArray, data);
    QVERIFY(!Passes::fromData(data));
}

void tst_Passes::keepsItsOwnCopyOfTheBytes()
{
    QByteArray data = twoPassBundle();
    const std::unique_ptr<Passes> bundle(Passes::fromData(data));
    QVERIFY(bundle);
    // Overwriting and then dropping the caller's array would expose a bundle that merely points
    // into it. With a shared QByteArray, fill() detaches first and leaves the bundle's bytes
    // alone.
    data.fill('\0');
    data.clear();
    QCOMPARE(serialOf(*bundle, QStringLiteral("second.pkpass")), QStringLiteral("2"));
}

void tst_Passes::moveConstruction()
{
    std::unique_ptr<Passes> bundle(Passes::fromData(twoPassBundle()));
    QVERIFY(bundle);
    const QStringList entries = bundle->entries();
    // Only the contents move. The unique_ptr still owns the emptied object, so it can be
    // questioned below.
    const Passes moved(std::move(*bundle));
    QCOMPARE(moved.entries(), entries);
    QCOMPARE(serialOf(moved, QStringLiteral("first.pkpass")), QStringLiteral("1"));
    // A moved-from bundle answers empty rather than crashing.
    QVERIFY(bundle->entries().isEmpty());
    QVERIFY(bundle->passData(QStringLiteral("first.pkpass")).isEmpty());
}

void tst_Passes::moveAssignmentReleasesTheOldBundle()
{
    // Both arrays stay in local variables, so that their sharing with a bundle can be tested after
    // the move.
    QByteArray oldBytes = passPackage(genericPass());
    QByteArray newBytes = twoPassBundle();
    const std::unique_ptr<Passes> target(Passes::fromData(oldBytes));
    std::unique_ptr<Passes> source(Passes::fromData(newBytes));
    QVERIFY(target && source);

    *target = std::move(*source);
    QCOMPARE(target->entries(),
        QStringList({QStringLiteral("first.pkpass"), QStringLiteral("second.pkpass")}));
    QCOMPARE(serialOf(*target, QStringLiteral("second.pkpass")), QStringLiteral("2"));
    QVERIFY(source->entries().isEmpty());
    // Shows first that a bundle shares the array it was given. Without this, the negative answer
    // for the old bytes would prove nothing.
    QVERIFY(isSharedWithABundle(newBytes));
    // Checked while source still exists: if the assignment had merely swapped the two, the old
    // bytes would live on in source and this would fail.
    QVERIFY(!isSharedWithABundle(oldBytes));

    // The target must not depend on the object it was moved from.
    source.reset();
    QCOMPARE(target->entries().size(), 2);
}

QTEST_GUILESS_MAIN(tst_Passes)
#include "tst_passes.moc"
