// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// QML names for the wallet library's types, which stay free of QML declarations.

#include <Tessary/passcalendar.h>
#include <Tessary/walletfolder.h>

#include <QtQml/QQmlParserStatus>
#include <QtQml/qqml.h>

namespace Tessary {

// Makes its folder once the QML object is complete, so that a PassListModel over it lists an
// empty wallet, and follows it, rather than a folder that does not exist.
class QmlWalletFolder : public Tessary::WalletFolder, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(WalletFolder)

public:
    using WalletFolder::WalletFolder;

    void classBegin() override { }
    void componentComplete() override
    {
        create();
        connect(this, &WalletFolder::folderChanged, this, [this] { create(); });
    }
};

struct ForeignPassCalendar
{
    Q_GADGET
    QML_FOREIGN(Tessary::PassCalendar)
    QML_NAMED_ELEMENT(PassCalendar)
    QML_SINGLETON
};

} // namespace Tessary
