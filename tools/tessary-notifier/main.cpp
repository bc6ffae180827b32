// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "notifier.h"
#include "terminal.h"
#include "translators.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <cstdio>

namespace {

// Has no data; it lends tr() to the code here that belongs to no QObject class.
struct NotifierText
{
    // The name is the translation context, so renaming it detaches the existing translations.
    Q_DECLARE_TR_FUNCTIONS(TessaryNotifier)
};

// The folder of XDG's base directory variable, or its default below the home folder when it
// is unset or not absolute.
QString baseFolder(const char *variable, const QString &fallback)
{
    // An unset variable reads as an empty string, which is not an absolute path, so unset, empty
    // and relative values all take the fallback.
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : QDir::home().filePath(fallback);
}

// The viewer installed beside this program, else the one on the PATH.
QString defaultViewer()
{
    // applicationDirPath() needs the QCoreApplication object, so call this only after main() has
    // created it.
    const QString beside
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tessary-viewer"));
    return QFileInfo(beside).isExecutable() ? beside : QStringLiteral("tessary-viewer");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessary-notifier"));
    // Must precede the parser setup: tr() translates at once, so texts made earlier would stay
    // untranslated.
    TessaryTerminal::installTranslators();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        NotifierText::tr("Reminds of Apple Wallet passes when they become relevant."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption state(QStringLiteral("state"),
        NotifierText::tr("Remember the reminders sent in <file>."), NotifierText::tr("file"));
    const QCommandLineOption viewer(QStringLiteral("viewer"),
        NotifierText::tr("Open a pass with <program>."), NotifierText::tr("program"));
    parser.addOption(state);
    parser.addOption(viewer);
    parser.addPositionalArgument(QStringLiteral("folder"),
        NotifierText::tr("The folder of passes to watch; without one, the viewer's wallet."));
    // Ends the program itself for --help, --version and unknown options.
    parser.process(app);
    // showHelp() does not return; two folders end the run with exit code 2.
    if (parser.positionalArguments().size() > 1)
        parser.showHelp(2);

    const QString dataHome = baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    const QString stateHome = baseFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
    // A relative argument is resolved against the current directory at startup: "passes" given in
    // /srv becomes /srv/passes.
    const QString folder = parser.positionalArguments().isEmpty()
        ? QDir(dataHome).filePath(QStringLiteral("tessary-viewer/passes"))
        : QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    // Declared after app, so it is destroyed before it.
    TessaryNotifier::Notifier notifier(folder,
        parser.isSet(state) ? parser.value(state)
                            : QDir(stateHome).filePath(QStringLiteral("tessary/notified.json")),
        parser.isSet(viewer) ? parser.value(viewer) : defaultViewer());
    // On failure the event loop is not entered and the exit code is 1.
    if (!notifier.start()) {
        TessaryTerminal::standardError()
            << NotifierText::tr("tessary-notifier: cannot watch %1")
                   .arg(TessaryTerminal::terminalSafe(folder))
            << Qt::endl;
        return 1;
    }
    return app.exec();
}
