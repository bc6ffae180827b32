// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "transiticon.h"

#include <Tessary/boardingpass.h>

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace Tessary {

namespace {

// Shapes on a unit square, scaled to the item.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

void paintAir(QPainter *painter, const QBrush &brush, const QPen &pen)
{
    painter->setPen(pen);
    painter->drawLine(QPointF(0.95, 0.5), QPointF(0.05, 0.5));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawPath(polygon(
        {{0.55, 0.5}, {0.35, 0.12}, {0.28, 0.12}, {0.38, 0.5}, {0.28, 0.88}, {0.35, 0.88}}));
    painter->drawPath(
        polygon({{0.15, 0.5}, {0.08, 0.3}, {0.04, 0.3}, {0.08, 0.5}, {0.04, 0.7}, {0.08, 0.7}}));
}

void paintTrain(QPainter *painter, const QBrush &brush, const QPen &pen)
{
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(0.22, 0.08, 0.56, 0.66), 0.15, 0.15);
    painter->drawLine(QPointF(0.32, 0.76), QPointF(0.2, 0.95));
    painter->drawLine(QPointF(0.68, 0.76), QPointF(0.8, 0.95));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRect(QRectF(0.3, 0.18, 0.4, 0.2));
    painter->drawEllipse(QPointF(0.35, 0.58), 0.06, 0.06);
    painter->drawEllipse(QPointF(0.65, 0.58), 0.06, 0.06);
}

void paintBus(QPainter *painter, const QBrush &brush, const QPen &pen)
{
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(0.2, 0.08, 0.6, 0.72), 0.12, 0.12);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRect(QRectF(0.27, 0.18, 0.46, 0.26));
    painter->drawRect(QRectF(0.26, 0.8, 0.12, 0.12));
    painter->drawRect(QRectF(0.62, 0.8, 0.12, 0.12));
}

void paintBoat(QPainter *painter, const QBrush &brush)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawPath(polygon({{0.08, 0.6}, {0.92, 0.6}, {0.78, 0.82}, {0.22, 0.82}}));
    painter->drawRect(QRectF(0.32, 0.36, 0.36, 0.2));
    painter->drawRect(QRectF(0.46, 0.14, 0.08, 0.2));
}

void paintArrow(QPainter *painter, const QPen &pen)
{
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(QPointF(0.1, 0.5), QPointF(0.9, 0.5));
    painter->drawPolyline(QPolygonF({QPointF(0.65, 0.28), QPointF(0.9, 0.5), QPointF(0.65, 0.72)}));
}

} // namespace

/*!
    \class Tessary::TransitIcon
    \inmodule TessaryQuick
    \internal
    \brief Draws the symbol between a boarding pass's origin and destination.

    Known in QML as \c TransitIcon: a plane, a train, a bus, a boat, or an arrow for any other
    \l transitType. It is drawn with the scene, so a picture of the scene always holds it.
*/

/*!
    \property Tessary::TransitIcon::transitType
    \brief The BoardingPass::TransitType whose symbol is drawn; BoardingPass::Generic, an arrow,
    by default.
*/

/*!
    \property Tessary::TransitIcon::color
    \brief The colour of the symbol, black by default.
*/

/*!
    Creates the symbol item inside \a parent.
*/
TransitIcon::TransitIcon(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_transitType(BoardingPass::Generic)
{
    setImplicitSize(34, 34);
    setAntialiasing(true);
}

/*!
    Destroys the item.
*/
TransitIcon::~TransitIcon() = default;

/*!
    Returns the transit type whose symbol is drawn.
*/
int TransitIcon::transitType() const
{
    return m_transitType;
}

/*!
    Draws the symbol of \a type.
*/
void TransitIcon::setTransitType(int type)
{
    if (m_transitType == type)
        return;
    m_transitType = type;
    Q_EMIT transitTypeChanged();
    update();
}

/*!
    Returns the colour of the symbol.
*/
QColor TransitIcon::color() const
{
    return m_color;
}

/*!
    Draws the symbol in \a color.
*/
void TransitIcon::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

/*!
    Draws the symbol scaled to the item with \a painter.
*/
void TransitIcon::paint(QPainter *painter)
{
    if (width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->scale(width(), height());
    // Two points wide on the card, whatever the item's size.
    QPen pen(m_color, 2.0 / std::min(width(), height()));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    const QBrush brush(m_color);
    switch (m_transitType) {
    case BoardingPass::Air:
        paintAir(painter, brush, pen);
        break;
    case BoardingPass::Train:
        paintTrain(painter, brush, pen);
        break;
    case BoardingPass::Bus:
        paintBus(painter, brush, pen);
        break;
    case BoardingPass::Boat:
        paintBoat(painter, brush);
        break;
    default:
        paintArrow(painter, pen);
    }
}

} // namespace Tessary
