// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Runs one operation a given number of times, for instruction counts under callgrind, which
// stay steady on a busy machine where wall time does not:
//
//   valgrind --tool=callgrind bench_count WORKLOAD_DIR OPERATION TIMES
//
// The count of one call is the difference between two runs divided by the difference of TIMES.

#include "floor.h"
#include "reads.h"
#include "workload.h"

#include <Tessary/pass.h>
#include <Tessary/passes.h>

#include <QtCore/QLocale>
#include <QtGui/QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

using namespace Tessary;

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr,
            "usage: bench_count WORKLOAD_DIR "
            "load|loadFile|loadFloor|image|imageFloor|bundle|bundleFloor|"
            "bundle100|bundle100Floor|readTypical|readLarge|loadLargeFloor TIMES\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QByteArray operation = argv[2];
    const int times = std::atoi(argv[3]);
    const QByteArray typical = readWorkload(folder + QStringLiteral("/typical.pkpass"));
    const QByteArray bundle = readWorkload(folder + QStringLiteral("/bundle-10.pkpasses"));
    const QByteArray large = readWorkload(folder + QStringLiteral("/large.pkpass"));
    const QByteArray bundle100 = readWorkload(folder + QStringLiteral("/bundle-100.pkpasses"));

    // Opened once: its cost drops out of the difference between two runs.
    const ZipHandle opened {floorOpen(typical)};
    std::function<qsizetype()> run;
    const QString typicalFile = folder + QStringLiteral("/typical.pkpass");
    if (operation == "load") {
        run = [&] { return qsizetype(std::unique_ptr<Pass>(Pass::fromData(typical)) != nullptr); };
    } else if (operation == "loadFile") {
        run = [&] {
            return qsizetype(std::unique_ptr<Pass>(Pass::fromFile(typicalFile)) != nullptr);
        };
    } else if (operation == "loadFloor") {
        run = [&] { return floorLoadData(typical); };
    } else if (operation == "image") {
        run = [&] {
            const std::unique_ptr<Pass> pass(Pass::fromData(typical));
            return qsizetype(pass->strip(2).width());
        };
    } else if (operation == "imageFloor") {
        // The pass is loaded here too, so that the difference to "load" is the image alone.
        run = [&] {
            const std::unique_ptr<Pass> pass(Pass::fromData(typical));
            return qsizetype(floorImage(opened.zip, "strip@2x.png", 2).width());
        };
    } else if (operation == "bundle") {
        run = [&] { return loadMembers(bundle); };
    } else if (operation == "bundle100") {
        run = [&] { return loadMembers(bundle100); };
    } else if (operation == "readTypical") {
        run = [&] {
            readEverything(typical);
            return qsizetype(1);
        };
    } else if (operation == "readLarge") {
        run = [&] {
            readEverything(large);
            return qsizetype(1);
        };
    } else if (operation == "bundleFloor") {
        run = [&] { return floorLoadMembers(bundle); };
    } else if (operation == "bundle100Floor") {
        run = [&] { return floorLoadMembers(bundle100); };
    } else if (operation == "loadLargeFloor") {
        run = [&] { return floorLoadData(large); };
    } else {
        std::fprintf(stderr, "bench_count: unknown operation %s\n", operation.constData());
        return 2;
    }
    qsizetype sink = 0;
    for (int i = 0; i < times; ++i)
        sink += run();
    return sink == 0 ? 1 : 0;
}
