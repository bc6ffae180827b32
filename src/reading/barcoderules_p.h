// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Which messages the linear symbologies that came after Code 128 hold: the card that draws
// them and the checker that warns about them go by this one rule.

#include <QtCore/QStringView>

#include <algorithm>

namespace Tessary::Internal {

enum class LinearSymbology { Code39, Codabar, EAN13, ITF };

// The encoders of these and of Code 128 take no more characters; such a symbol is far wider
// than a card anyway.
inline constexpr qsizetype linearBarcodeCapacity = 80;

inline bool consistsOf(QStringView text, QStringView characters)
{
    return std::all_of(
        text.cbegin(), text.cend(), [characters](QChar c) { return characters.contains(c); });
}

inline bool hasEan13CheckDigit(QStringView digits)
{
    int sum = 0;
    for (qsizetype i = 0; i < 12; ++i)
        sum += digits.at(i).digitValue() * (i % 2 ? 3 : 1);
    return digits.at(12).digitValue() == (10 - sum % 10) % 10;
}

// Start and stop come from one set: A to D, or the older T, N, * and E; 0 for neither.
inline int codabarGuardSet(QChar c)
{
    return QStringView(u"ABCD").contains(c) ? 1 : QStringView(u"TN*E").contains(c) ? 2 : 0;
}

// Whether the symbology holds the characters of a message, whatever its length; never an
// empty one. Code 39 holds its 43 characters only: others would need its full-ASCII pairs
// ("+A" for "a"), which a scanner in the usual mode reads as the pairs.
inline bool holdsMessage(LinearSymbology symbology, QStringView message)
{
    const QStringView digits = u"0123456789";
    if (message.isEmpty())
        return false;
    switch (symbology) {
    case LinearSymbology::Code39:
        return consistsOf(message, u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%");
    case LinearSymbology::Codabar: {
        const int guard = codabarGuardSet(message.front());
        const qsizetype inner = guard ? message.size() - 2 : message.size();
        return guard == codabarGuardSet(message.back()) && inner >= 0
            && consistsOf(message.mid(guard ? 1 : 0, inner), u"0123456789-$:/.+");
    }
    // Twelve digits get their check digit added; thirteen must end in it.
    case LinearSymbology::EAN13:
        return consistsOf(message, digits)
            && (message.size() == 12 || (message.size() == 13 && hasEan13CheckDigit(message)));
    case LinearSymbology::ITF:
        return consistsOf(message, digits) && message.size() % 2 == 0;
    }
    return false;
}

} // namespace Tessary::Internal
