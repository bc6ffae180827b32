// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "pass.h"
#include "pass_p.h"
#include "logging_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>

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

bool Pass::hasImage(const QString &name) const
{
    Q_UNUSED(name)
    return false;
}

QImage Pass::image(const QString &name, uint devicePixelRatio) const
{
    Q_UNUSED(name)
    Q_UNUSED(devicePixelRatio)
    return {};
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
