// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/barcode.h>

#include <QtCore/QByteArray>
#include <QtGui/QImage>

namespace Tessary {

class Pass;

// One barcode turned into its module matrix: one pixel per module, quiet zone included,
// black on white. A null image means the message cannot be drawn in this symbology.
struct BarcodeSymbol
{
    QImage modules;
    QString error;

    bool isNull() const { return modules.isNull(); }
    // A single row of modules: a linear symbol, drawn as tall as it is given room.
    bool isLinear() const { return isLinear(modules); }
    static bool isLinear(const QImage &modules) { return modules.height() == 1; }

    // The most message bytes a symbology holds; longer messages never reach the encoder.
    static qsizetype capacity(Barcode::Format format);
    static QByteArray messageBytes(const Barcode &barcode, bool *ok);
    static BarcodeSymbol encode(const Barcode &barcode);
};

// The barcode a pass shows: its first one that can be drawn, else the older single barcode
// when that can, else its first one (whose symbol then tells why it cannot be drawn).
struct ChosenBarcode
{
    Barcode barcode;
    BarcodeSymbol symbol;

    static ChosenBarcode choose(const Pass *pass);
};

} // namespace Tessary
