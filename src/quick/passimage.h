// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessaryquick_export.h"

#include <Tessary/pass.h>

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtQuick/QQuickPaintedItem>

namespace Tessary {

// A Qt Quick item that paints a QImage through QPainter, with a pass and a name among its bindable
// properties. The image is a member, so it persists between calls to paint(). Each writable
// property has its own change signal, while isNull is read-only and follows imageChanged.
class TESSARYQUICK_EXPORT PassImage : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(Tessary::Pass *pass READ pass WRITE setPass NOTIFY passChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(qreal blurRadius READ blurRadius WRITE setBlurRadius NOTIFY blurRadiusChanged)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool isNull READ isNull NOTIFY imageChanged)
    QML_ELEMENT

public:
    enum FillMode { PreserveAspectFit, PreserveAspectCrop, Stretch };
    Q_ENUM(FillMode)

    explicit PassImage(QQuickItem *parent = nullptr);
    ~PassImage() override;

    Pass *pass() const;
    void setPass(Pass *pass);
    QString name() const;
    void setName(const QString &name);
    qreal blurRadius() const;
    void setBlurRadius(qreal radius);
    FillMode fillMode() const;
    void setFillMode(FillMode mode);
    qreal radius() const;
    void setRadius(qreal radius);
    bool isNull() const;

    // Qt may call this on the render thread, and a changed member shows only once update() has
    // scheduled a repaint.
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void passChanged();
    void nameChanged();
    void blurRadiusChanged();
    void fillModeChanged();
    void radiusChanged();
    void imageChanged();

protected:
    // The base implementation emits windowChanged() for scene changes, so an override has to pass
    // the call on.
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void reload();

    // Does not keep the pass alive: QPointer turns null when the pass is destroyed.
    QPointer<Pass> m_pass;
    QString m_name;
    QImage m_image;
    qreal m_blurRadius = 0;
    qreal m_radius = 0;
    FillMode m_fillMode = PreserveAspectFit;
    uint m_ratio = 0;
};

} // namespace Tessary
