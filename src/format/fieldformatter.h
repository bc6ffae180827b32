// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/field.h>
#include <Tessary/tessaryformat_export.h>

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

namespace Tessary {

// Turns a pass field into display text: displayValue() picks the number or date path by the type
// of the field's value, and an empty result falls back to Field::valueDisplayString().
class FieldFormatterPrivate;

class TESSARY_FORMAT_EXPORT FieldFormatter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale RESET resetLocale NOTIFY localeChanged)
    Q_PROPERTY(
        QString timeZone READ timeZone WRITE setTimeZone RESET resetTimeZone NOTIFY timeZoneChanged)
    Q_PROPERTY(QDateTime now READ now WRITE setNow RESET resetNow NOTIFY nowChanged)

public:
    explicit FieldFormatter(QObject *parent = nullptr);
    ~FieldFormatter() override;

    QLocale locale() const;
    // Pins the locale even when it equals the current default; cached formatters stay valid
    // because their keys carry the locale name.
    void setLocale(const QLocale &locale);
    void resetLocale();
    QString timeZone() const;
    void setTimeZone(const QString &timeZone);
    void resetTimeZone();
    QDateTime now() const;
    void setNow(const QDateTime &now);
    void resetNow();

    QString displayValue(const Tessary::Field &field) const;

Q_SIGNALS:
    void localeChanged();
    void timeZoneChanged();
    void nowChanged();

private:
    QString displayNumber(const Field &field, double number) const;
    // Subtracts today's Julian day in the viewer's zone from the field's day in its own: 1 gives
    // "Tomorrow", 3 the plain date.
    QString displayDateTime(const Field &field, const QDateTime &dateTime) const;

    // Const display methods still fill the caches behind this pointer.
    std::unique_ptr<FieldFormatterPrivate> d;
};

} // namespace Tessary
