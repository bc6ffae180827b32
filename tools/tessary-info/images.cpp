// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "images.h"
#include "translators.h"

#include "loadlimits_p.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>
#include <QtGui/QImage>

#include <cstdio>

namespace TessaryInfo {

namespace {

// Maps to zlib level 1 in Qt's PNG writer.
constexpr int pngQuality = 80;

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

// Written to a new file beside the target and renamed over it: an existing name, a symlink
// included, is replaced rather than written through.
bool savePng(const QImage &image, const QString &path)
{
    QTemporaryFile file(QFileInfo(path).dir().filePath(QStringLiteral(".tessary-XXXXXX.png")));
    // Light compression: the files are for looking at, and the pictures may be large.
    if (!file.open() || !image.save(&file, "PNG", pngQuality) || !file.flush())
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::ReadOther);
    if (std::rename(
            QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData())
        != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

void writeImage(
    ImageReport *report, const QImage &image, const QString &name, const QString &directory)
{
    if (image.isNull()) {
        report->error = InfoText::tr("Image %1 does not decode").arg(report->picture);
        return;
    }
    const QString path = imageFilePath(directory, name, uint(image.devicePixelRatio()));
    if (savePng(image, path))
        report->path = path;
    else
        report->error = InfoText::tr("Cannot write %1").arg(path);
}

// The root's picture for an empty language folder, else the folder's own ("de.lproj/logo"),
// written into a sub-folder of that name. The folder is one the library looked up by the
// interface languages' names, so its name is no package's path.
ImageReport decodeImage(const Tessary::Pass &pass, const QString &name, const QString &language,
    uint devicePixelRatio, QString directory)
{
    ImageReport report;
    report.picture = language.isEmpty() ? name : language + u'/' + name;
    const QImage image = language.isEmpty() ? pass.image(name, devicePixelRatio)
                                            : pass.localizedImage(name, devicePixelRatio);
    if (!language.isEmpty() && !directory.isEmpty()) {
        directory = QDir(directory).filePath(language);
        if (QFileInfo(directory).isSymLink() || !QDir().mkpath(directory)) {
            report.error = InfoText::tr("Cannot create folder %1").arg(directory);
            return report;
        }
    }
    report.decoded = !image.isNull();
    report.size = image.size();
    report.ratio = report.decoded ? image.devicePixelRatio() : 0;
    if (!directory.isEmpty())
        writeImage(&report, image, name, directory);
    return report;
}

// The numbered sub-folders below the output folder (<dir>/1/2) are the tool's own: one that is
// a symbolic link was put there by someone else, and writing through it could land anywhere.
bool subfolderIsLink(const QString &directory, const QString &outputFolder)
{
    const QString root = QDir::cleanPath(outputFolder);
    for (QFileInfo folder(QDir::cleanPath(directory)); folder.filePath() != root
         && folder.filePath().startsWith(root) && folder.filePath().size() > root.size();
         folder = QFileInfo(folder.path())) {
        if (folder.isSymLink())
            return true;
    }
    return false;
}

} // namespace

QList<ImageReport> collectImages(const Tessary::Pass &pass, uint devicePixelRatio,
    const QString &directory, const QString &outputFolder, bool decode, qint64 *pixelBudget)
{
    decode = decode || !directory.isEmpty();
    QList<ImageReport> reports;
    const bool canWrite = directory.isEmpty()
        || (!subfolderIsLink(directory, outputFolder) && QDir().mkpath(directory));
    for (const QLatin1String name : pictureNames) {
        // The root's picture, then the one of the pass's language folder when it has one.
        QStringList folders;
        if (pass.hasImage(name))
            folders.append(QString());
        const QString language = pass.localizedImageFolder(name);
        if (!language.isEmpty())
            folders.append(language);
        for (const QString &folder : std::as_const(folders)) {
            const QString picture = folder.isEmpty() ? QString(name) : folder + u'/' + name;
            if (!canWrite) {
                ImageReport report;
                report.picture = picture;
                report.error = InfoText::tr("Cannot create folder %1").arg(directory);
                reports.append(report);
            } else if (decode && *pixelBudget <= 0) {
                ImageReport report;
                report.picture = picture;
                report.error = InfoText::tr("Image %1 not decoded: the pictures decoded from this "
                                            "file exceed %2 megapixels")
                                   .arg(picture)
                                   .arg(Tessary::Internal::maximumDecodedPixelsPerFile / 1000000);
                reports.append(report);
            } else if (decode) {
                reports.append(decodeImage(pass, name, folder, devicePixelRatio, directory));
                const QSize size = reports.last().size;
                *pixelBudget -= qint64(size.width()) * size.height();
            } else {
                ImageReport report;
                report.picture = picture;
                reports.append(report);
            }
        }
    }
    return reports;
}

} // namespace TessaryInfo
