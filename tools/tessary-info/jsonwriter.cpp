// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "jsonwriter.h"
#include "enumname.h"
#include "layout.h"
#include "passextras_p.h"
#include "terminal.h"

#include <Tessary/boardingpass.h>

#include <QtCore/QJsonArray>

#include <cmath>

namespace TessaryInfo {

using namespace Tessary;

namespace {

// An invalid date becomes null instead of being left out, so a reader finds the key either way.
// Qt::ISODate writes whole seconds.
QJsonValue dateValue(const QDateTime &date)
{
    return date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue();
}

// Either end of an interval may be null on its own, when that date is invalid.
QJsonArray relevantDatesToJson(const Pass &pass)
{
    QJsonArray array;
    for (const auto &interval : pass.relevantDates()) {
        array.append(QJsonObject {{QLatin1String("start"), dateValue(interval.first)},
            {QLatin1String("end"), dateValue(interval.second)}});
    }
    return array;
}

// The encoded form keeps spaces and non-ASCII characters percent-encoded, so the text can be used
// as a URL as it stands.
QJsonValue urlValue(const QUrl &url)
{
    return url.isEmpty() ? QJsonValue() : QJsonValue(url.toString(QUrl::FullyEncoded));
}

// NaN has no JSON form.
QJsonValue numberValue(double value)
{
    // Infinities have no JSON form either, hence the test for finite numbers and not just for NaN.
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue();
}

// Opaque colours as #rrggbb, the others as #aarrggbb.
QJsonValue colorValue(const QColor &color)
{
    if (!color.isValid())
        return QJsonValue();
    // Alpha comes first in the long form: pure red is #ff0000 when opaque and #80ff0000 with an
    // alpha of 128.
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

QJsonObject failureToJson(const Failure &failure)
{
    return {{QLatin1String("code"), failure.code}, {QLatin1String("message"), failure.message}};
}

// Only the horizontal flags tested here count, and the first match wins. A value with none of
// them, such as a purely vertical alignment, is reported as "left".
QString alignmentName(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    return QStringLiteral("left");
}

// Goes by the type the variant holds and converts nothing: an integer variant would end up as
// "none" with a null value. Both keys are present in each case, so "date" with null means an
// invalid date, while "none" means there is no value of a known type.
QJsonObject typedValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return {{QLatin1String("valueType"), QStringLiteral("date")},
            {QLatin1String("value"), dateValue(value.toDateTime())}};
    case QMetaType::Double:
        return {{QLatin1String("valueType"), QStringLiteral("number")},
            {QLatin1String("value"), numberValue(value.toDouble())}};
    case QMetaType::QString:
        return {{QLatin1String("valueType"), QStringLiteral("string")},
            {QLatin1String("value"), value.toString()}};
    default:
        return {{QLatin1String("valueType"), QStringLiteral("none")},
            {QLatin1String("value"), QJsonValue()}};
    }
}

QJsonObject fieldToJson(const Field &field, const FieldFormatter &formatter)
{
    // The object starts with typedValue()'s "valueType" and "value", and insert() replaces an
    // existing key, so a key added below must not reuse those names. "value" is the typed form for
    // programs; "displayValue" comes from the field itself and "formattedValue" from the
    // formatter.
    QJsonObject object = typedValue(field.value());
    object.insert(QLatin1String("key"), field.key());
    object.insert(QLatin1String("label"), field.label());
    object.insert(QLatin1String("displayValue"), field.valueDisplayString());
    object.insert(QLatin1String("formattedValue"), formatter.displayValue(field));
    object.insert(QLatin1String("changeMessage"), field.changeMessage());
    object.insert(QLatin1String("textAlignment"), alignmentName(field.textAlignment()));
    object.insert(QLatin1String("currencyCode"), field.currencyCode());
    object.insert(QLatin1String("row"), field.row());
    object.insert(QLatin1String("richText"), field.isRichText());
    return object;
}

QJsonArray fieldsToJson(const QList<Field> &fields, const FieldFormatter &formatter)
{
    QJsonArray array;
    for (const Field &field : fields)
        array.append(fieldToJson(field, formatter));
    return array;
}

// The five groups are present for each pass; one without fields is an empty array, not null.
QJsonObject fieldGroupsToJson(const Pass &pass, const FieldFormatter &formatter)
{
    return {{QLatin1String("header"), fieldsToJson(pass.headerFields(), formatter)},
        {QLatin1String("primary"), fieldsToJson(pass.primaryFields(), formatter)},
        {QLatin1String("secondary"), fieldsToJson(pass.secondaryFields(), formatter)},
        {QLatin1String("auxiliary"), fieldsToJson(pass.auxiliaryFields(), formatter)},
        {QLatin1String("back"), fieldsToJson(pass.backFields(), formatter)}};
}

// The format is written by its enumerator name. A value the meta-object does not know has no name
// and comes out as an empty string.
QJsonArray barcodesToJson(const Pass &pass)
{
    QJsonArray array;
    for (const Barcode &barcode : pass.barcodes()) {
        array.append(QJsonObject {{QLatin1String("format"), enumName(barcode.format())},
            {QLatin1String("message"), barcode.message()},
            {QLatin1String("messageEncoding"), barcode.messageEncoding()},
            {QLatin1String("alternativeText"), barcode.alternativeText()}});
    }
    return array;
}

// A coordinate or altitude that is not a finite number becomes null through numberValue().
QJsonArray locationsToJson(const Pass &pass)
{
    QJsonArray array;
    for (const Location &location : pass.locations()) {
        array.append(QJsonObject {{QLatin1String("latitude"), numberValue(location.latitude())},
            {QLatin1String("longitude"), numberValue(location.longitude())},
            {QLatin1String("altitude"), numberValue(location.altitude())},
            {QLatin1String("relevantText"), location.relevantText()}});
    }
    return array;
}

// Keeps apart a text that is absent and one that is present but empty: null for the first, "" for
// the second.
QJsonValue optionalText(bool present, const QString &text)
{
    return present ? QJsonValue(text) : QJsonValue();
}

QJsonArray seatsToJson(const Pass &pass)
{
    QJsonArray array;
    for (const Seat &seat : pass.seats()) {
        array.append(QJsonObject {
            {QLatin1String("section"), optionalText(seat.hasSeatSection(), seat.seatSection())},
            {QLatin1String("row"), optionalText(seat.hasSeatRow(), seat.seatRow())},
            {QLatin1String("number"), optionalText(seat.hasSeatNumber(), seat.seatNumber())},
            {QLatin1String("aisle"), optionalText(seat.hasSeatAisle(), seat.seatAisle())},
            {QLatin1String("level"), optionalText(seat.hasSeatLevel(), seat.seatLevel())}});
    }
    return array;
}

QJsonArray imagesToJson(const QList<ImageReport> &images, uint requestedRatio)
{
    QJsonArray array;
    for (const ImageReport &report : images) {
        // The ratio found can differ from the one asked for: a request for 3 met by an image of
        // ratio 2 gives "requestedRatio" 3 and "ratio" 2. The request is cast to int because
        // QJsonValue has no constructor for unsigned numbers. Width and height are -1 when no
        // decoding was tried, as in a default QSize, and 0 when the picture did not decode.
        QJsonObject object {{QLatin1String("name"), report.picture},
            {QLatin1String("requestedRatio"), int(requestedRatio)},
            {QLatin1String("decoded"), report.decoded},
            {QLatin1String("ratio"), report.decoded ? QJsonValue(report.ratio) : QJsonValue()},
            {QLatin1String("width"), report.size.width()},
            {QLatin1String("height"), report.size.height()}};
        // Unlike the null values elsewhere, this key is missing when no file was written.
        if (!report.path.isEmpty())
            object.insert(QLatin1String("writtenTo"), report.path);
        array.append(object);
    }
    return array;
}

QJsonObject colorsToJson(const Pass &pass)
{
    return {{QLatin1String("background"), colorValue(pass.backgroundColor())},
        {QLatin1String("foreground"), colorValue(pass.foregroundColor())},
        {QLatin1String("label"), colorValue(pass.labelColor())}};
}

// Gives either "pass" or "error", decided by the failure alone. The pass was turned into JSON when
// it was loaded, as the Pass object may be gone by now.
QJsonObject loadedPassToJson(const LoadedPass &loaded)
{
    QJsonObject object;
    if (!loaded.failure.isFailure())
        object.insert(QLatin1String("pass"), loaded.json);
    else
        object.insert(QLatin1String("error"), failureToJson(loaded.failure));
    return object;
}

// A C0 control stands in a string already escaped, or is one of the document's line breaks.
QJsonObject layoutToJson(const QJsonObject &layout)
{
    const LayoutScheme scheme = resolveLayoutScheme(layout);
    QJsonArray unqualified;
    for (const SchemeShortfall &shortfall : scheme.shortfalls)
        unqualified.append(QJsonObject {{QLatin1String("scheme"), shortfall.scheme},
            {QLatin1String("reason"), shortfallText(shortfall)}});
    return {{QLatin1String("scheme"), scheme.name},
        {QLatin1String("classicStyle"), scheme.classicStyle},
        {QLatin1String("unqualified"), unqualified}};
}

// Label and value go through the pass's lookupMessage(), but the key is written as it is, so
// programs can match on it whatever the label says.
QJsonArray extraFieldsToJson(const Pass &pass, const QList<ExtraField> &fields)
{
    QJsonArray array;
    for (const ExtraField &field : fields)
        array.append(QJsonObject {{QLatin1String("key"), field.key},
            {QLatin1String("label"), pass.lookupMessage(field.label)},
            {QLatin1String("value"), pass.lookupMessage(field.value)}});
    return array;
}

QJsonArray upcomingEventsToJson(const Pass &pass, const QJsonObject &layout)
{
    QJsonArray array;
    for (const UpcomingEvent &event : upcomingEvents(layout)) {
        QJsonObject links;
        // Links become an object keyed by the first part of each pair: of two links with the same
        // name the later one stays, and their order is not kept.
        for (const auto &link : event.links)
            links.insert(link.first, link.second.toString());
        array.append(QJsonObject {{QLatin1String("identifier"), event.identifier},
            {QLatin1String("name"), pass.lookupMessage(event.name)},
            {QLatin1String("date"), dateValue(event.date)}, {QLatin1String("allDay"), event.allDay},
            {QLatin1String("venue"), pass.lookupMessage(event.venue)},
            {QLatin1String("active"), event.active},
            {QLatin1String("fields"), extraFieldsToJson(pass, event.fields)},
            {QLatin1String("links"), links}});
    }
    return array;
}

QJsonArray featuredActionsToJson(const QJsonObject &layout)
{
    QJsonArray array;
    for (const FeaturedAction &action : featuredActions(layout))
        array.append(QJsonObject {
            {QLatin1String("type"), action.type}, {QLatin1String("url"), action.url.toString()}});
    return array;
}

bool needsJsonEscape(char16_t c)
{
    return c >= 0x20 && TessaryTerminal::needsEscape(c);
}

} // namespace

QJsonObject passToJson(const Pass &pass, const QList<ImageReport> &images, const Options &options,
    const FieldFormatter &formatter)
{
    // Null for the other pass types, whose "transitType" is then null.
    const auto *boardingPass = qobject_cast<const BoardingPass *>(&pass);
    // QJsonObject sorts its keys, so the order here and of the inserts below does not show in the
    // output. The images are reports made earlier; nothing is decoded here.
    QJsonObject object {{QLatin1String("type"), enumName(pass.type())},
        {QLatin1String("transitType"),
            boardingPass ? QJsonValue(enumName(boardingPass->transitType())) : QJsonValue()},
        {QLatin1String("description"), pass.description()},
        {QLatin1String("organizationName"), pass.organizationName()},
        {QLatin1String("logoText"), pass.logoText()},
        {QLatin1String("serialNumber"), pass.serialNumber()},
        {QLatin1String("passTypeIdentifier"), pass.passTypeIdentifier()},
        {QLatin1String("groupingIdentifier"), pass.groupingIdentifier()},
        {QLatin1String("relevantDate"), dateValue(pass.relevantDate())},
        {QLatin1String("relevantDates"), relevantDatesToJson(pass)},
        {QLatin1String("referenceDate"), dateValue(pass.referenceDate())},
        {QLatin1String("expirationDate"), dateValue(pass.expirationDate())},
        {QLatin1String("voided"), pass.isVoided()},
        {QLatin1String("webServiceUrl"), urlValue(pass.webServiceUrl())},
        {QLatin1String("updateUrl"), urlValue(pass.passUpdateUrl())},
        {QLatin1String("colors"), colorsToJson(pass)},
        {QLatin1String("preferredStyleSchemes"),
            QJsonArray::fromStringList(pass.preferredStyleSchemes())},
        {QLatin1String("fields"), fieldGroupsToJson(pass, formatter)},
        {QLatin1String("barcodes"), barcodesToJson(pass)},
        {QLatin1String("locations"), locationsToJson(pass)},
        {QLatin1String("maximumDistance"), pass.maximumDistance()},
        {QLatin1String("seats"), seatsToJson(pass)},
        {QLatin1String("images"), imagesToJson(images, options.devicePixelRatio)}};
    // Fetched once and shared by the four sections below.
    const QJsonObject layout = newerLayoutValues(pass);
    object.insert(QLatin1String("layout"), layoutToJson(layout));
    object.insert(QLatin1String("additionalInfoFields"),
        extraFieldsToJson(pass, additionalInfoFields(layout)));
    object.insert(QLatin1String("upcomingEvents"), upcomingEventsToJson(pass, layout));
    object.insert(QLatin1String("featuredActions"), featuredActionsToJson(layout));
    // The token is a secret, so without the option the key is left out altogether and nothing
    // hints at its value.
    if (options.showSecrets)
        object.insert(QLatin1String("authenticationToken"), pass.authenticationToken());
    return object;
}

QJsonObject inputToJson(const Input &input)
{
    QJsonObject object {{QLatin1String("schemaVersion"), jsonSchemaVersion},
        {QLatin1String("file"), input.fileName}};
    // An error does not rule out the rest: a bundle that fails after two members gives "error"
    // together with those two in "members". A file that yielded no pass and is not known as a
    // bundle has neither "kind" nor "pass".
    if (input.failure.isFailure())
        object.insert(QLatin1String("error"), failureToJson(input.failure));
    if (input.isBundle) {
        QJsonArray members;
        for (size_t i = 0; i < input.passes.size(); ++i) {
            // Members keep the order of the bundle, and one that failed still has its place, with
            // its name and an error.
            QJsonObject member = loadedPassToJson(input.passes.at(i));
            member.insert(QLatin1String("name"), input.passes.at(i).member);
            members.append(member);
        }
        object.insert(QLatin1String("kind"), QStringLiteral("bundle"));
        object.insert(QLatin1String("members"), members);
    } else if (!input.passes.empty()) {
        object.insert(QLatin1String("kind"), QStringLiteral("pass"));
        object.insert(QLatin1String("pass"), input.passes.front().json);
    }
    return object;
}

// These characters can only stand inside JSON strings, where \u escapes mean the same.
QByteArray jsonText(const QJsonDocument &document)
{
    // toJson() returns UTF-8, where one of these characters takes several bytes; as UTF-16 each is
    // a single unit that can be tested.
    const QString text = QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (needsJsonEscape(c.unicode()))
            escaped += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    QByteArray json = escaped.toUtf8();
    // Makes sure that the text ends in a line break without adding a second one.
    if (!json.endsWith('\n'))
        json += '\n';
    return json;
}

} // namespace TessaryInfo
