// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "walletfixtures.h"

#include <Tessary/passcalendar.h>
#include <Tessary/passes.h>
#include <Tessary/passfile.h>
#include <Tessary/walletfolder.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using Tessary::WalletFolder;

namespace {

// Each member's name and SHA-256, of one or more bundles.
QMap<QString, QByteArray> memberHashes(const QStringList &bundles)
{
    // An unreadable or unparsable bundle makes the whole result empty, so a comparison with a
    // filled folder fails instead of passing on half the members. A name found in two bundles
    // keeps one entry, the later one.
    QMap<QString, QByteArray> hashes;
    for (const QString &bundle : bundles) {
        QFile file(bundle);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const std::unique_ptr<Tessary::Passes> passes(Tessary::Passes::fromData(file.readAll()));
        if (!passes)
            return {};
        for (const QString &name : passes->entries())
            hashes.insert(
                name, QCryptographicHash::hash(passes->passData(name), QCryptographicHash::Sha256));
    }
    return hashes;
}

// Gives the same name-to-digest map as memberHashes(), so a folder on disk and the members of its
// backup can be compared directly, whatever number of bundles they are spread over.
QMap<QString, QByteArray> fileHashes(const Folder &folder)
{
    QMap<QString, QByteArray> hashes;
    for (auto it = folder.cbegin(); it != folder.cend(); ++it)
        hashes.insert(it.key(), QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256));
    return hashes;
}

} // namespace

// Qt Test runs each private slot as a test, with init() before every one and before every row that
// a matching _data slot supplies. Rows therefore share no files, and a test may fill the wallet
// without tidying up after itself.
class tst_WalletFolder : public WalletTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void imports_data();
    void imports();
    void importsFromTheWalletItself();
    void importsBesideADanglingLink();
    void replacesIntoTheTrash();
    void trashesOnlyWalletFiles();
    void exportsAndRestores();
    void splitsAtTheBundleBounds_data();
    void splitsAtTheBundleBounds();
    void exportsWhatItIsGiven();
    void restoresUnderSafeNames();
    void refusesUnsafeTargets_data();
    void refusesUnsafeTargets();
    void fromQml();

private:
    // The folder's files besides the ones named, such as a temporary file left behind.
    QStringList others(const QString &folder, const QStringList &known) const
    {
        // Hidden and System widen the listing to dot files, pipes and dangling links, which a
        // plain listing leaves out. Folders count too, so a stray directory is also reported.
        QStringList found = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // A known name that is not in the folder is simply ignored, so callers may list a file
        // that some of their rows do not create.
        for (const QString &name : known)
            found.removeAll(name);
        return found;
    }
};

void tst_WalletFolder::initTestCase()
{
    // The default locale decides which strings files of a pass are read, so it is fixed here.
    // splitsAtTheBundleBounds() changes it for a while and must put this value back.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

// Each test has its own wallet, data folder and trash.
void tst_WalletFolder::init()
{
    // A failure here makes Qt Test skip the test function, so no test goes on without its folders.
    QVERIFY(makeFolders());
}

void tst_WalletFolder::imports_data()
{
    // "before" and "after" are the whole wallet, file name to bytes. "target" is a bare file name,
    // empty when the import fails, and empty "bytes" mean that the source file is not created at
    // all.
    QTest::addColumn<Folder>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<WalletFolder::Import::Result>("result");
    QTest::addColumn<QString>("target");
    QTest::addColumn<Folder>("after");

    const QByteArray first
        = walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    // Type and serial number match those of the first pass while the bytes differ. That makes it
    // the same pass in another version, not another pass.
    const QByteArray updated
        = walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A, updated"));
    const QByteArray other
        = walletPass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("B"));
    const QByteArray sameTypeOtherSerial
        = walletPass(QStringLiteral("pass.a"), QStringLiteral("2"), QStringLiteral("A2"));
    const QByteArray bundle
        = zipOf({{QStringLiteral("1.pkpass"), first}, {QStringLiteral("2.pkpass"), other}});
    const QString ticket = QStringLiteral("ticket.pkpass");

    QTest::newRow("new pass") << Folder {} << ticket << first << WalletFolder::Import::Added
                              << ticket << Folder {{ticket, first}};
    // Equal bytes are recognised whatever the file is called, and the target reported is the file
    // already in the wallet, not the name that was offered.
    QTest::newRow("same bytes under another name")
        << Folder {{QStringLiteral("old.pkpass"), first}} << ticket << first
        << WalletFolder::Import::AlreadyThere << QStringLiteral("old.pkpass")
        << Folder {{QStringLiteral("old.pkpass"), first}};
    // A different pass of the same name never overwrites the one there.
    QTest::newRow("other pass of the same name")
        << Folder {{ticket, other}} << ticket << first << WalletFolder::Import::Added
        << QStringLiteral("ticket (2).pkpass")
        << Folder {{ticket, other}, {QStringLiteral("ticket (2).pkpass"), first}};
    // Both the type and the serial number must match for two files to be the same pass: pass.a
    // with serial 2 is added beside pass.a with serial 1, under the next free name.
    QTest::newRow("same type, other serial")
        << Folder {{ticket, first}} << ticket << sameTypeOtherSerial << WalletFolder::Import::Added
        << QStringLiteral("ticket (2).pkpass")
        << Folder {{ticket, first}, {QStringLiteral("ticket (2).pkpass"), sameTypeOtherSerial}};
    // The same pass, other bytes: nothing changes until the user says so.
    QTest::newRow("newer copy of a pass")
        << Folder {{QStringLiteral("saved.pkpass"), first}} << ticket << updated
        << WalletFolder::Import::SamePass << QStringLiteral("saved.pkpass")
        << Folder {{QStringLiteral("saved.pkpass"), first}};
    // The suffix comes from the content, not from the source name: a single pass is stored as
    // .pkpass even when the source has no suffix.
    QTest::newRow("name without suffix")
        << Folder {} << QStringLiteral("download") << first << WalletFolder::Import::Added
        << QStringLiteral("download.pkpass") << Folder {{QStringLiteral("download.pkpass"), first}};
    // The old suffix is replaced, not extended: tickets.zip becomes tickets.pkpasses. The two
    // passes inside stay together in one file with the bytes unchanged.
    QTest::newRow("bundle") << Folder {} << QStringLiteral("tickets.zip") << bundle
                            << WalletFolder::Import::Added << QStringLiteral("tickets.pkpasses")
                            << Folder {{QStringLiteral("tickets.pkpasses"), bundle}};
    // Hidden in the folder, it would never be listed.
    QTest::newRow("hidden name") << Folder {} << QStringLiteral(".ticket.pkpass") << first
                                 << WalletFolder::Import::Added << ticket
                                 << Folder {{ticket, first}};
    // The source exists and has a pass's suffix, so the failure can only come from its content.
    QTest::newRow("not a pass") << Folder {} << QStringLiteral("notes.pkpass")
                                << QByteArray("Just some text") << WalletFolder::Import::Failed
                                << QString() << Folder {};
    // With empty bytes imports() writes no source, so this row hands over a path where there is no
    // file.
    QTest::newRow("missing file") << Folder {} << QStringLiteral("missing.pkpass") << QByteArray()
                                  << WalletFolder::Import::Failed << QString() << Folder {};
}

void tst_WalletFolder::imports()
{
    QFETCH(Folder, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(WalletFolder::Import::Result, result);
    QFETCH(QString, target);
    QFETCH(Folder, after);

    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY(writeFile(QDir(wallet()).filePath(it.key()), it.value()));
    // The source lies in a folder of its own, so the wallet's contents after the import show only
    // what the import itself put there.
    const QString source = incoming(name);
    if (!bytes.isEmpty())
        QVERIFY(writeFile(source, bytes));

    const WalletFolder folder(wallet());
    const QList<WalletFolder::Import> imports = folder.importFiles(QStringList {source});
    // This has to hold before first() is called, which is not allowed on an empty list; QCOMPARE
    // leaves the function when it fails.
    QCOMPARE(imports.size(), 1);
    const WalletFolder::Import &import = imports.first();
    QCOMPARE(import.result, result);
    QCOMPARE(import.source, source);
    QCOMPARE(QFileInfo(import.target).fileName(), target);
    // The message begins with the file's name alone, without its folder, as in "notes.pkpass: ".
    if (result == WalletFolder::Import::Failed)
        QVERIFY2(import.message.startsWith(name + QLatin1String(": ")), qPrintable(import.message));
    // Comparing the whole folder, not just the target, also shows a file that was changed, lost or
    // added by mistake.
    QCOMPARE(folderContents(wallet()), after);
    // The file added stays where it was.
    if (!bytes.isEmpty())
        QCOMPARE(folderContents(QFileInfo(source).absolutePath()).value(name), bytes);
}

// A file dropped from the wallet's own folder is not copied beside itself.
void tst_WalletFolder::importsFromTheWalletItself()
{
    const QByteArray bytes
        = walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    const QString inside = QDir(wallet()).filePath(QStringLiteral("ticket.pkpass"));
    QVERIFY(writeFile(inside, bytes));
    const QList<WalletFolder::Import> imports = WalletFolder(wallet()).importFiles({inside});
    QCOMPARE(imports.size(), 1);
    const WalletFolder::Import &import = imports.first();
    // The file matches its own bytes in the wallet, so it is reported like any other duplicate and
    // no "ticket (2).pkpass" appears.
    QCOMPARE(import.result, WalletFolder::Import::AlreadyThere);
    QCOMPARE(import.target, inside);
    QCOMPARE(folderContents(wallet()), Folder({{QStringLiteral("ticket.pkpass"), bytes}}));
}

// A link whose target is missing holds its name: the copy takes the next one, and nothing is
// written where the link points.
void tst_WalletFolder::importsBesideADanglingLink()
{
    const QByteArray bytes
        = walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    // Nothing is ever created at this path, which leaves the link below dangling.
    const QString outside = QDir(root()).filePath(QStringLiteral("outside.pkpass"));
    const QString link = QDir(wallet()).filePath(QStringLiteral("ticket.pkpass"));
    // QFile::link() takes the file pointed to first and the link's own name second.
    QVERIFY(QFile::link(outside, link));
    QVERIFY(writeFile(incoming(QStringLiteral("ticket.pkpass")), bytes));

    const QList<WalletFolder::Import> imports
        = WalletFolder(wallet()).importFiles({incoming(QStringLiteral("ticket.pkpass"))});
    QCOMPARE(imports.size(), 1);
    QCOMPARE(imports.first().result, WalletFolder::Import::Added);
    // QFileInfo::exists() follows links and is false for a dangling one, so a search for a free
    // name that relied on it alone would choose ticket.pkpass and write through the link.
    QCOMPARE(QFileInfo(imports.first().target).fileName(), QStringLiteral("ticket (2).pkpass"));
    // The link does not show up in folderContents(), so the last check asks separately whether it
    // is still in place and still points to the same path.
    QCOMPARE(folderContents(wallet()), Folder({{QStringLiteral("ticket (2).pkpass"), bytes}}));
    QVERIFY(!QFileInfo::exists(outside));
    QCOMPARE(QFileInfo(link).symLinkTarget(), outside);
}

void tst_WalletFolder::replacesIntoTheTrash()
{
    const QByteArray first
        = walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    const QByteArray updated
        = walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A, updated"));
    const QString saved = QDir(wallet()).filePath(QStringLiteral("saved.pkpass"));
    QVERIFY(writeFile(saved, first));
    QVERIFY(writeFile(incoming(QStringLiteral("ticket.pkpass")), updated));

    const WalletFolder folder(wallet());
    QString error;
    // The new bytes take over the name of the file replaced: the wallet keeps saved.pkpass, and
    // the source's name ticket.pkpass is not used.
    QVERIFY2(folder.replace(incoming(QStringLiteral("ticket.pkpass")), saved, &error),
        qPrintable(error));
    QCOMPARE(folderContents(wallet()), Folder({{QStringLiteral("saved.pkpass"), updated}}));
    // The old version is looked up in the trash by its bytes, which proves that the replaced
    // content can still be recovered.
    QCOMPARE(inTrash(dataHome(), first), 1);
}

void tst_WalletFolder::trashesOnlyWalletFiles()
{
    const QByteArray bytes
        = walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    const QString outside = incoming(QStringLiteral("ticket.pkpass"));
    QVERIFY(writeFile(outside, bytes));
    const WalletFolder folder(wallet());
    QString error;
    // A file outside the wallet is refused even though it is a valid pass: the call returns false,
    // sets a message and leaves the file alone.
    QVERIFY(!folder.moveToTrash(outside, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo::exists(outside));
    // Here the file to be replaced lies outside the wallet. The error string still holds the text
    // of the call before, so only the return value and the file's survival are checked.
    QVERIFY(!folder.replace(outside, outside, &error));
    QVERIFY(QFileInfo::exists(outside));

    const QString inside = QDir(wallet()).filePath(QStringLiteral("ticket.pkpass"));
    QVERIFY(writeFile(inside, bytes));
    // A row of a PassListModel, as QML hands it over.
    const QString removed = folder.remove(QVariantMap {{QStringLiteral("filePath"), inside}});
    // remove() returns its error as a string, so an empty one means success. A map with just
    // filePath is enough to stand for a row.
    QVERIFY2(removed.isEmpty(), qPrintable(removed));
    QVERIFY(!QFileInfo::exists(inside));
    QCOMPARE(inTrash(dataHome(), bytes), 1);
}

// A backup holds the wallet's files byte for byte under their names; restoring it into the
// same wallet adds nothing, and into an empty one brings every file back.
void tst_WalletFolder::exportsAndRestores()
{
    // A bundle kept in the wallet becomes a single member of the backup, a zip within a zip, and
    // must come back as one file.
    const QByteArray bundle = zipOf(
        {{QStringLiteral("1.pkpass"),
             walletPass(QStringLiteral("pass.x"), QStringLiteral("1"), QStringLiteral("X"))},
            {QStringLiteral("2.pkpass"),
                walletPass(QStringLiteral("pass.y"), QStringLiteral("1"), QStringLiteral("Y"))}});
    // The name "b (2).pkpass" already looks like one made to avoid a clash, and has to survive the
    // round trip unchanged.
    const Folder files {
        {QStringLiteral("a.pkpass"),
            walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"))},
        {QStringLiteral("b (2).pkpass"),
            walletPass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("B"))},
        {QStringLiteral("trip.pkpasses"), bundle},
    };
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(writeFile(QDir(wallet()).filePath(it.key()), it.value()));

    // The backup is written outside the wallet, so it does not become one of the wallet's own
    // files.
    const QString target = QDir(root()).filePath(QStringLiteral("backup.pkpasses"));
    const WalletFolder::Export backup = WalletFolder(wallet()).exportFiles(target);
    QVERIFY2(backup.error.isEmpty(), qPrintable(backup.error));
    // Everything fits into one bundle, so the target's name is used as given, with no number
    // added.
    QCOMPARE(backup.bundles, QStringList {target});
    // Files are counted, not passes: the three files hold four passes, two of them in
    // trip.pkpasses.
    QCOMPARE(backup.fileCount, 3);
    QVERIFY(backup.problems.isEmpty());
    QCOMPARE(memberHashes(backup.bundles), fileHashes(files));
    // The root holds nothing beyond its two folders and the backup, so a temporary file left by
    // the export would show up here.
    QCOMPARE(others(root(),
                 {QStringLiteral("wallet"), QStringLiteral("incoming"),
                     QStringLiteral("backup.pkpasses")}),
        QStringList());
    // Any reader of bundles opens it.
    QCOMPARE(Tessary::PassFile::fromFile(target).kind(), Tessary::PassFile::Bundle);

    // The wallet's own copies stay, a newer copy of a pass among them.
    const QByteArray newer
        = walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A, newer"));
    // The wallet's a.pkpass now differs from the backup's but has the same type and serial number.
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("a.pkpass")), newer));
    const QList<WalletFolder::Import> again = WalletFolder(wallet()).importFiles(backup.bundles);
    // A backup gives one result for each member, not one for the bundle. The older a.pkpass counts
    // as already there too, whereas a single file in that position gives SamePass, as in
    // imports_data().
    QCOMPARE(again.size(), 3);
    for (const WalletFolder::Import &import : again)
        QCOMPARE(import.result, WalletFolder::Import::AlreadyThere);
    Folder expected = files;
    expected.insert(QStringLiteral("a.pkpass"), newer);
    QCOMPARE(folderContents(wallet()), expected);

    // The test does not create this folder; the import has to do so before it can add the files.
    const QString empty = QDir(root()).filePath(QStringLiteral("restored"));
    const QList<WalletFolder::Import> restored = WalletFolder(empty).importFiles(backup.bundles);
    QCOMPARE(restored.size(), 3);
    for (const WalletFolder::Import &import : restored)
        QVERIFY2(import.result == WalletFolder::Import::Added, qPrintable(import.message));
    QCOMPARE(fileHashes(folderContents(empty)), fileHashes(files));
}

// More files than a bundle may hold go into numbered bundles, each within the reader's bounds.
void tst_WalletFolder::splitsAtTheBundleBounds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("padding");
    // These members go into every package besides the pass.json built by the test. A second
    // pass.json of two bytes must not be what the export measures, or 17 large passes would seem
    // to fit into one bundle.
    QTest::addColumn<PackageFiles>("files");
    QTest::addColumn<QString>("locale");
    const QString english = QStringLiteral("en_US");
    // One member more than a bundle is read for.
    QTest::newRow("members") << 1001 << 0 << PackageFiles {} << english;
    // 17 pass.json files of 1 MiB: one more than the reader parses of one bundle.
    QTest::newRow("parsed bytes") << 17 << 1024 * 1024 << PackageFiles {} << english;
    // The reader takes the first of two pass.json members.
    QTest::newRow("parsed bytes, pass.json twice")
        << 17 << 1024 * 1024 << PackageFiles {{QStringLiteral("pass.json"), "{}"}} << english;
    // The German strings hold no message, so the reader reads the English ones too: 6 MiB a
    // pass, and three are more than one bundle is parsed for.
    const qsizetype size = 3 * 1024 * 1024;
    // This one message is 11 bytes long, line break included; the padding below is reduced by that
    // amount.
    const QByteArray message = "\"k\" = \"v\";\n";
    // The two comment marks take 4 bytes, so 3,145,724 letters bring the file to exactly 3 MiB. It
    // is valid but holds no message.
    const QByteArray comment = "/*" + QByteArray(size - 4, 'x') + "*/";
    // 11 bytes of message, 4 of comment marks and 3,145,713 letters again make exactly 3 MiB.
    const QByteArray messages = message + "/*" + QByteArray(size - message.size() - 4, 'x') + "*/";
    // Two passes need 12 MiB of strings and three need 18 MiB. The sizes matter only under a
    // German locale, where both files of a pass are read, hence the locale column.
    QTest::newRow("strings files tried")
        << 3 << 0
        << PackageFiles {{QStringLiteral("de.lproj/pass.strings"), comment},
               {QStringLiteral("en.lproj/pass.strings"), messages}}
        << QStringLiteral("de_DE");
}

void tst_WalletFolder::splitsAtTheBundleBounds()
{
    QFETCH(int, count);
    QFETCH(int, padding);
    QFETCH(PackageFiles, files);
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // QVERIFY and QCOMPARE return from the function when they fail, so the guard, not a last
    // statement, restores the locale for the tests that follow.
    const auto english = qScopeGuard([] { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); });
    // Each letter is one byte in the JSON written, so the padding in characters is also its size
    // in bytes.
    const QString filler(padding, u'x');
    for (int i = 0; i < count; ++i) {
        // The serial number makes each pass distinct. With a shared one the restore below would
        // find the same pass again and again instead of adding every file.
        QJsonObject json
            = genericPass({{QStringLiteral("passTypeIdentifier"), QStringLiteral("pass.many")},
                {QStringLiteral("serialNumber"), QString::number(i)},
                {QStringLiteral("description"), QStringLiteral("Pass %1").arg(i)}});
        if (padding > 0)
            json.insert(
                QStringLiteral("userInfo"), QJsonObject {{QStringLiteral("filler"), filler}});
        QVERIFY(writeFile(
            QDir(wallet()).filePath(QStringLiteral("%1.pkpass").arg(i)), passPackage(json, files)));
    }
    const QString target = QDir(root()).filePath(QStringLiteral("backup.pkpasses"));
    const WalletFolder::Export backup = WalletFolder(wallet()).exportFiles(target);
    QVERIFY2(backup.error.isEmpty(), qPrintable(backup.error));
    // Once a second bundle is needed, all of them are numbered from 1 before the suffix, and
    // nothing is written under the plain name.
    QCOMPARE(backup.bundles,
        QStringList({QDir(root()).filePath(QStringLiteral("backup-1.pkpasses")),
            QDir(root()).filePath(QStringLiteral("backup-2.pkpasses"))}));
    QCOMPARE(backup.fileCount, count);
    QVERIFY(!QFileInfo::exists(target));
    // Each part is opened with the ordinary reader, which reports an error for a bundle beyond its
    // bounds.
    for (const QString &bundle : backup.bundles)
        QVERIFY(!Tessary::PassFile::fromFile(bundle).error().isError());
    // The members of both parts together must equal the wallet, so no file is lost or altered
    // where the split falls.
    QCOMPARE(memberHashes(backup.bundles), fileHashes(folderContents(wallet())));

    const QString empty = QDir(root()).filePath(QStringLiteral("restored"));
    // Both parts are given in one call, and their members land in the same folder under their own
    // names.
    WalletFolder(empty).importFiles(backup.bundles);
    QCOMPARE(folderContents(empty).size(), count);
    QCOMPARE(fileHashes(folderContents(empty)), fileHashes(folderContents(wallet())));
}

// Files and folders given; what cannot be read is named, and the rest is written.
void tst_WalletFolder::exportsWhatItIsGiven()
{
    const QByteArray first
        = walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    const QByteArray second
        = walletPass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("B"));
    // Two different passes share the name ticket.pkpass in different folders, so the export has to
    // rename one of them.
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("ticket.pkpass")), first));
    QVERIFY(writeFile(incoming(QStringLiteral("ticket.pkpass")), second));
    const QString fifo = incoming(QStringLiteral("pipe.pkpass"));
    // Opening a pipe for reading normally waits until something opens it for writing. The export
    // must recognise it by its type beforehand, or this test would hang.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString target = QDir(root()).filePath(QStringLiteral("some.pkpasses"));
    // The list mixes a folder, which stands for the files in it, with paths of single files.
    const WalletFolder::Export backup = WalletFolder(wallet()).exportFiles(target,
        {wallet(), incoming(QStringLiteral("ticket.pkpass")), fifo,
            incoming(QStringLiteral("missing.pkpass"))});
    QVERIFY2(backup.error.isEmpty(), qPrintable(backup.error));
    QCOMPARE(backup.fileCount, 2);
    // An input that cannot be read goes into problems and does not set error, which stays empty as
    // long as the bundle itself is written.
    QCOMPARE(backup.problems.size(), 2);
    // The missing file is reported before the pipe although the pipe comes first in the list, so
    // the order of problems is not the order of the arguments.
    QVERIFY2(backup.problems.at(0).startsWith(incoming(QStringLiteral("missing.pkpass"))),
        qPrintable(backup.problems.at(0)));
    QVERIFY2(backup.problems.at(1).startsWith(fifo), qPrintable(backup.problems.at(1)));
    // Two files of one name keep both.
    QCOMPARE(memberHashes(backup.bundles),
        fileHashes({{QStringLiteral("ticket.pkpass"), first},
            {QStringLiteral("ticket (2).pkpass"), second}}));
}

// A backup is untrusted like any bundle: its names lead nowhere out of the wallet, and nothing
// in them steers a terminal or reorders the name shown.
void tst_WalletFolder::restoresUnderSafeNames()
{
    // Builds a zip that carries the wallet backup's comment. Such a bundle is restored member by
    // member, while the plain bundle in imports_data() is stored whole.
    const auto backupOf = [](const QList<QPair<QString, QByteArray>> &members) -> QByteArray {
        QByteArray zip = ZipWriter().addFiles(members).data();
        const QByteArray comment("Tessary wallet backup");
        // A zip without a comment ends in a two-byte comment length, low byte first. The comment
        // is 21 bytes long, so setting the low byte is enough; one of 256 bytes or more would need
        // the high byte too.
        zip[zip.size() - 2] = char(comment.size());
        return zip + comment;
    };
    const QByteArray first
        = walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    const QByteArray second
        = walletPass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("B"));
    const QByteArray third
        = walletPass(QStringLiteral("pass.c"), QStringLiteral("1"), QStringLiteral("C"));
    // U+202E reverses the direction of the text after it. The first name also starts with dots,
    // the second contains a line break, and the third has a folder in it.
    QVERIFY(writeFile(incoming(QStringLiteral("crafted.pkpasses")),
        backupOf({{QStringLiteral("..\u202e.pkpass"), first},
            {QStringLiteral("tic\u202eket\n.pkpass"), second},
            {QStringLiteral("folder/inner.pkpass"), third}})));
    const QList<WalletFolder::Import> imports
        = WalletFolder(wallet()).importFiles({incoming(QStringLiteral("crafted.pkpasses"))});
    // Three members give two results: the one inside a folder is passed over without even a Failed
    // entry.
    QCOMPARE(imports.size(), 2);
    // Leading dots are dropped, and U+202E and the line break each become "_". So the first name
    // shrinks to "_.pkpass" and the second becomes "tic_ket_.pkpass".
    QCOMPARE(folderContents(wallet()),
        Folder({{QStringLiteral("_.pkpass"), first}, {QStringLiteral("tic_ket_.pkpass"), second}}));
}

void tst_WalletFolder::refusesUnsafeTargets_data()
{
    // The word chooses the branch that prepares the target in refusesUnsafeTargets(); "missing" is
    // handled by its final else.
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a file") << QStringLiteral("link");
    QTest::newRow("dangling link") << QStringLiteral("dangling");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("read-only file") << QStringLiteral("read-only");
    QTest::newRow("missing folder") << QStringLiteral("missing");
}

// Refused with a message naming the target; nothing is written, through a link or beside it.
void tst_WalletFolder::refusesUnsafeTargets()
{
    QFETCH(QString, kind);
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("a.pkpass")),
        walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"))));
    const QString outputs = QDir(root()).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(outputs));
    // This is where the links point. It lies outside the output folder, so a write through a link
    // would change or create a file here.
    const QString victim = QDir(root()).filePath(QStringLiteral("victim"));
    QString target = QDir(outputs).filePath(QStringLiteral("backup.pkpasses"));
    if (kind == QLatin1String("link")) {
        QVERIFY(writeFile(victim, "precious"));
        QVERIFY(QFile::link(victim, target));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(victim, target));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target));
    } else if (kind == QLatin1String("read-only")) {
        // Root is not bound by permission bits, so the refusal could not be observed.
        if (::geteuid() == 0)
            QSKIP("root writes read-only files");
        QVERIFY(writeFile(target, "precious"));
        // Only the file is read-only; its folder still allows new files and renames. Writing a
        // temporary file and renaming it over the target would succeed, so the file's own
        // permission has to be respected.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner));
    } else {
        // The parent folder is left out on purpose: the export must fail, not create it.
        target = QDir(outputs).filePath(QStringLiteral("missing/backup.pkpasses"));
    }
    // Taken after the target has been prepared, so an existing file's bytes are part of what must
    // stay the same.
    const Folder before = folderContents(outputs);

    const WalletFolder::Export backup = WalletFolder(wallet()).exportFiles(target);
    QVERIFY(backup.bundles.isEmpty());
    QVERIFY2(backup.error.startsWith(target), qPrintable(backup.error));
    QCOMPARE(folderContents(outputs), before);
    // This listing includes hidden files and folders, so it also reveals a temporary file or a
    // newly made "missing" folder.
    QCOMPARE(others(outputs, {QStringLiteral("backup.pkpasses")}), QStringList());
    if (kind == QLatin1String("link"))
        QCOMPARE(folderContents(root()).value(QStringLiteral("victim")), QByteArray("precious"));
    // Only the first row creates this file itself. In the dangling row its appearance would mean
    // that the export wrote through the link.
    QVERIFY(!QFileInfo::exists(victim) || kind == QLatin1String("link"));

    // The calendar file is written the same way.
    QString error;
    // The pass has a date and so has an event to save, which leaves the target as the reason for
    // the refusal. The pointer stays owned here and must outlive the call below.
    const std::unique_ptr<Tessary::Pass> pass = requirePass(walletPass(QStringLiteral("pass.a"),
        QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("2026-06-01T10:00:00Z")));
    QVERIFY(!Tessary::PassCalendar::saveFile({pass.get()}, target, &error));
    QVERIFY2(error.startsWith(target), qPrintable(error));
    QCOMPARE(folderContents(outputs), before);
    QVERIFY(!QFileInfo::exists(victim) || kind == QLatin1String("link"));
}

// A QML application alone adds passes, saves their events (a row standing for its pass) and
// moves one to the trash.
void tst_WalletFolder::fromQml()
{
#ifndef TESSARY_QML_MODULES
    QSKIP("built without the QML modules");
#endif
    // Only the concert has a date. Sorted by name it is row 0 and the undated pass is row 1, which
    // the QML below relies on.
    QVERIFY(writeFile(incoming(QStringLiteral("concert.pkpass")),
        walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("Concert"),
            QStringLiteral("2026-06-01T18:30:00Z"))));
    const QByteArray undated
        = walletPass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("Undated"));
    QVERIFY(writeFile(incoming(QStringLiteral("undated.pkpass")), undated));
    const QString calendarFile = QDir(root()).filePath(QStringLiteral("events.ics"));

    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Completion imports the files, and the model's signals then call act(), which waits for Ready
    // and both rows. It saves before it removes, while both passes are still there. The removal
    // changes the count and calls act() again, but saved no longer reads "unset", so the work is
    // done once. "unset" is used because an empty string means success.
    component.setData(R"(
        import QtQml
        import Tessary
        import Tessary.Wallet
        QtObject {
            property url calendar
            property list<url> incoming
            property var imports: []
            property string saved: "unset"
            property string removed: "unset"
            property WalletFolder wallet: WalletFolder {}
            property PassListModel passes: PassListModel {
                folder: wallet.folder
                sortOrder: PassListModel.NameOrder
                onStatusChanged: act()
                onCountChanged: act()
                function act() {
                    if (status !== PassListModel.Ready || count !== 2 || saved !== "unset")
                        return
                    saved = PassCalendar.save([get(0), get(1).pass], calendar)
                    removed = wallet.remove(get(1))
                }
            }
            Component.onCompleted: imports = wallet.importFiles(incoming)
        }
    )",
        QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // Initial properties are set before Component.onCompleted runs, so the import already sees its
    // list. The object is declared after the engine and is therefore destroyed before it. From
    // here on the name hides the root() method.
    const std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("calendar"), QUrl::fromLocalFile(calendarFile)},
            {QStringLiteral("incoming"),
                QVariant::fromValue(
                    QList<QUrl> {QUrl::fromLocalFile(incoming(QStringLiteral("concert.pkpass"))),
                        QUrl::fromLocalFile(incoming(QStringLiteral("undated.pkpass")))})}}));
    QVERIFY2(root, qPrintable(component.errorString()));
    const QList<QVariant> imports = root->property("imports").toList();
    QCOMPARE(imports.size(), 2);
    // QML gets each import as a map whose result is a word, not the C++ enum value.
    QCOMPARE(imports.first().toMap().value(QStringLiteral("result")).toString(),
        QStringLiteral("added"));
    // The model loads while the event loop runs, so this waits instead of checking once. removed
    // is assigned last, so saved is final as well once it has changed.
    QTRY_VERIFY(root->property("removed").toString() != QLatin1String("unset"));
    QCOMPARE(root->property("saved").toString(), QString());
    QCOMPARE(root->property("removed").toString(), QString());

    QFile calendar(calendarFile);
    QVERIFY(calendar.open(QIODevice::ReadOnly));
    // Both passes were handed to save(), but the undated one yields no event.
    QCOMPARE(calendar.readAll().count("BEGIN:VEVENT"), 1);
    // The QML sets no folder on its WalletFolder, so the passes go to the default one, "passes"
    // below the application's data location.
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                               .filePath(QStringLiteral("passes"));
    QCOMPARE(folderContents(folder).keys(), QStringList {QStringLiteral("concert.pkpass")});
    QCOMPARE(inTrash(dataHome(), undated), 1);
}

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// here, after the class, for its slots to be found and linked.
QTEST_MAIN(tst_WalletFolder)
#include "tst_walletfolder.moc"
