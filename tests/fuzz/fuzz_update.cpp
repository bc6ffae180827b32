// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Hands arbitrary answers of a web service to the updater's acceptance step, for a signed pass
// under a test root that the checker trusts. An answer is made from the input and a sound,
// signed update (mutatedFrom()); or, for a first byte of 0xf0 or more, it is the sound update
// with one entry put before its own, named by the input up to its first zero byte and holding
// the rest, as "/pass.json" was. Whatever the answer, an accepted one must verify.

#include "fuzzsetup.h"
#include "passbuilder.h"
#include "testsigner.h"
#include "updateacceptance_p.h"
#include "updatefixtures.h"

#include <Tessary/passchecker.h>

#include <QtCore/QJsonArray>
#include <QtCore/QTemporaryFile>

namespace {

const QString passTypeId = QStringLiteral("pass.org.example.fuzz");
const QString teamId = QStringLiteral("TEAM123456");

PackageFiles passFiles(const QString &gate)
{
    const QJsonObject field {{QStringLiteral("key"), QStringLiteral("gate")},
        {QStringLiteral("label"), QStringLiteral("Gate")}, {QStringLiteral("value"), gate},
        {QStringLiteral("changeMessage"), QStringLiteral("Gate changed to %@")}};
    const QJsonObject pass = genericPass({
        {QStringLiteral("description"), QStringLiteral("Boarding pass")},
        {QStringLiteral("organizationName"), QStringLiteral("Example Air")},
        {QStringLiteral("passTypeIdentifier"), passTypeId},
        {QStringLiteral("serialNumber"), QStringLiteral("S1")},
        {QStringLiteral("teamIdentifier"), teamId},
        {QStringLiteral("webServiceURL"), QStringLiteral("https://passes.example.org/service")},
        {QStringLiteral("authenticationToken"), QStringLiteral("0123456789abcdef0123")},
        {QStringLiteral("generic"),
            QJsonObject {{QStringLiteral("headerFields"), QJsonArray {field}}}},
    });
    return UpdateFixture::passFiles(pass);
}

struct Issuer
{
    Issuer()
    {
        if (!root.open() || root.write(authority.root->certificatePem()) <= 0 || !root.flush())
            qFatal("cannot write the test root");
        checker.setCaFile(root.fileName());
        oldPackage = zipOf(signedFiles(QStringLiteral("A1")));
        oldPass.reset(Tessary::Pass::fromData(oldPackage));
        update = signedFiles(QStringLiteral("B7"));
        if (!oldPass || !accepts(zipOf(update)))
            qFatal("the sound update is not accepted");
    }

    PackageFiles signedFiles(const QString &gate) const
    {
        const PackageFiles files = passFiles(gate);
        const QByteArray manifest = jsonBytes(manifestFor(files));
        return files
            + PackageFiles {{QStringLiteral("manifest.json"), manifest},
                {QStringLiteral("signature"), signer->sign(manifest)}};
    }

    bool accepts(const QByteArray &body) const
    {
        return bool(Tessary::acceptUpdate(checker, oldPackage, *oldPass, body).pass);
    }

    TestAuthority authority;
    std::unique_ptr<TestIdentity> signer = authority.issue(passTypeId, teamId);
    QTemporaryFile root;
    Tessary::PassChecker checker;
    QByteArray oldPackage;
    std::unique_ptr<Tessary::Pass> oldPass;
    PackageFiles update;
};

const Issuer &issuer()
{
    static const Issuer sound;
    return sound;
}

QByteArray answerFrom(const QByteArray &input, const Issuer &issuer)
{
    if (input.isEmpty() || quint8(input.at(0)) < 0xf0)
        return mutatedFrom(input, zipOf(issuer.update));
    const QByteArray rest = input.mid(1);
    const qsizetype end = rest.indexOf('\0');
    const QByteArray name = end < 0 ? rest : rest.left(end);
    const QByteArray contents = end < 0 ? QByteArray() : rest.mid(end + 1);
    ZipWriter zip;
    // Read as Latin-1, so that every byte of the input stands for a character of the name.
    zip.addFile(QString::fromLatin1(name), contents);
    return zip.addFiles(issuer.update).data();
}

} // namespace

// Keys, certificates and the signed packages are made once, before the first input is timed.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    prepareFuzzing("qt.gui.imageio*=false\ntessary.*=false", FuzzLocale::System);
    issuer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Issuer &sound = issuer();
    const QByteArray body
        = answerFrom(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), sound);
    const Tessary::UpdateAcceptance acceptance
        = Tessary::acceptUpdate(sound.checker, sound.oldPackage, *sound.oldPass, body);
    // What replaces a signed pass is a package that verifies, by the same team.
    if (acceptance.pass) {
        const Tessary::PassSignature signature = sound.checker.verifySignature(body);
        if (!signature.isVerified() || signature.teamIdentifier() != teamId)
            qFatal("an update that does not verify was accepted");
    }
    return 0;
}
