// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// The library's operations beside their floor: the same work done directly with libzip and Qt.
// Run with the folder written by generate_workloads.py as the first argument.

#include "floor.h"
#include "reads.h"
#include "workload.h"

#include <Tessary/pass.h>
#include <Tessary/passes.h>

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QMetaProperty>
#include <QtCore/QStringDecoder>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Tessary;

namespace {

// Registers Google Benchmark cases that time Tessary's operations and, for many of them, a floor
// version on the same workload. main() takes the folder from the command line and stores it here;
// workload paths are built from it, so it must be set before a benchmark runs.
// registerBenchmarks() then pairs names such as "Load/fromData/" and "Floor/fromData/". Most cases
// go through templates that prepare bytes or a pass before the timed loop and call a given
// function in each iteration.
QString workloadDir;

QString workloadPath(const char *name)
{
    return workloadDir + u'/' + QString::fromUtf8(name);
}

QByteArray workload(const char *name)
{
    return readWorkload(workloadPath(name));
}

// The library.

std::unique_ptr<Pass> typicalPass()
{
    // Read on the first call, which must come after main() has set workloadDir. Later calls only
    // load the pass again and do not touch the file.
    static const QByteArray bytes = workload("typical.pkpass");
    return std::unique_ptr<Pass>(Pass::fromData(bytes));
}

// One read of the loaded typical pass, over and over.
template<typename Read>
void BM_OnTypical(benchmark::State &state, Read read)
{
    // All iterations share this pass, so work that it does only on a first read is spread over the
    // whole run.
    const auto pass = typicalPass();
    for (auto _ : state)
        read(*pass);
}

// One operation on the bytes of the workload NAME, over and over.
template<typename Run>
void BM_OnBytes(benchmark::State &state, const char *name, Run run)
{
    const QByteArray bytes = workload(name);
    for (auto _ : state)
        run(bytes);
}

// Destroying the pass is part of the measured time, here and in BM_LoadFile().
void loadPass(const QByteArray &bytes)
{
    delete Pass::fromData(bytes);
}

void BM_Load(benchmark::State &state, const char *name)
{
    BM_OnBytes(state, name, loadPass);
    // The size of the file on disk, reported as a plain number beside the time and not as a rate.
    state.counters["bytes"] = double(QFile(workloadPath(name)).size());
}

void BM_LoadFile(benchmark::State &state, const char *name)
{
    const QString path = workloadPath(name);
    for (auto _ : state)
        delete Pass::fromFile(path);
}

void BM_LoadFileFloor(benchmark::State &state, const char *name)
{
    const QString path = workloadPath(name);
    // The file is opened anew in each iteration, as Pass::fromFile() is called anew in
    // BM_LoadFile(), so the two can be compared.
    for (auto _ : state)
        benchmark::DoNotOptimize(floorLoad(floorOpenFile(path)));
}

void BM_FloorInflateJson(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    // Opened once, so that only finding and inflating the entry is timed; the opening has its own
    // "FloorSplit/open/" case.
    ZipHandle zip {floorOpen(bytes)};
    for (auto _ : state)
        benchmark::DoNotOptimize(floorInflate(zip.zip, "pass.json"));
}

void BM_FloorParseJson(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    ZipHandle zip {floorOpen(bytes)};
    // Inflated ahead of the loop, which leaves the parsing alone to be timed.
    const QByteArray json = floorInflate(zip.zip, "pass.json");
    for (auto _ : state)
        benchmark::DoNotOptimize(floorParse(json));
}

void BM_FloorStrings(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    ZipHandle zip {floorOpen(bytes)};
    // Times inflating and decoding together, unlike the JSON steps, which are split over two
    // benchmarks.
    for (auto _ : state)
        benchmark::DoNotOptimize(floorDecode(floorInflate(zip.zip, "de.lproj/pass.strings")));
}

// One iteration reads all five groups, so the figure is their sum and not the cost of one
// accessor.
void BM_FieldGroups(benchmark::State &state)
{
    const auto pass = typicalPass();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pass->headerFields());
        benchmark::DoNotOptimize(pass->primaryFields());
        benchmark::DoNotOptimize(pass->secondaryFields());
        benchmark::DoNotOptimize(pass->auxiliaryFields());
        benchmark::DoNotOptimize(pass->backFields());
    }
}

void BM_MetaProperties(benchmark::State &state)
{
    const auto pass = typicalPass();
    const QMetaObject *meta = pass->metaObject();
    for (auto _ : state) {
        // Starting at propertyOffset() leaves out inherited properties, such as QObject's
        // objectName.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            benchmark::DoNotOptimize(meta->property(i).read(pass.get()));
    }
}

// A fresh pass each time, so the image is decoded and not taken from the cache.
void BM_FirstImage(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto pass = typicalPass();
        state.ResumeTiming();
        benchmark::DoNotOptimize(pass->strip(2));
        state.PauseTiming();
        // Destroyed by hand while the clock is stopped. Left to the end of the loop body, the
        // destruction would run with the clock on again and count as image time.
        pass.reset();
        state.ResumeTiming();
    }
}

void BM_FirstImageFloor(benchmark::State &state)
{
    const QByteArray bytes = workload("typical.pkpass");
    // Opened outside the loop to match BM_FirstImage(), which loads its pass while the clock is
    // stopped.
    ZipHandle zip {floorOpen(bytes)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(floorImage(zip.zip, "strip@2x.png", 2));
    }
}

void BM_CachedImage(benchmark::State &state)
{
    const auto pass = typicalPass();
    (void)pass->strip(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(pass->strip(2));
}

// Registers PREFIX + NAME, timed in microseconds, as FUNCTION(state, NAME, extra...).
template<typename Function, typename... Extra>
void registerOn(const char *prefix, const char *name, Function function, Extra... extra)
{
    // "Load/fromData/" and "bare.pkpass" become "Load/fromData/bare.pkpass". The function receives
    // the bare name as a pointer and runs only later, from main(), so the name must live that
    // long; string literals do.
    benchmark::RegisterBenchmark((std::string(prefix) + name).c_str(), function, name, extra...)
        ->Unit(benchmark::kMicrosecond);
}

template<typename Run>
void registerOnBytes(const char *prefix, const char *name, Run run)
{
    // The template argument is spelled out because registerOn() could not deduce it from the bare
    // name. It appends the name and then the extras, which is the parameter order of BM_OnBytes().
    registerOn(prefix, name, BM_OnBytes<Run>, run);
}

template<typename Read>
void registerOnTypical(const char *name, Read read)
{
    // No unit is set, so these short reads are reported in the library's default, nanoseconds, and
    // not in the microseconds of registerOn().
    benchmark::RegisterBenchmark(name, BM_OnTypical<Read>, read);
}

void registerBenchmarks()
{
    using benchmark::RegisterBenchmark;
    const auto us = benchmark::kMicrosecond;
    for (const char *name : {"typical.pkpass", "large.pkpass", "bare.pkpass"}) {
        registerOn("Load/fromData/", name, BM_Load);
        registerOnBytes("Floor/fromData/", name,
            [](const QByteArray &bytes) { benchmark::DoNotOptimize(floorLoadData(bytes)); });
        registerOn("Load/fromFile/", name, BM_LoadFile);
        registerOn("Floor/fromFile/", name, BM_LoadFileFloor);
    }
    for (const char *name : {"typical.pkpass", "large.pkpass"}) {
        // Times opening and closing together. The raw handle has no ZipHandle to own it here, so
        // it must be discarded explicitly; zip_discard() closes without writing.
        registerOnBytes("FloorSplit/open/", name,
            [](const QByteArray &bytes) { zip_discard(floorOpen(bytes)); });
        registerOn("FloorSplit/inflateJson/", name, BM_FloorInflateJson);
        registerOn("FloorSplit/parseJson/", name, BM_FloorParseJson);
        registerOn("FloorSplit/strings/", name, BM_FloorStrings);
        registerOnBytes("ReadEverything/", name, readEverything);
    }
    registerOnTypical("Accessors/texts", readTexts);
    RegisterBenchmark("Accessors/fieldGroups", BM_FieldGroups);
    // In the last group walked, so the whole search is timed.
    registerOnTypical("Accessors/fieldByKey", [key = QStringLiteral("price")](const Pass &pass) {
        benchmark::DoNotOptimize(pass.field(key));
    });
    registerOnTypical("Accessors/fieldReads", readFields);
    registerOnTypical("Accessors/variantMap",
        [](const Pass &pass) { benchmark::DoNotOptimize(pass.fieldsVariantMap()); });
    registerOnTypical("Accessors/barcodes", readBarcodes);
    registerOnTypical("Accessors/colors", readColors);
    RegisterBenchmark("Accessors/metaProperties", BM_MetaProperties);
    RegisterBenchmark("Image/first", BM_FirstImage)->Unit(us);
    RegisterBenchmark("Floor/image", BM_FirstImageFloor)->Unit(us);
    RegisterBenchmark("Image/cached", BM_CachedImage);
    for (const char *name : {"bundle-10.pkpasses", "bundle-100.pkpasses", "bundle-1000.pkpasses"}) {
        registerOnBytes("Bundle/list/", name, [](const QByteArray &bytes) {
            const std::unique_ptr<Passes> bundle(Passes::fromData(bytes));
            benchmark::DoNotOptimize(bundle->entries());
        });
        registerOnBytes("Floor/bundleList/", name, [](const QByteArray &bytes) {
            ZipHandle zip {floorOpen(bytes)};
            // Signed on purpose: libzip returns -1 for a null archive, and the loop then does not
            // run at all.
            const zip_int64_t count = zip_get_num_entries(zip.zip, 0);
            for (zip_int64_t i = 0; i < count; ++i)
                benchmark::DoNotOptimize(
                    QString::fromUtf8(zip_get_name(zip.zip, zip_uint64_t(i), 0)));
        });
        // Goes beyond "Bundle/list/" above, which asks only for the entries.
        registerOnBytes("Bundle/load/", name,
            [](const QByteArray &bytes) { benchmark::DoNotOptimize(loadMembers(bytes)); });
        registerOnBytes("Floor/bundleLoad/", name,
            [](const QByteArray &bytes) { benchmark::DoNotOptimize(floorLoadMembers(bytes)); });
    }
    // The numbers in the names double within each series, 64 to 1024 and 1250 to 20000, so
    // neighbouring times show how loading grows. BM_Load() also reports each file's size to
    // compare against.
    for (const char *name : {"json-64.pkpass", "json-128.pkpass", "json-256.pkpass",
             "json-512.pkpass", "json-1024.pkpass", "strings-1250.pkpass", "strings-2500.pkpass",
             "strings-5000.pkpass", "strings-10000.pkpass", "strings-20000.pkpass"})
        registerOn("Scaling/", name, BM_Load);
}

} // namespace

int main(int argc, char **argv)
{
    // The folder has to come first; a leading dash means that an option stands in its place.
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: bench_tessary WORKLOAD_DIR [benchmark options]\n");
        return 2;
    }
    workloadDir = QString::fromLocal8Bit(argv[1]);
    // Removes the folder from the arguments, so that the benchmark library sees only its options.
    // With {program, folder, option}, the program name overwrites the folder, and moving argv on
    // by one leaves {program, option} with argc 2.
    argv[1] = argv[0];
    --argc;
    ++argv;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes argc by reference and may remove options meant for Qt; benchmark::Initialize() below
    // gets what is left.
    QGuiApplication app(argc, argv);
    // The workloads carry de, en and fr; the peer reads de.lproj as well.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Must precede RunSpecifiedBenchmarks(), which runs only what has been registered by then.
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
