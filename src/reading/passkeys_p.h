// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QLatin1String>

namespace Tessary {

// The pass.json keys of the pass styles, indexed by Pass::Type.
inline constexpr QLatin1String passStyleKeys[] = {
    QLatin1String("boardingPass"),
    QLatin1String("coupon"),
    QLatin1String("eventTicket"),
    QLatin1String("generic"),
    QLatin1String("storeCard"),
};

// The field groups of a style object, in the order in which every walk over all groups goes.
inline constexpr QLatin1String fieldGroupKeys[] = {
    QLatin1String("auxiliaryFields"),
    QLatin1String("backFields"),
    QLatin1String("headerFields"),
    QLatin1String("primaryFields"),
    QLatin1String("secondaryFields"),
};

} // namespace Tessary
