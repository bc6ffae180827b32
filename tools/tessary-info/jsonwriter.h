// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "images.h"
#include "inputs.h"

#include <QtCore/QJsonObject>

#include <vector>

namespace TessaryInfo {

// The version of the JSON layout, written into every input's object; docs/tessary-info-json.md
// describes it. Raised when a key changes meaning or goes away, not when one is added.
inline constexpr int jsonSchemaVersion = 1;

// One input as a JSON object; images holds the reports of input.passes, in the same order.
QJsonObject inputToJson(
    const Input &input, const std::vector<QList<ImageReport>> &images, const Options &options);

} // namespace TessaryInfo
