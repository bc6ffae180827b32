// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "pass.h"
#include "pass_p.h"
#include "logging_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

namespace Tessary {

// Loading

Pass::Pass(Type type, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PassPrivate>(type))
{ }

Pass::~Pass() = default;

Pass *Pass::fromFile(const QString &fileName, QObject *parent)
{
    std::unique_ptr<QIODevice> file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly)) {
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

QString Pass::description() const
{
    return {};
}

QString Pass::organizationName() const
{
    return {};
}

QString Pass::logoText() const
{
    return {};
}

QString Pass::passTypeIdentifier() const
{
    return {};
}

QString Pass::serialNumber() const
{
    return {};
}

QString Pass::groupingIdentifier() const
{
    return {};
}

QString Pass::authenticationToken() const
{
    return {};
}

QDateTime Pass::expirationDate() const
{
    return {};
}

QDateTime Pass::relevantDate() const
{
    return {};
}

bool Pass::isVoided() const
{
    return false;
}

QJsonObject Pass::semanticTags() const
{
    return {};
}

QUrl Pass::webServiceUrl() const
{
    return {};
}

QUrl Pass::passUpdateUrl() const
{
    return {};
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
    return {};
}

// Field groups

QList<Field> PassPrivate::fieldGroup(QLatin1String groupKey, const Pass *pass, int row) const
{
    Q_UNUSED(groupKey)
    Q_UNUSED(pass)
    Q_UNUSED(row)
    return {};
}

QList<Field> Pass::auxiliaryFields() const
{
    return {};
}

QList<Field> Pass::backFields() const
{
    return {};
}

QList<Field> Pass::headerFields() const
{
    return {};
}

QList<Field> Pass::primaryFields() const
{
    return {};
}

QList<Field> Pass::secondaryFields() const
{
    return {};
}

QList<Field> Pass::auxiliaryFieldsInRow(int row) const
{
    Q_UNUSED(row)
    return {};
}

int Pass::auxiliaryFieldsRowCount() const
{
    return 1;
}

Field Pass::field(const QString &key) const
{
    Q_UNUSED(key)
    return {};
}

QList<Field> Pass::fields() const
{
    return {};
}

QVariantMap Pass::fieldsVariantMap() const
{
    return {};
}

// Barcodes

bool Pass::hasBarcode() const
{
    return false;
}

QList<Barcode> Pass::barcodes() const
{
    return {};
}

// Colours and style schemes

bool Pass::hasBackgroundColor() const
{
    return false;
}

bool Pass::hasForegroundColor() const
{
    return false;
}

bool Pass::hasLabelColor() const
{
    return false;
}

QColor Pass::backgroundColor() const
{
    return {};
}

QColor Pass::foregroundColor() const
{
    return {};
}

QColor Pass::labelColor() const
{
    return {};
}

QStringList Pass::preferredStyleSchemes() const
{
    return {};
}

// Locations and seats

QList<Location> Pass::locations() const
{
    return {};
}

int Pass::maximumDistance() const
{
    return 500;
}

QList<Seat> Pass::seats() const
{
    return {};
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
