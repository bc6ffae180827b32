// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QLatin1String>

#include <iterator>

namespace Tessary {

// The pass.json keys of the pass styles, indexed by Pass::Type.
inline constexpr QLatin1String passStyleKeys[] = {
    QLatin1String("boardingPass"),
    QLatin1String("coupon"),
    QLatin1String("eventTicket"),
    QLatin1String("generic"),
    QLatin1String("storeCard"),
};

// The index in passStyleKeys of the first style key the pass holds, which decides its style;
// -1 when it holds none.
inline int styleIndex(const QJsonObject &pass)
{
    for (int i = 0; i < int(std::size(passStyleKeys)); ++i) {
        if (pass.contains(passStyleKeys[i]))
            return i;
    }
    return -1;
}

// The newer poster layout's style key. It beats the classic key on devices that know it; a
// pass with only this key is read as a generic pass.
inline constexpr QLatin1String posterGenericKey("posterGeneric");

// The key whose object holds the pass's fields as a classic card shows them: the first classic
// style key, else the poster generic key; empty when the pass holds neither.
inline QLatin1String fieldStyleKey(const QJsonObject &pass)
{
    const int index = styleIndex(pass);
    if (index >= 0)
        return passStyleKeys[index];
    return pass.contains(posterGenericKey) ? posterGenericKey : QLatin1String();
}

// The field groups of a style object, in the order in which every walk over all groups goes.
inline constexpr QLatin1String fieldGroupKeys[] = {
    QLatin1String("auxiliaryFields"),
    QLatin1String("backFields"),
    QLatin1String("headerFields"),
    QLatin1String("primaryFields"),
    QLatin1String("secondaryFields"),
};

} // namespace Tessary
