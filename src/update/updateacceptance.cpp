// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "updateacceptance_p.h"

#include <Tessary/loaderror.h>
#include <Tessary/passchecker.h>

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Tessary {

namespace {

// The refusals are the reply's messages, translated in its context.
struct AcceptanceText
{
    Q_DECLARE_TR_FUNCTIONS(Tessary::PassUpdateReply)
};

QString firstError(const QList<CheckFinding> &findings)
{
    const auto error = std::find_if(findings.cbegin(), findings.cend(),
        [](const CheckFinding &finding) { return finding.severity() == CheckFinding::Error; });
    if (error != findings.cend())
        return error->message();
    return AcceptanceText::tr("pass.json does not name the pass type and team of its signer");
}

// A signed pass is replaced only by a package that verifies as a whole: any error, an entry
// that cannot be read or a name the reader ignores included, would let unsigned content in.
QString signatureRefusal(const PassChecker &checker, const QByteArray &oldPackage,
    const Pass &oldPass, const QByteArray &body)
{
    const PassSignature before = checker.verifySignature(oldPackage);
    if (!before.isSigned())
        return QString();
    const PassSignature after = checker.verifySignature(body);
    if (!after.isVerified())
        return AcceptanceText::tr("The update of a signed pass is not soundly signed: ")
            + firstError(after.findings());
    // Without a verified old signature, the team its pass.json names is all there is to go by.
    const QString oldTeam = before.isVerified()
        ? before.teamIdentifier()
        : oldPass.rawValue(QLatin1String("teamIdentifier")).toString();
    if (after.teamIdentifier() != oldTeam)
        return AcceptanceText::tr("The update is signed by another team");
    return QString();
}

} // namespace

UpdateAcceptance acceptUpdate(const PassChecker &checker, const QByteArray &oldPackage,
    const Pass &oldPass, const QByteArray &body)
{
    UpdateAcceptance result;
    LoadError error;
    std::unique_ptr<Pass> newPass(Pass::fromData(body, nullptr, &error));
    if (!newPass)
        result.refusal = AcceptanceText::tr("The answer is not a pass: ") + error.message();
    else if (newPass->passTypeIdentifier() != oldPass.passTypeIdentifier())
        result.refusal = AcceptanceText::tr("The answer is a pass of another pass type");
    else if (newPass->serialNumber() != oldPass.serialNumber())
        result.refusal = AcceptanceText::tr("The answer is a pass with another serial number");
    else
        result.refusal = signatureRefusal(checker, oldPackage, oldPass, body);
    if (result.refusal.isEmpty())
        result.pass = std::move(newPass);
    return result;
}

} // namespace Tessary
