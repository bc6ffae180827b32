// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessaryquick_export.h"

#include <Tessary/fieldformatter.h>

#include <QtCore/QVariant>
#include <QtQml/qqml.h>

namespace Tessary {

// The base named in full, for QML tooling to find it.
class TESSARYQUICK_EXPORT QmlFieldFormatter : public Tessary::FieldFormatter
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FieldFormatter)
    QML_SINGLETON

public:
    explicit QmlFieldFormatter(QObject *parent = nullptr);
    ~QmlFieldFormatter() override;

    using FieldFormatter::displayValue;
    Q_INVOKABLE QString displayValue(const QVariant &field) const;
};

} // namespace Tessary
