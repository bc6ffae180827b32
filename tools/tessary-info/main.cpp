// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// tessary-info: shows what pass packages and bundles hold, as text or as JSON.

#include "checkcommand.h"
#include "images.h"
#include "inputs.h"
#include "jsonwriter.h"
#include "options.h"
#include "terminal.h"
#include "textprinter.h"

#include <Tessary/version.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QLocale>
#include <QtCore/QTextStream>

#include <cstdio>

using namespace TessaryInfo;

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// One line per failure, coreutils style; the parts come from the input and are escaped.
void reportFailure(const QStringList &where, const QString &message)
{
    err() << "tessary-info: ";
    for (const QString &part : where)
        err() << terminalSafe(part) << ": ";
    err() << terminalSafe(message) << Qt::endl;
}

// Member n of a bundle goes into <dir>/n and, with several files, file k into <dir>/k: never
// into a folder named after something in the package.
QString imageDirectory(const Options &options, qsizetype fileIndex, const Input &input, size_t i)
{
    if (options.imageDirectory.isEmpty())
        return QString();
    QDir directory(options.imageDirectory);
    QString path = directory.path();
    if (options.files.size() > 1)
        path = QDir(path).filePath(QString::number(fileIndex + 1));
    if (input.isBundle && options.member.isEmpty())
        path = QDir(path).filePath(QString::number(i + 1));
    return path;
}

// Reports every failure of the input on stderr; returns whether there was none.
bool reportFailures(const Input &input, const std::vector<QList<ImageReport>> &images)
{
    bool ok = true;
    for (size_t i = 0; i < input.passes.size(); ++i) {
        const LoadedPass &loaded = input.passes.at(i);
        QStringList where {input.fileName};
        if (input.isBundle)
            where.append(loaded.member);
        if (loaded.failure.isFailure()) {
            reportFailure(where, loaded.failure.message);
            ok = false;
        }
        for (const ImageReport &report : images.at(i)) {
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

std::vector<QList<ImageReport>> collectInputImages(
    const Input &input, const Options &options, qsizetype fileIndex)
{
    std::vector<QList<ImageReport>> images;
    for (size_t i = 0; i < input.passes.size(); ++i) {
        const LoadedPass &loaded = input.passes.at(i);
        // Text output names the pictures only; JSON gives their sizes.
        const bool decode = options.format == OutputFormat::Json;
        images.push_back(loaded.pass ? collectImages(*loaded.pass, options.devicePixelRatio,
                             imageDirectory(options, fileIndex, input, i), decode)
                                     : QList<ImageReport>());
    }
    return images;
}

int show(const Options &options)
{
    TextPrinter printer(out(), options);
    QJsonArray documents;
    bool ok = true;
    for (qsizetype k = 0; k < options.files.size(); ++k) {
        const Input input = readInput(options.files.at(k), options);
        const std::vector<QList<ImageReport>> images = collectInputImages(input, options, k);
        if (options.format == OutputFormat::Json)
            documents.append(inputToJson(input, images, options));
        else
            printer.print(input, images);
        out().flush();
        ok = reportFailures(input, images) && ok;
    }
    if (options.format == OutputFormat::Json) {
        const QJsonDocument document = documents.size() == 1
            ? QJsonDocument(documents.first().toObject())
            : QJsonDocument(documents);
        QByteArray json = document.toJson(QJsonDocument::Indented);
        if (!json.endsWith('\n'))
            json += '\n';
        out() << QString::fromUtf8(json);
        out().flush();
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessary-info"));
    QCoreApplication::setApplicationVersion(QLatin1String(TESSARY_VERSION_STRING));
    hideRoutineWarnings();

    Options options;
    const ParseResult parsed = parseOptions(QCoreApplication::arguments(), &options);
    switch (parsed.status) {
    case ParseResult::Exit:
        out() << parsed.text;
        return 0;
    case ParseResult::UsageError:
        // The reason may quote an argument, which can hold anything.
        err() << "tessary-info: " << terminalSafeLines(parsed.text, u"") << Qt::endl;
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
            {options.format == OutputFormat::Json, options.caFile, options.checkChain}, out(),
            err());
    }
    return 2;
}
