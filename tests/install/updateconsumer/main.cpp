// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include <Tessary/pass.h>
#include <Tessary/passupdatereply.h>
#include <Tessary/passupdater.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTextStream>

#include <memory>

// Loads the given pass, asks for the change messages between it and itself, and reads the timeout
// of an updater left at its defaults. The event loop is never started. It exits with 2 without an
// argument and 1 when loading fails.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const std::unique_ptr<Tessary::Pass> pass(
        Tessary::Pass::fromFile(QString::fromLocal8Bit(argv[1])));
    if (!pass)
        return 1;
    Tessary::PassUpdater updater;
    QTextStream out(stdout);
    out << "changes: " << Tessary::PassUpdater::changeMessages(*pass, *pass).size() << Qt::endl;
    out << "timeout: " << updater.timeout() << Qt::endl;
    return 0;
}
