// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Feeds arbitrary bytes to the package reader and reads everything a pass offers.

#include "fuzzsetup.h"

#include <Tessary/pass.h>
#include <Tessary/passes.h>
#include <Tessary/passfile.h>

#include <QtCore/QByteArray>

#include <memory>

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
    // The same bytes through the reader that tells a pass from a bundle, members included.
    const Tessary::PassFile file = Tessary::PassFile::fromData(bytes);
    for (const Tessary::PassFileMember &member : file.members()) {
        if (member.pass())
            readEverything(*member.pass());
    }
    return 0;
}
