// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/pass.h>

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

// Reads what a loaded pass offers, so that each target reaches the parsing behind every accessor.
inline void readEverything(const Tessary::Pass &pass)
{
    (void)pass.description();
    (void)pass.organizationName();
    (void)pass.logoText();
    (void)pass.passUpdateUrl();
    (void)pass.isVoided();
    (void)pass.expirationDate();
    (void)pass.backgroundColor();
    (void)pass.labelColor();
    (void)pass.preferredStyleSchemes();
    for (const Tessary::Field &field : pass.fields()) {
        (void)field.label();
        (void)field.valueDisplayString();
        (void)field.changeMessage();
        (void)field.isRichText();
        (void)field.textAlignment();
    }
    (void)pass.fieldsVariantMap();
    (void)pass.auxiliaryFieldsRowCount();
    for (const Tessary::Barcode &barcode : pass.barcodes())
        (void)barcode.alternativeText();
    for (const Tessary::Seat &seat : pass.seats())
        (void)seat.asAirplaneSeat();
    for (const Tessary::Location &location : pass.locations())
        (void)location.latitude();
    (void)pass.maximumDistance();
    for (uint ratio : {0u, 1u, 2u, 3u, 4000000000u})
        (void)pass.icon(ratio);
    (void)pass.hasStrip();
}
