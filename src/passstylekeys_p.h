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

} // namespace Tessary
