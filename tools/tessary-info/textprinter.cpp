// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "textprinter.h"
#include "enumname.h"
#include "terminal.h"

#include <Tessary/boardingpass.h>

#include <QtCore/QLocale>

namespace TessaryInfo {

using namespace Tessary;

namespace {

QString dateText(const QDateTime &date)
{
    return date.isValid() ? QLocale().toString(date, QLocale::LongFormat) : QString();
}

QString colorName(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexRgb) : QStringLiteral("none");
}

// All the digits the pass gives, not QTextStream's six.
QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString safe(const QString &text)
{
    return terminalSafe(text);
}

} // namespace

TextPrinter::TextPrinter(QTextStream &out, const Options &options)
    : m_out(out)
    , m_options(options)
{ }

QString TextPrinter::passText(
    const Pass &pass, const QList<ImageReport> &images, const Options &options)
{
    QString text;
    QTextStream stream(&text);
    TextPrinter(stream, options).printPass(pass, images);
    stream.flush();
    return text;
}

void TextPrinter::print(const Input &input)
{
    // With several files each starts with its name; one file looks as it always did.
    if (!m_first)
        m_out << Qt::endl;
    m_first = false;
    if (m_options.files.size() > 1)
        m_out << "File: " << safe(input.fileName) << Qt::endl;
    if (input.isBundle && m_options.member.isEmpty())
        m_out << "Bundle with " << input.passes.size() << " members" << Qt::endl;
    for (size_t i = 0; i < input.passes.size(); ++i) {
        const LoadedPass &loaded = input.passes.at(i);
        if (input.isBundle)
            m_out << Qt::endl << "Member " << i + 1 << ": " << safe(loaded.member) << Qt::endl;
        if (!loaded.failure.isFailure())
            m_out << loaded.text;
        else
            m_out << "Not readable: " << safe(loaded.failure.message) << Qt::endl;
    }
    if (input.isBundle && input.failure.isFailure())
        m_out << "Not read to the end: " << safe(input.failure.message) << Qt::endl;
}

void TextPrinter::printPass(const Pass &pass, const QList<ImageReport> &images)
{
    printType(pass);
    printTexts(pass);
    printFields(pass);
    printBarcodes(pass);
    printColors(pass);
    printLocations(pass);
    printSeats(pass);
    printImages(images);
}

void TextPrinter::printType(const Pass &pass)
{
    m_out << "Type: " << enumName(pass.type()) << Qt::endl;
    if (const auto *boardingPass = qobject_cast<const BoardingPass *>(&pass))
        m_out << "Transit type: " << enumName(boardingPass->transitType()) << Qt::endl;
}

void TextPrinter::printLine(const char *name, const QString &value)
{
    if (!value.isEmpty())
        m_out << name << ": " << safe(value) << Qt::endl;
}

// The authentication token is a secret between the pass and its web service: shown only when
// asked for.
void TextPrinter::printTexts(const Pass &pass)
{
    printLine("Description", pass.description());
    printLine("Organization", pass.organizationName());
    printLine("Logo text", pass.logoText());
    printLine("Serial number", pass.serialNumber());
    printLine("Pass type identifier", pass.passTypeIdentifier());
    printLine("Grouping identifier", pass.groupingIdentifier());
    printLine("Relevant date", dateText(pass.relevantDate()));
    printLine("Expiration date", dateText(pass.expirationDate()));
    printLine("Voided", pass.isVoided() ? QStringLiteral("yes") : QStringLiteral("no"));
    printLine("Web service URL", pass.webServiceUrl().toDisplayString());
    printLine("Update URL", pass.passUpdateUrl().toDisplayString());
    if (m_options.showSecrets)
        printLine("Authentication token", pass.authenticationToken());
}

void TextPrinter::printFieldGroup(const char *name, const QList<Field> &fields)
{
    if (fields.isEmpty())
        return;
    m_out << name << ":" << Qt::endl;
    for (const Field &field : fields) {
        const QString label = field.label().isEmpty() ? field.key() : field.label();
        m_out << "    " << safe(label) << ": "
              << terminalSafeLines(field.valueDisplayString(), u"      ") << Qt::endl;
    }
}

// Front to back, as the pass shows them.
void TextPrinter::printFields(const Pass &pass)
{
    printFieldGroup("Header fields", pass.headerFields());
    printFieldGroup("Primary fields", pass.primaryFields());
    printFieldGroup("Secondary fields", pass.secondaryFields());
    printFieldGroup("Auxiliary fields", pass.auxiliaryFields());
    printFieldGroup("Back fields", pass.backFields());
}

void TextPrinter::printBarcodes(const Pass &pass)
{
    for (const Barcode &barcode : pass.barcodes()) {
        m_out << "Barcode: " << enumName(barcode.format()) << Qt::endl;
        m_out << "  Message: " << safe(barcode.message()) << Qt::endl;
        m_out << "  Encoding: " << safe(barcode.messageEncoding()) << Qt::endl;
        m_out << "  Alternative text: " << safe(barcode.alternativeText()) << Qt::endl;
    }
}

void TextPrinter::printColors(const Pass &pass)
{
    m_out << "Background color: " << colorName(pass.backgroundColor()) << Qt::endl;
    m_out << "Foreground color: " << colorName(pass.foregroundColor()) << Qt::endl;
    m_out << "Label color: " << colorName(pass.labelColor()) << Qt::endl;
    const QStringList schemes = pass.preferredStyleSchemes();
    if (!schemes.isEmpty())
        m_out << "Preferred style schemes: " << safe(schemes.join(QLatin1String(", "))) << Qt::endl;
}

void TextPrinter::printLocations(const Pass &pass)
{
    const QList<Location> locations = pass.locations();
    for (const Location &location : locations) {
        m_out << "Location: " << number(location.latitude()) << ", " << number(location.longitude())
              << Qt::endl;
        if (!qIsNaN(location.altitude()))
            m_out << "  Altitude: " << number(location.altitude()) << Qt::endl;
        if (!location.relevantText().isEmpty())
            m_out << "  Relevant text: " << safe(location.relevantText()) << Qt::endl;
    }
    if (!locations.isEmpty())
        m_out << "Maximum distance: " << pass.maximumDistance() << Qt::endl;
}

void TextPrinter::printSeats(const Pass &pass)
{
    for (const Seat &seat : pass.seats()) {
        m_out << "Seat:" << Qt::endl;
        if (seat.hasSeatSection())
            m_out << "  Section: " << safe(seat.seatSection()) << Qt::endl;
        if (seat.hasSeatRow())
            m_out << "  Row: " << safe(seat.seatRow()) << Qt::endl;
        if (seat.hasSeatNumber())
            m_out << "  Number: " << safe(seat.seatNumber()) << Qt::endl;
        if (seat.hasSeatAisle())
            m_out << "  Aisle: " << safe(seat.seatAisle()) << Qt::endl;
        if (seat.hasSeatLevel())
            m_out << "  Level: " << safe(seat.seatLevel()) << Qt::endl;
    }
}

void TextPrinter::printImages(const QList<ImageReport> &images)
{
    QStringList present;
    for (const ImageReport &report : images)
        present.append(report.picture);
    m_out << "Images: " << (present.isEmpty() ? QStringLiteral("none") : present.join(u", "))
          << Qt::endl;
    for (const ImageReport &report : images) {
        if (!report.path.isEmpty())
            m_out << "Wrote " << safe(report.path) << " (" << report.size.width() << "x"
                  << report.size.height() << ", ratio " << report.ratio << ")" << Qt::endl;
    }
}

} // namespace TessaryInfo
