// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/pass.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

namespace Tessary {

class PassChecker;

// The outcome of judging a web service's answer: the new pass, or why it may not replace the
// old one.
struct UpdateAcceptance
{
    std::unique_ptr<Pass> pass;
    QString refusal;
};

// Accepts body as the update of oldPass, loaded from oldPackage, only when it is a pass of the
// same pass type and serial number and, for a signed old pass, soundly signed by the same team.
// No network is involved, so that hostile answers can be judged on their own.
UpdateAcceptance acceptUpdate(const PassChecker &checker, const QByteArray &oldPackage,
    const Pass &oldPass, const QByteArray &body);

} // namespace Tessary
