// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QImage>

namespace TessaryThumbnailer {

// The image as a PNG file with an alpha channel; empty when it cannot be encoded.
QByteArray encodePng(const QImage &image);

} // namespace TessaryThumbnailer
