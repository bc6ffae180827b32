// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// tessary-update: fetches pass files again from their issuers' web services and replaces them.

#include "fileupdate.h"
#include "terminal.h"
#include "translators.h"

#include <Tessary/passupdater.h>
#include <Tessary/version.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QTextStream>
#include <QtNetwork/QSslCertificate>

#include <memory>
#include <vector>

using TessaryFiles::FileUpdate;
using TessaryInfo::UpdateText;
using TessaryTerminal::standardError;
using TessaryTerminal::standardOutput;
using TessaryTerminal::terminalSafe;

namespace {

// As many as a browser opens to one host; more would only queue in the network stack.
constexpr int requestsInFlight = 8;

// Filled by parseArguments. Run keeps a reference to it, so it has to outlive the Run.
struct Arguments
{
    QStringList files;
    FileUpdate::Options options;
    QList<QSslCertificate> certificates;
    bool reportFailures = false;
};

// Returns the status instead of exiting, so parseArguments can pass it straight on to main. The
// reason may quote the command line, hence terminalSafe.
int usageError(const QString &reason)
{
    standardError() << "tessary-update: " << terminalSafe(reason) << Qt::endl;
    standardError() << UpdateText::tr("Try 'tessary-update --help' for more information.")
                    << Qt::endl;
    return 2;
}

// The exit status when the tool must stop now, or -1 to go on.
int parseArguments(Arguments *arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(UpdateText::tr(
        "Updates Apple Wallet pass files from their issuers' web services, in place.\n\n"
        "Exit status: 0 when every file was updated, up to date or has no web service, 1 when "
        "at least one update failed, 2 for wrong usage."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dryRun(
        QStringLiteral("dry-run"), UpdateText::tr("Ask the web services, but change no file."));
    const QCommandLineOption backup(
        QStringLiteral("backup"), UpdateText::tr("Keep each replaced file as FILE~."));
    const QCommandLineOption ca(QStringLiteral("ca"),
        UpdateText::tr("Trust the certificates in FILE (PEM) besides the system's."),
        QStringLiteral("FILE"));
    const QCommandLineOption report(QStringLiteral("report-failures"),
        UpdateText::tr("Tell the issuer's web service about failed updates, as wallets do."));
    parser.addOptions({dryRun, backup, ca, report});
    parser.addPositionalArgument(QStringLiteral("files"),
        UpdateText::tr("The .pkpass files to update."), QStringLiteral("FILE..."));
    // parse() only reports an error, where process() would print it and exit with its own status.
    // An unknown option next to --help is therefore still wrong usage, with status 2.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        standardOutput() << parser.helpText();
        return 0;
    }
    if (parser.isSet(version)) {
        standardOutput() << "tessary-update " << TESSARY_VERSION_STRING << Qt::endl;
        return 0;
    }
    // Looked at after --help and --version, which need no file.
    arguments->files = parser.positionalArguments();
    if (arguments->files.isEmpty())
        return usageError(UpdateText::tr("no pass file given"));
    arguments->options.dryRun = parser.isSet(dryRun);
    arguments->options.backup = parser.isSet(backup);
    arguments->reportFailures = parser.isSet(report);
    // --ca may be given several times, and the certificates add up. FixedString takes the name
    // literally, so a "*" in it is no wildcard. A file that yields no certificate stops the tool
    // before any update starts.
    for (const QString &fileName : parser.values(ca)) {
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(
            fileName, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
        if (certificates.isEmpty())
            return usageError(UpdateText::tr("no certificate in ") + fileName);
        arguments->certificates += certificates;
    }
    return -1;
}

// Names and messages pass through terminalSafe before they reach the line. Running and Failed
// share the error form at the end, but printFinished never passes a Running update.
QString outcomeLine(const FileUpdate &update, bool dryRun)
{
    const QString name = terminalSafe(update.fileName());
    switch (update.outcome()) {
    case FileUpdate::Updated: {
        QString line
            = name + (dryRun ? UpdateText::tr(": would be updated") : UpdateText::tr(": updated"));
        if (!update.changeMessages().isEmpty())
            line += QStringLiteral(": ")
                + terminalSafe(update.changeMessages().join(QStringLiteral("; ")));
        return line;
    }
    case FileUpdate::UpToDate:
        return name + UpdateText::tr(": up to date");
    case FileUpdate::Skipped:
        return name + UpdateText::tr(": skipped: ") + terminalSafe(update.message());
    case FileUpdate::Running:
    case FileUpdate::Failed:
        break;
    }
    // While the result is still Pending there is no result to name, so the message follows the
    // file name directly.
    const QString result = update.result() == Tessary::PassUpdater::Pending
        ? QString()
        : Tessary::PassUpdater::resultName(update.result()) + QStringLiteral(": ");
    return QStringLiteral("tessary-update: ") + name + QStringLiteral(": ") + result
        + terminalSafe(update.message());
}

// Runs the updates a few at a time and prints their lines in the order of the files.
class Run : public QObject
{
public:
    // Sets up the updater before any update can use it, and creates the updates without starting
    // them.
    Run(const Arguments &arguments)
        : m_arguments(arguments)
    {
        m_updater.addCaCertificates(arguments.certificates);
        m_updater.setReportFailures(arguments.reportFailures);
        for (const QString &fileName : arguments.files)
            m_updates.push_back(
                std::make_unique<FileUpdate>(&m_updater, fileName, arguments.options));
    }

    // Fills the free slots; called once by main and again after each finish. With 10 files the
    // first call starts 8, the next two finishes start one each, and later calls find nothing
    // left.
    void start()
    {
        while (m_started < m_updates.size() && m_running < requestsInFlight)
            startNext();
    }

    int exitStatus() const { return m_failed ? 1 : 0; }

private:
    void startNext()
    {
        FileUpdate *update = m_updates[m_started++].get();
        ++m_running;
        // Connected before start(), so even an immediate finish is seen. Each update must finish
        // exactly once: m_running is lowered here, before start() looks for a free slot.
        QObject::connect(update, &FileUpdate::finished, this, [this] {
            --m_running;
            printFinished();
            start();
        });
        update->start();
    }

    // Stops at the first update still Running. If the second file finishes before the first,
    // nothing is printed; once the first is done, both lines come out in order. Updates not yet
    // started must report Running too.
    void printFinished()
    {
        while (m_printed < m_updates.size()
            && m_updates[m_printed]->outcome() != FileUpdate::Running) {
            const FileUpdate &update = *m_updates[m_printed++];
            const QString line = outcomeLine(update, m_arguments.options.dryRun);
            if (update.outcome() == FileUpdate::Failed) {
                // Never reset, so one failure decides the exit status. A skipped file does not
                // count as one.
                m_failed = true;
                standardError() << line << Qt::endl;
            } else {
                standardOutput() << line << Qt::endl;
            }
        }
        // Ends the event loop once every line is out. This is reached only from a finished update,
        // so an empty file list, which parseArguments refuses, would leave the loop running.
        if (m_printed == m_updates.size())
            QCoreApplication::exit(exitStatus());
    }

    const Arguments &m_arguments;
    // Declared before m_updates, which hold a pointer to it, so that it is destroyed after them.
    Tessary::PassUpdater m_updater;
    std::vector<std::unique_ptr<FileUpdate>> m_updates;
    // The index of the next update to start; m_printed is that of the next line to print and never
    // overtakes it.
    size_t m_started = 0;
    size_t m_printed = 0;
    int m_running = 0;
    bool m_failed = false;
};

} // namespace

int main(int argc, char **argv)
{
    // Has to exist before parseArguments, which reads the arguments from it.
    QCoreApplication app(argc, argv);
    TessaryTerminal::installTranslators();
    QCoreApplication::setApplicationName(QStringLiteral("tessary-update"));
    QCoreApplication::setApplicationVersion(QLatin1String(TESSARY_VERSION_STRING));
    TessaryTerminal::hideRoutineWarnings();

    Arguments arguments;
    const int status = parseArguments(&arguments);
    // Help, version and wrong usage end here with 0 or 2; only -1 goes on to the updates.
    if (status >= 0)
        return status;
    Run run(arguments);
    run.start();
    // Returns the status that printFinished hands to exit().
    return QCoreApplication::exec();
}
