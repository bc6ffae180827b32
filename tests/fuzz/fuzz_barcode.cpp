// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Turns the input into two barcodes and draws their symbols, alone and as the barcode a card
// chooses for a pass that carries them. The first byte gives the two formats (low and high
// half), the second the message encoding; the rest holds the two messages, separated by the
// first NUL byte.

#include "barcodesymbol_p.h"
#include "fuzzsetup.h"
#include "passbuilder.h"

#include <Tessary/barcode.h>
#include <Tessary/pass.h>

#include <QtCore/QJsonArray>

#include <cstdlib>
#include <memory>

namespace {

const char *const formats[] = {"PKBarcodeFormatQR", "PKBarcodeFormatPDF417", "PKBarcodeFormatAztec",
    "PKBarcodeFormatCode128", "PKBarcodeFormatCode39", "PKBarcodeFormatEAN13", "PKBarcodeFormatQR",
    "PKBarcodeFormatAztec", "QR"};
const char *const encodings[]
    = {"", "iso-8859-1", "utf-8", "UTF-16", "utf-16le", "UTF-32", "windows-1252", "bogus"};

QJsonObject barcodeJson(uchar format, uchar encoding, const QByteArray &message)
{
    QJsonObject barcode {
        {QStringLiteral("format"), QLatin1String(formats[format % std::size(formats)])},
        {QStringLiteral("message"), QString::fromUtf8(message)}};
    const char *name = encodings[encoding % std::size(encodings)];
    if (*name)
        barcode.insert(QStringLiteral("messageEncoding"), QLatin1String(name));
    return barcode;
}

// A symbol is drawn whole within the symbology's bounds, or refused with a reason.
void check(const Tessary::BarcodeSymbol &symbol, const Tessary::Barcode &barcode)
{
    if (symbol.isNull()) {
        if (symbol.error.isEmpty())
            std::abort();
        return;
    }
    const QImage &modules = symbol.modules;
    if (!symbol.error.isEmpty() || modules.width() > 4096 || modules.height() > 4096
        || barcode.message().isEmpty()
        || barcode.message().size() > Tessary::BarcodeSymbol::capacity(barcode.format()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    prepareFuzzing("tessary.*=false", FuzzLocale::Fixed);
    if (size < 2)
        return 0;
    const uchar formatBits = data[0];
    const uchar encoding = data[1];
    const QByteArray rest
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const qsizetype split = rest.indexOf('\0');
    const QJsonObject first
        = barcodeJson(formatBits & 0x0f, encoding, split < 0 ? rest : rest.left(split));
    const QJsonObject second = barcodeJson(
        formatBits >> 4, encoding >> 4, split < 0 ? QByteArray() : rest.mid(split + 1));

    for (const QJsonObject &json : {first, second}) {
        const Tessary::Barcode barcode(json, nullptr);
        check(Tessary::BarcodeSymbol::encode(barcode), barcode);
    }
    const std::unique_ptr<Tessary::Pass> pass(Tessary::Pass::fromData(
        passPackage(genericPass({{QStringLiteral("barcodes"), QJsonArray {first, second}},
            {QStringLiteral("barcode"), second}}))));
    if (pass) {
        const Tessary::ChosenBarcode chosen = Tessary::ChosenBarcode::choose(pass.get());
        check(chosen.symbol, chosen.barcode);
    }
    return 0;
}
