// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/tessary_export.h>

#include <QtCore/QExplicitlySharedDataPointer>
#include <QtCore/QJsonObject>
#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Tessary {

// Presents one seat of a pass as a value type whose properties are readable through Qt's
// meta-object system. The getters in seat.cpp look up a JSON key and translate the text on every
// call. Copies share one SeatPrivate, and since there are no setters, none of them ever needs to
// detach.
class Pass;
class SeatPrivate;

class TESSARY_EXPORT Seat
{
    Q_GADGET
    Q_PROPERTY(bool hasSeatAisle READ hasSeatAisle)
    Q_PROPERTY(bool hasSeatLevel READ hasSeatLevel)
    Q_PROPERTY(bool hasSeatNumber READ hasSeatNumber)
    Q_PROPERTY(bool hasSeatRow READ hasSeatRow)
    Q_PROPERTY(bool hasSeatSection READ hasSeatSection)
    Q_PROPERTY(QString seatAisle READ seatAisle)
    Q_PROPERTY(QString seatLevel READ seatLevel)
    Q_PROPERTY(QString seatNumber READ seatNumber)
    Q_PROPERTY(QString seatRow READ seatRow)
    Q_PROPERTY(QString seatSection READ seatSection)

public:
    Seat();
    // Takes the catalog from the pass and keeps no pointer to the pass itself.
    Seat(const QJsonObject &obj, const Pass *pass);
    Seat(const Seat &other);
    Seat(Seat &&other) noexcept;
    Seat &operator=(const Seat &other);
    Seat &operator=(Seat &&other) noexcept;
    ~Seat();

    QString seatSection() const;
    QString seatRow() const;
    QString seatNumber() const;
    QString seatAisle() const;
    QString seatLevel() const;
    // Each presence test calls its getter, so a text that translates to nothing counts as absent
    // too.
    bool hasSeatSection() const;
    bool hasSeatRow() const;
    bool hasSeatNumber() const;
    bool hasSeatAisle() const;
    bool hasSeatLevel() const;

    Q_INVOKABLE QString asAirplaneSeat() const;

private:
    // Null after a move, and the getters dereference it unchecked.
    QExplicitlySharedDataPointer<SeatPrivate> d;
};

} // namespace Tessary
