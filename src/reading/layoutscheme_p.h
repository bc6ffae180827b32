// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QLatin1String>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QStringList>
#include <QtCore/QString>

namespace Tessary {

// Something a pass lacks for a layout it asks for.
struct SchemeShortfall
{
    enum Kind {
        // key names the style object the layout is drawn from
        MissingStyle,
        // key names a semantic tag (or one of two spellings, "a|b")
        MissingTag,
        // key names a semantic tag whose JSON value is of another type; expected says which
        WrongType,
        // boardingPass.transitType names another kind of transit than the layout's
        WrongTransit,
    };
    QString scheme;
    Kind kind = MissingTag;
    QString key;
    QString expected;
};

// Which layout a wallet draws for a pass, by one rule for the card and the checker: a
// posterGeneric object wins; else the first entry of preferredStyleSchemes the pass qualifies
// for; else the classic style.
struct LayoutScheme
{
    // "posterEventTicket", "semanticBoardingPass", "posterGeneric" or the classic style key;
    // empty for a pass with no style at all.
    QString name;
    // The classic style key the pass falls back to on wallets without the layout; empty for a
    // poster generic pass without one.
    QString classicStyle;
    // Why each layout the pass asked for, before the one drawn, was not drawn.
    QList<SchemeShortfall> shortfalls;

    bool isPoster() const { return name.startsWith(QLatin1String("poster")); }
};

// The reasons each refused layout was not drawn, as describe() words each shortfall, one entry
// per layout in the order the pass asked for them.
template<typename Describe>
QList<QPair<QString, QStringList>> reasonsByScheme(const LayoutScheme &layout, Describe describe)
{
    QList<QPair<QString, QStringList>> reasons;
    for (const SchemeShortfall &shortfall : layout.shortfalls) {
        if (reasons.isEmpty() || reasons.last().first != shortfall.scheme)
            reasons.append({shortfall.scheme, {}});
        reasons.last().second.append(describe(shortfall));
    }
    return reasons;
}

inline constexpr QLatin1String posterEventTicketScheme("posterEventTicket");
inline constexpr QLatin1String semanticBoardingPassScheme("semanticBoardingPass");

LayoutScheme resolveLayoutScheme(const QJsonObject &pass);
// What the pass lacks for one of the two semantic layouts; empty when it qualifies, and for
// every other name.
QList<SchemeShortfall> schemeShortfalls(const QJsonObject &pass, QLatin1String scheme);
// The top-level keys the rule reads, for callers that hold a pass only by its values.
QList<QLatin1String> layoutSchemeKeys();
// The time-zone tag of a semantic boarding pass's departure or destination, under either of
// the spellings issuers write; empty when there is none.
QString airportTimeZone(const QJsonObject &semantics, QLatin1String end);

} // namespace Tessary
