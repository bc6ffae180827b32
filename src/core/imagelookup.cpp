// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "imagelookup_p.h"
#include "pass_p.h"
#include "loadlimits_p.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

namespace Tessary {

namespace {

QString imageFileName(const QString &name, uint devicePixelRatio)
{
    if (devicePixelRatio == 1)
        return name + QLatin1String(".png");
    return name + u'@' + QString::number(devicePixelRatio) + QLatin1String("x.png");
}

// Any resolution or variant of a picture, such as "icon@2x~dark.png" for "icon".
bool matchesImageName(const QString &entryName, const QString &name)
{
    if (entryName.size() <= name.size() || !entryName.startsWith(name))
        return false;
    const QChar separator = entryName.at(name.size());
    return (separator == u'@' || separator == u'.') && entryName.endsWith(QLatin1String(".png"));
}

// Plain ASCII digits only, so that names like "icon@+2x.png" state no ratio; 0 when none.
uint parseRatio(QStringView digits)
{
    if (digits.isEmpty())
        return 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    bool ok = false;
    const uint ratio = digits.toUInt(&ok);
    return ok ? ratio : 0;
}

// The ratio for which entryName is the picture's file name, or 0 when it is none of them.
uint fileNameRatio(const QString &entryName, const QString &name)
{
    if (entryName == imageFileName(name, 1))
        return 1;
    // Between name + "@" and "x.png".
    const qsizetype digits = entryName.size() - name.size() - 6;
    if (digits < 1 || !entryName.startsWith(name))
        return 0;
    const uint ratio = parseRatio(QStringView(entryName).sliced(name.size() + 1, digits));
    // Also rejects leading zeros and "@1x": the search never looks those names up.
    return ratio >= 2 && imageFileName(name, ratio) == entryName ? ratio : 0;
}

// The highest step at or below limit where the ratio search can stop: one the cache holds for
// the picture or one a root entry is named for. Every step above it misses both, so skipping
// them gives the same result without counting down from a huge ratio.
uint highestReachableStep(
    const PassPrivate &d, const PictureFolder &folder, const QString &name, uint limit)
{
    if (limit == 0 || d.images.contains(ImageCacheKey {folder.cacheName, limit}))
        return limit;
    uint step = d.images.highestRatio(folder.cacheName, limit);
    const QStringList entries = folder.directory->entries();
    for (const QString &entry : entries) {
        const uint ratio = fileNameRatio(entry, name);
        if (ratio <= limit)
            step = qMax(step, ratio);
    }
    return step;
}

} // namespace

uint declaredRatio(const QString &entryName, const QString &name)
{
    const QStringView rest = QStringView(entryName).sliced(name.size());
    const qsizetype end = rest.indexOf(u'x');
    const uint ratio = rest.startsWith(u'@') && end > 1 ? parseRatio(rest.sliced(1, end - 1)) : 0;
    return ratio > 0 ? ratio : 1;
}

QString firstMatchingEntry(const ZipDirectory &root, const QString &name)
{
    const QStringList entries = root.entries();
    for (const QString &entry : entries) {
        if (matchesImageName(entry, name))
            return entry;
    }
    return {};
}

// At each step the cache comes before the archive.
ImageSearch searchImage(
    PassPrivate &d, const PictureFolder &folder, const QString &name, uint devicePixelRatio)
{
    for (uint step = highestReachableStep(d, folder, name, devicePixelRatio); step > 0;
         step = highestReachableStep(d, folder, name, step - 1)) {
        if (const QImage *cached = d.images.find(ImageCacheKey {folder.cacheName, step}))
            return {step, true, *cached, nullptr};
        if (const ZipFile *file = folder.directory->file(imageFileName(name, step)))
            return {step, false, {}, file};
    }
    return {};
}

namespace {

// Pictures are PNG; some real passes carry a JPEG under a .png name, which wallets show. Every
// other format is refused, so that no other image plugin sees a package's bytes.
QByteArray pictureFormat(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    return {};
}

} // namespace

QImage decodeImage(const ZipFile &file)
{
    // A damaged entry gives a null image, as bytes that are no image do.
    const std::optional<QByteArray> bytes = file.readAll();
    const QByteArray format = bytes ? pictureFormat(*bytes) : QByteArray();
    if (format.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // The size comes from the header; a picture far larger than any a wallet shows is refused
    // before its pixels are allocated.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > Internal::maximumImagePixels)
        return {};
    return reader.read();
}

} // namespace Tessary
