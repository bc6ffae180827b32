// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// The library's operations beside their floor: the same work done directly with libzip and Qt.
// Run with the folder written by generate_workloads.py as the first argument.

#include "floor.h"
#include "reads.h"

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

QString workloadDir;

QString workloadPath(const char *name)
{
    return workloadDir + u'/' + QString::fromUtf8(name);
}

QByteArray workload(const char *name)
{
    QFile file(workloadPath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_tessary: cannot read %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    return file.readAll();
}

// The library.

std::unique_ptr<Pass> typicalPass()
{
    static const QByteArray bytes = workload("typical.pkpass");
    return std::unique_ptr<Pass>(Pass::fromData(bytes));
}

void BM_Load(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    for (auto _ : state)
        delete Pass::fromData(bytes);
    state.counters["bytes"] = double(bytes.size());
}

void BM_LoadFloor(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(floorLoadData(bytes));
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
    for (auto _ : state)
        benchmark::DoNotOptimize(floorLoad(floorOpenFile(path)));
}

void BM_FloorOpen(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    for (auto _ : state)
        zip_discard(floorOpen(bytes));
}

void BM_FloorInflateJson(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    ZipHandle zip {floorOpen(bytes)};
    for (auto _ : state)
        benchmark::DoNotOptimize(floorInflate(zip.zip, "pass.json"));
}

void BM_FloorParseJson(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    ZipHandle zip {floorOpen(bytes)};
    const QByteArray json = floorInflate(zip.zip, "pass.json");
    for (auto _ : state)
        benchmark::DoNotOptimize(floorParse(json));
}

void BM_FloorStrings(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    ZipHandle zip {floorOpen(bytes)};
    for (auto _ : state)
        benchmark::DoNotOptimize(floorDecode(floorInflate(zip.zip, "de.lproj/pass.strings")));
}

void BM_ReadEverything(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    for (auto _ : state)
        readEverything(bytes);
}

void BM_Texts(benchmark::State &state)
{
    const auto pass = typicalPass();
    for (auto _ : state)
        readTexts(*pass);
}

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

void BM_FieldByKey(benchmark::State &state)
{
    const auto pass = typicalPass();
    // In the last group walked, so the whole search is timed.
    const QString key = QStringLiteral("price");
    for (auto _ : state)
        benchmark::DoNotOptimize(pass->field(key));
}

void BM_FieldReads(benchmark::State &state)
{
    const auto pass = typicalPass();
    for (auto _ : state)
        readFields(*pass);
}

void BM_VariantMap(benchmark::State &state)
{
    const auto pass = typicalPass();
    for (auto _ : state)
        benchmark::DoNotOptimize(pass->fieldsVariantMap());
}

void BM_Barcodes(benchmark::State &state)
{
    const auto pass = typicalPass();
    for (auto _ : state)
        readBarcodes(*pass);
}

void BM_Colors(benchmark::State &state)
{
    const auto pass = typicalPass();
    for (auto _ : state)
        readColors(*pass);
}

void BM_MetaProperties(benchmark::State &state)
{
    const auto pass = typicalPass();
    const QMetaObject *meta = pass->metaObject();
    for (auto _ : state) {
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
        pass.reset();
        state.ResumeTiming();
    }
}

void BM_FirstImageFloor(benchmark::State &state)
{
    const QByteArray bytes = workload("typical.pkpass");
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

void BM_BundleList(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    for (auto _ : state) {
        const std::unique_ptr<Passes> bundle(Passes::fromData(bytes));
        benchmark::DoNotOptimize(bundle->entries());
    }
}

void BM_BundleListFloor(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    for (auto _ : state) {
        ZipHandle zip {floorOpen(bytes)};
        const zip_int64_t count = zip_get_num_entries(zip.zip, 0);
        for (zip_int64_t i = 0; i < count; ++i)
            benchmark::DoNotOptimize(QString::fromUtf8(zip_get_name(zip.zip, zip_uint64_t(i), 0)));
    }
}

void BM_BundleLoad(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    for (auto _ : state) {
        const std::unique_ptr<Passes> bundle(Passes::fromData(bytes));
        for (const QString &entry : bundle->entries())
            delete Pass::fromData(bundle->passData(entry));
    }
}

void BM_BundleLoadFloor(benchmark::State &state, const char *name)
{
    const QByteArray bytes = workload(name);
    for (auto _ : state) {
        ZipHandle zip {floorOpen(bytes)};
        const zip_int64_t count = zip_get_num_entries(zip.zip, 0);
        for (zip_int64_t i = 0; i < count; ++i)
            benchmark::DoNotOptimize(
                floorLoadData(floorInflate(zip.zip, zip_get_name(zip.zip, zip_uint64_t(i), 0))));
    }
}

void registerBenchmarks()
{
    using benchmark::RegisterBenchmark;
    const auto us = benchmark::kMicrosecond;
    for (const char *name : {"typical.pkpass", "large.pkpass", "bare.pkpass"}) {
        RegisterBenchmark((std::string("Load/fromData/") + name).c_str(), BM_Load, name)->Unit(us);
        RegisterBenchmark((std::string("Floor/fromData/") + name).c_str(), BM_LoadFloor, name)
            ->Unit(us);
        RegisterBenchmark((std::string("Load/fromFile/") + name).c_str(), BM_LoadFile, name)
            ->Unit(us);
        RegisterBenchmark((std::string("Floor/fromFile/") + name).c_str(), BM_LoadFileFloor, name)
            ->Unit(us);
    }
    for (const char *name : {"typical.pkpass", "large.pkpass"}) {
        RegisterBenchmark((std::string("FloorSplit/open/") + name).c_str(), BM_FloorOpen, name)
            ->Unit(us);
        RegisterBenchmark(
            (std::string("FloorSplit/inflateJson/") + name).c_str(), BM_FloorInflateJson, name)
            ->Unit(us);
        RegisterBenchmark(
            (std::string("FloorSplit/parseJson/") + name).c_str(), BM_FloorParseJson, name)
            ->Unit(us);
        RegisterBenchmark(
            (std::string("FloorSplit/strings/") + name).c_str(), BM_FloorStrings, name)
            ->Unit(us);
        RegisterBenchmark((std::string("ReadEverything/") + name).c_str(), BM_ReadEverything, name)
            ->Unit(us);
    }
    RegisterBenchmark("Accessors/texts", BM_Texts);
    RegisterBenchmark("Accessors/fieldGroups", BM_FieldGroups);
    RegisterBenchmark("Accessors/fieldByKey", BM_FieldByKey);
    RegisterBenchmark("Accessors/fieldReads", BM_FieldReads);
    RegisterBenchmark("Accessors/variantMap", BM_VariantMap);
    RegisterBenchmark("Accessors/barcodes", BM_Barcodes);
    RegisterBenchmark("Accessors/colors", BM_Colors);
    RegisterBenchmark("Accessors/metaProperties", BM_MetaProperties);
    RegisterBenchmark("Image/first", BM_FirstImage)->Unit(us);
    RegisterBenchmark("Floor/image", BM_FirstImageFloor)->Unit(us);
    RegisterBenchmark("Image/cached", BM_CachedImage);
    for (const char *name : {"bundle-10.pkpasses", "bundle-100.pkpasses", "bundle-1000.pkpasses"}) {
        RegisterBenchmark((std::string("Bundle/list/") + name).c_str(), BM_BundleList, name)
            ->Unit(us);
        RegisterBenchmark(
            (std::string("Floor/bundleList/") + name).c_str(), BM_BundleListFloor, name)
            ->Unit(us);
        RegisterBenchmark((std::string("Bundle/load/") + name).c_str(), BM_BundleLoad, name)
            ->Unit(us);
        RegisterBenchmark(
            (std::string("Floor/bundleLoad/") + name).c_str(), BM_BundleLoadFloor, name)
            ->Unit(us);
    }
    for (const char *name : {"json-64.pkpass", "json-128.pkpass", "json-256.pkpass",
             "json-512.pkpass", "json-1024.pkpass", "strings-1250.pkpass", "strings-2500.pkpass",
             "strings-5000.pkpass", "strings-10000.pkpass", "strings-20000.pkpass"})
        RegisterBenchmark((std::string("Scaling/") + name).c_str(), BM_Load, name)->Unit(us);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: bench_tessary WORKLOAD_DIR [benchmark options]\n");
        return 2;
    }
    workloadDir = QString::fromLocal8Bit(argv[1]);
    argv[1] = argv[0];
    --argc;
    ++argv;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The workloads carry de, en and fr; the peer reads de.lproj as well.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
