// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// tessary-info: shows what a pass package holds.

#include <Tessary/boardingpass.h>
#include <Tessary/pass.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QMetaEnum>
#include <QtCore/QTextStream>

#include <memory>

using namespace Tessary;

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

template<typename Enum>
QString enumName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

void printType(const Pass &pass)
{
    out() << "Type: " << enumName(pass.type()) << Qt::endl;
    if (const auto *boardingPass = qobject_cast<const BoardingPass *>(&pass))
        out() << "Transit type: " << enumName(boardingPass->transitType()) << Qt::endl;
}

void printLine(const char *name, const QString &value)
{
    if (!value.isEmpty())
        out() << name << ": " << value << Qt::endl;
}

QString dateText(const QDateTime &date)
{
    return date.isValid() ? QLocale().toString(date, QLocale::LongFormat) : QString();
}

// The authentication token is a secret between the pass and its web service: never shown.
void printTexts(const Pass &pass)
{
    printLine("Description", pass.description());
    printLine("Organization", pass.organizationName());
    printLine("Logo text", pass.logoText());
    printLine("Serial number", pass.serialNumber());
    printLine("Pass type identifier", pass.passTypeIdentifier());
    printLine("Relevant date", dateText(pass.relevantDate()));
    printLine("Expiration date", dateText(pass.expirationDate()));
    printLine("Voided", pass.isVoided() ? QStringLiteral("yes") : QStringLiteral("no"));
    printLine("Web service URL", pass.webServiceUrl().toDisplayString());
    printLine("Update URL", pass.passUpdateUrl().toDisplayString());
}

void printFieldGroup(const char *name, const QList<Field> &fields)
{
    if (fields.isEmpty())
        return;
    out() << name << ":" << Qt::endl;
    for (const Field &field : fields) {
        const QString label = field.label().isEmpty() ? field.key() : field.label();
        QString value = field.valueDisplayString();
        value.replace(QLatin1Char('\n'), QLatin1String("\n      "));
        out() << "    " << label << ": " << value << Qt::endl;
    }
}

// Front to back, as the pass shows them.
void printFields(const Pass &pass)
{
    printFieldGroup("Header fields", pass.headerFields());
    printFieldGroup("Primary fields", pass.primaryFields());
    printFieldGroup("Secondary fields", pass.secondaryFields());
    printFieldGroup("Auxiliary fields", pass.auxiliaryFields());
    printFieldGroup("Back fields", pass.backFields());
}

void printBarcodes(const Pass &pass)
{
    for (const Barcode &barcode : pass.barcodes()) {
        out() << "Barcode: " << enumName(barcode.format()) << Qt::endl;
        out() << "  Message: " << barcode.message() << Qt::endl;
        out() << "  Encoding: " << barcode.messageEncoding() << Qt::endl;
        out() << "  Alternative text: " << barcode.alternativeText() << Qt::endl;
    }
}

QString colorName(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexRgb) : QStringLiteral("none");
}

void printColors(const Pass &pass)
{
    out() << "Background color: " << colorName(pass.backgroundColor()) << Qt::endl;
    out() << "Foreground color: " << colorName(pass.foregroundColor()) << Qt::endl;
    out() << "Label color: " << colorName(pass.labelColor()) << Qt::endl;
    const QStringList schemes = pass.preferredStyleSchemes();
    if (!schemes.isEmpty())
        out() << "Preferred style schemes: " << schemes.join(QLatin1String(", ")) << Qt::endl;
}

// All the digits the pass gives, not QTextStream's six.
QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void printLocations(const Pass &pass)
{
    const QList<Location> locations = pass.locations();
    for (const Location &location : locations) {
        out() << "Location: " << number(location.latitude()) << ", " << number(location.longitude())
              << Qt::endl;
        if (!qIsNaN(location.altitude()))
            out() << "  Altitude: " << number(location.altitude()) << Qt::endl;
        if (!location.relevantText().isEmpty())
            out() << "  Relevant text: " << location.relevantText() << Qt::endl;
    }
    if (!locations.isEmpty())
        out() << "Maximum distance: " << pass.maximumDistance() << Qt::endl;
}

void printSeats(const Pass &pass)
{
    for (const Seat &seat : pass.seats()) {
        out() << "Seat:" << Qt::endl;
        if (seat.hasSeatSection())
            out() << "  Section: " << seat.seatSection() << Qt::endl;
        if (seat.hasSeatRow())
            out() << "  Row: " << seat.seatRow() << Qt::endl;
        if (seat.hasSeatNumber())
            out() << "  Number: " << seat.seatNumber() << Qt::endl;
        if (seat.hasSeatAisle())
            out() << "  Aisle: " << seat.seatAisle() << Qt::endl;
        if (seat.hasSeatLevel())
            out() << "  Level: " << seat.seatLevel() << Qt::endl;
    }
}

void printPass(const Pass &pass)
{
    printType(pass);
    printTexts(pass);
    printFields(pass);
    printBarcodes(pass);
    printColors(pass);
    printLocations(pass);
    printSeats(pass);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessary-info"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the contents of an Apple Wallet pass."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("The .pkpass file to read."));
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1)
        parser.showHelp(2);

    const std::unique_ptr<Pass> pass(Pass::fromFile(arguments.first()));
    if (!pass)
        return 1;
    printPass(*pass);
    return 0;
}
