// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "field.h"
#include "field_p.h"
#include "pass_p.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtGui/QGuiApplication>

#include <cmath>

namespace Tessary {

/*!
    \class Tessary::Field
    \inmodule Tessary
    \inheaderfile Tessary/field.h
    \brief One field of a pass: a label and a value shown on the front or back.

    Fields come from Pass::headerFields(), Pass::primaryFields() and the other field lists, or
    from Pass::field(). Each accessor reads the field's JSON object when it is called. Texts
    (label(), a string value() and changeMessage()) come translated through the pass's catalog;
    dates, numbers and currencies in valueDisplayString() are formatted with the default
    QLocale of the moment.

    Field is an implicitly shared, immutable value: copying is cheap. All properties are
    read-only and constant.

    \reentrant
    A Field stays valid after the pass it came from is deleted.
*/

/*!
    Constructs an empty field: key(), label(), valueDisplayString() and changeMessage() are
    empty, value() is invalid, row() is 0 and textAlignment() follows the layout direction.
*/
Field::Field()
    : d(new FieldPrivate)
{ }

/*!
    Constructs a field from its JSON object \a obj, translating through the catalog of
    \a pass. Applications get their fields from Pass instead. With a null \a pass, label(),
    value() and changeMessage() are empty.
*/
Field::Field(const QJsonObject &obj, const Pass *pass)
    : d(new FieldPrivate)
{
    if (pass)
        d->catalog = PassPrivate::get(pass)->catalog;
    d->obj = obj;
}

/*!
    Constructs a copy of \a other; both share one record.
*/
Field::Field(const Field &other) = default;

/*!
    Move-constructs a field from \a other, which may afterwards only be assigned to or
    destroyed.
*/
Field::Field(Field &&other) noexcept = default;

/*!
    Makes this field a copy of \a other and returns a reference to it.
*/
Field &Field::operator=(const Field &other) = default;

/*!
    Destroys the field.
*/
Field::~Field() = default;

namespace {

// Bounds a change message with its value substituted.
constexpr qsizetype maximumChangeMessageLength = 65536;

bool isStyle(const QJsonValue &style, QLatin1String name)
{
    return style.isString() && style.toString() == name;
}

QString dateTimeDisplayString(const QDateTime &dt, const QJsonObject &obj)
{
    const QJsonValue dateStyle = obj.value(QLatin1String("dateStyle"));
    const QJsonValue timeStyle = obj.value(QLatin1String("timeStyle"));
    const QLatin1String none("PKDateStyleNone");
    const QLocale::FormatType format = isStyle(dateStyle, QLatin1String("PKDateStyleLong"))
            || isStyle(dateStyle, QLatin1String("PKDateStyleFull"))
        ? QLocale::LongFormat
        : QLocale::ShortFormat;

    const QLocale locale;
    if (isStyle(timeStyle, none) || (timeStyle.isUndefined() && !dateStyle.isUndefined()))
        return locale.toString(dt.date(), format);
    if (isStyle(dateStyle, none) || (dateStyle.isUndefined() && !timeStyle.isUndefined()))
        return locale.toString(dt.time(), QLocale::ShortFormat);
    return locale.toString(dt, format);
}

QString numberDisplayString(double n)
{
    double integral = 0;
    const double fraction = std::modf(n, &integral);
    if (fraction != 0 || std::isnan(fraction))
        return QString::number(n, 'f', 6);
    // Beyond the range of qint64 the cast would be undefined; infinities print as "inf".
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (integral >= -limit && integral < limit)
        return QString::number(qint64(integral));
    return QString::number(integral, 'f', 0);
}

// Appends as much of text as fits under maximumChangeMessageLength; false once full.
bool appendBounded(QString &result, QStringView text)
{
    const qsizetype room = maximumChangeMessageLength - result.size();
    result.append(text.first(qMin(room, text.size())));
    return text.size() < room;
}

// Every "%@" becomes the value; the result is cut off at the bound, so that many placeholders
// and a long value cannot make it grow without limit.
QString substituteValue(QStringView message, const QString &value)
{
    QString result;
    qsizetype from = 0;
    for (qsizetype at = message.indexOf(u"%@"); at >= 0; at = message.indexOf(u"%@", from)) {
        if (!appendBounded(result, message.sliced(from, at - from))
            || !appendBounded(result, value))
            return result;
        from = at + 2;
    }
    appendBounded(result, message.sliced(from));
    return result;
}

} // namespace

/*!
    \property Tessary::Field::key
    \brief The key that identifies the field within its pass, untranslated.

    Empty when \c key is missing or is not a string.

    \sa Pass::field()
*/
QString Field::key() const
{
    return d->obj.value(QLatin1String("key")).toString();
}

/*!
    \property Tessary::Field::label
    \brief The label of the field, translated; empty when it has none.
*/
QString Field::label() const
{
    if (!d->catalog)
        return {};
    return d->catalog->message(d->obj.value(QLatin1String("label")).toString());
}

/*!
    \property Tessary::Field::value
    \brief The value of the field, typed.

    Taken from \c attributedValue when present (of any JSON type), else from \c value. A string
    is translated first; a translated text that is an ISO 8601 date and time gives a QDateTime,
    any other text a QString. A JSON number gives a \c double. Booleans, null, arrays, objects
    and a missing value give an invalid QVariant.

    \sa valueDisplayString()
*/
QVariant Field::value() const
{
    if (!d->catalog)
        return {};
    QJsonValue value = d->obj.value(QLatin1String("attributedValue"));
    if (value.isUndefined())
        value = d->obj.value(QLatin1String("value"));

    if (value.isString()) {
        const QString text = d->catalog->message(value.toString());
        const QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
        if (dt.isValid())
            return dt;
        return text;
    }
    if (value.isDouble())
        return value.toDouble();
    return {};
}

/*!
    \property Tessary::Field::valueDisplayString
    \brief The value formatted for display.

    A date follows the field's \c dateStyle and \c timeStyle with the default QLocale: the date
    alone, the time alone (always short) or both, long for \c PKDateStyleLong and
    \c PKDateStyleFull, short otherwise. A number with a currencyCode() is a currency amount of
    the locale; a whole number without one is written without a fraction, any other with six
    decimals, both without locale grouping. A text loses its surrounding white space. Empty for
    an invalid value().
*/
QString Field::valueDisplayString() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return dateTimeDisplayString(v.toDateTime(), d->obj);
    case QMetaType::Double: {
        const double n = v.toDouble();
        const QString code = currencyCode();
        if (!code.isEmpty())
            return QLocale().toCurrencyString(n, code, -1);
        return numberDisplayString(n);
    }
    default:
        return v.toString().trimmed();
    }
}

/*!
    \property Tessary::Field::changeMessage
    \brief The text to show when the field's value changes, translated, with every \c %@
    replaced by valueDisplayString().

    Empty when the field has no \c changeMessage.
*/
QString Field::changeMessage() const
{
    if (!d->catalog)
        return {};
    const QString message
        = d->catalog->message(d->obj.value(QLatin1String("changeMessage")).toString());
    if (!message.contains(QLatin1String("%@")))
        return message;
    return substituteValue(message, valueDisplayString());
}

/*!
    \property Tessary::Field::textAlignment
    \brief The horizontal alignment of the field's text.

    Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight for \c PKTextAlignmentLeft,
    \c PKTextAlignmentCenter and \c PKTextAlignmentRight. Any other or no value gives the
    natural alignment: left for a left-to-right application, right for a right-to-left one,
    read from QGuiApplication::layoutDirection() on each call.
*/
Qt::Alignment Field::textAlignment() const
{
    const QString alignment = d->obj.value(QLatin1String("textAlignment")).toString();
    if (alignment == QLatin1String("PKTextAlignmentLeft"))
        return Qt::AlignLeft;
    if (alignment == QLatin1String("PKTextAlignmentCenter"))
        return Qt::AlignHCenter;
    if (alignment == QLatin1String("PKTextAlignmentRight"))
        return Qt::AlignRight;
    return QGuiApplication::layoutDirection() == Qt::LeftToRight ? Qt::AlignLeft : Qt::AlignRight;
}

/*!
    \property Tessary::Field::currencyCode
    \brief The ISO 4217 currency code of a numeric value, such as \c EUR; empty when none.
*/
QString Field::currencyCode() const
{
    return d->obj.value(QLatin1String("currencyCode")).toString();
}

/*!
    \property Tessary::Field::row
    \brief The auxiliary row the field belongs to; 0 when \c row is missing or no whole number.

    \sa Pass::auxiliaryFieldsInRow()
*/
int Field::row() const
{
    return d->obj.value(QLatin1String("row")).toInt(0);
}

/*!
    \property Tessary::Field::isRichText
    \brief Whether the text value looks like HTML and is best shown as rich text.

    True for a string value() whose first \c < is followed by a letter or \c /, or, when it
    has no such tag, one that contains \c &. False for dates, numbers and invalid values.
*/
bool Field::isRichText() const
{
    const QVariant v = value();
    if (v.typeId() != QMetaType::QString)
        return false;
    const QString s = v.toString();
    if (s.isEmpty())
        return false;
    // Markup starts with a tag; without one, an entity is the only hint.
    const qsizetype lessThan = s.indexOf(u'<');
    if (lessThan >= 0 && lessThan < s.size() - 2) {
        const QChar next = s.at(lessThan + 1);
        return next.isLetter() || next == u'/';
    }
    return s.contains(u'&');
}

/*!
    Returns the value of the field's JSON object under \a key, as stored: untranslated and
    unconverted, such as \c numberStyle or \c ignoresTimeZone, which the field has no
    accessor for. Returns an undefined QJsonValue when there is no such key.

    \sa Pass::rawValue()
*/
QJsonValue Field::rawValue(QStringView key) const
{
    return d->obj.value(key);
}

/*!
    \overload

    Looks up \a key given as a Latin-1 string.
*/
QJsonValue Field::rawValue(QLatin1String key) const
{
    return d->obj.value(key);
}

} // namespace Tessary
