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
    \brief One seat listed in the semantic tags of a pass.

    \note Seat is \reentrant and an implicitly shared, immutable value: copies may be read from
    any thread at once, and they stay valid after their pass is deleted.
*/

Seat::Seat()
    : d(new SeatPrivate)
{ }

Seat::Seat(const QJsonObject &obj, const Pass *pass)
    : d(new SeatPrivate)
{
    if (pass)
        d->catalog = PassPrivate::get(pass)->catalog;
    d->obj = obj;
}

Seat::Seat(const Seat &other) = default;

Seat::Seat(Seat &&other) noexcept = default;

Seat &Seat::operator=(const Seat &other) = default;

Seat &Seat::operator=(Seat &&other) noexcept = default;

Seat::~Seat() = default;

QString Seat::seatSection() const
{
    return seatText(*d, QLatin1String("seatSection"));
}

QString Seat::seatRow() const
{
    return seatText(*d, QLatin1String("seatRow"));
}

QString Seat::seatNumber() const
{
    return seatText(*d, QLatin1String("seatNumber"));
}

QString Seat::seatAisle() const
{
    return seatText(*d, QLatin1String("seatAisle"));
}

QString Seat::seatLevel() const
{
    return seatText(*d, QLatin1String("seatLevel"));
}

bool Seat::hasSeatSection() const
{
    return !seatSection().isEmpty();
}

bool Seat::hasSeatRow() const
{
    return !seatRow().isEmpty();
}

bool Seat::hasSeatNumber() const
{
    return !seatNumber().isEmpty();
}

bool Seat::hasSeatAisle() const
{
    return !seatAisle().isEmpty();
}

bool Seat::hasSeatLevel() const
{
    return !seatLevel().isEmpty();
}

QString Seat::asAirplaneSeat() const
{
    return seatRow() + seatNumber();
}

} // namespace Tessary
