// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Hostile packages that are small but would cost much, and values that outlive their pass.

#include "imagecache_p.h"
#include "messagecatalog_p.h"
#include "pass_p.h"
#include "passbuilder.h"

#include <Tessary/pass.h>
#include <Tessary/passes.h>

#include <QtCore/QJsonArray>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <limits>
#include <memory>

using namespace Tessary;

namespace {

// For members whose content is long and repetitive: the package stays a few KiB while the member
// inflates to megabytes, which the size checks on the packages rely on.
const ZipEntryOptions deflated {true, false, std::nullopt};

// The "generic" object is inserted last and replaces one that came in through extra, so extra can
// carry top-level keys only. The name of the field list, such as "backFields", is the group.
QJsonObject passWithFields(
    const QString &group, const QJsonArray &fields, const QJsonObject &extra = {})
{
    QJsonObject pass = genericPass(extra);
    pass.insert(QStringLiteral("generic"), QJsonObject {{group, fields}});
    return pass;
}

// pass.json and the English strings file, both deflated so that long texts stay small.
QByteArray deflatedPackage(const QJsonObject &pass, const QByteArray &strings = {})
{
    ZipWriter zip;
    zip.addFile(QStringLiteral("pass.json"), jsonBytes(pass), deflated);
    // Null and empty differ here: the default argument is null and leaves the strings file out,
    // while an empty but non-null array would still add the member.
    if (!strings.isNull())
        zip.addFile(QStringLiteral("en.lproj/pass.strings"), strings, deflated);
    return zip.data();
}

// One line of a strings file: key gateLabel and value Tor give "gateLabel" = "Tor"; and a newline.
// Nothing is escaped, so neither argument may hold a quote or a backslash.
QByteArray stringsEntry(const QByteArray &key, const QByteArray &value)
{
    return '"' + key + "\" = \"" + value + "\";\n";
}

// Format_ARGB32 takes 4 bytes per pixel, and the cache tests size their images by that: width *
// height * 4 bytes.
QImage solidImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    return image;
}

} // namespace

// Qt Test pairs a test with its rows by name, so a slot and its _data slot have to be renamed
// together. The Q_OBJECT class lives in a .cpp file, which is why the moc output is included at
// the end.
class tst_Robustness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void valuesOutliveTheirPass();
    void changeMessageExpansionIsBounded_data();
    void changeMessageExpansionIsBounded();
    void imageCacheEvictsLeastRecentlyUsed();
    void imageCacheCountsNullImages();
    void imageCacheOfLargeDecodesStaysBounded();
    void oversizedStringsFileIsIgnored_data();
    void oversizedStringsFileIsIgnored();
    void catalogStopsAtMaximumCount();
    void longTranslationIsCutForEveryRead_data();
    void longTranslationIsCutForEveryRead();
    void overlappingMembersAreRefused_data();
    void overlappingMembersAreRefused();
    void zip64ArchiveLoads();
    void hugeRowNumbers_data();
    void hugeRowNumbers();
    void hugeNumbers_data();
    void hugeNumbers();
};

// Runs before every test function and every data row, since Qt Test drops the pattern again after
// each of them. From here on a warning fails the test unless ignoreMessage() announced it
// beforehand.
void tst_Robustness::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// A model may drop its pass while a delegate still holds one of its values.
void tst_Robustness::valuesOutliveTheirPass()
{
    // "row" is a key of the strings file below, while "7" has no entry and stands for itself.
    const QJsonObject seat {{QStringLiteral("seatRow"), QStringLiteral("row")},
        {QStringLiteral("seatNumber"), QStringLiteral("7")}};
    const QJsonObject barcode {{QStringLiteral("format"), QStringLiteral("PKBarcodeFormatQR")},
        {QStringLiteral("message"), QStringLiteral("m")},
        {QStringLiteral("altText"), QStringLiteral("alt")}};
    const QJsonObject json = passWithFields(QStringLiteral("primaryFields"),
        {fieldJson(QStringLiteral("gate"), QStringLiteral("gateLabel"), QStringLiteral("gateValue"),
            {{QStringLiteral("changeMessage"), QStringLiteral("changed")}})},
        {{QStringLiteral("barcodes"), QJsonArray {barcode}},
            {QStringLiteral("semantics"),
                QJsonObject {{QStringLiteral("seats"), QJsonArray {seat}}}}});
    // Each text of the pass goes through a translation, so reading it later needs the catalog as
    // well as the JSON. The blank at the end of "Reihe " is what separates row and number in
    // "Reihe 7".
    const QByteArray strings = stringsEntry("gateLabel", "Tor") + stringsEntry("gateValue", "B7")
        + stringsEntry("changed", "Tor jetzt %@") + stringsEntry("alt", "Alternativ")
        + stringsEntry("row", "Reihe ");
    auto pass = requirePass(deflatedPackage(json, strings));

    // The lists are taken while the pass exists; after the reset nothing but these copies is used.
    const QList<Field> fields = pass->fields();
    const QList<Barcode> barcodes = pass->barcodes();
    const QList<Seat> seats = pass->seats();
    QCOMPARE(fields.size(), 1);
    const QString label = fields.first().label();
    const QVariant value = fields.first().value();
    const QString changeMessage = fields.first().changeMessage();
    // Two lookups meet here: "changed" becomes "Tor jetzt %@", and the placeholder takes the
    // translated value "B7", not the raw "gateValue".
    QCOMPARE(changeMessage, QStringLiteral("Tor jetzt B7"));
    // Destroys the pass. The field was read before this point, but the barcode and seat texts are
    // asked for only afterwards, so they cannot come from an earlier read.
    pass.reset();

    QCOMPARE(fields.first().label(), label);
    QCOMPARE(fields.first().value(), value);
    QCOMPARE(fields.first().changeMessage(), changeMessage);
    QCOMPARE(barcodes.first().alternativeText(), QStringLiteral("Alternativ"));
    QCOMPARE(seats.first().asAirplaneSeat(), QStringLiteral("Reihe 7"));
}

void tst_Robustness::changeMessageExpansionIsBounded_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // Unbounded, 8000 placeholders with 1048576 characters each would make about 8.4 billion
    // characters.
    const QString longValue(1024 * 1024, u'v');
    const QString placeholders = QStringLiteral("%@").repeated(8000);
    // The limit counts characters of the expanded message, not bytes and not placeholders.
    const qsizetype bound = 65536;
    QTest::newRow("many placeholders, long value")
        << placeholders << longValue << QString(bound, u'v');
    // 8000 times "abc" is 24000 characters, which is below the bound, so left() cuts nothing and
    // every placeholder must be replaced.
    QTest::newRow("many placeholders, short value")
        << placeholders << QStringLiteral("abc")
        << QStringLiteral("abc").repeated(8000).left(bound);
    // The cut falls inside a value. "to " and two values with their blanks take 3 + 2 * 30001 =
    // 60005 characters, so the third value is cut after 5531. Three repeats are therefore enough
    // for the expected text, though the message has four placeholders.
    QTest::newRow("text after the bound is cut")
        << (QStringLiteral("to ") + QStringLiteral("%@ ").repeated(4)) << QString(30000, u'x')
        << QString(QStringLiteral("to ") + QString(QString(30000, u'x') + u' ').repeated(3))
               .left(bound);
    // Both placeholders take the field's current value; the message has no access to an earlier
    // one.
    QTest::newRow("ordinary message")
        << QStringLiteral("Gate changed to %@, was %@") << QStringLiteral("B7")
        << QStringLiteral("Gate changed to B7, was B7");
}

// Once aborted the process with std::bad_alloc.
void tst_Robustness::changeMessageExpansionIsBounded()
{
    QFETCH(QString, message);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    const QByteArray package = deflatedPackage(passWithFields(QStringLiteral("primaryFields"),
        {fieldJson(
            QStringLiteral("k"), QString(), value, {{QStringLiteral("changeMessage"), message}})}));
    // Shows that the cost would come from the expansion and not from the package: pass.json may
    // hold over a million characters and still has to fit in 20 KiB.
    QVERIFY(package.size() < 20 * 1024);
    const auto pass = requirePass(package);
    const QString changeMessage = pass->fields().first().changeMessage();
    // The lengths are compared first, so a wrong bound is reported as two numbers and not as two
    // long texts.
    QCOMPARE(changeMessage.size(), expected.size());
    QCOMPARE(changeMessage, expected);
}

// Walks one cache through filling, eviction, replacement and refusal. The steps build on each
// other: each check depends on which entries the earlier ones left.
void tst_Robustness::imageCacheEvictsLeastRecentlyUsed()
{
    // Four images fill the cache; a fifth evicts the least recently used.
    const qsizetype quarter = ImageCache::maximumCost / 4 - ImageCache::entryCost;
    // With 1024 rows of 4 bytes per pixel, the width is the byte budget divided by 4 and by 1024.
    // The division rounds down, so an image with its entry cost never exceeds a quarter of the
    // cache.
    const QImage image = solidImage(QSize(int(quarter / 4 / 1024), 1024));
    QVERIFY(image.sizeInBytes() + ImageCache::entryCost <= ImageCache::maximumCost / 4);
    ImageCache cache;
    for (uint ratio = 1; ratio <= 4; ++ratio)
        cache.insert({QStringLiteral("icon"), ratio}, image);
    // The lookup counts as a use and makes ratio 1 the most recent entry. Without it the fifth
    // insertion would evict ratio 1 and not ratio 2.
    QVERIFY(cache.find({QStringLiteral("icon"), 1}));
    cache.insert({QStringLiteral("icon"), 5}, image);

    QVERIFY(cache.contains({QStringLiteral("icon"), 1}));
    QVERIFY(!cache.contains({QStringLiteral("icon"), 2}));
    QVERIFY(cache.contains({QStringLiteral("icon"), 5}));
    QVERIFY(cache.cost() <= ImageCache::maximumCost);
    // Ratio 5 is in the cache but above the limit of 4 passed here, so it must not be returned.
    // For a name without entries the answer is 0.
    QCOMPARE(cache.highestRatio(QStringLiteral("icon"), 4), 4u);
    QCOMPARE(cache.highestRatio(QStringLiteral("logo"), 4), 0u);

    // Replacing an entry does not count it twice; an image larger than the cache is not kept.
    const qsizetype cost = cache.cost();
    cache.insert({QStringLiteral("icon"), 5}, image);
    QCOMPARE(cache.cost(), cost);
    // 4097 x 4096 pixels take 64 MiB and 16 KiB. The unchanged cost afterwards also shows that the
    // refused image pushed out no other entry.
    cache.insert({QStringLiteral("huge"), 1}, solidImage(QSize(4097, 4096)));
    QVERIFY(!cache.contains({QStringLiteral("huge"), 1}));
    QCOMPARE(cache.cost(), cost);
}

// Every ratio a caller asks for adds an entry, even for a picture that does not decode.
void tst_Robustness::imageCacheCountsNullImages()
{
    ImageCache cache;
    // A null image has no bytes, so entryCost is all it adds. The 100 insertions beyond the
    // capacity must each evict an older entry.
    const uint count = uint(ImageCache::maximumCost / ImageCache::entryCost) + 100;
    for (uint ratio = 1; ratio <= count; ++ratio)
        cache.insert({QStringLiteral("icon"), ratio}, QImage());
    QVERIFY(cache.cost() <= ImageCache::maximumCost);
    // The number of entries is exact: a smaller one would mean that entries are evicted too early,
    // a larger one that null images are not fully counted.
    QCOMPARE(qsizetype(cache.keys().size()), ImageCache::maximumCost / ImageCache::entryCost);
    QVERIFY(!cache.contains({QStringLiteral("icon"), 1}));
    QVERIFY(cache.contains({QStringLiteral("icon"), count}));
}

// Once grew to 2.8 GiB for a 15 KB package.
void tst_Robustness::imageCacheOfLargeDecodesStaysBounded()
{
    // One PNG serves for all ratios. It is small when compressed, but each ratio is decoded into
    // its own 1024 x 1024 image.
    const QByteArray png = pngBytes(QSize(1024, 1024));
    // Together 24 * 4 MiB = 96 MiB, which has to exceed maximumCost or nothing would be evicted
    // below.
    const uint ratios = 24; // 4 MiB each decoded
    ZipWriter copies;
    copies.addFile(QStringLiteral("pass.json"), jsonBytes(genericPass()));
    for (uint ratio = 1; ratio <= ratios; ++ratio) {
        copies.addFile(
            ratio == 1 ? QStringLiteral("icon.png") : QStringLiteral("icon@%1x.png").arg(ratio),
            png, deflated);
    }
    const QByteArray package = copies.data();
    QVERIFY(package.size() < 200 * 1024);
    const auto pass = requirePass(package);
    for (uint ratio = 1; ratio <= ratios; ++ratio) {
        const QImage image = pass->icon(ratio);
        // The size is in pixels and stays the same for all files; only the device pixel ratio
        // follows the requested one.
        QCOMPARE(image.size(), QSize(1024, 1024));
        QCOMPARE(image.devicePixelRatio(), qreal(ratio));
    }
    // A reference to the live cache inside the pass, not a copy, so it must not be used after the
    // pass is gone.
    const ImageCache &cache = PassPrivate::get(pass.get())->images;
    QVERIFY(cache.cost() <= ImageCache::maximumCost);
    QVERIFY(cache.contains({QStringLiteral("icon"), ratios}));
    // Ratio 1 was read first and never again, so it is the first to go.
    QVERIFY(!cache.contains({QStringLiteral("icon"), 1}));
    // An evicted picture decodes again, the same as before.
    QCOMPARE(pass->icon(1).devicePixelRatio(), 1.0);
    QCOMPARE(pass->icon(1).size(), QSize(1024, 1024));
}

void tst_Robustness::oversizedStringsFileIsIgnored_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("ignored");

    QTest::newRow("12 MB") << qsizetype(12 * 1000 * 1000) << true;
    // The bound is inclusive: a file of exactly maximumFileSize bytes is still read, one more byte
    // makes the whole file ignored.
    QTest::newRow("one byte over the bound") << MessageCatalog::maximumFileSize + 1 << true;
    QTest::newRow("at the bound") << MessageCatalog::maximumFileSize << false;
}

// Once took 850 MiB and 14 s for a 12 MB file of 6 million keys.
void tst_Robustness::oversizedStringsFileIsIgnored()
{
    // The entry for "k" is the last in the file, so a translated description proves that the file
    // was read to its end and not just in part.
    QFETCH(qsizetype, size);
    QFETCH(bool, ignored);
    const QByteArray last = stringsEntry("k", "t");
    const QByteArray filler = "\"a\"=\"b\";\n";
    QByteArray strings = filler.repeated((size - last.size()) / filler.size()) + last;
    // The filler line is 9 bytes long and rarely fits evenly, so blanks at the front make up the
    // difference. For 12000000 bytes: 11 for the last entry, 1333332 fillers with 11999988, and
    // one blank.
    strings.prepend(QByteArray(size - strings.size(), ' '));
    QCOMPARE(strings.size(), size);
    const QJsonObject json = genericPass({{QStringLiteral("description"), QStringLiteral("k")}});
    if (ignored) {
        // Has to come before the pass is loaded. It also fails the test if the warning never
        // appears, so a file dropped silently would be noticed.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("Ignoring \"en.lproj\" pass.strings: larger than")));
    }
    // Stored: deflating megabytes would only slow the test down.
    const auto pass
        = requirePass(passPackage(json, {{QStringLiteral("en.lproj/pass.strings"), strings}}));
    // A key without a translation is returned as it is, hence "k" when the file was ignored.
    QCOMPARE(pass->description(), ignored ? QStringLiteral("k") : QStringLiteral("t"));
}

// Keys count from 0, so the last one kept is maximumCount - 1 and the first one dropped is
// maximumCount. The surplus entries must not displace earlier ones either, which "k0" checks.
void tst_Robustness::catalogStopsAtMaximumCount()
{
    QByteArray strings;
    const qsizetype count = MessageCatalog::maximumCount + 1000;
    for (qsizetype i = 0; i < count; ++i)
        strings += stringsEntry("k" + QByteArray::number(i), "v" + QByteArray::number(i));
    // Without this the size limit could drop the whole file, and the count limit would not be
    // reached at all.
    QVERIFY(strings.size() < MessageCatalog::maximumFileSize);
    const auto pass = requirePass(deflatedPackage(genericPass(), strings));
    const QString last = QString::number(MessageCatalog::maximumCount - 1);
    const QString first = QString::number(MessageCatalog::maximumCount);
    QCOMPARE(pass->lookupMessage(u'k' + last), u'v' + last);
    QCOMPARE(pass->lookupMessage(u'k' + first), u'k' + first);
    QCOMPARE(pass->lookupMessage(QStringLiteral("k0")), QStringLiteral("v0"));
}

void tst_Robustness::longTranslationIsCutForEveryRead_data()
{
    // Sizes count the letters of the translation. The file itself is slightly longer, by the
    // quotes, the key and the second entry, so a row just below maximumFileSize would be ignored
    // without being expected to.
    QTest::addColumn<int>("translationSize");
    QTest::addColumn<int>("expectedSize");

    // The strings file is too large to be read: the key stands for itself.
    QTest::newRow("8 MiB translation") << 8 * 1024 * 1024 << 1;
    QTest::newRow("2 MiB translation")
        << 2 * 1024 * 1024 << int(MessageCatalog::maximumMessageLength);
    QTest::newRow("at the bound") << int(MessageCatalog::maximumMessageLength)
                                  << int(MessageCatalog::maximumMessageLength);
    QTest::newRow("short") << 12 << 12;
}

// Once took 14 s: one long translation read as the label and value of 2000 fields.
void tst_Robustness::longTranslationIsCutForEveryRead()
{
    QFETCH(int, translationSize);
    QFETCH(int, expectedSize);
    // The same condition decides three things: whether a warning is announced here, whether "u" is
    // translated, and whether "t" is.
    if (translationSize > MessageCatalog::maximumFileSize)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Ignoring")));
    QJsonArray fields;
    // Label and value use the same key, so 2000 fields read the one translation 4000 times. At 2
    // MiB uncut that would be about 8.4 billion characters.
    const QJsonObject labelled {{QStringLiteral("label"), QStringLiteral("t")}};
    for (int i = 0; i < 2000; ++i)
        fields.append(fieldJson(QString::number(i), QString(), QStringLiteral("t"), labelled));
    // An entry after the long one, which its cut-off rest must not spoil.
    const QByteArray package = deflatedPackage(passWithFields(QStringLiteral("backFields"), fields),
        stringsEntry("t", QByteArray(translationSize, 'w')) + stringsEntry("u", "after"));
    QVERIFY(package.size() < 64 * 1024);
    const auto pass = requirePass(package);
    const bool ignored = translationSize > MessageCatalog::maximumFileSize;
    QCOMPARE(pass->lookupMessage(QStringLiteral("u")),
        ignored ? QStringLiteral("u") : QStringLiteral("after"));
    QCOMPARE(pass->lookupMessage(QStringLiteral("t")),
        ignored ? QStringLiteral("t") : QString(expectedSize, u'w'));
    const QList<Field> all = pass->fields();
    QCOMPARE(all.size(), 2000);
    // Every field is checked, not only the first, because the cut has to hold for each read and
    // for both label and value.
    for (const Field &f : all) {
        QCOMPARE(f.label().size(), expectedSize);
        QCOMPARE(f.valueDisplayString().size(), expectedSize);
        QVERIFY(!f.isRichText());
    }
}

void tst_Robustness::overlappingMembersAreRefused_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<bool>("isBundle");

    // 1500 members inflating one block, as in the bundle that made tessary-info run for minutes.
    ZipWriter bomb;
    // Each member inflates to 1 MiB, so reading all 1500 would produce about 1.5 GiB from a single
    // block of compressed data.
    bomb.addFile(QStringLiteral("0.pkpass"), QByteArray(1024 * 1024, '\0'), deflated);
    for (int i = 1; i < 1500; ++i)
        bomb.addAlias(QStringLiteral("%1.pkpass").arg(i), 0);
    QTest::newRow("bundle of 1500 aliases") << bomb.data() << true;

    ZipWriter pass;
    pass.addFile(QStringLiteral("pass.json"), jsonBytes(genericPass()));
    // The alias is a second directory entry that refers to the data of member 0. Two names for the
    // same bytes already count as an overlap, even in a tiny archive.
    pass.addAlias(QStringLiteral("icon.png"), 0);
    QTest::newRow("pass with a second name for pass.json") << pass.data() << false;

    ZipWriter zip64;
    // Has to be set before the members are added, so that their entries are written in the ZIP64
    // form.
    zip64.setZip64(true);
    zip64.addFile(QStringLiteral("pass.json"), jsonBytes(genericPass()));
    zip64.addAlias(QStringLiteral("logo.png"), 0);
    QTest::newRow("ZIP64 pass with a second name for pass.json") << zip64.data() << false;

    // A member whose data reaches into the next one: its declared size is too long.
    QByteArray shifted = passPackage(genericPass(), {{QStringLiteral("a.png"), "abcdef"}});
    // The signature of a central directory record. The first match belongs to pass.json, the first
    // member of the package.
    const QByteArray record = QByteArrayLiteral("PK\x01\x02");
    const qsizetype first = shifted.indexOf(record);
    // The compressed size is a little-endian 32-bit number 20 bytes into the record. Ten bytes
    // more make the data end inside the local header that follows, which is at least 30 bytes
    // long.
    const quint32 size = qFromLittleEndian<quint32>(shifted.constData() + first + 20);
    qToLittleEndian<quint32>(size + 10, shifted.data() + first + 20);
    QTest::newRow("pass.json reaching into the next member") << shifted << false;
}

void tst_Robustness::overlappingMembersAreRefused()
{
    QFETCH(QByteArray, archive);
    QFETCH(bool, isBundle);
    // Guards the premise of the test: what is refused is small, so a limit on the archive size
    // could not be the reason.
    QVERIFY(archive.size() < 200 * 1024);
    if (isBundle) {
        // No warning is announced for the bundle, so with the pattern set in init() the refusal
        // has to be silent. The unique_ptr frees the object if one is returned after all.
        QVERIFY(!std::unique_ptr<Passes>(Passes::fromData(archive)));
        return;
    }
    // The pattern asks for "overlap", so an archive that is refused for another reason does not
    // pass.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("Failed to open ZIP file .*overlap")));
    QVERIFY(!std::unique_ptr<Pass>(Pass::fromData(archive)));
}

// The second reading of the directory follows ZIP64 records as libzip does.
void tst_Robustness::zip64ArchiveLoads()
{
    ZipWriter zip;
    zip.setZip64(true);
    // One deflated member and one with the default options, so both are read back through the
    // ZIP64 records.
    zip.addFile(QStringLiteral("pass.json"),
        jsonBytes(genericPass({{QStringLiteral("description"), QStringLiteral("d")}})), deflated);
    zip.addFile(QStringLiteral("icon.png"), pngBytes(QSize(3, 3)));
    const auto pass = requirePass(zip.data());
    QCOMPARE(pass->description(), QStringLiteral("d"));
    QCOMPARE(pass->icon().size(), QSize(3, 3));
}

void tst_Robustness::hugeRowNumbers_data()
{
    QTest::addColumn<double>("row");
    QTest::addColumn<int>("fieldRow");
    QTest::addColumn<int>("rowCount");

    // Rows count from 0, so the expected count is row + 1, held between 1 and this maximum: row 1
    // gives 2, the lowest int gives 1.
    const int maximum = maximumAuxiliaryRowCount;
    QTest::newRow("int max") << double(std::numeric_limits<int>::max())
                             << std::numeric_limits<int>::max() << maximum;
    QTest::newRow("int max - 1") << double(std::numeric_limits<int>::max() - 1)
                                 << std::numeric_limits<int>::max() - 1 << maximum;
    QTest::newRow("int min") << double(std::numeric_limits<int>::min())
                             << std::numeric_limits<int>::min() << 1;
    QTest::newRow("last counted row") << double(maximum - 1) << maximum - 1 << maximum;
    // The row itself is not limited, only the count: the field keeps a row that lies beyond the
    // last counted one.
    QTest::newRow("first row over") << double(maximum) << maximum << maximum;
    QTest::newRow("ordinary") << 1.0 << 1 << 2;
    // A number that does not fit an int is treated as row 0 and not clamped to the nearest int.
    QTest::newRow("beyond int") << 1e300 << 0 << 1;
    QTest::newRow("beyond int, negative") << -1e300 << 0 << 1;
}

// "row": 2147483647 once overflowed the row count.
void tst_Robustness::hugeRowNumbers()
{
    QFETCH(double, row);
    QFETCH(int, fieldRow);
    QFETCH(int, rowCount);
    const auto pass = requirePass(passPackage(passWithFields(QStringLiteral("auxiliaryFields"),
        {fieldJson(QStringLiteral("k"), QString(), QStringLiteral("v"),
            {{QStringLiteral("row"), row}})})));
    QCOMPARE(pass->auxiliaryFields().first().row(), fieldRow);
    QCOMPARE(pass->auxiliaryFieldsRowCount(), rowCount);
    // The field has to be found under the row it reports, even where that row is negative or above
    // the row count.
    QCOMPARE(pass->auxiliaryFieldsInRow(fieldRow).size(), 1);
}

void tst_Robustness::hugeNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("currency");

    const double max = std::numeric_limits<double>::max();
    for (const QString &currency : {QString(), QStringLiteral("EUR")}) {
        // Keeps the row names distinct, since every number appears once without and once with a
        // currency.
        const QByteArray suffix = currency.isEmpty() ? "" : " EUR";
        QTest::newRow(QByteArray("double max" + suffix).constData()) << max << currency;
        QTest::newRow(QByteArray("-double max" + suffix).constData()) << -max << currency;
        // The first double above the range of a signed 64-bit integer, whose maximum is 2^63 - 1.
        // Its negative counterpart below is exactly the minimum and still fits.
        QTest::newRow(QByteArray("2^63" + suffix).constData()) << 9223372036854775808.0 << currency;
        QTest::newRow(QByteArray("-2^63" + suffix).constData())
            << -9223372036854775808.0 << currency;
        QTest::newRow(QByteArray("1e300 + fraction" + suffix).constData()) << 1e300 << currency;
        // Greater than zero, yet any conversion to an integer gives 0.
        QTest::newRow(QByteArray("smallest subnormal" + suffix).constData())
            << std::numeric_limits<double>::denorm_min() << currency;
    }
}

// Each accessor that turns the number into text or an integer stays defined.
void tst_Robustness::hugeNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, currency);
    // The same number is used as row, value, distance and latitude, so one load takes it through
    // all the conversions.
    QJsonObject extra {{QStringLiteral("row"), value},
        {QStringLiteral("label"), QStringLiteral("l")},
        {QStringLiteral("changeMessage"), QStringLiteral("now %@")}};
    if (!currency.isEmpty())
        extra.insert(QStringLiteral("currencyCode"), currency);
    const QJsonObject json = passWithFields(QStringLiteral("auxiliaryFields"),
        {fieldJson(QStringLiteral("k"), QString(), value, extra)},
        {{QStringLiteral("maxDistance"), value},
            {QStringLiteral("locations"),
                QJsonArray {QJsonObject {{QStringLiteral("latitude"), value}}}}});
    const auto pass = requirePass(passPackage(json));
    const Field f = pass->fields().first();
    QCOMPARE(f.value().toDouble(), value);
    QVERIFY(!f.valueDisplayString().isEmpty());
    // Only the beginning is compared, because the text of the number depends on how it is
    // formatted.
    QVERIFY(f.changeMessage().startsWith(QLatin1String("now ")));
    // Either the number was kept exactly or the row falls back to 0; a wrapped or clamped row
    // would be neither.
    QVERIFY(f.row() == 0 || double(f.row()) == value);
    QVERIFY(pass->auxiliaryFieldsRowCount() >= 1);
    QVERIFY(pass->auxiliaryFieldsRowCount() <= maximumAuxiliaryRowCount);
    // The fallback for the distance is 500. For the smallest subnormal a result of 0 would fail,
    // as 0 differs from the value.
    QVERIFY(pass->maximumDistance() == 500 || double(pass->maximumDistance()) == value);
    QCOMPARE(pass->locations().first().latitude(), value);
}

// Creates a QCoreApplication only: QImage needs no GUI application, so the test runs without a
// display.
QTEST_GUILESS_MAIN(tst_Robustness)
#include "tst_robustness.moc"
