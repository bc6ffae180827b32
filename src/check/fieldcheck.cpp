// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "checks_p.h"
#include "findinglist_p.h"

#include <QtCore/QJsonArray>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStringList>

namespace Tessary {

namespace {

// Checks the fields in the style object of a pass, group by group, and adds each problem to the
// finding list. checkFields hands every element of a group to checkField, which checks the key and
// then runs the value, constant and text checks on the same object. One set of keys travels
// through all these calls, so a key repeated in a different group is noticed too. A malformed
// field or group is reported and skipped, and the remaining ones are still checked.
struct KnownValues
{
    const char *key;
    QStringList values;
};

// The table is built on the first call and kept, so the returned reference stays valid for later
// calls.
const QList<KnownValues> &knownValues()
{
    static const QStringList dateStyles = {QStringLiteral("PKDateStyleNone"),
        QStringLiteral("PKDateStyleShort"), QStringLiteral("PKDateStyleMedium"),
        QStringLiteral("PKDateStyleLong"), QStringLiteral("PKDateStyleFull")};
    static const QList<KnownValues> known = {
        {"dateStyle", dateStyles},
        {"timeStyle", dateStyles},
        {"numberStyle",
            {QStringLiteral("PKNumberStyleDecimal"), QStringLiteral("PKNumberStylePercent"),
                QStringLiteral("PKNumberStyleScientific"),
                QStringLiteral("PKNumberStyleSpellOut")}},
        {"textAlignment",
            {QStringLiteral("PKTextAlignmentLeft"), QStringLiteral("PKTextAlignmentCenter"),
                QStringLiteral("PKTextAlignmentRight"), QStringLiteral("PKTextAlignmentNatural")}},
    };
    return known;
}

void checkConstants(const QJsonObject &field, const QString &path, FindingList &findings)
{
    for (const KnownValues &known : knownValues()) {
        const QJsonValue value = field.value(QLatin1String(known.key));
        // An absent key is fine, as these are optional. A value that is present but not a string,
        // such as a number or null, is reported like an unknown name.
        if (value.isUndefined() || (value.isString() && known.values.contains(value.toString())))
            continue;
        findings.warning("field.unknown-constant", passJsonName,
            memberPath(path, QString::fromLatin1(known.key)),
            CheckText::tr("%1 must be one of %2")
                .arg(QString::fromLatin1(known.key), known.values.join(u", ")));
    }
}

// Adds at most one finding, since a missing value or a wrong type returns before the date check.
void checkFieldValue(const QJsonObject &field, const QString &path, FindingList &findings)
{
    const QJsonValue value = field.value(QLatin1String("value"));
    if (value.isUndefined()) {
        findings.error("field.missing-value", passJsonName,
            memberPath(path, QStringLiteral("value")), CheckText::tr("The field has no value"));
        return;
    }
    // JSON null counts as present, so it ends up here as a wrong type and not above as a missing
    // value.
    if (!value.isString() && !value.isDouble()) {
        findings.error("pass.wrong-type", passJsonName, memberPath(path, QStringLiteral("value")),
            CheckText::tr("A field value must be a string or a number, not ")
                + jsonTypeName(value));
        return;
    }
    // The presence of either key is enough, even if its style name is unknown; checkConstants
    // reports the name separately.
    const bool isDateField
        = field.contains(QLatin1String("dateStyle")) || field.contains(QLatin1String("timeStyle"));
    if (!isDateField)
        return;
    // The problem text completes the sentence begun in the message below, so it must read on from
    // "its value", as "is a number" does.
    const std::optional<QString> problem = value.isString()
        ? dateTimeProblem(value.toString())
        : std::optional<QString>(CheckText::tr("is a number"));
    if (problem) {
        findings.warning("field.date-value", passJsonName,
            memberPath(path, QStringLiteral("value")),
            CheckText::tr("The field has a date style but its value ") + *problem);
    }
}

void checkFieldTexts(const QJsonObject &field, const QString &path, FindingList &findings)
{
    static const QRegularExpression currency(QStringLiteral("^[A-Z]{3}$"));
    const QJsonValue code = field.value(QLatin1String("currencyCode"));
    // The code may be left out, but if present it must match as a whole: "EUR" passes, while
    // "eur", "EURO" and the number 978 are reported.
    if (!code.isUndefined() && !(code.isString() && currency.match(code.toString()).hasMatch())) {
        findings.warning("field.currency-code", passJsonName,
            memberPath(path, QStringLiteral("currencyCode")),
            CheckText::tr("The currency code must be three capital letters (ISO "
                          "4217), such as EUR"));
    }
    const QJsonValue change = field.value(QLatin1String("changeMessage"));
    // toString() gives an empty string for anything but a string, so a change message of the wrong
    // type is reported here as well.
    if (!change.isUndefined() && !change.toString().contains(QLatin1String("%@"))) {
        findings.warning("field.change-message", passJsonName,
            memberPath(path, QStringLiteral("changeMessage")),
            CheckText::tr("The change message must contain %@, where the new value "
                          "goes"));
    }
}

// The keys set is both read and extended: it holds the keys of the fields seen so far in this
// pass. A field with a bad key still gets the other checks; only a non-object ends early, having
// nothing to look into.
void checkField(
    const QJsonValue &value, const QString &path, QSet<QString> &keys, FindingList &findings)
{
    if (!value.isObject()) {
        findings.error("field.not-object", passJsonName, path,
            CheckText::tr("A field must be an object, not ") + jsonTypeName(value));
        return;
    }
    const QJsonObject field = value.toObject();
    const QJsonValue key = field.value(QLatin1String("key"));
    if (!key.isString() || key.toString().isEmpty()) {
        findings.error("field.missing-key", passJsonName, memberPath(path, QStringLiteral("key")),
            CheckText::tr("The field has no key string"));
    } else if (keys.contains(key.toString())) {
        // The first field with a key is accepted and each later one is reported, so three fields
        // sharing a key give two findings.
        findings.error("field.duplicate-key", passJsonName, memberPath(path, QStringLiteral("key")),
            CheckText::tr("The key ") + quoted(key.toString())
                + CheckText::tr(" is used by another field of the pass"));
    } else {
        keys.insert(key.toString());
    }
    checkFieldValue(field, path, findings);
    checkConstants(field, path, findings);
    checkFieldTexts(field, path, findings);
}

} // namespace

void checkFields(const QJsonObject &pass, const QString &styleKey, FindingList &findings)
{
    // The first style key present decides, as in the reader; a non-object is reported elsewhere.
    if (styleKey.isEmpty() || !pass.value(styleKey).isObject())
        return;
    const QJsonObject style = pass.value(styleKey).toObject();
    // Declared outside the loop over the groups because keys must be unique in the whole pass; a
    // set for each group would miss a key used in two groups.
    QSet<QString> keys;
    for (const QLatin1String group : fieldGroupKeys) {
        const QString groupPath = memberPath(styleKey, QString(group));
        const QJsonValue value = style.value(group);
        // A pass need not have every group. A group set to null is not undefined and is reported
        // as a wrong type below.
        if (value.isUndefined())
            continue;
        if (!value.isArray()) {
            findings.error("pass.wrong-type", passJsonName, groupPath,
                CheckText::tr("A field group must be an array, not ") + jsonTypeName(value));
            continue;
        }
        const QJsonArray fields = value.toArray();
        // Three header fields pass and four give one warning for the group; the fields beyond the
        // third are still checked.
        if (group == QLatin1String("headerFields") && fields.size() > 3) {
            findings.warning("field.too-many-header-fields", passJsonName, groupPath,
                CheckText::tr("%1 header fields; a wallet shows at most 3").arg(fields.size()));
        }
        // The index becomes part of the path, so a bad key in the first header field of a generic
        // pass is reported at generic.headerFields[0].key.
        for (qsizetype i = 0; i < fields.size(); ++i)
            checkField(fields.at(i), elementPath(groupPath, i), keys, findings);
    }
}

} // namespace Tessary
