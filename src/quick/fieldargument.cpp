// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "fieldargument_p.h"

#include <QtCore/QDebug>

namespace Tessary {

// Unwraps a QVariant whose stored type is exactly Field, without trying any conversion.
std::optional<Field> fieldArgument(const QVariant &value, const char *function)
{
    if (value.metaType() == QMetaType::fromType<Field>())
        return value.value<Field>();
    // QML's undefined arrives as an invalid QVariant, whose metatype has no name to print.
    const char *given = value.isValid() ? value.metaType().name() : "undefined";
    qWarning("%s: no field was given (%s); the result is empty", function, given);
    return std::nullopt;
}

} // namespace Tessary
