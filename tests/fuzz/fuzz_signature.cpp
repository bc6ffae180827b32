// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Runs the checker's signature path over arbitrary input: a sound pass, signed once under a test
// root that the checker trusts, whose "signature" member is made from the input. The first byte
// chooses how: the rest is the signature itself; or it is laid over the sound signature by
// exclusive or, from the offset its next two bytes give; or the sound signature is cut at that
// offset and the rest appended. So mutations start from a signature that verifies and reach
// the CMS, certificate and chain checks instead of failing at the first byte.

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

QByteArray signatureFrom(const uint8_t *data, size_t size, const QByteArray &sound)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const int mode = input.isEmpty() ? 0 : quint8(input.at(0)) % 3;
    if (mode == 0 || input.size() < 3)
        return input.mid(1);
    const qsizetype offset
        = ((quint8(input.at(1)) << 8) | quint8(input.at(2))) % qMax<qsizetype>(1, sound.size());
    const QByteArray rest = input.mid(3);
    if (mode == 2)
        return sound.left(offset) + rest;
    QByteArray result = sound;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (offset + i < result.size())
            result[offset + i] = char(result.at(offset + i) ^ rest.at(i));
        else
            result.append(rest.at(i));
    }
    return result;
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
        + PackageFiles {{QStringLiteral("signature"), signatureFrom(data, size, pass.signature)}});
    const QList<Tessary::CheckFinding> findings = pass.checker.check(package);
    return findings.isEmpty() ? 0 : 0;
}
