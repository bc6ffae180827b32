// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Hands the input, as a field's value, attributed value and link, to the card's markup
// sanitiser, and stops at any output that would let Qt's rich text see more than text, line
// breaks and flat links. The first byte picks the locale that phone numbers are read in.

#include "passmarkup_p.h"

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <cstdlib>
#include <iterator>

namespace {

// Only "<a href=\"…\">", "</a>" and "<br>" may open an element, and links never nest.
void requireFlat(const QString &html)
{
    bool inLink = false;
    for (qsizetype i = html.indexOf(u'<'); i >= 0; i = html.indexOf(u'<', i + 1)) {
        const QStringView rest = QStringView(html).mid(i);
        if (rest.startsWith(QLatin1String("<br>")))
            continue;
        if (rest.startsWith(QLatin1String("</a>")) && inLink) {
            inLink = false;
            continue;
        }
        if (rest.startsWith(QLatin1String("<a href=\"")) && !inLink) {
            const qsizetype end = rest.indexOf(u'"', 9);
            if (end < 0 || rest.mid(9, end - 9).contains(u'<') || !rest.mid(end).startsWith(u"\">"))
                std::abort();
            inLink = true;
            continue;
        }
        std::abort();
    }
    if (inLink)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QLocale locales[]
        = {QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("de_DE")),
            QLocale(QStringLiteral("ja_JP")), QLocale(QStringLiteral("pt_BR")), QLocale::c()};
    if (size == 0)
        return 0;
    const QLocale &locale = locales[data[0] % std::size(locales)];
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    requireFlat(Tessary::PassMarkup::richTextFromPlain(text, locale));
    requireFlat(Tessary::PassMarkup::richTextFromMarkup(text));
    const QString link = Tessary::PassMarkup::safeLink(text);
    if (!link.isEmpty() && Tessary::PassMarkup::safeLink(link) != link)
        std::abort();
    return 0;
}
