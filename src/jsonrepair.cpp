// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "jsonrepair_p.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace Tessary {

// Edits the text without parsing it: "}, }" becomes "}}" and "], }" becomes "]}", dropping the
// whitespace in between. A comma before "]" or after a plain value stays.
QByteArray repairTrailingCommas(const QByteArray &json)
{
    static const QRegularExpression afterObject(QStringLiteral("\\}[\\s\\n]*,[\\s\\n]*\\}"));
    static const QRegularExpression afterArray(QStringLiteral("\\][\\s\\n]*,[\\s\\n]*\\}"));
    QString text = QString::fromUtf8(json);
    text.replace(afterObject, QStringLiteral("}}"));
    text.replace(afterArray, QStringLiteral("]}"));
    return text.toUtf8();
}

} // namespace Tessary
