// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
// The phone number module's entry point called directly, in place of loading the module.
#include "phonenumbers_p.h"

extern "C" void tessary_find_phone_numbers(QStringView text, QStringView territory,
    int maximumMatches, QList<Tessary::PhoneNumbers::Match> *matches);

namespace Tessary::PhoneNumbers {

QList<Match> find(QStringView text, QStringView territory, int maximumMatches)
{
    QList<Match> matches;
    if (maximumMatches > 0)
        tessary_find_phone_numbers(text, territory, maximumMatches, &matches);
    return matches;
}

} // namespace Tessary::PhoneNumbers
