// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "barcodeimage.h"
#include "barcodesymbol_p.h"

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cmath>

namespace Tessary {

namespace {

constexpr qreal textSpacing = 6;
// Sizes a wallet app gives a symbol, in points.
constexpr qreal squareSymbolWidth = 180;
constexpr qreal wideSymbolWidth = 290;
constexpr qreal linearSymbolHeight = 80;
constexpr qreal placeholderHeight = 90;

bool isLinear(const QImage &modules)
{
    return modules.height() == 1;
}

// The largest whole number of device pixels per module that fits, at least one.
int moduleScale(int available, int modules)
{
    return std::max(1, available / std::max(1, modules));
}

} // namespace

/*!
    \class Tessary::BarcodeImage
    \inmodule TessaryQuick
    \inheaderfile barcodeimage.h
    \brief Draws a pass's barcode as a scannable symbol.

    Known in QML as \c BarcodeImage. QR, PDF417, Aztec and Code 128 symbols are drawn black
    on white with the quiet zone their symbology needs, at a whole number of device pixels
    per module (the largest that fits the item), so that a scanner reads them at any size.
    The symbol carries the message's bytes in the barcode's message encoding, ISO-8859-1
    when the pass names none or one that is unknown. The alternative text is drawn below the
    symbol. A barcode that cannot be drawn (another symbology, an empty message, a message
    the encoding or symbology cannot hold) shows a grey placeholder with the reason instead;
    \l isValid is then false.
*/

/*!
    \property Tessary::BarcodeImage::barcode
    \brief The barcode to draw, usually one of \c pass.barcodes; \c undefined clears it.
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
    \brief True when the barcode is drawn as a symbol, false when the placeholder is shown.
*/

/*!
    \property Tessary::BarcodeImage::errorString
    \brief Why the barcode cannot be drawn; empty when \l isValid is true.
*/

/*!
    \fn void Tessary::BarcodeImage::barcodeChanged()
    Emitted when \l barcode changed, and with it \l isValid and \l errorString.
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
    Creates an item with no barcode, showing the placeholder, with the given \a parent.
*/
BarcodeImage::BarcodeImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_font(QGuiApplication::font())
{
    // Modules are whole device pixels: sampling must never blend them.
    setAntialiasing(false);
    setSmooth(false);
    // QML sets pixel sizes; a point size left in the font would make QFont warn.
    m_font.setPixelSize(QFontInfo(m_font).pixelSize());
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
    m_barcode = barcode;
    const BarcodeSymbol symbol = BarcodeSymbol::encode(barcode);
    m_modules = symbol.modules;
    m_error = symbol.error;
    m_text = barcode.alternativeText();
    Q_EMIT barcodeChanged();
    updateImplicitSize();
    update();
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
    updateImplicitSize();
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
    Returns true when the barcode is drawn as a symbol.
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

qreal BarcodeImage::textHeight() const
{
    if (m_text.isEmpty())
        return 0;
    return textSpacing + QFontMetricsF(m_font).height();
}

void BarcodeImage::updateImplicitSize()
{
    QSizeF symbol(wideSymbolWidth, placeholderHeight);
    if (isLinear(m_modules)) {
        symbol.setHeight(linearSymbolHeight);
        symbol.setWidth(
            m_modules.width() * std::max(1.0, std::floor(wideSymbolWidth / m_modules.width())));
    } else if (!m_modules.isNull()) {
        const bool square = m_modules.width() == m_modules.height();
        const qreal target = square ? squareSymbolWidth : wideSymbolWidth;
        const qreal scale = std::max(1.0, std::floor(target / m_modules.width()));
        symbol = QSizeF(m_modules.width() * scale, m_modules.height() * scale);
    }
    const qreal textWidth = QFontMetricsF(m_font).horizontalAdvance(m_text);
    setImplicitSize(std::max(symbol.width(), textWidth), symbol.height() + textHeight());
}

void BarcodeImage::paintPlaceholder(QPainter *painter, const QRectF &area)
{
    painter->setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
    painter->setBrush(QColor(0xee, 0xee, 0xee));
    painter->drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->setPen(QColor(0x50, 0x50, 0x50));
    painter->setFont(m_font);
    const QString message = m_barcode.message();
    const QString text = message.isEmpty() ? m_error : m_error + QLatin1Char('\n') + message;
    painter->drawText(area.adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap, text);
}

/*!
    Draws the symbol, or the placeholder, and the alternative text below it with \a painter.
*/
void BarcodeImage::paint(QPainter *painter)
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal symbolHeight = std::max<qreal>(0, height() - textHeight());
    if (m_modules.isNull()) {
        paintPlaceholder(painter, QRectF(0, 0, width(), symbolHeight));
    } else {
        const int availableWidth = int(std::floor(width() * ratio));
        const int availableHeight = int(std::floor(symbolHeight * ratio));
        const int scaleX = moduleScale(availableWidth, m_modules.width());
        const int scale = isLinear(m_modules)
            ? scaleX
            : std::min(scaleX, moduleScale(availableHeight, m_modules.height()));
        const int pixelWidth = m_modules.width() * scale;
        const int pixelHeight
            = isLinear(m_modules) ? std::max(1, availableHeight) : m_modules.height() * scale;
        QImage symbol = m_modules.scaled(
            pixelWidth, pixelHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        symbol.setDevicePixelRatio(ratio);
        // Whole device pixels from the item's origin keep every module edge on a pixel edge.
        const qreal x = std::floor((availableWidth - pixelWidth) / 2.0) / ratio;
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(QPointF(x, 0), symbol);
    }
    if (!m_text.isEmpty()) {
        painter->setPen(m_textColor);
        painter->setFont(m_font);
        painter->drawText(
            QRectF(0, symbolHeight + textSpacing, width(), QFontMetricsF(m_font).height()),
            Qt::AlignHCenter | Qt::AlignTop, m_text);
    }
}

} // namespace Tessary
