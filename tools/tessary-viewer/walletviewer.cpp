// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "walletviewer.h"

#include "walletfolder.h"
#include "walletupdate.h"

#include <QtCore/QVariant>
#include <QtQml/QQmlApplicationEngine>

WalletViewer::WalletViewer(const Options &options)
    : TessaryViewer(options)
{ }

// The window's QML uses the folder and the updates to the last.
WalletViewer::~WalletViewer()
{
    // This body runs before m_wallet and m_updates are destroyed; the base class destructor would
    // run only after them, too late for QML that still holds their pointers.
    destroyWindow();
}

QString WalletViewer::prepareRoot(QQmlApplicationEngine &engine)
{
    const Options &settings = options();
    m_wallet = std::make_unique<WalletFolder>(settings.folder);
    m_updates = std::make_unique<WalletUpdate>();
    m_updates->addCaCertificates(settings.caCertificates);
    QVariantList imports;
    for (const QUrl &file : settings.imports)
        imports.append(file);
    // Starts from the base window's properties and adds the wallet's own.
    QVariantMap properties = windowProperties();
    properties.insert(QStringLiteral("folder"), m_wallet->url());
    // Passed as plain QObject pointers; the unique_ptr members keep ownership.
    properties.insert(QStringLiteral("wallet"), QVariant::fromValue<QObject *>(m_wallet.get()));
    properties.insert(QStringLiteral("updates"), QVariant::fromValue<QObject *>(m_updates.get()));
    properties.insert(QStringLiteral("imports"), imports);
    // Initial properties apply only to a root object created afterwards, so they are set before
    // the file name is returned.
    engine.setInitialProperties(properties);
    return QStringLiteral("Wallet.qml");
}
