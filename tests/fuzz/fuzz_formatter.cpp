// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Formats a field as a card shows it, from parts of the input separated by NUL bytes: the
// value (a number when it reads as one, else text, often a date), numberStyle, currencyCode,
// dateStyle, timeStyle, flags (ignoresTimeZone, isRelative), the locale and the time zone.

#include "fuzzsetup.h"
#include "passbuilder.h"

#include <Tessary/field.h>
#include <Tessary/fieldformatter.h>
#include <Tessary/pass.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonObject>

#include <cmath>
#include <memory>

namespace {

QJsonValue value(const QByteArray &part)
{
    bool ok = false;
    const double number = part.toDouble(&ok);
    // JSON holds no NaN or infinity.
    if (ok && std::isfinite(number))
        return number;
    return QString::fromUtf8(part);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    prepareFuzzing("tessary.*=false", FuzzLocale::Fixed);
    static const std::unique_ptr<Tessary::Pass> pass(
        Tessary::Pass::fromData(passPackage(genericPass())));
    const QList<QByteArray> parts
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))
              .split('\0');
    const auto text = [&](qsizetype i) { return QString::fromUtf8(parts.value(i)); };
    const uchar flags = parts.value(5).isEmpty() ? 0 : uchar(parts.value(5).at(0));
    const QJsonObject json {{QStringLiteral("key"), QStringLiteral("k")},
        {QStringLiteral("value"), value(parts.value(0))}, {QStringLiteral("numberStyle"), text(1)},
        {QStringLiteral("currencyCode"), text(2)}, {QStringLiteral("dateStyle"), text(3)},
        {QStringLiteral("timeStyle"), text(4)},
        {QStringLiteral("ignoresTimeZone"), bool(flags & 1)},
        {QStringLiteral("isRelative"), bool(flags & 2)}};

    Tessary::FieldFormatter formatter;
    formatter.setLocale(QLocale(text(6)));
    formatter.setTimeZone(text(7));
    formatter.setNow(QDateTime::fromMSecsSinceEpoch(1'773'144'000'000));
    (void)formatter.displayValue(Tessary::Field(json, pass.get()));
    return 0;
}
