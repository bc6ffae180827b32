// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include <Tessary/fieldformatter.h>
#include <Tessary/pass.h>

#include <QtCore/QCoreApplication>

#include <cstdio>
#include <memory>

// Loads the pass file named by the single argument and prints one "label: value" line per
// auxiliary field, exiting with 2 for a wrong argument count and 1 when nothing loads.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const std::unique_ptr<Tessary::Pass> pass(
        Tessary::Pass::fromFile(QString::fromLocal8Bit(argv[1])));
    if (!pass)
        return 1;
    Tessary::FieldFormatter formatter;
    // Set explicitly, so the printed values do not hinge on the machine's locale.
    formatter.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Tessary::Field &field : pass->auxiliaryFields())
        std::printf("%s: %s\n", qPrintable(field.label()),
            formatter.displayValue(field).toUtf8().constData());
    return 0;
}
