// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QByteArray>

namespace Tessary {

// Issuers often leave a comma before a closing brace; Wallet accepts that, QJsonDocument not.
QByteArray repairTrailingCommas(const QByteArray &json);

} // namespace Tessary
