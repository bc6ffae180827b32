// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "location.h"
#include "location_p.h"

#include <limits>

namespace Tessary {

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
    return std::numeric_limits<double>::quiet_NaN();
}

double Location::longitude() const
{
    return std::numeric_limits<double>::quiet_NaN();
}

double Location::altitude() const
{
    return std::numeric_limits<double>::quiet_NaN();
}

QString Location::relevantText() const
{
    return {};
}

} // namespace Tessary
