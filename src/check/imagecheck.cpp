// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "checks_p.h"
#include "findinglist_p.h"
#include "loadlimits_p.h"
#include "packagecontents_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

#include <climits>

namespace Tessary {

namespace {

// The reader's bounds: what a package's pictures may cost to decode in all; a real package,
// with pictures in many languages, decodes a fraction of this.
constexpr qint64 maximumPixels = Internal::maximumImagePixels;
constexpr qint64 maximumDecodedPixels = Internal::maximumDecodedPixelsPerFile;

// The size a PNG's header states, read without decoding; invalid when the bytes do not start
// as a PNG does.
QSize pngHeaderSize(const QByteArray &bytes)
{
    // The signature, then the IHDR chunk's length and type, then its width and height.
    static constexpr char signature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || !bytes.startsWith(QByteArrayView(signature, 8))
        || QByteArrayView(bytes).sliced(12, 4) != QByteArrayView("IHDR"))
        return {};
    const quint32 width = qFromBigEndian<quint32>(bytes.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(bytes.constData() + 20);
    if (width == 0 || height == 0 || width > quint32(INT_MAX) || height > quint32(INT_MAX))
        return {};
    return QSize(int(width), int(height));
}

// The largest size, in points, that a wallet's layouts give each picture; a larger file only
// costs download size and memory.
QSize largestLayoutSize(QStringView picture)
{
    struct Slot
    {
        const char *name;
        QSize size;
    };
    static const Slot slots[] = {
        {"icon", {38, 38}},
        {"logo", {160, 50}},
        {"thumbnail", {90, 90}},
        {"strip", {375, 144}},
        {"background", {180, 220}},
        {"footer", {286, 15}},
        {"artwork", {358, 448}},
        {"primaryLogo", {126, 30}},
        {"secondaryLogo", {135, 12}},
    };
    for (const Slot &slot : slots) {
        if (picture == QLatin1String(slot.name))
            return slot.size;
    }
    return {};
}

bool isPictureFolder(QStringView folder)
{
    return folder.isEmpty() || (folder.endsWith(QLatin1String(".lproj")) && !folder.contains(u'/'));
}

// Counts the pixels decoded so far and the pictures left undecoded for the bound.
struct DecodeBudget
{
    qint64 pixels = 0;
    int skipped = 0;
};

// Why bytes that do not start as a PNG are no PNG, naming the formats that pictures named
// ".png" are most often in.
QString notPngReason(const QByteArray &bytes)
{
    if (bytes.startsWith("\xff\xd8\xff"))
        return CheckText::tr("it is a JPEG picture");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return CheckText::tr("it is a GIF picture");
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return CheckText::tr("it is a WebP picture");
    if (bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.mid(12, 4) == "CgBI")
        return CheckText::tr("it is a PNG optimised for iOS (CgBI), which only Apple's decoder "
                             "reads");
    return CheckText::tr("it does not start with a PNG header");
}

void checkPicture(
    const QString &name, const QByteArray &bytes, DecodeBudget &budget, FindingList &findings)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(?:(.*)/)?([^/@]+)(?:@(\d+)x)?\.png$)"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch() || !isPictureFolder(match.capturedView(1)))
        return;
    const QSize size = pngHeaderSize(bytes);
    if (!size.isValid()) {
        findings.error("image.undecodable", name, QString(),
            CheckText::tr("The picture does not decode as PNG: ") + notPngReason(bytes));
        return;
    }
    if (qint64(size.width()) * size.height() > maximumPixels) {
        findings.error("image.undecodable", name, QString(),
            CheckText::tr("The picture is %1x%2 pixels, too large to decode (at most %3 "
                          "pixels)")
                .arg(size.width())
                .arg(size.height())
                .arg(maximumPixels));
        return;
    }
    const qint64 pixels = qint64(size.width()) * size.height();
    if (budget.pixels + pixels > maximumDecodedPixels) {
        ++budget.skipped;
    } else {
        budget.pixels += pixels;
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        if (reader.read().isNull()) {
            findings.error("image.undecodable", name, QString(),
                CheckText::tr("The picture does not decode as PNG: ") + reader.errorString());
            return;
        }
    }
    const QSize largest = largestLayoutSize(match.capturedView(2));
    // Bounded, so that an absurd "@99999999x" cannot overflow the sizes below.
    const int ratio = match.capturedLength(3) > 0 ? qBound(1, match.captured(3).toInt(), 1000) : 1;
    if (largest.isValid()
        && (size.width() > largest.width() * ratio || size.height() > largest.height() * ratio)) {
        findings.warning("image.too-large", name, QString(),
            CheckText::tr("%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5")
                .arg(size.width())
                .arg(size.height())
                .arg(ratio)
                .arg(largest.width() * ratio)
                .arg(largest.height() * ratio));
    }
}

bool hasIcon(const PackageContents &contents)
{
    static const QRegularExpression icon(QStringLiteral(R"(^([^/]+\.lproj/)?icon\.png$)"));
    const QStringList names = contents.fileNames();
    return std::any_of(names.cbegin(), names.cend(),
        [](const QString &name) { return icon.match(name).hasMatch(); });
}

} // namespace

void checkImages(const PackageContents &contents, FindingList &findings)
{
    if (!hasIcon(contents) && !contents.isSkipped(QStringLiteral("icon.png"))) {
        findings.error("image.icon-missing", QStringLiteral("icon.png"), QString(),
            CheckText::tr("A wallet refuses a pass without icon.png"));
    }
    DecodeBudget budget;
    for (const QString &name : contents.fileNames()) {
        if (name.endsWith(QLatin1String(".png")))
            checkPicture(name, contents.file(name), budget, findings);
    }
    if (budget.skipped > 0) {
        findings.note("image.not-decoded", QString(), QString(),
            CheckText::tr("%1 pictures were checked by their PNG header only: the package's "
                          "pictures hold more than %2 pixels in all")
                .arg(budget.skipped)
                .arg(maximumDecodedPixels));
    }
}

} // namespace Tessary
