// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "pass.h"
#include "pass_p.h"
#include "colorparser_p.h"
#include "imagelookup_p.h"
#include "logging_p.h"
#include "packagefile_p.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>

#include <algorithm>

namespace Tessary {

/*!
    \class Tessary::Pass
    \inmodule Tessary
    \inheaderfile Tessary/pass.h
    \brief One loaded Apple Wallet pass package.

    A Pass is made by fromFile() or fromData() from a \c .pkpass package: a ZIP archive with
    \c pass.json in its root, PNG images and optional \c *.lproj/pass.strings translations.
    Boarding passes come as the subclass BoardingPass. Members whose names could stand for
    another file (such as \c /pass.json, \c a//b, \c ./pass.json, a backslash or a control
    character) are left out, so the pass shows only files that a checker of the package sees
    too. Every accessor reads the parsed \c pass.json when it is called; nothing else is
    precomputed, and images are decoded on first use and cached.

    Texts that a pass may translate (its description, organization name and logo text, field
    labels, string values and change messages, barcode alternative texts and seat texts) come
    translated through lookupMessage(): the pass's catalog is taken, while loading, from the
    \c *.lproj folder that best matches the default QLocale's interface languages, falling back
    to \c en.lproj.

    No accessor fails or logs. A missing key or a JSON value of the wrong type gives an empty or
    null result (an empty string, an invalid QDateTime or QColor, a null QImage, false, an empty
    list) or the default that the function names.

    All properties are read-only and constant, so QML can bind to them; the image accessors,
    auxiliaryFieldsInRow(), lookupMessage() and rawValue() are invokable.

    \section1 Thread safety
    A const Pass may be read from several threads at once: its image cache, archive and
    package device are locked. Separate passes may be used in separate threads. The values it
    hands out (Field, Barcode, Location, Seat, images) are reentrant and stay valid after the
    pass is deleted.

    \sa BoardingPass, Passes, Field, Barcode
*/

/*!
    \enum Tessary::Pass::Type
    \brief The style of a pass, which decides where its fields live in \c pass.json.

    The loader takes the first of the style keys present, in the order of this enum. A pass
    with none of them but a \c posterGeneric object, a poster layout that newer wallets draw,
    is a \c Generic pass whose fields are read from that object; a pass that has both keeps
    the classic style key's fields.

    \value BoardingPass A boarding pass (key \c boardingPass); the object is a BoardingPass.
    \value Coupon A coupon (key \c coupon).
    \value EventTicket An event ticket (key \c eventTicket).
    \value Generic A generic pass (key \c generic).
    \value StoreCard A store card (key \c storeCard).
*/
// Loading

/*!
    Constructs an empty pass of the given \a type with the QObject \a parent.

    Such a pass has no package behind it: every accessor returns its empty or default value,
    rawData() is empty and there are no images. Load real passes with fromFile() or fromData().
*/
Pass::Pass(Type type, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PassPrivate>(type))
{ }

/*!
    Destroys the pass, its image cache and its package data; a pass loaded with fromFile()
    closes its file. Values taken from the pass stay valid.
*/
Pass::~Pass() = default;

/*!
    Loads the pass package \a fileName and returns a new Pass, or a BoardingPass for a boarding
    pass, with the QObject \a parent. With a null \a parent the caller owns the result and
    deletes it.

    Returns \c nullptr when the file cannot be opened, is no ZIP archive, has no \c pass.json in
    its root, holds no JSON object there, states a \c formatVersion greater than 1 or names no
    known style (see Type). A comma left between a closing brace or bracket and the closing
    brace after it, a common fault of issuers, is repaired rather than refused. Each failure
    logs a warning through the \c tessary.pass logging category; nothing is left allocated.

    The file stays open, read-only, for the lifetime of the pass: images are read from it on
    demand. The file itself is never changed.

    This function is reentrant: separate passes may be loaded in separate threads at once.

    \sa fromData()
*/
Pass *Pass::fromFile(const QString &fileName, QObject *parent)
{
    return fromFile(fileName, parent, nullptr);
}

/*!
    \overload

    Loads the pass package in the file \a fileName as fromFile(fileName, parent) does, and
    stores in \a error (when it is not null) why loading failed, or LoadError::NoError. A path
    that names a folder, a pipe, a device or a socket is refused with LoadError::NotRegularFile
    before it is opened.

    \note Separate passes may be loaded in separate threads at the same time.
*/
Pass *Pass::fromFile(const QString &fileName, QObject *parent, LoadError *error)
{
    LoadError openError;
    std::unique_ptr<QIODevice> file = openPackageFile(fileName, &openError);
    if (!file) {
        const QString reason = openError.code() == LoadError::NotRegularFile
            ? QStringLiteral("Not a regular file")
            : openError.detail();
        qCWarning(lcPass) << "Failed to open" << fileName << ":" << reason;
        if (error)
            *error = openError;
        return nullptr;
    }
    return PassPrivate::fromDevice(file, parent, error, packageReadAheadSize);
}

/*!
    Loads a pass package from the bytes in \a data and returns a new Pass, or a BoardingPass for
    a boarding pass, with the QObject \a parent; \c nullptr when the bytes are no readable pass
    package, as for fromFile(). An empty \a data gives \c nullptr.

    The pass keeps a shared copy of \a data, so the caller may drop its array at once; an array
    with much unused capacity, as QIODevice::readAll() returns, is copied to its size instead, so
    that the unused room does not stay with the pass. With a null \a parent the caller owns the
    result.

    This function is reentrant.

    \sa fromFile(), Passes::passData()
*/
Pass *Pass::fromData(const QByteArray &data, QObject *parent)
{
    return fromData(data, parent, nullptr);
}

/*!
    \overload

    Loads the pass package held in \a data as fromData(data, parent) does, and stores in
    \a error (when it is not null) why loading failed, or LoadError::NoError.

    \note Separate passes may be loaded in separate threads at the same time.
*/
Pass *Pass::fromData(const QByteArray &data, QObject *parent, LoadError *error)
{
    std::unique_ptr<QIODevice> device = openPackageData(tightPackageData(data));
    return PassPrivate::fromDevice(device, parent, error);
}

/*!
    \property Tessary::Pass::type
    \brief The style of the pass, as the loader detected it.

    For a pass made with the constructor, the type it was given.
*/
Pass::Type Pass::type() const
{
    return d->passType;
}

// The key the loader took the pass's type from; a poster generic pass without a classic
// fallback keeps its fields in the poster's object.
QJsonObject PassPrivate::styleObject() const
{
    return passObj.value(fieldStyleKey(passObj)).toObject();
}

/*!
    Returns the translation of \a msg from the pass's \c pass.strings catalog, or \a msg itself
    when the catalog has no entry for it (a null string stays null). Keys match exactly,
    case-sensitively.

    The catalog is chosen once, while loading, for the default QLocale of that moment; a pass
    with neither a matching \c *.lproj folder nor \c en.lproj translates nothing.
*/
QString Pass::lookupMessage(const QString &msg) const
{
    return d->message(msg);
}

// Properties

namespace {

QDateTime isoDate(const QJsonValue &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODate);
}

} // namespace

/*!
    \property Tessary::Pass::description
    \brief The description of the pass (its \c description key), translated.

    Empty when the key is missing or is not a string.
*/
QString Pass::description() const
{
    return d->message(d->passObj.value(QLatin1String("description")).toString());
}

/*!
    \property Tessary::Pass::organizationName
    \brief The name of the organization that issued the pass, translated.

    Empty when \c organizationName is missing or is not a string.
*/
QString Pass::organizationName() const
{
    return d->message(d->passObj.value(QLatin1String("organizationName")).toString());
}

/*!
    \property Tessary::Pass::logoText
    \brief The text shown beside the logo, translated.

    Empty when \c logoText is missing or is not a string.
*/
QString Pass::logoText() const
{
    return d->message(d->passObj.value(QLatin1String("logoText")).toString());
}

/*!
    \property Tessary::Pass::passTypeIdentifier
    \brief The issuer's pass type identifier, untranslated.

    Empty when \c passTypeIdentifier is missing or is not a string.
*/
QString Pass::passTypeIdentifier() const
{
    return d->passObj.value(QLatin1String("passTypeIdentifier")).toString();
}

/*!
    \property Tessary::Pass::serialNumber
    \brief The serial number of the pass, untranslated.

    Empty when \c serialNumber is missing or is not a string (a number is not converted).
*/
QString Pass::serialNumber() const
{
    return d->passObj.value(QLatin1String("serialNumber")).toString();
}

/*!
    \property Tessary::Pass::groupingIdentifier
    \brief The identifier that groups related passes, such as the boarding passes of one trip.

    Empty when \c groupingIdentifier is missing or is not a string.
*/
QString Pass::groupingIdentifier() const
{
    return d->passObj.value(QLatin1String("groupingIdentifier")).toString();
}

/*!
    Returns the token the pass presents to the issuer's web service, or an empty string when
    \c authenticationToken is missing or is not a string.

    The token is a secret: do not log or show it. It is deliberately not a property.

    \sa webServiceUrl(), passUpdateUrl()
*/
QString Pass::authenticationToken() const
{
    return d->passObj.value(QLatin1String("authenticationToken")).toString();
}

/*!
    \property Tessary::Pass::expirationDate
    \brief The date and time after which the pass is no longer valid.

    Read as ISO 8601 with its offset. Invalid when \c expirationDate is missing, is not a string
    or is not an ISO 8601 date.
*/
QDateTime Pass::expirationDate() const
{
    return isoDate(d->passObj.value(QLatin1String("expirationDate")));
}

/*!
    \property Tessary::Pass::relevantDate
    \brief The date and time at which the pass is relevant, such as the start of an event.

    Invalid when \c relevantDate is missing, is not a string or is not an ISO 8601 date.
*/
QDateTime Pass::relevantDate() const
{
    return isoDate(d->passObj.value(QLatin1String("relevantDate")));
}

/*!
    Returns the intervals in which the pass is relevant, each as a pair of its start and its
    end, in the order the pass gives them.

    They are read from the \c relevantDates array: an entry with a \c startDate gives that
    start and its \c endDate (invalid when it has none); an entry with a \c date instead gives
    that moment as its start, with an invalid end. Entries without a valid start are skipped,
    as are entries that are no objects. When the array gives no interval, a valid
    relevantDate() is returned as the one start, with an invalid end; otherwise the list is
    empty.

    \sa referenceDate()
*/
QList<QPair<QDateTime, QDateTime>> Pass::relevantDates() const
{
    QList<QPair<QDateTime, QDateTime>> intervals;
    const QJsonArray entries = d->passObj.value(QLatin1String("relevantDates")).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QDateTime start = isoDate(entry.value(QLatin1String("startDate")));
        if (start.isValid())
            intervals.append({start, isoDate(entry.value(QLatin1String("endDate")))});
        else if (const QDateTime moment = isoDate(entry.value(QLatin1String("date")));
                 moment.isValid())
            intervals.append({moment, QDateTime()});
    }
    if (intervals.isEmpty()) {
        if (const QDateTime date = relevantDate(); date.isValid())
            intervals.append({date, QDateTime()});
    }
    return intervals;
}

/*!
    Returns the date this pass is about, by which a list of passes is sorted: the earliest
    start among relevantDates() (and so relevantDate() when the pass has no
    \c relevantDates), else the expirationDate(); invalid when the pass has neither.

    \sa relevantDates(), expirationDate()
*/
QDateTime Pass::referenceDate() const
{
    QDateTime earliest;
    for (const auto &interval : relevantDates()) {
        if (!earliest.isValid() || interval.first < earliest)
            earliest = interval.first;
    }
    return earliest.isValid() ? earliest : expirationDate();
}

/*!
    \property Tessary::Pass::isVoided
    \brief Whether the issuer has voided the pass.

    True only when \c voided is the JSON boolean \c true or the string \c "true" (exactly, in
    lower case); false for anything else and when the key is missing.
*/
bool Pass::isVoided() const
{
    const QJsonValue voided = d->passObj.value(QLatin1String("voided"));
    if (voided.isBool())
        return voided.toBool();
    return voided.isString() && voided.toString() == QLatin1String("true");
}

/*!
    \property Tessary::Pass::semanticTags
    \brief The machine-readable \c semantics object of the pass, unconverted.

    Empty when \c semantics is missing or is not an object.

    \sa seats()
*/
QJsonObject Pass::semanticTags() const
{
    return d->passObj.value(QLatin1String("semantics")).toObject();
}

/*!
    Returns the URL of the issuer's web service for updates, parsed leniently
    (QUrl::TolerantMode); an empty URL when \c webServiceURL is missing or is not a string.

    The library opens no connection itself.

    \sa passUpdateUrl(), authenticationToken()
*/
QUrl Pass::webServiceUrl() const
{
    return QUrl(d->passObj.value(QLatin1String("webServiceURL")).toString(), QUrl::TolerantMode);
}

/*!
    Returns the URL under which the web service publishes the latest version of this pass: the
    path of webServiceUrl() followed by \c /v1/passes/, passTypeIdentifier(), \c / and
    serialNumber(). Query and fragment of the service URL are kept.

    The parts are joined as they stand: a service path ending in \c / gives a double slash, and
    an empty identifier or serial number leaves an empty segment. Returns an empty URL when
    webServiceUrl() is not valid.
*/
QUrl Pass::passUpdateUrl() const
{
    QUrl url = webServiceUrl();
    if (!url.isValid())
        return {};
    // Joined as they stand: a trailing slash in the service path gives a double slash.
    url.setPath(url.path(QUrl::FullyDecoded) + QLatin1String("/v1/passes/") + passTypeIdentifier()
            + QLatin1Char('/') + serialNumber(),
        QUrl::DecodedMode);
    return url;
}

/*!
    Returns the update URL in the form to send to the web service: as passUpdateUrl(), but with
    passTypeIdentifier() and serialNumber() percent-encoded so that each stays one path segment.
    A \c / or \c % in them is sent as \c %2F or \c %25, so a serial number such as
    \c ../../x cannot lead the request to another path of the service.

    Returns an empty URL when webServiceUrl() is not valid, and when the identifier or the
    serial number is \c . or \c .., which a client or server would take for a step in the path
    however it is encoded.

    \sa passUpdateUrl()
*/
QUrl Pass::passUpdateRequestUrl() const
{
    const QString identifier = passTypeIdentifier();
    const QString serial = serialNumber();
    const auto isDotSegment = [](const QString &segment) {
        return segment == QLatin1String(".") || segment == QLatin1String("..");
    };
    QUrl url = webServiceUrl();
    if (!url.isValid() || isDotSegment(identifier) || isDotSegment(serial))
        return {};
    const QString path = url.path(QUrl::FullyEncoded) + QLatin1String("/v1/passes/")
        + QString::fromLatin1(QUrl::toPercentEncoding(identifier)) + QLatin1Char('/')
        + QString::fromLatin1(QUrl::toPercentEncoding(serial));
    url.setPath(path, QUrl::StrictMode);
    return url;
}

/*!
    Returns the top-level value of \c pass.json under \a key, as stored: untranslated and
    unconverted. Returns an undefined QJsonValue when there is no such key. Only top-level keys
    are reached; \a key is no path.
*/
QJsonValue Pass::rawValue(const QString &key) const
{
    return d->passObj.value(key);
}

/*!
    \overload

    Looks up \a key given as a string view.
*/
QJsonValue Pass::rawValue(QStringView key) const
{
    return d->passObj.value(key);
}

/*!
    \overload

    Looks up \a key given as a Latin-1 string.
*/
QJsonValue Pass::rawValue(QLatin1String key) const
{
    return d->passObj.value(key);
}

/*!
    Returns the bytes of the whole package, as loaded; for a pass loaded with fromFile() they
    are read from the file again. Returns an empty array for a pass made with the constructor.

    Images can still be read afterwards.
*/
QByteArray Pass::rawData() const
{
    const std::lock_guard locker(d->lock);
    QIODevice *device = d->device.get();
    if (!device)
        return {};
    // The archive reads through the same device, so its position is put back.
    const qint64 position = device->pos();
    device->seek(0);
    QByteArray data = device->readAll();
    device->seek(position);
    return data;
}

// Field groups

namespace {

int fieldRow(const QJsonObject &field)
{
    return field.value(QLatin1String("row")).toInt(0);
}

} // namespace

QList<Field> PassPrivate::fieldGroup(QLatin1String groupKey, const Pass *pass, int row) const
{
    QList<Field> fields;
    appendFieldGroup(fields, styleObject(), groupKey, pass, row);
    return fields;
}

void PassPrivate::appendFieldGroup(QList<Field> &fields, const QJsonObject &style,
    QLatin1String groupKey, const Pass *pass, int row)
{
    const QJsonArray group = style.value(groupKey).toArray();
    if (row < 0)
        fields.reserve(fields.size() + group.size());
    for (const QJsonValue &element : group) {
        const QJsonObject obj = element.toObject();
        if (row < 0 || fieldRow(obj) == row)
            fields.append(Field(obj, pass));
    }
}

/*!
    \property Tessary::Pass::auxiliaryFields
    \brief The fields of the auxiliary area on the front, in document order.

    Empty when the pass's style object has no \c auxiliaryFields array. A non-object element
    gives an empty Field.

    \sa auxiliaryFieldsInRow(), auxiliaryFieldsRowCount()
*/
QList<Field> Pass::auxiliaryFields() const
{
    return d->fieldGroup(fieldGroupKeys[0], this, -1);
}

/*!
    \property Tessary::Pass::backFields
    \brief The fields on the back of the pass, in document order.

    Empty when the style object has no \c backFields array.
*/
QList<Field> Pass::backFields() const
{
    return d->fieldGroup(fieldGroupKeys[1], this, -1);
}

/*!
    \property Tessary::Pass::headerFields
    \brief The fields of the header, which stay visible when passes are stacked.

    Empty when the style object has no \c headerFields array.
*/
QList<Field> Pass::headerFields() const
{
    return d->fieldGroup(fieldGroupKeys[2], this, -1);
}

/*!
    \property Tessary::Pass::primaryFields
    \brief The most prominent fields on the front, in document order.

    Empty when the style object has no \c primaryFields array.
*/
QList<Field> Pass::primaryFields() const
{
    return d->fieldGroup(fieldGroupKeys[3], this, -1);
}

/*!
    \property Tessary::Pass::secondaryFields
    \brief The fields of the secondary area on the front, in document order.

    Empty when the style object has no \c secondaryFields array.
*/
QList<Field> Pass::secondaryFields() const
{
    return d->fieldGroup(fieldGroupKeys[4], this, -1);
}

/*!
    Returns the auxiliary fields whose Field::row() is \a row, in document order. A field
    without a whole-number \c row is in row 0; a negative \a row returns all auxiliary fields.

    \sa auxiliaryFieldsRowCount()
*/
QList<Field> Pass::auxiliaryFieldsInRow(int row) const
{
    return d->fieldGroup(fieldGroupKeys[0], this, row);
}

/*!
    \property Tessary::Pass::auxiliaryFieldsRowCount
    \brief The number of auxiliary rows: the highest Field::row() among the auxiliary fields
    plus one.

    At least 1, also without auxiliary fields. Rows 0 and 2 give 3, even if row 1 is empty.
*/
int Pass::auxiliaryFieldsRowCount() const
{
    const QJsonArray group = d->styleObject().value(fieldGroupKeys[0]).toArray();
    int lastRow = 0;
    for (const QJsonValue &element : group)
        lastRow = std::max(lastRow, fieldRow(element.toObject()));
    return std::min(lastRow, maximumAuxiliaryRowCount - 1) + 1;
}

/*!
    Returns the first field whose Field::key() is \a key, searching the groups in the order
    auxiliary, back, header, primary, secondary; a default-constructed Field when none has it.
    Keys match exactly, case-sensitively.

    \sa fields(), fieldsVariantMap()
*/
Field Pass::field(const QString &key) const
{
    // Keys are compared in the JSON: only the match becomes a Field.
    const QJsonObject style = d->styleObject();
    for (const QLatin1String groupKey : fieldGroupKeys) {
        const QJsonArray group = style.value(groupKey).toArray();
        for (const QJsonValue &element : group) {
            const QJsonObject obj = element.toObject();
            if (obj.value(QLatin1String("key")).toString() == key)
                return Field(obj, this);
        }
    }
    return {};
}

/*!
    Returns the fields of all groups in one list: the auxiliary, back, header, primary and
    secondary fields, in that order.
*/
QList<Field> Pass::fields() const
{
    // The style object is looked up once, not once for each group.
    const QJsonObject style = d->styleObject();
    QList<Field> all;
    for (const QLatin1String groupKey : fieldGroupKeys)
        PassPrivate::appendFieldGroup(all, style, groupKey, this, -1);
    return all;
}

/*!
    \property Tessary::Pass::field
    \brief All fields by their key, each as a QVariant holding a Field, for QML's
    \c{pass.field.gate} lookups.

    When several fields share a key, the map holds the last one in the order of fields(), while
    field() returns the first; fields without a key meet under the empty key.
*/
QVariantMap Pass::fieldsVariantMap() const
{
    QVariantMap map;
    const QList<Field> all = fields();
    for (const Field &field : all)
        map.insert(field.key(), QVariant::fromValue(field));
    return map;
}

// Barcodes

/*!
    \property Tessary::Pass::hasBarcode
    \brief Whether the pass has a barcode: exactly when barcodes() is not empty.
*/
bool Pass::hasBarcode() const
{
    return !d->passObj.value(QLatin1String("barcodes")).toArray().isEmpty()
        || !d->passObj.value(QLatin1String("barcode")).toObject().isEmpty();
}

/*!
    \property Tessary::Pass::barcodes
    \brief The barcodes of the pass, in document order.

    Taken from the \c barcodes array; only when that yields nothing, from the older single
    \c barcode object. A non-object element of the array gives a Barcode of format
    Barcode::Invalid.
*/
QList<Barcode> Pass::barcodes() const
{
    const QJsonArray array = d->passObj.value(QLatin1String("barcodes")).toArray();
    QList<Barcode> result;
    result.reserve(array.size());
    for (const QJsonValue &value : array)
        result.append(Barcode(value.toObject(), this));
    if (result.isEmpty()) {
        const QJsonObject legacy = d->passObj.value(QLatin1String("barcode")).toObject();
        if (!legacy.isEmpty())
            result.append(Barcode(legacy, this));
    }
    return result;
}

// Colours and style schemes

/*!
    \property Tessary::Pass::hasBackgroundColor
    \brief Whether \c pass.json states a background colour as a string.

    True also for a string that is no colour; see backgroundColor().
*/
bool Pass::hasBackgroundColor() const
{
    return d->passObj.value(QLatin1String("backgroundColor")).isString();
}

/*!
    \property Tessary::Pass::hasForegroundColor
    \brief Whether \c pass.json states a foreground colour as a string.
*/
bool Pass::hasForegroundColor() const
{
    return d->passObj.value(QLatin1String("foregroundColor")).isString();
}

/*!
    \property Tessary::Pass::hasLabelColor
    \brief Whether \c pass.json states a label colour or, failing that, a foreground colour as a
    string.
*/
bool Pass::hasLabelColor() const
{
    return d->passObj.value(QLatin1String("labelColor")).isString() || hasForegroundColor();
}

/*!
    \property Tessary::Pass::backgroundColor
    \brief The background colour of the pass.

    Accepts \c{rgb(R, G, B)} with components 0 to 255, \c{rgba(R, G, B, A)} with an alpha from
    0.0 to 1.0, and otherwise Qt's colour syntax (such as \c \#rrggbb or a colour name).
    Invalid when \c backgroundColor is missing, is not a string or does not parse, or a
    component is out of range.
*/
QColor Pass::backgroundColor() const
{
    return parseColor(d->passObj.value(QLatin1String("backgroundColor")).toString());
}

/*!
    \property Tessary::Pass::foregroundColor
    \brief The colour of field values on the front; invalid when missing or unparsable.

    Read as backgroundColor() is.
*/
QColor Pass::foregroundColor() const
{
    return parseColor(d->passObj.value(QLatin1String("foregroundColor")).toString());
}

/*!
    \property Tessary::Pass::labelColor
    \brief The colour of field labels.

    Falls back to foregroundColor() when \c labelColor is missing or does not parse; so it is
    invalid only when neither gives a colour.
*/
QColor Pass::labelColor() const
{
    const QColor color = parseColor(d->passObj.value(QLatin1String("labelColor")).toString());
    return color.isValid() ? color : foregroundColor();
}

/*!
    \property Tessary::Pass::preferredStyleSchemes
    \brief The names of the style schemes the pass prefers, in document order, as written.

    Empty when \c preferredStyleSchemes is missing or is not an array; a non-string element
    gives an empty string in its place.
*/
QStringList Pass::preferredStyleSchemes() const
{
    const QJsonArray array = d->passObj.value(QLatin1String("preferredStyleSchemes")).toArray();
    QStringList result;
    result.reserve(array.size());
    for (const QJsonValue &value : array)
        result.append(value.toString());
    return result;
}

// Locations and seats

/*!
    \property Tessary::Pass::locations
    \brief The places where the pass is relevant, in document order.

    Empty when \c locations is missing or is not an array; a non-object element gives a Location
    whose coordinates are NaN.

    \sa maximumDistance()
*/
QList<Location> Pass::locations() const
{
    const QJsonArray array = d->passObj.value(QLatin1String("locations")).toArray();
    QList<Location> result;
    result.reserve(array.size());
    for (const QJsonValue &value : array)
        result.append(Location(value.toObject()));
    return result;
}

/*!
    Returns the distance in metres from one of the locations() within which the pass is
    relevant: the whole number in \c maxDistance, or 500 when it is missing, not a number, a
    fraction or out of the range of \c int.
*/
int Pass::maximumDistance() const
{
    return d->passObj.value(QLatin1String("maxDistance")).toInt(500);
}

/*!
    \property Tessary::Pass::seats
    \brief The seats listed in the pass's semantic tags (\c semantics.seats), in document order.

    Empty when there is no such array; a non-object element gives a Seat with empty texts.
*/
QList<Seat> Pass::seats() const
{
    const QJsonArray array = d->passObj.value(QLatin1String("semantics"))
                                 .toObject()
                                 .value(QLatin1String("seats"))
                                 .toArray();
    QList<Seat> result;
    result.reserve(array.size());
    for (const QJsonValue &value : array)
        result.append(Seat(value.toObject(), this));
    return result;
}

// Images

/*!
    Returns whether the package root holds a PNG of the picture \a name at any resolution or
    variant, such as \c icon.png, \c icon@2x.png or \c icon@2x~dark.png for \c "icon". Names
    are case-sensitive; only entry names are looked at, so the file may still not decode.
    Always false for a pass made with the constructor.

    \sa image()
*/
bool Pass::hasImage(const QString &name) const
{
    return d->archive && !firstMatchingEntry(*d->archive->rootDirectory(), name).isNull();
}

/*!
    Returns the picture \a name decoded for the device pixel ratio \a devicePixelRatio.

    Takes the file for the highest ratio at or below the one asked for (for ratio 3:
    \c name@3x.png, \c name@2x.png, then \c name.png) and sets that ratio on the image, so a
    ratio-2 image drawn on a ratio-3 screen keeps its logical size. When none of these exists,
    and always for ratio 0, the first PNG of the picture at any resolution or variant (as
    hasImage() finds it) is taken, with the ratio its name states, else 1. Returns a null image
    when the package has no such picture, when its file does not decode, and for a pass made
    with the constructor.

    Decoded images are cached, so asking again costs a lookup; a returned image is a shared
    copy that may be changed freely.

    \sa hasImage(), icon(), logo()
*/
QImage Pass::image(const QString &name, uint devicePixelRatio) const
{
    if (!d->archive)
        return {};
    const std::lock_guard locker(d->lock);
    return d->imageIn({d->archive->rootDirectory(), name}, name, devicePixelRatio);
}

QImage PassPrivate::imageIn(const PictureFolder &folder, const QString &name, uint devicePixelRatio)
{
    const ImageSearch found = searchImage(*this, folder, name, devicePixelRatio);
    if (found.cached && !found.image.isNull())
        return found.image;

    const ZipFile *file = found.file;
    uint imageRatio = found.step;
    if (!file) {
        // Nothing at or below the ratio, or only a cached image that did not decode.
        const QString entry = firstMatchingEntry(*folder.directory, name);
        file = entry.isNull() ? nullptr : folder.directory->file(entry);
        if (!file)
            return {};
        if (found.step == 0)
            imageRatio = declaredRatio(entry, name);
    }

    QImage image = decodeImage(*file);
    image.setDevicePixelRatio(imageRatio);
    images.insert(ImageCacheKey {folder.cacheName, devicePixelRatio}, image);
    if (found.step != 0 && found.step < devicePixelRatio)
        images.insert(ImageCacheKey {folder.cacheName, found.step}, image);
    return image;
}

const ZipDirectory *PassPrivate::pictureLanguageFolder(const QString &name) const
{
    const ZipEntry *entry
        = languageFolder.isEmpty() ? nullptr : archive->rootDirectory()->entry(languageFolder);
    const ZipDirectory *folder = entry ? entry->toDirectory() : nullptr;
    return folder && !firstMatchingEntry(*folder, name).isNull() ? folder : nullptr;
}

/*!
    Returns the picture \a name for the device pixel ratio \a devicePixelRatio as the pass's
    language shows it: from the language folder (\c de.lproj for German) that the pass's texts
    are translated from, when that folder has the picture at any resolution, else from the
    root as image() does. A pass without translations takes the folder of the best-matching
    interface language there is, chosen while loading as the catalog is.

    The ratio rules and the cache are those of image(), and like image() it gives a null image
    when the picture it takes does not decode; image() itself always reads the root.

    \sa localizedImageFolder()
*/
QImage Pass::localizedImage(const QString &name, uint devicePixelRatio) const
{
    if (!d->archive)
        return {};
    const std::lock_guard locker(d->lock);
    // The folder that localizedImageFolder() names, also when its picture does not decode.
    if (const ZipDirectory *folder = d->pictureLanguageFolder(name))
        return d->imageIn({folder, folder->name() + u'/' + name}, name, devicePixelRatio);
    return d->imageIn({d->archive->rootDirectory(), name}, name, devicePixelRatio);
}

/*!
    Returns the name of the language folder (such as \c de.lproj) from which localizedImage()
    takes the picture \a name, or an empty string when it takes it from the root.
*/
QString Pass::localizedImageFolder(const QString &name) const
{
    if (!d->archive)
        return {};
    const std::lock_guard locker(d->lock);
    const ZipDirectory *folder = d->pictureLanguageFolder(name);
    return folder ? folder->name() : QString();
}

/*!
    \property Tessary::Pass::hasIcon
    \brief Whether the package has an icon picture (\c icon*.png); see hasImage().
*/
bool Pass::hasIcon() const
{
    return hasImage(QStringLiteral("icon"));
}

/*!
    \property Tessary::Pass::hasLogo
    \brief Whether the package has a logo picture (\c logo*.png); see hasImage().
*/
bool Pass::hasLogo() const
{
    return hasImage(QStringLiteral("logo"));
}

/*!
    \property Tessary::Pass::hasPrimaryLogo
    \brief Whether the package has a primary logo (\c primaryLogo*.png); see hasImage().
*/
bool Pass::hasPrimaryLogo() const
{
    return hasImage(QStringLiteral("primaryLogo"));
}

/*!
    \property Tessary::Pass::hasSecondaryLogo
    \brief Whether the package has a secondary logo (\c secondaryLogo*.png); see hasImage().
*/
bool Pass::hasSecondaryLogo() const
{
    return hasImage(QStringLiteral("secondaryLogo"));
}

/*!
    \property Tessary::Pass::hasStrip
    \brief Whether the package has a strip picture (\c strip*.png); see hasImage().
*/
bool Pass::hasStrip() const
{
    return hasImage(QStringLiteral("strip"));
}

/*!
    \property Tessary::Pass::hasBackground
    \brief Whether the package has a background picture (\c background*.png); see hasImage().
*/
bool Pass::hasBackground() const
{
    return hasImage(QStringLiteral("background"));
}

/*!
    \property Tessary::Pass::hasArtwork
    \brief Whether the package has an artwork picture (\c artwork*.png); see hasImage().
*/
bool Pass::hasArtwork() const
{
    return hasImage(QStringLiteral("artwork"));
}

/*!
    \property Tessary::Pass::hasFooter
    \brief Whether the package has a footer picture (\c footer*.png); see hasImage().
*/
bool Pass::hasFooter() const
{
    return hasImage(QStringLiteral("footer"));
}

/*!
    \property Tessary::Pass::hasThumbnail
    \brief Whether the package has a thumbnail picture (\c thumbnail*.png); see hasImage().
*/
bool Pass::hasThumbnail() const
{
    return hasImage(QStringLiteral("thumbnail"));
}

/*!
    Returns the icon for the device pixel ratio \a devicePixelRatio, as image() does for
    \c "icon"; a null image when there is none.
*/
QImage Pass::icon(uint devicePixelRatio) const
{
    return image(QStringLiteral("icon"), devicePixelRatio);
}

/*!
    Returns the logo for the device pixel ratio \a devicePixelRatio, as image() does for
    \c "logo"; a null image when there is none.
*/
QImage Pass::logo(uint devicePixelRatio) const
{
    return image(QStringLiteral("logo"), devicePixelRatio);
}

/*!
    Returns the primary logo for the device pixel ratio \a devicePixelRatio, as image() does
    for \c "primaryLogo"; a null image when there is none.
*/
QImage Pass::primaryLogo(uint devicePixelRatio) const
{
    return image(QStringLiteral("primaryLogo"), devicePixelRatio);
}

/*!
    Returns the secondary logo for the device pixel ratio \a devicePixelRatio, as image() does
    for \c "secondaryLogo"; a null image when there is none.
*/
QImage Pass::secondaryLogo(uint devicePixelRatio) const
{
    return image(QStringLiteral("secondaryLogo"), devicePixelRatio);
}

/*!
    Returns the strip picture for the device pixel ratio \a devicePixelRatio, as image() does
    for \c "strip"; a null image when there is none.
*/
QImage Pass::strip(uint devicePixelRatio) const
{
    return image(QStringLiteral("strip"), devicePixelRatio);
}

/*!
    Returns the background picture for the device pixel ratio \a devicePixelRatio, as image()
    does for \c "background"; a null image when there is none.
*/
QImage Pass::background(uint devicePixelRatio) const
{
    return image(QStringLiteral("background"), devicePixelRatio);
}

/*!
    Returns the artwork for the device pixel ratio \a devicePixelRatio, as image() does for
    \c "artwork"; a null image when there is none.
*/
QImage Pass::artwork(uint devicePixelRatio) const
{
    return image(QStringLiteral("artwork"), devicePixelRatio);
}

/*!
    Returns the footer picture for the device pixel ratio \a devicePixelRatio, as image() does
    for \c "footer"; a null image when there is none.
*/
QImage Pass::footer(uint devicePixelRatio) const
{
    return image(QStringLiteral("footer"), devicePixelRatio);
}

/*!
    Returns the thumbnail for the device pixel ratio \a devicePixelRatio, as image() does for
    \c "thumbnail"; a null image when there is none.
*/
QImage Pass::thumbnail(uint devicePixelRatio) const
{
    return image(QStringLiteral("thumbnail"), devicePixelRatio);
}

} // namespace Tessary
