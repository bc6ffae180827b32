// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Tessary {

class FindingList;

// The files of a package that the other checks may look at: readable entries with safe,
// unique names. Directory entries are not listed.
class PackageContents
{
public:
    // Untrusted packages could otherwise inflate a tiny archive into gigabytes.
    static constexpr qint64 maximumEntrySize = 64 * 1024 * 1024;
    static constexpr qint64 maximumTotalSize = 256 * 1024 * 1024;
    static constexpr qint64 maximumEntryCount = 10000;
    // Far above any real pass.json; parsing JSON takes several times its size in memory.
    static constexpr qint64 maximumPassJsonSize = 8 * 1024 * 1024;
    // The reader ignores larger strings files.
    static constexpr qint64 maximumStringsSize = 4 * 1024 * 1024;

    // The size up to which an entry of that name is read.
    static qint64 sizeLimit(QStringView name);

    bool isArchive() const { return m_isArchive; }
    QStringList fileNames() const { return m_fileNames; }
    bool contains(const QString &name) const { return m_files.contains(name); }
    QByteArray file(const QString &name) const { return m_files.value(name); }
    // Entries of a safe name that were too large or damaged to read; already reported.
    bool isSkipped(const QString &name) const { return m_skipped.contains(name); }

    static PackageContents read(const QByteArray &package, FindingList &findings);

private:
    void addFile(const QString &name, const QByteArray &bytes);

    bool m_isArchive = false;
    QStringList m_fileNames;
    QHash<QString, QByteArray> m_files;
    QSet<QString> m_skipped;
};

} // namespace Tessary
