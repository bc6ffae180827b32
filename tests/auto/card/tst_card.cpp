// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "cardwindow.h"
#include "itemtree.h"
#include "passbuilder.h"

#include <QtCore/QDateTime>
#include <QtCore/QDirIterator>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QScopeGuard>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextDocument>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickTextDocument>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using Tessary::Pass;

namespace {

// Tests the PassCard QML item by laying out passes built in memory, and pass files from a folder,
// and measuring what appears. JSON becomes a package, show loads it into m_pass and puts the card
// into m_window, and the tests then find items by object name and compare their scene rectangles,
// fonts, colours and properties. The engine, its FieldFormatter singleton and the default locale
// outlive a single test, so a test that changes them has to put them back. init drops the window
// and the pass and resets the layout direction before each test.
QJsonArray fields(const QString &prefix, int count, const QJsonObject &extra = {})
{
    QJsonArray result;
    for (int i = 1; i <= count; ++i) {
        const QString number = QString::number(i);
        // With the prefix "head" the first field has the key "head1", the label "head 1" and the
        // value "hea1". Values this short fit at full size, so tests of counts and places are not
        // disturbed by shrinking.
        result.append(fieldJson(prefix + number, prefix + QStringLiteral(" ") + number,
            QString(prefix.left(3) + number), extra));
    }
    return result;
}

// The two flags add a picture to the package. The logo, thumbnail and footer are in every package,
// whether or not the style draws them.
struct StyleCase
{
    QString style;
    bool strip = false;
    bool background = false;
};

// A pass of the style with two fields in every area, a large logo, the pictures the style may
// draw and a QR code.
QByteArray stylePackage(const StyleCase &style, int fieldCount = 2)
{
    // fieldCount applies to the secondary and auxiliary areas alone; the header has one field and
    // the primary area two in every case.
    QJsonObject content {{QStringLiteral("headerFields"), fields(QStringLiteral("head"), 1)},
        {QStringLiteral("primaryFields"), fields(QStringLiteral("prim"), 2)},
        {QStringLiteral("secondaryFields"), fields(QStringLiteral("seco"), fieldCount)},
        {QStringLiteral("auxiliaryFields"), fields(QStringLiteral("auxi"), fieldCount)}};
    // Has to happen before json is built, because json takes a copy of content.
    if (style.style == QLatin1String("boardingPass"))
        content.insert(QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir"));
    const QJsonObject json {{QStringLiteral("formatVersion"), 1}, {style.style, content},
        {QStringLiteral("description"), style.style},
        {QStringLiteral("backgroundColor"), QStringLiteral("rgb(240, 240, 240)")},
        {QStringLiteral("barcodes"),
            QJsonArray {
                QJsonObject {{QStringLiteral("format"), QStringLiteral("PKBarcodeFormatQR")},
                    {QStringLiteral("message"), QStringLiteral("MESSAGE")}}}}};
    // The sizes are chosen against the boxes the card scales into: the 400 by 100 logo comes out
    // as 160 by 40, the 120 by 180 thumbnail as 60 by 90, and the 286 by 15 footer keeps its size.
    // styleGeometry relies on these numbers.
    PackageFiles files {{QStringLiteral("logo.png"), pngBytes({400, 100}, Qt::darkBlue)},
        {QStringLiteral("thumbnail.png"), pngBytes({120, 180}, Qt::yellow)},
        {QStringLiteral("footer.png"), pngBytes({286, 15}, Qt::gray)}};
    // A square strip: the card shows only the strip area's band of it.
    if (style.strip)
        files.append({QStringLiteral("strip.png"), pngBytes({375, 375}, Qt::darkCyan)});
    if (style.background)
        files.append({QStringLiteral("background.png"), pngBytes({180, 220}, Qt::darkMagenta)});
    return passPackage(json, files);
}

// A pass of the newer layouts: a poster event ticket with seats, a semantic boarding pass and a
// poster generic pass, each with the pictures it draws and a QR code.
QByteArray schemePackage(const QString &scheme, const QJsonObject &moreSemantics = {},
    const PackageFiles &otherFiles = {}, const QJsonObject &moreKeys = {})
{
    // The keys all three layouts share. Later inserts replace a key of the same name, which is how
    // the boarding pass gets black text instead of this white.
    QJsonObject json = jsonObject(R"json({"formatVersion": 1, "description": "d",
        "organizationName": "Org", "foregroundColor": "rgb(255, 255, 255)",
        "barcodes": [{"format": "PKBarcodeFormatQR", "message": "M"}]})json");
    QJsonObject semantics;
    // Twice the 126 by 30 that schemeGeometry expects on the card.
    PackageFiles files {{QStringLiteral("primaryLogo.png"), pngBytes({252, 60}, Qt::red)}};
    if (scheme == u"posterEventTicket") {
        json.insert(QStringLiteral("eventTicket"), QJsonObject());
        semantics = jsonObject(R"json({"eventName": "South Bay Jazz Festival",
            "venueName": "The Stadium", "venueRegionName": "Springfield",
            "eventStartDate": "2025-11-08T20:00:00Z", "eventEndDate": "2025-11-09T23:00:00Z",
            "seats": [{"seatSection": "100", "seatRow": "3", "seatNumber": "5"},
                      {"seatSection": "100", "seatRow": "3", "seatNumber": "6"}]})json");
        files.append({QStringLiteral("artwork.png"), pngBytes({358, 448}, Qt::darkBlue)});
        files.append({QStringLiteral("secondaryLogo.png"), pngBytes({135, 12}, Qt::yellow)});
    } else if (scheme == u"semanticBoardingPass") {
        json.insert(QStringLiteral("boardingPass"),
            QJsonObject {{QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir")}});
        json.insert(QStringLiteral("foregroundColor"), QStringLiteral("rgb(0, 0, 0)"));
        // The departure and destination zones differ on purpose: a time shown in the wrong
        // airport's zone, or in the viewer's, then gives a different text.
        semantics = jsonObject(R"json({"airlineCode": "FI", "flightNumber": 533,
            "passengerName": {"givenName": "John", "familyName": "Doe"},
            "departureAirportCode": "MUC", "departureCityName": "Munich",
            "departureLocationTimeZone": "Europe/Berlin", "departureGate": "A12",
            "destinationAirportCode": "KEF", "destinationCityName": "Reykjavik",
            "destinationLocationTimeZone": "Atlantic/Reykjavik",
            "originalBoardingDate": "2025-09-30T13:30:00Z",
            "originalDepartureDate": "2025-09-30T14:00:00Z",
            "originalArrivalDate": "2025-09-30T16:00:00Z", "ticketFareClass": "Economy",
            "seats": [{"seatNumber": "14C"}]})json");
    } else {
        // Any scheme other than the two above ends here. The fields go under the scheme's own key,
        // and an empty generic object stands beside it as the ordinary style.
        json.insert(QStringLiteral("posterGeneric"), jsonObject(R"json({
            "headerFields": [{"key": "h", "label": "LEVEL", "value": "Gold"}],
            "primaryFields": [{"key": "t", "value": "Members Club"},
                              {"key": "n", "label": "NAME", "value": "Ada Lovelace"}],
            "footerFields": [{"key": "f", "label": "SINCE", "value": "2019"}]})json"));
        json.insert(QStringLiteral("generic"), QJsonObject());
        files.append({QStringLiteral("artwork.png"), pngBytes({358, 448}, Qt::darkGreen)});
    }
    // Runs after the scheme's own tags are set, so a caller can replace one of them. An empty
    // departureLocationTimeZone, for example, takes the place of "Europe/Berlin".
    for (auto it = moreSemantics.begin(); it != moreSemantics.end(); ++it)
        semantics.insert(it.key(), it.value());
    json.insert(QStringLiteral("semantics"), semantics);
    // Extra keys can replace those set so far, including the semantics, but not the list of
    // preferred schemes, which is written afterwards.
    for (auto it = moreKeys.begin(); it != moreKeys.end(); ++it)
        json.insert(it.key(), it.value());
    // The requested scheme stands first in the list, ahead of the ordinary styles.
    json.insert(QStringLiteral("preferredStyleSchemes"),
        QJsonArray {scheme, QStringLiteral("eventTicket"), QStringLiteral("boardingPass")});
    for (const auto &other : otherFiles) {
        // A file of the same name is taken out first, so a caller's picture replaces the built-in
        // one and the package does not hold two entries with one name.
        files.removeIf([&](const auto &file) { return file.first == other.first; });
        files.append(other);
    }
    return passPackage(json, files);
}

// The plain text of the back's value views, in order.
QStringList backValues(QQuickItem *item)
{
    QStringList values;
    const QList<QQuickItem *> children = item->childItems();
    // Walks the tree depth first. An item without a textDocument property gives a null pointer and
    // is searched further, while one with a document adds its text and is not descended into.
    for (QQuickItem *child : children) {
        // The text as laid out, spaces of every width included; a line break is U+2028.
        if (const auto *document = child->property("textDocument").value<QQuickTextDocument *>()) {
            // The raw text is used because the plain text of a document turns no-break spaces into
            // ordinary ones, which would hide the differences backFormatsAsFront looks for.
            values.append(document->textDocument()->toRawText().replace(
                QChar::LineSeparator, QLatin1Char('\n')));
        } else {
            values += backValues(child);
        }
    }
    return values;
}

// The item's box in window coordinates. As the window has the size of the card, tests can use
// these directly as places on the card, from 0 to 320 across and 0 to 440 down.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The texts of which some glyph reaches above or below an enclosing item that clips: an accent
// on a capital, a descender. Each line is measured in the font the text sets, which is never
// smaller than the size it may shrink to.
QStringList clippedTexts(const QQuickItem *item, QList<QRectF> clips = {})
{
    QStringList clipped;
    // A hidden or fully transparent item hides its children as well, so the whole branch is left
    // out.
    if (!item->isVisible() || item->opacity() == 0)
        return clipped;
    // The list was passed by value, so a clip added here reaches this item and its descendants but
    // not its siblings. A text that clips itself is measured against its own box too.
    if (item->clip())
        clips.append(sceneRect(item));
    const QString text
        = item->inherits("QQuickText") ? item->property("text").toString() : QString();
    if (!text.isEmpty()) {
        // Works out how far the glyphs really reach, not how tall the item is. With a baseline at
        // 20, a line spacing of 18, an accent reaching 15 above the baseline and a descender 4
        // below it, a text of two lines runs from 20 - 15 = 5 to 20 + 18 + 4 = 42.
        const QFontMetricsF metrics(item->property("font").value<QFont>());
        const QStringList lines = text.split(u'\n');
        const qreal lineHeight = metrics.lineSpacing();
        const qreal baseline = item->property("baselineOffset").toReal();
        // The top of the tight rectangle is negative for ink above the baseline, so adding it
        // moves upwards. Only the first line can be cut at the top, and only the last one is
        // measured for the bottom.
        const qreal top = baseline + metrics.tightBoundingRect(lines.constFirst()).top();
        const qreal bottom = baseline + (lines.size() - 1) * lineHeight
            + metrics.tightBoundingRect(lines.constLast()).bottom();
        const qreal sceneTop = item->mapToScene(QPointF(0, top)).y();
        const qreal sceneBottom = item->mapToScene(QPointF(0, bottom)).y();
        for (const QRectF &clip : std::as_const(clips)) {
            // Half a point of tolerance keeps rounding from counting as a cut. Only the vertical
            // direction is compared; text cut at the side is covered by the truncated and elided
            // properties.
            if (sceneTop < clip.top() - 0.5 || sceneBottom > clip.bottom() + 0.5) {
                clipped.append(text);
                // One cutting ancestor is enough, and stopping here lists each text item once.
                break;
            }
        }
    }
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children)
        clipped += clippedTexts(child, clips);
    return clipped;
}

// Compares places to a tenth of a point: the layout works in fractions.
bool near(qreal a, qreal b)
{
    // Differences below 1.5 count as equal, so a right edge expected at 308 may lie anywhere
    // between 306.5 and 309.5, both ends excluded.
    return std::abs(a - b) < 1.5;
}

} // namespace

// The tests share one engine and work through show and item. A failing check returns from the test
// function at once, so whatever a test must undo has to be done before the next check or by a
// scope guard.
class tst_Card : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void styleGeometry_data();
    void styleGeometry();
    void limitsPerStyle_data();
    void limitsPerStyle();
    void rowWidths();
    void boardingPrimaryShareSize();
    void alignment_data();
    void alignment();
    void mirrored();
    void explicitAlignmentsDoNotCollide_data();
    void explicitAlignmentsDoNotCollide();
    void colours_data();
    void colours();
    void states_data();
    void states();
    void logoTextFits_data();
    void logoTextFits();
    void semanticsOnly();
    void semanticEventTicket();
    void passArrivesLater();
    void schemeGeometry_data();
    void schemeGeometry();
    void posterFooterColour_data();
    void posterFooterColour();
    void flightTimeZones_data();
    void flightTimeZones();
    void backScrolls();
    void backFormatsAsFront_data();
    void backFormatsAsFront();
    void glyphsInsideClips_data();
    void glyphsInsideClips();
    void realPassesNotElided_data();
    void realPassesNotElided();

private:
    QQuickItem *show(const QByteArray &package, bool mirror = false);
    // The FieldFormatter singleton of the engine the cards are made in.
    QObject *formatter()
    {
        // Gives the very object that the cards' bindings use, so setting a property on it changes
        // how they format. It lives as long as the engine and carries such changes into later
        // tests unless they are reset.
        return m_engine.singletonInstance<QObject *>(qmlTypeId("Tessary", 1, 0, "FieldFormatter"));
    }
    // Looks the name up among the items of the current window. Tests use a null result as proof
    // that a part is not shown, so a call that goes on to use the pointer needs the item to be
    // there.
    QQuickItem *item(const char *name) const
    {
        return findVisible(m_window->contentItem(), QLatin1String(name));
    }

    // The order of these three matters: members are destroyed from the last to the first, so the
    // window with its items goes before the pass they show, and the engine goes last.
    QQmlEngine m_engine;
    std::unique_ptr<Pass> m_pass;
    std::unique_ptr<QQuickWindow> m_window;
};

void tst_Card::initTestCase()
{
    // Fixes the language of dates, numbers and times, so that expected texts do not depend on the
    // machine's settings.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void tst_Card::init()
{
    // The window goes first because its card still refers to the pass. The layout direction is set
    // again here since a check that fails inside mirrored would leave it changed.
    m_window.reset();
    m_pass.reset();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// Shows the pass on a card in a window of the card's size; returns the card.
QQuickItem *tst_Card::show(const QByteArray &package, bool mirror)
{
    // Waits for the card's ready property, so that callers do not measure a layout that is still
    // being built. The result is null both when no card could be made and when it was not ready in
    // time; m_pass tells the caller whether a pass was loaded.
    QQuickItem *card = showCard(m_engine, package, mirror, m_pass, m_window);
    if (card && !QTest::qWaitFor([card] { return card->property("ready").toBool(); }))
        return nullptr;
    return card;
}

void tst_Card::styleGeometry_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<bool>("background");
    QTest::addColumn<qreal>("stripHeight");

    // The flags choose the pictures and stripHeight is the expected height before rounding, with 0
    // for layouts that have no strip.
    QTest::newRow("boarding pass") << "boardingPass" << false << false << 0.0;
    // Strip heights are given for a width of 375 and scaled to the card's 320: 144 becomes 122.88,
    // compared as 123, and the event ticket's 98 becomes 83.63, compared as 84.
    QTest::newRow("coupon") << "coupon" << true << false << 320 * 144 / 375.0;
    QTest::newRow("store card") << "storeCard" << true << false << 320 * 144 / 375.0;
    QTest::newRow("event ticket with strip") << "eventTicket" << true << false << 320 * 98 / 375.0;
    QTest::newRow("event ticket with background") << "eventTicket" << false << true << 0.0;
    QTest::newRow("generic") << "generic" << false << false << 0.0;
}

void tst_Card::styleGeometry()
{
    QFETCH(QString, style);
    QFETCH(bool, strip);
    QFETCH(bool, background);
    QFETCH(qreal, stripHeight);
    // Any warning fails the test, so a binding error in the card's QML is caught even when the
    // geometry still comes out right.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    QQuickItem *card = show(stylePackage({style, strip, background}));
    QVERIFY(card);
    const QRectF cardRect = sceneRect(card);
    QCOMPARE(cardRect.size(), QSizeF(320, 440));

    // The logo at the top leading corner, scaled into 160 by 50
    const QQuickItem *logo = item("logo");
    QVERIFY(logo);
    const QRectF logoRect = sceneRect(logo);
    // The 400 by 100 picture is limited by its width: 160 / 400 = 0.4 is smaller than 50 / 100 =
    // 0.5, and 0.4 gives 160 by 40.
    QCOMPARE(logoRect.size(), QSizeF(160, 40));
    QVERIFY(near(logoRect.left(), 12));
    QVERIFY(logoRect.top() >= 12 && logoRect.bottom() <= 70);

    // Header fields at the top trailing edge, beside the logo
    const QRectF header = sceneRect(item("headerRow"));
    QVERIFY(near(header.right(), 320 - 12));
    QVERIFY(header.left() >= logoRect.right());
    // Beside the logo means sharing some of its vertical band; the header need not have the same
    // height or top edge.
    QVERIFY(header.intersects(QRectF(0, logoRect.top(), 320, logoRect.height())));
    // The lower of the two bottom edges, as either the header or the logo may be the taller one.
    // Everything below the top bar is measured from it.
    const qreal topBarBottom = std::max(header.bottom(), logoRect.bottom());

    const QQuickItem *barcode = item("barcode");
    QVERIFY(barcode);
    const QRectF barcodeRect = sceneRect(barcode);
    QVERIFY(barcodeRect.bottom() < 440);
    QVERIFY(barcodeRect.width() > 60);

    // Holds the area drawn above the secondary fields, a different item in each branch, so that
    // the common checks further down can refer to it without asking for the style again.
    QList<QRectF> rows;
    if (style == QLatin1String("boardingPass")) {
        const QRectF origin = sceneRect(item("origin"));
        const QRectF destination = sceneRect(item("destination"));
        const QRectF icon = sceneRect(item("transitIcon"));
        QVERIFY(origin.top() >= topBarBottom);
        QVERIFY(near(origin.left(), 12));
        QVERIFY(near(destination.right(), 320 - 12));
        // The symbol has to lie between the two places without touching them, and the next check
        // wants it in the middle of the card, not merely in the gap between two texts of unequal
        // width.
        QVERIFY(origin.right() <= icon.left() && icon.right() <= destination.left());
        QVERIFY(near(icon.center().x(), 160));
        rows << origin;
        const QRectF footer = sceneRect(item("footer"));
        QCOMPARE(footer.size(), QSizeF(286, 15));
        QVERIFY(footer.bottom() <= barcodeRect.top());
    } else if (strip) {
        // The strip picture is square, so at the full width of 320 it would be 320 high. The
        // smaller height checked here shows that only a band of it is drawn.
        const QRectF stripRect = sceneRect(item("strip"));
        QCOMPARE(stripRect.left(), 0.0);
        QCOMPARE(stripRect.width(), 320.0);
        QCOMPARE(stripRect.height(), qRound(stripHeight) * 1.0);
        QVERIFY(stripRect.top() >= topBarBottom);
        const QRectF primary = sceneRect(item("primaryRow"));
        QVERIFY2(stripRect.contains(primary), "the primary field lies over the strip");
        rows << stripRect;
    } else {
        // Reached by the generic pass and by the event ticket with a background. Both have the
        // thumbnail at the trailing edge, and the primary and secondary fields must end before it.
        const QRectF primary = sceneRect(item("primaryRow"));
        const QRectF thumbnail = sceneRect(item("thumbnail"));
        QCOMPARE(thumbnail.size(), QSizeF(60, 90));
        QVERIFY(near(thumbnail.right(), 320 - 12));
        QVERIFY(primary.right() <= thumbnail.left());
        QVERIFY(primary.top() >= topBarBottom);
        const QRectF secondary = sceneRect(item("secondaryRow"));
        QVERIFY2(secondary.right() <= thumbnail.left(), "secondary fields beside the thumbnail");
        rows << primary;
    }

    // Secondary and auxiliary fields: coupons and store cards in one row of four
    const bool oneRow = style == QLatin1String("coupon") || style == QLatin1String("storeCard");
    QQuickItem *secondary = item("secondaryRow");
    QVERIFY(secondary);
    // The package has two secondary and two auxiliary fields. Where both areas share a row, that
    // row holds 2 + 2 = 4 fields and there is no auxiliary row at all.
    QCOMPARE(fieldsOf(secondary).size(), oneRow ? 4 : 2);
    QCOMPARE(item("auxiliaryRow0") == nullptr, oneRow);
    const QRectF secondaryRect = sceneRect(secondary);
    QVERIFY(secondaryRect.top() >= rows.last().top());
    if (!oneRow) {
        const QRectF auxiliary = sceneRect(item("auxiliaryRow0"));
        QCOMPARE(fieldsOf(item("auxiliaryRow0")).size(), 2);
        // A boarding pass shows the auxiliary row first.
        if (style == QLatin1String("boardingPass"))
            QVERIFY(auxiliary.bottom() <= secondaryRect.top());
        else
            QVERIFY(secondaryRect.bottom() <= auxiliary.top());
        QVERIFY(std::max(auxiliary.bottom(), secondaryRect.bottom()) <= barcodeRect.top());
    }
    QVERIFY(secondaryRect.bottom() <= barcodeRect.top());
    // The row's fields reach from edge to edge.
    const QList<QQuickItem *> secondaryFields = fieldsOf(secondary);
    QVERIFY(near(sceneRect(secondaryFields.first()).left(), secondaryRect.left()));
    QVERIFY(near(sceneRect(secondaryFields.last()).right(), secondaryRect.right()));

    // The event ticket's notch in the middle of the top edge, the coupon's perforation along it
    const QVariantList notches = card->property("notches").toList();
    // The single notch sits at 320 / 2 = 160. For the coupon only a lower bound is checked, which
    // leaves the exact number of perforations to the card.
    if (style == QLatin1String("eventTicket")) {
        QCOMPARE(notches.size(), 1);
        QCOMPARE(notches.first().toMap().value(QStringLiteral("x")).toReal(), 160.0);
    } else if (style == QLatin1String("coupon")) {
        QVERIFY(notches.size() > 10);
    } else {
        QVERIFY(notches.isEmpty());
    }
    // This pass is neither voided nor expired, so no mark may appear.
    QVERIFY(!item("stateMark"));
}

void tst_Card::limitsPerStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("secondary");
    QTest::addColumn<int>("auxiliary");

    // The numbers are how many fields of each area are shown when more are supplied. A 0 for
    // coupons and store cards means that the auxiliary fields have no row of their own.
    QTest::newRow("boarding pass") << "boardingPass" << 5 << 5;
    QTest::newRow("coupon") << "coupon" << 4 << 0;
    QTest::newRow("store card") << "storeCard" << 4 << 0;
    QTest::newRow("event ticket") << "eventTicket" << 4 << 4;
    QTest::newRow("generic") << "generic" << 4 << 4;
}

void tst_Card::limitsPerStyle()
{
    QFETCH(QString, style);
    QFETCH(int, secondary);
    QFETCH(int, auxiliary);

    // Every area gets more fields than a card shows: 6 for the header, of which 3 remain, and 8
    // each for the secondary and auxiliary rows. For a coupon that makes 16 fields competing for 4
    // places.
    QJsonObject content {{QStringLiteral("headerFields"), fields(QStringLiteral("head"), 6)},
        {QStringLiteral("primaryFields"), fields(QStringLiteral("prim"), 4)},
        {QStringLiteral("secondaryFields"), fields(QStringLiteral("seco"), 8)},
        {QStringLiteral("auxiliaryFields"), fields(QStringLiteral("auxi"), 8)}};
    const QJsonObject json {{QStringLiteral("formatVersion"), 1}, {style, content}};
    QQuickItem *card = show(passPackage(json));
    QVERIFY(card);
    QCOMPARE(card->height(), 440.0);
    QCOMPARE(fieldsOf(item("headerRow")).size(), 3);
    QCOMPARE(fieldsOf(item("secondaryRow")).size(), secondary);
    if (auxiliary > 0)
        QCOMPARE(fieldsOf(item("auxiliaryRow0")).size(), auxiliary);
    else
        QVERIFY(!item("auxiliaryRow0"));
    // Short values fit at their full size, so nothing is cut.
    QVERIFY(!card->property("front").value<QQuickItem *>()->property("elided").toBool());
}

void tst_Card::rowWidths()
{
    // A time, a long date and a short seat number: each gets what it needs, nothing is cut.
    const QJsonArray row {
        fieldJson(QStringLiteral("time"), QStringLiteral("Departs"), QStringLiteral("09:15")),
        fieldJson(
            QStringLiteral("date"), QStringLiteral("Date"), QStringLiteral("24 December 2026")),
        fieldJson(QStringLiteral("car"), QStringLiteral("Car"), QStringLiteral("7"))};
    // Three long texts that cannot stand side by side on a card 320 wide, to drive the row to its
    // smallest size and beyond.
    const QJsonArray longRow {fieldJson(QStringLiteral("a"), QStringLiteral("A"),
                                  QStringLiteral("Ausgesprochen lange Bezeichnung")),
        fieldJson(QStringLiteral("b"), QStringLiteral("B"),
            QStringLiteral("Noch eine sehr lange Bezeichnung")),
        fieldJson(QStringLiteral("c"), QStringLiteral("C"),
            QStringLiteral("Und die dritte lange Bezeichnung"))};
    const QJsonObject json {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("generic"),
            QJsonObject {{QStringLiteral("secondaryFields"), row},
                {QStringLiteral("auxiliaryFields"), longRow}}}};
    QVERIFY(show(passPackage(json)));

    QQuickItem *secondary = item("secondaryRow");
    const QList<QQuickItem *> views = fieldsOf(secondary);
    QCOMPARE(views.size(), 3);
    // The full size for this row. It shows that the row did not shrink, although a field of one
    // third of the width might have been too narrow for the long date.
    QCOMPARE(secondary->property("fittedSize").toReal(), 16.0);
    qreal used = 0;
    for (QQuickItem *view : views) {
        QQuickItem *value = view->findChild<QQuickItem *>(QStringLiteral("value"));
        QVERIFY(value);
        QVERIFY2(
            !value->property("truncated").toBool(), qPrintable(value->property("text").toString()));
        // The implicit width is what the value needs on one line, so a view at least that wide has
        // no reason to cut it.
        QVERIFY(view->width() >= value->implicitWidth());
        used += view->width();
    }
    // Widths follow the texts: the date is far wider than the carriage number.
    QVERIFY(views.at(1)->width() > 3 * views.at(2)->width());
    // The fields do not use up the row, which confirms that the widths come from the texts and not
    // from dividing the row among the fields.
    QVERIFY(used < secondary->width());

    // Values too long even at the smallest size shrink to it, then are cut within the row.
    QQuickItem *auxiliary = item("auxiliaryRow0");
    // Shrinking stops at 10. Only after that may the values be cut, which the row reports through
    // its elided property.
    QCOMPARE(auxiliary->property("fittedSize").toReal(), 10.0);
    QVERIFY(auxiliary->property("elided").toBool());
    const QList<QQuickItem *> cut = fieldsOf(auxiliary);
    QVERIFY(sceneRect(cut.last()).right() <= sceneRect(auxiliary).right() + 0.5);
}

void tst_Card::boardingPrimaryShareSize()
{
    // The origin is long and has a label; the destination is short and has none. The two sides
    // would differ in both size and height if each were laid out by itself.
    const QJsonObject content {
        {QStringLiteral("transitType"), QStringLiteral("PKTransitTypeTrain")},
        {QStringLiteral("primaryFields"),
            QJsonArray {fieldJson(QStringLiteral("from"), QStringLiteral("Abu Dhabi International"),
                            QStringLiteral("Wien Westbahnhof")),
                fieldJson(QStringLiteral("to"), QString(), QStringLiteral("Amstetten"))}}};
    QVERIFY(show(passPackage(QJsonObject {
        {QStringLiteral("formatVersion"), 1}, {QStringLiteral("boardingPass"), content}})));
    QQuickItem *origin = item("origin");
    QQuickItem *destination = item("destination");
    const QQuickItem *originValue = origin->findChild<QQuickItem *>(QStringLiteral("value"));
    const QQuickItem *destinationValue
        = destination->findChild<QQuickItem *>(QStringLiteral("value"));
    // The longer name sets the size for both. It must have shrunk below 34, the upper bound here,
    // but not to less than 13.
    QCOMPARE(origin->property("valueSize").toReal(), destination->property("valueSize").toReal());
    QVERIFY(origin->property("valueSize").toReal() < 34);
    QVERIFY(origin->property("valueSize").toReal() >= 13);
    // One baseline, although only one of them has a label.
    QCOMPARE(sceneRect(originValue).top() + originValue->property("baselineOffset").toReal(),
        sceneRect(destinationValue).top() + destinationValue->property("baselineOffset").toReal());
    QVERIFY(!originValue->property("truncated").toBool());
    QVERIFY(!destinationValue->property("truncated").toBool());
    // A long label reaches over the transit symbol, up to the middle of the card.
    const QQuickItem *originLabel = origin->findChild<QQuickItem *>(QStringLiteral("label"));
    // The label is complete because it may leave its own column: its right edge lies beyond that
    // of the origin item, yet not past 160, where the other half of the card begins.
    QVERIFY(!originLabel->property("truncated").toBool());
    QVERIFY(sceneRect(originLabel).right() <= 160);
    QVERIFY(sceneRect(originLabel).right() > sceneRect(origin).right());
}

void tst_Card::alignment_data()
{
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<int>("expected");

    const QString arabic = QStringLiteral("\u0627\u0644\u0628\u0648\u0627\u0628\u0629");
    const QString gate = QStringLiteral("Gate");
    const QString none;
    // An alignment of "" means that the key is left out of the field, which is a different case
    // from Natural. The expected column is the side on which the text is finally drawn, after any
    // mirroring.
    QTest::newRow("left") << "PKTextAlignmentLeft" << gate << gate << false << int(Qt::AlignLeft);
    QTest::newRow("center") << "PKTextAlignmentCenter" << gate << gate << false
                            << int(Qt::AlignHCenter);
    QTest::newRow("right") << "PKTextAlignmentRight" << gate << gate << false
                           << int(Qt::AlignRight);
    QTest::newRow("natural, Latin")
        << "PKTextAlignmentNatural" << gate << gate << false << int(Qt::AlignLeft);
    // Natural alignment follows the card's direction, not the script of the text.
    QTest::newRow("natural, Arabic")
        << "PKTextAlignmentNatural" << arabic << gate << false << int(Qt::AlignLeft);
    QTest::newRow("absent, Arabic") << "" << arabic << none << false << int(Qt::AlignLeft);
    QTest::newRow("digits, Arabic label") << ""
                                          << "12" << arabic << false << int(Qt::AlignLeft);
    QTest::newRow("digits") << ""
                            << "12" << none << false << int(Qt::AlignLeft);
    // Mirrored
    QTest::newRow("digits, mirrored") << ""
                                      << "12" << none << true << int(Qt::AlignRight);
    // A pass without an alignment goes to the right in a mirrored card even when its text is
    // Latin, just as Arabic text stays on the left in an unmirrored one.
    QTest::newRow("Latin, mirrored") << "" << gate << none << true << int(Qt::AlignRight);
    QTest::newRow("natural Latin, mirrored")
        << "PKTextAlignmentNatural" << gate << gate << true << int(Qt::AlignRight);
    QTest::newRow("Arabic, mirrored") << "" << arabic << arabic << true << int(Qt::AlignRight);
    // Left and right are absolute: mirroring turns natural alignment around but not these.
    QTest::newRow("left stays left, mirrored") << "PKTextAlignmentLeft"
                                               << "12" << none << true << int(Qt::AlignLeft);
}

void tst_Card::alignment()
{
    QFETCH(QString, alignment);
    QFETCH(QString, value);
    QFETCH(QString, label);
    QFETCH(bool, mirror);
    QFETCH(int, expected);

    QJsonObject extra;
    if (!alignment.isEmpty())
        extra.insert(QStringLiteral("textAlignment"), alignment);
    const QJsonObject json {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("generic"),
            QJsonObject {{QStringLiteral("secondaryFields"),
                QJsonArray {fieldJson(QStringLiteral("gate"), label, value, extra)}}}}};
    QVERIFY(show(passPackage(json), mirror));
    const QQuickItem *view = item("field:gate");
    QVERIFY(view);
    // Label and value share the alignment, on the card as it is drawn.
    for (const char *name : {"label", "value"}) {
        const QQuickItem *text = view->findChild<QQuickItem *>(QLatin1String(name));
        // A field with an empty label shows none, and a hidden text has no alignment worth
        // comparing.
        if (!text->isVisible())
            continue;
        // The effective alignment includes mirroring, while the plain horizontalAlignment property
        // would give the value before the sides are exchanged.
        QCOMPARE(text->property("effectiveHorizontalAlignment").toInt(), expected);
    }
}

void tst_Card::explicitAlignmentsDoNotCollide_data()
{
    QTest::addColumn<bool>("mirror");
    QTest::newRow("left to right") << false;
    QTest::newRow("mirrored") << true;
}

// Fields that say left and right keep their texts apart in a mirrored row too, labels
// included.
void tst_Card::explicitAlignmentsDoNotCollide()
{
    QFETCH(bool, mirror);
    QJsonArray row;
    for (const char *alignment : {"PKTextAlignmentLeft", "PKTextAlignmentRight",
             "PKTextAlignmentLeft", "PKTextAlignmentRight"}) {
        // The size of the array before the append numbers the keys f0 to f3, so they stay
        // distinct.
        row.append(fieldJson(QStringLiteral("f%1").arg(row.size()),
            QStringLiteral("Departure terminal"), QStringLiteral("Las Vegas McCarran"),
            {{QStringLiteral("textAlignment"), QLatin1String(alignment)}}));
    }
    // The same four fields fill both rows. Left and right alternate, so a field that ends at its
    // right edge is followed by one that starts at its left edge, the tightest case for
    // neighbouring texts.
    QVERIFY(show(
        passPackage(QJsonObject {{QStringLiteral("formatVersion"), 1},
            {QStringLiteral("boardingPass"),
                QJsonObject {{QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir")},
                    {QStringLiteral("secondaryFields"), row},
                    {QStringLiteral("auxiliaryFields"), row}}}}),
        mirror));
    // Gives the place of the drawn text instead of the item's whole box, since boxes may be wider
    // than their text. With 60 of content in an item of 100, the text starts at 40 when it is
    // right-aligned, at 20 when centred and at 0 otherwise. The width is capped, as content that
    // is cut may report more than the item has.
    const auto painted = [](const QQuickItem *text) {
        const qreal width = std::min(text->property("contentWidth").toReal(), text->width());
        const int alignment = text->property("effectiveHorizontalAlignment").toInt();
        const qreal x = alignment == Qt::AlignRight ? text->width() - width
            : alignment == Qt::AlignHCenter         ? (text->width() - width) / 2
                                                    : 0;
        return text->mapRectToScene(QRectF(x, 0, width, text->height()));
    };
    for (const char *rowName : {"secondaryRow", "auxiliaryRow0"}) {
        // Collects labels and values of one row together, 4 fields with 2 texts each, so that a
        // label is also compared with the value of its neighbour.
        QList<QRectF> texts;
        for (const QQuickItem *field : fieldsOf(item(rowName))) {
            for (const char *part : {"label", "value"})
                texts.append(painted(field->findChild<QQuickItem *>(QLatin1String(part))));
        }
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QVERIFY2(texts.at(i).left() >= -0.5 && texts.at(i).right() <= 320.5, rowName);
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                const QRectF overlap = texts.at(i).intersected(texts.at(j));
                // Two texts collide only if they overlap in both directions, so a small overlap in
                // either one is enough to pass. A label above its own value shares its width but
                // not its height.
                QVERIFY2(overlap.width() < 0.5 || overlap.height() < 0.5, rowName);
            }
        }
    }
}

void tst_Card::mirrored()
{
    const StyleCase boarding {QStringLiteral("boardingPass")};
    QQuickItem *card = show(stylePackage(boarding), true);
    QVERIFY(card);
    // Everything that stood at the left now stands at the right and the other way round, with the
    // same margin of 12.
    const QRectF logo = sceneRect(item("logo"));
    const QRectF header = sceneRect(item("headerRow"));
    QVERIFY(near(logo.right(), 320 - 12));
    QVERIFY(near(header.left(), 12));
    const QRectF origin = sceneRect(item("origin"));
    const QRectF destination = sceneRect(item("destination"));
    QVERIFY2(origin.left() > destination.right(), "the journey reads from right to left");
    QCOMPARE(item("origin")
                 ->findChild<QQuickItem *>(QStringLiteral("value"))
                 ->property("effectiveHorizontalAlignment")
                 .toInt(),
        int(Qt::AlignRight));
    // The first secondary field is the rightmost.
    const QList<QQuickItem *> secondary = fieldsOf(item("secondaryRow"));
    QVERIFY(sceneRect(secondary.at(0)).left() > sceneRect(secondary.at(1)).right());
    QVERIFY(near(sceneRect(secondary.at(0)).right(), 320 - 12));

    // An application in a right-to-left layout or language mirrors every card.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QVERIFY(show(stylePackage(boarding)));
    QVERIFY(near(sceneRect(item("logo")).right(), 320 - 12));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(show(stylePackage(boarding)));
    QVERIFY(near(sceneRect(item("logo")).left(), 12));
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    QVERIFY(show(stylePackage(boarding)));
    // Put back before the last check, so that its failure does not leave the Arabic locale to
    // later tests.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QVERIFY(near(sceneRect(item("logo")).right(), 320 - 12));
}

void tst_Card::colours_data()
{
    QTest::addColumn<QJsonObject>("colours");
    QTest::addColumn<QColor>("value");
    QTest::addColumn<QColor>("label");

    // A null argument leaves its key out of the pass. That is the case in which the card has to
    // pick a colour itself.
    const auto colours = [](const char *background, const char *foreground, const char *label) {
        QJsonObject object;
        if (background)
            object.insert(QStringLiteral("backgroundColor"), QLatin1String(background));
        if (foreground)
            object.insert(QStringLiteral("foregroundColor"), QLatin1String(foreground));
        if (label)
            object.insert(QStringLiteral("labelColor"), QLatin1String(label));
        return object;
    };
    // Without a foreground the card takes white on a dark background and black on a light one. The
    // label has the same colour at an alpha of 184, about 72 percent.
    QTest::newRow("navy: white") << colours("rgb(20, 30, 80)", nullptr, nullptr)
                                 << QColor(Qt::white) << QColor(255, 255, 255, 184);
    QTest::newRow("yellow: black") << colours("rgb(250, 220, 60)", nullptr, nullptr)
                                   << QColor(Qt::black) << QColor(0, 0, 0, 184);
    // A case near the border between the two choices: a saturated red still counts as dark.
    QTest::newRow("mid red: white") << colours("rgb(200, 30, 30)", nullptr, nullptr)
                                    << QColor(Qt::white) << QColor(255, 255, 255, 184);
    QTest::newRow("none: black") << colours(nullptr, nullptr, nullptr) << QColor(Qt::black)
                                 << QColor(0, 0, 0, 184);
    // A foreground given by the pass is used even where it is hard to read on the background, and
    // the label then takes it fully opaque, without the reduced alpha.
    QTest::newRow("foreground kept") << colours("rgb(20, 30, 80)", "rgb(10, 10, 10)", nullptr)
                                     << QColor(10, 10, 10) << QColor(10, 10, 10);
    QTest::newRow("label kept") << colours("rgb(20, 30, 80)", nullptr, "rgb(255, 0, 0)")
                                << QColor(Qt::white) << QColor(Qt::red);
}

void tst_Card::colours()
{
    QFETCH(QJsonObject, colours);
    QFETCH(QColor, value);
    QFETCH(QColor, label);

    QJsonObject json {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("generic"),
            QJsonObject {{QStringLiteral("primaryFields"),
                QJsonArray {fieldJson(
                    QStringLiteral("name"), QStringLiteral("Name"), QStringLiteral("Ada"))}}}}};
    for (auto it = colours.begin(); it != colours.end(); ++it)
        json.insert(it.key(), it.value());
    QVERIFY(show(passPackage(json)));
    const QQuickItem *view = item("field:name");
    QCOMPARE(
        view->findChild<QQuickItem *>(QStringLiteral("value"))->property("color").value<QColor>(),
        value);
    const QColor labelColour
        = view->findChild<QQuickItem *>(QStringLiteral("label"))->property("color").value<QColor>();
    // rgb() leaves the alpha out, so the colours must agree exactly, while the alpha is compared
    // separately and may differ by one step from rounding a fraction to 255 steps.
    QCOMPARE(labelColour.rgb(), label.rgb());
    QVERIFY(std::abs(labelColour.alpha() - label.alpha()) <= 1);
}

void tst_Card::states_data()
{
    QTest::addColumn<QJsonObject>("state");
    QTest::addColumn<QString>("mark");

    // Two days to either side of now keep the rows clear of time zones and of the time the test
    // takes to run.
    const QString past = QDateTime::currentDateTimeUtc().addDays(-2).toString(Qt::ISODate);
    const QString future = QDateTime::currentDateTimeUtc().addDays(2).toString(Qt::ISODate);
    QTest::newRow("valid") << QJsonObject {{QStringLiteral("expirationDate"), future}} << QString();
    QTest::newRow("voided") << QJsonObject {{QStringLiteral("voided"), true}} << "VOID";
    QTest::newRow("expired") << QJsonObject {{QStringLiteral("expirationDate"), past}} << "EXPIRED";
    // When both apply, voided wins over expired and a single mark is shown.
    QTest::newRow("voided and expired")
        << QJsonObject {{QStringLiteral("voided"), true}, {QStringLiteral("expirationDate"), past}}
        << "VOID";
}

void tst_Card::states()
{
    QFETCH(QJsonObject, state);
    QFETCH(QString, mark);

    QJsonObject json {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("storeCard"),
            QJsonObject {{QStringLiteral("secondaryFields"), fields(QStringLiteral("seco"), 4)}}},
        {QStringLiteral("barcodes"),
            QJsonArray {
                QJsonObject {{QStringLiteral("format"), QStringLiteral("PKBarcodeFormatQR")},
                    {QStringLiteral("message"), QStringLiteral("M")}}}}};
    // The row's keys are added at the top level of the pass, where the state is read from, and not
    // inside the style's fields.
    for (auto it = state.begin(); it != state.end(); ++it)
        json.insert(it.key(), it.value());
    QVERIFY(show(passPackage(json)));
    const QQuickItem *stateMark = item("stateMark");
    // The mark must be there exactly when the row names one, which also covers the valid pass.
    QCOMPARE(stateMark != nullptr, !mark.isEmpty());
    if (!stateMark)
        return;
    QCOMPARE(stateMark->childItems().first()->property("text").toString(), mark);
    // The mark hides no field.
    const QList<QQuickItem *> views = fieldsOf(item("secondaryRow"));
    // A store card with all four places of its row filled, so the mark cannot simply use an empty
    // place.
    QCOMPARE(views.size(), 4);
    for (const QQuickItem *view : views) {
        QVERIFY(view->isVisible());
        QVERIFY(!sceneRect(view).intersects(sceneRect(stateMark)));
    }
}

void tst_Card::logoTextFits_data()
{
    QTest::addColumn<QString>("logoText");
    QTest::addColumn<bool>("shrinks");
    QTest::addColumn<bool>("cut");

    // Three lengths for the three outcomes: full size, a smaller size with the whole text, and the
    // smallest size with the text cut. The header field takes part of the width the text could
    // use.
    QTest::newRow("short") << QStringLiteral("Rail") << false << false;
    QTest::newRow("a little long")
        << QStringLiteral("Tessary Regional Rail and Coach") << true << false;
    QTest::newRow("too long") << QStringLiteral("Tessary Regional Rail and Coach Lines of the Lake")
                              << true << true;
}

// The logo text takes the largest size from 17 down to 11 at which it fits, and is cut only
// where it fits at none.
void tst_Card::logoTextFits()
{
    QFETCH(QString, logoText);
    QFETCH(bool, shrinks);
    QFETCH(bool, cut);

    const QJsonObject json {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("logoText"), logoText},
        {QStringLiteral("generic"),
            QJsonObject {{QStringLiteral("headerFields"), fields(QStringLiteral("head"), 1)}}}};
    QVERIFY(show(passPackage(json)));
    const QQuickItem *text = item("logoText");
    QVERIFY(text);
    const QFont shown = text->property("font").value<QFont>();
    // Measures with a copy of the font the item shows, changing only the size, so that the family
    // and weight match whatever fonts the machine has.
    const auto fitsAt = [&](int size) {
        QFont font = shown;
        font.setPixelSize(size);
        return QFontMetricsF(font).horizontalAdvance(logoText) <= text->width();
    };
    // Finds the expected size independently of the card. If the text first fits at 14, the loop
    // tries 17, 16 and 15 and stops at 14. It ends at 11 without testing that size, so the next
    // check asks separately whether 11 fits.
    int largest = 17;
    while (largest > 11 && !fitsAt(largest))
        --largest;
    QCOMPARE(fitsAt(11), !cut);
    QCOMPARE(shown.pixelSize() < 17, shrinks);
    QCOMPARE(shown.pixelSize(), largest);
    QCOMPARE(text->property("truncated").toBool(), cut);
}

void tst_Card::semanticsOnly()
{
    // The boarding pass below has no fields of its own, so everything on the card must come from
    // these tags.
    const QJsonObject semantics {{QStringLiteral("departureAirportCode"), QStringLiteral("MUC")},
        {QStringLiteral("departureCityName"), QStringLiteral("Munich")},
        {QStringLiteral("destinationAirportCode"), QStringLiteral("KEF")},
        {QStringLiteral("originalDepartureDate"), QStringLiteral("2025-09-30T14:05:00Z")},
        {QStringLiteral("originalArrivalDate"), QStringLiteral("2025-09-30T16:40:00Z")},
        {QStringLiteral("departureGate"), QStringLiteral("A12")},
        {QStringLiteral("airlineCode"), QStringLiteral("FI")},
        {QStringLiteral("flightNumber"), 533},
        {QStringLiteral("seats"),
            QJsonArray {QJsonObject {{QStringLiteral("seatRow"), QStringLiteral("14")},
                {QStringLiteral("seatNumber"), QStringLiteral("C")}}}},
        {QStringLiteral("passengerName"),
            QJsonObject {{QStringLiteral("givenName"), QStringLiteral("Ada")},
                {QStringLiteral("familyName"), QStringLiteral("Lovelace")}}}};
    QVERIFY(show(passPackage(QJsonObject {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("boardingPass"), QJsonObject()},
        {QStringLiteral("semantics"), semantics}})));

    const auto valueOf = [this](const char *name) {
        const QQuickItem *view = item(name);
        return view ? view->property("valueText").toString() : QStringLiteral("<none>");
    };
    QCOMPARE(valueOf("origin"), QStringLiteral("MUC"));
    QCOMPARE(valueOf("destination"), QStringLiteral("KEF"));
    // The city name serves as the label above the airport code, written in capitals: "Munich"
    // becomes "MUNICH".
    QCOMPARE(item("origin")->property("labelText").toString(), QStringLiteral("MUNICH"));
    QCOMPARE(valueOf("field:gate"), QStringLiteral("A12"));
    // Values are put together from several tags: "FI" and 533 make the flight, row "14" and seat
    // "C" make the seat.
    QCOMPARE(valueOf("field:flight"), QStringLiteral("FI533"));
    QCOMPARE(valueOf("field:seat"), QStringLiteral("14C"));
    QCOMPARE(valueOf("field:passenger"), QStringLiteral("Ada Lovelace"));
    // Times in the viewer's zone, as the locale writes them
    const QLocale locale;
    // The expected text is converted to the local zone here in the same way, so the test holds in
    // whatever zone the machine is set to.
    QCOMPARE(valueOf("field:departs"),
        locale.toString(QDateTime::fromString(QStringLiteral("2025-09-30T14:05:00Z"), Qt::ISODate)
                            .toLocalTime()
                            .time(),
            QLocale::ShortFormat));
    QVERIFY(!valueOf("field:arrives").isEmpty());
}

void tst_Card::semanticEventTicket()
{
    const QJsonObject semantics {{QStringLiteral("eventName"), QStringLiteral("Gala Dinner")},
        {QStringLiteral("venueName"), QStringLiteral("Hofbräuhaus")},
        {QStringLiteral("eventStartDate"), QStringLiteral("2025-05-27T19:00:00+02:00")},
        {QStringLiteral("attendeeName"), QStringLiteral("Ada Lovelace")},
        {QStringLiteral("seats"),
            QJsonArray {QJsonObject {{QStringLiteral("seatNumber"), QStringLiteral("12")}}}}};
    QVERIFY(show(passPackage(QJsonObject {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("eventTicket"), QJsonObject()},
        {QStringLiteral("semantics"), semantics}})));
    const auto valueOf = [this](const char *name) {
        const QQuickItem *view = item(name);
        return view ? view->property("valueText").toString() : QStringLiteral("<none>");
    };
    QCOMPARE(valueOf("field:event"), QStringLiteral("Gala Dinner"));
    QCOMPARE(valueOf("field:venue"), QStringLiteral("Hofbräuhaus"));
    QCOMPARE(valueOf("field:attendee"), QStringLiteral("Ada Lovelace"));
    QCOMPARE(valueOf("field:seat"), QStringLiteral("12"));
    QVERIFY(!valueOf("field:date").isEmpty());
    QVERIFY(valueOf("field:date") != QLatin1String("<none>"));

    // A pass with fields of its own shows those, not its semantic tags.
    QVERIFY(show(passPackage(QJsonObject {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("eventTicket"),
            QJsonObject {{QStringLiteral("primaryFields"),
                QJsonArray {fieldJson(
                    QStringLiteral("own"), QStringLiteral("Own"), QStringLiteral("Own field"))}}}},
        {QStringLiteral("semantics"), semantics}})));
    QCOMPARE(valueOf("field:own"), QStringLiteral("Own field"));
    // Semantic fields are a replacement for missing ones and are not mixed in: a single field in
    // the pass is enough to keep the event name from appearing.
    QVERIFY(!item("field:event"));
}

// An asynchronous PassLoader hands the card null first and the pass later, and a list hands it
// another pass or null again: no step on the way may throw.
void tst_Card::passArrivesLater()
{
    // A binding that reads a property of a null pass only prints a warning in QML, so without this
    // line such an error would go unnoticed.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const QJsonObject from {{QStringLiteral("key"), QStringLiteral("from")},
        {QStringLiteral("label"), QStringLiteral("From")},
        {QStringLiteral("value"), QStringLiteral("Lindau")}};
    // Loads the pass without show, which would create the card with the pass already set. Here the
    // card must exist first.
    m_pass = loadPass(passPackage(QJsonObject {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("boardingPass"),
            QJsonObject {{QStringLiteral("transitType"), QStringLiteral("PKTransitTypeTrain")},
                {QStringLiteral("primaryFields"), QJsonArray {from}}}},
        {QStringLiteral("semantics"),
            QJsonObject {{QStringLiteral("departureStationName"), QStringLiteral("Lindau")}}}}));
    QVERIFY(m_pass);
    QQmlComponent component(&m_engine);
    // The window starts with a null pass and the card is bound to that property, so changing it
    // from C++ reaches the card as it would in an application. Animation is off, which keeps the
    // change from being spread over time.
    component.setData("import QtQuick\nimport Tessary\n"
                      "Window {\n"
                      "    id: window\n"
                      "    property var pass: null\n"
                      "    width: 320; height: 440; visible: true\n"
                      "    PassCard { objectName: \"card\"; pass: window.pass; animated: false }\n"
                      "}\n",
        QUrl(QStringLiteral("qrc:/later.qml")));
    // A component with an error creates nothing, which leaves the pointer null and is reported
    // with the component's own message in the next line. Otherwise m_window takes ownership.
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(m_window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The pointer is wrapped as a QObject, the same type as the null below, so the property goes
    // between a pass and null without changing its kind of value.
    m_window->setProperty("pass", QVariant::fromValue<QObject *>(m_pass.get()));
    // Retries while the card builds its front. Until then there is no origin item, and the empty
    // string makes the comparison fail without touching a null pointer.
    QTRY_COMPARE(item("origin") ? item("origin")->property("valueText").toString() : QString(),
        QStringLiteral("Lindau"));
    m_window->setProperty("pass", QVariant::fromValue<QObject *>(nullptr));
    // After the pass is taken away its contents must go too, and not stay as the picture of a pass
    // that is no longer there.
    QTRY_VERIFY(!item("origin"));
}

void tst_Card::schemeGeometry_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::newRow("poster event ticket") << QStringLiteral("posterEventTicket");
    QTest::newRow("semantic boarding pass") << QStringLiteral("semanticBoardingPass");
    QTest::newRow("poster generic") << QStringLiteral("posterGeneric");
}

// Each newer layout: the card says what it drew, the logo is at the top leading corner in its
// box, the pictures fill their places, and nothing overlaps the barcode.
void tst_Card::schemeGeometry()
{
    QFETCH(QString, scheme);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QQuickItem *card = show(schemePackage(scheme));
    QVERIFY(card);
    // The card reports the layout it used. Together with the empty note this shows that the
    // requested scheme was drawn and the card did not fall back to an ordinary style.
    QCOMPARE(card->property("scheme").toString(), scheme);
    QCOMPARE(card->property("schemeNote").toString(), QString());
    QVERIFY(!card->property("front").value<QQuickItem *>()->property("elided").toBool());

    const QRectF logo = sceneRect(item("logo"));
    // The 252 by 60 picture at half its size.
    QCOMPARE(logo.size(), QSizeF(126, 30));
    QVERIFY(logo.left() >= 12 && logo.left() <= 16 && logo.top() >= 12 && logo.bottom() <= 50);
    const QRectF barcode = sceneRect(item("barcodePanel"));
    QVERIFY(barcode.width() > 60 && barcode.bottom() < 440);
    // below and above place an item relative to the barcode panel, with half a point for rounding;
    // above also demands that it starts under the logo. Both need the named item to exist.
    const auto below = [&](const char *name) {
        const QRectF rect = sceneRect(item(name));
        return rect.top() >= barcode.bottom() - 0.5;
    };
    const auto above = [&](const char *name) {
        const QRectF rect = sceneRect(item(name));
        return rect.bottom() <= barcode.top() + 0.5 && rect.top() >= logo.bottom();
    };
    const auto text = [this](const char *name) { return item(name)->property("text").toString(); };

    if (scheme == u"posterEventTicket") {
        QCOMPARE(sceneRect(item("artwork")), QRectF(0, 0, 320, 440));
        QVERIFY(item("headerDarkening")->isVisible());
        QVERIFY(near(sceneRect(item("eventDates")).right(), 320 - 12));
        QCOMPARE(text("eventName"), QStringLiteral("South Bay Jazz Festival"));
        QCOMPARE(text("venue"), QStringLiteral("The Stadium · Springfield"));
        QVERIFY(above("eventName") && above("venue"));
        QVERIFY(below("footer"));
        QCOMPARE(sceneRect(item("footer")).bottom(), 440.0);
        // Two seats that share section and row are expected to give three items, not three for
        // each seat.
        QCOMPARE(item("seats")->childItems().size() - 1, 3); // the repeater is a child too
        QCOMPARE(sceneRect(item("secondaryLogo")).size(), QSizeF(135, 12));
    } else if (scheme == u"semanticBoardingPass") {
        // The two airports stand near the opposite edges. Only rough bounds are used, since the
        // width of the codes depends on the font.
        QVERIFY(sceneRect(item("departure")).left() < 40);
        QVERIFY(sceneRect(item("destination")).right() > 280);
        QVERIFY(near(sceneRect(item("flight")).right(), 320 - 14));
        QVERIFY(above("passenger") && above("boardingRow") && above("badges"));
        QCOMPARE(text("passenger"), QStringLiteral("John Doe"));
    } else {
        QCOMPARE(sceneRect(item("artwork")), QRectF(0, 0, 320, 440));
        // A minimum width shows that each field has room for its text and was not squeezed to
        // nothing by its neighbours.
        for (const char *name : {"headerField", "primaryField0", "footerField"})
            QVERIFY2(sceneRect(item(name)).width() > 20, name);
        QVERIFY(near(sceneRect(item("headerField")).right(), 320 - 12));
        QCOMPARE(text("title"), QStringLiteral("Members Club"));
        QVERIFY(above("title") && above("primaryField0"));
        QVERIFY(below("footerField"));
    }
}

void tst_Card::posterFooterColour_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QColor>("shown");

    QTest::newRow("rgb") << QStringLiteral("rgb(200, 20, 20)") << QColor(200, 20, 20);
    // An alpha of 0.5 is 127.5 of 255 and is expected as 128; the test allows one step of
    // difference.
    QTest::newRow("rgba keeps its alpha")
        << QStringLiteral("rgba(0, 0, 0, 0.5)") << QColor(0, 0, 0, 128);
    // As the pass's other colours: out of range is no colour, and the footer keeps its own.
    QTest::newRow("out of range") << QStringLiteral("rgb(300, 0, 0)")
                                  << QColor::fromRgbF(0, 0, 0, 0.45f);
}

// The footer's colour reads as the pass's own colours do.
void tst_Card::posterFooterColour()
{
    QFETCH(QString, colour);
    QFETCH(QColor, shown);
    // The colour goes in as a top-level key through the last argument, leaving the semantics and
    // files of the package as they are.
    QVERIFY(show(schemePackage(QStringLiteral("posterEventTicket"), {}, {},
        {{QStringLiteral("footerBackgroundColor"), colour}})));
    const QColor footer = item("footer")->property("color").value<QColor>();
    QCOMPARE(footer.rgb(), shown.rgb());
    QVERIFY(std::abs(footer.alpha() - shown.alpha()) <= 1);
}

void tst_Card::flightTimeZones_data()
{
    QTest::addColumn<QJsonObject>("semantics");
    QTest::addColumn<QString>("departure");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("boarding");
    QTest::addColumn<QString>("locale");

    // Builds a row from JSON tags that replace those of schemePackage, so each row states only
    // what differs from the flight defined there.
    const auto row = [](const char *name, const QByteArray &json, const char *departure,
                         const char *arrival, const char *boarding, const char *locale = "en_US") {
        QTest::newRow(name) << jsonObject(json) << QString::fromLatin1(departure)
                            << QString::fromLatin1(arrival) << QString::fromLatin1(boarding)
                            << QString::fromLatin1(locale);
    };
    // Departure at 14:00Z in Berlin, two hours ahead in September, shows 4:00 PM, and boarding at
    // 13:30Z shows 3:30 PM. Arrival at 16:00Z in Reykjavik, which keeps UTC, shows 4:00 PM as
    // well.
    row("each airport's own zone", "{}", "4:00 PM", "4:00 PM", "3:30 PM");
    // Empty location zones make the card use the airport keys. In New York, four hours behind in
    // September, 14:00Z is 10:00 AM; in Tokyo, nine hours ahead, 16:00Z is already 1:00 AM of the
    // next day.
    row("airport spelling of the zone keys",
        R"json({"departureLocationTimeZone": "", "departureAirportTimeZone": "America/New_York",
            "destinationLocationTimeZone": "", "destinationAirportTimeZone": "Asia/Tokyo"})json",
        "10:00 AM", "1:00 AM", "9:30 AM");
    row("summer time at the departure",
        R"json({"originalDepartureDate": "2025-07-01T14:00:00Z",
            "originalBoardingDate": "2025-07-01T13:30:00Z"})json",
        "4:00 PM", "4:00 PM", "3:30 PM");
    // In December Berlin is one hour ahead, so 14:00Z shows 3:00 PM. The offset has to come from
    // the date of the flight and not from the day on which the pass is viewed.
    row("winter time at the departure",
        R"json({"originalDepartureDate": "2025-12-01T14:00:00Z",
            "originalBoardingDate": "2025-12-01T13:30:00Z"})json",
        "3:00 PM", "4:00 PM", "2:30 PM");
    // An empty arrival column tells the test to work out the expected time itself, as it depends
    // on the zone of the machine.
    row("unknown zone shows the viewer's",
        R"json({"destinationLocationTimeZone": "Atlantis/Central"})json", "4:00 PM", "", "3:30 PM");
    // The current dates win where they exist: 15:00Z shows 5:00 PM and 17:10Z shows 5:10 PM.
    // Boarding has no current date in this row and keeps its original 3:30 PM.
    row("current times replace the original ones",
        R"json({"currentDepartureDate": "2025-09-30T15:00:00Z",
            "currentArrivalDate": "2025-09-30T17:10:00Z"})json",
        "5:00 PM", "5:10 PM", "3:30 PM");
    // Qt's short times in the C locale have seconds; the card's other fields read it as
    // American English.
    row("the C locale", "{}", "4:00 PM", "4:00 PM", "3:30 PM", "C");
}

// A flight's times in its own airports' zones, whatever the viewer's zone: landing in
// Reykjavik at 16:00 local time shows 4:00 PM.
void tst_Card::flightTimeZones()
{
    QFETCH(QJsonObject, semantics);
    QFETCH(QString, departure);
    QFETCH(QString, arrival);
    QFETCH(QString, boarding);
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // The checks below return early when they fail, so a guard restores the locale on every way
    // out.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); });
    QVERIFY(show(schemePackage(QStringLiteral("semanticBoardingPass"), semantics)));
    const auto text = [this](const char *name) {
        const QQuickItem *found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("<none>");
    };
    QCOMPARE(text("departureTime"), departure);
    if (arrival.isEmpty()) {
        const QString viewer = QLocale().toString(
            QDateTime::fromString(QStringLiteral("2025-09-30T16:00:00Z"), Qt::ISODate)
                .toLocalTime()
                .time(),
            QLocale::ShortFormat);
        QCOMPARE(text("arrivalTime"), viewer);
    } else {
        QCOMPARE(text("arrivalTime"), arrival);
    }
    const QQuickItem *boardingTime = item("boardingTime");
    QVERIFY(boardingTime);
    // The second child of the boarding item holds the time.
    QCOMPARE(boardingTime->childItems().at(1)->property("text").toString(), boarding);
}

void tst_Card::backScrolls()
{
    // Fifteen fields with two lines each are more than 440 can hold, which the check on the
    // content height confirms.
    QJsonArray back;
    for (int i = 1; i <= 15; ++i)
        back.append(fieldJson(QStringLiteral("b%1").arg(i), QStringLiteral("Back %1").arg(i),
            QStringLiteral("Line one\nLine two of back field %1").arg(i)));
    const QJsonObject json {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("generic"), QJsonObject {{QStringLiteral("backFields"), back}}}};
    QQuickItem *card = show(passPackage(json));
    QVERIFY(card);
    card->setProperty("flipped", true);
    // The back is waited for, as it need not exist directly after the card is flipped.
    QTRY_VERIFY(card->property("backSide").value<QQuickItem *>());
    QQuickItem *backSide = card->property("backSide").value<QQuickItem *>();
    QCOMPARE(card->height(), 440.0);
    QCOMPARE(backSide->height(), 440.0);
    QTRY_VERIFY2(findVisible(backSide, QStringLiteral("scrollIndicator")),
        "a back taller than the card shows where it is");
    const QQuickItem *indicator = findVisible(backSide, QStringLiteral("scrollIndicator"));
    // An indicator clearly shorter than the card shows that part of the content is out of sight.
    QVERIFY(indicator->height() < 300);
    const qreal content = backSide->property("contentImplicitHeight").toReal();
    QVERIFY(content > 440);

    // For a picture the card grows to hold every field.
    card->setProperty("backGrows", true);
    QCOMPARE(card->implicitHeight(), content);
    // The card only reports the height it would like through implicitHeight; whoever uses it has
    // to apply it, as done here. Then the back fills the card and there is nothing left to scroll.
    card->setHeight(card->implicitHeight());
    QCOMPARE(backSide->height(), content);
    QTRY_VERIFY(!findVisible(backSide, QStringLiteral("scrollIndicator")));
}

void tst_Card::backFormatsAsFront_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    // The narrow no-break space that stands between the time and "PM" in the expected texts.
    const QString nnbsp = QStringLiteral("\u202f");
    // A fragment of JSON without braces, completed in two rows. The moment is 17:30Z, which is
    // 1:30 PM in New York, four hours behind on that date. The row with ignoresTimeZone keeps the
    // 6:30 PM that was written.
    const QByteArray evening = R"("value": "2026-03-10T18:30:00+01:00")";
    QTest::newRow("spelt out") << QByteArray(
        R"({"value": 200, "numberStyle": "PKNumberStyleSpellOut"})")
                               << "en_US" << QStringLiteral("two hundred");
    QTest::newRow("currency symbol") << QByteArray(R"({"value": 200, "currencyCode": "BRL"})")
                                     << "en_US" << QStringLiteral("R$200.00");
    // The yen has no decimals, so 1235.4 is rounded to 1235. German writing groups it with a dot
    // and puts the symbol last, after a no-break space.
    QTest::newRow("currency digits, German")
        << QByteArray(R"({"value": 1235.4, "currencyCode": "JPY"})") << "de_DE"
        << QStringLiteral("1.235\u00a0\u00a5");
    QTest::newRow("percent") << QByteArray(
        R"({"value": 0.25, "numberStyle": "PKNumberStylePercent"})")
                             << "en_US" << QStringLiteral("25%");
    QTest::newRow("full date, the viewer's zone")
        << QByteArray("{" + evening
               + R"(, "dateStyle": "PKDateStyleFull", "timeStyle": "PKDateStyleShort"})")
        << "en_US" << QString(u"Tuesday, March 10, 2026 at 1:30" + nnbsp + u"PM");
    QTest::newRow("ignoresTimeZone") << QByteArray("{" + evening
        + R"(, "dateStyle": "PKDateStyleNone", "timeStyle": "PKDateStyleShort", "ignoresTimeZone": true})")
                                     << "en_US" << QString(u"6:30" + nnbsp + u"PM");
    // The test sets now to noon UTC on 10 March, and this value is noon UTC on the 11th. Both fall
    // on the same days in New York, so the day is "Tomorrow".
    QTest::newRow("relative") << QByteArray(
        R"({"value": "2026-03-11T12:00:00Z", "dateStyle": "PKDateStyleMedium", "isRelative": true})")
                              << "en_US" << QStringLiteral("Tomorrow");
    // Blanks around the text are removed, but the line break inside it stays.
    QTest::newRow("text as written") << QByteArray(R"({"value": "  Gate 12\nDoor B "})") << "en_US"
                                     << QStringLiteral("Gate 12\nDoor B");
}

// Every back value is formatted as the front formats the same field.
void tst_Card::backFormatsAsFront()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, locale);
    QFETCH(QString, expected);

    QJsonObject object = QJsonDocument::fromJson(field).object();
    // One field is used twice and only the key differs, so a difference between front and back can
    // come only from how each side formats it.
    object.insert(QStringLiteral("key"), QStringLiteral("front"));
    QJsonObject back = object;
    back.insert(QStringLiteral("key"), QStringLiteral("back"));
    const QJsonObject json {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("generic"),
            QJsonObject {{QStringLiteral("auxiliaryFields"), QJsonArray {object}},
                {QStringLiteral("backFields"), QJsonArray {back}}}}};
    // The viewer is in New York on 10 March 2026.
    QLocale::setDefault(QLocale(locale));
    QObject *settings = formatter();
    QVERIFY(settings);
    // Zone and current time are fixed through the singleton, since relative dates and local times
    // would otherwise depend on when and where the test runs.
    settings->setProperty("timeZone", QStringLiteral("America/New_York"));
    settings->setProperty("now", QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC));
    const auto restore = qScopeGuard([settings] {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        for (const char *name : {"timeZone", "now"}) {
            const QMetaObject *meta = settings->metaObject();
            // Resetting returns the property to its default instead of to some value chosen here.
            // reset reports false for a property that cannot be reset, so a change of the
            // formatter that removes this is noticed.
            QVERIFY(meta->property(meta->indexOfProperty(name)).reset(settings));
        }
    });
    QQuickItem *card = show(passPackage(json));
    QVERIFY(card);
    // The front is checked before the card is flipped, while its field is the visible one.
    QCOMPARE(item("field:front")->property("valueText").toString(), expected);
    card->setProperty("flipped", true);
    QTRY_VERIFY(card->property("backSide").value<QQuickItem *>());
    // Rich text keeps no narrow no-break space; the back has the wider one in its place.
    QCOMPARE(backValues(card->property("backSide").value<QQuickItem *>()),
        QStringList {QString(expected).replace(QChar(0x202f), QChar::Nbsp)});
}

// A licence whose value has a line per item, sharing its row with two short fields: each line
// is measured, not the value as one long line.
QByteArray multiLinePackage()
{
    // The three lines have 19, 20 and 21 characters. Measured as one line the value would have 60
    // and more, and the row would shrink or cut it although the longest line fits.
    const QJsonArray row {fieldJson(QStringLiteral("drone_lic"), QStringLiteral("Licence"),
                              QStringLiteral("Country: Luxembourg\nCategory: Open A1/A3\n"
                                             "Operator: LUX-OP-4711")),
        fieldJson(QStringLiteral("class"), QStringLiteral("Class"), QStringLiteral("C1")),
        fieldJson(QStringLiteral("valid"), QStringLiteral("Valid until"), QStringLiteral("2031"))};
    // This value breaks its line with a carriage return and a line feed, the other spelling a pass
    // may use.
    const QJsonArray auxiliary {fieldJson(QStringLiteral("address"), QStringLiteral("Address"),
                                    QStringLiteral("12 Rue de la Gare\r\nL-1611 Luxembourg")),
        fieldJson(QStringLiteral("issued"), QStringLiteral("Issued"), QStringLiteral("2026"))};
    const QJsonObject json {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("generic"),
            QJsonObject {{QStringLiteral("primaryFields"),
                             QJsonArray {fieldJson(QStringLiteral("name"), QStringLiteral("Name"),
                                 QStringLiteral("Jane Example"))}},
                {QStringLiteral("secondaryFields"), row},
                {QStringLiteral("auxiliaryFields"), auxiliary}}}};
    return passPackage(json);
}

void tst_Card::glyphsInsideClips_data()
{
    QTest::addColumn<QString>("style");
    for (const char *style : {"boardingPass", "coupon", "eventTicket", "generic", "storeCard"})
        QTest::newRow(style) << QString::fromLatin1(style);
}

// Accents on capitals in every row, the first under the header included: "HOFBRÄUHAUS
// MÜNCHEN" keeps its dots, and so do boarding-pass labels such as "ZÜRICH".
void tst_Card::glyphsInsideClips()
{
    QFETCH(QString, style);
    const QJsonObject accented {{QStringLiteral("label"), QStringLiteral("Zürich Ärger Öl")}};
    QJsonObject content;
    // All four areas get the same tall letters, so whichever row an area lands in has accents at
    // its top edge. The circumflex, acute and ring are as demanding as the dots of the umlauts.
    for (const char *group :
        {"headerFields", "primaryFields", "secondaryFields", "auxiliaryFields"}) {
        QJsonArray fields;
        for (int i = 0; i < 2; ++i)
            fields.append(fieldJson(QString::fromLatin1(group) + QString::number(i),
                QStringLiteral("Zürich"), QStringLiteral("HOFBRÄUHAUS MÜNCHEN ÅÉÎ"), accented));
        content.insert(QLatin1String(group), fields);
    }
    if (style == u"boardingPass")
        content.insert(QStringLiteral("transitType"), QStringLiteral("PKTransitTypeTrain"));
    QQuickItem *card = show(passPackage(QJsonObject {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("organizationName"), QStringLiteral("ÄÖÜ")}, {style, content}}));
    QVERIFY(card);
    // Collects all the cut texts before checking, so that a failure names every one of them and
    // not just the first.
    const QStringList clipped = clippedTexts(card);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(" | "))));
}

void tst_Card::realPassesNotElided_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    // Built here; empty for the real passes, which are read from the file.
    QTest::addColumn<QByteArray>("package");

    // Each pass is laid out in three languages, because dates and numbers differ in length, and
    // Arabic also mirrors the card.
    const char *languages[] = {"en_US", "de_DE", "ar_EG"};
    for (const char *language : languages)
        QTest::addRow("multi-line value %s", language)
            << QStringLiteral("multi-line value") << QString::fromLatin1(language)
            << multiLinePackage();

    const QString folder = QStringLiteral(TESSARY_REALWORLD_DIR);
    QDirIterator files(
        folder, {QStringLiteral("*.pkpass")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList found;
    while (files.hasNext())
        found.append(files.next());
    // The directory is read in whatever order the file system gives, so sorting keeps the rows in
    // the same order from run to run.
    found.sort();
    // An empty file name makes the test skip this row, which leaves a visible sign in the results
    // that the folder held no passes.
    if (found.isEmpty())
        QTest::newRow("no real passes") << QString() << QString() << QByteArray();
    for (const QString &file : std::as_const(found)) {
        const QString name = QDir(folder).relativeFilePath(file);
        for (const char *language : languages)
            QTest::addRow("%s %s", qPrintable(name), language)
                << file << QString::fromLatin1(language) << QByteArray();
    }
}

void tst_Card::realPassesNotElided()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(QByteArray, package);
    if (file.isEmpty())
        QSKIP("no real passes");
    // Rows with a package of their own have a descriptive name in the file column, not a path, so
    // that column may be opened only when the package is empty.
    if (package.isEmpty()) {
        QFile input(file);
        QVERIFY(input.open(QIODevice::ReadOnly));
        package = input.readAll();
    }
    QLocale::setDefault(QLocale(language));
    QQuickItem *card = show(package, language.startsWith(QLatin1String("ar")));
    // Restored directly after the card is built and before any check, so no early return can skip
    // it. The texts on the card have been formatted by then.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // A file that is no loadable pass is not this test's concern and is skipped. This must come
    // before the check of card, which is null in that case too.
    if (!m_pass)
        QSKIP("does not load");
    QVERIFY(card);
    QQuickItem *front = card->property("front").value<QQuickItem *>();
    QList<QQuickItem *> views = fieldsOf(front);
    // A boarding pass shows its two places in items named origin and destination, which are looked
    // up by name and added to the fields. Other styles have neither and add nothing.
    for (const char *name : {"origin", "destination"}) {
        if (QQuickItem *view = findVisible(front, QLatin1String(name)))
            views.append(view);
    }
    QStringList cut;
    for (const QQuickItem *view : std::as_const(views)) {
        // Gathers "label=value" for every field that was cut, so one run over a large folder shows
        // all the problems of a pass together.
        if (view->property("elided").toBool())
            cut.append(view->property("labelText").toString() + QLatin1Char('=')
                + view->property("valueText").toString());
    }
    const QString name = QDir(QStringLiteral(TESSARY_REALWORLD_DIR)).relativeFilePath(file);
    QVERIFY2(
        cut.isEmpty(), qPrintable(name + QStringLiteral(": ") + cut.join(QStringLiteral(" | "))));
    // A second, separate requirement: a text can be complete in width and still lose its accents
    // to an item that clips.
    const QStringList clipped = clippedTexts(front);
    QVERIFY2(clipped.isEmpty(),
        qPrintable(name + QStringLiteral(" clips: ") + clipped.join(QStringLiteral(" | "))));
}

// Unlike a test without a GUI, this one needs an application object that supports windows and
// fonts, which this macro creates.
QTEST_MAIN(tst_Card)
#include "tst_card.moc"
