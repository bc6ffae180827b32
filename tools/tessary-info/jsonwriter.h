// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "images.h"
#include "inputs.h"

#include <Tessary/fieldformatter.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace TessaryInfo {

// The version of the JSON layout, written into every input's object; docs/tessary-info-json.md
// describes it. Raised when a key changes meaning or goes away, not when one is added.
inline constexpr int jsonSchemaVersion = 1;

// One pass as a JSON object, with the reports of its images; the formatter gives each field's
// formattedValue.
QJsonObject passToJson(const Tessary::Pass &pass, const QList<ImageReport> &images,
    const Options &options, const Tessary::FieldFormatter &formatter);

// One input as a JSON object, its passes as passToJson() rendered them.
QJsonObject inputToJson(const Input &input);

// The document as indented UTF-8 JSON, with C1 controls, DEL, the bidirectional controls and
// the line and paragraph separators written as \u escapes (QJsonDocument writes them raw),
// so that the output is safe to show in a terminal.
QByteArray jsonText(const QJsonDocument &document);

} // namespace TessaryInfo
