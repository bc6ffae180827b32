// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include <Tessary/pass.h>
#include <Tessary/passcalendar.h>
#include <Tessary/walletfolder.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTextStream>

#include <memory>

// Loads the pass named by the first argument, then prints a wallet folder check and whether the
// pass has a calendar event.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const std::unique_ptr<Tessary::Pass> pass(
        Tessary::Pass::fromFile(QString::fromLocal8Bit(argv[1])));
    if (!pass)
        return 1;
    const Tessary::WalletFolder wallet(QDir::tempPath());
    QTextStream out(stdout);
    // A mismatch shows only as "wrong" in the text; the exit code stays 0, so a caller has to read
    // the output.
    out << "wallet: " << (wallet.path() == QDir::tempPath() ? "ok" : "wrong") << Qt::endl;
    out << "events: " << Tessary::PassCalendar::hasEvent(*pass) << Qt::endl;
    return 0;
}
