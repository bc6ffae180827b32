// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "field.h"
#include "field_p.h"
#include "pass.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtGui/QGuiApplication>

#include <cmath>

namespace Tessary {

Field::Field()
    : d(new FieldPrivate)
{ }

Field::Field(const QJsonObject &obj, const Pass *pass)
    : d(new FieldPrivate)
{
    d->pass = pass;
    d->obj = obj;
}

Field::Field(const Field &other) = default;

Field::Field(Field &&other) noexcept = default;

Field &Field::operator=(const Field &other) = default;

Field::~Field() = default;

namespace {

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

} // namespace

QString Field::key() const
{
    return d->obj.value(QLatin1String("key")).toString();
}

QString Field::label() const
{
    if (!d->pass)
        return {};
    return d->pass->lookupMessage(d->obj.value(QLatin1String("label")).toString());
}

QVariant Field::value() const
{
    if (!d->pass)
        return {};
    QJsonValue value = d->obj.value(QLatin1String("attributedValue"));
    if (value.isUndefined())
        value = d->obj.value(QLatin1String("value"));

    if (value.isString()) {
        const QString text = d->pass->lookupMessage(value.toString());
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
    if (!d->pass)
        return {};
    QString message
        = d->pass->lookupMessage(d->obj.value(QLatin1String("changeMessage")).toString());
    if (message.contains(QLatin1String("%@")))
        message.replace(QLatin1String("%@"), valueDisplayString(), Qt::CaseSensitive);
    return message;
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
