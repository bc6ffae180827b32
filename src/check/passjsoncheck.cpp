// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "barcoderules_p.h"
#include "checks_p.h"
#include "colorparser_p.h"
#include "findinglist_p.h"
#include "jsonrepair_p.h"
#include "packagecontents_p.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>

#include <optional>

namespace Tessary {

// Checks pass.json in two stages: checkPassJson() turns the bytes into an object, mending trailing
// commas when strict parsing fails, and checkPassContent() runs a fixed series of checks over that
// object. Problems go into the FindingList passed from function to function. checkTopLevelTypes()
// reports wrong types, and the date, colour and web service checks rely on it: they skip values
// that are not strings. Barcode faults are collected first and graded afterwards, because their
// severity depends on the other barcodes.
QString memberPath(const QString &parent, const QString &key)
{
    return parent.isEmpty() ? key : parent + QLatin1Char('.') + key;
}

// Indexes count from 0, so the third barcode is "barcodes[2]"; as the parent of memberPath() that
// gives "barcodes[2].message".
QString elementPath(const QString &parent, qsizetype index)
{
    return parent + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

// Undefined, which is what QJsonObject::value() gives for an absent key, leaves the switch and
// becomes "missing".
QString jsonTypeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return CheckText::tr("a boolean");
    case QJsonValue::Double:
        return CheckText::tr("a number");
    case QJsonValue::String:
        return CheckText::tr("a string");
    case QJsonValue::Array:
        return CheckText::tr("an array");
    case QJsonValue::Object:
        return CheckText::tr("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("missing");
}

// Returns the end of a sentence, which checkDates() puts after the quoted date, or nothing for a
// sound date. The tests run from form to meaning, so the most basic fault is the one named.
std::optional<QString> dateTimeProblem(const QString &text)
{
    // The zone is optional here though required below, so that a date lacking just that gets its
    // own message. Group 1 is the seconds, 2 their fraction and 3 the zone; a new group before the
    // zone would shift the number used below.
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:\d{2})?$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return CheckText::tr("is not a W3C date-time such as 2026-05-01T18:30:00+02:00");
    if (match.capturedLength(3) == 0)
        return CheckText::tr("has no time zone");
    // The pattern only counts digits: 2026-02-30T10:00Z gets this far and fails on the calendar.
    if (!QDateTime::fromString(text, Qt::ISODate).isValid())
        return CheckText::tr("is not a real date and time");
    return std::nullopt;
}

namespace {

// Whether the reader's own repair of the bytes parses; parsed again only when it differs from
// the checker's repair, which parses.
bool readerRepairParses(const QByteArray &bytes, const QByteArray &repaired)
{
    const QByteArray readerRepaired = repairTrailingCommas(bytes);
    if (readerRepaired == repaired)
        return true;
    QJsonParseError error;
    QJsonDocument::fromJson(readerRepaired, &error);
    return error.error == QJsonParseError::NoError;
}

// Both numbers start at 1, and columns count bytes, not characters. With a brace, a newline, two
// spaces and "a": x, the newline is at offset 1 and the x at 9, so the line is 1 + 1 = 2 and the
// column 9 - 2 + 1 = 8.
QString lineAndColumn(const QByteArray &bytes, qsizetype offset)
{
    const QByteArrayView before
        = QByteArrayView(bytes).first(qBound<qsizetype>(0, offset, bytes.size()));
    const qsizetype line = before.count('\n') + 1;
    // On the first line lastIndexOf() gives -1, which the inner + 1 turns into a line start of 0.
    const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return CheckText::tr("line %1, column %2").arg(line).arg(column);
}

enum class Need { Required, Optional };

// Returns true only when the key is present with the given type, so a caller may read the value
// straight after. An absent optional key gives false without a finding; a key set to null is
// present and has the wrong type.
bool checkType(const QJsonObject &object, const QString &parent, const char *key,
    QJsonValue::Type type, Need need, FindingList &findings)
{
    const QString name = QString::fromLatin1(key);
    const QJsonValue value = object.value(name);
    const QString path = memberPath(parent, name);
    if (value.isUndefined()) {
        if (need == Need::Required)
            findings.error("pass.missing-key", passJsonName, path,
                CheckText::tr("The required key is missing"));
        return false;
    }
    if (value.type() != type) {
        // QJsonValue(type) builds a default value of the wanted type just to get its name: "The
        // value is a number, not a string".
        findings.error("pass.wrong-type", passJsonName, path,
            CheckText::tr("The value is %1, not %2")
                .arg(jsonTypeName(value), jsonTypeName(QJsonValue(type))));
        return false;
    }
    return true;
}

// A wrongly typed date, colour, URL or token gets its finding here, since the checks that read
// those keys later skip it. A key added to one of them belongs in a list here too.
void checkTopLevelTypes(const QJsonObject &pass, FindingList &findings)
{
    for (const char *key :
        {"description", "organizationName", "passTypeIdentifier", "serialNumber", "teamIdentifier"})
        checkType(pass, QString(), key, QJsonValue::String, Need::Required, findings);
    if (checkType(pass, QString(), "formatVersion", QJsonValue::Double, Need::Required, findings)
        && pass.value(QLatin1String("formatVersion")).toDouble() != 1.0) {
        findings.error("pass.format-version", passJsonName, QStringLiteral("formatVersion"),
            CheckText::tr("formatVersion must be 1"));
    }
    for (const char *key : {"logoText", "relevantDate", "expirationDate", "webServiceURL",
             "authenticationToken", "groupingIdentifier", "backgroundColor", "foregroundColor",
             "labelColor", "appLaunchURL"})
        checkType(pass, QString(), key, QJsonValue::String, Need::Optional, findings);
    for (const char *key : {"barcodes", "locations", "beacons", "associatedStoreIdentifiers"})
        checkType(pass, QString(), key, QJsonValue::Array, Need::Optional, findings);
    for (const char *key : {"barcode", "semantics", "nfc"})
        checkType(pass, QString(), key, QJsonValue::Object, Need::Optional, findings);
    checkType(pass, QString(), "maxDistance", QJsonValue::Double, Need::Optional, findings);
    for (const char *key : {"voided", "sharingProhibited", "suppressStripShine"})
        checkType(pass, QString(), key, QJsonValue::Bool, Need::Optional, findings);
}

// An empty styleKey means the pass has no style and ends the check. Otherwise that style must be
// an object; further styles are reported as surplus and not looked into.
void checkStyle(const QJsonObject &pass, const QString &styleKey, FindingList &findings)
{
    if (styleKey.isEmpty()) {
        findings.error("pass.no-style", passJsonName, QString(),
            CheckText::tr("None of boardingPass, coupon, eventTicket, generic and "
                          "storeCard is present"));
        return;
    }
    QStringList present;
    // present follows the order of passStyleKeys, not that of the file, so the path reported below
    // is the second in that order.
    for (const QLatin1String key : passStyleKeys) {
        if (pass.contains(key))
            present.append(key);
    }
    if (present.size() > 1) {
        findings.error("pass.multiple-styles", passJsonName, present.at(1),
            CheckText::tr("More than one style key: ") + present.join(u", "));
    }
    checkType(pass, QString(), styleKey.toLatin1().constData(), QJsonValue::Object, Need::Required,
        findings);
    if (styleKey != QLatin1String("boardingPass"))
        return;
    static const QStringList transitTypes = {QStringLiteral("PKTransitTypeAir"),
        QStringLiteral("PKTransitTypeBoat"), QStringLiteral("PKTransitTypeBus"),
        QStringLiteral("PKTransitTypeGeneric"), QStringLiteral("PKTransitTypeTrain")};
    // toObject() gives an empty object when boardingPass is something else, so a missing
    // transitType is then reported besides the wrong type.
    const QJsonValue transit
        = pass.value(QLatin1String("boardingPass")).toObject().value(QLatin1String("transitType"));
    if (!transit.isString() || !transitTypes.contains(transit.toString())) {
        findings.error("pass.transit-type", passJsonName,
            QStringLiteral("boardingPass.transitType"),
            transit.isUndefined()
                ? CheckText::tr("A boarding pass needs a transitType")
                : CheckText::tr("The transitType must be one of ") + transitTypes.join(u", "));
    }
}

void checkDates(const QJsonObject &pass, FindingList &findings)
{
    for (const char *key : {"relevantDate", "expirationDate"}) {
        const QJsonValue value = pass.value(QLatin1String(key));
        if (!value.isString())
            continue;
        if (const auto problem = dateTimeProblem(value.toString()))
            findings.error("date.format", passJsonName, QString::fromLatin1(key),
                CheckText::tr("The date ") + quoted(value.toString()) + u' ' + *problem);
    }
}

// Grades a colour in three steps: the rgb() form with parts up to 255 passes, other text that
// parseColor() takes is a warning, and the rest is an error. rgb(256, 0, 0) has the form but one
// part too large, so parseColor() decides.
void checkColors(const QJsonObject &pass, FindingList &findings)
{
    // Three digits at most keep toInt() from overflowing but let 256 to 999 through, so the range
    // is tested separately.
    static const QRegularExpression documented(
        QStringLiteral(R"(^rgb\(\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})\s*\)$)"));
    for (const char *key : {"backgroundColor", "foregroundColor", "labelColor"}) {
        const QJsonValue value = pass.value(QLatin1String(key));
        if (!value.isString())
            continue;
        const QString text = value.toString();
        const QRegularExpressionMatch match = documented.match(text);
        const bool sound = match.hasMatch() && match.captured(1).toInt() <= 255
            && match.captured(2).toInt() <= 255 && match.captured(3).toInt() <= 255;
        if (sound)
            continue;
        // Accepted by the reader though not in the documented form.
        if (parseColor(text).isValid()) {
            findings.warning("color.form", passJsonName, QString::fromLatin1(key),
                CheckText::tr("The colour ") + quoted(text)
                    + CheckText::tr(" is not in the rgb(r, g, b) form a wallet "
                                    "documents"));
        } else {
            findings.error("color.invalid", passJsonName, QString::fromLatin1(key),
                CheckText::tr("The colour ") + quoted(text) + CheckText::tr(" is not a colour"));
        }
    }
}

// A barcode fault before it is known whether it is an error or a warning; checkBarcodes() decides
// that once it has seen the whole array.
struct Problem
{
    const char *identifier;
    QString path;
    QString message;
};

// The older single barcode knows none of the linear symbologies that came after Code 128.
const QStringList &legacyBarcodeFormats()
{
    static const QStringList formats
        = {QStringLiteral("PKBarcodeFormatQR"), QStringLiteral("PKBarcodeFormatPDF417"),
            QStringLiteral("PKBarcodeFormatAztec"), QStringLiteral("PKBarcodeFormatCode128")};
    return formats;
}

const QStringList &barcodeFormats()
{
    static const QStringList formats = legacyBarcodeFormats()
        + QStringList {QStringLiteral("PKBarcodeFormatCode39"),
            QStringLiteral("PKBarcodeFormatCodabar"), QStringLiteral("PKBarcodeFormatEAN13"),
            QStringLiteral("PKBarcodeFormatI2of5")};
    return formats;
}

// Names the formats whose messages are tested for what the bars can hold. Code 128 and the
// two-dimensional formats give nothing and so skip that test.
std::optional<Internal::LinearSymbology> linearSymbology(const QString &format)
{
    using Internal::LinearSymbology;
    if (format == u"PKBarcodeFormatCode39")
        return LinearSymbology::Code39;
    if (format == u"PKBarcodeFormatCodabar")
        return LinearSymbology::Codabar;
    if (format == u"PKBarcodeFormatEAN13")
        return LinearSymbology::EAN13;
    if (format == u"PKBarcodeFormatI2of5")
        return LinearSymbology::ITF;
    return std::nullopt;
}

// There is no default case: an enumerator without a case of its own ends in the empty string, and
// its finding would have no text.
QString linearCharactersText(Internal::LinearSymbology symbology)
{
    switch (symbology) {
    case Internal::LinearSymbology::Code39:
        return CheckText::tr("Code 39 holds only digits, capital letters, space and -.$/+%; "
                             "scanners read the full-ASCII pairs of other characters as the "
                             "pairs");
    case Internal::LinearSymbology::Codabar:
        return CheckText::tr("Codabar holds only digits and -$:/.+, between start and stop "
                             "characters A to D when the message gives them");
    case Internal::LinearSymbology::EAN13:
        return CheckText::tr("EAN-13 holds 12 digits, or 13 whose last is their check digit");
    case Internal::LinearSymbology::ITF:
        return CheckText::tr("ITF holds only an even number of digits");
    }
    return QString();
}

// Why a card cannot draw the message in a linear symbology; nothing when it can, and for the
// other symbologies.
std::optional<QString> linearMessageProblem(const QString &format, const QString &message)
{
    const std::optional<Internal::LinearSymbology> symbology = linearSymbology(format);
    if (!symbology || message.isEmpty())
        return std::nullopt;
    // Characters come before length, so a message wrong on both counts gets the reason that
    // shortening it would not cure.
    if (!Internal::holdsMessage(*symbology, message))
        return linearCharactersText(*symbology);
    if (message.size() > Internal::linearBarcodeCapacity)
        return CheckText::tr("The message is longer than the %1 characters a linear barcode holds")
            .arg(Internal::linearBarcodeCapacity);
    return std::nullopt;
}

// Collects faults without reporting them, so that the caller can choose their severity; an empty
// list is what checkBarcodes() takes as drawable. The formats are passed in because the single
// barcode allows fewer than the array.
QList<Problem> barcodeProblems(
    const QJsonValue &value, const QString &path, const QStringList &formats)
{
    if (!value.isObject())
        return {{"pass.wrong-type", path,
            CheckText::tr("A barcode must be an object, not ") + jsonTypeName(value)}};
    const QJsonObject barcode = value.toObject();
    const QJsonValue format = barcode.value(QLatin1String("format"));
    QList<Problem> problems;
    if (!format.isString() || !formats.contains(format.toString())) {
        problems.append({"barcode.format", memberPath(path, QStringLiteral("format")),
            CheckText::tr("The barcode format must be one of ") + formats.join(u", ")});
    }
    const QJsonValue message = barcode.value(QLatin1String("message"));
    if (!message.isString()) {
        problems.append({"barcode.missing-message", memberPath(path, QStringLiteral("message")),
            CheckText::tr("The barcode needs a message string")});
    } else if (problems.isEmpty()) {
        // problems is still empty here, so the format is a known one; without that there is no
        // symbology to measure the message against.
        if (const auto problem = linearMessageProblem(format.toString(), message.toString()))
            problems.append(
                {"barcode.unencodable", memberPath(path, QStringLiteral("message")), *problem});
    }
    if (!barcode.value(QLatin1String("messageEncoding")).isString()) {
        problems.append(
            {"barcode.missing-encoding", memberPath(path, QStringLiteral("messageEncoding")),
                CheckText::tr("The barcode needs a messageEncoding such as iso-8859-1")});
    }
    return problems;
}

void reportErrors(const QList<Problem> &problems, FindingList &findings)
{
    for (const Problem &problem : problems)
        findings.error(problem.identifier, passJsonName, problem.path, problem.message);
}

// Needs two passes, because a fault in the first entry is an error or a warning depending on the
// later ones. With entries broken, good, broken, shown becomes 1 and both broken ones give
// warnings naming barcodes[1]; with none good, shown stays -1 and the faults are errors.
void checkBarcodes(const QJsonObject &pass, FindingList &findings)
{
    const QJsonArray barcodes = pass.value(QLatin1String("barcodes")).toArray();
    const auto pathOf = [](qsizetype i) { return elementPath(QStringLiteral("barcodes"), i); };
    // A wallet shows the first barcode it can draw; the others only fall back or go unused.
    QList<QList<Problem>> problemsOf;
    problemsOf.reserve(barcodes.size());
    qsizetype shown = -1;
    for (qsizetype i = 0; i < barcodes.size(); ++i) {
        problemsOf.append(barcodeProblems(barcodes.at(i), pathOf(i), barcodeFormats()));
        if (shown < 0 && problemsOf.constLast().isEmpty())
            shown = i;
    }
    for (qsizetype i = 0; i < barcodes.size(); ++i) {
        const QList<Problem> &problems = problemsOf.at(i);
        if (shown < 0) {
            reportErrors(problems, findings);
            continue;
        }
        for (const Problem &problem : problems) {
            findings.warning("barcode.skipped", passJsonName, problem.path,
                problem.message + CheckText::tr("; a wallet skips this barcode and shows ")
                    + pathOf(shown));
        }
    }
    // Judged by itself, with errors even when barcodes holds a drawable entry. A value that is not
    // an object already has its finding from checkTopLevelTypes().
    if (pass.value(QLatin1String("barcode")).isObject())
        reportErrors(barcodeProblems(pass.value(QLatin1String("barcode")),
                         QStringLiteral("barcode"), legacyBarcodeFormats()),
            findings);
}

void checkWebService(const QJsonObject &pass, FindingList &findings)
{
    const QJsonValue url = pass.value(QLatin1String("webServiceURL"));
    const QJsonValue token = pass.value(QLatin1String("authenticationToken"));
    // True when exactly one of the two is present. The path names the absent one, the key to add;
    // a key set to null counts as present.
    if (url.isUndefined() != token.isUndefined()) {
        findings.error("webservice.incomplete", passJsonName,
            url.isUndefined() ? QStringLiteral("webServiceURL")
                              : QStringLiteral("authenticationToken"),
            CheckText::tr("webServiceURL and authenticationToken go together"));
    }
    if (url.isString()) {
        // StrictMode rejects malformed text instead of mending it. The host is tested too because
        // a relative reference is a valid QUrl: example.com/passes parses as a path without a host
        // and gets invalid-url, not not-https.
        const QUrl parsed(url.toString(), QUrl::StrictMode);
        if (!parsed.isValid() || parsed.host().isEmpty()) {
            findings.error("webservice.invalid-url", passJsonName, QStringLiteral("webServiceURL"),
                CheckText::tr("The web service URL ") + quoted(url.toString())
                    + CheckText::tr(" is not a valid URL"));
        } else if (parsed.scheme() != QLatin1String("https")) {
            findings.error("webservice.not-https", passJsonName, QStringLiteral("webServiceURL"),
                CheckText::tr("A wallet only talks to an https web service"));
        }
    }
    if (token.isString() && token.toString().size() < 16) {
        findings.error("webservice.short-token", passJsonName,
            QStringLiteral("authenticationToken"),
            CheckText::tr("The authentication token must be at least 16 characters "
                          "long"));
    }
}

// Both ends of the range are included, so a latitude of 90 or -90 passes. An absent optional key
// passes silently; an absent required one is reported as "missing" through jsonTypeName().
void checkCoordinate(const QJsonObject &location, const QString &path, const char *key,
    double limit, bool required, FindingList &findings)
{
    const QJsonValue value = location.value(QLatin1String(key));
    if (value.isUndefined() && !required)
        return;
    if (!value.isDouble() || qAbs(value.toDouble()) > limit) {
        findings.error("relevance.coordinates", passJsonName,
            memberPath(path, QString::fromLatin1(key)),
            value.isDouble()
                ? CheckText::tr("The coordinate is out of range")
                : CheckText::tr("The coordinate must be a number, not ") + jsonTypeName(value));
    }
}

void checkRelevance(const QJsonObject &pass, FindingList &findings)
{
    constexpr qsizetype maximumCount = 10;
    const QJsonArray locations = pass.value(QLatin1String("locations")).toArray();
    if (locations.size() > maximumCount) {
        findings.warning("relevance.too-many-locations", passJsonName, QStringLiteral("locations"),
            CheckText::tr("%1 locations; a wallet uses only the first 10").arg(locations.size()));
    }
    // Bounds the work and the number of findings: of 250 locations the first 100 are looked at,
    // and the warning above tells of the excess.
    for (qsizetype i = 0; i < qMin(locations.size(), maximumCount * 10); ++i) {
        const QString path = elementPath(QStringLiteral("locations"), i);
        if (!locations.at(i).isObject()) {
            findings.error("pass.wrong-type", passJsonName, path,
                CheckText::tr("A location must be an object"));
            continue;
        }
        const QJsonObject location = locations.at(i).toObject();
        checkCoordinate(location, path, "latitude", 90.0, true, findings);
        checkCoordinate(location, path, "longitude", 180.0, true, findings);
        checkCoordinate(location, path, "altitude", 1e7, false, findings);
    }
    const QJsonArray beacons = pass.value(QLatin1String("beacons")).toArray();
    if (beacons.size() > maximumCount) {
        findings.warning("relevance.too-many-beacons", passJsonName, QStringLiteral("beacons"),
            CheckText::tr("%1 beacons; a wallet uses only the first 10").arg(beacons.size()));
    }
    for (qsizetype i = 0; i < qMin(beacons.size(), maximumCount * 10); ++i) {
        // An entry that is not an object becomes an empty one here and is reported as lacking its
        // proximityUUID, not as a wrong type as with locations.
        const QJsonObject beacon = beacons.at(i).toObject();
        if (!beacon.value(QLatin1String("proximityUUID")).isString()) {
            findings.error("relevance.beacon-uuid", passJsonName,
                memberPath(
                    elementPath(QStringLiteral("beacons"), i), QStringLiteral("proximityUUID")),
                CheckText::tr("A beacon needs a proximityUUID string"));
        }
    }
}

} // namespace

// Returns nothing when there is no object to check further. Trailing commas do not stop the check:
// the repaired text is parsed instead and a warning is left.
std::optional<QJsonObject> checkPassJson(const PackageContents &contents, FindingList &findings)
{
    if (!contents.contains(passJsonName)) {
        // One too large to read is reported as such.
        if (!contents.isSkipped(passJsonName))
            findings.error("pass.missing", passJsonName, QString(),
                CheckText::tr("The package has no pass.json at its top level"));
        return std::nullopt;
    }
    const QByteArray bytes = contents.file(passJsonName);
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // Taken from the strict parse of the original bytes, since offsets in the repaired text
        // need not match the file.
        const QString where = lineAndColumn(bytes, error.offset);
        QJsonParseError repairError;
        // Parsing succeeds after this repair only when trailing commas were the whole trouble,
        // which is why the finding below is a warning and not an error.
        const QByteArray repaired = removeAllTrailingCommas(bytes);
        document = QJsonDocument::fromJson(repaired, &repairError);
        if (repairError.error != QJsonParseError::NoError) {
            findings.error("pass.json-syntax", passJsonName, QString(),
                CheckText::tr("pass.json is not valid JSON (") + error.errorString()
                    + CheckText::tr(" at ") + where + u')');
            return std::nullopt;
        }
        findings.warning("pass.json-trailing-comma", passJsonName, QString(),
            CheckText::tr("pass.json has a trailing comma at ") + where
                + (readerRepairParses(bytes, repaired)
                        ? CheckText::tr("; it is not strict JSON")
                        : CheckText::tr("; it is not strict JSON, and this "
                                        "library cannot read the pass")));
    }
    if (!document.isObject()) {
        findings.error("pass.not-object", passJsonName, QString(),
            CheckText::tr("pass.json must hold a JSON object"));
        return std::nullopt;
    }
    return document.object();
}

QString firstStyleKey(const QJsonObject &pass)
{
    return fieldStyleKey(pass);
}

// No check stops the next, so a pass gets its whole list of findings in one run.
// checkTopLevelTypes() has to stay among them, as others leave wrong types to it.
void checkPassContent(const QJsonObject &pass, const QString &styleKey, FindingList &findings)
{
    checkTopLevelTypes(pass, findings);
    checkStyle(pass, styleKey, findings);
    checkDates(pass, findings);
    checkColors(pass, findings);
    checkBarcodes(pass, findings);
    checkWebService(pass, findings);
    checkRelevance(pass, findings);
}

} // namespace Tessary
