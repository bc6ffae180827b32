// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "barcodeimage.h"
#include "barcodesymbol_p.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QTextLayout>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cmath>

namespace Tessary {

namespace {

int defaultPixelSize(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dotsPerInch = screen ? screen->logicalDotsPerInchY() : 96;
    return qMax(1, qRound(font.pointSizeF() * dotsPerInch / 72));
}

constexpr qreal textSpacing = 6;
// Sizes a wallet app gives a symbol, in points.
constexpr qreal squareSymbolWidth = 180;
constexpr qreal wideSymbolWidth = 290;
constexpr qreal linearSymbolHeight = 80;
constexpr qreal placeholderHeight = 90;
// The widest the item asks to be for its alternative text to stay on one line.
constexpr qreal widestTextLine = 480;

// Whole device pixels that fit a length in points; the slack keeps 1.5 × 2 from becoming 2.
int devicePixels(qreal points, qreal ratio)
{
    return std::max(0, int(std::floor(points * ratio + 1e-6)));
}

// The largest whole number of device pixels per module for a length, at least one.
int preferredScale(qreal points, qreal ratio, int modules)
{
    return std::max(1, devicePixels(points, ratio) / std::max(1, modules));
}

} // namespace

/*!
    \class Tessary::BarcodeImage
    \inmodule TessaryQuick
    \internal
    \brief Draws a pass's barcode as a scannable symbol.

    Known in QML as \c BarcodeImage. QR, PDF417, Aztec, Code 128, Code 39, Codabar, EAN-13
    and ITF (Interleaved 2 of 5) symbols are drawn black on white with the quiet zone their
    symbology needs, at a whole number of device pixels per module, so that a scanner reads
    them at any size and device pixel ratio. A linear symbol (all but the first three) takes
    as much of the item's width as whole modules allow; a square or stacked one the largest
    modules that fit both ways. A symbol that does not fit the item
    at one device pixel per module is not cut: \l fits turns false and a placeholder says so.

    Set \l pass to show the barcode a wallet shows: the first of Pass::barcodes() that can be
    drawn, then the older single \c barcode of the pass. Or set \l barcode to draw one
    barcode; the last of the two set wins.

    The symbol carries the message's bytes in the barcode's message encoding, ISO-8859-1
    when the pass names none or one that is unknown. The alternative text is drawn below the
    symbol, wrapped to \l maximumTextLines lines and elided at its end. A barcode that cannot
    be drawn (another symbology, an empty message, a message the encoding or symbology cannot
    hold, or longer than the symbology's capacity) shows a grey placeholder with the reason
    instead; \l isValid is then false.

    The linear symbologies hold only some messages. Code 39 holds digits, capital letters,
    space and \c{-.$/+%}; other characters would need its full-ASCII pairs, which most
    scanners read as the pairs. Codabar holds digits and \c{-$:/.+}, between start and stop
    characters of one set (\c A to \c D, or \c T, \c N, \c * and \c E) that the message may
    give (\c A when it gives none). EAN-13 holds 13 digits with their check digit, or 12
    digits, to which the check digit is added. ITF holds an even number of digits. Each holds
    at most 80 characters.
*/

/*!
    \property Tessary::BarcodeImage::barcode
    \brief The barcode drawn; \c undefined clears it.

    When \l pass is set, this is the barcode chosen from it.
*/

/*!
    \property Tessary::BarcodeImage::pass
    \brief The pass whose barcode is drawn, chosen as a wallet chooses it.

    The first barcode of Pass::barcodes() that can be drawn, else the pass's older single
    \c barcode when that can be drawn, else the first barcode, whose placeholder tells why it
    cannot. Null by default; setting \l barcode afterwards draws that barcode instead. Becomes
    null when the pass is destroyed; the barcode chosen stays drawn.
*/

/*!
    \property Tessary::BarcodeImage::font
    \brief The font of the alternative text and of the placeholder.
*/

/*!
    \property Tessary::BarcodeImage::textColor
    \brief The colour of the alternative text; black by default.
*/

/*!
    \property Tessary::BarcodeImage::isValid
    \brief True when the barcode can be drawn as a symbol, false when the placeholder is
    shown in its place.
*/

/*!
    \property Tessary::BarcodeImage::errorString
    \brief Why the barcode cannot be drawn; empty when \l isValid is true.
*/

/*!
    \property Tessary::BarcodeImage::fits
    \brief Whether the symbol fits the item at one device pixel per module or more.

    False when the item is too small for the symbol at the window's device pixel ratio, or
    when there is no symbol; the item then shows a placeholder instead of a cut symbol, which
    would not scan. The implicit size always fits.
*/

/*!
    \property Tessary::BarcodeImage::moduleSize
    \brief The device pixels per module the symbol is drawn with; 0 when it is not drawn.
*/

/*!
    \property Tessary::BarcodeImage::maximumTextLines
    \brief The lines the alternative text wraps to before it is elided at its end; 2 by
    default, at least 1.
*/

/*!
    \property Tessary::BarcodeImage::isLinear
    \brief Whether the symbol is a single row of bars (Code 128), drawn as tall as the item
    allows, rather than a grid of modules; false when there is no symbol.
*/

/*!
    \property Tessary::BarcodeImage::accessibleName
    \brief What a screen reader says for the barcode: its kind and its alternative text, as
    in "QR code, Ticket number", or its kind alone.

    The message is never part of it: it is what the gate reads, not the holder.
*/

/*!
    \property Tessary::BarcodeImage::accessibleDescription
    \brief Why the placeholder is shown in place of the symbol, for a screen reader: \l
    errorString, or that the symbol is too large for the item; empty while the symbol is drawn.
*/

/*!
    \fn void Tessary::BarcodeImage::accessibleDescriptionChanged()
    Emitted when \l accessibleDescription may have changed, with the barcode or with
    \l fits.
*/

/*!
    \fn void Tessary::BarcodeImage::barcodeChanged()
    Emitted when \l barcode changed, and with it \l isValid and \l errorString.
*/

/*!
    \fn void Tessary::BarcodeImage::passChanged()
    Emitted when \l pass changed.
*/

/*!
    \fn void Tessary::BarcodeImage::fontChanged()
    Emitted when \l font changed.
*/

/*!
    \fn void Tessary::BarcodeImage::textColorChanged()
    Emitted when \l textColor changed.
*/

/*!
    \fn void Tessary::BarcodeImage::layoutChanged()
    Emitted when \l fits or \l moduleSize changed, as the item's size, its symbol or its
    window's device pixel ratio changed.
*/

/*!
    \fn void Tessary::BarcodeImage::maximumTextLinesChanged()
    Emitted when \l maximumTextLines changed.
*/

/*!
    Creates an item with no barcode, showing the placeholder, with the given \a parent.
*/
BarcodeImage::BarcodeImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_font(QGuiApplication::font())
{
    // Modules are whole device pixels: sampling must never blend them.
    setAntialiasing(false);
    setSmooth(false);
    // QML sets pixel sizes; a point size left in the font would make QFont warn. The size is
    // worked out as QFontInfo would, without loading a font for it.
    m_font.setPixelSize(defaultPixelSize(m_font));
    setBarcode(Barcode());
}

/*!
    Destroys the item.
*/
BarcodeImage::~BarcodeImage() = default;

/*!
    Returns the barcode drawn.
*/
Barcode BarcodeImage::barcode() const
{
    return m_barcode;
}

/*!
    Sets the \a barcode to draw and encodes its symbol.
*/
void BarcodeImage::setBarcode(const Barcode &barcode)
{
    const BarcodeSymbol symbol = BarcodeSymbol::encode(barcode);
    show(barcode, symbol.modules, symbol.error);
}

/*!
    Clears the barcode; the item then shows the placeholder. QML calls this when \l barcode
    is set to \c undefined, as \c{pass.barcodes[0]} is for a pass without barcodes.
*/
void BarcodeImage::resetBarcode()
{
    setBarcode(Barcode());
}

/*!
    Returns the pass whose barcode is drawn, or null.
*/
Pass *BarcodeImage::pass() const
{
    return m_pass;
}

/*!
    Draws the barcode a wallet shows for \a pass; a null \a pass clears the barcode.
*/
void BarcodeImage::setPass(Pass *pass)
{
    if (m_pass == pass && pass)
        return;
    m_pass = pass;
    const ChosenBarcode chosen = ChosenBarcode::choose(pass);
    show(chosen.barcode, chosen.symbol.modules, chosen.symbol.error);
    Q_EMIT passChanged();
}

void BarcodeImage::show(const Barcode &barcode, const QImage &modules, const QString &error)
{
    m_barcode = barcode;
    m_modules = modules;
    m_error = error;
    m_text = barcode.alternativeText().simplified();
    Q_EMIT barcodeChanged();
    updateLayout();
    Q_EMIT accessibleDescriptionChanged();
    update();
}

/*!
    Returns the font of the texts.
*/
QFont BarcodeImage::font() const
{
    return m_font;
}

/*!
    Sets the \a font of the texts.
*/
void BarcodeImage::setFont(const QFont &font)
{
    if (m_font == font)
        return;
    m_font = font;
    Q_EMIT fontChanged();
    updateLayout();
    update();
}

/*!
    Returns the colour of the alternative text.
*/
QColor BarcodeImage::textColor() const
{
    return m_textColor;
}

/*!
    Sets the \a color of the alternative text.
*/
void BarcodeImage::setTextColor(const QColor &color)
{
    if (m_textColor == color)
        return;
    m_textColor = color;
    Q_EMIT textColorChanged();
    update();
}

/*!
    Returns true when the barcode can be drawn as a symbol.
*/
bool BarcodeImage::isValid() const
{
    return !m_modules.isNull();
}

/*!
    Returns why the barcode cannot be drawn, or an empty string.
*/
QString BarcodeImage::errorString() const
{
    return m_error;
}

/*!
    Returns whether the symbol fits the item at whole device pixels per module.
*/
bool BarcodeImage::fits() const
{
    return m_scale > 0;
}

/*!
    Returns the device pixels per module of the drawn symbol, or 0.
*/
int BarcodeImage::moduleSize() const
{
    return m_scale;
}

/*!
    Returns the lines the alternative text may take.
*/
int BarcodeImage::maximumTextLines() const
{
    return m_maximumTextLines;
}

/*!
    Lets the alternative text wrap to \a lines lines, at least one, before it is elided.
*/
void BarcodeImage::setMaximumTextLines(int lines)
{
    lines = std::max(1, lines);
    if (m_maximumTextLines == lines)
        return;
    m_maximumTextLines = lines;
    Q_EMIT maximumTextLinesChanged();
    updateLayout();
    update();
}

/*!
    Returns whether the symbol is a single row of bars, such as Code 128.
*/
bool BarcodeImage::isLinear() const
{
    return BarcodeSymbol::isLinear(m_modules);
}

/*!
    Returns the height, at most \a maximumHeight, that the item needs at \a boxWidth to show
    the symbol with as many device pixels per module as fit \a boxWidth by \a maximumHeight
    and the alternative text directly under it. Bars, and the placeholder, take
    \a maximumHeight.
*/
qreal BarcodeImage::fittedHeight(qreal boxWidth, qreal maximumHeight) const
{
    const QStringList lines = textLines(boxWidth);
    const Geometry layout = geometry(QSizeF(boxWidth, maximumHeight), lines);
    if (layout.scale == 0 || isLinear())
        return maximumHeight;
    return std::min(maximumHeight, layout.pixels.height() / devicePixelRatio() + textHeight(lines));
}

/*!
    Returns what a screen reader says for the barcode.
*/
QString BarcodeImage::accessibleName() const
{
    QString kind;
    switch (m_barcode.format()) {
    case Barcode::QR:
        kind = tr("QR code");
        break;
    case Barcode::PDF417:
        kind = tr("PDF417 code");
        break;
    case Barcode::Aztec:
        kind = tr("Aztec code");
        break;
    case Barcode::Code128:
        kind = tr("Code 128 barcode");
        break;
    case Barcode::Code39:
        kind = tr("Code 39 barcode");
        break;
    case Barcode::Codabar:
        kind = tr("Codabar barcode");
        break;
    case Barcode::EAN13:
        kind = tr("EAN-13 barcode");
        break;
    case Barcode::I2of5:
        kind = tr("Interleaved 2 of 5 barcode");
        break;
    case Barcode::Invalid:
        kind = tr("Barcode");
        break;
    }
    //: A barcode's kind, then its alternative text, as a screen reader says them
    return m_text.isEmpty() ? kind : tr("%1, %2").arg(kind, m_text);
}

/*!
    Returns why the placeholder is shown in place of the symbol, or an empty string.
*/
QString BarcodeImage::accessibleDescription() const
{
    if (m_modules.isNull())
        return m_error;
    return m_scale == 0 ? tooLarge() : QString();
}

QString BarcodeImage::tooLarge()
{
    return tr("This barcode is too large to show at this size");
}

/*!
    \reimp
*/
void BarcodeImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        updateLayout();
}

/*!
    \reimp
*/
void BarcodeImage::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        updateLayout();
        update();
    }
}

qreal BarcodeImage::devicePixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : qGuiApp->devicePixelRatio();
}

// The alternative text wrapped to the width, its last line elided at the end of the text.
QStringList BarcodeImage::textLines(qreal width) const
{
    QStringList lines;
    if (m_text.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(m_text, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == m_maximumTextLines) {
            lines.append(QFontMetricsF(m_font).elidedText(
                m_text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        lines.append(m_text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

qreal BarcodeImage::textHeight(const QStringList &lines) const
{
    return lines.isEmpty() ? 0 : textSpacing + lines.size() * QFontMetricsF(m_font).height();
}

// The symbol's place above the alternative text in an item of the box's size, the text laid
// out as textLines(box.width()).
BarcodeImage::Geometry BarcodeImage::geometry(const QSizeF &box, const QStringList &lines) const
{
    Geometry result;
    result.symbolHeight = std::max<qreal>(0, box.height() - textHeight(lines));
    if (m_modules.isNull())
        return result;
    const qreal ratio = devicePixelRatio();
    const int availableWidth = devicePixels(box.width(), ratio);
    const int availableHeight = devicePixels(result.symbolHeight, ratio);
    const bool linear = BarcodeSymbol::isLinear(m_modules);
    int scale = availableWidth / m_modules.width();
    if (!linear)
        scale = std::min(scale, availableHeight / m_modules.height());
    else if (availableHeight < 1)
        scale = 0;
    result.scale = scale;
    if (scale > 0) {
        result.pixels = QSize(
            m_modules.width() * scale, linear ? availableHeight : m_modules.height() * scale);
    }
    return result;
}

void BarcodeImage::updateLayout()
{
    const qreal ratio = devicePixelRatio();
    QSizeF symbol(wideSymbolWidth, placeholderHeight);
    if (!m_modules.isNull() && BarcodeSymbol::isLinear(m_modules)) {
        const int scale = preferredScale(wideSymbolWidth, ratio, m_modules.width());
        symbol = QSizeF(m_modules.width() * scale / ratio, linearSymbolHeight);
    } else if (!m_modules.isNull()) {
        const bool square = m_modules.width() == m_modules.height();
        const int scale = preferredScale(
            square ? squareSymbolWidth : wideSymbolWidth, ratio, m_modules.width());
        symbol = QSizeF(m_modules.width() * scale / ratio, m_modules.height() * scale / ratio);
    }
    // As wide as the text on one line, where that is wider than the symbol: the text wraps only
    // when the room the item gets is too narrow for it.
    const qreal oneLine = m_text.isEmpty()
        ? 0
        : std::ceil(QFontMetricsF(m_font).horizontalAdvance(m_text.simplified())) + 1;
    const qreal implicitWidth = std::max(symbol.width(), std::min(oneLine, widestTextLine));
    const qreal textWidth = width() > 0 ? width() : implicitWidth;
    const QStringList lines = textLines(textWidth);
    setImplicitSize(implicitWidth, symbol.height() + textHeight(lines));

    // The new implicit size can have resized the item.
    const QStringList shownLines = width() == textWidth ? lines : textLines(width());
    const int scale = geometry(size(), shownLines).scale;
    if (scale != m_scale) {
        m_scale = scale;
        Q_EMIT layoutChanged();
        Q_EMIT accessibleDescriptionChanged();
    }
}

void BarcodeImage::paintPlaceholder(QPainter *painter, const QRectF &area, const QString &reason)
{
    painter->setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
    painter->setBrush(QColor(0xee, 0xee, 0xee));
    painter->drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->setPen(QColor(0x50, 0x50, 0x50));
    painter->setFont(m_font);
    const QString message = m_barcode.message();
    const QString text = message.isEmpty() ? reason : reason + QLatin1Char('\n') + message;
    painter->drawText(area.adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap, text);
}

/*!
    Draws the symbol, or the placeholder, and the alternative text below it with \a painter.
*/
void BarcodeImage::paint(QPainter *painter)
{
    const qreal ratio = devicePixelRatio();
    const QStringList lines = textLines(width());
    const Geometry layout = geometry(size(), lines);
    // The symbol and its text, one under the other, sit in the middle of the item: a square
    // code narrower than the room leaves the spare height above and below, not between them.
    qreal symbolHeight = layout.symbolHeight;
    qreal top = 0;
    if (!m_modules.isNull() && layout.scale > 0) {
        symbolHeight = layout.pixels.height() / ratio;
        const int spare = devicePixels(layout.symbolHeight - symbolHeight, ratio);
        top = std::max(0, spare / 2) / ratio;
    }
    if (m_modules.isNull()) {
        paintPlaceholder(painter, QRectF(0, 0, width(), layout.symbolHeight), m_error);
    } else if (layout.scale == 0) {
        paintPlaceholder(painter, QRectF(0, 0, width(), layout.symbolHeight), tooLarge());
    } else {
        QImage symbol
            = m_modules.scaled(layout.pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        symbol.setDevicePixelRatio(ratio);
        // Whole device pixels from the item's origin keep every module edge on a pixel edge.
        const int availableWidth = devicePixels(width(), ratio);
        const qreal x = ((availableWidth - layout.pixels.width()) / 2) / ratio;
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(QPointF(x, top), symbol);
    }
    if (lines.isEmpty())
        return;
    painter->setPen(m_textColor);
    painter->setFont(m_font);
    const QFontMetricsF metrics(m_font);
    qreal y = top + symbolHeight + textSpacing;
    for (const QString &line : lines) {
        // Centred on a whole device pixel, so that a line looks the same wherever it lands.
        const qreal advance = std::min<qreal>(width(), metrics.horizontalAdvance(line));
        const qreal x = std::round((width() - advance) / 2 * ratio) / ratio;
        painter->drawText(QRectF(x, y, advance + 1, metrics.height()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, line);
        y += metrics.height();
    }
}

} // namespace Tessary
