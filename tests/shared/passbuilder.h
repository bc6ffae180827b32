// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Builds pass packages in memory for the tests.

#include "zipwriter.h"

#include <Tessary/pass.h>

#include <QtCore/QBuffer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <memory>

using PackageFiles = QList<QPair<QString, QByteArray>>;

inline QByteArray jsonBytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// An archive of the files, in that order: a pass package, or a bundle of them.
inline QByteArray zipOf(const PackageFiles &files)
{
    return ZipWriter().addFiles(files).data();
}

// A package with "pass.json" first and the given files after it, in that order.
inline QByteArray passPackage(const QByteArray &passJson, const PackageFiles &files = {})
{
    return zipOf(PackageFiles {{QStringLiteral("pass.json"), passJson}} + files);
}

inline QByteArray passPackage(const QJsonObject &passJson, const PackageFiles &files = {})
{
    return passPackage(jsonBytes(passJson), files);
}

inline QJsonObject jsonObject(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

inline QJsonArray jsonArray(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).array();
}

// The text of a generic pass with the given JSON members (such as "\"voided\": true") added.
inline QByteArray genericPassJson(const QByteArray &members)
{
    QByteArray json = QByteArray(R"({"formatVersion": 1, "generic": {})");
    if (!members.isEmpty())
        json += ", " + members;
    return json + '}';
}

inline std::unique_ptr<Tessary::Pass> loadPass(const QByteArray &package)
{
    return std::unique_ptr<Tessary::Pass>(Tessary::Pass::fromData(package));
}

// For packages a test builds to load: one that does not is a fault of the test itself.
inline std::unique_ptr<Tessary::Pass> requirePass(const QByteArray &package)
{
    std::unique_ptr<Tessary::Pass> pass(Tessary::Pass::fromData(package));
    if (!pass)
        qFatal("test package does not load");
    return pass;
}

// A minimal generic pass with the given top-level keys added.
inline QJsonObject genericPass(const QJsonObject &extra = {})
{
    QJsonObject object {
        {QStringLiteral("formatVersion"), 1}, {QStringLiteral("generic"), QJsonObject()}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// A field's JSON: its key, its label unless that is null, its value and any further members.
inline QJsonObject fieldJson(const QString &key, const QString &label, const QJsonValue &value,
    const QJsonObject &extra = {})
{
    QJsonObject object {{QStringLiteral("key"), key}, {QStringLiteral("value"), value}};
    if (!label.isNull())
        object.insert(QStringLiteral("label"), label);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// The encoded picture, or nothing when it cannot be encoded in that format.
inline QByteArray imageBytes(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        return {};
    return bytes;
}

inline QByteArray pngBytes(QSize size, QColor color = Qt::red)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return imageBytes(image);
}
