// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "checks_p.h"
#include "findinglist_p.h"
#include "packagecontents_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

namespace Tessary {

namespace {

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
    };
    // The name must match exactly, case included, and it arrives without folder, "@2x" suffix or
    // extension, because checkPicture hands over the bare picture name.
    for (const Slot &slot : slots) {
        if (picture == QLatin1String(slot.name))
            return slot.size;
    }
    // A default QSize is -1 by -1 and so invalid; checkPicture takes that as "no size limit" for a
    // picture the table does not list.
    return {};
}

// Accepts the top level or one localisation folder directly below it: "de.lproj" passes,
// "a/de.lproj" and "images" do not.
bool isPictureFolder(QStringView folder)
{
    return folder.isEmpty() || (folder.endsWith(QLatin1String(".lproj")) && !folder.contains(u'/'));
}

void checkPicture(const QString &name, const QByteArray &bytes, FindingList &findings)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(?:(.*)/)?([^/@]+)(?:@(\d+)x)?\.png$)"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch() || !isPictureFolder(match.capturedView(1)))
        return;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QImage image = reader.read();
    if (image.isNull()) {
        findings.error("image.undecodable", name, QString(),
            QStringLiteral("The picture does not decode as PNG: ") + reader.errorString());
        return;
    }
    const QSize largest = largestLayoutSize(match.capturedView(2));
    const int ratio = match.capturedLength(3) > 0 ? qMax(1, match.captured(3).toInt()) : 1;
    if (largest.isValid()
        && (image.width() > largest.width() * ratio || image.height() > largest.height() * ratio)) {
        findings.warning("image.too-large", name, QString(),
            QStringLiteral("%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5")
                .arg(image.width())
                .arg(image.height())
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

// A missing icon does not end the check; the remaining pictures are still decoded and measured.
void checkImages(const PackageContents &contents, FindingList &findings)
{
    if (!hasIcon(contents)) {
        findings.error("image.icon-missing", QStringLiteral("icon.png"), QString(),
            QStringLiteral("A wallet refuses a pass without icon.png"));
    }
    for (const QString &name : contents.fileNames()) {
        if (name.endsWith(QLatin1String(".png")))
            checkPicture(name, contents.file(name), findings);
    }
}

} // namespace Tessary
