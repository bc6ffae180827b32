// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <functional>
#include <memory>

class QCommandLineParser;
class QDeadlineTimer;

class QQmlApplicationEngine;
class QQmlNetworkAccessManagerFactory;
class QQuickWindow;
class WalletFolder;

// The viewer's window, shared by tessary-viewer, tessary-thumbnailer and the tests.
class TessaryViewer
{
public:
    struct Options
    {
        QList<QUrl> files;
        int memberIndex = 0;
        // Passes read of each file, -1 for all: the thumbnailer draws the first.
        int maximumPasses = -1;
        bool back = false;
        bool screenshot = false;
        qreal margin = 24;
        QColor backdrop = QColor(0x1f, 0x1f, 0x24);
        // Set for a wallet: the folder listed instead of files, and files to copy into it.
        QString folder;
        QList<QUrl> imports;
    };

    explicit TessaryViewer(const Options &options);
    ~TessaryViewer();

    // Call before the application object exists when rendering without a display.
    static bool wantsScreenshot(int argc, char **argv);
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
    bool hasError() const;
    // The messages of the files that did not load.
    QStringList loadErrors() const;
    QString errorString() const;
    QQuickWindow *window() const;

private:
    bool waitUntil(const std::function<bool()> &condition, const QDeadlineTimer &deadline);
    QString createWallet();
    bool waitUntilLoaded();

    Options m_options;
    std::unique_ptr<QQmlNetworkAccessManagerFactory> m_networkFactory;
    std::unique_ptr<WalletFolder> m_wallet;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QString m_error;
};
