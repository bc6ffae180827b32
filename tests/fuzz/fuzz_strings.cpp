// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Stores the input unchanged as "en.lproj/pass.strings" next to a pass whose texts are keys, so
// that every byte reaches the encoding decision and the strings scanner.

#include "fuzzsetup.h"
#include "zipwriter.h"

#include <Tessary/pass.h>

#include <memory>

namespace {

const QByteArray passJson = QByteArrayLiteral(
    R"({"formatVersion": 1, "description": "a", "organizationName": "b", "logoText": "\\",)"
    R"( "generic": {"primaryFields": [{"key": "k", "label": "a", "value": "b",)"
    R"( "changeMessage": "c"}]}})");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    prepareFuzzing("tessary.*=false", FuzzLocale::Fixed);
    ZipWriter zip;
    zip.addFile(QStringLiteral("pass.json"), passJson);
    zip.addFile(QStringLiteral("en.lproj/pass.strings"),
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    const std::unique_ptr<Tessary::Pass> pass(Tessary::Pass::fromData(zip.data()));
    if (!pass)
        return 0;
    readEverything(*pass);
    return 0;
}
