// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/tessary_export.h>

#include <QtCore/QExplicitlySharedDataPointer>
#include <QtCore/QJsonObject>
#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Tessary {

// Wraps the JSON object of one barcode as a value whose getters look up their key on each call,
// with alternativeText() also going through the pass's catalog.
class BarcodePrivate;
class Pass;

class TESSARY_EXPORT Barcode
{
    Q_GADGET
    Q_PROPERTY(QString alternativeText READ alternativeText CONSTANT)
    Q_PROPERTY(Format format READ format CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString messageEncoding READ messageEncoding CONSTANT)

public:
    // format() adds the index in the name table of barcode.cpp to QR, so both orders must match:
    // PKBarcodeFormatAztec at index 2 gives 1 + 2 = 3, Aztec.
    enum Format : uint { Invalid, QR, PDF417, Aztec, Code128, Code39, Codabar, EAN13, I2of5 };
    Q_ENUM(Format)

    Barcode();
    Barcode(const QJsonObject &obj, const Pass *pass);
    Barcode(const Barcode &other);
    Barcode &operator=(const Barcode &other);
    ~Barcode();

    QString alternativeText() const;
    Format format() const;
    QString message() const;
    QString messageEncoding() const;

private:
    QExplicitlySharedDataPointer<BarcodePrivate> d;
};

} // namespace Tessary
