// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "phonenumbers_p.h"

#include <QtCore/QByteArray>

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <string>

namespace {

// Candidates the matcher may reject in a row before it gives up.
constexpr int maximumTries = 64;

} // namespace

extern "C" Q_DECL_EXPORT void tessary_find_phone_numbers(QStringView text, QStringView territory,
    int maximumMatches, QList<Tessary::PhoneNumbers::Match> *matches)
{
    using namespace i18n::phonenumbers;
    static_assert(
        std::is_same_v<decltype(&tessary_find_phone_numbers), Tessary::PhoneNumbers::FindFunction>);
    const PhoneNumberUtil &util = *PhoneNumberUtil::GetInstance();
    const QByteArray utf8 = text.toUtf8();
    const std::string input(utf8.constData(), std::size_t(utf8.size()));
    // Grouped as the number's country groups it: "07.05.80 10", a German date and hour, is a
    // valid number but no way of writing one.
    PhoneNumberMatcher matcher(util, input, territory.toString().toStdString(),
        PhoneNumberMatcher::STRICT_GROUPING, maximumTries);
    PhoneNumberMatch match;
    while (matches->size() < maximumMatches && matcher.HasNext() && matcher.Next(&match)) {
        // The matcher counts UTF-8 bytes.
        Tessary::PhoneNumbers::Match found;
        found.start = QString::fromUtf8(utf8.constData(), match.start()).size();
        found.length
            = QString::fromUtf8(match.raw_string().data(), qsizetype(match.raw_string().size()))
                  .size();
        if (found.start + found.length > text.size())
            continue;
        std::string e164;
        util.Format(match.number(), PhoneNumberUtil::E164, &e164);
        found.e164 = QString::fromStdString(e164);
        matches->append(found);
    }
}
