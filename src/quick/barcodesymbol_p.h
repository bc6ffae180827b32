// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/barcode.h>

#include <QtCore/QByteArray>
#include <QtGui/QImage>

namespace Tessary {

// One barcode turned into its module matrix: one pixel per module, quiet zone included,
// black on white. A null image means the message cannot be drawn in this symbology.
struct BarcodeSymbol
{
    QImage modules;
    QString error;

    static QByteArray messageBytes(const Barcode &barcode, bool *ok);
    static BarcodeSymbol encode(const Barcode &barcode);
};

} // namespace Tessary
