// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "testfolder.h"

#include <Tessary/loaderror.h>
#include <Tessary/pass.h>
#include <Tessary/passes.h>

#include <QtCore/QLoggingCategory>
#include <QtTest/QTest>

#include <memory>

using namespace Tessary;

// Feeds good, damaged and odd input to the loading functions of Pass and Passes and checks the
// LoadError they hand back through a pointer argument. Qt Test runs initTestCase() first; it fills
// the temporary folder and opens the bundle that later slots only read. A slot whose name ends in
// _data fills a table, and the slot with the matching name then runs once per row. LoadError::Code
// is a column type in those tables, and for that it has to be a declared metatype, at global scope
// and ahead of the first addColumn() that uses it.
Q_DECLARE_METATYPE(Tessary::LoadError::Code)

namespace {

// Packs one entry into an archive. The options spoil only how the entry is recorded, so a caller
// can pass a valid document and be sure that a failure comes from the checksum or the claimed
// size.
QByteArray packageWith(const QString &name, const QByteArray &data, const ZipEntryOptions &options)
{
    return ZipWriter().addFile(name, data, options).data();
}

QByteArray validPass()
{
    return passPackage(genericPass());
}

// A good member, a folder, one with a bad checksum and one that claims 100 MB.
QByteArray bundleOfMembers()
{
    ZipEntryOptions badCrc;
    badCrc.corruptCrc = true;
    ZipEntryOptions huge;
    // Only the claim is 104857600 bytes; the data added below is still validPass(), so no large
    // buffer is needed.
    huge.declaredSize = 100 * 1024 * 1024;
    return ZipWriter()
        .addFile(QStringLiteral("good.pkpass"), validPass())
        .addDirectory(QStringLiteral("folder/"))
        .addFile(QStringLiteral("damaged.pkpass"), validPass(), badCrc)
        .addFile(QStringLiteral("huge.pkpass"), validPass(), huge)
        .data();
}

} // namespace

class tst_LoadError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void defaultIsNoError();
    void fromData_data();
    void fromData();
    void fromFile_data();
    void fromFile();
    void successClearsEarlierError();
    void bundles();
    void bundleMembers_data();
    void bundleMembers();
    void messagesDiffer();
    void codeNames_data();
    void codeNames();

private:
    // Holds the files that fromFile() looks up by name. They are written once in initTestCase(),
    // so a row must not change them.
    TestFolder m_dir;
    // Opened once and shared by the rows of bundleMembers(), which read it through a const
    // pointer.
    std::unique_ptr<Passes> m_members;
};

// Qt Test calls this before the other slots and skips them if a check here fails, so they can rely
// on the files and the open bundle.
void tst_LoadError::initTestCase()
{
    // The warning lines are covered by the loading tests; here they would only be noise.
    QLoggingCategory::setFilterRules(QStringLiteral("tessary.pass.warning=false"));

    QVERIFY(m_dir.isValid());
    // Opening a FIFO with no writer would block forever if it were opened at all.
    QVERIFY(m_dir.makeFifo(QStringLiteral("fifo")));
    // An empty result from write() is taken as a failure, so a missing fixture stops the run here
    // and does not surface later as a wrong error code.
    QVERIFY(!m_dir.write(QStringLiteral("text.pkpass"), "plain text").isEmpty());
    QVERIFY(!m_dir.write(QStringLiteral("good.pkpass"), validPass()).isEmpty());

    // The bundle has to open although two of its members are bad; their errors are expected only
    // when bundleMembers() reads them.
    m_members.reset(Passes::fromData(bundleOfMembers()));
    QVERIFY(m_members);
}

void tst_LoadError::defaultIsNoError()
{
    // Even without an error there is a message, while the detail is empty. Code that wants to know
    // whether loading failed must ask isError() and not test the message.
    const LoadError error;
    QCOMPARE(error.code(), LoadError::NoError);
    QVERIFY(!error.isError());
    QVERIFY(error.detail().isEmpty());
    QVERIFY(!error.message().isEmpty());
}

void tst_LoadError::fromData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<LoadError::Code>("code");
    // Text that the detail must contain. An empty string is contained in any string, so rows with
    // QString() leave the detail unchecked.
    QTest::addColumn<QString>("detailPart");

    const auto json = [](const QByteArray &text) { return passPackage(text); };
    ZipEntryOptions badCrc;
    badCrc.corruptCrc = true;
    ZipEntryOptions huge;
    huge.declaredSize = 100 * 1024 * 1024;

    QTest::newRow("valid") << validPass() << LoadError::NoError << QString();
    // The surplus comma follows a closing brace here and the pass still loads. In "unrepairable
    // comma" below it follows the number 1, and loading fails. This row also shows that a missing
    // formatVersion is accepted.
    QTest::newRow("repaired comma")
        << json(R"({"generic": {"a": 1},})") << LoadError::NoError << QString();
    // Archive
    QTest::newRow("empty") << QByteArray() << LoadError::NotZipArchive << QString();
    QTest::newRow("text") << QByteArray("{\"generic\": {}}") << LoadError::NotZipArchive
                          << QString();
    // The record that ends a ZIP archive takes at least 22 bytes, so cutting off 10 leaves it
    // incomplete and the data no longer counts as an archive.
    QTest::newRow("truncated archive")
        << validPass().left(validPass().size() - 10) << LoadError::NotZipArchive << QString();
    QTest::newRow("no pass.json") << ZipWriter().addFile(QStringLiteral("icon.png"), "x").data()
                                  << LoadError::MissingPassJson << QString();
    // The content is valid, so only the place is wrong: pass.json has to sit at the top level of
    // the archive.
    QTest::newRow("pass.json in a folder")
        << ZipWriter().addFile(QStringLiteral("a/pass.json"), jsonBytes(genericPass())).data()
        << LoadError::MissingPassJson << QString();
    QTest::newRow("damaged pass.json")
        << packageWith(QStringLiteral("pass.json"), jsonBytes(genericPass()), badCrc)
        << LoadError::DamagedEntry << QStringLiteral("pass.json");
    QTest::newRow("oversized pass.json")
        << packageWith(QStringLiteral("pass.json"), jsonBytes(genericPass()), huge)
        << LoadError::EntryTooLarge << QStringLiteral("pass.json");
    // Content
    QTest::newRow("unrepairable comma") << json(R"({"generic": {}, "a": 1,})")
                                        << LoadError::JsonParseError << QStringLiteral("offset");
    // The very first character is illegal, and the expected offset for it is 1, not 0.
    QTest::newRow("not JSON") << json("<pass/>") << LoadError::JsonParseError
                              << QStringLiteral("illegal value at offset 1");
    QTest::newRow("array") << json("[1, 2]") << LoadError::NotJsonObject << QString();
    // A style is present, so the version alone causes the refusal. The next row is the reverse,
    // with an accepted version and no style.
    QTest::newRow("format version 2") << json(R"({"formatVersion": 2, "generic": {}})")
                                      << LoadError::UnsupportedFormatVersion << QString();
    QTest::newRow("no style") << json(R"({"formatVersion": 1, "description": "x"})")
                              << LoadError::UnknownPassStyle << QString();
}

void tst_LoadError::fromData()
{
    QFETCH(QByteArray, data);
    QFETCH(LoadError::Code, code);
    QFETCH(QString, detailPart);

    // Starts with a code that no row expects. A loader that forgot to set the error would leave
    // MissingMember behind and fail every row, the successful ones included.
    LoadError error(LoadError::MissingMember);
    const std::unique_ptr<Pass> pass(Pass::fromData(data, nullptr, &error));
    QCOMPARE(error.code(), code);
    QCOMPARE(bool(pass), code == LoadError::NoError);
    QCOMPARE(error.isError(), code != LoadError::NoError);
    QVERIFY(!error.message().isEmpty());
    QVERIFY2(error.detail().contains(detailPart), qPrintable(error.detail()));
    // The message shown to a user must carry the detail, for example the name pass.json of a
    // damaged entry.
    if (!detailPart.isEmpty())
        QVERIFY(error.message().contains(error.detail()));
}

void tst_LoadError::fromFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<LoadError::Code>("code");

    QTest::newRow("missing") << QStringLiteral("missing.pkpass") << LoadError::FileOpenError;
    QTest::newRow("folder") << QStringLiteral(".") << LoadError::NotRegularFile;
    QTest::newRow("fifo") << QStringLiteral("fifo") << LoadError::NotRegularFile;
    // Relies on m_dir.filePath() leaving an absolute path as it is; joined to the folder, the name
    // would not exist and the code would be FileOpenError. The device never reports an end, so it
    // must be refused before its content is read.
    QTest::newRow("character device") << QStringLiteral("/dev/zero") << LoadError::NotRegularFile;
    QTest::newRow("not a pass") << QStringLiteral("text.pkpass") << LoadError::NotZipArchive;
    QTest::newRow("pass") << QStringLiteral("good.pkpass") << LoadError::NoError;
}

void tst_LoadError::fromFile()
{
    QFETCH(QString, fileName);
    QFETCH(LoadError::Code, code);

    const QString path = m_dir.filePath(fileName);

    LoadError passError;
    const std::unique_ptr<Pass> pass(Pass::fromFile(path, nullptr, &passError));
    QCOMPARE(passError.code(), code);
    QCOMPARE(bool(pass), code == LoadError::NoError);
    QVERIFY(!passError.message().isEmpty());

    // A pass package opens as a bundle, so both report the same for files.
    LoadError bundleError;
    const std::unique_ptr<Passes> bundle(Passes::fromFile(path, &bundleError));
    QCOMPARE(bundleError.code(), code);
    QCOMPARE(bool(bundle), code == LoadError::NoError);
    // For a file that cannot be opened the code alone does not tell why, so some detail is
    // required.
    if (code == LoadError::FileOpenError)
        QVERIFY(!passError.detail().isEmpty());
}

void tst_LoadError::successClearsEarlierError()
{
    LoadError error;
    // Leaves a real error in the object, which the second load must replace with NoError. The
    // result is null here, so there is nothing to delete.
    QVERIFY(!Pass::fromData(QByteArray(), nullptr, &error));
    QCOMPARE(error.code(), LoadError::NotZipArchive);
    const std::unique_ptr<Pass> pass(Pass::fromData(validPass(), nullptr, &error));
    QVERIFY(pass);
    QCOMPARE(error.code(), LoadError::NoError);
}

void tst_LoadError::bundles()
{
    LoadError error;
    QVERIFY(!Passes::fromData(QByteArray("no zip"), &error));
    QCOMPARE(error.code(), LoadError::NotZipArchive);
    QVERIFY(!error.detail().isEmpty());

    // Reuses the error object from the failed call above, so this also checks that a successful
    // Passes::fromData() resets it.
    const std::unique_ptr<Passes> bundle(Passes::fromData(
        ZipWriter().addFile(QStringLiteral("a.pkpass"), validPass()).data(), &error));
    QVERIFY(bundle);
    QCOMPARE(error.code(), LoadError::NoError);
}

void tst_LoadError::bundleMembers_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<LoadError::Code>("code");

    QTest::newRow("good") << QStringLiteral("good.pkpass") << LoadError::NoError;
    QTest::newRow("missing") << QStringLiteral("other.pkpass") << LoadError::MissingMember;
    // The entry was added as "folder/". Asking for it without the slash must count as a missing
    // member, not as an empty one.
    QTest::newRow("folder") << QStringLiteral("folder") << LoadError::MissingMember;
    QTest::newRow("damaged") << QStringLiteral("damaged.pkpass") << LoadError::DamagedEntry;
    QTest::newRow("oversized") << QStringLiteral("huge.pkpass") << LoadError::EntryTooLarge;
}

void tst_LoadError::bundleMembers()
{
    QFETCH(QString, member);
    QFETCH(LoadError::Code, code);

    const Passes *bundle = m_members.get();
    QVERIFY(bundle);

    // No row expects NotZipArchive, so a passData() that leaves the error untouched is noticed.
    LoadError error(LoadError::NotZipArchive);
    const QByteArray bytes = bundle->passData(member, &error);
    QCOMPARE(error.code(), code);
    QCOMPARE(bytes.isEmpty(), code != LoadError::NoError);
    // The error argument is optional, and a second read of the same member must give the same
    // bytes, or again none.
    QCOMPARE(bytes, bundle->passData(member));
    // The detail must equal the member name exactly, where fromData() only asks for a part.
    if (code != LoadError::NoError)
        QCOMPARE(error.detail(), member);
}

void tst_LoadError::messagesDiffer()
{
    // Every code has its own text, so a user can tell the failures apart.
    QSet<QString> messages;
    // Walks the codes as numbers, so it needs them to run without gaps from NoError to
    // NestedBundle. A code added after NestedBundle would not be visited until the bound here, the
    // count below and the last row of codeNames_data() are moved.
    for (int code = LoadError::NoError; code <= LoadError::NestedBundle; ++code) {
        const QString message = LoadError(LoadError::Code(code)).message();
        QVERIFY(!message.isEmpty());
        messages.insert(message);
    }
    // A set keeps equal strings once, so two codes with the same text would make the size one too
    // small.
    QCOMPARE(messages.size(), LoadError::NestedBundle + 1);
}

void tst_LoadError::codeNames_data()
{
    QTest::addColumn<LoadError::Code>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("NoError") << LoadError::NoError << QStringLiteral("NoError");
    QTest::newRow("FileOpenError") << LoadError::FileOpenError << QStringLiteral("FileOpenError");
    QTest::newRow("NotRegularFile")
        << LoadError::NotRegularFile << QStringLiteral("NotRegularFile");
    QTest::newRow("NotZipArchive") << LoadError::NotZipArchive << QStringLiteral("NotZipArchive");
    QTest::newRow("SequentialDevice")
        << LoadError::SequentialDevice << QStringLiteral("SequentialDevice");
    QTest::newRow("MissingPassJson")
        << LoadError::MissingPassJson << QStringLiteral("MissingPassJson");
    QTest::newRow("EntryTooLarge") << LoadError::EntryTooLarge << QStringLiteral("EntryTooLarge");
    QTest::newRow("DamagedEntry") << LoadError::DamagedEntry << QStringLiteral("DamagedEntry");
    QTest::newRow("JsonParseError")
        << LoadError::JsonParseError << QStringLiteral("JsonParseError");
    QTest::newRow("NotJsonObject") << LoadError::NotJsonObject << QStringLiteral("NotJsonObject");
    QTest::newRow("UnsupportedFormatVersion")
        << LoadError::UnsupportedFormatVersion << QStringLiteral("UnsupportedFormatVersion");
    QTest::newRow("UnknownPassStyle")
        << LoadError::UnknownPassStyle << QStringLiteral("UnknownPassStyle");
    QTest::newRow("MissingMember") << LoadError::MissingMember << QStringLiteral("MissingMember");
    QTest::newRow("ReadLimitExceeded")
        << LoadError::ReadLimitExceeded << QStringLiteral("ReadLimitExceeded");
    QTest::newRow("NestedBundle") << LoadError::NestedBundle << QStringLiteral("NestedBundle");
    // One past the last code, to check that an unknown value gets a fallback name.
    QTest::newRow("outside the enumeration")
        << LoadError::Code(LoadError::NestedBundle + 1) << QStringLiteral("UnknownError");
}

void tst_LoadError::codeNames()
{
    QFETCH(LoadError::Code, code);
    QFETCH(QString, name);
    QCOMPARE(LoadError::codeName(code), name);
    // The static and the member function must agree, and a detail must not change the name.
    QCOMPARE(LoadError(code, QStringLiteral("detail")).codeName(), name);
}

// Runs with a QCoreApplication, so no display is needed. The class is defined in a .cpp file,
// which is why the generated moc file is included after it.
QTEST_GUILESS_MAIN(tst_LoadError)
#include "tst_loaderror.moc"
