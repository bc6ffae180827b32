// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/field.h>

#include <QtCore/QVariant>

#include <optional>

namespace Tessary {

// The field a QML call hands over. A binding over a group a pass lacks passes undefined (and
// script code null or anything else); those give no field and one warning naming the call.
std::optional<Field> fieldArgument(const QVariant &value, const char *function);

} // namespace Tessary
