// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessaryquick_export.h"

#include <Tessary/field.h>

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqml.h>

#include <memory>
#include <optional>

namespace Tessary {

// Gives QML the display text of a pass field, with a locale, time zone and current time that can
// each be set, reset and watched for changes. Numbers and dates have private helpers of their own.
class TESSARYQUICK_EXPORT FieldFormatter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale RESET resetLocale NOTIFY localeChanged)
    Q_PROPERTY(
        QString timeZone READ timeZone WRITE setTimeZone RESET resetTimeZone NOTIFY timeZoneChanged)
    Q_PROPERTY(QDateTime now READ now WRITE setNow RESET resetNow NOTIFY nowChanged)
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FieldFormatter(QObject *parent = nullptr);
    // Cache is only declared in this header, so the destructor must be defined where Cache is
    // complete, or unique_ptr cannot delete it.
    ~FieldFormatter() override;

    QLocale locale() const;
    void setLocale(const QLocale &locale);
    void resetLocale();
    QString timeZone() const;
    void setTimeZone(const QString &timeZone);
    void resetTimeZone();
    QDateTime now() const;
    void setNow(const QDateTime &now);
    void resetNow();

    // Not invokable, so QML calls reach the QVariant overload.
    QString displayValue(const Tessary::Field &field) const;
    Q_INVOKABLE QString displayValue(const QVariant &field) const;

Q_SIGNALS:
    void localeChanged();
    void timeZoneChanged();
    void nowChanged();

private:
    QString displayNumber(const Field &field, double number) const;
    QString displayDateTime(const Field &field, const QDateTime &dateTime) const;

    struct Cache;

    // An empty optional keeps "no locale set" distinct from a set locale that equals the default.
    std::optional<QLocale> m_locale;
    QString m_timeZone;
    QDateTime m_now;
    std::unique_ptr<Cache> m_cache;
};

} // namespace Tessary
