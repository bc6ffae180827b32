// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessaryquick_export.h"

#include <Tessary/barcode.h>

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtQuick/QQuickPaintedItem>

namespace Tessary {

class TESSARYQUICK_EXPORT BarcodeImage : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(Tessary::Barcode barcode READ barcode WRITE setBarcode RESET resetBarcode NOTIFY
            barcodeChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY barcodeChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY barcodeChanged)
    QML_ELEMENT

public:
    explicit BarcodeImage(QQuickItem *parent = nullptr);
    ~BarcodeImage() override;

    Barcode barcode() const;
    void setBarcode(const Barcode &barcode);
    void resetBarcode();
    QFont font() const;
    void setFont(const QFont &font);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    bool isValid() const;
    QString errorString() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void barcodeChanged();
    void fontChanged();
    void textColorChanged();

private:
    void updateImplicitSize();
    qreal textHeight() const;
    void paintPlaceholder(QPainter *painter, const QRectF &area);

    Barcode m_barcode;
    QImage m_modules;
    QString m_error;
    QString m_text;
    QFont m_font;
    QColor m_textColor = Qt::black;
};

} // namespace Tessary
