// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QPageSize>

class QImage;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace Tessary {
class Pass;
}

// Passes on paper, one page each, on the locale's paper size: the front as the card draws it,
// at 300 dpi or better, the barcode drawn as rectangles large enough to scan from a 150 dpi
// print, then the organization, the description and the back's fields as text, with their
// links. A back too long for its page goes on over the next ones.
class PassPrinter
{
    Q_DECLARE_TR_FUNCTIONS(PassPrinter)

public:
    // How many times the card's size the front is drawn at: 320 points wide become 1280
    // pixels, 300 dpi over 108 mm. Set as QT_SCALE_FACTOR before the application object exists.
    static constexpr int frontScale = 4;

    // A4, or Letter where the locale measures in inches.
    static QPageSize localePageSize();

    explicit PassPrinter(const QList<QUrl> &files);

    // Writes the PDF file, never through a link; false with the reason.
    bool writePdf(const QString &fileName, QString *error);
    bool print(QPrinter &printer, QString *error);
    // The files and members that did not load, which have no page.
    QStringList loadErrors() const;

private:
    bool paint(QPagedPaintDevice &device, QString *error);
    bool paintPass(QPainter &painter, QPagedPaintDevice &device, const Tessary::Pass &pass,
        const QImage &front);
    // Begins the first page, else starts the next one.
    bool newPage(QPainter &painter, QPagedPaintDevice &device);

    QList<QUrl> m_files;
    QStringList m_loadErrors;
    int m_pageCount = 0;
};
