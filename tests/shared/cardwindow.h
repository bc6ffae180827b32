// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// A window of a card's size that shows a pass on a PassCard, for the card tests.

#include "itemtree.h"
#include "passbuilder.h"

#include <Tessary/pass.h>

#include <QtCore/QDebug>
#include <QtCore/QUrl>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

// The pass on a card named "card", not animated, mirrored when asked (else as the application
// and the language lay it out); null, with a warning, when the window cannot be made.
inline QQuickWindow *createCardWindow(QQmlEngine &engine, Tessary::Pass *pass, bool mirror)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tessary\n"
                      "Window {\n"
                      "    id: window\n"
                      "    property var pass\n"
                      "    property bool mirror\n"
                      "    width: 320; height: 440; visible: true\n"
                      "    PassCard {\n"
                      "        id: card; objectName: \"card\"; pass: window.pass; animated: false\n"
                      "        Component.onCompleted: if (window.mirror) mirrored = true\n"
                      "    }\n"
                      "}\n",
        QUrl(QStringLiteral("qrc:/card.qml")));
    QObject *object = component.createWithInitialProperties(
        {{QStringLiteral("pass"), QVariant::fromValue<QObject *>(pass)},
            {QStringLiteral("mirror"), mirror}});
    if (!object)
        qWarning() << component.errorString();
    return qobject_cast<QQuickWindow *>(object);
}

// Loads the package into pass and shows it on a card in window, the old window going before
// the old pass; returns the card once the window is exposed, or null.
inline QQuickItem *showCard(QQmlEngine &engine, const QByteArray &package, bool mirror,
    std::unique_ptr<Tessary::Pass> &pass, std::unique_ptr<QQuickWindow> &window)
{
    window.reset();
    pass = loadPass(package);
    if (!pass)
        return nullptr;
    window.reset(createCardWindow(engine, pass.get(), mirror));
    if (!window || !QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return findVisible(window->contentItem(), QStringLiteral("card"));
}
