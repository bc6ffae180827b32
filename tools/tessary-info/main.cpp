// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// tessary-info: shows what pass packages and bundles hold, as text or as JSON.

#include "calendar.h"
#include "checkcommand.h"
#include "images.h"
#include "inputs.h"
#include "jsonwriter.h"
#include "loadlimits_p.h"
#include "options.h"
#include "terminal.h"
#include "textprinter.h"
#include "translators.h"

#include <Tessary/version.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QLocale>
#include <QtCore/QTextStream>

#include <cstdio>

using namespace TessaryInfo;
using namespace TessaryTerminal;

namespace {

// Bytes as they are, with no text conversion: the iCalendar lines end in CRLF.
void writeBytes(const QByteArray &bytes)
{
    standardOutput().flush();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// One line per failure, coreutils style; the parts come from the input and are escaped.
void reportFailure(const QStringList &where, const QString &message)
{
    standardError() << "tessary-info: ";
    for (const QString &part : where)
        standardError() << terminalSafe(part) << ": ";
    standardError() << terminalSafe(message) << Qt::endl;
}

// Member n of a bundle goes into <dir>/n and, with several files, file k into <dir>/k: never
// into a folder named after something in the package.
QString imageDirectory(const Options &options, qsizetype fileIndex, bool isBundle, size_t i)
{
    if (options.imageDirectory.isEmpty())
        return QString();
    QDir directory(options.imageDirectory);
    QString path = directory.path();
    if (options.files.size() > 1)
        path = QDir(path).filePath(QString::number(fileIndex + 1));
    if (isBundle && options.member.isEmpty())
        path = QDir(path).filePath(QString::number(i + 1));
    return path;
}

// Reports every failure of the input on stderr; returns whether there was none.
bool reportFailures(const Input &input)
{
    bool ok = true;
    for (const LoadedPass &loaded : input.passes) {
        QStringList where {input.fileName};
        if (input.isBundle)
            where.append(loaded.member);
        if (loaded.failure.isFailure()) {
            reportFailure(where, loaded.failure.message);
            ok = false;
        }
        for (const ImageReport &report : loaded.images) {
            if (!report.error.isEmpty()) {
                reportFailure(where, report.error);
                ok = false;
            }
        }
    }
    if (input.failure.isFailure()) {
        reportFailure({input.fileName}, input.failure.message);
        ok = false;
    }
    return ok;
}

// Renders each pass as it is loaded, so that it can be dropped before the next.
class Renderer
{
public:
    explicit Renderer(const Options &options)
        : m_options(options)
    { }

    void render(LoadedPass &loaded, qsizetype fileIndex, bool isBundle, size_t index)
    {
        const Tessary::Pass &pass = *loaded.pass;
        // Text output names the pictures only; JSON gives their sizes.
        const bool decode = m_options.format == OutputFormat::Json;
        if (fileIndex != m_fileIndex) {
            m_fileIndex = fileIndex;
            m_pixelBudget = Tessary::Internal::maximumDecodedPixelsPerFile;
        }
        loaded.images = collectImages(pass, m_options.devicePixelRatio,
            imageDirectory(m_options, fileIndex, isBundle, index), m_options.imageDirectory, decode,
            &m_pixelBudget);
        switch (m_options.format) {
        case OutputFormat::Text:
            loaded.text = TextPrinter::passText(pass, loaded.images, m_options, m_formatter);
            break;
        case OutputFormat::Json:
            loaded.json = passToJson(pass, loaded.images, m_options, m_formatter);
            break;
        case OutputFormat::Calendar: {
            QString warning;
            if (!m_calendar.addPass(pass, &warning) && !warning.isEmpty()) {
                QStringList where {m_options.files.at(fileIndex)};
                if (isBundle)
                    where.append(loaded.member);
                reportFailure(where, warning);
            }
            break;
        }
        }
    }

    const TessaryCalendar::Calendar &calendar() const { return m_calendar; }

private:
    const Options &m_options;
    // Values as a card shows them: in the default locale and the viewer's time zone.
    const Tessary::FieldFormatter m_formatter;
    TessaryCalendar::Calendar m_calendar;
    qsizetype m_fileIndex = -1;
    qint64 m_pixelBudget = 0;
};

int show(const Options &options)
{
    TextPrinter printer(standardOutput(), options);
    Renderer renderer(options);
    QJsonArray documents;
    bool ok = true;
    for (qsizetype k = 0; k < options.files.size(); ++k) {
        const Input input = readInput(options.files.at(k), options,
            [&renderer, k](LoadedPass &loaded, bool isBundle, size_t index) {
                renderer.render(loaded, k, isBundle, index);
            });
        if (options.format == OutputFormat::Json)
            documents.append(inputToJson(input));
        else if (options.format == OutputFormat::Text)
            printer.print(input);
        standardOutput().flush();
        ok = reportFailures(input) && ok;
    }
    if (options.format == OutputFormat::Json) {
        const QJsonDocument document = documents.size() == 1
            ? QJsonDocument(documents.first().toObject())
            : QJsonDocument(documents);
        writeBytes(jsonText(document));
    } else if (options.format == OutputFormat::Calendar) {
        if (renderer.calendar().eventCount() == 0) {
            standardError() << "tessary-info: "
                            << InfoText::tr("no pass has a relevant date; no calendar written")
                            << Qt::endl;
            return 1;
        }
        writeBytes(renderer.calendar().toICalendar());
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TessaryTerminal::installTranslators();
    QCoreApplication::setApplicationName(QStringLiteral("tessary-info"));
    QCoreApplication::setApplicationVersion(QLatin1String(TESSARY_VERSION_STRING));
    hideRoutineWarnings();

    Options options;
    const ParseResult parsed = parseOptions(QCoreApplication::arguments(), &options);
    switch (parsed.status) {
    case ParseResult::Exit:
        standardOutput() << parsed.text;
        return 0;
    case ParseResult::UsageError:
        // The reason may quote an argument, which can hold anything.
        standardError() << "tessary-info: " << terminalSafeLines(parsed.text, u"") << Qt::endl;
        return 2;
    case ParseResult::Run:
        break;
    }
    if (!options.language.isEmpty())
        QLocale::setDefault(QLocale(options.language));
    switch (options.mode) {
    case Mode::Show:
        return show(options);
    case Mode::Check:
        return runCheck(options.files,
            {options.format == OutputFormat::Json, options.caFile, options.checkChain},
            standardOutput(), standardError());
    }
    return 2;
}
