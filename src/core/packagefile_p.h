// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "loaderror.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <memory>

namespace Tessary {

// Enough for the records of a typical pass in one read; held only while a package is loaded.
inline constexpr qint64 packageReadAheadSize = 16 * 1024;

// The file opened read-only, or null with error set (never null itself) when it cannot be.
std::unique_ptr<QFile> openPackageFile(const QString &fileName, LoadError *error);

// A read-only device over a shared copy of the bytes, kept for as long as it lives.
std::unique_ptr<QBuffer> openPackageData(const QByteArray &data);

// The bytes as a pass keeps them for its lifetime: a block with much unused room, as
// QIODevice::readAll() leaves one, is copied tight rather than shared.
QByteArray tightPackageData(const QByteArray &data);

} // namespace Tessary
