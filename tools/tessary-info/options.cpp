// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "options.h"

#include <Tessary/version.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QLocale>

namespace TessaryInfo {

namespace {

// Turns the command line into an Options value and a ParseResult that tells the caller to run, to
// print a text and stop, or to report wrong usage. parseOptions() registers the members of one
// OptionSet with the parser and hands the same objects to readValues() for the lookups, so an
// option's name is written down once. Help and version are answered before the values are checked.
// readValues() writes the Options step by step and stops at the first bad value, so they are
// complete only when the status is Run.
struct OptionSet
{
    QCommandLineOption json {QStringLiteral("json"),
        QStringLiteral("Writes one JSON document instead of text: an object for one file, an "
                       "array for several.")};
    QCommandLineOption ics {QStringLiteral("ics"),
        QStringLiteral("Writes an iCalendar file instead of text: one event per pass that has a "
                       "relevant date, for a calendar application to import.")};
    QCommandLineOption language {QStringLiteral("lang"),
        QStringLiteral("Reads the passes as a user of language <tag> (such as de or pt-BR) "
                       "would: translations and date formats."),
        QStringLiteral("tag")};
    QCommandLineOption member {QStringLiteral("member"),
        QStringLiteral("Shows only the member <name> of a bundle."), QStringLiteral("name")};
    QCommandLineOption images {QStringLiteral("images"),
        QStringLiteral("Writes the images of each pass as PNG files into <dir>; member n of a "
                       "bundle goes into <dir>/n, and with several files file k into <dir>/k."),
        QStringLiteral("dir")};
    // The default "1" takes the same path through readValues() as a typed value, so the range
    // check needs no special case for a missing option.
    QCommandLineOption ratio {QStringLiteral("ratio"),
        QStringLiteral("Device pixel ratio of the images shown and written, a whole number "
                       "from 1 to %1 (default 1).")
            .arg(maximumDevicePixelRatio),
        QStringLiteral("n"), QStringLiteral("1")};
    QCommandLineOption check {QStringLiteral("check"),
        QStringLiteral("Checks each package the way a wallet would and lists every problem "
                       "found; exits with 1 when a package has an error.")};
    QCommandLineOption ca {QStringLiteral("ca"),
        QStringLiteral("With --check, checks the signer's certificate chain against the PEM "
                       "certificates in <file> instead of Apple's root certificate."),
        QStringLiteral("file")};
    QCommandLineOption noChainCheck {QStringLiteral("no-chain-check"),
        QStringLiteral("With --check, does not check the signer's certificate chain; a note "
                       "says so.")};
    QCommandLineOption showSecrets {QStringLiteral("show-secrets"),
        QStringLiteral("Also shows the authentication token, which lets anyone who has it "
                       "query the pass's web service.")};
};

QString usageError(const QString &reason)
{
    return reason + QLatin1String("\nTry 'tessary-info --help' for more information.");
}

// The first version is a macro fixed when this tool is compiled, the second is what the library
// itself returns. No line end is included; parseOptions() adds it.
QString versionText()
{
    return QStringLiteral("tessary-info %1 (Tessary library %2)")
        .arg(QLatin1String(TESSARY_VERSION_STRING), QLatin1String(Tessary::versionString()));
}

// QLocale falls back to the C locale for a tag it does not know, so getting C back means
// "unknown". "C" itself has to be let through by name: "de" gives German and passes.
bool isKnownLanguage(const QString &tag)
{
    return tag == QLatin1String("C") || QLocale(tag).language() != QLocale::C;
}

// Fills in the options whose values need checking; returns the reason when one is wrong.
QString readValues(const QCommandLineParser &parser, const OptionSet &set, Options *options)
{
    bool ok = false;
    // toUInt() clears ok for text such as "abc", "2.5" or "-2". "0" and "17" do convert and are
    // caught by the range test instead.
    const uint ratio = parser.value(set.ratio).toUInt(&ok);
    if (!ok || ratio < 1 || ratio > maximumDevicePixelRatio)
        return QStringLiteral("--ratio needs a whole number from 1 to %1")
            .arg(maximumDevicePixelRatio);
    options->devicePixelRatio = ratio;

    options->language = parser.value(set.language);
    // Without --lang the language stays empty, which Options defines as the user's own languages,
    // so only a tag that was given is tested.
    if (parser.isSet(set.language) && !isKnownLanguage(options->language))
        return QStringLiteral("--lang: unknown language tag '%1'").arg(options->language);

    if (parser.isSet(set.json) && parser.isSet(set.ics))
        return QStringLiteral("--json and --ics cannot be combined");
    // The check above rules out both options together, so the order of these two tests does not
    // matter.
    options->format = parser.isSet(set.json) ? OutputFormat::Json
        : parser.isSet(set.ics)              ? OutputFormat::Calendar
                                             : OutputFormat::Text;
    options->member = parser.value(set.member);
    // An empty member stands for every member of a bundle, so an empty name given explicitly is
    // refused instead of quietly showing everything.
    if (parser.isSet(set.member) && options->member.isEmpty())
        return QStringLiteral("--member needs a name");
    options->imageDirectory = parser.value(set.images);
    options->showSecrets = parser.isSet(set.showSecrets);
    // Must be set before the tests of --ca and --no-chain-check below, which compare it.
    options->mode = parser.isSet(set.check) ? Mode::Check : Mode::Show;
    options->caFile = parser.value(set.ca);
    if (parser.isSet(set.ca) && options->mode != Mode::Check)
        return QStringLiteral("--ca needs --check");
    options->checkChain = !parser.isSet(set.noChainCheck);
    if (!options->checkChain && options->mode != Mode::Check)
        return QStringLiteral("--no-chain-check needs --check");
    if (!options->checkChain && parser.isSet(set.ca))
        return QStringLiteral("--ca and --no-chain-check exclude each other");
    // Checked last, so a wrong option value is reported in preference to a missing file.
    options->files = parser.positionalArguments();
    if (options->files.isEmpty())
        return QStringLiteral("No file given");
    // The empty string means success; parseOptions() tests for it, so an error must have a text.
    return QString();
}

} // namespace

// The arguments must start with the program name, which QCommandLineParser skips. The options stay
// untouched when the parser rejects the line or when help or the version is asked for.
ParseResult parseOptions(const QStringList &arguments, Options *options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows the contents of Apple Wallet passes and bundles of passes.\n\n"
                       "Exit status: 0 when every file was read (with --check: no package has an "
                       "error), 1 when at least one could not be, 2 for wrong usage."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const OptionSet set;
    // The help text lists the options in this order, not in the order of the struct.
    parser.addOptions({set.json, set.ics, set.language, set.member, set.images, set.ratio,
        set.showSecrets, set.check, set.ca, set.noChainCheck});
    parser.addPositionalArgument(QStringLiteral("files"),
        QStringLiteral("The .pkpass files or .pkpasses bundles to read."),
        QStringLiteral("FILE..."));

    // parse() only reports errors, while process() would print them and end the program itself,
    // leaving the caller no say in the exit status.
    if (!parser.parse(arguments))
        return {ParseResult::UsageError, usageError(parser.errorText())};
    // addHelpOption() also registers help-all as an option of its own, which the returned object
    // does not cover, so it is looked up by name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {ParseResult::Exit, parser.helpText()};
    if (parser.isSet(version))
        return {ParseResult::Exit, versionText() + u'\n'};
    const QString reason = readValues(parser, set, options);
    if (!reason.isEmpty())
        return {ParseResult::UsageError, usageError(reason)};
    return {ParseResult::Run, QString()};
}

} // namespace TessaryInfo
