// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtNetwork/QSslCertificate>

#include <functional>
#include <memory>
#include <thread>

class QCommandLineParser;
class QDeadlineTimer;

class QQmlApplicationEngine;
class QQmlNetworkAccessManagerFactory;
class QQuickWindow;

// The viewer's window over files, shared by tessary-viewer, tessary-thumbnailer and the tests;
// WalletViewer shows a wallet folder instead.
class TessaryViewer
{
    Q_DECLARE_TR_FUNCTIONS(TessaryViewer)

public:
    struct Options
    {
        QList<QUrl> files;
        int memberIndex = 0;
        // Passes read of each file, -1 for all: the thumbnailer draws the first.
        int maximumPasses = -1;
        bool back = false;
        // Opens on the barcode view of the pass shown.
        bool barcode = false;
        bool screenshot = false;
        // The controls that turn a card over; pictures of the pass itself, for a file manager or
        // for paper, leave them out.
        bool controls = true;
        qreal margin = 24;
        QColor backdrop = QColor(0x1f, 0x1f, 0x24);
        // For a WalletViewer: the folder listed instead of files, and files to copy into it.
        QString folder;
        QList<QUrl> imports;
        // Trusted besides the system's authorities when the wallet updates its passes.
        QList<QSslCertificate> caCertificates;
        // What makes the pages of the wallet's Print…: tessary-viewer, by default this program.
        QString printProgram;
    };

    explicit TessaryViewer(const Options &options);
    virtual ~TessaryViewer();

    // Loads the Tessary QML module's library, the font database and, for pictures that
    // QImage writes, the image plugins on a thread of its own while the engine starts and
    // loads Qt Quick, which need none of them: done one after the other, they are much of the
    // time a thumbnail takes. Make one after the application object and the command line; it
    // waits for the thread when destroyed.
    class Preload
    {
    public:
        enum class ImageWriters { Load, Skip };
        explicit Preload(ImageWriters writers = ImageWriters::Load);
        ~Preload();
        Q_DISABLE_COPY_MOVE(Preload)

    private:
        std::thread m_thread;
    };

    // Whether the arguments hold --name or --name=value, before the application object exists:
    // a screenshot or an export needs no display.
    static bool hasOption(int argc, char **argv, const char *name);
    static void prepareOffscreen();
    // Writes Qt's own messages, which may quote a pass's text or a file name, with the
    // tools' terminal escaping, prefixed by the application's name.
    static void installMessageHandler();
    // Parses the application's arguments, showing the help or the version when asked for them
    // (which exits); false on wrong usage, with the reason in parser.errorText().
    static bool parseCommandLine(QCommandLineParser &parser);

    bool create();
    // Waits until every file is loaded, then renders the window into an image.
    QImage grab();
    // The card shown in a picture grab() took, without the window around it: cropped to the
    // card, with its rounded corners and the notches of its top edge transparent.
    QImage cardPicture(const QImage &picture) const;
    bool hasError() const;
    // The messages of the files that did not load.
    QStringList loadErrors() const;
    QString errorString() const;
    QQuickWindow *window() const;

protected:
    // Sets the engine's initial properties and names the viewer module's QML file to show.
    virtual QString prepareRoot(QQmlApplicationEngine &engine);
    // The initial properties both windows take from the options.
    QVariantMap windowProperties() const;
    // Tears the window down, before the objects its QML uses.
    void destroyWindow();
    const Options &options() const;

private:
    bool waitUntil(const std::function<bool()> &condition, const QDeadlineTimer &deadline);
    bool waitUntilLoaded();

    Options m_options;
    std::unique_ptr<QQmlNetworkAccessManagerFactory> m_networkFactory;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QString m_error;
};
