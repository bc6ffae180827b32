// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// What the benchmarks read of a loaded pass, the same that benchmarks/peer.py reads.

#include <Tessary/pass.h>
#include <Tessary/passes.h>

#include <benchmark/benchmark.h>

#include <memory>

inline void readTexts(const Tessary::Pass &pass)
{
    benchmark::DoNotOptimize(pass.description());
    benchmark::DoNotOptimize(pass.organizationName());
    benchmark::DoNotOptimize(pass.logoText());
    benchmark::DoNotOptimize(pass.passTypeIdentifier());
    benchmark::DoNotOptimize(pass.serialNumber());
    benchmark::DoNotOptimize(pass.authenticationToken());
    benchmark::DoNotOptimize(pass.relevantDate());
    benchmark::DoNotOptimize(pass.expirationDate());
    benchmark::DoNotOptimize(pass.isVoided());
}

inline void readFields(const Tessary::Pass &pass)
{
    for (const Tessary::Field &field : pass.fields()) {
        benchmark::DoNotOptimize(field.key());
        benchmark::DoNotOptimize(field.label());
        benchmark::DoNotOptimize(field.value());
    }
}

inline void readBarcodes(const Tessary::Pass &pass)
{
    for (const Tessary::Barcode &barcode : pass.barcodes()) {
        benchmark::DoNotOptimize(barcode.format());
        benchmark::DoNotOptimize(barcode.message());
        benchmark::DoNotOptimize(barcode.alternativeText());
    }
}

inline void readColors(const Tessary::Pass &pass)
{
    benchmark::DoNotOptimize(pass.backgroundColor());
    benchmark::DoNotOptimize(pass.foregroundColor());
    benchmark::DoNotOptimize(pass.labelColor());
}

// Every member of a bundle loaded; the count of those that load.
inline qsizetype loadMembers(const QByteArray &bytes)
{
    const std::unique_ptr<Tessary::Passes> passes(Tessary::Passes::fromData(bytes));
    qsizetype loaded = 0;
    for (const QString &entry : passes->entries())
        loaded += std::unique_ptr<Tessary::Pass>(Tessary::Pass::fromData(passes->passData(entry)))
            != nullptr;
    return loaded;
}

// What the Python peer does too: load, then every text, field, barcode and colour.
inline void readEverything(const QByteArray &bytes)
{
    const std::unique_ptr<Tessary::Pass> pass(Tessary::Pass::fromData(bytes));
    readTexts(*pass);
    readFields(*pass);
    readBarcodes(*pass);
    readColors(*pass);
}
