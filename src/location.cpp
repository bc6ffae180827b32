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
    \brief One place where a pass is relevant.

    \note Location is \reentrant and an implicitly shared, immutable value: copies may be read
    from any thread at once; it needs nothing of its pass.
*/

Location::Location()
    : d(new LocationPrivate)
{ }

Location::Location(const QJsonObject &obj)
    : d(new LocationPrivate)
{
    d->obj = obj;
}

Location::Location(const Location &other) = default;

Location &Location::operator=(const Location &other) = default;

Location::~Location() = default;

double Location::latitude() const
{
    return coordinate(d->obj, QLatin1String("latitude"));
}

double Location::longitude() const
{
    return coordinate(d->obj, QLatin1String("longitude"));
}

double Location::altitude() const
{
    return coordinate(d->obj, QLatin1String("altitude"));
}

QString Location::relevantText() const
{
    return d->obj.value(QLatin1String("relevantText")).toString();
}

} // namespace Tessary
