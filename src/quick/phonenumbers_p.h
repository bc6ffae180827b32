// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringView>

namespace Tessary::PhoneNumbers {

// A phone number found in a text: where it stands, in UTF-16 code units, and the number in
// E.164 form ("+43123456789").
struct Match
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString e164;
};

// Numbers callable from the territory (an ISO 3166 code, "ZZ" for none) in the text, at most
// maximumMatches. The matcher, and the protobuf runtime it needs, live in a module of their own
// that is loaded on the first call: a card's front never needs them, and they double the time a
// process takes to load the QML module. Without the module nothing is found.
QList<Match> find(QStringView text, QStringView territory, int maximumMatches);

// The module's entry point.
using FindFunction
    = void (*)(QStringView text, QStringView territory, int maximumMatches, QList<Match> *matches);
inline constexpr char findFunctionName[] = "tessary_find_phone_numbers";
inline constexpr char moduleFileName[] = "libtessary-phonenumbers.so";

} // namespace Tessary::PhoneNumbers
