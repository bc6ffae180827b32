// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/pass.h>

#include <QtCore/QByteArray>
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

// Bytes made from the input and a sound value, so that mutations start from something that
// passes every check instead of failing at the first byte. The first byte chooses how: the rest
// is the result itself; or it is laid over the sound value by exclusive or, from the offset its
// next two bytes give; or the sound value is cut at that offset and the rest appended.
inline QByteArray mutatedFrom(const QByteArray &input, const QByteArray &sound)
{
    const int mode = input.isEmpty() ? 0 : quint8(input.at(0)) % 3;
    if (mode == 0 || input.size() < 3)
        return input.mid(1);
    const qsizetype offset
        = ((quint8(input.at(1)) << 8) | quint8(input.at(2))) % qMax<qsizetype>(1, sound.size());
    const QByteArray rest = input.mid(3);
    if (mode == 2)
        return sound.left(offset) + rest;
    QByteArray result = sound;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (offset + i < result.size())
            result[offset + i] = char(result.at(offset + i) ^ rest.at(i));
        else
            result.append(rest.at(i));
    }
    return result;
}
