// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "terminal.h"
#include "translators.h"
#include "viewer.h"
#include "passprinter.h"
#include "walletviewer.h"

#include <Tessary/walletfolder.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>
#include <QtCore/QUrl>
#include <QtGui/QGuiApplication>
#include <QtNetwork/QSslCertificate>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>

#include <memory>

namespace {

// Hands the code back unchanged, so a caller can write "return fail(...)" to stop, or drop the
// result to report a problem and go on.
int fail(const QString &message, int code)
{
    TessaryTerminal::standardError()
        << "tessary-viewer: " << TessaryTerminal::terminalSafe(message) << Qt::endl;
    return code;
}

// A backup of the wallet, or of the files and folders given, for --import to restore.
int exportBundles(const QString &target, const QStringList &sources)
{
    const Tessary::WalletFolder wallet(Tessary::WalletFolder::defaultPath());
    const Tessary::WalletFolder::Export result = wallet.exportFiles(target, sources);
    // Problems do not stop the export: each is printed here, and the bundles are still listed
    // below. They only turn the exit status into 1 at the end.
    for (const QString &problem : result.problems)
        fail(problem, 1);
    // An error has to return before the code below, which takes the first bundle of the list and
    // so needs one to be there.
    if (!result.error.isEmpty())
        return fail(result.error, 1);
    QTextStream &out = TessaryTerminal::standardOutput();
    if (result.bundles.size() > 1) {
        out << TessaryTerminal::terminalSafe(QGuiApplication::translate(
            "main", "%1 files are more than one bundle holds; they are in %2 numbered bundles:")
                                                 .arg(result.fileCount)
                                                 .arg(result.bundles.size()))
            << Qt::endl;
        for (const QString &bundle : result.bundles)
            out << "  " << TessaryTerminal::terminalSafe(bundle) << Qt::endl;
    } else {
        // Each arg() fills the lowest marker left. For 3 files the first call puts 3 into %1 and
        // the outer one puts the bundle's name into %2; for a single file the name itself goes
        // into %1.
        out << TessaryTerminal::terminalSafe(
            (result.fileCount == 1 ? QGuiApplication::translate("main", "1 file written into %1")
                                   : QGuiApplication::translate("main", "%1 files written into %2")
                                         .arg(result.fileCount))
                .arg(result.bundles.first()))
            << Qt::endl;
    }
    return result.problems.isEmpty() ? 0 : 1;
}

// One page per pass, into a PDF file or onto a printer.
int printPasses(const QList<QUrl> &files, const QString &pdf, const QString &printerName)
{
    PassPrinter printer(files);
    QString error;
    bool written = false;
    // With --print alone the PDF name is empty, which selects the printer.
    if (!pdf.isEmpty()) {
        written = printer.writePdf(pdf, &error);
    } else {
        const QPrinterInfo info = printerName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                        : QPrinterInfo::printerInfo(printerName);
        // An unknown name, or a system without a default printer, gives a null info. Only the
        // error text is set then; written stays false, and the check below reports it.
        if (info.isNull()) {
            error = printerName.isEmpty()
                ? QGuiApplication::translate("main", "no printer is set up")
                : QGuiApplication::translate("main", "%1: no such printer").arg(printerName);
        } else {
            QPrinter device(info, QPrinter::HighResolution);
            // Taking the first file relies on main() having refused an empty list.
            device.setDocName(QFileInfo(files.first().toLocalFile()).fileName());
            written = printer.print(device, &error);
        }
    }
    // Passes that fail to load are left out while the others are printed. If one of three fails,
    // two are printed, its message appears here and the status is 1. If none loads, these messages
    // come before the "no pass to print" error.
    const QStringList errors = printer.loadErrors();
    for (const QString &message : errors)
        fail(message, 1);
    if (!written)
        return fail(error, 1);
    return errors.isEmpty() ? 0 : 1;
}

} // namespace

// Settles the environment first, then builds the application, reads the options and takes one of
// four ways: print, export, show a window or save a picture of it. Printing and exporting return
// before any window is made here. Wrong usage gives 2, a failure at work gives 1.
int main(int argc, char *argv[])
{
    TessaryViewer::installMessageHandler();
    // The parser reads its arguments from the application object, which does not exist yet, so
    // argv is searched directly. The name must be followed by the end or by "=", so "--printer"
    // does not count as "--print".
    const bool printing = TessaryViewer::hasOption(argc, argv, "pdf")
        || TessaryViewer::hasOption(argc, argv, "print");
    if (TessaryViewer::hasOption(argc, argv, "screenshot")
        || TessaryViewer::hasOption(argc, argv, "export") || printing)
        TessaryViewer::prepareOffscreen();
    // The cards are drawn for paper, at 300 dpi and more.
    if (printing && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(PassPrinter::frontScale));
    // The platform and the scale factor are read from the environment while this object is built,
    // so both must be set above. Values the user has already set are kept.
    QGuiApplication app(argc, argv);
    // Must come before the parser is filled: translate() looks a text up when it is called, so
    // option descriptions made earlier would stay untranslated.
    TessaryTerminal::installTranslators();
    // The message handler puts this name in front of each line it writes.
    QGuiApplication::setApplicationName(QStringLiteral("tessary-viewer"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tessary"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TESSARY_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessary.Viewer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QGuiApplication::translate("main", "Shows Apple Wallet passes and bundles of passes.")
        + QLatin1String("\n\n")
        + QGuiApplication::translate("main",
            "Keys:\n"
            "  Left, Right, Home, End  the previous, next, first or last pass\n"
            "  Up, Down                the previous or next pass of a wallet's list\n"
            "  Enter                   turn the pass; in a wallet, go to the pass's controls\n"
            "  F, Space                turn the pass over\n"
            "  B                       show the barcode alone, large enough to scan\n"
            "  Delete                  move the wallet's pass to the trash, after a question\n"
            "  Ctrl+F                  search the wallet; Escape empties the search\n"
            "  Ctrl+P                  print the wallet's pass\n"
            "  F5, Ctrl+R              update the wallet's pass from its issuer\n"
            "  Tab, Shift+Tab          the next or previous control; Space or Enter presses it\n"
            "  Escape                  close the barcode, show the front, back to the list; quit\n"
            "  Ctrl+Q                  quit"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
        QGuiApplication::translate("main", "Render offscreen and write the picture to <file>."),
        QStringLiteral("file"));
    const QCommandLineOption backOption(
        QStringLiteral("back"), QGuiApplication::translate("main", "Show the back of the pass."));
    // The default "1" is what value() returns when the option is absent, so the number check below
    // passes without it.
    const QCommandLineOption memberOption(QStringLiteral("member"),
        QGuiApplication::translate("main", "Start at pass <n> (1 is the first) of the files."),
        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption importOption(QStringLiteral("import"),
        QGuiApplication::translate("main", "Copy the files into the wallet folder and show it."));
    const QCommandLineOption barcodeOption(QStringLiteral("barcode"),
        QGuiApplication::translate(
            "main", "Show the barcode of the pass alone, large enough to scan."));
    const QCommandLineOption exportOption(QStringLiteral("export"),
        QGuiApplication::translate("main",
            "Write the wallet, or the files and folders given, into the bundle <file> as they "
            "are, for --import to restore; a larger wallet goes into numbered bundles."),
        QStringLiteral("file"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"),
        QGuiApplication::translate(
            "main", "Write the passes of the files into the PDF file <file>, one page each."),
        QStringLiteral("file"));
    const QCommandLineOption printOption(QStringLiteral("print"),
        QGuiApplication::translate(
            "main", "Print the passes of the files, one page each, on the default printer."));
    const QCommandLineOption printerOption(QStringLiteral("printer"),
        QGuiApplication::translate("main", "With --print, print on the printer <name>."),
        QStringLiteral("name"));
    parser.addOptions({screenshotOption, backOption, barcodeOption, memberOption, importOption,
        exportOption, pdfOption, printOption, printerOption});
    const QCommandLineOption caOption(QStringLiteral("ca"),
        QGuiApplication::translate("main",
            "Trust the certificates in <file> (PEM) besides the system's when updating passes."),
        QStringLiteral("file"));
    parser.addOption(caOption);
    // This only describes the arguments for the help text; the parser does not enforce it, so each
    // mode checks the list itself.
    parser.addPositionalArgument(QStringLiteral("file"),
        QGuiApplication::translate("main",
            "A .pkpass or .pkpasses file, or a folder of them to show as a wallet; without "
            "one, the wallet in the user's data folder."),
        QStringLiteral("[file...|folder]"));
    // Wrong usage exits with 2, as the command-line tools do.
    if (!TessaryViewer::parseCommandLine(parser))
        return fail(parser.errorText(), 2);

    // Text that is no number, or one too large for an int, clears memberOk; 0 and negative numbers
    // are caught by the range check.
    bool memberOk = false;
    const int member = parser.value(memberOption).toInt(&memberOk);
    if (!memberOk || member < 1)
        return fail(QGuiApplication::translate("main", "--member needs a number from 1 up"), 2);
    const QStringList arguments = parser.positionalArguments();
    const bool importing = parser.isSet(importOption);
    if (importing && arguments.isEmpty())
        return fail(QGuiApplication::translate("main", "--import needs the files to add"), 2);
    if (parser.isSet(pdfOption) || parser.isSet(printOption)) {
        // Printing has no default wallet to fall back on, so it needs files, whereas --export
        // accepts an empty list.
        if (arguments.isEmpty() || importing || parser.isSet(screenshotOption)
            || parser.isSet(exportOption) || (parser.isSet(pdfOption) && parser.isSet(printOption)))
            return fail(QGuiApplication::translate("main",
                            "--pdf and --print need the files to print, and go with no other "
                            "of --pdf, --print, --import, --export and --screenshot"),
                2);
        QList<QUrl> files;
        // The argument is taken as a plain path, never as a web address, since PassPrinter turns
        // each URL back into a local file name.
        for (const QString &argument : arguments)
            files.append(QUrl::fromLocalFile(QFileInfo(argument).absoluteFilePath()));
        return printPasses(files, parser.value(pdfOption), parser.value(printerOption));
    }
    if (parser.isSet(exportOption)) {
        if (importing || parser.isSet(screenshotOption))
            return fail(QGuiApplication::translate(
                            "main", "--export goes with neither --import nor --screenshot"),
                2);
        return exportBundles(parser.value(exportOption), arguments);
    }

    QList<QUrl> files;
    // A relative name is resolved against the current folder. AssumeLocalFile keeps a missing
    // "a.pkpass" a file, where it would otherwise be read as a host name.
    for (const QString &argument : arguments)
        files.append(QUrl::fromUserInput(argument, QDir::currentPath(), QUrl::AssumeLocalFile));

    TessaryViewer::Options options;
    // The option may be repeated; the certificates of all the files are collected.
    for (const QString &file : parser.values(caOption)) {
        // FixedString takes the name literally, so "*" or "[" in it is no wildcard.
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(
            file, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
        if (certificates.isEmpty())
            return fail(QGuiApplication::translate("main", "no certificate in %1").arg(file), 2);
        options.caCertificates += certificates;
    }
    // A set folder means a wallet is shown. Importing, or giving no argument, opens the default
    // one, with an empty import list in the second case. A single folder is opened itself;
    // anything else, even two folders, is passed on as files.
    if (importing || arguments.isEmpty()) {
        options.folder = Tessary::WalletFolder::defaultPath();
        options.imports = files;
        QString error;
        // The wallet folder is created before the window is, so a failure ends here with its
        // reason.
        if (!Tessary::WalletFolder(options.folder).create(&error))
            return fail(error, 1);
    } else if (arguments.size() == 1 && QFileInfo(arguments.first()).isDir()) {
        options.folder = arguments.first();
    } else {
        options.files = files;
    }
    options.back = parser.isSet(backOption);
    options.barcode = parser.isSet(barcodeOption);
    // The option counts from 1 and the index from 0: --member 3 becomes 2.
    options.memberIndex = member - 1;
    options.screenshot = parser.isSet(screenshotOption);

    // This needs a name: a temporary would be destroyed at once, and its destructor joins the
    // thread, so startup would wait for the loading. Declared after app, it also joins before the
    // application object goes.
    const TessaryViewer::Preload preload;
    // Declared after app, the window is destroyed before it.
    const std::unique_ptr<TessaryViewer> window = options.folder.isEmpty()
        ? std::make_unique<TessaryViewer>(options)
        : std::make_unique<WalletViewer>(options);
    TessaryViewer &viewer = *window;
    if (!viewer.create())
        return fail(viewer.errorString(), 1);
    if (!options.screenshot)
        return app.exec();

    const QString output = parser.value(screenshotOption);
    // No exec() runs for a picture; grab() processes events itself while it waits. It returns a
    // null image when a wait times out or the pass does not exist: --member 5 with three passes
    // gives index 4, which is not below 3.
    const QImage image = viewer.grab();
    if (image.isNull())
        return fail(viewer.errorString(), 1);
    // The format is fixed, so the file holds a PNG whatever its suffix.
    if (!image.save(output, "PNG"))
        return fail(
            QGuiApplication::translate("main", "%1: cannot write the picture").arg(output), 1);
    // The picture shows a file that failed with its message; the exit status says so too.
    const QStringList errors = viewer.loadErrors();
    // By now the picture is saved, and it stays in place even when the status is 1.
    for (const QString &error : errors)
        fail(error, 1);
    return errors.isEmpty() ? 0 : 1;
}
