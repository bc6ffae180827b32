// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "images.h"

#include <QtCore/QDir>

namespace TessaryInfo {

namespace {

const QLatin1String pictureNames[] = {
    QLatin1String("icon"),
    QLatin1String("logo"),
    QLatin1String("primaryLogo"),
    QLatin1String("secondaryLogo"),
    QLatin1String("strip"),
    QLatin1String("background"),
    QLatin1String("artwork"),
    QLatin1String("footer"),
    QLatin1String("thumbnail"),
};

// Named after the picture and the ratio of the image found, never after an entry name: those
// come from the package and are not to be trusted as paths.
QString imageFilePath(const QString &directory, const QString &picture, uint devicePixelRatio)
{
    const QString ratio
        = devicePixelRatio == 1 ? QString() : u'@' + QString::number(devicePixelRatio) + u'x';
    return QDir(directory).filePath(picture + ratio + QLatin1String(".png"));
}

void writeImage(ImageReport *report, const QString &directory)
{
    if (report->image.isNull()) {
        report->error = QStringLiteral("Image %1 does not decode").arg(report->picture);
        return;
    }
    const QString path
        = imageFilePath(directory, report->picture, uint(report->image.devicePixelRatio()));
    if (report->image.save(path, "PNG"))
        report->path = path;
    else
        report->error = QStringLiteral("Cannot write %1").arg(path);
}

} // namespace

QList<ImageReport> collectImages(
    const Tessary::Pass &pass, uint devicePixelRatio, const QString &directory, bool decode)
{
    decode = decode || !directory.isEmpty();
    QList<ImageReport> reports;
    const bool canWrite = directory.isEmpty() || QDir().mkpath(directory);
    for (const QLatin1String name : pictureNames) {
        if (!pass.hasImage(name))
            continue;
        ImageReport report {name, decode ? pass.image(name, devicePixelRatio) : QImage(), {}, {}};
        if (!canWrite)
            report.error = QStringLiteral("Cannot create folder %1").arg(directory);
        else if (!directory.isEmpty())
            writeImage(&report, directory);
        reports.append(report);
    }
    return reports;
}

} // namespace TessaryInfo
