// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "terminal.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QStringList>

#include <cstdio>

namespace TessaryTerminal {

namespace {

// The single marks are the Arabic letter mark and the left-to-right and right-to-left marks; the
// two ranges hold the embeddings and overrides, then the isolates.
bool isBidiControl(char16_t c)
{
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e)
        || (c >= 0x2066 && c <= 0x2069);
}

QString escape(char16_t c)
{
    switch (c) {
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\t':
        return QStringLiteral("\\t");
    case 0x1b:
        return QStringLiteral("\\e");
    default:
        break;
    }
    // Padding to two digits keeps the escape's length fixed, so U+0007 followed by the text "1"
    // reads \x071 and not \x71.
    if (c <= 0xff)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

} // namespace

// Judges one UTF-16 unit at a time. Surrogates lie outside these ranges, so both halves of a pair
// pass unchanged and stay together.
bool needsEscape(char16_t c)
{
    // The soft hyphen and the byte order mark show as nothing, so they could hide in a name.
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || isBidiControl(c) || c == 0x2028 || c == 0x2029
        || c == 0x00ad || c == 0xfeff;
}

QString terminalSafe(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            result += QStringLiteral("\\\\");
        else if (needsEscape(c.unicode()))
            result += escape(c.unicode());
        else
            result += c;
    }
    return result;
}

// Splitting comes before escaping, since terminalSafe() would turn the line feed into a visible
// \n. A carriage return is still escaped: "a", CR, LF, "b" gives "a\r", a line break, the indent
// and "b". The first line gets no indent.
QString terminalSafeLines(QStringView text, QStringView indent)
{
    QString result;
    bool first = true;
    for (const QStringView line : text.split(u'\n')) {
        if (!first)
            result += u'\n' + indent;
        result += terminalSafe(line);
        first = false;
    }
    return result;
}

QTextStream &standardOutput()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &standardError()
{
    static QTextStream stream(stderr);
    return stream;
}

void hideRoutineWarnings()
{
    QLoggingCategory::setFilterRules(
        QStringLiteral("tessary.pass.warning=false\nqt.gui.imageio.info=false\n"
                       "qt.gui.imageio.warning=false"));
}

} // namespace TessaryTerminal
