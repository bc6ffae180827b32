// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include <Tessary/boardingpass.h>
#include <Tessary/loaderror.h>
#include <Tessary/pass.h>
#include <Tessary/version.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaEnum>

#include <cstdio>
#include <memory>

// Checks the version macros at compile time, then loads the pass named on the command line and
// prints its type beside the library's version string. Any argument count but one exits with 2,
// and a load failure prints its message and exits with 1.
static_assert(TESSARY_VERSION >= TESSARY_VERSION_CHECK(0, 1, 0), "installed version header");

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    Tessary::LoadError error;
    const std::unique_ptr<Tessary::Pass> pass(
        Tessary::Pass::fromFile(QString::fromLocal8Bit(argv[1]), nullptr, &error));
    if (!pass) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    const char *type = QMetaEnum::fromType<Tessary::Pass::Type>().valueToKey(int(pass->type()));
    std::printf("%s %s\n", type, Tessary::versionString());
    return 0;
}
