// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Wraps arbitrary bytes into a well-formed package, so that mutations reach the JSON, the
// strings file and the image decoding instead of failing at the archive's checksums: the input
// up to the first NUL byte is "pass.json", the next part "en.lproj/pass.strings", the rest
// "icon@2x.png".

#include "fuzzsetup.h"
#include "zipwriter.h"

#include <Tessary/pass.h>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    prepareFuzzing("tessary.*=false\nqt.gui.imageio=false", FuzzLocale::Fixed);
    const QList<QByteArray> parts
        = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    ZipWriter zip;
    zip.addFile(QStringLiteral("pass.json"), parts.value(0));
    zip.addFile(QStringLiteral("en.lproj/pass.strings"), parts.value(1));
    zip.addFile(QStringLiteral("icon@2x.png"), parts.mid(2).join('\0'));

    const std::unique_ptr<Tessary::Pass> pass(Tessary::Pass::fromData(zip.data()));
    if (!pass)
        return 0;
    readEverything(*pass);
    return 0;
}
