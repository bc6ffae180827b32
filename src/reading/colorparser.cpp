// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "colorparser_p.h"

#include <QtCore/QList>
#include <QtCore/QStringView>

#include <limits>

namespace Tessary {

namespace {

// The value of up to nine ASCII digits, or -1 for anything else. Such text reads the same
// through QStringView::toInt(), without its conversion to Latin-1 and its locale checks.
int plainDigits(QStringView text)
{
    if (text.isEmpty() || text.size() > 9)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// "D.DDD" with at most 15 digits, so that the digits and the power of ten are exact doubles
// and one correctly rounded division gives what QStringView::toDouble() gives; -1 otherwise.
double plainDecimal(QStringView text)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return plainDigits(text);
    if (text.size() > 16)
        return -1;
    const QStringView fraction = text.sliced(point + 1);
    const int whole = plainDigits(text.first(point));
    const int decimals = plainDigits(fraction);
    if (whole < 0 || decimals < 0)
        return -1;
    double scale = 1;
    for (qsizetype i = 0; i < fraction.size(); ++i)
        scale *= 10;
    return (double(whole) * scale + decimals) / scale;
}

// Parts that are no number count as 0 rather than spoiling the colour.
int colorComponent(QStringView part)
{
    const QStringView text = part.trimmed();
    if (const int value = plainDigits(text); value >= 0)
        return value;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

int alphaComponent(QStringView part)
{
    const QStringView text = part.trimmed();
    bool ok = true;
    double value = plainDecimal(text);
    if (value < 0)
        value = text.toDouble(&ok);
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
    const bool hasAlpha = text.startsWith(QLatin1String("rgba("), Qt::CaseInsensitive);
    if (!hasAlpha && !text.startsWith(QLatin1String("rgb("), Qt::CaseInsensitive))
        return QColor::fromString(text);
    const QList<QStringView> parts = innerText(text, hasAlpha ? 5 : 4).split(u',');
    if (parts.size() != (hasAlpha ? 4 : 3))
        return {};
    const int r = colorComponent(parts.at(0));
    const int g = colorComponent(parts.at(1));
    const int b = colorComponent(parts.at(2));
    const int a = hasAlpha ? alphaComponent(parts.at(3)) : 255;
    if (!inByteRange(r) || !inByteRange(g) || !inByteRange(b) || !inByteRange(a))
        return {};
    return QColor(r, g, b, a);
}

} // namespace Tessary
