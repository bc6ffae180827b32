// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "checks_p.h"
#include "findinglist_p.h"
#include "layoutscheme_p.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QTimeZone>

namespace Tessary {

namespace {

// Turns the JSON object of a pass into warnings about its layout, time zones, featured actions and
// relevant dates. checkLayout() resolves the layout scheme once and passes it to checkScheme(),
// which explains why a requested layout is not used; the time zones are looked at only when the
// resolved layout is the semantic boarding pass. The checks share no state but the FindingList
// they append to, so their call order decides only the order of the findings. They add warnings
// and no errors, so nothing found here alone makes a package count as refused.
QString shortfallText(const SchemeShortfall &shortfall)
{
    // Only the two kinds about a semantic tag use this prefixed form; a missing style and a wrong
    // transit type name the bare key.
    const QString tag = QLatin1String("semantics.") + shortfall.key;
    switch (shortfall.kind) {
    case SchemeShortfall::MissingStyle:
        return CheckText::tr("it has no %1 object").arg(shortfall.key);
    case SchemeShortfall::MissingTag:
        return CheckText::tr("%1 is missing").arg(tag);
    case SchemeShortfall::WrongType:
        return CheckText::tr("%1 is not a %2").arg(tag, shortfall.expected);
    case SchemeShortfall::WrongTransit:
        return CheckText::tr("%1 is not %2").arg(shortfall.key, shortfall.expected);
    }
    // Without a default case a compiler can warn when a new kind has no text here; such a kind
    // would end up as an empty reason.
    return {};
}

void checkScheme(const QJsonObject &pass, const LayoutScheme &layout, FindingList &findings)
{
    // One scheme gives one warning however many reasons it has, so two shortfalls appear in the
    // same message, separated by "; ".
    for (const auto &[scheme, reasons] : reasonsByScheme(layout, shortfallText)) {
        findings.warning("scheme.unqualified", passJsonName,
            QStringLiteral("preferredStyleSchemes"),
            CheckText::tr("The pass asks for the %1 layout, but %2; it is drawn as %3")
                .arg(scheme, reasons.join(QLatin1String("; ")), layout.name));
    }
    // contains() asks only whether the key is present, so a posterGeneric of any type, null
    // included, counts here.
    if (pass.contains(posterGenericKey) && layout.classicStyle.isEmpty()) {
        findings.warning("posterGeneric.no-fallback", passJsonName, posterGenericKey,
            CheckText::tr("The pass has no classic style beside posterGeneric; wallets that "
                          "do not know the poster layout cannot add it"));
    }
}

void checkAirportTimeZones(const QJsonObject &pass, FindingList &findings)
{
    // A missing or mistyped "semantics" becomes an empty object, so the loop needs no check of its
    // own.
    const QJsonObject semantics = pass.value(QLatin1String("semantics")).toObject();
    for (const QLatin1String end : {QLatin1String("departure"), QLatin1String("destination")}) {
        const QString zone = airportTimeZone(semantics, end);
        // Only a zone that is stated can be unknown, hence the test for empty. The answer depends
        // on the time zone data Qt has on the machine that runs the check.
        if (!zone.isEmpty() && !QTimeZone::isTimeZoneIdAvailable(zone.toUtf8())) {
            findings.warning("semantics.unknown-time-zone", passJsonName,
                QLatin1String("semantics.") + end + QLatin1String("LocationTimeZone"),
                CheckText::tr("\"%1\" is no known time zone; its times are shown in the "
                              "viewer's zone")
                    .arg(zone));
        }
    }
}

void checkFeaturedActions(const QJsonObject &pass, FindingList &findings)
{
    constexpr qsizetype maximumCount = 2;
    const QJsonArray actions = pass.value(QLatin1String("featuredActions")).toArray();
    // Two actions pass; three give a single warning for the whole list. A value that is no array
    // reads as empty and gives none.
    if (actions.size() > maximumCount) {
        findings.warning("featuredActions.too-many", passJsonName,
            QStringLiteral("featuredActions"),
            CheckText::tr("%1 featured actions; a wallet shows only the first %2")
                .arg(actions.size())
                .arg(maximumCount));
    }
}

// A missing key, a value that is no string and text that does not parse all end as an invalid
// QDateTime, so callers need only isValid() to cover the three cases.
QDateTime entryDate(const QJsonObject &entry, QLatin1String key)
{
    return QDateTime::fromString(entry.value(key).toString(), Qt::ISODateWithMs);
}

// Why a relevant-date entry gives a wallet no interval or moment; empty when it gives one.
QString relevantDateProblem(const QJsonValue &value)
{
    if (!value.isObject())
        return CheckText::tr("the entry is no object");
    const QJsonObject entry = value.toObject();
    const QDateTime start = entryDate(entry, QLatin1String("startDate"));
    const QDateTime end = entryDate(entry, QLatin1String("endDate"));
    // Older tools write the moment as "relevantDate" inside the entry.
    if (!entry.contains(QLatin1String("startDate")) && !entry.contains(QLatin1String("endDate"))) {
        // One usable moment is enough: an unreadable "date" is forgiven when "relevantDate"
        // parses, and the other way round.
        if (entryDate(entry, QLatin1String("date")).isValid()
            || entryDate(entry, QLatin1String("relevantDate")).isValid())
            return {};
        return CheckText::tr("the entry has no date, nor a startDate and endDate");
    }
    // Reached as soon as either interval key is present, so a valid "date" beside a lone startDate
    // does not save the entry.
    if (!start.isValid() || !end.isValid())
        return CheckText::tr("an interval needs both startDate and endDate as dates");
    // Moments are compared, not clock readings: a start at 10:00+02:00 and an end at 09:00Z on the
    // same day are in order, since the start is 08:00 UTC. Equal dates are accepted.
    if (end < start)
        return CheckText::tr("its endDate lies before its startDate");
    return {};
}

void checkRelevantDates(const QJsonObject &pass, FindingList &findings)
{
    const QJsonArray dates = pass.value(QLatin1String("relevantDates")).toArray();
    // Each problem is named once per entry, up to the list's own bound.
    for (qsizetype i = 0; i < dates.size(); ++i) {
        const QString problem = relevantDateProblem(dates.at(i));
        if (!problem.isEmpty()) {
            findings.warning("relevantDates.invalid", passJsonName,
                elementPath(QStringLiteral("relevantDates"), i),
                CheckText::tr("A wallet ignores this relevant date: %1").arg(problem));
        }
    }
}

} // namespace

void checkLayout(const QJsonObject &pass, FindingList &findings)
{
    const LayoutScheme layout = resolveLayoutScheme(pass);
    checkScheme(pass, layout, findings);
    // Tests the layout the pass ends up with, not the one it asks for: a pass that falls back to
    // another layout gets no time zone warning.
    if (layout.name == semanticBoardingPassScheme)
        checkAirportTimeZones(pass, findings);
    checkFeaturedActions(pass, findings);
    checkRelevantDates(pass, findings);
}

} // namespace Tessary
