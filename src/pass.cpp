// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "pass.h"
#include "pass_p.h"
#include "logging_p.h"
#include "packagefile_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>

#include <algorithm>
#include <limits>

namespace Tessary {

// Loading

Pass::Pass(Type type, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PassPrivate>(type))
{ }

Pass::~Pass() = default;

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
    return PassPrivate::fromDevice(file, parent, error);
}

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
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(data);
    buffer->open(QIODevice::ReadOnly);
    std::unique_ptr<QIODevice> device = std::move(buffer);
    return PassPrivate::fromDevice(device, parent, error);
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
    return lastRow + 1;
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

namespace {

// Parts that are no number count as 0 rather than spoiling the colour.
int colorComponent(QStringView part)
{
    bool ok = false;
    const int value = part.trimmed().toInt(&ok);
    return ok ? value : 0;
}

int alphaComponent(QStringView part)
{
    bool ok = false;
    double value = part.trimmed().toDouble(&ok);
    if (!ok)
        value = 0.0;
    const double scaled = value * 255.0;
    // Anything that cannot become an int is out of range, like a negative alpha.
    if (!qIsFinite(scaled) || scaled <= double(std::numeric_limits<int>::min()) - 1.0
        || scaled >= double(std::numeric_limits<int>::max()) + 1.0)
        return -1;
    return int(scaled);
}

bool inByteRange(int value)
{
    return value >= 0 && value <= 255;
}

// The text between the prefix and the last character, which is dropped whatever it is.
QStringView innerText(QStringView text, qsizetype prefixLength)
{
    if (text.size() <= prefixLength)
        return {};
    return text.sliced(prefixLength, text.size() - prefixLength - 1);
}

// Range checks come first so that out-of-range components never reach QColor's constructor,
// which may warn about them.
QColor parseColor(const QString &text)
{
    if (text.startsWith(QLatin1String("rgb("), Qt::CaseInsensitive)) {
        const QList<QStringView> parts = innerText(text, 4).split(u',');
        if (parts.size() != 3)
            return {};
        const int r = colorComponent(parts.at(0));
        const int g = colorComponent(parts.at(1));
        const int b = colorComponent(parts.at(2));
        if (!inByteRange(r) || !inByteRange(g) || !inByteRange(b))
            return {};
        return QColor(r, g, b);
    }
    if (text.startsWith(QLatin1String("rgba("), Qt::CaseInsensitive)) {
        const QList<QStringView> parts = innerText(text, 5).split(u',');
        if (parts.size() != 4)
            return {};
        const int r = colorComponent(parts.at(0));
        const int g = colorComponent(parts.at(1));
        const int b = colorComponent(parts.at(2));
        const int a = alphaComponent(parts.at(3));
        if (!inByteRange(r) || !inByteRange(g) || !inByteRange(b) || !inByteRange(a))
            return {};
        return QColor(r, g, b, a);
    }
    return QColor::fromString(text);
}

} // namespace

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

namespace {

QString imageFileName(const QString &name, uint devicePixelRatio)
{
    if (devicePixelRatio == 1)
        return name + QLatin1String(".png");
    return name + u'@' + QString::number(devicePixelRatio) + QLatin1String("x.png");
}

// Any resolution or variant of a picture, such as "icon@2x~dark.png" for "icon".
bool matchesImageName(const QString &entryName, const QString &name)
{
    if (entryName.size() <= name.size() || !entryName.startsWith(name))
        return false;
    const QChar separator = entryName.at(name.size());
    return (separator == u'@' || separator == u'.') && entryName.endsWith(QLatin1String(".png"));
}

// Plain ASCII digits only, so that names like "icon@+2x.png" state no ratio; 0 when none.
uint parseRatio(QStringView digits)
{
    if (digits.isEmpty())
        return 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    bool ok = false;
    const uint ratio = digits.toUInt(&ok);
    return ok ? ratio : 0;
}

// The ratio for which entryName is the picture's file name, or 0 when it is none of them.
uint fileNameRatio(const QString &entryName, const QString &name)
{
    if (entryName == imageFileName(name, 1))
        return 1;
    // Between name + "@" and "x.png".
    const qsizetype digits = entryName.size() - name.size() - 6;
    if (digits < 1 || !entryName.startsWith(name))
        return 0;
    const uint ratio = parseRatio(QStringView(entryName).sliced(name.size() + 1, digits));
    // Also rejects leading zeros and "@1x": the search never looks those names up.
    return ratio >= 2 && imageFileName(name, ratio) == entryName ? ratio : 0;
}

// The resolution an entry taken by the scan states right after the picture name, as in
// "icon@2x~dark.png"; 1 when it states none.
uint declaredRatio(const QString &entryName, const QString &name)
{
    const QStringView rest = QStringView(entryName).sliced(name.size());
    const qsizetype end = rest.indexOf(u'x');
    const uint ratio = rest.startsWith(u'@') && end > 1 ? parseRatio(rest.sliced(1, end - 1)) : 0;
    return ratio > 0 ? ratio : 1;
}

QString firstMatchingEntry(const ZipDirectory &root, const QString &name)
{
    const QStringList entries = root.entries();
    for (const QString &entry : entries) {
        if (matchesImageName(entry, name))
            return entry;
    }
    return {};
}

// The highest step at or below limit where the ratio search can stop: one the cache holds for
// the picture or one a root entry is named for. Every step above it misses both, so skipping
// them gives the same result without counting down from a huge ratio.
uint highestReachableStep(const PassPrivate &d, const QString &name, uint limit)
{
    if (limit == 0 || d.images.contains(ImageCacheKey {name, limit}))
        return limit;
    uint step = 0;
    for (auto it = d.images.keyBegin(); it != d.images.keyEnd(); ++it) {
        if (it->name == name && it->devicePixelRatio <= limit)
            step = qMax(step, it->devicePixelRatio);
    }
    const QStringList entries = d.archive->rootDirectory()->entries();
    for (const QString &entry : entries) {
        const uint ratio = fileNameRatio(entry, name);
        if (ratio <= limit)
            step = qMax(step, ratio);
    }
    return step;
}

struct ImageSearch
{
    uint step = 0; // 0 when the search ran out
    bool cached = false;
    QImage image;
    const ZipFile *file = nullptr;
};

// At each step the cache comes before the archive.
ImageSearch searchImage(const PassPrivate &d, const QString &name, uint devicePixelRatio)
{
    const ZipDirectory *root = d.archive->rootDirectory();
    for (uint step = highestReachableStep(d, name, devicePixelRatio); step > 0;
         step = highestReachableStep(d, name, step - 1)) {
        const auto cached = d.images.constFind(ImageCacheKey {name, step});
        if (cached != d.images.constEnd())
            return {step, true, *cached, nullptr};
        if (const ZipFile *file = root->file(imageFileName(name, step)))
            return {step, false, {}, file};
    }
    return {};
}

QImage decodeImage(const ZipFile &file)
{
    // A damaged entry gives a null image, as bytes that are no image do.
    const std::optional<QByteArray> bytes = file.readAll();
    return bytes ? QImage::fromData(*bytes) : QImage();
}

} // namespace

bool Pass::hasImage(const QString &name) const
{
    return d->archive && !firstMatchingEntry(*d->archive->rootDirectory(), name).isNull();
}

QImage Pass::image(const QString &name, uint devicePixelRatio) const
{
    if (!d->archive)
        return {};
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
