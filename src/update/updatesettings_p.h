// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/passchecker.h>

#include <QtCore/QPointer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QSslConfiguration>

namespace Tessary {

// What an update is allowed to do; each reply takes a copy when it starts, so that changing
// the updater's settings does not change requests under way.
struct UpdateSettings
{
    QPointer<QNetworkAccessManager> manager;
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    bool allowLocalHttp = false;
    int timeout = 30 * 1000;
    qint64 maximumSize = 16 * 1024 * 1024;
    int maximumRedirects = 3;
    bool reportFailures = false;
    PassChecker checker;
};

} // namespace Tessary
