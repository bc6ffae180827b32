// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QHash>
#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <list>

namespace Tessary {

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

// Decoded images of one pass, bounded by their total size: a small package can hold pictures
// that decode large, and a caller can ask for any number of ratios. The least recently used
// images go first. Not locked: the pass guards it.
class ImageCache
{
public:
    static constexpr qsizetype maximumCost = 64 * 1024 * 1024;
    // Counted for every entry on top of its pixels, so that null images are not free.
    static constexpr qsizetype entryCost = 256;

    bool contains(const ImageCacheKey &key) const { return m_entries.contains(key); }
    qsizetype cost() const { return m_cost; }

    // The image under key, which becomes the most recently used; null when absent.
    const QImage *find(const ImageCacheKey &key)
    {
        const auto it = m_entries.find(key);
        if (it == m_entries.end())
            return nullptr;
        m_uses.splice(m_uses.end(), m_uses, it->use);
        return &it->image;
    }

    // An image larger than the whole cache is not kept.
    void insert(const ImageCacheKey &key, const QImage &image)
    {
        remove(key);
        const qsizetype cost = qsizetype(image.sizeInBytes()) + entryCost;
        if (cost > maximumCost)
            return;
        while (m_cost + cost > maximumCost)
            remove(m_uses.front());
        m_entries.insert(key, Entry {image, m_uses.insert(m_uses.end(), key), cost});
        m_cost += cost;
    }

    // The highest ratio at or below limit cached for the picture, or 0.
    uint highestRatio(const QString &name, uint limit) const
    {
        uint ratio = 0;
        for (auto it = m_entries.keyBegin(); it != m_entries.keyEnd(); ++it) {
            if (it->name == name && it->devicePixelRatio <= limit)
                ratio = qMax(ratio, it->devicePixelRatio);
        }
        return ratio;
    }

    QList<ImageCacheKey> keys() const { return m_entries.keys(); }

private:
    struct Entry
    {
        QImage image;
        std::list<ImageCacheKey>::iterator use;
        qsizetype cost;
    };

    void remove(const ImageCacheKey &key)
    {
        const auto it = m_entries.constFind(key);
        if (it == m_entries.constEnd())
            return;
        m_cost -= it->cost;
        m_uses.erase(it->use);
        m_entries.erase(it);
    }

    QHash<ImageCacheKey, Entry> m_entries;
    std::list<ImageCacheKey> m_uses; // least recently used first
    qsizetype m_cost = 0;
};

} // namespace Tessary
