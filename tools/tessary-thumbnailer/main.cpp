// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "fontfallback.h"
#include "inplacefile.h"
#include "pngencoder.h"
#include "terminal.h"
#include "translators.h"
#include "viewer.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int fail(const QString &message, int code)
{
    QTextStream(stderr) << "tessary-thumbnailer: " << TessaryTerminal::terminalSafe(message)
                        << Qt::endl;
    return code;
}

// The size asked for, read before the application exists; 0 when absent or unreadable.
int requestedSize(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if ((argument == "-s" || argument == "--size") && i + 1 < argc)
            return QByteArray(argv[i + 1]).toInt();
        if (argument.startsWith("--size="))
            return argument.mid(7).toInt();
    }
    return 0;
}

// Large thumbnails are drawn on a screen of a higher ratio instead of being blown up, so
// that their text and barcode stay sharp.
void scaleForSize(int size)
{
    constexpr int cardHeight = 440; // PassCard.cardHeight, with no margin around it
    if (size > cardHeight && size <= 4096 && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", QByteArray::number((size + cardHeight - 1) / cardHeight));
}

// File managers wait longer than this for a thumbnail, and then show their own icon when it
// fails: a pass that takes longer is hostile or broken.
constexpr unsigned int watchdogSeconds = 10;

void giveUp(int)
{
    static const char message[] = "tessary-thumbnailer: gave up: the pass takes too long\n";
    // Only async-signal-safe calls here.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(1);
}

// A signal, not a timer of the event loop, which a pass may keep busy or blocked.
void startWatchdog()
{
    struct sigaction action = {};
    action.sa_handler = giveUp;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(watchdogSeconds);
}

// What the freedesktop runtime folder rules ask of XDG_RUNTIME_DIR, as Qt checks them.
bool usableRuntimeFolder(const QByteArray &path)
{
    struct stat info = {};
    return !path.isEmpty() && ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

QtMessageHandler outerHandler = nullptr;

// Qt's remarks on the runtime folder it goes without.
void skipRuntimeFolderMessages(
    QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("QStandardPaths: ")))
        outerHandler(type, context, message);
}

// While the application starts, Qt looks for a Flatpak's marker in the runtime folder, and
// makes a "runtime-" folder in the temporary folder when XDG_RUNTIME_DIR names none it may use.
// A file manager's sandbox shows the caller's environment but not its runtime folder, so that
// folder would be left in the sandbox's private /tmp, which the file manager then fails to
// remove. The thumbnailer needs no runtime folder: for as long as Qt starts, the temporary
// folder is a path no folder can be made in, and Qt goes without.
class NoRuntimeFolder
{
public:
    NoRuntimeFolder()
        : m_needed(!usableRuntimeFolder(qgetenv("XDG_RUNTIME_DIR")))
        , m_temporaryFolder(qgetenv("TMPDIR"))
        , m_hadTemporaryFolder(qEnvironmentVariableIsSet("TMPDIR"))
    {
        if (!m_needed)
            return;
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", "/dev/null");
        outerHandler = qInstallMessageHandler(skipRuntimeFolderMessages);
    }

    ~NoRuntimeFolder()
    {
        if (!m_needed)
            return;
        if (m_hadTemporaryFolder)
            qputenv("TMPDIR", m_temporaryFolder);
        else
            qunsetenv("TMPDIR");
        qInstallMessageHandler(outerHandler);
    }

    Q_DISABLE_COPY_MOVE(NoRuntimeFolder)

private:
    const bool m_needed;
    const QByteArray m_temporaryFolder;
    const bool m_hadTemporaryFolder;
};

std::unique_ptr<QGuiApplication> makeApplication(int &argc, char **argv)
{
    const NoRuntimeFolder noRuntimeFolder;
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

// Draws the front of a pass, for file managers (freedesktop thumbnailer protocol).
int main(int argc, char *argv[])
{
    startWatchdog();
    TessaryViewer::installMessageHandler();
    TessaryViewer::prepareOffscreen();
    TessaryThumbnailer::useFallbackFontConfiguration();
    scaleForSize(requestedSize(argc, argv));
    const std::unique_ptr<QGuiApplication> app = makeApplication(argc, argv);
    TessaryTerminal::installTranslators();
    QGuiApplication::setApplicationName(QStringLiteral("tessary-thumbnailer"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TESSARY_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QGuiApplication::translate(
        "main", "Writes a PNG picture of a pass's front that fits in a square of the given size."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption sizeOption(QStringList {QStringLiteral("s"), QStringLiteral("size")},
        QGuiApplication::translate("main", "Largest side of the picture, in pixels."),
        QStringLiteral("size"), QStringLiteral("256"));
    parser.addOption(sizeOption);
    parser.addPositionalArgument(QStringLiteral("input"),
        QGuiApplication::translate("main", "A .pkpass or .pkpasses file."));
    parser.addPositionalArgument(
        QStringLiteral("output"), QGuiApplication::translate("main", "The PNG file to write."));
    // Wrong usage exits with 2, as the command-line tools do.
    if (!TessaryViewer::parseCommandLine(parser))
        return fail(parser.errorText(), 2);

    bool sizeOk = false;
    const int size = parser.value(sizeOption).toInt(&sizeOk);
    if (!sizeOk || size < 1 || size > 4096)
        return fail(QGuiApplication::translate("main", "the size must be from 1 to 4096"), 2);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2)
        return fail(QGuiApplication::translate("main", "needs an input and an output file"), 2);
    // The thumbnail is written by the thumbnailer's own encoder.
    const TessaryViewer::Preload preload(TessaryViewer::Preload::ImageWriters::Skip);

    TessaryViewer::Options options;
    options.files
        = {QUrl::fromUserInput(arguments.at(0), QDir::currentPath(), QUrl::AssumeLocalFile)};
    options.screenshot = true;
    options.controls = false;
    options.margin = 0;
    options.backdrop = Qt::transparent;
    options.maximumPasses = 1;
    TessaryViewer viewer(options);
    if (!viewer.create())
        return fail(viewer.errorString(), 1);
    const QImage picture = viewer.grab();
    if (picture.isNull())
        return fail(viewer.errorString(), 1);
    // A file that does not load gets no thumbnail, so the file manager shows its own icon.
    if (viewer.hasError())
        return fail(QGuiApplication::translate("main", "%1: not a pass").arg(arguments.at(0)), 1);
    const QImage thumbnail = viewer.cardPicture(picture).scaled(
        size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QByteArray png = TessaryThumbnailer::encodePng(thumbnail);
    // The picture is ready: the watchdog must not end the process halfway through writing it.
    ::alarm(0);
    QString error;
    if (png.isEmpty() || !TessaryThumbnailer::writeInPlace(arguments.at(1), png, &error))
        return fail(QGuiApplication::translate("main", "%1: cannot write the picture: %2")
                        .arg(arguments.at(1), error),
            1);
    // The picture is written and closed; tearing the scene down would only cost time, which
    // a file manager thumbnailing a folder pays once per file.
    std::fflush(nullptr);
    std::_Exit(0);
}
