// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "pass_p.h"
#include "passbuilder.h"

#include <Tessary/boardingpass.h>
#include <Tessary/pass.h>

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

using namespace Tessary;

namespace {

// Tests how a pass finds, decodes and caches its pictures. The helpers pack PNG files whose width
// encodes their place in the listing, so the size of a returned image reveals the file it came
// from. Some tests look only at the returned image, while others read the private cache through
// PassPrivate or compare QImage cache keys to tell a cached copy from a new decode. The order of
// requests on one pass matters throughout, because earlier answers, null images included, change
// the later ones.
const QByteArray garbage("these bytes are no picture");

// Entry i is a PNG of width i + 1, so an image tells which entry it was decoded from. Names
// ending in "/" become directories.
QByteArray imagePackage(const QStringList &names)
{
    // pass.json is added outside the loop and does not count towards the widths: names.at(0) gets
    // width 1, names.at(1) width 2. A directory uses up a number as well, which keeps the widths
    // in step with indexOf() in the tests.
    ZipWriter zip;
    zip.addFile(QStringLiteral("pass.json"), jsonBytes(genericPass()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).endsWith(u'/'))
            zip.addDirectory(names.at(i));
        else
            zip.addFile(names.at(i), pngBytes(QSize(int(i) + 1, 2)));
    }
    return zip.data();
}

std::unique_ptr<Pass> loadImages(const QStringList &names)
{
    return requirePass(imagePackage(names));
}

// Lists the ratios under which the cache holds an entry for this name, whether the image in it is
// null or not. Sorting makes the result independent of the key order of the container, so the
// expected lists have to be written in ascending order.
QList<uint> cachedRatios(const Pass &pass, const QString &name)
{
    QList<uint> ratios;
    const QList<ImageCacheKey> keys = PassPrivate::get(&pass)->images.keys();
    for (const ImageCacheKey &key : keys) {
        if (key.name == name)
            ratios.append(key.devicePixelRatio);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios;
}

const QString icon = QStringLiteral("icon");

} // namespace

// The rows together describe the lookup. A request first steps down from the asked ratio, to files
// with an exact ratio name or to images already cached. If that finds nothing, a scan takes the
// first entry in listing order that matches the name. Ratio 0 goes straight to the scan.
class tst_Images : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void choosesFile_data();
    void choosesFile();
    void matchingRule_data();
    void matchingRule();
    void cachesUnderRequestedAndFoundRatio_data();
    void cachesUnderRequestedAndFoundRatio();
    void answersRepeatsFromCache();
    void ratioZeroAlwaysScans();
    void damagedFile_data();
    void damagedFile();
    void cachedNullImageKeepsItsStep();
    void decodesOnlyPictureFormats_data();
    void decodesOnlyPictureFormats();
    void namedPictures();
    void localizedImage_data();
    void localizedImage();
    void constructedPassHasNoImages();
};

// Qt Test calls this before each test function and each data row. That is needed because a
// failOnWarning() pattern lasts only until the current function ends. The pattern matches any
// text, so damaged or missing pictures have to be handled without a warning.
void tst_Images::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// The expected column names an entry, and the test turns its place in the list into a width. In
// the first row germanLogo is the third entry, so the image must be 3 pixels wide. The strings
// file counts as a place too.
void tst_Images::localizedImage_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected"); // empty: a null image
    QTest::addColumn<QString>("folder");

    const QString strings = QStringLiteral("de.lproj/pass.strings");
    const QString germanLogo = QStringLiteral("de.lproj/icon@2x.png");
    const QString rootLogo = QStringLiteral("icon@2x.png");
    const QString de = QStringLiteral("de.lproj");
    QTest::newRow("catalog folder's picture") << QStringList {rootLogo, strings, germanLogo}
                                              << QStringLiteral("de_DE") << germanLogo << de;
    // No strings file is needed for a folder to be chosen, and de.lproj serves de_AT as well as
    // de_DE.
    QTest::newRow("folder of pictures only")
        << QStringList {rootLogo, germanLogo} << QStringLiteral("de_AT") << germanLogo << de;
    QTest::newRow("other language takes the root")
        << QStringList {rootLogo, strings, germanLogo} << QStringLiteral("fr_FR") << rootLogo
        << QString();
    // Once the German folder is chosen, a picture it lacks comes from the root, not from the
    // English folder.
    QTest::newRow("catalog folder without the picture")
        << QStringList {rootLogo, strings, QStringLiteral("en.lproj/icon@2x.png")}
        << QStringLiteral("de_DE") << rootLogo << QString();
    QTest::newRow("only in the folder")
        << QStringList {strings, germanLogo} << QStringLiteral("de_DE") << germanLogo << de;
    QTest::newRow("only in another folder") << QStringList {QStringLiteral("fr.lproj/icon.png")}
                                            << QStringLiteral("de_DE") << QString() << QString();
    // As localizedImageFolder() says: the folder's picture, not the root's in its place.
    QTest::newRow("folder's picture that does not decode")
        << QStringList {rootLogo, strings, QLatin1Char('!') + germanLogo} << QStringLiteral("de_DE")
        << QString() << de;
    // With no Japanese folder, the English one is preferred to the root, although the root has a
    // picture of the same ratio.
    QTest::newRow("English folder as the fallback")
        << QStringList {rootLogo, QStringLiteral("en.lproj/icon@2x.png")} << QStringLiteral("ja_JP")
        << QStringLiteral("en.lproj/icon@2x.png") << QStringLiteral("en.lproj");
}

// The picture of the language the texts are shown in; root-only image() stays as it was.
void tst_Images::localizedImage()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QFETCH(QString, folder);

    // The locale is German, French or Japanese only while the pass loads. It is set back to C
    // before the first picture is asked for, so the test also proves that the language is settled
    // at load time and not looked up again for each picture.
    QLocale::setDefault(QLocale(locale));
    ZipWriter zip;
    zip.addFile(QStringLiteral("pass.json"), jsonBytes(genericPass()));
    // A name with a leading "!" holds bytes that are no picture.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        if (entry.startsWith(u'!'))
            zip.addFile(entry.mid(1), QByteArray("not a picture"));
        else
            zip.addFile(entry,
                entry.endsWith(QLatin1String(".strings")) ? QByteArray("\"a\" = \"b\";")
                                                          : pngBytes(QSize(int(i) + 1, 2)));
    }
    const auto pass = requirePass(zip.data());
    QLocale::setDefault(QLocale::c());
    const QImage image = pass->localizedImage(icon, 2);
    // Compared before the null case returns, because a picture that does not decode still has to
    // report its folder.
    QCOMPARE(pass->localizedImageFolder(icon), folder);
    if (expected.isEmpty()) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.width(), entries.indexOf(expected) + 1);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    // The root's picture is cached apart from the folder's.
    const QImage root = pass->image(icon, 2);
    // The root lookup must be null exactly when the row lists no root file, even though the
    // localized picture of the same name and ratio was cached just before.
    QCOMPARE(root.isNull(), !entries.contains(QStringLiteral("icon@2x.png")));
    if (!root.isNull())
        QCOMPARE(root.width(), entries.indexOf(QStringLiteral("icon@2x.png")) + 1);
}

// Each row lists the entries in archive order, the ratio asked for, the entry that must be chosen
// and the device pixel ratio the image must carry. That last ratio belongs to the file and not to
// the request: asking 3 of 1x and 2x gives the 2x file with ratio 2.0.
void tst_Images::choosesFile_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<uint>("ratio");
    QTest::addColumn<QString>("expected"); // empty: a null image
    QTest::addColumn<qreal>("imageRatio");

    const QStringList oneAndTwo {QStringLiteral("icon.png"), QStringLiteral("icon@2x.png")};
    const QStringList oneAndTen {QStringLiteral("icon.png"), QStringLiteral("icon@10x.png")};

    // Ratio search
    QTest::newRow("1 of 1x, 2x") << oneAndTwo << 1u << QStringLiteral("icon.png") << 1.0;
    QTest::newRow("2 of 1x, 2x") << oneAndTwo << 2u << QStringLiteral("icon@2x.png") << 2.0;
    QTest::newRow("3 falls back to 2") << oneAndTwo << 3u << QStringLiteral("icon@2x.png") << 2.0;
    QTest::newRow("10 of 1x, 10x") << oneAndTen << 10u << QStringLiteral("icon@10x.png") << 10.0;
    // The search goes downwards from 9, so 10x is not considered even though it is nearer than 1x.
    QTest::newRow("9 passes over 10x") << oneAndTen << 9u << QStringLiteral("icon.png") << 1.0;
    QTest::newRow("10 falls back to 1")
        << QStringList {QStringLiteral("icon.png")} << 10u << QStringLiteral("icon.png") << 1.0;
    QTest::newRow("listing order does not matter") << QStringList {QStringLiteral("icon@3x.png"),
        QStringLiteral("icon.png"), QStringLiteral("icon@2x.png")}
                                                   << 2u << QStringLiteral("icon@2x.png") << 2.0;
    QTest::newRow("leading zero is no ratio file name")
        << QStringList {QStringLiteral("icon@02x.png"), QStringLiteral("icon.png")} << 2u
        << QStringLiteral("icon.png") << 1.0;
    QTest::newRow("directory with a ratio file name")
        << QStringList {QStringLiteral("icon@2x.png/"), QStringLiteral("icon.png")} << 2u
        << QStringLiteral("icon.png") << 1.0;

    // Huge ratios take the same result without counting down to it.
    QTest::newRow("4000000000") << oneAndTwo + QStringList {QStringLiteral("icon@3x.png")}
                                << 4000000000u << QStringLiteral("icon@3x.png") << 3.0;
    QTest::newRow("largest ratio") << QStringList {QStringLiteral("icon.png")} << 4294967295u
                                   << QStringLiteral("icon.png") << 1.0;
    // A jump that looked only at small ratios would end at 2x here, so the large file name has to
    // be taken into account as well.
    QTest::newRow("huge ratio with a file of its own")
        << QStringList {QStringLiteral("icon@2x.png"), QStringLiteral("icon@4000000000x.png")}
        << 4000000000u << QStringLiteral("icon@4000000000x.png") << 4000000000.0;

    // Scan, when nothing at or below the ratio exists
    QTest::newRow("only 3x, asks 2") << QStringList {QStringLiteral("icon@3x.png")} << 2u
                                     << QStringLiteral("icon@3x.png") << 3.0;
    QTest::newRow("first match in listing order")
        << QStringList {QStringLiteral("icon.dark.png"), QStringLiteral("icon@2x~dark.png")} << 1u
        << QStringLiteral("icon.dark.png") << 1.0;
    QTest::newRow("ratio of a variant") << QStringList {QStringLiteral("icon@2x~dark.png")} << 1u
                                        << QStringLiteral("icon@2x~dark.png") << 2.0;
    // The ratio search expects icon.png for ratio 1, so this name is found by the scan instead,
    // which still reads the 1 from it.
    QTest::newRow("@1x is no ratio file name") << QStringList {QStringLiteral("icon@1x.png")} << 1u
                                               << QStringLiteral("icon@1x.png") << 1.0;
    QTest::newRow("ratio 0") << oneAndTwo << 0u << QStringLiteral("icon.png") << 1.0;
    // Ratio 0 takes whatever matches first in the listing, here the 2x file, although a plain
    // icon.png exists.
    QTest::newRow("ratio 0, 2x listed first")
        << QStringList {QStringLiteral("icon@2x.png"), QStringLiteral("icon.png")} << 0u
        << QStringLiteral("icon@2x.png") << 2.0;
    // The scan settles on its first match and does not go on to the 2x file when that match is a
    // directory. The 1.0 is a filler, since the test returns before comparing the ratio of a null
    // image.
    QTest::newRow("first match is a directory")
        << QStringList {QStringLiteral("icon.dark.png/"), QStringLiteral("icon@2x.png")} << 1u
        << QString() << 1.0;

    // Absent
    QTest::newRow("other picture only")
        << QStringList {QStringLiteral("logo.png")} << 1u << QString() << 1.0;
    QTest::newRow("only in a language folder")
        << QStringList {QStringLiteral("en.lproj/icon.png"), QStringLiteral("en.lproj/icon@2x.png")}
        << 2u << QString() << 1.0;
}

void tst_Images::choosesFile()
{
    QFETCH(QStringList, entries);
    QFETCH(uint, ratio);
    QFETCH(QString, expected);
    QFETCH(qreal, imageRatio);

    const auto pass = loadImages(entries);
    const QImage image = pass->image(icon, ratio);
    if (expected.isEmpty()) {
        QVERIFY(image.isNull());
        // A lookup that finds no picture must not leave an entry behind. A file that exists but
        // does not decode behaves differently, as damagedFile() shows.
        QVERIFY(cachedRatios(*pass, icon).isEmpty());
        return;
    }
    QCOMPARE(image.width(), entries.indexOf(expected) + 1);
    QCOMPARE(image.devicePixelRatio(), imageRatio);
}

// The column present is what the has...() tests answer from the names, and found is whether an
// image can be loaded. The names that match continue after "icon" with a dot or an "@" and end in
// ".png" in lower case; they also lie in the root folder.
void tst_Images::matchingRule_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("found");

    QTest::newRow("icon.png") << QStringLiteral("icon.png") << true << true;
    QTest::newRow("icon@3x.png") << QStringLiteral("icon@3x.png") << true << true;
    QTest::newRow("icon.dark.png") << QStringLiteral("icon.dark.png") << true << true;
    QTest::newRow("icon@2x~dark.png") << QStringLiteral("icon@2x~dark.png") << true << true;
    QTest::newRow("iconic.png") << QStringLiteral("iconic.png") << false << false;
    QTest::newRow("icon.PNG") << QStringLiteral("icon.PNG") << false << false;
    QTest::newRow("Icon.png") << QStringLiteral("Icon.png") << false << false;
    QTest::newRow("icon_2x.png") << QStringLiteral("icon_2x.png") << false << false;
    QTest::newRow("icon.png.orig") << QStringLiteral("icon.png.orig") << false << false;
    QTest::newRow("in a language folder") << QStringLiteral("de.lproj/icon.png") << false << false;
    // The presence test looks at names only.
    QTest::newRow("directory") << QStringLiteral("icon.png/") << true << false;
}

void tst_Images::matchingRule()
{
    QFETCH(QString, entry);
    QFETCH(bool, present);
    QFETCH(bool, found);

    const auto pass = loadImages({entry});
    QCOMPARE(pass->hasIcon(), present);
    QCOMPARE(pass->hasImage(icon), present);
    QCOMPARE(!pass->icon().isNull(), found);
}

// The column cached holds the ratios left in the cache after all requests, in ascending order.
void tst_Images::cachesUnderRequestedAndFoundRatio_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<uint>>("requests");
    QTest::addColumn<QList<uint>>("cached");

    const QStringList oneAndTwo {QStringLiteral("icon.png"), QStringLiteral("icon@2x.png")};
    // Asking 3 loads the 2x file and stores it under 3 and under 2, so the two requests that
    // follow add nothing.
    QTest::newRow("3, then 2 and 3") << oneAndTwo << QList<uint> {3, 2, 3} << QList<uint> {2, 3};
    // Here 2 is cached first. The request for 3 steps down, meets that entry and returns it
    // without storing it again under 3.
    QTest::newRow("2, then 3") << oneAndTwo << QList<uint> {2, 3} << QList<uint> {2};
    QTest::newRow("1") << oneAndTwo << QList<uint> {1} << QList<uint> {1};
    // An image found by the scan is stored under the requested 2, not under the 3 of its file.
    QTest::newRow("scan result") << QStringList {QStringLiteral("icon@3x.png")} << QList<uint> {2}
                                 << QList<uint> {2};
    QTest::newRow("ratio 0") << oneAndTwo << QList<uint> {0, 1} << QList<uint> {0, 1};
    QTest::newRow("failed lookups")
        << QStringList {QStringLiteral("logo.png")} << QList<uint> {1, 2, 0} << QList<uint> {};
    // 4000000000 is stored under itself and under 2. 3999999999 then meets the entry under 2 and
    // adds none of its own.
    QTest::newRow("huge ratios") << oneAndTwo << QList<uint> {4000000000u, 3999999999u, 2}
                                 << QList<uint> {2, 4000000000u};
}

void tst_Images::cachesUnderRequestedAndFoundRatio()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<uint>, requests);
    QFETCH(QList<uint>, cached);

    const auto pass = loadImages(entries);
    for (const uint ratio : requests)
        pass->image(icon, ratio);
    QCOMPARE(cachedRatios(*pass, icon), cached);
    // The cache is kept by name: asking for the icon must not load or store a logo, not even in
    // the row whose package contains one.
    QVERIFY(cachedRatios(*pass, QStringLiteral("logo")).isEmpty());
}

void tst_Images::answersRepeatsFromCache()
{
    const QByteArray package
        = imagePackage({QStringLiteral("icon.png"), QStringLiteral("icon@2x.png")});

    const auto pass = requirePass(package);
    // No 3x file exists, so this loads the 2x file, which is the second entry and therefore 2
    // pixels wide.
    const QImage first = pass->icon(3);
    QCOMPARE(first.width(), 2);
    // Copies of one decoded image share its cache key; a new decode gets a new one.
    QCOMPARE(pass->icon(2).cacheKey(), first.cacheKey());
    QCOMPARE(pass->icon(3).cacheKey(), first.cacheKey());
    // A second pass made from the same bytes decodes anew, so the cache belongs to the single pass
    // and is not shared.
    QCOMPARE_NE(requirePass(package)->icon(3).cacheKey(), first.cacheKey());
    QCOMPARE_NE(pass->icon(1).cacheKey(), first.cacheKey());

    // The opposite order on a fresh pass: ratio 2 is cached first, and the higher requests have to
    // step down to it.
    const auto other = requirePass(package);
    const QImage two = other->icon(2);
    QCOMPARE(other->icon(3).cacheKey(), two.cacheKey());
    QCOMPARE(other->icon(4000000000u).cacheKey(), two.cacheKey());
}

void tst_Images::ratioZeroAlwaysScans()
{
    // The 2x file is listed first and is 1 pixel wide; icon.png is 2 pixels wide. The width
    // therefore tells the scan, which takes the first entry, from the ratio search, which takes
    // icon.png for ratio 1.
    const auto pass = loadImages({QStringLiteral("icon@2x.png"), QStringLiteral("icon.png")});
    const QImage one = pass->icon(1);
    QCOMPARE(one.width(), 2);

    const QImage first = pass->image(icon, 0);
    QCOMPARE(first.width(), 1);
    QCOMPARE(first.devicePixelRatio(), 2.0);
    const QImage second = pass->image(icon, 0);
    QCOMPARE(second.width(), 1);
    // The result is stored under 0, as the "ratio 0" caching row shows, but a second request does
    // not read it back: it decodes again and gets a new key. The entry under 1 has to survive both
    // scans.
    QCOMPARE_NE(second.cacheKey(), first.cacheKey());
    QCOMPARE(pass->icon(1).cacheKey(), one.cacheKey());
}

void tst_Images::damagedFile_data()
{
    QTest::addColumn<bool>("damagedFirst");
    QTest::addColumn<bool>("badChecksum");
    QTest::addColumn<bool>("secondFound");

    QTest::newRow("garbage, good file listed first") << false << false << true;
    QTest::newRow("garbage, listed first") << true << false << false;
    QTest::newRow("bad checksum, good file listed first") << false << true << true;
}

void tst_Images::damagedFile()
{
    QFETCH(bool, damagedFirst);
    QFETCH(bool, badChecksum);
    QFETCH(bool, secondFound);

    const QString stripName = QStringLiteral("strip");
    const QByteArray good = pngBytes(QSize(5, 5));
    // With a bad checksum the content is a valid 7 by 7 picture, so only the checksum can make it
    // fail, and its size would show if it were used after all. The garbage has a correct checksum
    // and fails in decoding.
    const QByteArray damaged = badChecksum ? pngBytes(QSize(7, 7)) : garbage;
    ZipWriter zip;
    zip.addFile(QStringLiteral("pass.json"), jsonBytes(genericPass()));
    if (!damagedFirst)
        zip.addFile(QStringLiteral("strip.png"), good);
    zip.addFile(QStringLiteral("strip@2x.png"), damaged, {false, badChecksum, {}});
    if (damagedFirst)
        zip.addFile(QStringLiteral("strip.png"), good);
    const auto pass = requirePass(zip.data());

    QVERIFY(pass->hasStrip());
    QVERIFY(pass->strip(2).isNull());
    // Unlike a missing file, a damaged one is remembered: a null image is stored under ratio 2.
    QCOMPARE(cachedRatios(*pass, stripName), QList<uint> {2});

    // The cached null image is not taken as the answer, and the matching entries are tried in
    // listing order. If strip.png comes first, it is returned; if the damaged file comes first,
    // the result is null again.
    const QImage second = pass->strip(2);
    QCOMPARE(second.isNull(), !secondFound);
    QCOMPARE(cachedRatios(*pass, stripName), QList<uint> {2});
    if (!secondFound)
        return;
    QCOMPARE(second.size(), QSize(5, 5));
    // The picture comes from the plain strip.png but carries the ratio of the cached null image.
    // The request for ratio 1 below still yields the same file with 1.0.
    QCOMPARE(second.devicePixelRatio(), 2.0);
    QCOMPARE(pass->strip(2).cacheKey(), second.cacheKey());
    QCOMPARE(pass->strip(1).devicePixelRatio(), 1.0);
}

void tst_Images::cachedNullImageKeepsItsStep()
{
    const QString stripName = QStringLiteral("strip");
    const auto pass = requirePass(passPackage(genericPass(),
        {{QStringLiteral("strip.png"), pngBytes(QSize(5, 5))},
            {QStringLiteral("strip@2x.png"), garbage}}));

    // No file exists for 5, 4 or 3, so the search ends at the damaged 2x file and stores the null
    // image under both 5 and 2.
    QVERIFY(pass->strip(5).isNull());
    QCOMPARE(cachedRatios(*pass, stripName), QList<uint>({2, 5}));
    // The search stops at the null image cached under 5, not at the one under 2.
    const QImage six = pass->strip(6);
    QCOMPARE(six.size(), QSize(5, 5));
    QCOMPARE(six.devicePixelRatio(), 5.0);
    // The good image has replaced the null one under 5, besides being stored under 6.
    QCOMPARE(pass->strip(5).cacheKey(), six.cacheKey());
    // From 4 the search steps down past 3 to the null image under 2, so the picture carries 2.0
    // and is stored under 4 and 2.
    const QImage four = pass->strip(4);
    QCOMPARE(four.devicePixelRatio(), 2.0);
    QCOMPARE(pass->strip(2).cacheKey(), four.cacheKey());
    QCOMPARE(cachedRatios(*pass, stripName), QList<uint>({2, 4, 5, 6}));
}

void tst_Images::decodesOnlyPictureFormats_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size"); // invalid: a null image

    // Writes a plain blue image in the given format, so rows differ in encoding and size alone.
    const auto encoded = [](QSize size, const char *format) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return imageBytes(image, format);
    };
    QTest::newRow("PNG") << encoded({3, 4}, "PNG") << QSize(3, 4);
    // Real passes carry JPEG strips named strip.png.
    QTest::newRow("JPEG") << encoded({8, 6}, "JPEG") << QSize(8, 6);
    // Other formats Qt reads by content
    QTest::newRow("BMP") << encoded({3, 4}, "BMP") << QSize();
    QTest::newRow("PPM") << encoded({3, 4}, "PPM") << QSize();
    QTest::newRow("XPM") << QByteArray(
        "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #ff0000\", "
        "\"a\"};\n") << QSize();
    QTest::newRow("GIF") << QByteArray::fromBase64(
        "R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==")
                         << QSize();
    QTest::newRow("SVG") << QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="5" )"
                                       R"(height="5"><rect width="5" height="5"/></svg>)")
                         << QSize();
    // Bounds read from the header
    QTest::newRow("largest wallet picture") << encoded({1125, 660}, "PNG") << QSize(1125, 660);
    QTest::newRow("at the bound") << encoded({2048, 2048}, "PNG") << QSize(2048, 2048);
    // 2048 by 2048 makes 4194304 pixels and is accepted. The three refused sizes have more: 2049
    // by 2048 makes 4196352, 65535 by 65 makes 4259775, and 4000 by 1100 makes 4400000.
    QTest::newRow("above the bound") << encoded({2049, 2048}, "PNG") << QSize();
    QTest::newRow("long and thin") << encoded({65535, 65}, "PNG") << QSize();
    QTest::newRow("JPEG above the bound") << encoded({4000, 1100}, "JPEG") << QSize();
}

void tst_Images::decodesOnlyPictureFormats()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    // Empty bytes would also give a null logo, and a row that expects a refusal would then pass
    // without testing its format.
    QVERIFY(!bytes.isEmpty());
    const auto pass
        = requirePass(passPackage(genericPass(), {{QStringLiteral("logo.png"), bytes}}));
    const QImage logo = pass->logo();
    QCOMPARE(logo.isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(logo.size(), size);
}

// Runs the named accessors through member pointers, against one package with all the pictures and
// one with none. Since each file has a width of its own, an accessor tied to the wrong name is
// noticed: logo() must return the 2 pixel wide entry, primaryLogo() the one 3 pixels wide.
void tst_Images::namedPictures()
{
    using Presence = bool (Pass::*)() const;
    using Accessor = QImage (Pass::*)(uint) const;
    struct Picture
    {
        QString name;
        Presence presence;
        Accessor accessor;
    };
    const Picture pictures[] = {
        {QStringLiteral("icon"), &Pass::hasIcon, &Pass::icon},
        {QStringLiteral("logo"), &Pass::hasLogo, &Pass::logo},
        {QStringLiteral("primaryLogo"), &Pass::hasPrimaryLogo, &Pass::primaryLogo},
        {QStringLiteral("secondaryLogo"), &Pass::hasSecondaryLogo, &Pass::secondaryLogo},
        {QStringLiteral("strip"), &Pass::hasStrip, &Pass::strip},
        {QStringLiteral("background"), &Pass::hasBackground, &Pass::background},
        {QStringLiteral("artwork"), &Pass::hasArtwork, &Pass::artwork},
        {QStringLiteral("footer"), &Pass::hasFooter, &Pass::footer},
        {QStringLiteral("thumbnail"), &Pass::hasThumbnail, &Pass::thumbnail},
    };

    QStringList entries;
    for (const Picture &picture : pictures)
        entries << picture.name + QLatin1String("@2x.png");
    const auto all = loadImages(entries);
    const auto none = loadImages({});
    for (const Picture &picture : pictures) {
        QVERIFY2((all.get()->*picture.presence)(), qPrintable(picture.name));
        // The ratio is passed explicitly because a call through a member pointer cannot use
        // default arguments.
        QCOMPARE((all.get()->*picture.accessor)(2).width(),
            entries.indexOf(picture.name + QLatin1String("@2x.png")) + 1);
        QVERIFY(!(none.get()->*picture.presence)());
        QVERIFY((none.get()->*picture.accessor)(1).isNull());
    }
}

// A pass made in code has no package behind it, so the lookups must cope without an archive. Ratio
// 0 and the huge ratio are asked as well because they take other routes than an ordinary request.
void tst_Images::constructedPassHasNoImages()
{
    const Pass pass(Pass::Generic);
    const BoardingPass boardingPass;
    // The cast gives both list elements the same pointer type, without which the loop's list could
    // not be deduced.
    for (const Pass *p : {&pass, static_cast<const Pass *>(&boardingPass)}) {
        QVERIFY(!p->hasImage(icon));
        QVERIFY(!p->hasIcon());
        QVERIFY(p->icon().isNull());
        QVERIFY(p->image(icon, 0).isNull());
        QVERIFY(p->image(icon, 4000000000u).isNull());
    }
}

// Runs on QCoreApplication; QImage needs no window system.
QTEST_GUILESS_MAIN(tst_Images)
#include "tst_images.moc"
