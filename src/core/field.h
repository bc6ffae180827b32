// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/tessary_export.h>

#include <QtCore/QExplicitlySharedDataPointer>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace Tessary {

// Presents one field, built from a JSON object and its pass, as a small value whose properties
// Qt's meta-object system can read. The public accessors are const, and the only data member is a
// pointer to a reference-counted record.
class FieldPrivate;
class Pass;

class TESSARY_EXPORT Field
{
    Q_GADGET
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QVariant value READ value CONSTANT)
    Q_PROPERTY(QString valueDisplayString READ valueDisplayString CONSTANT)
    Q_PROPERTY(QString changeMessage READ changeMessage CONSTANT)
    Q_PROPERTY(Qt::Alignment textAlignment READ textAlignment CONSTANT)
    Q_PROPERTY(QString currencyCode READ currencyCode CONSTANT)
    Q_PROPERTY(int row READ row CONSTANT)
    Q_PROPERTY(bool isRichText READ isRichText CONSTANT)

public:
    Field();
    Field(const QJsonObject &obj, const Pass *pass);
    Field(const Field &other);
    Field(Field &&other) noexcept;
    // With no move assignment declared, assigning from a temporary comes here too.
    Field &operator=(const Field &other);
    // Needs the complete FieldPrivate, which is only forward-declared here, so it can't be
    // defaulted inside the class.
    ~Field();

    QString key() const;
    QString label() const;
    QVariant value() const;
    QString valueDisplayString() const;
    QString changeMessage() const;
    Qt::Alignment textAlignment() const;
    QString currencyCode() const;
    int row() const;
    bool isRichText() const;

    QJsonValue rawValue(QStringView key) const;
    QJsonValue rawValue(QLatin1String key) const;

private:
    // Never detaches by itself and gives non-const access even in const methods: a write through
    // it shows in every Field sharing the record.
    QExplicitlySharedDataPointer<FieldPrivate> d;
};

} // namespace Tessary
