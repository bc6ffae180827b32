// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// What a screen reader finds on a card, read through Qt's accessibility interfaces as the
// platform bridge reads them, and the turn-over control by keyboard and against any colour.

#include "cardwindow.h"
#include "itemtree.h"
#include "passbuilder.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QtMath>
#include <QtGui/QAccessible>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

using Tessary::Pass;

namespace {

QJsonArray fieldList(const QList<QPair<QString, QString>> &labelsAndValues)
{
    QJsonArray result;
    for (const auto &[label, value] : labelsAndValues)
        result.append(fieldJson(label.toLower(), label, value));
    return result;
}

// A pass of the style whose every area holds fields that say where they are, with an
// alternative text for its barcode and an expiry in the past.
QJsonObject labelledPass(const QString &style)
{
    return {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("description"), QStringLiteral("Ticket to Kempten")},
        {QStringLiteral("organizationName"), QStringLiteral("Tessary Rail")},
        {QStringLiteral("logoText"), QStringLiteral("Rail")},
        {QStringLiteral("expirationDate"), QStringLiteral("2020-01-01T00:00:00Z")},
        {style,
            QJsonObject {
                {QStringLiteral("transitType"), QStringLiteral("PKTransitTypeTrain")},
                {QStringLiteral("headerFields"),
                    fieldList({{QStringLiteral("Gate"), QStringLiteral("B7")}})},
                {QStringLiteral("primaryFields"),
                    fieldList({{QStringLiteral("From"), QStringLiteral("Lindau")},
                        {QStringLiteral("To"), QStringLiteral("Kempten")}})},
                {QStringLiteral("secondaryFields"),
                    fieldList({{QStringLiteral("Passenger"), QStringLiteral("Ana")},
                        {QStringLiteral("Seat"), QStringLiteral("12A")}})},
                {QStringLiteral("auxiliaryFields"),
                    fieldList({{QStringLiteral("Departs"), QStringLiteral("9:15")},
                        {QStringLiteral("Class"), QStringLiteral("2")}})},
                {QStringLiteral("backFields"),
                    QJsonArray {fieldJson(QStringLiteral("terms"), QStringLiteral("Terms"),
                                    QStringLiteral("See https://example.com/terms today")),
                        fieldJson(QStringLiteral("note"), QString(),
                            QStringLiteral("Doors close early"))}},
            }},
        {QStringLiteral("barcodes"),
            QJsonArray {
                QJsonObject {{QStringLiteral("format"), QStringLiteral("PKBarcodeFormatQR")},
                    {QStringLiteral("message"), QStringLiteral("SECRET-1234")},
                    {QStringLiteral("altText"), QStringLiteral("Ticket number")}}}}};
}

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Heading:
        return QStringLiteral("heading");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::Graphic:
        return QStringLiteral("graphic");
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::Link:
        return QStringLiteral("link");
    case QAccessible::Pane:
        return QStringLiteral("pane");
    case QAccessible::Grouping:
        return QStringLiteral("group");
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

// "role: name" of each descendant, two spaces deeper for each level below the interface.
void describe(QAccessibleInterface *node, int depth, QStringList *lines)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        lines->append(QString(depth * 2, QLatin1Char(' ')) + roleName(child->role())
            + QStringLiteral(": ") + child->text(QAccessible::Name));
        describe(child, depth + 1, lines);
    }
}

QStringList describe(QQuickItem *item)
{
    QStringList lines;
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    if (!node)
        return lines;
    lines.append(roleName(node->role()) + QStringLiteral(": ") + node->text(QAccessible::Name));
    describe(node, 1, &lines);
    return lines;
}

// The texts shown below the item but for the turn-over control's glyph, which is the
// control's own name.
void visibleTexts(QQuickItem *item, QStringList *texts)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible() || child->objectName() == QLatin1String("flipButton"))
            continue;
        const QString text
            = child->inherits("QQuickText") ? child->property("text").toString() : QString();
        if (!text.trimmed().isEmpty())
            texts->append(text);
        visibleTexts(child, texts);
    }
}

// How far apart two colours are for the eye, from 1 (the same) to 21 (black and white).
qreal contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor colour) {
        const auto linear
            = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
    };
    const qreal first = luminance(a);
    const qreal second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace

class tst_CardAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void frontReadingOrder_data();
    void frontReadingOrder();
    void back();
    void turnOverByKeyboard();
    void barcodeAsksForTheBarcodeView();
    void turnOverControlContrast_data();
    void turnOverControlContrast();
    void realPassesExposeEveryField_data();
    void realPassesExposeEveryField();

private:
    QQuickItem *show(const QByteArray &package, bool mirror = false);

    QQmlEngine m_engine;
    std::unique_ptr<Pass> m_pass;
    std::unique_ptr<QQuickWindow> m_window;
};

void tst_CardAccessible::initTestCase()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QAccessible::setActive(true);
}

void tst_CardAccessible::init()
{
    m_window.reset();
    m_pass.reset();
}

// Shows the pass on a card in a window of the card's size; returns the card.
QQuickItem *tst_CardAccessible::show(const QByteArray &package, bool mirror)
{
    return showCard(m_engine, package, mirror, m_pass, m_window);
}

void tst_CardAccessible::frontReadingOrder_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<QStringList>("expected");

    const QString heading = QStringLiteral(" heading: Rail");
    const QString header = QStringLiteral(" text: Gate, B7");
    const QString from = QStringLiteral(" text: From, Lindau");
    const QString to = QStringLiteral(" text: To, Kempten");
    const QStringList secondary {
        QStringLiteral(" text: Passenger, Ana"), QStringLiteral(" text: Seat, 12A")};
    const QStringList auxiliary {
        QStringLiteral(" text: Departs, 9:15"), QStringLiteral(" text: Class, 2")};
    // The state mark above the barcode, then the turn-over control in the corner.
    const QStringList bottom {QStringLiteral(" text: EXPIRED"),
        QStringLiteral(" graphic: QR code, Ticket number"), QStringLiteral(" button: Show back")};
    const QString card = QStringLiteral("group: Ticket to Kempten");
    const auto lines = [](QStringList list) {
        for (QString &line : list)
            line.replace(0, 1, QStringLiteral("  "));
        return list;
    };

    // A boarding pass shows its auxiliary row above the secondary one, and reads so.
    const QStringList boarding = QStringList {card}
        + lines(QStringList {heading, header, from, to} + auxiliary + secondary + bottom);
    QTest::newRow("boarding pass") << "boardingPass" << false << boarding;
    QTest::newRow("boarding pass, right to left") << "boardingPass" << true << boarding;
    const QStringList beside = QStringList {card}
        + lines(QStringList {heading, header, from} + secondary + auxiliary + bottom);
    QTest::newRow("event ticket") << "eventTicket" << false << beside;
    QTest::newRow("generic") << "generic" << false << beside;
    QTest::newRow("generic, right to left") << "generic" << true << beside;
    // Coupons and store cards show auxiliary fields in the secondary row.
    QTest::newRow("coupon") << "coupon" << false << beside;
    QTest::newRow("store card") << "storeCard" << false << beside;
}

void tst_CardAccessible::frontReadingOrder()
{
    QFETCH(QString, style);
    QFETCH(bool, mirror);
    QFETCH(QStringList, expected);

    QQuickItem *card = show(passPackage(labelledPass(style)), mirror);
    QVERIFY(card);
    const QStringList lines = describe(card->property("frontSide").value<QQuickItem *>());
    QCOMPARE(lines, expected);
    QVERIFY2(!lines.join(QLatin1Char('\n')).contains(QLatin1String("SECRET")),
        "the barcode's message is for the scanner, not read out");
}

void tst_CardAccessible::back()
{
    QQuickItem *card = show(passPackage(labelledPass(QStringLiteral("generic"))));
    QVERIFY(card);
    card->setProperty("flipped", true);
    QQuickItem *back = card->property("backSide").value<QQuickItem *>();
    QVERIFY(back);
    QCOMPARE(describe(back),
        QStringList({QStringLiteral("group: Ticket to Kempten"),
            QStringLiteral("  pane: Back of the pass"), QStringLiteral("    heading: Tessary Rail"),
            QStringLiteral("    text: Ticket to Kempten"),
            QStringLiteral("    text: Terms, See https://example.com/terms today"),
            QStringLiteral("      link: https://example.com/terms"),
            QStringLiteral("    text: Doors close early"),
            QStringLiteral("  button: Show front")}));
    // The front turned away is out of reach.
    QVERIFY(!card->property("frontSide").value<QQuickItem *>()->isVisible());
    // The link is one a screen reader activates.
    QAccessibleInterface *link
        = QAccessible::queryAccessibleInterface(back)->child(0)->child(2)->child(0);
    QVERIFY(link && link->actionInterface());
    QCOMPARE(link->role(), QAccessible::Link);
    QVERIFY(
        link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void tst_CardAccessible::turnOverByKeyboard()
{
    QQuickItem *card = show(passPackage(labelledPass(QStringLiteral("eventTicket"))));
    QVERIFY(card);
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QQuickItem *flipButton = findVisible(card, QStringLiteral("flipButton"));
    QVERIFY(flipButton);
    flipButton->forceActiveFocus();

    // Space turns the card, and the focus goes with it to the back's control.
    QTest::keyClick(m_window.get(), Qt::Key_Space);
    QVERIFY(card->property("flipped").toBool());
    QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QStringLiteral("doneButton"));
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QVERIFY(!card->property("flipped").toBool());
    QTRY_COMPARE(m_window->activeFocusItem(), flipButton);
    QTest::keyClick(m_window.get(), Qt::Key_Enter);
    QVERIFY(card->property("flipped").toBool());
    QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QStringLiteral("doneButton"));
    QTest::keyClick(m_window.get(), Qt::Key_Space);
    QVERIFY(!card->property("flipped").toBool());

    // A screen reader presses it through its action.
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(flipButton);
    QVERIFY(button && button->actionInterface());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(card->property("flipped").toBool());
}

// A Code 128 of 32 letters is too wide for the card at one pixel a module: the card says so in
// its place, and a click on that message, the press of a screen reader or Enter asks for the
// barcode view.
void tst_CardAccessible::barcodeAsksForTheBarcodeView()
{
    const QJsonObject json = genericPass({{QStringLiteral("barcodes"),
        QJsonArray {
            QJsonObject {{QStringLiteral("format"), QStringLiteral("PKBarcodeFormatCode128")},
                {QStringLiteral("message"), QStringLiteral("TSY2026LINDAUKEMPTENSECONDCLASSX")},
                {QStringLiteral("altText"), QStringLiteral("Booking")}}}}});
    QQuickItem *card = show(passPackage(json));
    QVERIFY(card);
    QQuickItem *barcode = findVisible(card, QStringLiteral("barcode"));
    QVERIFY(barcode);
    QVERIFY(!barcode->property("fits").toBool());
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(barcode);
    QVERIFY(node && node->actionInterface());
    QCOMPARE(node->role(), QAccessible::Graphic);
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Code 128 barcode, Booking"));
    QCOMPARE(node->text(QAccessible::Description),
        QStringLiteral("This barcode is too large to show at this size"));

    QSignalSpy requested(card, SIGNAL(barcodeRequested()));
    const QPointF centre
        = barcode->mapToScene(QPointF(barcode->width() / 2, barcode->height() / 3));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTRY_COMPARE(requested.size(), 1);
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(requested.size(), 2);
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    barcode->forceActiveFocus();
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCOMPARE(requested.size(), 3);
    QVERIFY(!card->property("flipped").toBool());
}

void tst_CardAccessible::turnOverControlContrast_data()
{
    QTest::addColumn<QColor>("colour");

    QTest::newRow("white on white") << QColor(Qt::white);
    QTest::newRow("black on black") << QColor(Qt::black);
    QTest::newRow("mid-grey on mid-grey") << QColor(128, 128, 128);
}

// The control shows on a card whose text has the card's own colour: its outline stands out
// from the card, and its glyph from the control.
void tst_CardAccessible::turnOverControlContrast()
{
    QFETCH(QColor, colour);
    const QString css = QStringLiteral("rgb(%1, %2, %3)")
                            .arg(colour.red())
                            .arg(colour.green())
                            .arg(colour.blue());
    QJsonObject json = genericPass({{QStringLiteral("backgroundColor"), css},
        {QStringLiteral("foregroundColor"), css}, {QStringLiteral("labelColor"), css}});
    QQuickItem *card = show(passPackage(json));
    QVERIFY(card);
    QQuickItem *control = findVisible(card, QStringLiteral("flipButton"));
    QVERIFY(control);
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    const QRectF area = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
    const QImage picture = m_window->grabWindow().copy(
        QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
    QVERIFY(!picture.isNull());

    // Outlined all around: every way out from its centre crosses a pixel that stands out.
    const QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
    const qreal reach = std::min(picture.width(), picture.height()) / 2.0;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const qreal angle = qDegreesToRadians(qreal(degrees));
        bool crossed = false;
        for (qreal distance = 0; distance < reach && !crossed; distance += 0.5) {
            const QPoint at
                = (centre + distance * QPointF(std::cos(angle), std::sin(angle))).toPoint();
            crossed = picture.rect().contains(at) && contrast(picture.pixelColor(at), colour) >= 3;
        }
        QVERIFY2(crossed, qPrintable(QStringLiteral("nothing stands out at %1°").arg(degrees)));
    }

    // The glyph in the middle against the control around it.
    const QImage middle = picture.copy(picture.rect().adjusted(
        picture.width() / 4, picture.height() / 4, -picture.width() / 4, -picture.height() / 4));
    QColor lightest = Qt::black;
    QColor darkest = Qt::white;
    for (int y = 0; y < middle.height(); ++y) {
        for (int x = 0; x < middle.width(); ++x) {
            const QColor pixel = middle.pixelColor(x, y);
            if (qGray(pixel.rgb()) > qGray(lightest.rgb()))
                lightest = pixel;
            if (qGray(pixel.rgb()) < qGray(darkest.rgb()))
                darkest = pixel;
        }
    }
    QVERIFY2(contrast(lightest, darkest) >= 4.5,
        qPrintable(QStringLiteral("glyph contrast %1").arg(contrast(lightest, darkest))));
}

void tst_CardAccessible::realPassesExposeEveryField_data()
{
    QTest::addColumn<QString>("path");
    const QDir realWorld(QStringLiteral(TESSARY_REALWORLD_DIR));
    QDirIterator it(
        realWorld.path(), {QStringLiteral("*.pkpass")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QTest::newRow(qPrintable(realWorld.relativeFilePath(path))) << path;
    }
}

// Every field a real pass's front shows is one text a screen reader reaches, and nothing else
// reads as a field.
void tst_CardAccessible::realPassesExposeEveryField()
{
    if (!QDir(QStringLiteral(TESSARY_REALWORLD_DIR)).exists())
        QSKIP("No real-world pass collection at " TESSARY_REALWORLD_DIR);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QQuickItem *card = show(file.readAll());
    if (!card)
        QSKIP("Not a pass the library loads");
    QQuickItem *front = card->property("frontSide").value<QQuickItem *>();
    const QStringList lines = describe(front);

    // Every text the front shows is read out, in some part's name.
    QStringList texts;
    visibleTexts(front, &texts);
    // Compared by their words: a formatted time may hold a narrow no-break space.
    const QString names = lines.join(QLatin1Char('\n')).simplified();
    int readOut = 0;
    for (const QString &text : std::as_const(texts)) {
        if (names.contains(text.simplified(), Qt::CaseInsensitive))
            ++readOut;
        else
            qWarning("not read out: %s", qPrintable(text));
    }

    // On the classic layouts, each field is one text of its own.
    const QString scheme = card->property("scheme").toString();
    const bool classic = !scheme.startsWith(QLatin1String("poster"))
        && !scheme.startsWith(QLatin1String("semantic"));
    const qsizetype fields = fieldsOf(front).size();
    const qsizetype fieldTexts
        = std::count_if(lines.cbegin(), lines.cend(), [](const QString &line) {
              return line.startsWith(QLatin1String("  text: "))
                  && line != QLatin1String("  text: EXPIRED")
                  && line != QLatin1String("  text: VOID");
          });
    qInfo("%s: %lld texts shown, %d read out; %lld fields shown, %lld exposed", qPrintable(scheme),
        qlonglong(texts.size()), readOut, qlonglong(fields), qlonglong(fieldTexts));
    QCOMPARE(readOut, int(texts.size()));
    if (classic)
        QCOMPARE(fieldTexts, fields);
}

QTEST_MAIN(tst_CardAccessible)
#include "tst_cardaccessible.moc"
