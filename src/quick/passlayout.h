// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessaryquick_export.h"

#include <Tessary/pass.h>

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtQml/qqml.h>

namespace Tessary {

// Offers QML one shared object per engine for querying a pass's layout data and colours. The
// methods are const, take their input as arguments and return values, and the class declares no
// data members to carry state between calls.
class TESSARYQUICK_EXPORT PassLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The default parent must stay: the QML engine creates the singleton itself and needs a
    // constructor callable without arguments.
    explicit PassLayout(QObject *parent = nullptr);
    ~PassLayout() override;

    // A null passed from QML arrives as a null pointer, here and in the other methods taking a
    // pass.
    Q_INVOKABLE QVariantMap resolve(Tessary::Pass *pass) const;
    Q_INVOKABLE QVariantMap posterEvent(Tessary::Pass *pass) const;
    Q_INVOKABLE QVariantMap semanticBoarding(Tessary::Pass *pass) const;
    Q_INVOKABLE QVariantMap posterGeneric(Tessary::Pass *pass) const;
    Q_INVOKABLE QVariantList backSections(Tessary::Pass *pass) const;
    Q_INVOKABLE QColor automaticForeground(Tessary::Pass *pass, bool footer) const;
    Q_INVOKABLE QColor readableOn(const QColor &colour) const;
};

} // namespace Tessary
