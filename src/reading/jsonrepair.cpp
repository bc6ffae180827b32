// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "jsonrepair_p.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace Tessary {

// Offers two ways to drop commas that JSON forbids before a closing mark. The first decodes the
// text and runs two pattern replacements over it; the second walks the bytes once, remembering
// whether it is inside a string.
QByteArray repairTrailingCommas(const QByteArray &json)
{
    static const QRegularExpression afterObject(QStringLiteral("\\}[\\s\\n]*,[\\s\\n]*\\}"));
    static const QRegularExpression afterArray(QStringLiteral("\\][\\s\\n]*,[\\s\\n]*\\}"));
    QString text = QString::fromUtf8(json);
    text.replace(afterObject, QStringLiteral("}}"));
    text.replace(afterArray, QStringLiteral("]}"));
    return text.toUtf8();
}

QByteArray removeAllTrailingCommas(const QByteArray &bytes)
{
    QByteArray result;
    result.reserve(bytes.size());
    bool inString = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        char c = bytes.at(i);
        if (inString) {
            // An escaped character is copied along with its backslash, so the quote in \" does not
            // end the string.
            if (c == '\\' && i + 1 < bytes.size()) {
                result.append(c);
                c = bytes.at(++i);
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == ',') {
            qsizetype next = i + 1;
            while (next < bytes.size() && QByteArrayView(" \t\r\n").contains(bytes.at(next)))
                ++next;
            // Only the comma is left out; the white space after it is still copied, so "[1, ]"
            // becomes "[1 ]".
            if (next < bytes.size() && (bytes.at(next) == '}' || bytes.at(next) == ']'))
                continue;
        }
        result.append(c);
    }
    return result;
}

} // namespace Tessary
