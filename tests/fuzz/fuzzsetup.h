// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QLoggingCategory>
#include <QtCore/QString>

enum class FuzzLocale { System, Fixed };

// Once per process: silences the given logging rules (every bad input would log) and, for
// targets that format dates and numbers, fixes the locale so that runs can be replayed.
inline void prepareFuzzing(const char *rules, FuzzLocale locale)
{
    static const bool prepared = [&] {
        QLoggingCategory::setFilterRules(QString::fromLatin1(rules));
        if (locale == FuzzLocale::Fixed)
            QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        return true;
    }();
    Q_UNUSED(prepared)
}
