// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include <Tessary/boardingpass.h>
#include <Tessary/pass.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaEnum>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const std::unique_ptr<Tessary::Pass> pass(
        Tessary::Pass::fromFile(QString::fromLocal8Bit(argv[1])));
    if (!pass)
        return 1;
    const char *type = QMetaEnum::fromType<Tessary::Pass::Type>().valueToKey(int(pass->type()));
    std::printf("%s\n", type);
    return 0;
}
