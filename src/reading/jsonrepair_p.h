// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QByteArray>

namespace Tessary {

// Issuers often leave a comma before a closing brace; Wallet accepts that, QJsonDocument not.
// The reader's repair: a comma between a closing brace or bracket and the brace that closes the
// object around it.
QByteArray repairTrailingCommas(const QByteArray &json);

// Every comma that only white space separates from a closing brace or bracket, outside
// strings, dropped: what a wallet accepts, against which a checker measures the reader's repair.
QByteArray removeAllTrailingCommas(const QByteArray &json);

} // namespace Tessary
