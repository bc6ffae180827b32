// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "barcodesymbol_p.h"

#include "barcoderules_p.h"

#include <Tessary/pass.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QStringEncoder>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <exception>
#include <optional>
#include <string>

namespace Tessary {

namespace {

struct Symbology
{
    ZXing::BarcodeFormat format;
    int quietX; // modules of white on the left and right
    int quietY; // modules of white above and below
};

bool symbology(Barcode::Format format, Symbology *result)
{
    switch (format) {
    case Barcode::QR:
        *result = {ZXing::BarcodeFormat::QRCode, 4, 4};
        return true;
    case Barcode::PDF417:
        *result = {ZXing::BarcodeFormat::PDF417, 2, 2};
        return true;
    case Barcode::Aztec:
        // Aztec needs no quiet zone; a narrow one still helps camera scanners.
        *result = {ZXing::BarcodeFormat::Aztec, 2, 2};
        return true;
    case Barcode::Code128:
        *result = {ZXing::BarcodeFormat::Code128, 10, 0};
        return true;
    case Barcode::Code39:
        *result = {ZXing::BarcodeFormat::Code39, 10, 0};
        return true;
    case Barcode::Codabar:
        *result = {ZXing::BarcodeFormat::Codabar, 10, 0};
        return true;
    // EAN-13 wants 11 modules on the left and 7 on the right; both get the larger.
    case Barcode::EAN13:
        *result = {ZXing::BarcodeFormat::EAN13, 11, 0};
        return true;
    case Barcode::I2of5:
        *result = {ZXing::BarcodeFormat::ITF, 10, 0};
        return true;
    default:
        return false;
    }
}

std::optional<Internal::LinearSymbology> linearSymbology(Barcode::Format format)
{
    switch (format) {
    case Barcode::Code39:
        return Internal::LinearSymbology::Code39;
    case Barcode::Codabar:
        return Internal::LinearSymbology::Codabar;
    case Barcode::EAN13:
        return Internal::LinearSymbology::EAN13;
    case Barcode::I2of5:
        return Internal::LinearSymbology::ITF;
    default:
        return std::nullopt;
    }
}

// The encoder would draw some messages the checker warns about (Code 39's full-ASCII pairs),
// so the rule they share decides first.
bool holdsMessage(const Barcode &barcode)
{
    const std::optional<Internal::LinearSymbology> symbology = linearSymbology(barcode.format());
    return !symbology || Internal::holdsMessage(*symbology, barcode.message());
}

QImage toImage(const ZXing::BitMatrix &matrix, int quietX, int quietY)
{
    QImage image(
        matrix.width() + 2 * quietX, matrix.height() + 2 * quietY, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < matrix.height(); ++y) {
        uchar *line = image.scanLine(y + quietY) + quietX;
        for (int x = 0; x < matrix.width(); ++x) {
            if (matrix.get(x, y))
                line[x] = 0;
        }
    }
    return image;
}

struct BarcodeText
{
    Q_DECLARE_TR_FUNCTIONS(Tessary::BarcodeImage)
};

} // namespace

qsizetype BarcodeSymbol::capacity(Barcode::Format format)
{
    switch (format) {
    // Digits pack densest: version 40 at level L holds 7089 of them.
    case Barcode::QR:
        return 7089;
    // 32 layers hold 3832 digits.
    case Barcode::Aztec:
        return 3832;
    // 90 rows of 30 columns hold 2710 digits.
    case Barcode::PDF417:
        return 2710;
    case Barcode::Code128:
    case Barcode::Code39:
    case Barcode::Codabar:
    case Barcode::I2of5:
        return Internal::linearBarcodeCapacity;
    // Twelve digits and the check digit, which the encoder adds when it is left out.
    case Barcode::EAN13:
        return 13;
    default:
        return 0;
    }
}

QByteArray BarcodeSymbol::messageBytes(const Barcode &barcode, bool *ok)
{
    // Passes name the encoding freely ("iso-8859-1", "utf-8"); one we do not know is read as
    // the default rather than refused.
    const QByteArray name = barcode.messageEncoding().toLatin1();
    auto encoding = QStringConverter::encodingForName(name.constData());
    QStringEncoder encoder(encoding.value_or(QStringConverter::Latin1));
    const QByteArray bytes = encoder.encode(barcode.message());
    *ok = !encoder.hasError();
    return bytes;
}

BarcodeSymbol BarcodeSymbol::encode(const Barcode &barcode)
{
    BarcodeSymbol result;
    Symbology symbol {};
    if (!symbology(barcode.format(), &symbol)) {
        result.error = BarcodeText::tr("This barcode type cannot be shown");
        return result;
    }
    // Every encoding takes a byte or more per character: a message too long in characters
    // need not be encoded to be refused.
    const qsizetype capacity = BarcodeSymbol::capacity(barcode.format());
    if (barcode.message().size() > capacity) {
        result.error = BarcodeText::tr("The barcode message is too long for its barcode type");
        return result;
    }
    bool ok = false;
    const QByteArray bytes = messageBytes(barcode, &ok);
    if (bytes.size() > capacity) {
        result.error = BarcodeText::tr("The barcode message is too long for its barcode type");
        return result;
    }
    if (!ok || bytes.isEmpty() || !holdsMessage(barcode)) {
        result.error = bytes.isEmpty() ? BarcodeText::tr("The barcode has no message")
                                       : BarcodeText::tr("The barcode message cannot be encoded");
        return result;
    }
    // Each byte travels as the ISO-8859-1 character of the same value, so the symbol carries
    // exactly the bytes of the message encoding, with no ECI header.
    std::wstring contents;
    contents.reserve(size_t(bytes.size()));
    for (char byte : bytes)
        contents.push_back(wchar_t(uchar(byte)));
    try {
        ZXing::MultiFormatWriter writer(symbol.format);
        writer.setMargin(0);
        writer.setEncoding(ZXing::CharacterSet::ISO8859_1);
        const ZXing::BitMatrix matrix = writer.encode(contents, 0, 0);
        if (matrix.width() <= 0 || matrix.height() <= 0)
            throw std::invalid_argument("empty symbol");
        result.modules = toImage(matrix, symbol.quietX, symbol.quietY);
    } catch (const std::exception &) {
        result.error = BarcodeText::tr("The barcode message cannot be encoded");
    }
    return result;
}

ChosenBarcode ChosenBarcode::choose(const Pass *pass)
{
    if (!pass)
        return {};
    const QList<Barcode> barcodes = pass->barcodes();
    ChosenBarcode first;
    for (const Barcode &barcode : barcodes) {
        BarcodeSymbol symbol = BarcodeSymbol::encode(barcode);
        if (!symbol.isNull())
            return {barcode, symbol};
        if (&barcode == &barcodes.first())
            first = {barcode, std::move(symbol)};
    }
    // barcodes() already fell back to the older key when the array gave nothing.
    const QJsonObject legacy = pass->rawValue(QLatin1String("barcode")).toObject();
    if (!legacy.isEmpty() && !pass->rawValue(QLatin1String("barcodes")).toArray().isEmpty()) {
        const Barcode barcode(legacy, pass);
        BarcodeSymbol symbol = BarcodeSymbol::encode(barcode);
        if (!symbol.isNull())
            return {barcode, symbol};
    }
    if (barcodes.isEmpty())
        return {Barcode(), BarcodeSymbol::encode(Barcode())};
    return first;
}

} // namespace Tessary
