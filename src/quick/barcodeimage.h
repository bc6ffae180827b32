// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessaryquick_export.h"

#include <Tessary/barcode.h>
#include <Tessary/pass.h>

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtQuick/QQuickPaintedItem>

namespace Tessary {

// Paints a barcode in a Qt Quick item, set directly or through a pass, together with its text.
// What it draws is held as a module image at a whole number of device pixels per module, with a
// placeholder that gives a reason. Validity, error and linearity notify through barcodeChanged,
// while fits and moduleSize notify through layoutChanged.
class TESSARYQUICK_EXPORT BarcodeImage : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(Tessary::Barcode barcode READ barcode WRITE setBarcode RESET resetBarcode NOTIFY
            barcodeChanged)
    Q_PROPERTY(Tessary::Pass *pass READ pass WRITE setPass NOTIFY passChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY barcodeChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY barcodeChanged)
    Q_PROPERTY(bool fits READ fits NOTIFY layoutChanged)
    Q_PROPERTY(int moduleSize READ moduleSize NOTIFY layoutChanged)
    Q_PROPERTY(int maximumTextLines READ maximumTextLines WRITE setMaximumTextLines NOTIFY
            maximumTextLinesChanged)
    Q_PROPERTY(bool isLinear READ isLinear NOTIFY barcodeChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY barcodeChanged)
    Q_PROPERTY(QString accessibleDescription READ accessibleDescription NOTIFY
            accessibleDescriptionChanged)
    QML_ELEMENT

public:
    explicit BarcodeImage(QQuickItem *parent = nullptr);
    ~BarcodeImage() override;

    Barcode barcode() const;
    void setBarcode(const Barcode &barcode);
    void resetBarcode();
    Pass *pass() const;
    void setPass(Pass *pass);
    QFont font() const;
    void setFont(const QFont &font);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    bool isValid() const;
    QString errorString() const;
    bool fits() const;
    int moduleSize() const;
    int maximumTextLines() const;
    void setMaximumTextLines(int lines);
    bool isLinear() const;
    // An invokable call has no notify signal, so a QML binding re-evaluates only when its
    // arguments or other properties it reads change.
    Q_INVOKABLE qreal fittedHeight(qreal boxWidth, qreal maximumHeight) const;
    QString accessibleName() const;
    QString accessibleDescription() const;

    // Qt Quick may call this on the render thread while the GUI thread is blocked, so painting
    // should only read the members.
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void barcodeChanged();
    void passChanged();
    void fontChanged();
    void textColorChanged();
    void layoutChanged();
    void maximumTextLinesChanged();
    void accessibleDescriptionChanged();

protected:
    // Qt calls this for moves as well as resizes.
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    // Qt reports a changed device pixel ratio here, which alters how many device pixels the same
    // item size covers.
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // Units are mixed: a 29-module-wide symbol at scale 6 spans 174 device pixels, which is 87
    // points at a device pixel ratio of 2.
    struct Geometry
    {
        int scale = 0; // device pixels per module; 0 when the symbol does not fit
        QSize pixels; // the symbol's size in device pixels
        qreal symbolHeight = 0; // points above the alternative text
    };

    static QString tooLarge();
    // Takes the parts a ChosenBarcode holds; a failed encode there leaves a null image and a
    // filled error.
    void show(const Barcode &barcode, const QImage &modules, const QString &error);
    qreal devicePixelRatio() const;
    QStringList textLines(qreal width) const;
    qreal textHeight(const QStringList &lines) const;
    // The box is an argument, so a layout can be computed for a size the item does not have.
    Geometry geometry(const QSizeF &box, const QStringList &lines) const;
    void updateLayout();
    void paintPlaceholder(QPainter *painter, const QRectF &area, const QString &reason);

    Barcode m_barcode;
    // Not owned: the pointer turns null when the pass is destroyed, without passChanged being
    // emitted by that alone.
    QPointer<Pass> m_pass;
    QImage m_modules;
    QString m_error;
    QString m_text;
    QFont m_font;
    QColor m_textColor = Qt::black;
    int m_maximumTextLines = 2;
    int m_scale = 0;
};

} // namespace Tessary
