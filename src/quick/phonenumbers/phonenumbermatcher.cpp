// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "phonenumbers_p.h"

#include <QtCore/QByteArray>

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <set>
#include <string>
#include <utility>

namespace {

using namespace i18n::phonenumbers;

// Candidates the matcher may reject in a row before it gives up.
constexpr int maximumTries = 64;

// Where the numbers grouped as their country groups them stand, in UTF-8 bytes: "07.05.80 10",
// a German date and hour, is a valid number but no way of writing one.
std::set<std::pair<int, std::size_t>> strictlyGroupedSpans(
    const PhoneNumberUtil &util, const std::string &input, const std::string &territory)
{
    std::set<std::pair<int, std::size_t>> spans;
    PhoneNumberMatcher matcher(
        util, input, territory, PhoneNumberMatcher::STRICT_GROUPING, maximumTries);
    PhoneNumberMatch match;
    while (matcher.HasNext() && matcher.Next(&match))
        spans.emplace(match.start(), match.raw_string().size());
    return spans;
}

// A number written with its country code ("+49 89 12 34 56") is one however it is grouped.
bool hasCountryCode(const std::string &raw)
{
    return raw.rfind("+", 0) == 0 || raw.rfind("\xef\xbc\x8b", 0) == 0; // '+' or U+FF0B
}

} // namespace

extern "C" Q_DECL_EXPORT void tessary_find_phone_numbers(QStringView text, QStringView territory,
    int maximumMatches, QList<Tessary::PhoneNumbers::Match> *matches)
{
    static_assert(
        std::is_same_v<decltype(&tessary_find_phone_numbers), Tessary::PhoneNumbers::FindFunction>);
    const PhoneNumberUtil &util = *PhoneNumberUtil::GetInstance();
    const QByteArray utf8 = text.toUtf8();
    const std::string input(utf8.constData(), std::size_t(utf8.size()));
    const std::string region = territory.toString().toStdString();
    const auto strict = strictlyGroupedSpans(util, input, region);
    PhoneNumberMatcher matcher(util, input, region, PhoneNumberMatcher::VALID, maximumTries);
    PhoneNumberMatch match;
    while (matches->size() < maximumMatches && matcher.HasNext() && matcher.Next(&match)) {
        if (!hasCountryCode(match.raw_string())
            && !strict.count({match.start(), match.raw_string().size()}))
            continue;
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
