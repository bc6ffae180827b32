// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

namespace Tessary {

class PassPrivate;
class ZipDirectory;
class ZipFile;

// Where a picture is looked for: the package's root or a language folder, with the name its
// decoded images are cached under ("logo", or "de.lproj/logo").
struct PictureFolder
{
    const ZipDirectory *directory = nullptr;
    QString cacheName;
};

struct ImageSearch
{
    uint step = 0; // 0 when the search ran out
    bool cached = false;
    QImage image;
    const ZipFile *file = nullptr;
};

// The resolution an entry taken by the scan states right after the picture name, as in
// "icon@2x~dark.png"; 1 when it states none.
uint declaredRatio(const QString &entryName, const QString &name);
// The first root entry that is any resolution or variant of the picture, or a null string.
QString firstMatchingEntry(const ZipDirectory &root, const QString &name);
// Counts down from devicePixelRatio to the first step the cache or the archive holds; the
// caller holds the pass's lock.
ImageSearch searchImage(
    PassPrivate &d, const PictureFolder &folder, const QString &name, uint devicePixelRatio);
QImage decodeImage(const ZipFile &file);

} // namespace Tessary
