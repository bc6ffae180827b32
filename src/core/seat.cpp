// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "seat.h"
#include "seat_p.h"
#include "pass_p.h"

#include <QtCore/QJsonValue>
#include <QtCore/QLatin1String>

namespace Tessary {

namespace {

QString seatText(const SeatPrivate &seat, QLatin1String key)
{
    if (!seat.catalog)
        return {};
    return seat.catalog->message(seat.obj.value(key).toString());
}

} // namespace

/*!
    \class Tessary::Seat
    \inmodule Tessary
    \inheaderfile Tessary/seat.h
    \brief One seat listed in a pass's semantic tags.

    Seats come from Pass::seats(). Every text is translated through the pass's catalog; a text
    stored as a number, not a string, counts as missing. The properties are read-only.

    Seat is an implicitly shared, immutable value.

    \reentrant
    A Seat stays valid after the pass it came from is deleted.
*/

/*!
    Constructs an empty seat: every text is empty and every presence test false.
*/
Seat::Seat()
    : d(new SeatPrivate)
{ }

/*!
    Constructs a seat from its JSON object \a obj, translating through the catalog of \a pass.
    Applications get their seats from Pass::seats(). With a null \a pass every text is empty.
*/
Seat::Seat(const QJsonObject &obj, const Pass *pass)
    : d(new SeatPrivate)
{
    if (pass)
        d->catalog = PassPrivate::get(pass)->catalog;
    d->obj = obj;
}

/*!
    Constructs a copy of \a other; both share one record.
*/
Seat::Seat(const Seat &other) = default;

/*!
    Move-constructs a seat from \a other, which may afterwards only be assigned to or
    destroyed.
*/
Seat::Seat(Seat &&other) noexcept = default;

/*!
    Makes this seat a copy of \a other and returns a reference to it.
*/
Seat &Seat::operator=(const Seat &other) = default;

/*!
    Move-assigns \a other to this seat and returns a reference to it; \a other may afterwards
    only be assigned to or destroyed.
*/
Seat &Seat::operator=(Seat &&other) noexcept = default;

/*!
    Destroys the seat.
*/
Seat::~Seat() = default;

/*!
    \property Tessary::Seat::seatSection
    \brief The section of the seat, translated; empty when none.
*/
QString Seat::seatSection() const
{
    return seatText(*d, QLatin1String("seatSection"));
}

/*!
    \property Tessary::Seat::seatRow
    \brief The row of the seat, translated; empty when none.
*/
QString Seat::seatRow() const
{
    return seatText(*d, QLatin1String("seatRow"));
}

/*!
    \property Tessary::Seat::seatNumber
    \brief The seat number, translated; empty when none.
*/
QString Seat::seatNumber() const
{
    return seatText(*d, QLatin1String("seatNumber"));
}

/*!
    \property Tessary::Seat::seatAisle
    \brief The aisle of the seat, translated; empty when none.
*/
QString Seat::seatAisle() const
{
    return seatText(*d, QLatin1String("seatAisle"));
}

/*!
    \property Tessary::Seat::seatLevel
    \brief The level (such as a deck or tier) of the seat, translated; empty when none.
*/
QString Seat::seatLevel() const
{
    return seatText(*d, QLatin1String("seatLevel"));
}

/*!
    \property Tessary::Seat::hasSeatSection
    \brief Whether seatSection() is not empty (after translation).
*/
bool Seat::hasSeatSection() const
{
    return !seatSection().isEmpty();
}

/*!
    \property Tessary::Seat::hasSeatRow
    \brief Whether seatRow() is not empty (after translation).
*/
bool Seat::hasSeatRow() const
{
    return !seatRow().isEmpty();
}

/*!
    \property Tessary::Seat::hasSeatNumber
    \brief Whether seatNumber() is not empty (after translation).
*/
bool Seat::hasSeatNumber() const
{
    return !seatNumber().isEmpty();
}

/*!
    \property Tessary::Seat::hasSeatAisle
    \brief Whether seatAisle() is not empty (after translation).
*/
bool Seat::hasSeatAisle() const
{
    return !seatAisle().isEmpty();
}

/*!
    \property Tessary::Seat::hasSeatLevel
    \brief Whether seatLevel() is not empty (after translation).
*/
bool Seat::hasSeatLevel() const
{
    return !seatLevel().isEmpty();
}

/*!
    Returns the seat in the short form of aircraft seats: seatRow() directly followed by
    seatNumber(), such as \c 12C. When one is empty, the other alone; empty when both are.
*/
QString Seat::asAirplaneSeat() const
{
    return seatRow() + seatNumber();
}

} // namespace Tessary
