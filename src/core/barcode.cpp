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
    \inheaderfile Tessary/barcode.h
    \brief One barcode of a pass: its symbology, payload and alternative text.

    Barcodes come from Pass::barcodes(). The library reports the values to draw a barcode with;
    it neither draws nor decodes barcodes.

    Barcode is an implicitly shared, immutable value. All properties are read-only and
    constant.

    \reentrant
    A Barcode stays valid after the pass it came from is deleted.
*/

/*!
    \enum Tessary::Barcode::Format
    \brief The symbology of a barcode.

    \value Invalid A missing, unknown or misspelt format; names match exactly.
    \value QR A QR code (\c PKBarcodeFormatQR).
    \value PDF417 A PDF417 code (\c PKBarcodeFormatPDF417).
    \value Aztec An Aztec code (\c PKBarcodeFormatAztec).
    \value Code128 A Code 128 barcode (\c PKBarcodeFormatCode128).
    \value Code39 A Code 39 barcode (\c PKBarcodeFormatCode39).
    \value Codabar A Codabar barcode (\c PKBarcodeFormatCodabar).
    \value EAN13 An EAN-13 barcode (\c PKBarcodeFormatEAN13).
    \value I2of5 An Interleaved 2 of 5 barcode (\c PKBarcodeFormatI2of5).
*/

/*!
    Constructs an empty barcode: format() is Invalid and every text is empty.
*/
Barcode::Barcode()
    : d(new BarcodePrivate)
{ }

/*!
    Constructs a barcode from its JSON object \a obj, translating alternativeText() through the
    catalog of \a pass. Applications get their barcodes from Pass::barcodes(). With a null
    \a pass, alternativeText() is empty.
*/
Barcode::Barcode(const QJsonObject &obj, const Pass *pass)
    : d(new BarcodePrivate)
{
    if (pass)
        d->catalog = PassPrivate::get(pass)->catalog;
    d->obj = obj;
}

/*!
    Constructs a copy of \a other; both share one record.
*/
Barcode::Barcode(const Barcode &other) = default;

/*!
    Makes this barcode a copy of \a other and returns a reference to it.
*/
Barcode &Barcode::operator=(const Barcode &other) = default;

/*!
    Destroys the barcode.
*/
Barcode::~Barcode() = default;

/*!
    \property Tessary::Barcode::alternativeText
    \brief The text to show beside or instead of the barcode, translated; empty when none.
*/
QString Barcode::alternativeText() const
{
    if (!d->catalog)
        return {};
    return d->catalog->message(d->obj.value(QLatin1String("altText")).toString());
}

/*!
    \property Tessary::Barcode::format
    \brief The symbology; Invalid when \c format is missing or names no known symbology.
*/
Barcode::Format Barcode::format() const
{
    const QString name = d->obj.value(QLatin1String("format")).toString();
    for (uint i = 0; i < std::size(formatNames); ++i) {
        if (name == formatNames[i])
            return Format(QR + i);
    }
    return Invalid;
}

/*!
    \property Tessary::Barcode::message
    \brief The payload to encode, as written (never translated); empty when missing.

    \sa messageEncoding()
*/
QString Barcode::message() const
{
    return d->obj.value(QLatin1String("message")).toString();
}

/*!
    \property Tessary::Barcode::messageEncoding
    \brief The name of the character encoding the payload is to be encoded in, such as
    \c iso-8859-1, as written; empty when missing. The name is not checked.
*/
QString Barcode::messageEncoding() const
{
    return d->obj.value(QLatin1String("messageEncoding")).toString();
}

} // namespace Tessary
