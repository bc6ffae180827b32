// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// The floor of a thumbnail: an empty Qt Quick scene of the card's size, rendered offscreen the
// way tessary-thumbnailer renders, and saved as a PNG of the same size.
#include <QtCore/QByteArray>
#include <QtCore/QUrl>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: empty_scene SIZE OUTPUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    const int size = QByteArray(argv[1]).toInt();

    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral("import QtQuick\n"
                                      "Window { width: 320; height: 440; visible: true;"
                                      " color: \"transparent\" }"));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    const QImage picture
        = window->grabWindow().scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
