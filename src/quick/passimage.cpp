// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passimage.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tessary {

namespace {

// One horizontal pass of a running-sum box blur over 32-bit pixels, written transposed so
// that calling it twice blurs both directions.
QImage boxBlurTransposed(const QImage &source, int radius)
{
    const int width = source.width();
    const int height = source.height();
    QImage target(height, width, source.format());
    if (target.isNull())
        return {};
    const int window = 2 * radius + 1;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        if (!line)
            return {};
        int sum[4] = {};
        auto add = [&](int x, int sign) {
            const QRgb pixel = line[std::clamp(x, 0, width - 1)];
            sum[0] += sign * qRed(pixel);
            sum[1] += sign * qGreen(pixel);
            sum[2] += sign * qBlue(pixel);
            sum[3] += sign * qAlpha(pixel);
        };
        for (int x = -radius; x <= radius; ++x)
            add(x, 1);
        for (int x = 0; x < width; ++x) {
            auto *out = reinterpret_cast<QRgb *>(target.scanLine(x));
            if (!out)
                return {};
            out[y] = qRgba(sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window);
            add(x + radius + 1, 1);
            add(x - radius, -1);
        }
    }
    return target;
}

// A blurred picture shows no detail a smaller one lacks; a large one is blurred at this size.
constexpr int maximumBlurSide = 1024;

bool isDirectlyReadable(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied;
}

// The part of a picture in a 32-bit format made smaller by a whole factor, each pixel the mean
// of its block, without copying the part first. Written out rather than left to
// QImage::scaled(), whose threads never start when memory is short, so that it waits for them
// forever.
QImage shrunk(const QImage &source, const QRect &part, int factor)
{
    const int width = part.width();
    const int height = part.height();
    QImage target((width + factor - 1) / factor, (height + factor - 1) / factor,
        QImage::Format_ARGB32_Premultiplied);
    if (target.isNull())
        return {};
    const bool opaque = source.format() == QImage::Format_RGB32;
    const bool premultiplied = source.format() == QImage::Format_ARGB32_Premultiplied;
    std::vector<quint32> sums(4 * std::size_t(target.width()));
    for (int ty = 0; ty < target.height(); ++ty) {
        std::fill(sums.begin(), sums.end(), 0);
        const int rows = std::min(factor, height - ty * factor);
        for (int y = ty * factor; y < ty * factor + rows; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(part.y() + y));
            if (!line)
                return {};
            line += part.x();
            for (int x = 0; x < width; ++x) {
                QRgb pixel = line[x];
                if (opaque)
                    pixel |= 0xff000000;
                else if (!premultiplied)
                    pixel = qPremultiply(pixel);
                quint32 *sum = &sums[4 * std::size_t(x / factor)];
                sum[0] += qRed(pixel);
                sum[1] += qGreen(pixel);
                sum[2] += qBlue(pixel);
                sum[3] += qAlpha(pixel);
            }
        }
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(ty));
        if (!out)
            return {};
        for (int tx = 0; tx < target.width(); ++tx) {
            const quint32 count = quint32(rows * std::min(factor, width - tx * factor));
            const quint32 *sum = &sums[4 * std::size_t(tx)];
            out[tx] = qRgba(
                int(sum[0] / count), int(sum[1] / count), int(sum[2] / count), int(sum[3] / count));
        }
    }
    return target;
}

// The picture blurred, or as it is when memory for the blur runs out.
QImage blurred(const QImage &image, qreal radiusInPoints)
{
    if (radiusInPoints <= 0 || image.isNull())
        return image;
    QImage result = image;
    qreal ratio = image.devicePixelRatio();
    const int factor
        = (std::max(image.width(), image.height()) + maximumBlurSide - 1) / maximumBlurSide;
    if (factor > 1) {
        const QImage readable
            = isDirectlyReadable(image) ? image : image.convertToFormat(QImage::Format_ARGB32);
        result = shrunk(readable, readable.rect(), factor);
        if (result.isNull())
            return image;
        ratio /= factor;
    } else {
        result = result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Three box passes come close to a Gaussian.
    const int boxRadius = std::max(1, int(std::lround(radiusInPoints * ratio)) / 3);
    for (int i = 0; i < 3 && !result.isNull(); ++i)
        result = boxBlurTransposed(boxBlurTransposed(result, boxRadius), boxRadius);
    if (result.isNull())
        return image;
    result.setDevicePixelRatio(ratio);
    return result;
}

// The part of the image that lands in the visible part of its target rectangle.
QRectF sourceRect(const QRectF &target, const QRectF &visible, const QImage &image)
{
    const qreal sx = image.width() / target.width();
    const qreal sy = image.height() / target.height();
    return QRectF((visible.x() - target.x()) * sx, (visible.y() - target.y()) * sy,
        visible.width() * sx, visible.height() * sy);
}

// Pictures come in whole ratios: 1.25 asks for the @2x file.
uint pictureRatio(const QQuickItem *item)
{
    const qreal windowRatio = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
    return uint(std::max(1.0, std::ceil(windowRatio - 0.01)));
}

} // namespace

/*!
    \class Tessary::PassImage
    \inmodule TessaryQuick
    \internal
    \brief Draws one of a pass's pictures.

    Known in QML as \c PassImage. It asks the pass for the picture \l name at the window's
    device pixel ratio rounded up, and asks again when the window moves to a screen with
    another ratio. The picture comes from the pass's language folder when it has one there
    (Tessary::Pass::localizedImage()), so a German pass shows its German logo. Its implicit size is
   the picture's size in points. The picture is scaled to the item's size, keeping its aspect ratio
   and centred; nothing is drawn when the pass has no such picture.

    \note Use it in the thread of its pass: reading a picture fills the pass's image cache.
*/

/*!
    \property Tessary::PassImage::pass
    \brief The pass whose picture is drawn. Becomes null when the pass is destroyed.
*/

/*!
    \property Tessary::PassImage::name
    \brief The picture's base name, such as \c "logo", \c "strip" or \c "background".
*/

/*!
    \property Tessary::PassImage::blurRadius
    \brief A blur radius in points, 0 (the default) for a sharp picture. Wallet apps draw
    the background picture blurred.
*/

/*!
    \enum Tessary::PassImage::FillMode
    \value PreserveAspectFit The whole picture fits the item, centred (the default).
    \value PreserveAspectCrop The picture covers the item, centred, its overflow cut off.
    \value Stretch The picture is stretched to the item's size.
*/

/*!
    \property Tessary::PassImage::fillMode
    \brief How the picture is fitted into the item.
*/

/*!
    \property Tessary::PassImage::radius
    \brief The radius of the item's rounded corners, 0 (the default) for square ones; the
    picture is clipped to them.
*/

/*!
    \property Tessary::PassImage::isNull
    \brief True when there is no picture to draw.
*/

/*!
    \fn void Tessary::PassImage::passChanged()
    Emitted when \l pass changed.
*/

/*!
    \fn void Tessary::PassImage::nameChanged()
    Emitted when \l name changed.
*/

/*!
    \fn void Tessary::PassImage::blurRadiusChanged()
    Emitted when \l blurRadius changed.
*/

/*!
    \fn void Tessary::PassImage::fillModeChanged()
    Emitted when \l fillMode changed.
*/

/*!
    \fn void Tessary::PassImage::radiusChanged()
    Emitted when \l radius changed.
*/

/*!
    \fn void Tessary::PassImage::imageChanged()
    Emitted when the picture was read again: for another pass, name, blur or screen ratio.
*/

/*!
    Creates an empty image item with the given \a parent.
*/
PassImage::PassImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{ }

/*!
    Destroys the item.
*/
PassImage::~PassImage() = default;

/*!
    Returns the pass, or null.
*/
Pass *PassImage::pass() const
{
    return m_pass;
}

/*!
    Sets the \a pass whose picture is drawn.
*/
void PassImage::setPass(Pass *pass)
{
    if (m_pass == pass)
        return;
    m_pass = pass;
    Q_EMIT passChanged();
    reload();
}

/*!
    Returns the picture's base name.
*/
QString PassImage::name() const
{
    return m_name;
}

/*!
    Sets the picture's base \a name.
*/
void PassImage::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
    reload();
}

/*!
    Returns the blur radius in points.
*/
qreal PassImage::blurRadius() const
{
    return m_blurRadius;
}

/*!
    Sets the blur \a radius in points; a negative radius counts as 0.
*/
void PassImage::setBlurRadius(qreal radius)
{
    radius = std::max<qreal>(0, radius);
    if (qFuzzyCompare(m_blurRadius + 1, radius + 1))
        return;
    m_blurRadius = radius;
    Q_EMIT blurRadiusChanged();
    reload();
}

/*!
    Returns how the picture is fitted into the item.
*/
PassImage::FillMode PassImage::fillMode() const
{
    return m_fillMode;
}

/*!
    Sets how the picture is fitted into the item to \a mode.
*/
void PassImage::setFillMode(FillMode mode)
{
    if (m_fillMode == mode)
        return;
    m_fillMode = mode;
    Q_EMIT fillModeChanged();
    update();
}

/*!
    Returns the corner radius.
*/
qreal PassImage::radius() const
{
    return m_radius;
}

/*!
    Sets the corner \a radius; a negative radius counts as 0.
*/
void PassImage::setRadius(qreal radius)
{
    radius = std::max<qreal>(0, radius);
    if (qFuzzyCompare(m_radius + 1, radius + 1))
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

/*!
    Returns true when there is no picture to draw.
*/
bool PassImage::isNull() const
{
    return m_image.isNull();
}

void PassImage::reload()
{
    m_ratio = pictureRatio(this);
    QImage image;
    if (m_pass && !m_name.isEmpty())
        image = m_pass->localizedImage(m_name, m_ratio);
    // 32-bit once, where it is read: Qt's smooth scaling of a paletted picture crashes, and the
    // painting shrinks 32-bit pictures itself.
    if (!image.isNull() && !isDirectlyReadable(image))
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QSizeF points = image.isNull() ? QSizeF() : image.deviceIndependentSize();
    if (!image.isNull() && m_blurRadius > 0)
        image = blurred(image, m_blurRadius);
    m_image = image;
    setImplicitSize(points.width(), points.height());
    Q_EMIT imageChanged();
    update();
}

/*!
    Draws the picture into the item with \a painter.
*/
void PassImage::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QSizeF bounds(width(), height());
    QSizeF size = bounds;
    if (m_fillMode != Stretch) {
        size = QSizeF(m_image.size())
                   .scaled(bounds,
                       m_fillMode == PreserveAspectCrop ? Qt::KeepAspectRatioByExpanding
                                                        : Qt::KeepAspectRatio);
    }
    const QRectF target(
        QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF visible = target.intersected(QRectF(QPointF(0, 0), bounds));
    if (m_radius <= 0) {
        painter->drawImage(visible, m_image, sourceRect(target, visible, m_image));
        return;
    }
    // Filled through a brush rather than a clip path, which not every renderer applies. Only
    // the part that shows is scaled: a picture cropped to the item may be far larger.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (visible.size() * ratio).toSize();
    const QRect part = sourceRect(target, visible, m_image).toAlignedRect() & m_image.rect();
    if (pixels.isEmpty() || part.isEmpty())
        return;
    const int factor = std::min(part.width() / pixels.width(), part.height() / pixels.height());
    const QImage piece = factor >= 2 ? shrunk(m_image, part, factor) : m_image.copy(part);
    QImage scaled = piece.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return;
    scaled.setDevicePixelRatio(ratio);
    QBrush brush(scaled);
    brush.setTransform(QTransform::fromTranslate(visible.x(), visible.y()));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(visible, m_radius, m_radius);
}

/*!
    Reloads the picture when the item moves to another window or the window to a screen
    with another device pixel ratio; \a change and \a value are those of QQuickItem.
*/
void PassImage::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if ((change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        && pictureRatio(this) != m_ratio)
        reload();
}

} // namespace Tessary
