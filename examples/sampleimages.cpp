// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Draws the images of the sample pass into the folder given as the only argument.

#include <QtCore/QDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdio>

namespace {

// Paints each picture as a disc on the left and a bar to its right, then saves it as PNG in two
// sizes. main passes three names and base sizes to writePicture, which has drawPicture paint the
// image afresh for each ratio, so the larger one is not a stretched copy. All lengths derive from
// the size: 160x50 gives margin 8, a 34-pixel disc and a bar 102 wide from x = 50.
QImage drawPicture(QSize size, QColor base, QColor accent)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(base);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    const int margin = size.height() / 6;
    painter.drawEllipse(
        QRect(margin, margin, size.height() - 2 * margin, size.height() - 2 * margin));
    // A square picture leaves no room for the bar: 29x29 gives 29 - 29 - 4 = -4, which qMax turns
    // into width 0.
    painter.drawRect(QRect(size.height(), size.height() / 2 - margin / 2,
        qMax(0, size.width() - size.height() - margin), margin));
    return image;
}

bool writePicture(const QDir &folder, const QString &name, QSize size, QColor base, QColor accent)
{
    for (int ratio = 1; ratio <= 2; ++ratio) {
        const QString fileName
            = ratio == 1 ? name + QLatin1String(".png") : name + QLatin1String("@2x.png");
        if (!drawPicture(size * ratio, base, accent).save(folder.filePath(fileName), "PNG"))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessary-sample-images FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QColor navy(30, 60, 110);
    // The first failed save ends the chain, and pictures already written stay in the folder.
    const bool written = writePicture(folder, QStringLiteral("icon"), {29, 29}, navy, Qt::white)
        && writePicture(folder, QStringLiteral("logo"), {160, 50}, navy, QColor(176, 196, 222))
        && writePicture(folder, QStringLiteral("strip"), {375, 98}, QColor(176, 196, 222), navy);
    return written ? 0 : 1;
}
