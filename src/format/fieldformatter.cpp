// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "fieldformatter.h"

#include <QtCore/QJsonValue>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/numberformatter.h>
#include <unicode/rbnf.h>
#include <unicode/reldatefmt.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Tessary {

namespace {

icu::UnicodeString toIcu(QStringView text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// Language, script and territory as Qt holds them, so that ICU picks the same variant.
icu::Locale toIcu(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return icu::Locale("en_US_POSIX");
    QString tag = QLocale::languageToCode(locale.language());
    if (locale.script() != QLocale::AnyScript)
        tag += QLatin1Char('-') + QLocale::scriptToCode(locale.script());
    if (locale.territory() != QLocale::AnyTerritory)
        tag += QLatin1Char('-') + QLocale::territoryToCode(locale.territory());
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale result = icu::Locale::forLanguageTag(tag.toLatin1().constData(), status);
    return U_SUCCESS(status) ? result : icu::Locale::getRoot();
}

bool isString(const QJsonValue &value, const char *text)
{
    return value.isString() && value.toString() == QLatin1String(text);
}

// A style key's ICU style; nullopt when the key is absent. Unknown texts read as short, as
// the core library reads them.
std::optional<icu::DateFormat::EStyle> dateStyle(const QJsonValue &value)
{
    if (value.isUndefined())
        return std::nullopt;
    if (isString(value, "PKDateStyleNone"))
        return icu::DateFormat::kNone;
    if (isString(value, "PKDateStyleMedium"))
        return icu::DateFormat::kMedium;
    if (isString(value, "PKDateStyleLong"))
        return icu::DateFormat::kLong;
    if (isString(value, "PKDateStyleFull"))
        return icu::DateFormat::kFull;
    return icu::DateFormat::kShort;
}

struct DateTimeStyles
{
    icu::DateFormat::EStyle date = icu::DateFormat::kShort;
    icu::DateFormat::EStyle time = icu::DateFormat::kShort;
};

// The same choice of date, time or both as Field::valueDisplayString(): a missing style hides
// its part when the other is given, and something is always shown.
DateTimeStyles dateTimeStyles(const Field &field)
{
    const auto date = dateStyle(field.rawValue(QLatin1String("dateStyle")));
    const auto time = dateStyle(field.rawValue(QLatin1String("timeStyle")));
    DateTimeStyles styles;
    if (!date && !time)
        return styles;
    styles.date = date.value_or(icu::DateFormat::kNone);
    styles.time = time.value_or(icu::DateFormat::kNone);
    if (styles.date == icu::DateFormat::kNone && styles.time == icu::DateFormat::kNone)
        styles.date = icu::DateFormat::kShort;
    return styles;
}

std::unique_ptr<icu::TimeZone> fixedOffsetZone(int offsetSeconds)
{
    const int minutes = std::abs(offsetSeconds) / 60;
    QString id = QStringLiteral("GMT");
    if (minutes != 0) {
        id += QLatin1Char(offsetSeconds < 0 ? '-' : '+')
            + QStringLiteral("%1:%2")
                  .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                  .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return std::make_unique<icu::SimpleTimeZone>(offsetSeconds * 1000, toIcu(id));
}

std::unique_ptr<icu::TimeZone> namedZone(const QString &id)
{
    if (!id.isEmpty()) {
        std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(toIcu(id)));
        if (zone && *zone != icu::TimeZone::getUnknown())
            return zone;
    }
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault());
}

int32_t julianDay(UDate moment, const icu::TimeZone &zone)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(zone, status);
    calendar.setTime(moment, status);
    const int32_t day = calendar.get(UCAL_JULIAN_DAY, status);
    return U_SUCCESS(status) ? day : 0;
}

// "Today", "Tomorrow", "Yesterday" and, where the language has a word for them, the days
// after and before those; empty for any other distance.
QString relativeDay(int32_t days, const icu::RelativeDateTimeFormatter *formatter)
{
    UDateDirection direction;
    switch (days) {
    case -2:
        direction = UDAT_DIRECTION_LAST_2;
        break;
    case -1:
        direction = UDAT_DIRECTION_LAST;
        break;
    case 0:
        direction = UDAT_DIRECTION_THIS;
        break;
    case 1:
        direction = UDAT_DIRECTION_NEXT;
        break;
    case 2:
        direction = UDAT_DIRECTION_NEXT_2;
        break;
    default:
        return QString();
    }
    if (!formatter)
        return QString();
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    formatter->format(direction, UDAT_ABSOLUTE_DAY, text, status);
    return U_SUCCESS(status) ? fromIcu(text) : QString();
}

QString format(icu::DateFormat *formatter, std::unique_ptr<icu::TimeZone> zone, UDate moment)
{
    if (!formatter)
        return QString();
    // ISO 8601 dates are Gregorian all the way back; ICU's calendar turns Julian before 1582.
    std::unique_ptr<icu::Calendar> calendar(formatter->getCalendar()->clone());
    if (auto *gregorian = dynamic_cast<icu::GregorianCalendar *>(calendar.get())) {
        UErrorCode status = U_ZERO_ERROR;
        gregorian->setGregorianChange(U_DATE_MIN, status);
        if (U_SUCCESS(status))
            formatter->adoptCalendar(calendar.release());
    }
    formatter->adoptTimeZone(zone.release());
    icu::UnicodeString text;
    formatter->format(moment, text);
    return fromIcu(text);
}

// The time pattern of a time style, and the pattern by which the language joins a date
// ({1}) and a time ({0}).
struct RelativePatterns
{
    icu::UnicodeString time;
    icu::UnicodeString dateTime;
};

std::optional<RelativePatterns> relativePatterns(
    icu::DateFormat::EStyle timeStyle, const icu::Locale &locale)
{
    if (timeStyle == icu::DateFormat::kNone)
        return std::nullopt;
    std::unique_ptr<icu::DateFormat> time(icu::DateFormat::createTimeInstance(timeStyle, locale));
    const auto *simple = dynamic_cast<const icu::SimpleDateFormat *>(time.get());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (!simple || U_FAILURE(status))
        return std::nullopt;
    RelativePatterns patterns;
    simple->toPattern(patterns.time);
    patterns.dateTime = generator->getDateTimeFormat();
    return patterns;
}

// The relative day in place of the date, joined to the time the way the language joins a
// date and a time.
QString formatRelative(const QString &day, const std::optional<RelativePatterns> &patterns,
    const icu::Locale &locale, std::unique_ptr<icu::TimeZone> zone, UDate moment)
{
    if (!patterns)
        return day;
    icu::UnicodeString quotedDay = toIcu(day);
    quotedDay.findAndReplace(icu::UnicodeString(u"'"), icu::UnicodeString(u"''"));
    icu::UnicodeString pattern = patterns->dateTime;
    pattern.findAndReplace(icu::UnicodeString(u"{0}"), patterns->time);
    pattern.findAndReplace(icu::UnicodeString(u"{1}"),
        icu::UnicodeString(u"'") + quotedDay + icu::UnicodeString(u"'"));
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat joined(pattern, locale, status);
    if (U_FAILURE(status))
        return day;
    return format(&joined, std::move(zone), moment);
}

bool isCurrencyCode(const QString &code)
{
    if (code.size() != 3)
        return false;
    return std::all_of(code.begin(), code.end(),
        [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); });
}

QString spellOut(double number, const icu::RuleBasedNumberFormat *formatter)
{
    if (!formatter)
        return QString();
    icu::UnicodeString text;
    formatter->format(number, text);
    return fromIcu(text);
}

QString formatNumber(
    const icu::number::LocalizedNumberFormatter &formatter, double number, UErrorCode &status)
{
    const icu::UnicodeString text = formatter.formatDouble(number, status).toString(status);
    return U_SUCCESS(status) ? fromIcu(text) : QString();
}

} // namespace

// ICU's formatters take far longer to make than to use. Each formatter keeps the ones its
// locales and styles asked for, by the ICU locale's name; ICU's formatting objects are not
// for several threads at once, and a FieldFormatter is used from one thread.
class FieldFormatterPrivate
{
public:
    // Unset: the default QLocale of the moment.
    std::optional<QLocale> fixedLocale;
    QString timeZone;
    QDateTime now;

    // Enough for the locales and styles a program shows; past it the cache starts afresh.
    static constexpr size_t maximumEntries = 64;

    // Copied for each use: formatting sets the copy's calendar and time zone.
    std::map<std::string, std::unique_ptr<icu::DateFormat>> dateTime;
    std::map<std::string, std::optional<RelativePatterns>> relativeTimes;
    std::map<std::string, std::unique_ptr<icu::RelativeDateTimeFormatter>> relativeDays;
    std::map<std::string, std::unique_ptr<icu::RuleBasedNumberFormat>> spellOut;

    template<typename Value, typename Make>
    static const Value &find(std::map<std::string, Value> &map, const std::string &key, Make make)
    {
        auto it = map.find(key);
        if (it == map.end()) {
            if (map.size() >= maximumEntries)
                map.clear();
            it = map.emplace(key, make()).first;
        }
        return it->second;
    }

    static std::string key(const icu::Locale &locale, int first = 0, int second = 0)
    {
        return std::string(locale.getName()) + '/' + std::to_string(first) + '/'
            + std::to_string(second);
    }

    std::unique_ptr<icu::DateFormat> dateTimeFormat(
        icu::DateFormat::EStyle date, icu::DateFormat::EStyle time, const icu::Locale &locale)
    {
        const auto &prototype = find(dateTime, key(locale, date, time), [&] {
            return std::unique_ptr<icu::DateFormat>(
                icu::DateFormat::createDateTimeInstance(date, time, locale));
        });
        return std::unique_ptr<icu::DateFormat>(prototype ? prototype->clone() : nullptr);
    }

    const std::optional<RelativePatterns> &relative(
        icu::DateFormat::EStyle time, const icu::Locale &locale)
    {
        return find(
            relativeTimes, key(locale, time), [&] { return relativePatterns(time, locale); });
    }

    const icu::RelativeDateTimeFormatter *relativeDay(const icu::Locale &locale)
    {
        return find(relativeDays, key(locale), [&] {
            UErrorCode status = U_ZERO_ERROR;
            auto formatter = std::make_unique<icu::RelativeDateTimeFormatter>(locale, nullptr,
                UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
            return U_SUCCESS(status) ? std::move(formatter) : nullptr;
        }).get();
    }

    const icu::RuleBasedNumberFormat *spellOutFormat(const icu::Locale &locale)
    {
        return find(spellOut, key(locale), [&] {
            UErrorCode status = U_ZERO_ERROR;
            auto formatter
                = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, locale, status);
            return U_SUCCESS(status) ? std::move(formatter) : nullptr;
        }).get();
    }
};

/*!
    \class Tessary::FieldFormatter
    \inmodule TessaryFormat
    \inheaderfile Tessary/fieldformatter.h
    \brief Formats field values the way a wallet shows them on a card.

    Field::valueDisplayString() is exact and locale-neutral where it can be, which suits
    programs; a card instead shows money with the currency's own symbol and number of
    decimals, numbers in the field's \c numberStyle, and dates and times in the field's
    \c dateStyle and \c timeStyle, in the viewer's time zone, with "Today" or "Tomorrow" for a
    field marked \c isRelative. Number words, currency symbols and digits, and date patterns
    come from ICU in the language of \l locale.

    \code
    Tessary::FieldFormatter formatter;
    for (const Tessary::Field &field : pass->auxiliaryFields())
        qInfo() << field.label() << formatter.displayValue(field); // "Price" "€23.40"
    \endcode

    Values that are neither numbers nor dates are shown as Field::valueDisplayString() shows
    them. The class needs Qt Core and ICU only: link \c Tessary::Format. QML knows it as the
    singleton \c FieldFormatter of the \c Tessary module, and the card formats every value
    through it.

    A formatter keeps the ICU formatters it made for later values; use one formatter per
    thread. Like Tessary::Field, it reads the pass a field was taken from, which must outlive
    the call.

    \reentrant
*/

/*!
    \property Tessary::FieldFormatter::locale
    \brief The locale values are formatted for; the default QLocale of the moment unless set.
*/

/*!
    \property Tessary::FieldFormatter::timeZone
    \brief The IANA identifier of the viewer's time zone, such as \c Europe/Vienna.

    Empty, the default, stands for the system's time zone, as does an identifier that is not
    known. Dates of fields with \c ignoresTimeZone, and dates written without a UTC offset,
    keep the wall-clock time they were written with instead.
*/

/*!
    \property Tessary::FieldFormatter::now
    \brief The moment relative days are counted from; invalid, the default, for the clock.
*/

/*!
    \fn void Tessary::FieldFormatter::localeChanged()
    Emitted when \l locale changed.
*/

/*!
    \fn void Tessary::FieldFormatter::timeZoneChanged()
    Emitted when \l timeZone changed.
*/

/*!
    \fn void Tessary::FieldFormatter::nowChanged()
    Emitted when \l now changed.
*/

/*!
    Creates a formatter for the default locale and the system's time zone, with the given
    \a parent.
*/
FieldFormatter::FieldFormatter(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<FieldFormatterPrivate>())
{ }

/*!
    Destroys the formatter.
*/
FieldFormatter::~FieldFormatter() = default;

/*!
    Returns the locale values are formatted for.
*/
QLocale FieldFormatter::locale() const
{
    return d->fixedLocale.value_or(QLocale());
}

/*!
    Formats values for \a locale from now on.
*/
void FieldFormatter::setLocale(const QLocale &locale)
{
    if (d->fixedLocale == locale)
        return;
    d->fixedLocale = locale;
    Q_EMIT localeChanged();
}

/*!
    Follows the default QLocale again.
*/
void FieldFormatter::resetLocale()
{
    if (!d->fixedLocale)
        return;
    d->fixedLocale.reset();
    Q_EMIT localeChanged();
}

/*!
    Returns the viewer's time zone identifier, or an empty string for the system's.
*/
QString FieldFormatter::timeZone() const
{
    return d->timeZone;
}

/*!
    Shows dates in the time zone \a timeZone, an IANA identifier.
*/
void FieldFormatter::setTimeZone(const QString &timeZone)
{
    if (d->timeZone == timeZone)
        return;
    d->timeZone = timeZone;
    Q_EMIT timeZoneChanged();
}

/*!
    Shows dates in the system's time zone again.
*/
void FieldFormatter::resetTimeZone()
{
    setTimeZone(QString());
}

/*!
    Returns the moment relative days are counted from, or an invalid date-time for the clock.
*/
QDateTime FieldFormatter::now() const
{
    return d->now;
}

/*!
    Counts relative days from \a now instead of the clock; an invalid \a now follows the clock.
*/
void FieldFormatter::setNow(const QDateTime &now)
{
    if (d->now == now && d->now.isValid() == now.isValid())
        return;
    d->now = now;
    Q_EMIT nowChanged();
}

/*!
    Counts relative days from the clock again.
*/
void FieldFormatter::resetNow()
{
    setNow(QDateTime());
}

/*!
    Returns the value of \a field as a wallet shows it on a card.

    A number with a \c currencyCode comes with the currency's symbol and as many decimals as
    the currency has (none for JPY, three for KWD). Other numbers follow \c numberStyle:
    \c PKNumberStyleDecimal groups digits, \c PKNumberStylePercent shows 0.035 as 3.5%,
    \c PKNumberStyleScientific uses an exponent and \c PKNumberStyleSpellOut writes the number
    in words; without a style a number has no grouping and at most six decimals.

    A date shows its date and time parts in the styles \c dateStyle and \c timeStyle
    (\c PKDateStyleShort, \c PKDateStyleMedium, \c PKDateStyleLong, \c PKDateStyleFull or
    \c PKDateStyleNone); a missing style hides its part when the other is given. The moment is
    shown in \l timeZone unless \c ignoresTimeZone is true. With \c isRelative true, a date
    within a day or so of \l now is named as such ("Today", "Tomorrow").

    Anything else comes as Field::valueDisplayString() gives it.
*/
QString FieldFormatter::displayValue(const Field &field) const
{
    const QVariant value = field.value();
    if (value.typeId() == QMetaType::Double)
        return displayNumber(field, value.toDouble());
    if (value.typeId() == QMetaType::QDateTime)
        return displayDateTime(field, value.toDateTime());
    return field.valueDisplayString();
}

QString FieldFormatter::displayNumber(const Field &field, double number) const
{
    if (!std::isfinite(number))
        return field.valueDisplayString();
    const icu::Locale where = toIcu(locale());
    const QJsonValue style = field.rawValue(QLatin1String("numberStyle"));
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = icu::number::NumberFormatter::withLocale(where);
    QString text;
    const QString currency = field.currencyCode();
    if (!currency.isEmpty()) {
        // ICU would cut a longer code to its first three letters and show a wrong currency.
        if (!isCurrencyCode(currency))
            return field.valueDisplayString();
        icu::UnicodeString code = toIcu(currency);
        const icu::CurrencyUnit unit(code.getTerminatedBuffer(), status);
        if (U_SUCCESS(status))
            text = formatNumber(formatter.unit(unit), number, status);
    } else if (isString(style, "PKNumberStyleSpellOut") && std::abs(number) < 1e15) {
        // ICU's number words go wrong past 64-bit integers; such numbers stay in digits.
        text = spellOut(number, d->spellOutFormat(where));
    } else if (isString(style, "PKNumberStylePercent")) {
        text = formatNumber(
            formatter.unit(icu::MeasureUnit::getPercent()).scale(icu::number::Scale::powerOfTen(2)),
            number, status);
    } else if (isString(style, "PKNumberStyleScientific")) {
        text
            = formatNumber(formatter.notation(icu::number::Notation::scientific()), number, status);
    } else if (isString(style, "PKNumberStyleDecimal")) {
        text = formatNumber(formatter, number, status);
    } else {
        // Without a style a number is a count or an identifier such as a year: no grouping,
        // and every digit it was written with.
        text = formatNumber(
            formatter.grouping(UNUM_GROUPING_OFF).precision(icu::number::Precision::unlimited()),
            number, status);
    }
    return text.isEmpty() ? field.valueDisplayString() : text;
}

QString FieldFormatter::displayDateTime(const Field &field, const QDateTime &dateTime) const
{
    const icu::Locale where = toIcu(locale());
    const DateTimeStyles styles = dateTimeStyles(field);
    const UDate moment = UDate(dateTime.toMSecsSinceEpoch());
    // A date written without an offset has no other time than the one it states.
    const bool wallClock = field.rawValue(QLatin1String("ignoresTimeZone")).toBool()
        || dateTime.timeSpec() == Qt::LocalTime;
    auto zone = wallClock ? fixedOffsetZone(dateTime.offsetFromUtc()) : namedZone(d->timeZone);

    if (styles.date != icu::DateFormat::kNone
        && field.rawValue(QLatin1String("isRelative")).toBool()) {
        const QDateTime reference = d->now.isValid() ? d->now : QDateTime::currentDateTime();
        const int32_t days = julianDay(moment, *zone)
            - julianDay(UDate(reference.toMSecsSinceEpoch()), *namedZone(d->timeZone));
        const QString day = relativeDay(days, d->relativeDay(where));
        if (!day.isEmpty()) {
            return formatRelative(
                day, d->relative(styles.time, where), where, std::move(zone), moment);
        }
    }
    const std::unique_ptr<icu::DateFormat> formatter
        = d->dateTimeFormat(styles.date, styles.time, where);
    const QString text = format(formatter.get(), std::move(zone), moment);
    return text.isEmpty() ? field.valueDisplayString() : text;
}

} // namespace Tessary
