// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "loadlimits_p.h"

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
    // The size up to which an entry of that name is read.
    static qint64 sizeLimit(QStringView name);

    bool isArchive() const { return m_isArchive; }
    QStringList fileNames() const { return m_fileNames; }
    bool contains(const QString &name) const { return m_files.contains(name); }
    QByteArray file(const QString &name) const { return m_files.value(name); }
    // Entries of a safe name that were too large or damaged to read; already reported.
    bool isSkipped(const QString &name) const { return m_skipped.contains(name); }

    // The bytes inflated to read the package.
    qint64 inflatedSize() const { return m_inflatedSize; }

    // Reads at most maximumInflated bytes of entries; the rest are reported as too large.
    static PackageContents read(const QByteArray &package, FindingList &findings,
        qint64 maximumInflated = Internal::maximumPackageBytes);

private:
    void addFile(const QString &name, const QByteArray &bytes);

    bool m_isArchive = false;
    qint64 m_inflatedSize = 0;
    QStringList m_fileNames;
    QHash<QString, QByteArray> m_files;
    QSet<QString> m_skipped;
};

} // namespace Tessary
