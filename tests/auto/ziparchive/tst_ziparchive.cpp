// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "ziparchive_p.h"
#include "zipwriter.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>
#include <QtTest/QTest>

using namespace Tessary;

namespace {

// Counts what the archive reads, to show that it reads through the device.
class CountingBuffer : public QBuffer
{
public:
    qint64 bytesRead = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // A failed read returns a negative value, which is clamped to 0 so that it cannot lower
        // the total. The caller still gets the unchanged result.
        const qint64 got = QBuffer::readData(data, maxSize);
        bytesRead += qMax<qint64>(got, 0);
        return got;
    }
};

// Stands for a pipe or a socket.
class SequentialBuffer : public QBuffer
{
public:
    // Only this answer differs from a plain QBuffer, so a refusal comes from the device's kind and
    // not from its contents.
    bool isSequential() const override { return true; }
};

// An archive opened over a buffer of its own.
struct OpenedArchive
{
    explicit OpenedArchive(const QByteArray &data)
    {
        // QBuffer ignores setData() while it is open, so the data has to go in before open(). The
        // archive is opened last, because it reads from the buffer.
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        opened = archive.open();
    }

    // Must stay declared before the archive, which takes its address. Members are built in this
    // order and destroyed in reverse, so the buffer outlives the archive.
    QBuffer buffer;
    ZipArchive archive {&buffer};
    bool opened = false;
};

// Covers the two ways a folder can appear: de.lproj exists only as the prefix of a member name,
// while en.lproj has a directory entry of its own as well. Both hold a pass.strings with different
// contents. icon.png is the one member written with the first option set, which deflates it.
QByteArray sampleArchive()
{
    return ZipWriter()
        .addFile(QStringLiteral("pass.json"), "{}")
        .addFile(QStringLiteral("de.lproj/pass.strings"), "\"a\" = \"b\";")
        .addDirectory(QStringLiteral("en.lproj/"))
        .addFile(QStringLiteral("en.lproj/pass.strings"), "\"a\" = \"c\";")
        .addFile(QStringLiteral("icon.png"), QByteArray(1000, 'x'), {true, false, {}})
        .data();
}

// The tree below a directory as text: "name" for a file, "name(child,...)" for a directory.
QString layout(const ZipDirectory &directory)
{
    QStringList parts;
    for (const QString &name : directory.entries()) {
        // Looks each listed name up again, so a name that entries() reports but entry() cannot
        // find shows as "name?" and fails the comparison. An empty directory keeps its
        // parentheses: "d/", "d/e/" and "d/f" give "d(e(),f)".
        const ZipEntry *entry = directory.entry(name);
        if (!entry)
            parts.append(name + QLatin1String("?"));
        else if (const ZipDirectory *sub = entry->toDirectory())
            parts.append(name + u'(' + layout(*sub) + u')');
        else
            parts.append(name);
    }
    return parts.join(u',');
}

// The archive with a comment after its end record, whose last field is the comment's length.
QByteArray withComment(QByteArray archive, const QByteArray &comment)
{
    // Works only on an archive that has no comment yet, since it takes the last two bytes to be
    // the length field. A comment of 40000 bytes is stored as 0x9c40, low byte first: 40 9c. The
    // cast limits comments to 65535 bytes.
    archive.chop(2);
    QByteArray length(2, '\0');
    qToLittleEndian(quint16(comment.size()), length.data());
    return archive + length + comment;
}

} // namespace

// QTest keeps the values of a data column by meta type, which the Options column of
// refusesDamagedEntries_data() relies on. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ZipWriter::Options)

class tst_ZipArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsRootInArchiveOrder();
    void looksUpFilesAndDirectories();
    void readsStoredAndDeflatedEntries();
    void readsThroughTheDevice();
    // QTest runs the slot of the same name without _data once for each row added here. QFETCH
    // finds a column by its name, so name and type must match the addColumn() call.
    void readsAheadWithoutChangingContents_data();
    void readsAheadWithoutChangingContents();
    void readAheadRefusesDamagedEntries();
    void rejectsNonArchives_data();
    void rejectsNonArchives();
    void refusesDamagedEntries_data();
    void refusesDamagedEntries();
    void leavesDeviceToCaller();
    void refusesSequentialDevices();
    void findsEveryEntryOfLargeDirectories_data();
    void findsEveryEntryOfLargeDirectories();
    void buildsTreeFromMemberNames_data();
    void buildsTreeFromMemberNames();
    void opensArchivesWithComments_data();
    void opensArchivesWithComments();
};

void tst_ZipArchive::listsRootInArchiveOrder()
{
    OpenedArchive zip(sampleArchive());
    QVERIFY(zip.opened);
    // A folder takes its place from the first member that mentions it, and is listed once however
    // many members lie in it.
    QCOMPARE(zip.archive.rootDirectory()->entries(),
        QStringList({QStringLiteral("pass.json"), QStringLiteral("de.lproj"),
            QStringLiteral("en.lproj"), QStringLiteral("icon.png")}));
}

void tst_ZipArchive::looksUpFilesAndDirectories()
{
    OpenedArchive zip(sampleArchive());
    QVERIFY(zip.opened);
    const ZipDirectory *root = zip.archive.rootDirectory();

    QVERIFY(root->file(QStringLiteral("pass.json")));
    QVERIFY(!root->file(QStringLiteral("missing.json")));
    // Names are matched with regard to case.
    QVERIFY(!root->file(QStringLiteral("PASS.JSON")));
    // A folder known only from "de.lproj/pass.strings" is a directory all the same.
    QVERIFY(!root->file(QStringLiteral("de.lproj")));
    const ZipEntry *german = root->entry(QStringLiteral("de.lproj"));
    QVERIFY(german && german->isDirectory());
    QVERIFY(german->toDirectory()->file(QStringLiteral("pass.strings")));
    QCOMPARE(german->toDirectory()->entries(), QStringList(QStringLiteral("pass.strings")));
    const ZipEntry *english = root->entry(QStringLiteral("en.lproj"));
    QVERIFY(english && english->toDirectory());
    QCOMPARE(english->toDirectory()->entries(), QStringList(QStringLiteral("pass.strings")));
    // A lookup covers the direct children only. The two files of this name lie in the folders and
    // must not show up in the root.
    QVERIFY(!root->file(QStringLiteral("pass.strings")));
}

void tst_ZipArchive::readsStoredAndDeflatedEntries()
{
    OpenedArchive zip(sampleArchive());
    QVERIFY(zip.opened);
    const ZipDirectory *root = zip.archive.rootDirectory();
    // The fallback differs from the expected contents, so a failed read shows up as a mismatch.
    QCOMPARE(root->file(QStringLiteral("pass.json"))->readAll().value_or("failed"), "{}");
    QCOMPARE(root->file(QStringLiteral("icon.png"))->readAll().value_or("failed"),
        QByteArray(1000, 'x'));
    const std::unique_ptr<QIODevice> device
        = root->file(QStringLiteral("icon.png"))->createDevice();
    QVERIFY(device && device->isReadable());
    // The device reports the size of the inflated contents, not of the deflated data in the
    // archive.
    QCOMPARE(device->bytesAvailable(), 1000);
    QByteArray chunks;
    // 1000 bytes in steps of 300 take three full reads and a last one of 100, so inflating has to
    // carry on correctly from one call to the next.
    while (!device->atEnd())
        chunks += device->read(300);
    QCOMPARE(chunks, QByteArray(1000, 'x'));
}

void tst_ZipArchive::readsThroughTheDevice()
{
    // The small member is written after the padding, so reading the archive from its start up to
    // pass.json would exceed the bound checked below.
    const QByteArray padding(200000, 'p');
    CountingBuffer buffer;
    buffer.setData(ZipWriter()
                       .addFile(QStringLiteral("padding.bin"), padding)
                       .addFile(QStringLiteral("pass.json"), "{}")
                       .data());
    buffer.open(QIODevice::ReadOnly);
    ZipArchive archive(&buffer);
    QVERIFY(archive.open());
    QCOMPARE(
        archive.rootDirectory()->file(QStringLiteral("pass.json"))->readAll().value_or(""), "{}");
    // The count includes what open() read, so finding the members and reading one of them must
    // together stay below 200000 bytes.
    QVERIFY2(buffer.bytesRead < padding.size(), "the archive was copied instead of read on demand");
}

void tst_ZipArchive::readsAheadWithoutChangingContents_data()
{
    QTest::addColumn<qint64>("readAheadSize");
    // Windows smaller than a record, than an entry, than the archive, and larger than all.
    QTest::newRow("1 byte") << qint64(1);
    QTest::newRow("7 bytes") << qint64(7);
    QTest::newRow("100 bytes") << qint64(100);
    QTest::newRow("4 KiB") << qint64(4096);
    QTest::newRow("1 MiB") << qint64(1024 * 1024);
}

// Entries read through the window, with the device moved by someone else in between, and again
// once the window is gone, read exactly what they hold.
void tst_ZipArchive::readsAheadWithoutChangingContents()
{
    QFETCH(qint64, readAheadSize);
    // Fixed arithmetic gives the same bytes on every run. The i / 13 term keeps the pattern from
    // simply repeating every 251 bytes: i = 251 gives 19, where the product alone would give 0
    // again.
    QByteArray noise(30000, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + i / 13) % 251);
    const QList<std::pair<QString, QByteArray>> entries {
        {QStringLiteral("pass.json"), QByteArray(3000, '{')},
        {QStringLiteral("noise.bin"), noise},
        {QStringLiteral("empty"), QByteArray()},
        {QStringLiteral("de.lproj/pass.strings"), "\"a\" = \"b\";"},
    };
    ZipWriter writer;
    // Entries at odd positions are deflated: noise.bin and pass.strings. The other two are stored,
    // so both kinds go through the window.
    for (qsizetype i = 0; i < entries.size(); ++i)
        writer.addFile(entries[i].first, entries[i].second, {i % 2 == 1, false, {}});
    QBuffer buffer;
    buffer.setData(writer.data());
    buffer.open(QIODevice::ReadOnly);
    ZipArchive archive(&buffer, readAheadSize);
    QVERIFY(archive.open());

    const auto readEverything = [&] {
        for (const auto &[name, contents] : entries) {
            // file() does not split paths, so "de.lproj/pass.strings" is not found in the root and
            // is fetched through its folder instead.
            const ZipFile *file = archive.rootDirectory()->file(name);
            if (!file)
                file = archive.rootDirectory()
                           ->entry(QStringLiteral("de.lproj"))
                           ->toDirectory()
                           ->file(QStringLiteral("pass.strings"));
            QVERIFY(file);
            // Moves the shared device away from wherever the archive left it. Reading must seek
            // for itself and not trust the current position.
            buffer.seek(buffer.size() / 2);
            QCOMPARE(file->readAll().value_or("failed"), contents);
            const std::unique_ptr<QIODevice> device = file->createDevice();
            QVERIFY(device);
            QByteArray chunks;
            // The empty entry is at its end at once, so the loop is skipped and the result stays
            // empty. It must still get a device.
            while (!device->atEnd()) {
                buffer.seek(0);
                // 997 divides neither 3000 nor 30000, so the last reads are short (9 and 90 bytes)
                // and the others start at offsets unrelated to the window sizes.
                chunks += device->read(997);
            }
            QCOMPARE(chunks, contents);
        }
    };
    readEverything();
    // The second pass uses the same archive without opening it again, so the tree and the files
    // must not depend on the buffer released here.
    archive.releaseReadBuffer();
    readEverything();
}

void tst_ZipArchive::readAheadRefusesDamagedEntries()
{
    QBuffer buffer;
    buffer.setData(ZipWriter()
                       .addFile(QStringLiteral("pass.json"), QByteArray(500, 'x'), {true, true, {}})
                       .data());
    buffer.open(QIODevice::ReadOnly);
    // The entry holds 500 bytes, more than the 64-byte window. Opening succeeds all the same,
    // because the wrong checksum matters only once the contents are read.
    ZipArchive archive(&buffer, 64);
    QVERIFY(archive.open());
    QVERIFY(!archive.rootDirectory()->file(QStringLiteral("pass.json"))->readAll());
}

void tst_ZipArchive::rejectsNonArchives_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("json") << QByteArray("{\"generic\": {}}");
    // The first 60 bytes still begin like an archive, but the end record at the tail is cut off.
    QTest::newRow("truncated") << sampleArchive().left(60);
}

void tst_ZipArchive::rejectsNonArchives()
{
    QFETCH(QByteArray, data);
    OpenedArchive zip(data);
    QVERIFY(!zip.opened);
    QVERIFY(!zip.archive.errorString().isEmpty());
}

void tst_ZipArchive::refusesDamagedEntries_data()
{
    QTest::addColumn<ZipWriter::Options>("options");
    // Tells whether createDevice() hands out a device. readAll() has to fail in every row.
    QTest::addColumn<bool>("opens");
    QTest::newRow("wrong checksum, stored") << ZipWriter::Options {false, true, {}} << true;
    QTest::newRow("wrong checksum, deflated") << ZipWriter::Options {true, true, {}} << true;
    QTest::newRow("more data than declared") << ZipWriter::Options {true, false, 100u} << true;
    QTest::newRow("less data than declared") << ZipWriter::Options {false, false, 6000u} << true;
    // A few kilobytes claiming to inflate to gigabytes are refused before any inflating.
    QTest::newRow("declared beyond the limit")
        << ZipWriter::Options {true, false, 0xf0000000u} << false;
}

void tst_ZipArchive::refusesDamagedEntries()
{
    QFETCH(ZipWriter::Options, options);
    QFETCH(bool, opens);
    OpenedArchive zip(
        ZipWriter().addFile(QStringLiteral("pass.json"), QByteArray(5000, 'a'), options).data());
    // Damage in an entry does not keep the archive from opening, not even a declared size beyond
    // the limit.
    QVERIFY(zip.opened);
    const ZipFile *file = zip.archive.rootDirectory()->file(QStringLiteral("pass.json"));
    QVERIFY(file);
    // A wrong checksum or size can show up only while reading, so those rows still get a device.
    // Only the oversized declaration is refused at this point.
    QCOMPARE(bool(file->createDevice()), opens);
    QVERIFY(!file->readAll());
}

void tst_ZipArchive::leavesDeviceToCaller()
{
    QBuffer buffer;
    buffer.setData(sampleArchive());
    buffer.open(QIODevice::ReadOnly);
    {
        // The inner scope destroys the archive before the checks, which would otherwise say
        // nothing about its destructor.
        ZipArchive archive(&buffer);
        QVERIFY(archive.open());
    }
    QVERIFY(buffer.isOpen());
    QCOMPARE(buffer.data(), sampleArchive());
}

void tst_ZipArchive::refusesSequentialDevices()
{
    SequentialBuffer pipe;
    pipe.setData(sampleArchive());
    pipe.open(QIODevice::ReadOnly);
    ZipArchive archive(&pipe);
    QVERIFY(!archive.open());
    QVERIFY(!archive.errorString().isEmpty());
}

void tst_ZipArchive::findsEveryEntryOfLargeDirectories_data()
{
    QTest::addColumn<int>("count");
    // Around the size from which a directory is hashed instead of searched in order.
    for (const int count : {1, 15, 16, 17, 100})
        QTest::addRow("%d", count) << count;
}

void tst_ZipArchive::findsEveryEntryOfLargeDirectories()
{
    QFETCH(int, count);
    ZipWriter writer;
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // Numbers run downwards, so a count of 3 writes member3, member2, member1. A listing
        // sorted by name would then differ from the archive order.
        names.append(QStringLiteral("member%1.pkpass").arg(count - i));
        writer.addFile(names.last(), QByteArray::number(i));
    }
    // Repeats the names inside a folder with negated contents, so a lookup that mixes up the two
    // directories returns the wrong number. Only i = 0 reads the same in both.
    for (int i = 0; i < count; ++i)
        writer.addFile(QStringLiteral("folder/") + names.at(i), QByteArray::number(-i));
    OpenedArchive zip(writer.data());
    QVERIFY(zip.opened);
    const ZipDirectory *root = zip.archive.rootDirectory();
    // The folder comes last, as its first member follows all the root files. It also makes the
    // root one entry larger: with a count of 16 the root has 17 entries and the folder 16.
    QCOMPARE(root->entries(), names + QStringList(QStringLiteral("folder")));
    const ZipDirectory *folder = root->entry(QStringLiteral("folder"))->toDirectory();
    QVERIFY(folder);
    QCOMPARE(folder->entries(), names);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(root->file(names.at(i))->readAll().value_or("failed"), QByteArray::number(i));
        QCOMPARE(folder->file(names.at(i))->readAll().value_or("failed"), QByteArray::number(-i));
    }
    // Names start at 1, so this one is close to the others but was never written. A miss must give
    // null in small and large directories alike.
    QVERIFY(!root->entry(QStringLiteral("member0.pkpass")));
    QVERIFY(!root->file(QStringLiteral("folder")));
    QVERIFY(!folder->entry(QStringLiteral("folder")));
}

void tst_ZipArchive::buildsTreeFromMemberNames_data()
{
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QString>("tree");
    const auto row = [](const char *name, const QStringList &members, const char *tree) {
        QTest::newRow(name) << members << QString::fromUtf8(tree);
    };
    row("nested", {QStringLiteral("a/b/c"), QStringLiteral("a/d")}, "a(b(c),d)");
    row("directory entries", {QStringLiteral("d/"), QStringLiteral("d/e/"), QStringLiteral("d/f")},
        "d(e(),f)");
    // Names the checker refuses stand for no entry, not for the name they would normalise to.
    row("doubled slash", {QStringLiteral("a//b"), QStringLiteral("c")}, "c");
    row("leading slash", {QStringLiteral("/a"), QStringLiteral("/b/c")}, "");
    row("only slashes", {QStringLiteral("/"), QStringLiteral("x")}, "x");
    row("dot parts", {QStringLiteral("./a"), QStringLiteral("b/../c"), QStringLiteral("d")}, "d");
    row("backslash", {QStringLiteral("\\a"), QStringLiteral("b\\c"), QStringLiteral("d")}, "d");
    // The first member to claim a name decides whether it is a file or a directory.
    row("file before folder", {QStringLiteral("x"), QStringLiteral("x/y")}, "x");
    // The later file x is dropped and the folder keeps its child. In the row above, the file came
    // first and y is dropped instead.
    row("folder before file", {QStringLiteral("x/y"), QStringLiteral("x")}, "x(y)");
    row("file before directory entry", {QStringLiteral("x"), QStringLiteral("x/")}, "x");
}

void tst_ZipArchive::buildsTreeFromMemberNames()
{
    QFETCH(QStringList, members);
    QFETCH(QString, tree);
    ZipWriter writer;
    for (const QString &member : std::as_const(members)) {
        // A trailing slash marks a directory entry, which has no contents. Files hold their own
        // name.
        if (member.endsWith(u'/'))
            writer.addDirectory(member);
        else
            writer.addFile(member, member.toUtf8());
    }
    OpenedArchive zip(writer.data());
    // Refused or conflicting names only leave out their own entry and do not make open() fail.
    QVERIFY(zip.opened);
    QCOMPARE(layout(*zip.archive.rootDirectory()), tree);
}

void tst_ZipArchive::opensArchivesWithComments_data()
{
    QTest::addColumn<QByteArray>("comment");
    QTest::newRow("none") << QByteArray();
    QTest::newRow("text") << QByteArray("Made by a pass issuer's tool");
    // Puts the end record 40000 bytes further from the end of the data, so the search for it has
    // to reach back that far. The length still fits the 16-bit field.
    QTest::newRow("long") << QByteArray(40000, 'c');
}

void tst_ZipArchive::opensArchivesWithComments()
{
    QFETCH(QByteArray, comment);
    OpenedArchive zip(withComment(sampleArchive(), comment));
    QVERIFY2(zip.opened, qPrintable(zip.archive.errorString()));
    QCOMPARE(zip.archive.rootDirectory()->file(QStringLiteral("pass.json"))->readAll().value_or(""),
        "{}");
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_ZipArchive)
#include "tst_ziparchive.moc"
