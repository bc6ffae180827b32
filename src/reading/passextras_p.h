// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "layoutscheme_p.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace Tessary {

// The pass.json keys newer wallets show beside the card, read leniently: an entry of the wrong
// shape is skipped, and the lists are bounded so that a hostile pass cannot make a view lay out
// thousands of rows.
inline constexpr qsizetype maximumUpcomingEvents = 50;
inline constexpr qsizetype maximumFeaturedActions = 2;

// A label and a value as a back shows them, untranslated.
struct ExtraField
{
    QString key;
    QString label;
    QString value;
};

struct UpcomingEvent
{
    QString identifier;
    QString name;
    // Invalid when the date is to be announced.
    QDateTime date;
    bool allDay = false;
    QString venue;
    bool active = false;
    QList<ExtraField> fields;
    QList<QPair<QString, QUrl>> links;
};

struct FeaturedAction
{
    QString type;
    QUrl url;
};

// Text values of a field array; numbers are written as the pass wrote them.
QList<ExtraField> extraFields(const QJsonArray &fields);
// The additionalInfoFields of the style object that holds the pass's fields.
QList<ExtraField> additionalInfoFields(const QJsonObject &pass);
QList<UpcomingEvent> upcomingEvents(const QJsonObject &pass);
QList<FeaturedAction> featuredActions(const QJsonObject &pass);
// Only https, http and mailto/tel links are kept: a pass's links are shown to be followed.
QUrl safeLink(const QString &text);

// The top-level values that the layout rule and the readers above take, copied from a pass
// that is read by its values (Pass::rawValue()).
template<typename PassType>
QJsonObject newerLayoutValues(const PassType &pass)
{
    QJsonObject object;
    QList<QLatin1String> keys = layoutSchemeKeys();
    keys << QLatin1String("upcomingPassInformation") << QLatin1String("featuredActions");
    for (const QLatin1String key : std::as_const(keys)) {
        const QJsonValue value = pass.rawValue(key);
        if (!value.isUndefined())
            object.insert(key, value);
    }
    return object;
}

} // namespace Tessary
