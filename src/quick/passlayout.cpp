// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passlayout.h"

#include "colorparser_p.h"
#include "layoutscheme_p.h"
#include "passextras_p.h"
#include "passkeys_p.h"
#include "passmarkup_p.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>
#include <QtGui/QImage>

#include <cmath>

namespace Tessary {

namespace {

constexpr qsizetype maximumFooterItems = 4;
constexpr qsizetype maximumPosterPrimaryFields = 4;
constexpr qsizetype maximumBadges = 6;

QString text(const Pass &pass, const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return pass.lookupMessage(value.toString());
}

QDateTime dateOf(const QJsonValue &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// A moment in the zone it happens in when the pass names a known one, else in the viewer's.
QDateTime inZone(const QDateTime &date, const QString &zone)
{
    if (!date.isValid())
        return date;
    const QByteArray id = zone.toUtf8();
    if (!id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id))
        return date.toTimeZone(QTimeZone(id));
    return date.toLocalTime();
}

// The locale dates and times are shown in. Qt's short times in the C locale have seconds; the
// card's other fields read that locale as American English.
QLocale shownLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : locale;
}

QString timeText(const QDateTime &date)
{
    return date.isValid() ? shownLocale().toString(date.time(), QLocale::ShortFormat) : QString();
}

QString dayText(const QDateTime &date)
{
    return date.isValid() ? shownLocale().toString(date.date(), QLocale::ShortFormat) : QString();
}

// As the pass's own colours read.
QColor colorOf(const QJsonValue &value)
{
    return parseColor(value.toString());
}

// A row of a back section; its link only as the back may open it (PassText.openLink()), so
// that a row never offers a link that is then refused.
QVariantMap item(const QString &label, const QString &value, const QString &link = {})
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value},
        {QStringLiteral("link"), link.isEmpty() ? QString() : PassMarkup::safeLink(link)}};
}

// The event's start as a ticket shows it: its day, or the span of days it lasts, and its time.
QVariantMap eventDates(const QJsonObject &semantics)
{
    const QJsonObject info = semantics.value(QLatin1String("eventStartDateInfo")).toObject();
    if (info.value(QLatin1String("unannounced")).toBool()
        || info.value(QLatin1String("undetermined")).toBool())
        return {{QStringLiteral("day"), PassLayout::tr("To be announced")},
            {QStringLiteral("time"), QString()}};
    const QString zone = info.value(QLatin1String("timeZone")).toString();
    QDateTime start = dateOf(info.value(QLatin1String("date")));
    if (!start.isValid())
        start = dateOf(semantics.value(QLatin1String("eventStartDate")));
    start = inZone(start, zone);
    const QDateTime end = inZone(dateOf(semantics.value(QLatin1String("eventEndDate"))), zone);
    QString day = dayText(start);
    if (end.isValid() && start.isValid() && end.date() > start.date())
        day += QStringLiteral(" – ") + dayText(end);
    const bool withTime = !info.value(QLatin1String("ignoreTimeComponents")).toBool();
    return {{QStringLiteral("day"), day},
        {QStringLiteral("time"), withTime ? timeText(start) : QString()}};
}

// Up to four seat items; a ticket without a seat shows its admission level.
QVariantList seatItems(const Pass &pass, const QJsonObject &semantics)
{
    const QJsonArray seats = semantics.value(QLatin1String("seats")).toArray();
    const QJsonObject seat = seats.at(0).toObject();
    QStringList numbers;
    for (const QJsonValue &value : seats) {
        const QString number = text(pass, value.toObject().value(QLatin1String("seatNumber")));
        if (!number.isEmpty() && numbers.size() < 8)
            numbers.append(number);
    }
    QVariantList items;
    const auto add = [&](const QString &label, const QString &value) {
        if (!value.isEmpty() && items.size() < maximumFooterItems)
            items.append(item(label, value));
    };
    add(PassLayout::tr("Section"), text(pass, seat.value(QLatin1String("seatSection"))));
    add(PassLayout::tr("Row"), text(pass, seat.value(QLatin1String("seatRow"))));
    add(numbers.size() > 1 ? PassLayout::tr("Seats") : PassLayout::tr("Seat"),
        numbers.join(QLatin1String(", ")));
    add(PassLayout::tr("Level"), text(pass, seat.value(QLatin1String("seatLevel"))));
    add(PassLayout::tr("Aisle"), text(pass, seat.value(QLatin1String("seatAisle"))));
    if (items.isEmpty())
        add(PassLayout::tr("Admission"),
            text(pass, semantics.value(QLatin1String("admissionLevel"))));
    return items;
}

QString personName(const QJsonObject &name)
{
    QStringList parts;
    for (const char *key : {"namePrefix", "givenName", "middleName", "familyName", "nameSuffix"}) {
        const QString part = name.value(QLatin1String(key)).toString().trimmed();
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(u' ');
}

// The newest time an airline gave: a current date replaces the original one.
QDateTime flightDate(const QJsonObject &semantics, const char *what)
{
    const QString name = QLatin1String(what) + QLatin1String("Date");
    const QDateTime current = dateOf(semantics.value(QLatin1String("current") + name));
    return current.isValid() ? current : dateOf(semantics.value(QLatin1String("original") + name));
}

QVariantMap airport(
    const Pass &pass, const QJsonObject &semantics, QLatin1String end, const QDateTime &date)
{
    const auto tag
        = [&](const char *name) { return text(pass, semantics.value(end + QLatin1String(name))); };
    return {{QStringLiteral("code"), tag("AirportCode")}, {QStringLiteral("city"), tag("CityName")},
        {QStringLiteral("gate"), tag("Gate")}, {QStringLiteral("terminal"), tag("Terminal")},
        {QStringLiteral("time"), timeText(inZone(date, airportTimeZone(semantics, end)))}};
}

QStringList badges(const Pass &pass, const QJsonObject &semantics)
{
    QStringList list;
    const auto add = [&](const QString &badge) {
        if (!badge.trimmed().isEmpty() && list.size() < maximumBadges)
            list.append(badge.trimmed());
    };
    add(text(pass, semantics.value(QLatin1String("ticketFareClass"))));
    add(text(pass, semantics.value(QLatin1String("priorityStatus"))));
    add(text(pass, semantics.value(QLatin1String("membershipProgramStatus"))));
    const QJsonArray ssrs = semantics.value(QLatin1String("passengerServiceSSRs")).toArray();
    for (const QJsonValue &code : ssrs)
        add(code.toString());
    if (semantics.value(QLatin1String("internationalDocumentsAreVerified")).toBool())
        add(text(
            pass, semantics.value(QLatin1String("internationalDocumentsVerifiedDeclarationName"))));
    return list;
}

QVariantMap fieldItem(const Pass &pass, const QJsonObject &field)
{
    const QJsonValue value = field.value(QLatin1String("value"));
    const QDateTime date = dateOf(value);
    QString shown;
    if (date.isValid() && value.toString().contains(u'T'))
        shown = shownLocale().toString(date.toLocalTime(), QLocale::ShortFormat);
    else
        shown = text(pass, value);
    return item(text(pass, field.value(QLatin1String("label"))), shown);
}

QVariantList fieldItems(const Pass &pass, const QJsonArray &fields, qsizetype count)
{
    QVariantList items;
    for (const QJsonValue &value : fields) {
        if (items.size() == count)
            break;
        const QVariantMap field = fieldItem(pass, value.toObject());
        if (!field.value(QStringLiteral("value")).toString().isEmpty())
            items.append(field);
    }
    return items;
}

QString mailLink(const QString &address)
{
    static const QRegularExpression mail(QStringLiteral(R"re(^[^\s@<>()"]+@[^\s@<>()"]+$)re"));
    return mail.match(address).hasMatch() ? QLatin1String("mailto:") + address : QString();
}

QString phoneLink(const QString &number)
{
    static const QRegularExpression phone(QStringLiteral(R"(^\+?[0-9 ()./-]{3,30}$)"));
    if (!phone.match(number).hasMatch())
        return {};
    QString digits;
    for (const QChar c : number) {
        if (c.isDigit() || c == u'+')
            digits.append(c);
    }
    return QLatin1String("tel:") + digits;
}

struct LinkKey
{
    const char *key;
    const char *caption;
    enum Kind { Web, Mail, Phone } kind = Web;
};

// The event guide's links and the venue's contact, in the order a back lists them.
const std::initializer_list<LinkKey> guideLinks = {
    {"directionsInformationURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Directions")},
    {"parkingInformationURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Parking")},
    {"purchaseParkingURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Buy parking")},
    {"transitInformationURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Public transport")},
    {"bagPolicyURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Bag policy")},
    {"accessibilityURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Accessibility")},
    {"merchandiseURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Merchandise")},
    {"orderFoodURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Order food")},
    {"addOnURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Add-ons")},
    {"transferURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Transfer the ticket")},
    {"sellURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Sell the ticket")},
    {"contactVenueWebsite", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Venue website")},
    {"contactVenueEmail", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Email the venue"),
        LinkKey::Mail},
    {"contactVenuePhoneNumber", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Call the venue"),
        LinkKey::Phone},
};

// The caption of an event guide's link key, or the key itself for one a back does not know.
QString guideCaption(const QString &key)
{
    for (const LinkKey &link : guideLinks) {
        if (key == QLatin1String(link.key))
            return PassLayout::tr(link.caption);
    }
    return key;
}

QVariantList links(const Pass &pass, std::initializer_list<LinkKey> keys)
{
    QVariantList rows;
    for (const LinkKey &key : keys) {
        const QString value = pass.rawValue(QLatin1String(key.key)).toString().trimmed();
        if (value.isEmpty())
            continue;
        const QString link = key.kind == LinkKey::Mail ? mailLink(value)
            : key.kind == LinkKey::Phone               ? phoneLink(value)
                                                       : safeLink(value).toString();
        const QVariantMap row = item(PassLayout::tr(key.caption), value, link);
        if (!row.value(QStringLiteral("link")).toString().isEmpty())
            rows.append(row);
    }
    return rows;
}

QVariantMap section(const QString &title, const QVariantList &rows)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("rows"), rows}};
}

QVariantList extraRows(const Pass &pass, const QList<ExtraField> &fields)
{
    QVariantList rows;
    for (const ExtraField &field : fields)
        rows.append(item(pass.lookupMessage(field.label), pass.lookupMessage(field.value)));
    return rows;
}

QString actionCaption(const QString &type)
{
    static const QHash<QString, const char *> captions = {
        {QStringLiteral("viewSchedule"),
            QT_TRANSLATE_NOOP("Tessary::PassLayout", "View the schedule")},
        {QStringLiteral("watchTrailer"),
            QT_TRANSLATE_NOOP("Tessary::PassLayout", "Watch the trailer")},
        {QStringLiteral("listenToMusic"),
            QT_TRANSLATE_NOOP("Tessary::PassLayout", "Listen to the music")},
        {QStringLiteral("call"), QT_TRANSLATE_NOOP("Tessary::PassLayout", "Call")},
        {QStringLiteral("place"), QT_TRANSLATE_NOOP("Tessary::PassLayout", "Show the place")},
        {QStringLiteral("addToBalance"),
            QT_TRANSLATE_NOOP("Tessary::PassLayout", "Add to the balance")},
        {QStringLiteral("order"), QT_TRANSLATE_NOOP("Tessary::PassLayout", "Order")},
        {QStringLiteral("shop"), QT_TRANSLATE_NOOP("Tessary::PassLayout", "Shop")},
        {QStringLiteral("membershipBenefits"),
            QT_TRANSLATE_NOOP("Tessary::PassLayout", "Membership benefits")},
        {QStringLiteral("bookAppointment"),
            QT_TRANSLATE_NOOP("Tessary::PassLayout", "Book an appointment")},
        {QStringLiteral("bookCar"), QT_TRANSLATE_NOOP("Tessary::PassLayout", "Book a car")},
        {QStringLiteral("bookFlight"), QT_TRANSLATE_NOOP("Tessary::PassLayout", "Book a flight")},
        {QStringLiteral("bookStay"), QT_TRANSLATE_NOOP("Tessary::PassLayout", "Book a stay")},
        {QStringLiteral("viewOffersRewards"),
            QT_TRANSLATE_NOOP("Tessary::PassLayout", "Offers and rewards")},
    };
    const char *caption = captions.value(type, QT_TRANSLATE_NOOP("Tessary::PassLayout", "Open"));
    return PassLayout::tr(caption);
}

QVariantList upcomingSections(const Pass &pass, const QJsonObject &values)
{
    QVariantList sections;
    for (const UpcomingEvent &event : upcomingEvents(values)) {
        QVariantList rows;
        rows.append(item(PassLayout::tr("Date"),
            event.date.isValid()
                ? (event.allDay ? dayText(event.date)
                                : shownLocale().toString(event.date, QLocale::ShortFormat))
                : PassLayout::tr("To be announced")));
        if (!event.venue.isEmpty())
            rows.append(item(PassLayout::tr("Venue"), pass.lookupMessage(event.venue)));
        rows.append(item(PassLayout::tr("State"),
            event.active ? PassLayout::tr("Active") : PassLayout::tr("Not active")));
        rows += extraRows(pass, event.fields);
        for (const auto &link : event.links)
            rows.append(item(
                guideCaption(link.first), link.second.toDisplayString(), link.second.toString()));
        sections.append(section(pass.lookupMessage(event.name), rows));
    }
    return sections;
}

QVariantMap venueSection(const Pass &pass)
{
    const QJsonObject semantics = pass.semanticTags();
    QVariantList rows;
    const auto add = [&](const char *label, const char *key) {
        const QString value = text(pass, semantics.value(QLatin1String(key)));
        if (!value.isEmpty())
            rows.append(item(PassLayout::tr(label), value));
    };
    add(QT_TRANSLATE_NOOP("Tessary::PassLayout", "Venue"), "venueName");
    add(QT_TRANSLATE_NOOP("Tessary::PassLayout", "Region"), "venueRegionName");
    add(QT_TRANSLATE_NOOP("Tessary::PassLayout", "Room"), "venueRoom");
    add(QT_TRANSLATE_NOOP("Tessary::PassLayout", "Entrance"), "venueEntrance");
    const QJsonObject location = semantics.value(QLatin1String("venueLocation")).toObject();
    const QJsonValue latitude = location.value(QLatin1String("latitude"));
    const QJsonValue longitude = location.value(QLatin1String("longitude"));
    if (latitude.isDouble() && longitude.isDouble() && qAbs(latitude.toDouble()) <= 90
        && qAbs(longitude.toDouble()) <= 180) {
        rows.append(item(PassLayout::tr("Location"),
            QLocale().toString(latitude.toDouble(), 'f', 5) + QStringLiteral(", ")
                + QLocale().toString(longitude.toDouble(), 'f', 5)));
    }
    return section(PassLayout::tr("Venue"), rows);
}

} // namespace

/*!
    \class Tessary::PassLayout
    \inmodule TessaryQuick
    \internal
    \brief Tells the card which layout to draw for a pass, and what the newer layouts show.

    Known in QML as the singleton \c PassLayout, which PassCard uses. Newer wallets draw poster
    event tickets, semantic boarding passes and poster generic passes from semantic tags and
    top-level keys rather than from field groups; this type reads those keys leniently, bounded,
    and translated through the pass's catalog. Every function takes a null pass and answers
    empty. Call it in the thread of its pass.
*/

/*!
    Creates the singleton with the given \a parent.
*/
PassLayout::PassLayout(QObject *parent)
    : QObject(parent)
{ }

/*!
    Destroys the object.
*/
PassLayout::~PassLayout() = default;

/*!
    Returns which layout a wallet draws for \a pass, by the same rule the checker uses: a
    \c posterGeneric object wins; else the first entry of \c preferredStyleSchemes the pass
    qualifies for; else its classic style.

    The map holds \c scheme (\c posterEventTicket, \c semanticBoardingPass, \c posterGeneric or
    the classic style key such as \c eventTicket), \c classicStyle (the style key the pass falls
    back to) and \c note, a sentence saying why a layout the pass asked for is not drawn
    (empty when none was refused).
*/
QVariantMap PassLayout::resolve(Tessary::Pass *pass) const
{
    if (!pass)
        return {};
    const LayoutScheme layout = resolveLayoutScheme(newerLayoutValues(*pass));
    QStringList reasons;
    for (const SchemeShortfall &shortfall : layout.shortfalls) {
        const QString what = shortfall.kind == SchemeShortfall::MissingStyle
            ? tr("it has no %1 style").arg(shortfall.key)
            : shortfall.kind == SchemeShortfall::WrongTransit ? tr("it is not for air travel")
            : shortfall.kind == SchemeShortfall::MissingTag
            ? tr("the tag %1 is missing").arg(shortfall.key)
            : tr("the tag %1 is not a %2").arg(shortfall.key, shortfall.expected);
        reasons.append(tr("%1 is not drawn: %2").arg(shortfall.scheme, what));
    }
    return {{QStringLiteral("scheme"), layout.name},
        {QStringLiteral("classicStyle"), layout.classicStyle},
        {QStringLiteral("note"), reasons.join(QLatin1String("; "))}};
}

/*!
    Returns what the front of a poster event ticket shows for \a pass: \c eventName,
    \c venueName, \c venueRegion, \c venueRoom, \c performers (the performer names joined),
    \c awayTeam and \c homeTeam (abbreviations), \c day and \c time of the start (\c day spans
    several days for a longer event), \c eventLogoText, \c seats (up to four \c {label, value}
    items, or the admission level), \c seatSectionColor and \c footerBackgroundColor
    (invalid colours when absent), \c darkenHeader and \c automaticColors.
*/
QVariantMap PassLayout::posterEvent(Tessary::Pass *pass) const
{
    if (!pass)
        return {};
    const QJsonObject semantics = pass->semanticTags();
    const auto tag
        = [&](const char *key) { return text(*pass, semantics.value(QLatin1String(key))); };
    QStringList performers;
    for (const QJsonValue &name : semantics.value(QLatin1String("performerNames")).toArray()) {
        if (performers.size() < 6 && !name.toString().isEmpty())
            performers.append(pass->lookupMessage(name.toString()));
    }
    QVariantMap map = eventDates(semantics);
    map.insert(QStringLiteral("eventName"), tag("eventName"));
    map.insert(QStringLiteral("venueName"), tag("venueName"));
    map.insert(QStringLiteral("venueRegion"), tag("venueRegionName"));
    map.insert(QStringLiteral("venueRoom"), tag("venueRoom"));
    map.insert(QStringLiteral("performers"), performers.join(QLatin1String(", ")));
    const bool sports = semantics.value(QLatin1String("eventType")).toString()
        == QLatin1String("PKEventTypeSports");
    map.insert(QStringLiteral("awayTeam"), sports ? tag("awayTeamAbbreviation") : QString());
    map.insert(QStringLiteral("homeTeam"), sports ? tag("homeTeamAbbreviation") : QString());
    map.insert(QStringLiteral("eventLogoText"),
        text(*pass, pass->rawValue(QLatin1String("eventLogoText"))));
    map.insert(QStringLiteral("seats"), seatItems(*pass, semantics));
    const QJsonArray seats = semantics.value(QLatin1String("seats")).toArray();
    map.insert(QStringLiteral("seatSectionColor"),
        colorOf(seats.at(0).toObject().value(QLatin1String("seatSectionColor"))));
    map.insert(QStringLiteral("footerBackgroundColor"),
        colorOf(pass->rawValue(QLatin1String("footerBackgroundColor"))));
    map.insert(QStringLiteral("darkenHeader"),
        !pass->rawValue(QLatin1String("suppressHeaderDarkening")).toBool());
    map.insert(QStringLiteral("automaticColors"),
        pass->rawValue(QLatin1String("useAutomaticColors")).toBool());
    return map;
}

/*!
    Returns what the front of a semantic boarding pass shows for \a pass: \c flight (airline
    code and number), \c day (the departure's date), \c departure and \c destination (maps of
    \c code, \c city, \c gate, \c terminal and \c time), \c boardingTime, \c passenger, \c seat,
    \c group and \c badges (fare class, status, service requests and the verified documents'
    declaration).

    Every time is shown in its own airport's zone: departure and boarding in the departure's,
    arrival in the destination's (\c departureLocationTimeZone or \c departureAirportTimeZone,
    and the same for the destination). An unknown zone shows the time in the viewer's zone.
*/
QVariantMap PassLayout::semanticBoarding(Tessary::Pass *pass) const
{
    if (!pass)
        return {};
    const QJsonObject semantics = pass->semanticTags();
    const QLatin1String departure("departure");
    const QDateTime departureDate
        = inZone(flightDate(semantics, "Departure"), airportTimeZone(semantics, departure));
    const QJsonValue number = semantics.value(QLatin1String("flightNumber"));
    const QString flight = text(*pass, semantics.value(QLatin1String("airlineCode")))
        + (number.isDouble() ? u' ' + QString::number(number.toInteger()) : QString());
    const QJsonObject seat = semantics.value(QLatin1String("seats")).toArray().at(0).toObject();
    return {{QStringLiteral("flight"), flight.trimmed()},
        {QStringLiteral("day"), dayText(departureDate)},
        {QStringLiteral("departure"),
            airport(*pass, semantics, departure, flightDate(semantics, "Departure"))},
        {QStringLiteral("destination"),
            airport(
                *pass, semantics, QLatin1String("destination"), flightDate(semantics, "Arrival"))},
        {QStringLiteral("boardingTime"),
            timeText(
                inZone(flightDate(semantics, "Boarding"), airportTimeZone(semantics, departure)))},
        {QStringLiteral("passenger"),
            personName(semantics.value(QLatin1String("passengerName")).toObject())},
        {QStringLiteral("seat"), text(*pass, seat.value(QLatin1String("seatNumber")))},
        {QStringLiteral("group"), text(*pass, semantics.value(QLatin1String("boardingGroup")))},
        {QStringLiteral("badges"), badges(*pass, semantics)}};
}

/*!
    Returns what the front of a poster generic pass shows for \a pass, from its
    \c posterGeneric object: \c header (one \c {label, value} item or none), \c primary (up to
    four items; \c title is the first one's value when it has no label, and that item is left
    out of \c primary) and \c footer (one item or none).
*/
QVariantMap PassLayout::posterGeneric(Tessary::Pass *pass) const
{
    if (!pass)
        return {};
    const QJsonObject style = pass->rawValue(posterGenericKey).toObject();
    const auto group = [&](const char *key, qsizetype count) {
        return fieldItems(*pass, style.value(QLatin1String(key)).toArray(), count);
    };
    QVariantList primary = group("primaryFields", maximumPosterPrimaryFields);
    QString title;
    if (!primary.isEmpty()
        && primary.first().toMap().value(QStringLiteral("label")).toString().isEmpty())
        title = primary.takeFirst().toMap().value(QStringLiteral("value")).toString();
    return {{QStringLiteral("header"), group("headerFields", 1)}, {QStringLiteral("title"), title},
        {QStringLiteral("primary"), primary}, {QStringLiteral("footer"), group("footerFields", 1)}};
}

/*!
    Returns the sections a back shows below the back fields for \a pass, each a map of
    \c title and \c rows, a row being a map of \c label, \c value and \c link (a web, mail or
    phone link, or empty): the additional info fields; the upcoming events, one section each
    with its date (or "To be announced"), venue, state, fields and links; the featured actions
    (at most two); the event guide and venue contact of an event ticket; the venue and its
    location; and the airline's services of a boarding pass. Sections without rows are left
    out. Links are only those of the web, mail and phone.
*/
QVariantList PassLayout::backSections(Tessary::Pass *pass) const
{
    if (!pass)
        return {};
    const QJsonObject layout = newerLayoutValues(*pass);
    QVariantList sections;
    const auto add = [&sections](const QVariantMap &section) {
        if (!section.value(QStringLiteral("rows")).toList().isEmpty())
            sections.append(section);
    };
    add(section(tr("Additional Info"), extraRows(*pass, additionalInfoFields(layout))));
    sections += upcomingSections(*pass, layout);
    QVariantList actions;
    for (const FeaturedAction &action : featuredActions(layout))
        actions.append(
            item(actionCaption(action.type), action.url.toDisplayString(), action.url.toString()));
    add(section(tr("Actions"), actions));
    if (pass->type() == Pass::EventTicket) {
        add(section(tr("Event Guide"), links(*pass, guideLinks)));
        add(venueSection(*pass));
    }
    if (pass->type() == Pass::BoardingPass) {
        add(section(tr("Airline Services"),
            links(*pass,
                {{"managementURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Manage the booking")},
                    {"changeSeatURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Change the seat")},
                    {"upgradeURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Upgrade")},
                    {"purchaseAdditionalBaggageURL",
                        QT_TRANSLATE_NOOP("Tessary::PassLayout", "Add baggage")},
                    {"trackBagsURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Track bags")},
                    {"reportLostBagURL",
                        QT_TRANSLATE_NOOP("Tessary::PassLayout", "Report a lost bag")},
                    {"purchaseLoungeAccessURL",
                        QT_TRANSLATE_NOOP("Tessary::PassLayout", "Lounge access")},
                    {"purchaseWifiURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Wi-Fi")},
                    {"entertainmentURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Entertainment")},
                    {"orderFoodURL", QT_TRANSLATE_NOOP("Tessary::PassLayout", "Order food")},
                    {"requestWheelchairURL",
                        QT_TRANSLATE_NOOP("Tessary::PassLayout", "Request a wheelchair")},
                    {"registerServiceAnimalURL",
                        QT_TRANSLATE_NOOP("Tessary::PassLayout", "Register a service animal")},
                    {"transitProviderWebsiteURL",
                        QT_TRANSLATE_NOOP("Tessary::PassLayout", "Airline website")},
                    {"transitProviderEmail",
                        QT_TRANSLATE_NOOP("Tessary::PassLayout", "Email the airline"),
                        LinkKey::Mail},
                    {"transitProviderPhoneNumber",
                        QT_TRANSLATE_NOOP("Tessary::PassLayout", "Call the airline"),
                        LinkKey::Phone}})));
    }
    return sections;
}

/*!
    Returns black or white, whichever reads better on the top of the poster's artwork of
    \a pass, or on its bottom when \a footer is true; an invalid colour when the pass has no
    artwork or background picture. A poster with \c useAutomaticColors draws its texts in
    these colours.
*/
QColor PassLayout::automaticForeground(Tessary::Pass *pass, bool footer) const
{
    if (!pass)
        return {};
    QImage art = pass->localizedImage(QStringLiteral("artwork"), 1);
    if (art.isNull())
        art = pass->localizedImage(QStringLiteral("background"), 1);
    if (art.isNull())
        return {};
    // A small copy is averaged: the tone of a band, not its detail, decides.
    const QImage small = art.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             .scaled(16, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    const int first = footer ? small.height() * 3 / 4 : 0;
    const int last = footer ? small.height() : small.height() / 4;
    qreal red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = first; y < last; ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QColor c = QColor::fromRgb(small.pixel(x, y));
            red += c.redF();
            green += c.greenF();
            blue += c.blueF();
            ++count;
        }
    }
    if (count == 0)
        return {};
    return readableOn(QColor::fromRgbF(red / count, green / count, blue / count));
}

/*!
    Returns black or white, whichever contrasts more with \a colour by its relative luminance,
    as the card picks the texts of a pass that names no foreground colour.
*/
QColor PassLayout::readableOn(const QColor &colour) const
{
    const auto linear
        = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const qreal luminance = 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
    return luminance > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace Tessary
