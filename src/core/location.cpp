// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "location.h"
#include "location_p.h"

#include <QtCore/QJsonValue>
#include <QtCore/QLatin1String>

#include <limits>

namespace Tessary {

namespace {

// NaN rather than 0, so that a place on the equator differs from one without a latitude.
double coordinate(const QJsonObject &obj, QLatin1String key)
{
    const QJsonValue value = obj.value(key);
    return value.isDouble() ? value.toDouble() : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

/*!
    \class Tessary::Location
    \inmodule Tessary
    \inheaderfile Tessary/location.h
    \brief A place where a pass is relevant.

    Locations come from Pass::locations(). The library reports the numbers only; it does no
    geographic computation. A missing or non-numeric coordinate is NaN, never 0, so a place on
    the equator stays distinguishable from one without a latitude (test with \c std::isnan or
    qIsNaN()).

    Location is an implicitly shared, immutable value that does not refer to its pass. All
    properties are read-only and constant.

    \reentrant
*/

/*!
    Constructs an empty location: all coordinates are NaN and relevantText() is empty.
*/
Location::Location()
    : d(new LocationPrivate)
{ }

/*!
    Constructs a location from its JSON object \a obj. Applications get their locations from
    Pass::locations().
*/
Location::Location(const QJsonObject &obj)
    : d(new LocationPrivate)
{
    d->obj = obj;
}

/*!
    Constructs a copy of \a other; both share one record.
*/
Location::Location(const Location &other) = default;

/*!
    Makes this location a copy of \a other and returns a reference to it.
*/
Location &Location::operator=(const Location &other) = default;

/*!
    Destroys the location.
*/
Location::~Location() = default;

/*!
    \property Tessary::Location::latitude
    \brief The latitude in degrees; NaN when missing or not a JSON number.
*/
double Location::latitude() const
{
    return coordinate(d->obj, QLatin1String("latitude"));
}

/*!
    \property Tessary::Location::longitude
    \brief The longitude in degrees; NaN when missing or not a JSON number.
*/
double Location::longitude() const
{
    return coordinate(d->obj, QLatin1String("longitude"));
}

/*!
    \property Tessary::Location::altitude
    \brief The altitude in metres; NaN when missing or not a JSON number.
*/
double Location::altitude() const
{
    return coordinate(d->obj, QLatin1String("altitude"));
}

/*!
    \property Tessary::Location::relevantText
    \brief The text to show when the user is near the place, as written (not translated);
    empty when none.
*/
QString Location::relevantText() const
{
    return d->obj.value(QLatin1String("relevantText")).toString();
}

} // namespace Tessary
