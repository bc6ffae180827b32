// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Feeds arbitrary bytes to the package reader and reads everything a pass offers.

#include "fuzzsetup.h"

#include <Tessary/pass.h>
#include <Tessary/passes.h>

#include <QtCore/QByteArray>

#include <memory>

namespace {

void readEverything(const Tessary::Pass &pass)
{
    (void)pass.description();
    (void)pass.passUpdateUrl();
    (void)pass.labelColor();
    (void)pass.preferredStyleSchemes();
    for (const Tessary::Field &field : pass.fields()) {
        (void)field.valueDisplayString();
        (void)field.changeMessage();
        (void)field.isRichText();
    }
    (void)pass.fieldsVariantMap();
    (void)pass.auxiliaryFieldsRowCount();
    for (const Tessary::Barcode &barcode : pass.barcodes())
        (void)barcode.alternativeText();
    for (const Tessary::Seat &seat : pass.seats())
        (void)seat.asAirplaneSeat();
    (void)pass.locations();
    for (uint ratio : {0u, 1u, 3u, 4000000000u})
        (void)pass.icon(ratio);
    (void)pass.hasStrip();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    prepareFuzzing("tessary.*=false", FuzzLocale::System);
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::unique_ptr<Tessary::Pass> pass(Tessary::Pass::fromData(bytes)); pass)
        readEverything(*pass);
    if (const std::unique_ptr<Tessary::Passes> bundle(Tessary::Passes::fromData(bytes)); bundle) {
        for (const QString &name : bundle->entries())
            (void)bundle->passData(name);
    }
    return 0;
}
