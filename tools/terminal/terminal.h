// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtCore/QTextStream>

namespace TessaryTerminal {

// The text with every character that could steer a terminal written as a visible escape: C0
// and C1 controls and DEL (\n, \r, \t, \e, \xHH), the bidirectional overrides, embeddings,
// isolates and marks, the line and paragraph separators, and the invisible soft hyphen and
// byte order mark (\uHHHH); a backslash is doubled so
// that an escape is never mistaken for text. A pass is untrusted
// input; a field value must not clear the screen, set the window title or reorder a line.
QString terminalSafe(QStringView text);

// Whether terminalSafe() writes the character as an escape; a backslash is not counted.
bool needsEscape(char16_t c);

// As terminalSafe(), but line breaks stay line breaks, each followed by the indent, so that
// they cannot start a line that looks like the tool's own.
QString terminalSafeLines(QStringView text, QStringView indent);

// The tools' streams on stdout and stderr, one of each for the whole process so that what is
// written stays in order.
QTextStream &standardOutput();
QTextStream &standardError();

// Keeps the library's warnings and the image decoders' remarks off stderr: a failure is
// reported once, from its LoadError, and remarks on PNG colour profiles are no failures.
// QT_LOGGING_RULES brings both back.
void hideRoutineWarnings();

} // namespace TessaryTerminal
