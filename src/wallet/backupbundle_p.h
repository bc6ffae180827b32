// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// The bundles a wallet is backed up into: ordinary pass bundles, whose members are the wallet's
// files as they are, marked by their archive comment so that importing one restores the files
// instead of adding the bundle as one more file.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace Tessary::WalletInternal {

struct BundleMember
{
    QString name;
    QByteArray bytes;
};

// What a member costs in a bundle besides its bytes: its local and central headers.
qint64 memberOverhead(const QString &name);
// What a bundle costs besides its members: the end record and the comment.
qint64 bundleOverhead();
// At least what a package costs of the parsed bytes the reader allows the passes of one bundle
// together: the declared sizes of its largest pass.json and of all its strings files, each as
// far as it is read at all.
qint64 parsedCost(const QByteArray &package);

// Writes the members, stored as they are, into the file fileName, which exists and is replaced.
bool writeBackup(const QString &fileName, const QList<BundleMember> &members, QString *error);

// The members of a wallet backup, or nothing when the bytes are none. A backup with more members
// or bytes than a bundle may hold gives an error instead.
std::optional<QList<BundleMember>> readBackup(const QByteArray &bytes, QString *error);
// A member's name as it may be shown and used as a file name: the archive's own, with every
// character that could steer a terminal or reorder the name replaced.
QString safeName(QString name);

} // namespace Tessary::WalletInternal
