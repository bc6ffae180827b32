// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "checkcommand.h"
#include "terminal.h"
#include "translators.h"

#include <Tessary/loaderror.h>
#include <Tessary/passchecker.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <optional>

using namespace Tessary;
using TessaryTerminal::terminalSafe;

namespace {

// Checks pass packages from the command line and reports the findings as text or as one JSON
// document. runCheck() validates the options, configures a single PassChecker and runs it over the
// files in order. Files that cannot be read are reported on the error stream, the others through
// printText() or findingsJson(), which share count() for their totals. The return value is 2 for
// unusable arguments, 1 if a file was unreadable or had errors, and 0 otherwise.
struct Counts
{
    int errors = 0;
    int warnings = 0;
    int notes = 0;
};

Counts count(const QList<CheckFinding> &findings)
{
    Counts counts;
    for (const CheckFinding &finding : findings) {
        switch (finding.severity()) {
        case CheckFinding::Error:
            ++counts.errors;
            break;
        case CheckFinding::Warning:
            ++counts.warnings;
            break;
        case CheckFinding::Note:
            ++counts.notes;
            break;
        }
    }
    return counts;
}

// One and many, the forms of the languages the tools are translated into.
QString counted(int n, const QString &one, const QString &many)
{
    // Zero takes the plural, as in "0 errors". The number replaces %1 after translation.
    return (n == 1 ? one : many).arg(n);
}

// A file the checker could not read at all is the tool's failure to report, not a finding.
std::optional<QString> unreadableReason(const QList<CheckFinding> &findings)
{
    // Only a lone finding with this identifier counts; beside other findings it is reported like
    // the rest.
    if (findings.size() == 1 && findings.first().identifier() == QLatin1String("file.unreadable"))
        return findings.first().message();
    return std::nullopt;
}

void printText(const QString &fileName, const QList<CheckFinding> &findings, QTextStream &out)
{
    // Escaped once here, because the name starts each output line.
    const QString file = terminalSafe(fileName);
    for (const CheckFinding &finding : findings) {
        out << file << ": ";
        // A line reads file, member, severity, entry, path, message and then the identifier in
        // brackets. Empty parts are dropped with their colon, so a finding with only a message
        // gives "a.pkpass: error: message [identifier]".
        if (!finding.member().isEmpty())
            out << terminalSafe(finding.member()) << ": ";
        out << CheckFinding::severityName(finding.severity()) << ": ";
        if (!finding.entry().isEmpty())
            out << terminalSafe(finding.entry()) << ": ";
        if (!finding.path().isEmpty())
            out << terminalSafe(finding.path()) << ": ";
        out << terminalSafe(finding.message()) << " [" << finding.identifier() << "]\n";
    }
    const Counts counts = count(findings);
    if (findings.isEmpty())
        out << file << ": " << TessaryInfo::InfoText::tr("no problems found") << u'\n';
    else
        out << file << ": "
            << counted(counts.errors, TessaryInfo::InfoText::tr("%1 error"),
                   TessaryInfo::InfoText::tr("%1 errors"))
            << ", "
            << counted(counts.warnings, TessaryInfo::InfoText::tr("%1 warning"),
                   TessaryInfo::InfoText::tr("%1 warnings"))
            << ", "
            << counted(counts.notes, TessaryInfo::InfoText::tr("%1 note"),
                   TessaryInfo::InfoText::tr("%1 notes"))
            << '\n';
}

QJsonObject findingsJson(const QString &fileName, const QList<CheckFinding> &findings)
{
    QJsonArray list;
    for (const CheckFinding &finding : findings) {
        list.append(QJsonObject {
            {QStringLiteral("severity"), CheckFinding::severityName(finding.severity())},
            {QStringLiteral("identifier"), finding.identifier()},
            {QStringLiteral("entry"), finding.entry()},
            {QStringLiteral("path"), finding.path()},
            {QStringLiteral("message"), finding.message()},
            {QStringLiteral("member"), finding.member()},
        });
    }
    const Counts counts = count(findings);
    // Only errors make a file invalid: 0 errors and 3 warnings still give valid as true.
    return QJsonObject {
        {QStringLiteral("file"), fileName},
        {QStringLiteral("valid"), counts.errors == 0},
        {QStringLiteral("errors"), counts.errors},
        {QStringLiteral("warnings"), counts.warnings},
        {QStringLiteral("notes"), counts.notes},
        {QStringLiteral("findings"), list},
    };
}

} // namespace

int runCheck(
    const QStringList &files, const CheckOptions &options, QTextStream &out, QTextStream &err)
{
    if (files.isEmpty()) {
        err << "tessary-info: " << TessaryInfo::InfoText::tr("no pass package to check") << '\n';
        return 2;
    }
    // The two options contradict each other, so the run stops instead of silently ignoring the CA
    // file.
    if (!options.checkChain && !options.caFile.isEmpty()) {
        err << "tessary-info: "
            << TessaryInfo::InfoText::tr("a CA file is given, but chain checking is off") << '\n';
        return 2;
    }
    // One checker serves all files, so its settings must be complete before the loop.
    PassChecker checker;
    checker.setChainCheckEnabled(options.checkChain);
    if (!options.caFile.isEmpty()) {
        // Missing, unreadable or not PEM: each would fail every package alike.
        checker.setCaFile(options.caFile);
        // Asked right after setCaFile(), so that a bad CA file is reported once and no package is
        // checked.
        if (!checker.caFileError().isEmpty()) {
            err << "tessary-info: " << terminalSafe(options.caFile) << ": "
                << TessaryInfo::InfoText::tr("cannot be used as a CA file: ")
                << terminalSafe(checker.caFileError()) << '\n';
            return 2;
        }
    }
    bool failed = false;
    QJsonArray results;
    for (const QString &fileName : files) {
        const QList<CheckFinding> findings = checker.checkFile(fileName);
        // The run goes on to the next file, but the failure is remembered for the exit status.
        if (const std::optional<QString> error = unreadableReason(findings)) {
            failed = true;
            err << "tessary-info: " << terminalSafe(fileName) << ": " << terminalSafe(*error)
                << '\n';
            // JSON output keeps an entry for the unreadable file, with an error member and no
            // counts. In text mode the array is filled here but not printed.
            results.append(QJsonObject {{QStringLiteral("file"), fileName},
                {QStringLiteral("findings"), QJsonArray()}, {QStringLiteral("valid"), false},
                {QStringLiteral("error"), *error}});
            continue;
        }
        // Once set, the flag stays set, so a later file without errors cannot hide an earlier
        // failure.
        failed = failed || PassChecker::hasErrors(findings);
        if (options.json)
            results.append(findingsJson(fileName, findings));
        else
            printText(fileName, findings, out);
    }
    // Written after the loop because the results form a single document; text output appears file
    // by file.
    if (options.json)
        out << QJsonDocument(QJsonObject {{QStringLiteral("files"), results}}).toJson();
    // The streams buffer, so their text is pushed out before returning, findings ahead of error
    // messages.
    out.flush();
    err.flush();
    return failed ? 1 : 0;
}
