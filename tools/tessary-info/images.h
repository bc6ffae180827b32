// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/pass.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QSize>

namespace TessaryInfo {

// One picture a pass has, decoded at the requested ratio, and where it was written. Only its
// size is kept: the pixels are dropped once written.
struct ImageReport
{
    QString picture;
    bool decoded = false; // false when the picture does not decode or was not decoded
    QSize size;
    qreal ratio = 0;
    QString path; // the PNG file written, if any
    QString error; // why it could not be written
};

// The pictures of the pass, decoded at the ratio when decode is set or a directory is given,
// and written as PNG into that directory, which lies in outputFolder (never through a symbolic
// link below it). Decoding takes the pixels of each picture from
// pixelBudget; once it is spent, the remaining pictures are refused with an error.
QList<ImageReport> collectImages(const Tessary::Pass &pass, uint devicePixelRatio,
    const QString &directory, const QString &outputFolder, bool decode, qint64 *pixelBudget);

} // namespace TessaryInfo
