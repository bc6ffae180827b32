// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "seat.h"
#include "seat_p.h"
#include "pass.h"

namespace Tessary {

Seat::Seat()
    : d(new SeatPrivate)
{ }

Seat::Seat(const QJsonObject &obj, const Pass *pass)
    : d(new SeatPrivate)
{
    d->pass = pass;
    d->obj = obj;
}

Seat::Seat(const Seat &other) = default;

Seat::Seat(Seat &&other) noexcept = default;

Seat &Seat::operator=(const Seat &other) = default;

Seat &Seat::operator=(Seat &&other) noexcept = default;

Seat::~Seat() = default;

QString Seat::seatSection() const
{
    return {};
}

QString Seat::seatRow() const
{
    return {};
}

QString Seat::seatNumber() const
{
    return {};
}

QString Seat::seatAisle() const
{
    return {};
}

QString Seat::seatLevel() const
{
    return {};
}

bool Seat::hasSeatSection() const
{
    return false;
}

bool Seat::hasSeatRow() const
{
    return false;
}

bool Seat::hasSeatNumber() const
{
    return false;
}

bool Seat::hasSeatAisle() const
{
    return false;
}

bool Seat::hasSeatLevel() const
{
    return false;
}

QString Seat::asAirplaneSeat() const
{
    return {};
}

} // namespace Tessary
