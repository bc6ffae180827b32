// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "textprinter.h"
#include "enumname.h"
#include "terminal.h"
#include "translators.h"

#include "layout.h"
#include "passextras_p.h"

#include <Tessary/boardingpass.h>

#include <QtCore/QLocale>

using namespace TessaryTerminal;

namespace TessaryInfo {

using namespace Tessary;

namespace {

// An invalid date gives an empty string, which makes printLine() leave the whole line out.
// printExtras() tests the date itself, because it prints a phrase in that case.
QString dateText(const QDateTime &date)
{
    // QLocale() is the default locale, which main() replaces when options.language is set, so that
    // has to happen before any pass is rendered.
    return date.isValid() ? QLocale().toString(date, QLocale::LongFormat) : QString();
}

// HexRgb leaves the alpha channel out: a half transparent red still prints as #ff0000.
QString colorName(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexRgb) : InfoText::tr("none");
}

// All the digits the pass gives, not QTextStream's six.
QString number(double value)
{
    // The shortest form that reads back as the same double: 52.520008 stays 52.520008, where six
    // digits would give 52.52.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// For values shown on one line. Field values, which can span several, go through
// terminalSafeLines() with an indent instead.
QString safe(const QString &text)
{
    return terminalSafe(text);
}

} // namespace

// Both arguments are kept as references, so the stream and the options must outlive the printer.
TextPrinter::TextPrinter(QTextStream &out, const Options &options)
    : m_out(out)
    , m_options(options)
{ }

// Renders into a string while the pass is still loaded. print() later copies that string out and
// needs no Pass object, which is why the renderer can drop each pass early.
QString TextPrinter::passText(const Pass &pass, const QList<ImageReport> &images,
    const Options &options, const FieldFormatter &formatter)
{
    QString text;
    QTextStream stream(&text);
    // A temporary printer that goes straight to printPass(), so the text holds no file name,
    // member heading or separating blank line; print() adds those.
    TextPrinter(stream, options).printPass(pass, images, formatter);
    stream.flush();
    return text;
}

// Meant to be called once per input on the same printer, since m_first carries over from one call
// to the next.
void TextPrinter::print(const Input &input)
{
    // With several files each starts with its name; one file looks as it always did.
    if (!m_first)
        m_out << Qt::endl;
    // Cleared on the first call, so a blank line stands between two inputs but not before the
    // first.
    m_first = false;
    if (m_options.files.size() > 1)
        m_out << InfoText::tr("File") << ": " << safe(input.fileName) << Qt::endl;
    // The count takes in members that could not be read, as they have an entry in passes too. It
    // is left out when a single member was asked for.
    if (input.isBundle && m_options.member.isEmpty())
        m_out << InfoText::tr("Bundle with %1 members").arg(input.passes.size()) << Qt::endl;
    for (size_t i = 0; i < input.passes.size(); ++i) {
        const LoadedPass &loaded = input.passes.at(i);
        // Numbers count from one: passes.at(0) is "Member 1". They are positions in input.passes,
        // also when a member was picked by option.
        if (input.isBundle)
            m_out << Qt::endl
                  << InfoText::tr("Member %1").arg(i + 1) << ": " << safe(loaded.member)
                  << Qt::endl;
        // An unreadable member gets a line in its place and the loop goes on to the next.
        // reportFailures() in main.cpp reports the same failure on stderr.
        if (!loaded.failure.isFailure())
            m_out << loaded.text;
        else
            m_out << InfoText::tr("Not readable") << ": " << safe(loaded.failure.message)
                  << Qt::endl;
    }
    // Comes after the members, so those read before the failure are still shown. For an input that
    // is not a bundle, its own failure appears on stderr only.
    if (input.isBundle && input.failure.isFailure())
        m_out << InfoText::tr("Not read to the end") << ": " << safe(input.failure.message)
              << Qt::endl;
}

void TextPrinter::printPass(
    const Pass &pass, const QList<ImageReport> &images, const FieldFormatter &formatter)
{
    // Worked out once and shared by printLayout() and printExtras(), so both describe the same
    // values. The calls below fix the order of the output.
    const QJsonObject layout = newerLayoutValues(pass);
    printType(pass);
    printLayout(layout);
    printTexts(pass);
    printFields(pass, formatter);
    printExtras(pass, layout);
    printBarcodes(pass);
    printColors(pass);
    printLocations(pass);
    printSeats(pass);
    printImages(images);
}

void TextPrinter::printType(const Pass &pass)
{
    m_out << InfoText::tr("Type") << ": " << enumName(pass.type()) << Qt::endl;
    // The cast gives null for other kinds of pass, which then get no transit line.
    if (const auto *boardingPass = qobject_cast<const BoardingPass *>(&pass))
        m_out << InfoText::tr("Transit type") << ": " << enumName(boardingPass->transitType())
              << Qt::endl;
}

// The layout a wallet draws, and why it is not one the pass asked for.
void TextPrinter::printLayout(const QJsonObject &layout)
{
    const LayoutScheme scheme = resolveLayoutScheme(layout);
    m_out << InfoText::tr("Layout") << ": " << safe(scheme.name) << Qt::endl;
    // One line per refused scheme, its shortfalls turned into phrases by shortfallText(). A
    // MissingStyle with key boardingPass and a MissingTag with key seats end the line with "no
    // boardingPass object, semantics.seats missing". Escaping after the join covers the keys
    // inside the phrases.
    for (const auto &[refused, reasons] : reasonsByScheme(scheme, shortfallText))
        m_out << "  " << InfoText::tr("Not %1").arg(safe(refused)) << ": "
              << safe(reasons.join(QLatin1String(", "))) << Qt::endl;
}

// The caller chooses the indent, and further lines of a value go two columns deeper: with four
// spaces they start at six, as in printFieldGroup().
void TextPrinter::printExtraFields(
    const Pass &pass, const QList<ExtraField> &fields, QStringView indent)
{
    for (const ExtraField &field : fields) {
        // A field without a label shows its key. Only the label goes through lookupMessage(); the
        // key is printed as it is.
        const QString label = field.label.isEmpty() ? field.key : pass.lookupMessage(field.label);
        m_out << indent << safe(label) << ": "
              << terminalSafeLines(pass.lookupMessage(field.value), QString(indent + u"  "))
              << Qt::endl;
    }
}

// What newer wallets show beside the card: additional info, upcoming events, featured actions.
void TextPrinter::printExtras(const Pass &pass, const QJsonObject &layout)
{
    const QList<ExtraField> info = additionalInfoFields(layout);
    if (!info.isEmpty()) {
        m_out << InfoText::tr("Additional info fields") << ":" << Qt::endl;
        printExtraFields(pass, info, u"    ");
    }
    for (const UpcomingEvent &event : upcomingEvents(layout)) {
        m_out << InfoText::tr("Upcoming event") << ": " << safe(pass.lookupMessage(event.name))
              << Qt::endl;
        // An event may have no valid date. dateText() would leave nothing after the colon, so a
        // phrase takes its place.
        m_out << "  " << InfoText::tr("Date") << ": "
              << (event.date.isValid() ? dateText(event.date) : InfoText::tr("to be announced"))
              << Qt::endl;
        if (!event.venue.isEmpty())
            m_out << "  " << InfoText::tr("Venue") << ": " << safe(pass.lookupMessage(event.venue))
                  << Qt::endl;
        m_out << "  " << InfoText::tr("Active") << ": "
              << (event.active ? InfoText::tr("yes") : InfoText::tr("no")) << Qt::endl;
        printExtraFields(pass, event.fields, u"    ");
        // toDisplayString() leaves out a password held in the URL, which toString() would print.
        for (const auto &link : event.links)
            m_out << "    " << safe(link.first) << ": " << safe(link.second.toDisplayString())
                  << Qt::endl;
    }
    for (const FeaturedAction &action : featuredActions(layout))
        m_out << InfoText::tr("Featured action") << ": " << safe(action.type) << ", "
              << safe(action.url.toDisplayString()) << Qt::endl;
}

// The name is a translation source text. tr() gets a variable here, which lupdate cannot extract,
// so callers wrap the literal in QT_TRANSLATE_NOOP; a new call without it would stay untranslated.
void TextPrinter::printLine(const char *name, const QString &value)
{
    // Empty values print nothing at all, so callers can pass optional texts, dates and URLs
    // without testing them first.
    if (!value.isEmpty())
        m_out << InfoText::tr(name) << ": " << safe(value) << Qt::endl;
}

// The authentication token is a secret between the pass and its web service: shown only when
// asked for.
void TextPrinter::printTexts(const Pass &pass)
{
    printLine(QT_TRANSLATE_NOOP("TessaryInfo", "Description"), pass.description());
    printLine(QT_TRANSLATE_NOOP("TessaryInfo", "Organization"), pass.organizationName());
    printLine(QT_TRANSLATE_NOOP("TessaryInfo", "Logo text"), pass.logoText());
    printLine(QT_TRANSLATE_NOOP("TessaryInfo", "Serial number"), pass.serialNumber());
    printLine(QT_TRANSLATE_NOOP("TessaryInfo", "Pass type identifier"), pass.passTypeIdentifier());
    printLine(QT_TRANSLATE_NOOP("TessaryInfo", "Grouping identifier"), pass.groupingIdentifier());
    printLine(QT_TRANSLATE_NOOP("TessaryInfo", "Relevant date"), dateText(pass.relevantDate()));
    printLine(QT_TRANSLATE_NOOP("TessaryInfo", "Expiration date"), dateText(pass.expirationDate()));
    // Neither word is empty, so this line also appears for a pass that is not voided.
    printLine(QT_TRANSLATE_NOOP("TessaryInfo", "Voided"),
        pass.isVoided() ? InfoText::tr("yes") : InfoText::tr("no"));
    printLine(QT_TRANSLATE_NOOP("TessaryInfo", "Web service URL"),
        pass.webServiceUrl().toDisplayString());
    printLine(
        QT_TRANSLATE_NOOP("TessaryInfo", "Update URL"), pass.passUpdateUrl().toDisplayString());
    if (m_options.showSecrets)
        printLine(
            QT_TRANSLATE_NOOP("TessaryInfo", "Authentication token"), pass.authenticationToken());
}

void TextPrinter::printFieldGroup(
    const char *name, const QList<Field> &fields, const FieldFormatter &formatter)
{
    // Without this a group with no fields would leave a bare heading.
    if (fields.isEmpty())
        return;
    m_out << InfoText::tr(name) << ":" << Qt::endl;
    for (const Field &field : fields) {
        // Falls back to the key, so that a value does not stand behind an empty label.
        const QString label = field.label().isEmpty() ? field.key() : field.label();
        // The formatter turns the value into the text a card shows. Its further lines are indented
        // by six spaces, two more than the label, so they cannot be taken for new fields.
        m_out << "    " << safe(label) << ": "
              << terminalSafeLines(formatter.displayValue(field), u"      ") << Qt::endl;
    }
}

// Front to back, as the pass shows them.
void TextPrinter::printFields(const Pass &pass, const FieldFormatter &formatter)
{
    printFieldGroup(
        QT_TRANSLATE_NOOP("TessaryInfo", "Header fields"), pass.headerFields(), formatter);
    printFieldGroup(
        QT_TRANSLATE_NOOP("TessaryInfo", "Primary fields"), pass.primaryFields(), formatter);
    printFieldGroup(
        QT_TRANSLATE_NOOP("TessaryInfo", "Secondary fields"), pass.secondaryFields(), formatter);
    printFieldGroup(
        QT_TRANSLATE_NOOP("TessaryInfo", "Auxiliary fields"), pass.auxiliaryFields(), formatter);
    printFieldGroup(QT_TRANSLATE_NOOP("TessaryInfo", "Back fields"), pass.backFields(), formatter);
}

void TextPrinter::printBarcodes(const Pass &pass)
{
    for (const Barcode &barcode : pass.barcodes()) {
        m_out << InfoText::tr("Barcode") << ": " << enumName(barcode.format()) << Qt::endl;
        // Written directly and not through printLine(), so message, encoding and alternative text
        // keep their lines even when empty.
        m_out << "  " << InfoText::tr("Message") << ": " << safe(barcode.message()) << Qt::endl;
        m_out << "  " << InfoText::tr("Encoding") << ": " << safe(barcode.messageEncoding())
              << Qt::endl;
        m_out << "  " << InfoText::tr("Alternative text") << ": " << safe(barcode.alternativeText())
              << Qt::endl;
    }
}

void TextPrinter::printColors(const Pass &pass)
{
    m_out << InfoText::tr("Background color") << ": " << colorName(pass.backgroundColor())
          << Qt::endl;
    m_out << InfoText::tr("Foreground color") << ": " << colorName(pass.foregroundColor())
          << Qt::endl;
    m_out << InfoText::tr("Label color") << ": " << colorName(pass.labelColor()) << Qt::endl;
    // Joined first and escaped as one string; no line is written for an empty list.
    const QStringList schemes = pass.preferredStyleSchemes();
    if (!schemes.isEmpty())
        m_out << InfoText::tr("Preferred style schemes") << ": "
              << safe(schemes.join(QLatin1String(", "))) << Qt::endl;
}

void TextPrinter::printLocations(const Pass &pass)
{
    const QList<Location> locations = pass.locations();
    for (const Location &location : locations) {
        m_out << InfoText::tr("Location") << ": " << number(location.latitude()) << ", "
              << number(location.longitude()) << Qt::endl;
        // NaN stands for an altitude that was not given. Zero is a real altitude and is printed,
        // so a test against 0 would lose it.
        if (!qIsNaN(location.altitude()))
            m_out << "  " << InfoText::tr("Altitude") << ": " << number(location.altitude())
                  << Qt::endl;
        if (!location.relevantText().isEmpty())
            m_out << "  " << InfoText::tr("Relevant text") << ": " << safe(location.relevantText())
                  << Qt::endl;
    }
    // The distance belongs to the pass and not to one location, so it follows the loop once, and
    // is left out when there are no locations.
    if (!locations.isEmpty())
        m_out << InfoText::tr("Maximum distance") << ": " << pass.maximumDistance() << Qt::endl;
}

void TextPrinter::printSeats(const Pass &pass)
{
    for (const Seat &seat : pass.seats()) {
        m_out << InfoText::tr("Seat") << ":" << Qt::endl;
        // The has...() tests decide which parts appear, not whether the text is empty. A seat with
        // none of them still prints its heading.
        if (seat.hasSeatSection())
            m_out << "  " << InfoText::tr("Section") << ": " << safe(seat.seatSection())
                  << Qt::endl;
        if (seat.hasSeatRow())
            m_out << "  " << InfoText::tr("Row") << ": " << safe(seat.seatRow()) << Qt::endl;
        if (seat.hasSeatNumber())
            m_out << "  " << InfoText::tr("Number") << ": " << safe(seat.seatNumber()) << Qt::endl;
        if (seat.hasSeatAisle())
            m_out << "  " << InfoText::tr("Aisle") << ": " << safe(seat.seatAisle()) << Qt::endl;
        if (seat.hasSeatLevel())
            m_out << "  " << InfoText::tr("Level") << ": " << safe(seat.seatLevel()) << Qt::endl;
    }
}

void TextPrinter::printImages(const QList<ImageReport> &images)
{
    QStringList present;
    for (const ImageReport &report : images)
        present.append(report.picture);
    // The first loop gathers the picture names for this one line, which reads "none" for an empty
    // list. The second loop adds a line for each report that has a path.
    m_out << InfoText::tr("Images") << ": "
          << (present.isEmpty() ? InfoText::tr("none") : present.join(u", ")) << Qt::endl;
    for (const ImageReport &report : images) {
        // All four values go into one arg() call, which replaces the markers in a single step.
        // With chained calls, a "%2" in the path would be taken for the width's place.
        if (!report.path.isEmpty())
            m_out << InfoText::tr("Wrote %1 (%2x%3, ratio %4)")
                         .arg(safe(report.path), QString::number(report.size.width()),
                             QString::number(report.size.height()), QString::number(report.ratio))
                  << Qt::endl;
    }
}

} // namespace TessaryInfo
