// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "barcodereader.h"
#include "passbuilder.h"
#include "testfolder.h"
#include "viewer.h"

#include <QtCore/QDirIterator>
#include <QtCore/QJsonArray>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <functional>

#include <sys/stat.h>

namespace {

// Numbers from 1: the prefix back with count 2 gives the keys back1 and back2, labels such as
// "back label 1" and values such as "back value 1". Tests look for these exact texts.
QJsonArray fields(const QString &prefix, int count)
{
    QJsonArray result;
    for (int i = 1; i <= count; ++i) {
        const QString number = QString::number(i);
        result.append(fieldJson(prefix + number, prefix + QStringLiteral(" label ") + number,
            QString(prefix + QStringLiteral(" value ") + number)));
    }
    return result;
}

// A pass of the given style with fields in every group, the pictures the style draws and
// a barcode.
QByteArray stylePackage(const QString &style, const QString &format)
{
    QJsonObject content {{QStringLiteral("headerFields"), fields(QStringLiteral("header"), 1)},
        {QStringLiteral("primaryFields"), fields(QStringLiteral("primary"), 2)},
        {QStringLiteral("secondaryFields"), fields(QStringLiteral("secondary"), 2)},
        {QStringLiteral("auxiliaryFields"), fields(QStringLiteral("auxiliary"), 2)},
        {QStringLiteral("backFields"), fields(QStringLiteral("back"), 2)}};
    // Only a boarding pass has a transit type.
    if (style == QLatin1String("boardingPass"))
        content.insert(QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir"));
    // The style is part of the message, as in MESSAGE-coupon, so a scan also proves that the right
    // pass was drawn.
    const QJsonObject barcode {{QStringLiteral("format"), format},
        {QStringLiteral("message"), QString(QStringLiteral("MESSAGE-") + style)},
        {QStringLiteral("altText"), QStringLiteral("Alt text")}};
    // Only the generic pass is voided; rendersEachStyle relies on that for the VOID mark. The
    // description is the style name, which startsAtBundleMember finds in the window title.
    QJsonObject json {{QStringLiteral("formatVersion"), 1}, {style, content},
        {QStringLiteral("description"), style},
        {QStringLiteral("logoText"), QStringLiteral("Logo text")},
        {QStringLiteral("backgroundColor"), QStringLiteral("rgb(40, 80, 120)")},
        {QStringLiteral("foregroundColor"), QStringLiteral("rgb(255, 255, 255)")},
        {QStringLiteral("voided"), style == QLatin1String("generic")}};
    json.insert(QStringLiteral("barcodes"), QJsonArray {barcode});
    return passPackage(json,
        {{QStringLiteral("logo.png"), pngBytes({60, 20}, Qt::white)},
            {QStringLiteral("strip.png"), pngBytes({320, 100}, Qt::darkCyan)},
            {QStringLiteral("thumbnail.png"), pngBytes({60, 80}, Qt::yellow)},
            {QStringLiteral("background.png"), pngBytes({90, 110}, Qt::darkMagenta)},
            {QStringLiteral("footer.png"), pngBytes({280, 15}, Qt::gray)}});
}

// Walks the item tree depth first and appends the text property of each visible item that has one.
// Visibility takes the parents into account, so nothing below a hidden item is collected.
void collectTexts(const QQuickItem *item, QStringList *texts)
{
    if (item->isVisible() && item->metaObject()->indexOfProperty("text") >= 0)
        texts->append(item->property("text").toString());
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children)
        collectTexts(child, texts);
}

// Delegates are not QObject children of their view, so the item tree is walked instead.
QQuickItem *findItem(const QQuickItem *item, const QString &name)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        // Tests each child before its descendants and returns the first match. The item the search
        // starts from is not tested itself, and null means not found.
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *findItem(const QQuickWindow *window, const char *name)
{
    return findItem(window->contentItem(), QLatin1String(name));
}

// Counts the given item too if it matches, then adds the counts of all its descendants, visible or
// not.
int countItems(const QQuickItem *item, const std::function<bool(const QQuickItem *)> &matches)
{
    int count = matches(item) ? 1 : 0;
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children)
        count += countItems(child, matches);
    return count;
}

int countItemsOfType(const QQuickWindow *window, const char *qmlType)
{
    return countItems(window->contentItem(), [qmlType](const QQuickItem *item) {
        // The class name of a type defined in QML carries a generated suffix, so only its
        // beginning can be compared. A type whose name merely starts the same would be counted as
        // well.
        return QByteArray(item->metaObject()->className()).startsWith(qmlType);
    });
}

// Looks for one clearly red pixel. Pure red (255, 0, 0) counts; white does not, because its green
// and blue are far above 60.
bool hasRed(const QImage &picture)
{
    // With this format each scan line can be read as an array of QRgb, whatever format the file
    // had.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (qRed(line[x]) > 200 && qGreen(line[x]) < 60 && qBlue(line[x]) < 60)
                return true;
        }
    }
    return false;
}

QStringList visibleTexts(const QQuickWindow *window)
{
    QStringList texts;
    collectTexts(window->contentItem(), &texts);
    return texts;
}

struct ThumbnailerRun
{
    // -1 stands for a crash, as no exit code the tests expect has that value.
    int exitCode = -1;
    QByteArray errors;
};

// The thumbnailer's picture of the sample pass, 64 pixels high, written to output.
ThumbnailerRun thumbnailSample(const QString &output,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
    const QString &workingDirectory = QString())
{
    QProcess thumbnailer;
    thumbnailer.setProcessEnvironment(environment);
    thumbnailer.setWorkingDirectory(workingDirectory);
    // The output may be a relative name, which the thumbnailer resolves against the working
    // directory set above.
    thumbnailer.start(QStringLiteral(TESSARY_THUMBNAILER),
        {QStringLiteral("-s"), QStringLiteral("64"), QStringLiteral(TESSARY_SAMPLE_PASS), output});
    if (!thumbnailer.waitForFinished(60000))
        thumbnailer.kill();
    return {thumbnailer.exitStatus() == QProcess::NormalExit ? thumbnailer.exitCode() : -1,
        thumbnailer.readAllStandardError()};
}

} // namespace

// Tests the viewer in two ways. Tests of the drawn card go through render(), which builds a
// TessaryViewer in this process, stores its picture in m_picture and returns the viewer, so that
// its items can be searched while it lives. Tests of the command line, hostile input and the
// thumbnailer start the real executables and judge exit code, messages and files. Both take their
// fixtures from m_dir, where data rows reuse names and so remove old output first.
class tst_Viewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rendersSamplePass();
    void rendersEachStyle_data();
    void rendersEachStyle();
    void backPictureHoldsEveryField();
    void showsLoadErrors();
    void fetchesNothingFromTheNetwork();
    void startsAtBundleMember();
    void createsOnlyShownCards();
    void hostileText_data();
    void hostileText();
    void escapesQtMessages_data();
    void escapesQtMessages();
    void keyboardAndMouse();
    void commandLine_data();
    void commandLine();
    void barcodeViewScans();
    void thumbnailer_data();
    void thumbnailer();
    void thumbnailerCutsTheNotch();
    void thumbnailerWritesInPlace();
    void thumbnailerRefusesOutput_data();
    void thumbnailerRefusesOutput();
    void thumbnailerLeavesNothing_data();
    void thumbnailerLeavesNothing();

private:
    QString writeFile(const QString &name, const QByteArray &data) const
    {
        return m_dir.write(name, data);
    }
    std::unique_ptr<TessaryViewer> render(
        const QStringList &files, bool back = false, int member = 0);

    TestFolder m_dir;
    // The picture of the latest render() call. The next call overwrites it, so a test that
    // compares two pictures has to keep what it needs from the first.
    QImage m_picture;
};

void tst_Viewer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Fixes the format of dates and numbers for viewers made in this process. Executables started
    // by the tests take their locale from the environment instead.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QVERIFY(QFileInfo::exists(QStringLiteral(TESSARY_SAMPLE_PASS)));
}

// Builds a viewer in screenshot mode and grabs its picture. The member counts from 0, unlike
// --member on the command line. An input that cannot be shown still returns a viewer, so the
// caller can ask it for the error; null means that create failed.
std::unique_ptr<TessaryViewer> tst_Viewer::render(const QStringList &files, bool back, int member)
{
    TessaryViewer::Options options;
    for (const QString &file : files)
        options.files.append(QUrl::fromLocalFile(file));
    options.screenshot = true;
    options.back = back;
    options.memberIndex = member;
    auto viewer = std::make_unique<TessaryViewer>(options);
    // Returns before the grab, so m_picture keeps its earlier content and the caller must check
    // the pointer first.
    if (!viewer->create())
        return {};
    m_picture = viewer->grab();
    return viewer;
}

void tst_Viewer::rendersSamplePass()
{
    // Turns any warning into a failure, which includes errors in QML bindings that would otherwise
    // just be logged.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const auto viewer = render({QStringLiteral(TESSARY_SAMPLE_PASS)});
    QVERIFY(viewer);
    QVERIFY(!viewer->hasError());
    QVERIFY(!m_picture.isNull());
    // Through a PNG file, as the viewer's --screenshot writes it.
    const QString file = m_dir.filePath(QStringLiteral("sample.png"));
    QVERIFY(m_picture.save(file, "PNG"));
    const QImage picture(file);
    QCOMPARE(picture.size(), m_picture.size());

    const QQuickItem *barcode = findItem(viewer->window(), "barcode");
    QVERIFY(barcode);
    // The decoder gets the saved and reloaded picture, so damage done by saving would show. Eight
    // pixels are added on each side because a scanner needs a light border around the code.
    const DecodedBarcode decoded
        = decodeBarcode(picture.copy(deviceRect(barcode).adjusted(-8, -8, 8, 8)));
    QVERIFY(decoded.found);
    QCOMPARE(decoded.format, ZXing::BarcodeFormat::QRCode);
    QCOMPARE(decoded.bytes, QByteArray("TSY-2026-0042|LIN|KEM|2026-12-24"));

    // Left of the fields, halfway down, there is nothing but the pass's background.
    const QQuickItem *card = findItem(viewer->window(), "passCard");
    QVERIFY(card);
    const QRect cardRect = deviceRect(card);
    QCOMPARE(picture.pixelColor(cardRect.left() + 5, cardRect.center().y()), QColor(30, 60, 110));

    const QStringList texts = visibleTexts(viewer->window());
    QVERIFY2(texts.contains(QStringLiteral("Lindau")), qPrintable(texts.join(u'|')));
    QVERIFY(texts.contains(QStringLiteral("Kempten")));
    QVERIFY(texts.contains(QStringLiteral("Tessary Rail")));
}

void tst_Viewer::rendersEachStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("back");

    // The two lists are paired by index, for instance coupon with PDF417 and eventTicket with
    // Aztec, so they must stay equally long. Between them the five pairs draw all four formats.
    const QStringList styles {QStringLiteral("boardingPass"), QStringLiteral("coupon"),
        QStringLiteral("eventTicket"), QStringLiteral("generic"), QStringLiteral("storeCard")};
    const QStringList formats {QStringLiteral("PKBarcodeFormatQR"),
        QStringLiteral("PKBarcodeFormatPDF417"), QStringLiteral("PKBarcodeFormatAztec"),
        QStringLiteral("PKBarcodeFormatCode128"), QStringLiteral("PKBarcodeFormatQR")};
    for (int i = 0; i < styles.size(); ++i) {
        QTest::addRow("%s front", qPrintable(styles.at(i)))
            << styles.at(i) << formats.at(i) << false;
        QTest::addRow("%s back", qPrintable(styles.at(i))) << styles.at(i) << formats.at(i) << true;
    }
}

void tst_Viewer::rendersEachStyle()
{
    QFETCH(QString, style);
    QFETCH(QString, format);
    QFETCH(bool, back);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    // The front row and the back row of a style write the same bytes under the same name, so
    // neither depends on the other.
    const QString file = writeFile(style + QLatin1String(".pkpass"), stylePackage(style, format));
    const auto viewer = render({file}, back);
    QVERIFY(viewer);
    QVERIFY(!viewer->hasError());
    QVERIFY(!m_picture.isNull());
    const QQuickItem *card = findItem(viewer->window(), "passCard");
    QVERIFY(card);
    QVERIFY(card->height() > 200);

    const QStringList texts = visibleTexts(viewer->window());
    if (back) {
        // Of the two back fields the second is looked for, which shows that the list did not stop
        // after the first. The checks that follow concern the front and do not apply here.
        QVERIFY2(texts.contains(QStringLiteral("back label 2")), qPrintable(texts.join(u'|')));
        return;
    }
    for (const char *text : {"Logo text", "primary value 1", "secondary value 2",
             "auxiliary value 2", "header value 1"})
        QVERIFY2(texts.contains(QLatin1String(text)), text);
    // Compares two booleans, so it fails both when the voided pass lacks the mark and when another
    // pass shows it.
    QCOMPARE(texts.contains(QStringLiteral("VOID")), style == QLatin1String("generic"));

    const QQuickItem *barcode = findItem(viewer->window(), "barcode");
    QVERIFY(barcode);
    QVERIFY(barcode->property("isValid").toBool());
    // This leaves Code 128 drawn but not scanned here, as generic is the style paired with it;
    // barcodeViewScans decodes one.
    if (style != QLatin1String("generic")) { // a voided pass dims its barcode
        const DecodedBarcode decoded
            = decodeBarcode(m_picture.copy(deviceRect(barcode).adjusted(-8, -8, 8, 8)));
        QVERIFY(decoded.found);
        QCOMPARE(decoded.bytes, (QStringLiteral("MESSAGE-") + style).toLatin1());
    }
}

// The picture of a back must grow with its content. Fifteen fields with a label and two lines each
// make 45 lines of text, more than the height of the front holds.
void tst_Viewer::backPictureHoldsEveryField()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QJsonArray back;
    for (int i = 1; i <= 15; ++i)
        back.append(fieldJson(QStringLiteral("b%1").arg(i), QStringLiteral("Back label %1").arg(i),
            QStringLiteral("First line\nSecond line of field %1").arg(i)));
    const QJsonObject json {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("generic"), QJsonObject {{QStringLiteral("backFields"), back}}}};
    const QString file = writeFile(QStringLiteral("longback.pkpass"), passPackage(json));

    const auto front = render({file});
    QVERIFY(front);
    // Taken now because the second render() replaces m_picture.
    const int frontHeight = m_picture.height();
    const auto viewer = render({file}, true);
    QVERIFY(viewer);
    QVERIFY(!m_picture.isNull());
    QVERIFY2(m_picture.height() > frontHeight, "the picture of the back grows");
    // The last field lies inside the picture.
    const QQuickItem *card = findItem(viewer->window(), "passCard");
    QVERIFY(card);
    const QRect cardRect = deviceRect(card);
    QVERIFY(cardRect.bottom() < m_picture.height());
    QStringList texts;
    // Collects from the card alone, so that a text elsewhere in the window cannot stand in for the
    // last field.
    collectTexts(card, &texts);
    QVERIFY(texts.contains(QStringLiteral("Back label 15")));
    // The card must be at least as tall as the full content of its back, otherwise part of the
    // text could only be reached by scrolling.
    QVERIFY(card->height() >= card->property("backSide")
                                  .value<QQuickItem *>()
                                  ->property("contentImplicitHeight")
                                  .toReal());
}

void tst_Viewer::showsLoadErrors()
{
    const QString broken = writeFile(QStringLiteral("broken.pkpass"), QByteArray("not a pass"));
    const QString good = writeFile(QStringLiteral("good.pkpass"),
        stylePackage(QStringLiteral("coupon"), QStringLiteral("PKBarcodeFormatQR")));
    // The broken file comes first and is therefore the one shown. The good one after it must not
    // hide the error.
    const auto viewer = render({broken, good});
    QVERIFY(viewer);
    QVERIFY(viewer->hasError());
    QVERIFY(!m_picture.isNull());
    // A file that fails to load keeps an entry of its own, so two files give two cards.
    QCOMPARE(viewer->window()->property("cards").toList().size(), 2);
    const QQuickItem *message = findItem(viewer->window(), "errorText");
    QVERIFY(message);
    QVERIFY(message->isVisible());
    // The message names the file without its folder.
    QVERIFY2(message->property("text").toString().startsWith(QStringLiteral("broken.pkpass: ")),
        qPrintable(message->property("text").toString()));
    // The error shows instead of a blank window: its card is drawn where a pass would be.
    QVERIFY(m_picture.pixelColor(deviceRect(message).center()) != m_picture.pixelColor(2, 2));
}

void tst_Viewer::fetchesNothingFromTheNetwork()
{
    // Never accepts anything: a fetch of the picture would show up as a pending connection.
    // Listening without a port lets the system choose a free one, which goes into the image
    // address below.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString image
        = QStringLiteral("<img src=\"http://127.0.0.1:%1/pixel.png\">").arg(server.serverPort());
    QJsonObject back = fieldJson(QStringLiteral("news"), QStringLiteral("News"),
        QString(QStringLiteral("<b>Hello</b>") + image));
    const QJsonObject json {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("generic"),
            QJsonObject {{QStringLiteral("backFields"), QJsonArray {back}}}}};
    const QString file = writeFile(QStringLiteral("tracking.pkpass"), passPackage(json));
    const auto viewer = render({file}, true);
    QVERIFY(viewer);
    QVERIFY(!m_picture.isNull());
    // Shows that the field with the markup was really drawn; without this, the missing connection
    // would prove nothing.
    QVERIFY(visibleTexts(viewer->window()).join(u' ').contains(QLatin1String("Hello")));
    // Runs the event loop for a while, so that a request started late would still be noticed.
    QTest::qWait(200);
    QVERIFY(!server.hasPendingConnections());
}

void tst_Viewer::startsAtBundleMember()
{
    ZipWriter zip;
    zip.addFile(QStringLiteral("1.pkpass"),
        stylePackage(QStringLiteral("coupon"), QStringLiteral("PKBarcodeFormatQR")));
    zip.addFile(QStringLiteral("2.pkpass"),
        stylePackage(QStringLiteral("storeCard"), QStringLiteral("PKBarcodeFormatQR")));
    const QString bundle = writeFile(QStringLiteral("two.pkpasses"), zip.data());

    // Index 1 is the second member. Its description is storeCard, nine letters, so the first nine
    // letters of the title tell which pass is shown.
    const auto viewer = render({bundle}, false, 1);
    QVERIFY(viewer);
    QVERIFY(!m_picture.isNull());
    QCOMPARE(viewer->window()->property("title").toString().left(9), QStringLiteral("storeCard"));

    // One past the end of two members. Creating the viewer succeeds, the grab gives a null
    // picture, and the error names the member as 3, counted from 1.
    const auto outOfRange = render({bundle}, false, 2);
    QVERIFY(outOfRange);
    QVERIFY(m_picture.isNull());
    QVERIFY(outOfRange->errorString().contains(QLatin1String("3")));
}

// The window must know every pass of a bundle as data but build items just for the one in view, so
// that a large bundle does not cost a card for each member.
void tst_Viewer::createsOnlyShownCards()
{
    ZipWriter zip;
    for (const char *name : {"1.pkpass", "2.pkpass", "3.pkpass", "4.pkpass"})
        zip.addFile(QLatin1String(name),
            stylePackage(QStringLiteral("coupon"), QStringLiteral("PKBarcodeFormatQR")));
    const QString bundle = writeFile(QStringLiteral("four.pkpasses"), zip.data());

    // The third of four has a neighbour on either side, so a list that prepared neighbours in
    // advance would be caught by the count.
    const auto front = render({bundle}, false, 2);
    QVERIFY(front);
    QVERIFY(!m_picture.isNull());
    QCOMPARE(front->window()->property("cards").toList().size(), 4);
    QCOMPARE(countItemsOfType(front->window(), "PassCard"), 1);
    // The back is built when the pass is turned over, not before.
    QCOMPARE(countItemsOfType(front->window(), "PassBack"), 0);

    const auto back = render({bundle}, true, 2);
    QVERIFY(back);
    QCOMPARE(countItemsOfType(back->window(), "PassCard"), 1);
    QCOMPARE(countItemsOfType(back->window(), "PassBack"), 1);

    // A thumbnail reads the first member only.
    TessaryViewer::Options options;
    options.files = {QUrl::fromLocalFile(bundle)};
    options.screenshot = true;
    // Stops reading after one member, so the cards list has one entry and not four.
    options.maximumPasses = 1;
    TessaryViewer first(options);
    QVERIFY(first.create());
    QVERIFY(!first.grab().isNull());
    QCOMPARE(first.window()->property("cards").toList().size(), 1);
}

// The program column may carry options after a space. FIFO and PICTURE are placeholders for paths
// in the temporary folder; hostileText() fills them in and creates the files.
void tst_Viewer::hostileText_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("logoText");
    QTest::addColumn<QString>("backKey");
    QTest::addColumn<QString>("backText");

    const QString viewer = QStringLiteral("viewer --back");
    const QString thumbnailer = QStringLiteral("thumbnailer");
    const QString value = QStringLiteral("value");
    const QString attributed = QStringLiteral("attributedValue");
    // Reading /dev/zero never reaches an end, and opening a FIFO that has no writer blocks. Either
    // would keep the program busy until the time limit in hostileText().
    const QString zero = QStringLiteral("<b>x</b><img src=\"file:///dev/zero\">");
    const QString fifo = QStringLiteral("<b>x</b><img src=\"file://FIFO\">");
    // Loads quickly if it is read at all, so the sign here is not a hang but red in the finished
    // picture.
    const QString picture = QStringLiteral("<img src=\"file://PICTURE\" width=300 height=300>");
    const QString passwd = QStringLiteral("<img src=\"/etc/passwd\"><a href=\"/etc/passwd\">x</a>");
    // No tag is closed, so each repetition nests inside the one before, 5000 levels deep.
    const QString tables = QStringLiteral("<table><tr><td>").repeated(5000);
    const QString lists = QStringLiteral("<ul><li>").repeated(20000) + QStringLiteral("x");
    const QString divisions = QStringLiteral("<div>").repeated(20000) + QStringLiteral("x");

    // Pictures the markup names
    QTest::newRow("/dev/zero in a value") << viewer << QString() << value << zero;
    QTest::newRow("/dev/zero in an attributed value") << viewer << QString() << attributed << zero;
    QTest::newRow("FIFO in a value") << viewer << QString() << value << fifo;
    QTest::newRow("FIFO in an attributed value") << viewer << QString() << attributed << fifo;
    QTest::newRow("FIFO in the logo text") << thumbnailer << fifo << value << QString();
    QTest::newRow("FIFO in the logo text, viewer")
        << QStringLiteral("viewer") << fifo << value << QString();
    QTest::newRow("local picture in a value") << viewer << QString() << value << picture;
    QTest::newRow("local picture in an attributed value")
        << viewer << QString() << attributed << picture;
    QTest::newRow("local picture in the logo text") << thumbnailer << picture << value << QString();
    QTest::newRow("/etc/passwd") << viewer << QString() << attributed << passwd;
    // Nesting
    QTest::newRow("5000 nested tables in a value") << viewer << QString() << value << tables;
    QTest::newRow("5000 nested tables in an attributed value")
        << viewer << QString() << attributed << tables;
    QTest::newRow("5000 nested tables in the logo text")
        << thumbnailer << tables << value << QString();
    QTest::newRow("20000 nested lists") << viewer << QString() << attributed << lists;
    QTest::newRow("20000 nested divisions") << viewer << QString() << value << divisions;
}

// Pass text names no file that is read and no markup that is laid out.
void tst_Viewer::hostileText()
{
    QFETCH(QString, program);
    QFETCH(QString, logoText);
    QFETCH(QString, backKey);
    QFETCH(QString, backText);

    const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
    // Made by the first row and reused by the others. No writer ever opens it.
    QVERIFY(QFileInfo::exists(fifo) || m_dir.makeFifo(QStringLiteral("fifo")));
    const QString picture = writeFile(QStringLiteral("red.png"), pngBytes({300, 300}, Qt::red));
    // Takes the text by value, so the replacement works on a copy.
    auto placed = [&](QString text) {
        return text.replace(QLatin1String("FIFO"), fifo).replace(QLatin1String("PICTURE"), picture);
    };
    // The row chooses the key, so the same markup reaches the pass as value or as attributedValue.
    QJsonObject back {{QStringLiteral("key"), QStringLiteral("terms")},
        {QStringLiteral("label"), QStringLiteral("Terms")}, {backKey, placed(backText)}};
    // The barcode makes the card tall enough to show the back's first field.
    const QJsonObject barcode {{QStringLiteral("format"), QStringLiteral("PKBarcodeFormatQR")},
        {QStringLiteral("message"), QString(40, u'x')}};
    // The white background matters for the last check: red in the picture can then come only from
    // the image file.
    const QJsonObject json = genericPass({{QStringLiteral("logoText"), placed(logoText)},
        {QStringLiteral("barcodes"), QJsonArray {barcode}},
        {QStringLiteral("backgroundColor"), QStringLiteral("rgb(255, 255, 255)")},
        {QStringLiteral("generic"),
            QJsonObject {{QStringLiteral("backFields"), QJsonArray {back}}}}});
    const QString file = writeFile(QStringLiteral("hostile.pkpass"), passPackage(json));
    const QString output = m_dir.filePath(QStringLiteral("hostile.png"));
    QFile::remove(output);

    // Splits "viewer --back" into the program, which is taken off, and the option, which stays as
    // the first argument.
    QStringList arguments = program.split(u' ');
    const QString executable = arguments.takeFirst() == QLatin1String("thumbnailer")
        ? QStringLiteral(TESSARY_THUMBNAILER)
        : QStringLiteral(TESSARY_VIEWER);
    // The two programs order their files differently: the thumbnailer takes the input and then the
    // output, the viewer the output right after --screenshot.
    if (executable == QLatin1String(TESSARY_THUMBNAILER))
        arguments << QStringLiteral("-s") << QStringLiteral("512") << file << output;
    else
        arguments << QStringLiteral("--screenshot") << output << file;
    QProcess process;
    process.start(executable, arguments);
    // The time limit is the test for a hang. The process is killed before the check below reports
    // it, so none is left running.
    const bool finished = process.waitForFinished(60000);
    if (!finished)
        process.kill();
    QVERIFY2(finished, "hangs");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QImage shot(output);
    // Ending normally is not enough: the pass must still be drawn in spite of the markup.
    QVERIFY(!shot.isNull());
    QVERIFY2(!hasRed(shot), "draws a local picture");
}

void tst_Viewer::escapesQtMessages_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("viewer") << QStringLiteral(TESSARY_VIEWER);
    QTest::newRow("thumbnailer") << QStringLiteral(TESSARY_THUMBNAILER);
}

// Qt names the platform it cannot find in a message of its own.
void tst_Viewer::escapesQtMessages()
{
    QFETCH(QString, program);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A platform name with an escape sequence and a bell character, which Qt repeats in its
    // message on standard error.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("\x1b[31mred\x07"));
    process.setProcessEnvironment(environment);
    process.start(program,
        {QStringLiteral("--screenshot"), m_dir.filePath(QStringLiteral("x.png")),
            QStringLiteral(TESSARY_SAMPLE_PASS), m_dir.filePath(QStringLiteral("y.png"))});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray errors = process.readAllStandardError();
    // The escape character must come out as the two characters \e and the bell as \x07, so the
    // name stays readable but cannot act on a terminal.
    QVERIFY2(errors.contains("\\e[31mred\\x07"), errors.constData());
    QVERIFY2(!errors.contains('\x1b') && !errors.contains('\x07'), errors.constData());
}

void tst_Viewer::keyboardAndMouse()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Without the screenshot option this is the interactive window, here with two passes to move
    // between.
    TessaryViewer::Options options;
    options.files = {QUrl::fromLocalFile(QStringLiteral(TESSARY_SAMPLE_PASS)),
        QUrl::fromLocalFile(writeFile(QStringLiteral("keys.pkpass"),
            stylePackage(QStringLiteral("eventTicket"), QStringLiteral("PKBarcodeFormatQR"))))};
    TessaryViewer viewer(options);
    QVERIFY(viewer.create());
    QQuickWindow *window = viewer.window();
    // Key and mouse events need a window that is on the screen. The passes load afterwards, hence
    // the wait for loaded and for the count.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(window->property("loaded").toBool());
    const QQuickItem *list = findItem(window, "passList");
    QVERIFY(list);
    QTRY_COMPARE(list->property("count").toInt(), 2);

    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(list->property("currentIndex").toInt(), 1);
    QTest::keyClick(window, Qt::Key_Right); // stays at the last pass
    QCOMPARE(list->property("currentIndex").toInt(), 1);
    QTest::keyClick(window, Qt::Key_Home);
    QCOMPARE(list->property("currentIndex").toInt(), 0);
    // Home went back to the first pass, and the title has to follow it. The check retries, as the
    // title need not change within the key press.
    QTRY_COMPARE(window->property("title").toString(),
        QStringLiteral("Ticket from Lindau to Kempten \u2013 Tessary"));

    // The card of the first pass, which is current again after Home. The flip checks below all
    // look at this object.
    const QObject *card = window->property("currentCard").value<QObject *>();
    QVERIFY(card);
    // Space, Return and F each turn the card over from either side, while Escape leads back to the
    // front. The four presses give back, front, back, front.
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(card->property("flipped").toBool());
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(!card->property("flipped").toBool());
    QTest::keyClick(window, Qt::Key_F);
    QVERIFY(card->property("flipped").toBool());
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!card->property("flipped").toBool());

    // B shows the barcode alone; Escape goes back to the card, and the keys to the passes.
    QTest::keyClick(window, Qt::Key_B);
    QVERIFY(window->property("presenting").toBool());
    // The key sets presenting at once, but the view may be created later, so its item is waited
    // for.
    QTRY_VERIFY(findItem(window, "barcodeView"));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->property("presenting").toBool());
    // From a control of the card, the arrows go to the next pass, and the keys with them.
    QTest::keyClick(window, Qt::Key_Tab);
    // Makes sure that Tab really moved the focus to a control; otherwise the next key would go to
    // the list anyway.
    QVERIFY(window->activeFocusItem() != list);
    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(list->property("currentIndex").toInt(), 1);
    // With the focus back on the list, the Home key that follows is handled there.
    QCOMPARE(window->activeFocusItem(), list);
    // Returns to the first pass, so that the card held since the flip checks is again the one
    // under the mouse.
    QTest::keyClick(window, Qt::Key_Home);

    // A double click anywhere on the pass turns it over too.
    const auto *cardItem = qobject_cast<const QQuickItem *>(card);
    // Mouse events take window coordinates, so the point is mapped from the card. It lies in the
    // middle across and a third of the way down.
    const QPoint centre
        = cardItem->mapToScene(QPointF(cardItem->width() / 2, cardItem->height() / 3)).toPoint();
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(card->property("flipped").toBool());
}

void tst_Viewer::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Kept apart from the exit code, because a file that cannot be loaded exits with 1 and still
    // writes a picture, the one that shows the error.
    QTest::addColumn<bool>("writesPicture");

    const QString sample = QStringLiteral(TESSARY_SAMPLE_PASS);
    QTest::newRow("front") << QStringList {sample} << 0 << true;
    QTest::newRow("back") << QStringList {QStringLiteral("--back"), sample} << 0 << true;
    // Members count from 1 and run on across files: two files with one pass each make 2 the second
    // file. 3 is past the end and exits with 1, while 0 can never be valid and is refused as a
    // usage error with 2.
    QTest::newRow("member 2 of two files")
        << QStringList {QStringLiteral("--member"), QStringLiteral("2"), sample, sample} << 0
        << true;
    QTest::newRow("no such member") << QStringList {QStringLiteral("--member"), QStringLiteral("3"),
        sample, sample} << 1 << false;
    QTest::newRow("missing file shows its error")
        << QStringList {QStringLiteral("missing.pkpass")} << 1 << true;
    // Without a file, the wallet in the user's data folder, made when missing.
    QTest::newRow("no file: the wallet") << QStringList {} << 0 << true;
    QTest::newRow("import without files") << QStringList {QStringLiteral("--import")} << 2 << false;
    // No such file exists, so its name appears in the error message, where the escape sequence
    // must not come out raw.
    QTest::newRow("control characters in a name")
        << QStringList {QStringLiteral("evil\x1b]0;title\x07.pkpass")} << 1 << true;
    QTest::newRow("bad member") << QStringList {QStringLiteral("--member"), QStringLiteral("0"),
        sample} << 2 << false;
}

void tst_Viewer::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, writesPicture);

    const QString output = m_dir.filePath(QStringLiteral("cli.png"));
    // Whether the file exists is part of the result, so a picture from an earlier row must not be
    // left.
    QFile::remove(output);
    QProcess viewer;
    // Relative names in the rows, such as missing.pkpass, are looked up in this folder.
    viewer.setWorkingDirectory(m_dir.path());
    // The user's own wallet stays untouched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    viewer.setProcessEnvironment(environment);
    viewer.start(QStringLiteral(TESSARY_VIEWER),
        QStringList {QStringLiteral("--screenshot"), output} + arguments);
    QVERIFY(viewer.waitForFinished(60000));
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.exitCode(), exitCode);
    QCOMPARE(QFileInfo::exists(output), writesPicture);
    const QByteArray errors = viewer.readAllStandardError();
    if (exitCode != 0)
        QVERIFY(errors.contains("tessary-viewer: "));
    // Checked for each row, also those that succeed.
    QVERIFY2(!errors.contains('\x1b') && !errors.contains('\x07'), errors.constData());
    if (writesPicture)
        QVERIFY(QImage(output).width() > 300);
    // The run without a file must have created the wallet below the data folder set above.
    if (arguments.isEmpty())
        QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("data/tessary-viewer/passes"))).isDir());
}

// A Code 128 of 32 letters is too wide for a card at one pixel a module; --barcode shows it
// alone, and the picture scans.
void tst_Viewer::barcodeViewScans()
{
    // In the code set for plain text, 32 characters plus start and check character are 34 symbols
    // of 11 modules, and the stop has 13: 387 modules before any margin.
    const QString message = QStringLiteral("TSY2026LINDAUKEMPTENSECONDCLASSX");
    const QJsonObject json = genericPass({{QStringLiteral("barcodes"),
        QJsonArray {
            QJsonObject {{QStringLiteral("format"), QStringLiteral("PKBarcodeFormatCode128")},
                {QStringLiteral("message"), message},
                {QStringLiteral("altText"), QStringLiteral("Ticket")}}}}});
    const QString file = writeFile(QStringLiteral("long-code.pkpass"), passPackage(json));
    const QString output = m_dir.filePath(QStringLiteral("barcode.png"));
    QProcess viewer;
    viewer.start(QStringLiteral(TESSARY_VIEWER),
        {QStringLiteral("--barcode"), QStringLiteral("--screenshot"), output, file});
    QVERIFY(viewer.waitForFinished(60000));
    QCOMPARE(viewer.exitCode(), 0);
    const QImage picture(output);
    // The picture has a size of its own in this mode, not that of a card, which leaves room for
    // two pixels a module.
    QCOMPARE(picture.size(), QSize(800, 600));
    const DecodedBarcode decoded = decodeBarcode(picture);
    QVERIFY(decoded.found);
    QCOMPARE(decoded.bytes, message.toLatin1());
}

void tst_Viewer::thumbnailer_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("128") << QStringLiteral(TESSARY_SAMPLE_PASS) << 128 << 0;
    QTest::newRow("512") << QStringLiteral(TESSARY_SAMPLE_PASS) << 512 << 0;
    // A relative name, found through the working directory. An unreadable pass gives 1, an
    // impossible size gives 2.
    QTest::newRow("not a pass") << QStringLiteral("broken.pkpass") << 128 << 1;
    QTest::newRow("size 0") << QStringLiteral(TESSARY_SAMPLE_PASS) << 0 << 2;
}

void tst_Viewer::thumbnailer()
{
    QFETCH(QString, input);
    QFETCH(int, size);
    QFETCH(int, exitCode);

    writeFile(QStringLiteral("broken.pkpass"), QByteArray("not a pass"));
    const QString output = m_dir.filePath(QStringLiteral("thumbnail.png"));
    QFile::remove(output);
    QProcess thumbnailer;
    thumbnailer.setWorkingDirectory(m_dir.path());
    thumbnailer.start(QStringLiteral(TESSARY_THUMBNAILER),
        {QStringLiteral("-s"), QString::number(size), input, output});
    QVERIFY(thumbnailer.waitForFinished(60000));
    QCOMPARE(thumbnailer.exitCode(), exitCode);
    // A failed run must not leave a picture behind, not even an empty one.
    QCOMPARE(QFileInfo::exists(output), exitCode == 0);
    if (exitCode != 0)
        return;
    const QImage thumbnail(output);
    // The requested size limits the longer side, which for an upright pass is the height.
    QCOMPARE(std::max(thumbnail.width(), thumbnail.height()), size);
    QVERIFY(thumbnail.width() < thumbnail.height()); // a pass stands upright
    // Corners outside the rounded card stay transparent; the middle is the pass's colour.
    QCOMPARE(thumbnail.pixelColor(0, 0).alpha(), 0);
    // Two pixels in from the left edge at half height, clear of both the rounded corners and the
    // fields.
    QCOMPARE(thumbnail.pixelColor(2, thumbnail.height() / 2).rgb(), QColor(30, 60, 110).rgb());
    // Where the viewer has its control that turns the card over, the thumbnail shows the card.
    const qreal scale = thumbnail.height() / 440.0;
    QCOMPARE(thumbnail.pixelColor(qRound(300 * scale), qRound(420 * scale)).rgb(),
        QColor(30, 60, 110).rgb());
}

void tst_Viewer::thumbnailerCutsTheNotch()
{
    const QString input = writeFile(QStringLiteral("notched.pkpass"),
        stylePackage(QStringLiteral("eventTicket"), QStringLiteral("PKBarcodeFormatQR")));
    const QString output = m_dir.filePath(QStringLiteral("notched.png"));
    QProcess thumbnailer;
    // At this size the scale is 1, so the pixel positions below are those of the card itself.
    thumbnailer.start(QStringLiteral(TESSARY_THUMBNAILER),
        {QStringLiteral("-s"), QStringLiteral("440"), input, output});
    QVERIFY(thumbnailer.waitForFinished(60000));
    QCOMPARE(thumbnailer.exitCode(), 0);
    const QImage thumbnail(output);
    QCOMPARE(thumbnail.height(), 440);
    const int middle = thumbnail.width() / 2;
    // Transparent in the notch at the middle of the top edge, the card's colour beside it
    QCOMPARE(thumbnail.pixelColor(middle, 2).alpha(), 0);
    // Together with the next check this bounds the notch: at the middle it ends above row 24, and
    // near the top edge it reaches less than 40 pixels to the left.
    QCOMPARE(thumbnail.pixelColor(middle, 24).alpha(), 255);
    QCOMPARE(thumbnail.pixelColor(middle - 40, 2).alpha(), 255);
}

// A file manager such as tumbler makes the output file, keeps it open and reads the picture back
// through its own handle once the thumbnailer is done.
void tst_Viewer::thumbnailerWritesInPlace()
{
    // A folder of its own, so that the listing at the end shows nothing from other tests.
    const QTemporaryDir folder;
    const QString output = QDir(folder.path()).filePath(QStringLiteral("held.png"));
    // The open handle belongs to this file, not to its name. If the thumbnailer put a new file in
    // its place, the handle would still read the old bytes.
    QFile held(output);
    QVERIFY(held.open(QIODevice::ReadWrite));
    // Far more than a picture 64 pixels high needs, so leftover bytes behind it would show in the
    // size.
    QCOMPARE(held.write(QByteArray(100000, 'x')), 100000);
    // The bytes must be in the file itself before the other process opens it.
    QVERIFY(held.flush());

    QCOMPARE(thumbnailSample(output).exitCode, 0);
    // Writing left the position at 100000, so it goes back to the start before reading.
    QVERIFY(held.seek(0));
    const QByteArray png = held.readAll();
    QVERIFY(png.size() < 100000); // the old bytes are cut away, not written over in part
    QImage picture;
    QVERIFY(picture.loadFromData(png, "PNG"));
    QCOMPARE(picture.height(), 64);
    // Shows that no temporary file was left beside the output.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList {QStringLiteral("held.png")});
}

void tst_Viewer::thumbnailerRefusesOutput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symbolic link") << QStringLiteral("link");
    QTest::newRow("dangling symbolic link") << QStringLiteral("dangling");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("folder") << QStringLiteral("folder");
}

// Nothing is written through a link, and a FIFO without a reader does not block the writer.
void tst_Viewer::thumbnailerRefusesOutput()
{
    QFETCH(QString, kind);
    const QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString output = dir.filePath(QStringLiteral("out.png"));
    const QString target = dir.filePath(QStringLiteral("target"));
    // Only here does the target exist. Its content must survive, while for the dangling link the
    // target must not come into being.
    if (kind == QLatin1String("link")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("keep"), 4);
    }
    if (kind == QLatin1String("link") || kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(target, output));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(output).constData(), 0600), 0);
    else
        QVERIFY(dir.mkdir(QStringLiteral("out.png")));

    // All four kinds end in the same way. For the FIFO, a thumbnailer that waited for a reader
    // would be caught by the time limit in thumbnailSample().
    const ThumbnailerRun run = thumbnailSample(output);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.errors.contains("cannot write the picture"));
    if (kind == QLatin1String("link")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep"));
    }
    if (kind == QLatin1String("dangling"))
        QVERIFY(!QFileInfo::exists(target));
}

void tst_Viewer::thumbnailerLeavesNothing_data()
{
    QTest::addColumn<QString>("runtimeFolder");
    QTest::newRow("no XDG_RUNTIME_DIR") << QString();
    // As in a file manager's sandbox, which shows the caller's environment but not its folders
    QTest::newRow("XDG_RUNTIME_DIR not visible") << QStringLiteral("missing");
    // Created with the default permissions, unlike private, which is limited to its owner.
    QTest::newRow("XDG_RUNTIME_DIR open to others") << QStringLiteral("open");
    QTest::newRow("usable XDG_RUNTIME_DIR") << QStringLiteral("private");
}

// No runtime folder, cache or temporary file is made anywhere the thumbnailer can write: in
// the temporary folder, the home folder, the runtime folder or beside the output.
void tst_Viewer::thumbnailerLeavesNothing()
{
    QFETCH(QString, runtimeFolder);
    const QTemporaryDir sandbox;
    const QDir dir(sandbox.path());
    // The folder missing is left out on purpose: one row names it as the runtime folder, and it
    // must not exist.
    for (const QString &name : {QStringLiteral("tmp"), QStringLiteral("home"),
             QStringLiteral("output"), QStringLiteral("open"), QStringLiteral("private")})
        QVERIFY(dir.mkdir(name));
    // Qt expects a runtime folder that its owner alone can use, and complains about other
    // permissions.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("private")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
    environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    // Without these variables their defaults lie below HOME, which is now in the sandbox, so a
    // stray cache or settings file would appear in the listing.
    for (const char *name :
        {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        environment.remove(QLatin1String(name));
    if (!runtimeFolder.isEmpty())
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(runtimeFolder));

    // The output is a bare file name, so it lands in the folder output, the working directory of
    // the run.
    const ThumbnailerRun run = thumbnailSample(
        QStringLiteral("thumbnail.png"), environment, dir.filePath(QStringLiteral("output")));
    QCOMPARE(run.exitCode, 0);
    // No output at all is allowed, so a warning from Qt about the runtime folder fails the test
    // too.
    QCOMPARE(run.errors, QByteArray());

    QStringList made;
    // Goes through all levels and includes hidden entries, as caches and temporary files often
    // start with a dot.
    QDirIterator it(sandbox.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        made.append(dir.relativeFilePath(it.next()));
    // The iterator promises no order, and the comparison below needs one.
    made.sort();
    // The five folders made above and the picture, nothing else. This also shows that the
    // thumbnailer did not create the folder missing.
    QCOMPARE(made,
        QStringList({QStringLiteral("home"), QStringLiteral("open"), QStringLiteral("output"),
            QStringLiteral("output/thumbnail.png"), QStringLiteral("private"),
            QStringLiteral("tmp")}));
}

// Unlike the printing test, this one opens windows in its own process and therefore needs a GUI
// application and a platform to run on.
QTEST_MAIN(tst_Viewer)
#include "tst_viewer.moc"
