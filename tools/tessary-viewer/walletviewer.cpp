// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "walletviewer.h"

#include "walletprinting.h"
#include "walletupdate.h"

#include <QtCore/QVariant>
#include <QtQml/QQmlApplicationEngine>

// Creates the update and printing helpers and passes them, with the folder and imports, to the QML
// root as initial properties; the viewer keeps ownership, so the window has to go first.
WalletViewer::WalletViewer(const Options &options)
    : TessaryViewer(options)
{ }

// The window's QML uses the updates and the printing to the last.
WalletViewer::~WalletViewer()
{
    // Members are destroyed before the base destructor runs, so leaving this to the base would
    // free both helpers under a live window.
    destroyWindow();
}

QString WalletViewer::prepareRoot(QQmlApplicationEngine &engine)
{
    const Options &settings = options();
    m_updates = std::make_unique<WalletUpdate>();
    m_updates->addCaCertificates(settings.caCertificates);
    m_printing = std::make_unique<WalletPrinting>(settings.printProgram);
    QVariantList imports;
    for (const QUrl &file : settings.imports)
        imports.append(file);
    QVariantMap properties = windowProperties();
    properties.insert(QStringLiteral("folder"), QUrl::fromLocalFile(settings.folder));
    properties.insert(QStringLiteral("updates"), QVariant::fromValue<QObject *>(m_updates.get()));
    properties.insert(QStringLiteral("printing"), QVariant::fromValue<QObject *>(m_printing.get()));
    properties.insert(QStringLiteral("imports"), imports);
    // Applies only to a root loaded afterwards, so the map must be complete here.
    engine.setInitialProperties(properties);
    return QStringLiteral("Wallet.qml");
}
