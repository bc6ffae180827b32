// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// The floor of the benchmarks: libzip and Qt called directly, with nothing in between, doing
// the work the library cannot avoid.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <zip.h>

struct ZipHandle
{
    zip_t *zip = nullptr;
    ~ZipHandle()
    {
        if (zip)
            zip_discard(zip);
    }
};

inline zip_t *floorOpen(const QByteArray &bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source
        = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t *zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (source && !zip)
        zip_source_free(source);
    zip_error_fini(&error);
    return zip;
}

inline zip_t *floorOpenFile(const QString &path)
{
    int error = 0;
    return zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
}

inline QByteArray floorInflate(zip_t *zip, const char *name)
{
    const zip_int64_t index = zip_name_locate(zip, name, 0);
    zip_stat_t st;
    if (index < 0 || zip_stat_index(zip, zip_uint64_t(index), 0, &st) != 0)
        return {};
    zip_file_t *file = zip_fopen_index(zip, zip_uint64_t(index), 0);
    QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
    zip_fread(file, bytes.data(), st.size);
    zip_fclose(file);
    return bytes;
}

inline QJsonObject floorParse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

inline QString floorDecode(const QByteArray &strings)
{
    return QString::fromUtf8(strings);
}

// Everything loading needs: open, pass.json inflated and parsed, one strings file decoded.
// The size of the results keeps the compiler from dropping the work.
inline qsizetype floorLoad(zip_t *zip)
{
    const qsizetype size = floorParse(floorInflate(zip, "pass.json")).size()
        + floorDecode(floorInflate(zip, "de.lproj/pass.strings")).size();
    zip_discard(zip);
    return size;
}

inline qsizetype floorLoadData(const QByteArray &bytes)
{
    return floorLoad(floorOpen(bytes));
}

// Every member of a bundle inflated and loaded as above.
inline qsizetype floorLoadMembers(const QByteArray &bytes)
{
    ZipHandle zip {floorOpen(bytes)};
    qsizetype size = 0;
    const zip_int64_t count = zip_get_num_entries(zip.zip, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        size += floorLoadData(floorInflate(zip.zip, zip_get_name(zip.zip, zip_uint64_t(i), 0)));
    return size;
}

inline QImage floorImage(zip_t *zip, const char *name, int devicePixelRatio)
{
    QImage image = QImage::fromData(floorInflate(zip, name));
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}
