// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessaryquick_export.h"

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringView>

namespace Tessary::PassMarkup {

// A pass is untrusted: its text reaches Qt's rich text only as the output of these functions,
// which hold nothing but text, line breaks and <a href> with a safe link, never nested. Qt
// then has no picture, style sheet or table to load or lay out.

// Characters of one text the card lays out; a longer text is cut and ends in an ellipsis.
inline constexpr qsizetype maximumTextLength = 20000;
// Fields of one group the card lays out; the others are left out.
inline constexpr int maximumFieldsPerGroup = 64;
// Links found in or honoured by one text; the others stay text.
inline constexpr int maximumLinks = 256;

// The text cut to maximumTextLength, never inside a surrogate pair.
TESSARYQUICK_EXPORT QString bounded(QStringView text);

// A field's plain value as rich text: every character shown as it stands, line breaks kept,
// with web addresses (http, https, "www."), e-mail addresses and phone numbers made links:
// those of the locale's territory grouped as it groups them and those with a "+" country code,
// but no date, time or amount.
TESSARYQUICK_EXPORT QString richTextFromPlain(QStringView text, const QLocale &locale = QLocale());

// A field's attributed value as rich text: <a href> with a safe link stays a link, the text of
// every other tag is shown as text, line breaks and <br> stay line breaks, entities are read.
TESSARYQUICK_EXPORT QString richTextFromMarkup(QStringView markup);

// The link in the form it may be opened, or an empty string: only http and https with a host,
// mailto with no parameters but subject, body, cc and bcc, and tel.
TESSARYQUICK_EXPORT QString safeLink(QStringView link);

} // namespace Tessary::PassMarkup
