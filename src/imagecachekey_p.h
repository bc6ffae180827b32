// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

namespace Tessary {

// Keys the image cache by name and ratio together, so one name can hold an entry per ratio;
// Pass::image may store one image under both the requested ratio and a lower step.
struct ImageCacheKey
{
    QString name;
    uint devicePixelRatio = 0;
};

inline bool operator==(const ImageCacheKey &lhs, const ImageCacheKey &rhs) noexcept
{
    return lhs.devicePixelRatio == rhs.devicePixelRatio && lhs.name == rhs.name;
}

inline size_t qHash(const ImageCacheKey &key, size_t seed = 0) noexcept
{
    Q_UNUSED(seed)
    return qHash(key.name, 0) ^ size_t(key.devicePixelRatio);
}

} // namespace Tessary
