// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "pass.h"
#include "pass_p.h"
#include "colorparser_p.h"
#include "imagelookup_p.h"
#include "logging_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>

#include <algorithm>

namespace Tessary {

/*!
    \class Tessary::Pass
    \inmodule Tessary
    \brief One loaded pass package: its texts, fields, barcodes, colours, images, locations and
    seats.

    A pass reads its package lazily: images are decoded on request and kept in a cache bounded
    by its total size, the least recently used going first.

    \note All const member functions are \threadsafe: one pass may be read from several threads
    at once, for instance by a Qt Quick image provider while the GUI thread reads its texts. The
    image cache, the archive and the device are guarded by one lock; texts and fields are read
    from data that does not change after loading. Deleting the pass while another thread reads
    it is not safe, as for any QObject.

    \note The Field, Barcode and Seat values a pass hands out share its translations and stay
    valid, with the same results, after the pass is deleted.
*/

// Loading

Pass::Pass(Type type, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PassPrivate>(type))
{ }

Pass::~Pass() = default;

Pass *Pass::fromFile(const QString &fileName, QObject *parent)
{
    std::unique_ptr<QIODevice> file = std::make_unique<QFile>(fileName);
    // libzip reads whole records and inflates in chunks of its own: a read buffer of the
    // device's would only hold a copy of the package for as long as the pass lives.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCWarning(lcPass) << "Failed to open" << fileName << ":" << file->errorString();
        return nullptr;
    }
    return PassPrivate::fromDevice(file, parent);
}

Pass *Pass::fromData(const QByteArray &data, QObject *parent)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(data);
    buffer->open(QIODevice::ReadOnly);
    std::unique_ptr<QIODevice> device = std::move(buffer);
    return PassPrivate::fromDevice(device, parent);
}

Pass::Type Pass::type() const
{
    return d->passType;
}

QJsonObject PassPrivate::styleObject() const
{
    return passObj.value(passStyleKeys[passType]).toObject();
}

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

QString Pass::description() const
{
    return d->message(d->passObj.value(QLatin1String("description")).toString());
}

QString Pass::organizationName() const
{
    return d->message(d->passObj.value(QLatin1String("organizationName")).toString());
}

QString Pass::logoText() const
{
    return d->message(d->passObj.value(QLatin1String("logoText")).toString());
}

QString Pass::passTypeIdentifier() const
{
    return d->passObj.value(QLatin1String("passTypeIdentifier")).toString();
}

QString Pass::serialNumber() const
{
    return d->passObj.value(QLatin1String("serialNumber")).toString();
}

QString Pass::groupingIdentifier() const
{
    return d->passObj.value(QLatin1String("groupingIdentifier")).toString();
}

QString Pass::authenticationToken() const
{
    return d->passObj.value(QLatin1String("authenticationToken")).toString();
}

QDateTime Pass::expirationDate() const
{
    return isoDate(d->passObj.value(QLatin1String("expirationDate")));
}

QDateTime Pass::relevantDate() const
{
    return isoDate(d->passObj.value(QLatin1String("relevantDate")));
}

bool Pass::isVoided() const
{
    const QJsonValue voided = d->passObj.value(QLatin1String("voided"));
    if (voided.isBool())
        return voided.toBool();
    return voided.isString() && voided.toString() == QLatin1String("true");
}

QJsonObject Pass::semanticTags() const
{
    return d->passObj.value(QLatin1String("semantics")).toObject();
}

QUrl Pass::webServiceUrl() const
{
    return QUrl(d->passObj.value(QLatin1String("webServiceURL")).toString(), QUrl::TolerantMode);
}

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

QJsonValue Pass::rawValue(const QString &key) const
{
    return d->passObj.value(key);
}

QJsonValue Pass::rawValue(QStringView key) const
{
    return d->passObj.value(key);
}

QJsonValue Pass::rawValue(QLatin1String key) const
{
    return d->passObj.value(key);
}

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

constexpr QLatin1String fieldGroupKeys[] = {
    QLatin1String("auxiliaryFields"),
    QLatin1String("backFields"),
    QLatin1String("headerFields"),
    QLatin1String("primaryFields"),
    QLatin1String("secondaryFields"),
};

int fieldRow(const QJsonObject &field)
{
    return field.value(QLatin1String("row")).toInt(0);
}

} // namespace

QList<Field> PassPrivate::fieldGroup(QLatin1String groupKey, const Pass *pass, int row) const
{
    const QJsonArray group = styleObject().value(groupKey).toArray();
    QList<Field> fields;
    fields.reserve(group.size());
    for (const QJsonValue &element : group) {
        const QJsonObject obj = element.toObject();
        Field field(obj, pass);
        if (row < 0 || fieldRow(obj) == row)
            fields.append(std::move(field));
    }
    return fields;
}

QList<Field> Pass::auxiliaryFields() const
{
    return d->fieldGroup(fieldGroupKeys[0], this, -1);
}

QList<Field> Pass::backFields() const
{
    return d->fieldGroup(fieldGroupKeys[1], this, -1);
}

QList<Field> Pass::headerFields() const
{
    return d->fieldGroup(fieldGroupKeys[2], this, -1);
}

QList<Field> Pass::primaryFields() const
{
    return d->fieldGroup(fieldGroupKeys[3], this, -1);
}

QList<Field> Pass::secondaryFields() const
{
    return d->fieldGroup(fieldGroupKeys[4], this, -1);
}

QList<Field> Pass::auxiliaryFieldsInRow(int row) const
{
    return d->fieldGroup(fieldGroupKeys[0], this, row);
}

int Pass::auxiliaryFieldsRowCount() const
{
    const QJsonArray group = d->styleObject().value(fieldGroupKeys[0]).toArray();
    int lastRow = 0;
    for (const QJsonValue &element : group)
        lastRow = std::max(lastRow, fieldRow(element.toObject()));
    return std::min(lastRow, maximumAuxiliaryRowCount - 1) + 1;
}

Field Pass::field(const QString &key) const
{
    for (const QLatin1String groupKey : fieldGroupKeys) {
        const QList<Field> group = d->fieldGroup(groupKey, this, -1);
        for (const Field &field : group) {
            if (field.key() == key)
                return field;
        }
    }
    return {};
}

QList<Field> Pass::fields() const
{
    QList<Field> all;
    for (const QLatin1String groupKey : fieldGroupKeys)
        all += d->fieldGroup(groupKey, this, -1);
    return all;
}

QVariantMap Pass::fieldsVariantMap() const
{
    QVariantMap map;
    const QList<Field> all = fields();
    for (const Field &field : all)
        map.insert(field.key(), QVariant::fromValue(field));
    return map;
}

// Barcodes

bool Pass::hasBarcode() const
{
    return !d->passObj.value(QLatin1String("barcodes")).toArray().isEmpty()
        || !d->passObj.value(QLatin1String("barcode")).toObject().isEmpty();
}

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

bool Pass::hasBackgroundColor() const
{
    return d->passObj.value(QLatin1String("backgroundColor")).isString();
}

bool Pass::hasForegroundColor() const
{
    return d->passObj.value(QLatin1String("foregroundColor")).isString();
}

bool Pass::hasLabelColor() const
{
    return d->passObj.value(QLatin1String("labelColor")).isString() || hasForegroundColor();
}

QColor Pass::backgroundColor() const
{
    return parseColor(d->passObj.value(QLatin1String("backgroundColor")).toString());
}

QColor Pass::foregroundColor() const
{
    return parseColor(d->passObj.value(QLatin1String("foregroundColor")).toString());
}

QColor Pass::labelColor() const
{
    const QColor color = parseColor(d->passObj.value(QLatin1String("labelColor")).toString());
    return color.isValid() ? color : foregroundColor();
}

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

QList<Location> Pass::locations() const
{
    const QJsonArray array = d->passObj.value(QLatin1String("locations")).toArray();
    QList<Location> result;
    result.reserve(array.size());
    for (const QJsonValue &value : array)
        result.append(Location(value.toObject()));
    return result;
}

int Pass::maximumDistance() const
{
    return d->passObj.value(QLatin1String("maxDistance")).toInt(500);
}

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

bool Pass::hasImage(const QString &name) const
{
    return d->archive && !firstMatchingEntry(*d->archive->rootDirectory(), name).isNull();
}

QImage Pass::image(const QString &name, uint devicePixelRatio) const
{
    if (!d->archive)
        return {};
    const std::lock_guard locker(d->lock);
    const ImageSearch found = searchImage(*d, name, devicePixelRatio);
    if (found.cached && !found.image.isNull())
        return found.image;

    const ZipFile *file = found.file;
    uint imageRatio = found.step;
    if (!file) {
        // Nothing at or below the ratio, or only a cached image that did not decode.
        const ZipDirectory *root = d->archive->rootDirectory();
        const QString entry = firstMatchingEntry(*root, name);
        file = entry.isNull() ? nullptr : root->file(entry);
        if (!file)
            return {};
        if (found.step == 0)
            imageRatio = declaredRatio(entry, name);
    }

    QImage image = decodeImage(*file);
    image.setDevicePixelRatio(imageRatio);
    d->images.insert(ImageCacheKey {name, devicePixelRatio}, image);
    if (found.step != 0 && found.step < devicePixelRatio)
        d->images.insert(ImageCacheKey {name, found.step}, image);
    return image;
}

bool Pass::hasIcon() const
{
    return hasImage(QStringLiteral("icon"));
}

bool Pass::hasLogo() const
{
    return hasImage(QStringLiteral("logo"));
}

bool Pass::hasPrimaryLogo() const
{
    return hasImage(QStringLiteral("primaryLogo"));
}

bool Pass::hasSecondaryLogo() const
{
    return hasImage(QStringLiteral("secondaryLogo"));
}

bool Pass::hasStrip() const
{
    return hasImage(QStringLiteral("strip"));
}

bool Pass::hasBackground() const
{
    return hasImage(QStringLiteral("background"));
}

bool Pass::hasArtwork() const
{
    return hasImage(QStringLiteral("artwork"));
}

bool Pass::hasFooter() const
{
    return hasImage(QStringLiteral("footer"));
}

bool Pass::hasThumbnail() const
{
    return hasImage(QStringLiteral("thumbnail"));
}

QImage Pass::icon(uint devicePixelRatio) const
{
    return image(QStringLiteral("icon"), devicePixelRatio);
}

QImage Pass::logo(uint devicePixelRatio) const
{
    return image(QStringLiteral("logo"), devicePixelRatio);
}

QImage Pass::primaryLogo(uint devicePixelRatio) const
{
    return image(QStringLiteral("primaryLogo"), devicePixelRatio);
}

QImage Pass::secondaryLogo(uint devicePixelRatio) const
{
    return image(QStringLiteral("secondaryLogo"), devicePixelRatio);
}

QImage Pass::strip(uint devicePixelRatio) const
{
    return image(QStringLiteral("strip"), devicePixelRatio);
}

QImage Pass::background(uint devicePixelRatio) const
{
    return image(QStringLiteral("background"), devicePixelRatio);
}

QImage Pass::artwork(uint devicePixelRatio) const
{
    return image(QStringLiteral("artwork"), devicePixelRatio);
}

QImage Pass::footer(uint devicePixelRatio) const
{
    return image(QStringLiteral("footer"), devicePixelRatio);
}

QImage Pass::thumbnail(uint devicePixelRatio) const
{
    return image(QStringLiteral("thumbnail"), devicePixelRatio);
}

} // namespace Tessary
