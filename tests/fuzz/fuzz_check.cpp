// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Runs the pass checker over arbitrary input. The first byte chooses what the rest is: the whole
// package, or the "pass.json", "manifest.json", "signature" and "de.lproj/pass.strings" of an
// archive that is otherwise well formed (parts separated by NUL bytes), so that mutations reach
// the JSON, manifest, CMS and strings parsers instead of failing at the archive.

#include "fuzzsetup.h"
#include "zipwriter.h"

#include <Tessary/passchecker.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    prepareFuzzing("qt.gui.imageio*=false", FuzzLocale::System);
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QByteArray package = input;
    if (data[0] % 2 == 1) {
        const QList<QByteArray> parts = input.split('\0');
        ZipWriter zip;
        zip.addFile(QStringLiteral("pass.json"), parts.value(0));
        zip.addFile(QStringLiteral("manifest.json"), parts.value(1));
        zip.addFile(QStringLiteral("signature"), parts.value(2));
        zip.addFile(QStringLiteral("de.lproj/pass.strings"), parts.mid(3).join('\0'));
        zip.addFile(QStringLiteral("en.lproj/pass.strings"), "\"a\" = \"b\";");
        package = zip.data();
    }
    const QList<Tessary::CheckFinding> findings = Tessary::PassChecker().check(package);
    return findings.isEmpty() ? 0 : 0;
}
