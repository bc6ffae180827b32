// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "boardingpass.h"
#include "pass_p.h"

namespace Tessary {

/*!
    \class Tessary::BoardingPass
    \inmodule Tessary
    \brief A pass of the boarding pass style, which adds its transit type.

    \note As for Pass, all const member functions are \threadsafe.
*/

BoardingPass::BoardingPass(QObject *parent)
    : Pass(Pass::BoardingPass, parent)
{ }

BoardingPass::~BoardingPass() = default;

BoardingPass::TransitType BoardingPass::transitType() const
{
    // Indexed by TransitType.
    static constexpr QLatin1String names[] = {
        QLatin1String("PKTransitTypeAir"),
        QLatin1String("PKTransitTypeBoat"),
        QLatin1String("PKTransitTypeBus"),
        QLatin1String("PKTransitTypeTrain"),
    };
    const QString name
        = PassPrivate::get(this)->styleObject().value(QLatin1String("transitType")).toString();
    for (uint type = Air; type < Generic; ++type) {
        if (name == names[type])
            return TransitType(type);
    }
    return Generic;
}

} // namespace Tessary
