// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

namespace Tessary {

// The text of a pass.strings file in the encoding its first bytes give away; *ok (when given)
// is false when the bytes are not valid in that encoding.
QString decodeStringsFile(QByteArrayView bytes, bool *ok = nullptr);

// Unescapes text[from, to) to text[out, ...) and returns where it ends. out <= from, and no
// escape makes a text longer, so every character is read before anything is written over it.
qsizetype unescapeInPlace(QChar *text, qsizetype from, qsizetype to, qsizetype out);

} // namespace Tessary
