// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "colorparser_p.h"

#include <QtCore/QList>
#include <QtCore/QStringView>

#include <limits>

namespace Tessary {

namespace {

// Parts that are no number count as 0 rather than spoiling the colour.
int colorComponent(QStringView part)
{
    bool ok = false;
    const int value = part.trimmed().toInt(&ok);
    return ok ? value : 0;
}

int alphaComponent(QStringView part)
{
    bool ok = false;
    double value = part.trimmed().toDouble(&ok);
    if (!ok)
        value = 0.0;
    const double scaled = value * 255.0;
    // Anything that cannot become an int is out of range, like a negative alpha.
    if (!qIsFinite(scaled) || scaled <= double(std::numeric_limits<int>::min()) - 1.0
        || scaled >= double(std::numeric_limits<int>::max()) + 1.0)
        return -1;
    return int(scaled);
}

bool inByteRange(int value)
{
    return value >= 0 && value <= 255;
}

// The text between the prefix and the last character, which is dropped whatever it is.
QStringView innerText(QStringView text, qsizetype prefixLength)
{
    if (text.size() <= prefixLength)
        return {};
    return text.sliced(prefixLength, text.size() - prefixLength - 1);
}

} // namespace

// Range checks come first so that out-of-range components never reach QColor's constructor,
// which may warn about them.
QColor parseColor(const QString &text)
{
    if (text.startsWith(QLatin1String("rgb("), Qt::CaseInsensitive)) {
        const QList<QStringView> parts = innerText(text, 4).split(u',');
        if (parts.size() != 3)
            return {};
        const int r = colorComponent(parts.at(0));
        const int g = colorComponent(parts.at(1));
        const int b = colorComponent(parts.at(2));
        if (!inByteRange(r) || !inByteRange(g) || !inByteRange(b))
            return {};
        return QColor(r, g, b);
    }
    if (text.startsWith(QLatin1String("rgba("), Qt::CaseInsensitive)) {
        const QList<QStringView> parts = innerText(text, 5).split(u',');
        if (parts.size() != 4)
            return {};
        const int r = colorComponent(parts.at(0));
        const int g = colorComponent(parts.at(1));
        const int b = colorComponent(parts.at(2));
        const int a = alphaComponent(parts.at(3));
        if (!inByteRange(r) || !inByteRange(g) || !inByteRange(b) || !inByteRange(a))
            return {};
        return QColor(r, g, b, a);
    }
    return QColor::fromString(text);
}

} // namespace Tessary
