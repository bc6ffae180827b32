// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Tessary {

class FindingList;

// The files of a package that the other checks may look at: readable entries with safe,
// unique names. Directory entries are not listed.
class PackageContents
{
public:
    bool isArchive() const { return m_isArchive; }
    QStringList fileNames() const { return m_fileNames; }
    bool contains(const QString &name) const { return m_files.contains(name); }
    QByteArray file(const QString &name) const { return m_files.value(name); }

    static PackageContents read(const QByteArray &package, FindingList &findings);

private:
    void addFile(const QString &name, const QByteArray &bytes);

    bool m_isArchive = false;
    QStringList m_fileNames;
    QHash<QString, QByteArray> m_files;
};

} // namespace Tessary
