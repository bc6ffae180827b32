// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Runs the checker's signature path over arbitrary input: a sound pass, signed once under a test
// root that the checker trusts, whose "signature" member is made from the input and the sound
// signature (mutatedFrom()). So mutations start from a signature that verifies and reach the
// CMS, certificate and chain checks instead of failing at the first byte.

#include "fuzzsetup.h"
#include "passbuilder.h"
#include "testsigner.h"

#include <Tessary/passchecker.h>

#include <QtCore/QTemporaryFile>

namespace {

struct SignedPass
{
    SignedPass()
    {
        const QJsonObject pass = genericPass({
            {QStringLiteral("description"), QStringLiteral("Ticket")},
            {QStringLiteral("organizationName"), QStringLiteral("Example")},
            {QStringLiteral("passTypeIdentifier"), QStringLiteral("pass.org.example.fuzz")},
            {QStringLiteral("serialNumber"), QStringLiteral("1")},
            {QStringLiteral("teamIdentifier"), QStringLiteral("TEAM123456")},
        });
        files = {{QStringLiteral("pass.json"), jsonBytes(pass)},
            {QStringLiteral("icon.png"), pngBytes(QSize(29, 29))}};
        const QByteArray manifest = jsonBytes(manifestFor(files));
        files.append({QStringLiteral("manifest.json"), manifest});
        signature = signer->sign(manifest);
        if (!root.open() || root.write(authority.root->certificatePem()) <= 0 || !root.flush())
            qFatal("cannot write the test root");
        checker.setCaFile(root.fileName());
    }

    TestAuthority authority;
    std::unique_ptr<TestIdentity> signer
        = authority.issue(QStringLiteral("pass.org.example.fuzz"), QStringLiteral("TEAM123456"));
    PackageFiles files;
    QByteArray signature;
    QTemporaryFile root;
    Tessary::PassChecker checker;
};

const SignedPass &signedPass()
{
    static const SignedPass pass;
    return pass;
}

} // namespace

// Keys, certificates and the signature are made once, before the first input is timed.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    prepareFuzzing("qt.gui.imageio*=false", FuzzLocale::System);
    signedPass();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SignedPass &pass = signedPass();
    const QByteArray package = zipOf(pass.files
        + PackageFiles {{QStringLiteral("signature"),
            mutatedFrom(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)),
                pass.signature)}});
    const QList<Tessary::CheckFinding> findings = pass.checker.check(package);
    return findings.isEmpty() ? 0 : 0;
}
