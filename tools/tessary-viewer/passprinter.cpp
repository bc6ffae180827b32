// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passprinter.h"

#include "barcodesymbol_p.h"
#include "passmarkup_p.h"
#include "safefile.h"
#include "viewer.h"

#include <Tessary/field.h>
#include <Tessary/fieldformatter.h>
#include <Tessary/pass.h>
#include <Tessary/passfile.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrinter>

#include <algorithm>
#include <functional>

namespace {

// The barcode's modules at 150 dpi: 0.34 mm is two dots, enough for a scanner. A linear
// barcode takes the page's width up to modules of 0.8 mm; a square one is 40 mm wide, as large
// as a scanner wants it.
constexpr qreal smallestModule = 0.34;
constexpr qreal largestLinearModule = 0.8;
constexpr qreal squareWidth = 40;
constexpr qreal pageMargin = 15;
constexpr qreal cardWidth = 85;
constexpr qreal gap = 6;

struct Page
{
    QPainter &painter;
    // Millimetres to device units.
    qreal scale;
    QRectF content;

    qreal mm(qreal millimetres) const { return millimetres * scale; }
};

// The front centered at the top, as wide as a card in a wallet (85 mm) unless that takes it
// below 300 dpi, so that the barcode and the back still fit on the page.
qreal drawFront(const Page &page, const QImage &front, qreal top)
{
    const qreal dpiWidth = front.width() / 300.0 * 25.4;
    const qreal width = std::min({page.mm(std::min(dpiWidth, cardWidth)), page.content.width()});
    const qreal height = width * front.height() / std::max(1, front.width());
    const QRectF target(page.content.center().x() - width / 2, top, width, height);
    page.painter.drawImage(target, front);
    return target.bottom();
}

// Each run of dark modules of a row as one rectangle, so that the page holds vector shapes a
// printer draws sharp at any resolution.
qreal drawBarcode(const Page &page, const Tessary::BarcodeSymbol &symbol, qreal top)
{
    const QImage &modules = symbol.modules;
    const qreal fitting = page.content.width() / modules.width() / page.scale;
    const qreal wanted = symbol.isLinear() ? largestLinearModule : squareWidth / modules.width();
    const qreal module = std::max(smallestModule, std::min(fitting, wanted)) * page.scale;
    const qreal rowHeight = symbol.isLinear() ? page.mm(18) : module;
    const qreal left = page.content.center().x() - module * modules.width() / 2;
    page.painter.fillRect(
        QRectF(left, top, module * modules.width(), rowHeight * modules.height()), Qt::white);
    for (int y = 0; y < modules.height(); ++y) {
        for (int x = 0; x < modules.width();) {
            if (qGray(modules.pixel(x, y)) >= 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < modules.width() && qGray(modules.pixel(x, y)) < 128)
                ++x;
            page.painter.fillRect(
                QRectF(left + start * module, top + y * rowHeight, (x - start) * module, rowHeight),
                Qt::black);
        }
    }
    return top + rowHeight * modules.height();
}

QString escaped(const QString &text)
{
    return Tessary::PassMarkup::bounded(text).toHtmlEscaped();
}

// The pass's texts as rich text that holds nothing but text, line breaks and safe links.
QString passText(const Tessary::Pass &pass, const Tessary::Barcode &barcode)
{
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(escaped(pass.organizationName()), escaped(pass.description()));
    if (!barcode.alternativeText().isEmpty())
        html
            += QStringLiteral("<p align=\"center\">%1</p>").arg(escaped(barcode.alternativeText()));
    // Dates, numbers and money as the card shows them.
    const Tessary::FieldFormatter formatter;
    for (const Tessary::Field &field : pass.backFields()) {
        const QString value = field.isRichText()
            ? Tessary::PassMarkup::richTextFromMarkup(field.valueDisplayString())
            : Tessary::PassMarkup::richTextFromPlain(formatter.displayValue(field));
        html += QStringLiteral("<p><b>%1</b><br>%2</p>").arg(escaped(field.label()), value);
    }
    return html;
}

// Spaced a hair apart (a tenth of a dot), which turns ligatures off: a "fi" glyph would copy and
// search as "ﬁ", not as the text of the pass.
QFont textFont()
{
    QFont font;
    font.setPointSizeF(10);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return font;
}

QImage renderFront(const QUrl &file, int index, QString *error)
{
    TessaryViewer::Options options;
    options.files = {file};
    options.memberIndex = index;
    options.screenshot = true;
    options.controls = false;
    options.margin = 0;
    options.backdrop = Qt::transparent;
    TessaryViewer viewer(options);
    const QImage image = viewer.create() ? viewer.grab() : QImage();
    if (image.isNull()) {
        *error = viewer.errorString();
        return image;
    }
    return viewer.cardPicture(image);
}

// The texts below the barcode, going on over further pages where they are too long for this
// one; false when a page cannot be started.
bool drawText(
    QTextDocument &text, const Page &page, qreal top, const std::function<bool()> &newPage)
{
    text.setTextWidth(page.content.width());
    for (qreal offset = 0; offset < text.size().height();) {
        const qreal room = page.content.bottom() - top;
        page.painter.save();
        page.painter.translate(page.content.left(), top - offset);
        text.drawContents(&page.painter, QRectF(0, offset, page.content.width(), room));
        page.painter.restore();
        offset += room;
        if (offset < text.size().height() && !newPage())
            return false;
        top = page.content.top();
    }
    return true;
}

} // namespace

QPageSize PassPrinter::localePageSize()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

PassPrinter::PassPrinter(const QList<QUrl> &files)
    : m_files(files)
{ }

QStringList PassPrinter::loadErrors() const
{
    return m_loadErrors;
}

bool PassPrinter::writePdf(const QString &fileName, QString *error)
{
    return TessaryFiles::replaceSafely(
        fileName,
        [this, &fileName](const QString &temporary, QString *reason) {
            QPdfWriter writer(temporary);
            writer.setCreator(QStringLiteral("Tessary"));
            writer.setTitle(QFileInfo(fileName).completeBaseName());
            writer.setResolution(300);
            writer.setPageSize(localePageSize());
            writer.setPageMargins(QMarginsF());
            return paint(writer, reason);
        },
        error);
}

bool PassPrinter::print(QPrinter &printer, QString *error)
{
    printer.setPageSize(localePageSize());
    printer.setPageMargins(QMarginsF());
    printer.setFullPage(true);
    return paint(printer, error);
}

bool PassPrinter::paintPass(
    QPainter &painter, QPagedPaintDevice &device, const Tessary::Pass &pass, const QImage &front)
{
    const qreal scale = device.logicalDpiX() / 25.4;
    const QRectF whole(QPointF(), QSizeF(device.width(), device.height()));
    const qreal margin = pageMargin * scale;
    const Page page {painter, scale, whole.adjusted(margin, margin, -margin, -margin)};
    qreal y = drawFront(page, front, page.content.top());
    const Tessary::ChosenBarcode chosen = Tessary::ChosenBarcode::choose(&pass);
    if (!chosen.symbol.isNull())
        y = drawBarcode(page, chosen.symbol, y + page.mm(gap));

    QTextDocument text;
    // Laid out for the page's resolution, not the screen's.
    text.documentLayout()->setPaintDevice(&device);
    text.setDefaultFont(textFont());
    text.setHtml(passText(pass, chosen.symbol.isNull() ? Tessary::Barcode() : chosen.barcode));
    return drawText(text, page, y + page.mm(gap), [&] { return newPage(painter, device); });
}

bool PassPrinter::newPage(QPainter &painter, QPagedPaintDevice &device)
{
    const bool started = m_pageCount == 0 ? painter.begin(&device) : device.newPage();
    if (started)
        ++m_pageCount;
    return started;
}

bool PassPrinter::paint(QPagedPaintDevice &device, QString *error)
{
    m_loadErrors.clear();
    m_pageCount = 0;
    QPainter painter;
    for (const QUrl &file : std::as_const(m_files)) {
        const QString name = QFileInfo(file.toLocalFile()).fileName();
        const Tessary::PassFile passFile = Tessary::PassFile::fromFile(file.toLocalFile());
        if (passFile.error().isError()) {
            m_loadErrors.append(tr("%1: %2").arg(name, passFile.error().message()));
            continue;
        }
        int index = 0;
        for (const Tessary::PassFileMember &member : passFile.members()) {
            if (!member.pass()) {
                m_loadErrors.append(
                    tr("%1, %2: %3").arg(name, member.name(), member.error().message()));
                continue;
            }
            QString reason;
            const QImage front = renderFront(file, index++, &reason);
            if (front.isNull()) {
                m_loadErrors.append(tr("%1: %2").arg(name, reason));
                continue;
            }
            if (!newPage(painter, device) || !paintPass(painter, device, *member.pass(), front)) {
                *error = tr("cannot start a page");
                return false;
            }
        }
    }
    if (m_pageCount == 0) {
        *error = tr("no pass to print");
        return false;
    }
    return painter.end();
}
