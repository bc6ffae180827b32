// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Peak resident memory of many loaded passes, beside what their packages and parsed
// "pass.json" take when simply held in memory.
//
//   bench_memory files|bytes|floor FOLDER COUNT
//
// loads FOLDER/0000.pkpass ... (COUNT of them) and keeps them all; prints one JSON line.

#include "floor.h"
#include "procstatus.h"

#include <Tessary/pass.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>

#include <zip.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace Tessary;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray passJson(const QByteArray &package)
{
    const ZipHandle zip {floorOpen(package)};
    return zip.zip ? floorInflate(zip.zip, "pass.json") : QByteArray();
}

// What a pass cannot do without: its package's bytes and its parsed "pass.json".
struct Floor
{
    QByteArray package;
    QJsonObject object;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_memory files|bytes|floor FOLDER COUNT\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray mode = argv[1];
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    const auto path = [&folder](int i) -> QString {
        return folder + QStringLiteral("/%1.pkpass").arg(i, 4, 10, QLatin1Char('0'));
    };

    // Warm up code and caches, so the baseline holds everything but the passes.
    delete Pass::fromFile(path(0));
    (void)QJsonDocument::fromJson(passJson(readFile(path(0))));
    const long baseline = statusValue("VmRSS:");
    const size_t heapBaseline = mallinfo2().uordblks;

    std::vector<std::unique_ptr<Pass>> passes;
    std::vector<Floor> floors;
    qint64 packageBytes = 0;
    qint64 jsonBytes = 0;
    for (int i = 0; i < count; ++i) {
        if (mode == "files") {
            passes.emplace_back(Pass::fromFile(path(i)));
            packageBytes += QFile(path(i)).size();
        } else if (mode == "bytes") {
            const QByteArray bytes = readFile(path(i));
            packageBytes += bytes.size();
            passes.emplace_back(Pass::fromData(bytes));
        } else {
            Floor floor {readFile(path(i)), {}};
            const QByteArray json = passJson(floor.package);
            jsonBytes += json.size();
            floor.object = QJsonDocument::fromJson(json).object();
            packageBytes += floor.package.size();
            floors.push_back(std::move(floor));
        }
        if (!passes.empty() && !passes.back()) {
            std::fprintf(stderr, "bench_memory: cannot load %s\n", qPrintable(path(i)));
            return 1;
        }
    }
    const long peak = statusValue("VmHWM:");
    // The heap in use tells the passes' own memory apart from what the allocator keeps around.
    const long heap = long((mallinfo2().uordblks - heapBaseline) / 1024);
    std::printf("{\"mode\": \"%s\", \"count\": %d, \"packageBytes\": %lld, \"jsonBytes\": %lld, "
                "\"peakRssDeltaKiB\": %ld, \"heapInUseKiB\": %ld}\n",
        mode.constData(), count, static_cast<long long>(packageBytes),
        static_cast<long long>(jsonBytes), peak - baseline, heap);
    return 0;
}
