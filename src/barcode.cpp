// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "barcode.h"
#include "barcode_p.h"
#include "pass.h"

namespace Tessary {

Barcode::Barcode()
    : d(new BarcodePrivate)
{ }

Barcode::Barcode(const QJsonObject &obj, const Pass *pass)
    : d(new BarcodePrivate)
{
    d->pass = pass;
    d->obj = obj;
}

Barcode::Barcode(const Barcode &other) = default;

Barcode &Barcode::operator=(const Barcode &other) = default;

Barcode::~Barcode() = default;

QString Barcode::alternativeText() const
{
    return {};
}

Barcode::Format Barcode::format() const
{
    return Invalid;
}

QString Barcode::message() const
{
    return {};
}

QString Barcode::messageEncoding() const
{
    return {};
}

} // namespace Tessary
