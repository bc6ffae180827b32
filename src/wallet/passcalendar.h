// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessarywallet_export.h"

#include <Tessary/pass.h>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

namespace Tessary {

// The static functions take Pass objects from C++; the invokable ones take QObject, QVariant and
// QUrl arguments, so that QML can call them on the singleton ForeignPassCalendar registers.
class TESSARY_WALLET_EXPORT PassCalendar : public QObject
{
    Q_OBJECT

public:
    explicit PassCalendar(QObject *parent = nullptr);
    ~PassCalendar() override;

    static bool hasEvent(const Pass &pass);
    // The default stamp is evaluated anew at each call, so a caller that needs the same stamp
    // across calls must give one.
    static QByteArray toICalendar(const QList<const Pass *> &passes,
        const QDateTime &stamp = QDateTime::currentDateTimeUtc());
    static bool saveFile(
        const QList<const Pass *> &passes, const QString &fileName, QString *error = nullptr);

    Q_INVOKABLE bool hasEvent(QObject *pass) const;
    Q_INVOKABLE QString save(const QVariant &passes, const QUrl &file) const;
    Q_INVOKABLE QString fileName(const QVariant &passes) const;
};

} // namespace Tessary
