// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// How long loading, reading fields and looking up images take.

#include "passbuilder.h"

#include <Tessary/pass.h>

#include <QtCore/QJsonArray>
#include <QtTest/QTest>

using namespace Tessary;

namespace {

// Times loading a pass from memory, formatting its back fields and asking for its icon. The four
// slots measure the same package, with 50 back fields, 200 translations and two icon sizes, and
// build it before their timed loop. load() and hugeRatio() load a new pass in each iteration,
// while the other two keep one pass throughout.
QByteArray benchmarkPackage()
{
    QJsonArray backFields;
    for (int i = 0; i < 50; ++i) {
        backFields.append(QJsonObject {{QStringLiteral("key"), QStringLiteral("k%1").arg(i)},
            {QStringLiteral("label"), QStringLiteral("Label %1").arg(i)},
            {QStringLiteral("value"), QStringLiteral("2026-12-24T09:15:00+01:00")}});
    }
    // For i = 0 this adds the line "Label 0" = "Beschriftung 0";. Only the first 50 entries match
    // a field's label, the other 150 are there to be parsed.
    QByteArray strings;
    for (int i = 0; i < 200; ++i)
        strings += "\"Label " + QByteArray::number(i) + "\" = \"Beschriftung "
            + QByteArray::number(i) + "\";\n";
    return passPackage(genericPass({{QStringLiteral("generic"),
                           QJsonObject {{QStringLiteral("backFields"), backFields}}}}),
        {{QStringLiteral("en.lproj/pass.strings"), strings},
            {QStringLiteral("icon.png"), pngBytes({29, 29})},
            {QStringLiteral("icon@2x.png"), pngBytes({58, 58})}});
}

} // namespace

class bench_Pass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void load();
    void displayStrings();
    void cachedImage();
    void hugeRatio();
};

void bench_Pass::load()
{
    const QByteArray package = benchmarkPackage();
    QBENCHMARK
    {
        delete Pass::fromData(package);
    }
}

void bench_Pass::displayStrings()
{
    const auto pass = loadPass(benchmarkPackage());
    QBENCHMARK
    {
        for (const Field &field : pass->backFields())
            (void)field.valueDisplayString();
    }
}

void bench_Pass::cachedImage()
{
    // One icon(2) call runs before the loop, so the cost of a first lookup stays out of the
    // figure.
    const auto pass = loadPass(benchmarkPackage());
    (void)pass->icon(2);
    QBENCHMARK
    {
        (void)pass->icon(2);
    }
}

// A ratio far beyond any file must not count down through billions of names.
void bench_Pass::hugeRatio()
{
    const QByteArray package = benchmarkPackage();
    // Loading sits inside the loop so that no iteration profits from an earlier lookup. The figure
    // therefore includes a load; compare it with load() to see the lookup's share.
    QBENCHMARK
    {
        const auto pass = loadPass(package);
        (void)pass->icon(4000000000u);
    }
}

QTEST_MAIN(bench_Pass)
#include "bench_pass.moc"
