// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "passsignature.h"

#include <QtCore/QSharedData>

namespace Tessary {

class PassSignaturePrivate : public QSharedData
{
public:
    bool isSigned = false;
    bool isVerified = false;
    // Set for a verified package only.
    QString passTypeIdentifier;
    QString teamIdentifier;
    QList<CheckFinding> findings;
};

} // namespace Tessary
