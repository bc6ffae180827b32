// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessaryquick_export.h"

#include <QtGui/QColor>
#include <QtQuick/QQuickPaintedItem>

namespace Tessary {

// A painted Qt Quick item whose integer type and colour are QML properties, each with its own
// change signal; Qt calls paint() when the item is to be redrawn.
class TESSARYQUICK_EXPORT TransitIcon : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(int transitType READ transitType WRITE setTransitType NOTIFY transitTypeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    QML_ELEMENT

public:
    explicit TransitIcon(QQuickItem *parent = nullptr);
    ~TransitIcon() override;

    int transitType() const;
    void setTransitType(int type);
    QColor color() const;
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void transitTypeChanged();
    void colorChanged();

private:
    // Unlike m_color this has no initialiser here, so the constructor must set it before anything
    // reads it.
    int m_transitType;
    QColor m_color = Qt::black;
};

} // namespace Tessary
