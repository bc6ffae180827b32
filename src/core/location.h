// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/tessary_export.h>

#include <QtCore/QExplicitlySharedDataPointer>
#include <QtCore/QJsonObject>
#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Tessary {

class LocationPrivate;

class TESSARY_EXPORT Location
{
    Q_GADGET
    Q_PROPERTY(double altitude READ altitude CONSTANT)
    Q_PROPERTY(double latitude READ latitude CONSTANT)
    Q_PROPERTY(double longitude READ longitude CONSTANT)
    Q_PROPERTY(QString relevantText READ relevantText CONSTANT)

public:
    Location();
    explicit Location(const QJsonObject &obj);
    // Copying (and so moving) shares the record; declared here because the record is private.
    Location(const Location &other);
    Location &operator=(const Location &other);
    ~Location();

    double latitude() const;
    double longitude() const;
    double altitude() const;
    QString relevantText() const;

private:
    QExplicitlySharedDataPointer<LocationPrivate> d;
};

} // namespace Tessary
