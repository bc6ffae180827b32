// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/tessary_export.h>
#include <Tessary/barcode.h>
#include <Tessary/field.h>
#include <Tessary/loaderror.h>
#include <Tessary/location.h>
#include <Tessary/seat.h>

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <memory>

namespace Tessary {

// Presents one pass package to C++ and QML as a read-only object. The static loaders take a file
// or a byte array. On loading, the private record takes over the opened device and its archive,
// and the getters give access to the pass held in that record. The record keeps both for as long
// as it lives, as pictures are read from archive entries, under a lock because each read moves the
// device.
class PassPrivate;

// The properties are CONSTANT and have no notify signal, so a QML binding does not follow later
// changes. Whatever they report must be settled before the pass reaches a caller.
class TESSARY_EXPORT Pass : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Type type READ type CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString organizationName READ organizationName CONSTANT)
    Q_PROPERTY(QString passTypeIdentifier READ passTypeIdentifier CONSTANT)
    Q_PROPERTY(QString serialNumber READ serialNumber CONSTANT)
    Q_PROPERTY(QDateTime expirationDate READ expirationDate CONSTANT)
    Q_PROPERTY(bool isVoided READ isVoided CONSTANT)
    Q_PROPERTY(QDateTime relevantDate READ relevantDate CONSTANT)
    Q_PROPERTY(bool hasBackgroundColor READ hasBackgroundColor CONSTANT)
    Q_PROPERTY(bool hasForegroundColor READ hasForegroundColor CONSTANT)
    Q_PROPERTY(bool hasLabelColor READ hasLabelColor CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor CONSTANT)
    Q_PROPERTY(QString groupingIdentifier READ groupingIdentifier CONSTANT)
    Q_PROPERTY(QColor labelColor READ labelColor CONSTANT)
    Q_PROPERTY(QString logoText READ logoText CONSTANT)
    Q_PROPERTY(bool hasIcon READ hasIcon CONSTANT)
    Q_PROPERTY(bool hasLogo READ hasLogo CONSTANT)
    Q_PROPERTY(bool hasPrimaryLogo READ hasPrimaryLogo CONSTANT)
    Q_PROPERTY(bool hasSecondaryLogo READ hasSecondaryLogo CONSTANT)
    Q_PROPERTY(bool hasStrip READ hasStrip CONSTANT)
    Q_PROPERTY(bool hasBackground READ hasBackground CONSTANT)
    Q_PROPERTY(bool hasArtwork READ hasArtwork CONSTANT)
    Q_PROPERTY(bool hasFooter READ hasFooter CONSTANT)
    Q_PROPERTY(bool hasThumbnail READ hasThumbnail CONSTANT)
    Q_PROPERTY(QStringList preferredStyleSchemes READ preferredStyleSchemes CONSTANT)
    Q_PROPERTY(bool hasBarcode READ hasBarcode CONSTANT)
    Q_PROPERTY(QList<Tessary::Barcode> barcodes READ barcodes CONSTANT)
    Q_PROPERTY(int auxiliaryFieldsRowCount READ auxiliaryFieldsRowCount CONSTANT)
    Q_PROPERTY(QList<Tessary::Field> auxiliaryFields READ auxiliaryFields CONSTANT)
    Q_PROPERTY(QList<Tessary::Field> backFields READ backFields CONSTANT)
    Q_PROPERTY(QList<Tessary::Field> headerFields READ headerFields CONSTANT)
    Q_PROPERTY(QList<Tessary::Field> primaryFields READ primaryFields CONSTANT)
    Q_PROPERTY(QList<Tessary::Field> secondaryFields READ secondaryFields CONSTANT)
    Q_PROPERTY(QList<Tessary::Location> locations READ locations CONSTANT)
    Q_PROPERTY(QVariantMap field READ fieldsVariantMap CONSTANT)
    Q_PROPERTY(QList<Tessary::Seat> seats READ seats CONSTANT)
    Q_PROPERTY(QJsonObject semanticTags READ semanticTags CONSTANT)

public:
    // The values run from 0 for BoardingPass to 4 for StoreCard. Inserting a type in the middle
    // shifts the later ones and breaks clients already compiled against this exported class, so
    // new types belong at the end.
    enum Type : uint { BoardingPass, Coupon, EventTicket, Generic, StoreCard };
    Q_ENUM(Type)

    explicit Pass(Type type, QObject *parent = nullptr);
    // Must be defined where PassPrivate is complete, since the unique_ptr deletes it there. The
    // record goes before the QObject base deletes the children, so a child's destructor must not
    // use the pass.
    ~Pass() override;

    static Pass *fromFile(const QString &fileName, QObject *parent = nullptr);
    static Pass *fromData(const QByteArray &data, QObject *parent = nullptr);
    // Neither parent nor error has a default here: with defaults, a call such as fromFile(name,
    // this) would match both overloads and be ambiguous.
    static Pass *fromFile(const QString &fileName, QObject *parent, LoadError *error);
    static Pass *fromData(const QByteArray &data, QObject *parent, LoadError *error);

    Type type() const;

    QString description() const;
    QString organizationName() const;
    QString logoText() const;
    QString passTypeIdentifier() const;
    QString serialNumber() const;
    QString groupingIdentifier() const;
    // Neither a property nor invokable, so QML cannot read the token through the meta-object; the
    // same holds for the service URLs and rawData() below.
    QString authenticationToken() const;
    QDateTime expirationDate() const;
    QDateTime relevantDate() const;
    QList<QPair<QDateTime, QDateTime>> relevantDates() const;
    QDateTime referenceDate() const;
    bool isVoided() const;
    QJsonObject semanticTags() const;
    QUrl webServiceUrl() const;
    QUrl passUpdateUrl() const;
    QUrl passUpdateRequestUrl() const;
    QJsonValue rawValue(QStringView key) const;
    QJsonValue rawValue(QLatin1String key) const;
    QByteArray rawData() const;

    bool hasBackgroundColor() const;
    bool hasForegroundColor() const;
    bool hasLabelColor() const;
    QColor backgroundColor() const;
    QColor foregroundColor() const;
    QColor labelColor() const;
    QStringList preferredStyleSchemes() const;

    bool hasImage(const QString &name) const;
    QImage image(const QString &name, uint devicePixelRatio) const;
    QImage localizedImage(const QString &name, uint devicePixelRatio) const;
    QString localizedImageFolder(const QString &name) const;
    bool hasIcon() const;
    bool hasLogo() const;
    bool hasPrimaryLogo() const;
    bool hasSecondaryLogo() const;
    bool hasStrip() const;
    bool hasBackground() const;
    bool hasArtwork() const;
    bool hasFooter() const;
    bool hasThumbnail() const;
    // The pictures are invokable methods rather than properties because a property read cannot
    // pass the pixel ratio. Leaving it out asks for ratio 1.
    Q_INVOKABLE QImage icon(uint devicePixelRatio = 1) const;
    Q_INVOKABLE QImage logo(uint devicePixelRatio = 1) const;
    Q_INVOKABLE QImage primaryLogo(uint devicePixelRatio = 1) const;
    Q_INVOKABLE QImage secondaryLogo(uint devicePixelRatio = 1) const;
    Q_INVOKABLE QImage strip(uint devicePixelRatio = 1) const;
    Q_INVOKABLE QImage background(uint devicePixelRatio = 1) const;
    Q_INVOKABLE QImage artwork(uint devicePixelRatio = 1) const;
    Q_INVOKABLE QImage footer(uint devicePixelRatio = 1) const;
    Q_INVOKABLE QImage thumbnail(uint devicePixelRatio = 1) const;

    bool hasBarcode() const;
    QList<Barcode> barcodes() const;

    QList<Field> auxiliaryFields() const;
    QList<Field> backFields() const;
    QList<Field> headerFields() const;
    QList<Field> primaryFields() const;
    QList<Field> secondaryFields() const;
    Q_INVOKABLE QList<Field> auxiliaryFieldsInRow(int row) const;
    // Row numbers come from the pass, so they are capped through maximumAuxiliaryRowCount (100): a
    // field claiming row 5000 is counted in the last permitted row, and a view never has to lay
    // out thousands of rows.
    int auxiliaryFieldsRowCount() const;
    Field field(const QString &key) const;
    QList<Field> fields() const;
    // Read through the property named "field", so QML writes pass.field["key"]; the C++ method
    // field() is not invokable and does not clash with it.
    QVariantMap fieldsVariantMap() const;

    QList<Location> locations() const;
    int maximumDistance() const;
    QList<Seat> seats() const;

    // The record starts with a default-constructed catalog instead of a null pointer, so
    // PassPrivate::message() has a catalog to ask even when no messages were loaded.
    Q_INVOKABLE QString lookupMessage(const QString &msg) const;
    // The only rawValue() overload QML can call; the view overloads above are plain C++ methods.
    Q_INVOKABLE QJsonValue rawValue(const QString &key) const;

private:
    // PassPrivate::get() reads d directly, which needs this access.
    friend class PassPrivate;
    // A const method still reaches a mutable record, as unique_ptr does not pass constness on;
    // this lets const picture getters take the lock and fill the image cache. Within the record
    // the device is declared before the archive that reads from it, so the archive is destroyed
    // first.
    std::unique_ptr<PassPrivate> d;
};

} // namespace Tessary
