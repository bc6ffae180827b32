// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// QML names for the core library's types. The core classes stay free of QML declarations;
// these small wrappers carry them instead.

#include <Tessary/barcode.h>
#include <Tessary/boardingpass.h>
#include <Tessary/field.h>
#include <Tessary/location.h>
#include <Tessary/pass.h>
#include <Tessary/seat.h>

#include <QtQml/qqml.h>

namespace Tessary {

struct ForeignPass
{
    Q_GADGET
    QML_FOREIGN(Tessary::Pass)
    QML_NAMED_ELEMENT(Pass)
    QML_UNCREATABLE("Passes come from a PassLoader")
};

struct ForeignBoardingPass
{
    Q_GADGET
    QML_FOREIGN(Tessary::BoardingPass)
    QML_NAMED_ELEMENT(BoardingPass)
    QML_UNCREATABLE("Passes come from a PassLoader")
};

struct ForeignBarcode
{
    Q_GADGET
    QML_FOREIGN(Tessary::Barcode)
    QML_VALUE_TYPE(barcode)
};

struct ForeignField
{
    Q_GADGET
    QML_FOREIGN(Tessary::Field)
    QML_VALUE_TYPE(field)
};

struct ForeignLocation
{
    Q_GADGET
    QML_FOREIGN(Tessary::Location)
    QML_VALUE_TYPE(location)
};

struct ForeignSeat
{
    Q_GADGET
    QML_FOREIGN(Tessary::Seat)
    QML_VALUE_TYPE(seat)
};

// Barcode is a value type, so its enumeration needs an upper-case name of its own.
namespace ForeignBarcodeEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Tessary::Barcode)
QML_NAMED_ELEMENT(Barcode)
} // namespace ForeignBarcodeEnums

} // namespace Tessary
