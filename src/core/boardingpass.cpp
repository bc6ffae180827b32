// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "boardingpass.h"
#include "pass_p.h"

namespace Tessary {

/*!
    \class Tessary::BoardingPass
    \inmodule Tessary
    \inheaderfile Tessary/boardingpass.h
    \brief A pass of the boarding pass style, which adds the means of transport.

    Pass::fromFile() and Pass::fromData() return a BoardingPass for every package whose
    \c pass.json has a \c boardingPass object; the pass's type() is then Pass::BoardingPass.
    Everything else works as for any Pass, thread-safety included.
*/

/*!
    \enum Tessary::BoardingPass::TransitType
    \brief The means of transport of a boarding pass.

    \value Air An aircraft (\c PKTransitTypeAir).
    \value Boat A ship or ferry (\c PKTransitTypeBoat).
    \value Bus A bus (\c PKTransitTypeBus).
    \value Train A train (\c PKTransitTypeTrain).
    \value Generic Any other or no stated transit type.
*/

/*!
    Constructs an empty boarding pass with the QObject \a parent. It has no package behind it,
    so every accessor returns its empty or default value; load real passes with
    Pass::fromFile() or Pass::fromData().
*/
BoardingPass::BoardingPass(QObject *parent)
    : Pass(Pass::BoardingPass, parent)
{ }

/*!
    Destroys the boarding pass.
*/
BoardingPass::~BoardingPass() = default;

/*!
    \property Tessary::BoardingPass::transitType
    \brief The means of transport, from the \c transitType key of the \c boardingPass object.

    Generic when the key is missing, is not a string or names no known type; names match
    exactly, case-sensitively.
*/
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
