// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "viewer.h"

#include <memory>

class WalletPrinting;
class WalletUpdate;

// The viewer's window over a wallet folder (Options::folder), with its imports, updates and
// printing.
class WalletViewer : public TessaryViewer
{
public:
    explicit WalletViewer(const Options &options);
    ~WalletViewer() override;

protected:
    QString prepareRoot(QQmlApplicationEngine &engine) override;

private:
    std::unique_ptr<WalletUpdate> m_updates;
    std::unique_ptr<WalletPrinting> m_printing;
};
