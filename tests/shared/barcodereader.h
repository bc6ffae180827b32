// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Reads a barcode back out of a rendered picture, the way a scanner app would.

#include <QtCore/QByteArray>
#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

// The reader's newer text API, without its transition notice.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

struct DecodedBarcode
{
    bool found = false;
    ZXing::BarcodeFormat format = ZXing::BarcodeFormat::None;
    QByteArray bytes;
};

inline DecodedBarcode decodeBarcode(const QImage &picture)
{
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(),
        ZXing::ImageFormat::Lum, int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    DecodedBarcode decoded;
    decoded.found = result.isValid();
    decoded.format = result.format();
    const auto &bytes = result.bytes();
    decoded.bytes
        = QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    return decoded;
}

// The item's area in device pixels of its window's grabbed picture, where a scanner would aim.
inline QRect deviceRect(const QQuickItem *item)
{
    const qreal ratio = item->window()->effectiveDevicePixelRatio();
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect();
}
