// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessaryquick_export.h"

#include <Tessary/field.h>

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtQml/qqml.h>

namespace Tessary {

// Hands QML a field's textAlignment text as written; the QVariant overload unwraps its argument
// through fieldArgument, then calls the Field one.
class TESSARYQUICK_EXPORT FieldLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FieldLayout(QObject *parent = nullptr);
    ~FieldLayout() override;

    QString alignmentName(const Tessary::Field &field) const;
    // The QVariant parameter lets undefined arrive here and become an empty string.
    Q_INVOKABLE QString alignmentName(const QVariant &field) const;
};

} // namespace Tessary
