// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "field.h"
#include "field_p.h"
#include "pass.h"

namespace Tessary {

Field::Field()
    : d(new FieldPrivate)
{ }

Field::Field(const QJsonObject &obj, const Pass *pass)
    : d(new FieldPrivate)
{
    d->pass = pass;
    d->obj = obj;
}

Field::Field(const Field &other) = default;

Field::Field(Field &&other) noexcept = default;

Field &Field::operator=(const Field &other) = default;

Field::~Field() = default;

QString Field::key() const
{
    return {};
}

QString Field::label() const
{
    return {};
}

QVariant Field::value() const
{
    return {};
}

QString Field::valueDisplayString() const
{
    return {};
}

QString Field::changeMessage() const
{
    return {};
}

Qt::Alignment Field::textAlignment() const
{
    return Qt::AlignLeft;
}

QString Field::currencyCode() const
{
    return {};
}

int Field::row() const
{
    return 0;
}

bool Field::isRichText() const
{
    return false;
}

} // namespace Tessary
