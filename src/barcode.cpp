// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "barcode.h"
#include "barcode_p.h"
#include "pass_p.h"

#include <QtCore/QJsonValue>
#include <QtCore/QLatin1String>

#include <iterator>

namespace Tessary {

namespace {

// Indexed by Barcode::Format, starting at QR.
constexpr QLatin1String formatNames[] = {
    QLatin1String("PKBarcodeFormatQR"),
    QLatin1String("PKBarcodeFormatPDF417"),
    QLatin1String("PKBarcodeFormatAztec"),
    QLatin1String("PKBarcodeFormatCode128"),
    QLatin1String("PKBarcodeFormatCode39"),
    QLatin1String("PKBarcodeFormatCodabar"),
    QLatin1String("PKBarcodeFormatEAN13"),
    QLatin1String("PKBarcodeFormatI2of5"),
};

} // namespace

/*!
    \class Tessary::Barcode
    \inmodule Tessary
    \brief One barcode of a pass: format, message, its encoding and the alternative text.

    \note Barcode is \reentrant and an implicitly shared, immutable value: copies may be read
    from any thread at once, and they stay valid after their pass is deleted.
*/

Barcode::Barcode()
    : d(new BarcodePrivate)
{ }

Barcode::Barcode(const QJsonObject &obj, const Pass *pass)
    : d(new BarcodePrivate)
{
    if (pass)
        d->catalog = PassPrivate::get(pass)->catalog;
    d->obj = obj;
}

Barcode::Barcode(const Barcode &other) = default;

Barcode &Barcode::operator=(const Barcode &other) = default;

Barcode::~Barcode() = default;

QString Barcode::alternativeText() const
{
    if (!d->catalog)
        return {};
    return d->catalog->message(d->obj.value(QLatin1String("altText")).toString());
}

Barcode::Format Barcode::format() const
{
    const QString name = d->obj.value(QLatin1String("format")).toString();
    for (uint i = 0; i < std::size(formatNames); ++i) {
        if (name == formatNames[i])
            return Format(QR + i);
    }
    return Invalid;
}

QString Barcode::message() const
{
    return d->obj.value(QLatin1String("message")).toString();
}

QString Barcode::messageEncoding() const
{
    return d->obj.value(QLatin1String("messageEncoding")).toString();
}

} // namespace Tessary
