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
    \brief One label and value of a pass, with its formatting and change message.

    \note Field is \reentrant and an implicitly shared, immutable value: copies may be passed to
    and read from any thread at once. A field holds the translations of its pass itself, so it
    gives the same results after its pass is deleted.
*/

Field::Field()
    : d(new FieldPrivate)
{ }

Field::Field(const QJsonObject &obj, const Pass *pass)
    : d(new FieldPrivate)
{
    if (pass)
        d->catalog = PassPrivate::get(pass)->catalog;
    d->obj = obj;
}

Field::Field(const Field &other) = default;

Field::Field(Field &&other) noexcept = default;

Field &Field::operator=(const Field &other) = default;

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

QString Field::key() const
{
    return d->obj.value(QLatin1String("key")).toString();
}

QString Field::label() const
{
    if (!d->catalog)
        return {};
    return d->catalog->message(d->obj.value(QLatin1String("label")).toString());
}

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

QString Field::currencyCode() const
{
    return d->obj.value(QLatin1String("currencyCode")).toString();
}

int Field::row() const
{
    return d->obj.value(QLatin1String("row")).toInt(0);
}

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

} // namespace Tessary
