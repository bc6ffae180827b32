// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "passkeys_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <openssl/types.h>

#include <memory>
#include <optional>

namespace Tessary {

class FindingList;
class PackageContents;

inline const QString passJsonName = QStringLiteral("pass.json");
inline const QString manifestName = QStringLiteral("manifest.json");
inline const QString signatureName = QStringLiteral("signature");

// Each check adds what it finds; none of them stops the others.
std::optional<QJsonObject> checkPassJson(const PackageContents &contents, FindingList &findings);
// The style key whose object holds the fields, as in the reader; empty for none.
QString firstStyleKey(const QJsonObject &pass);
void checkPassContent(const QJsonObject &pass, const QString &styleKey, FindingList &findings);
void checkFields(const QJsonObject &pass, const QString &styleKey, FindingList &findings);
// The layout a wallet draws, and the newer layouts' own keys.
void checkLayout(const QJsonObject &pass, FindingList &findings);
void checkImages(const PackageContents &contents, FindingList &findings);
void checkManifest(const PackageContents &contents, FindingList &findings);
// The certificates signer chains must lead to, read once for every package a checker checks.
struct TrustedCertificates
{
    // Empty for Apple's root certificate, which is built in.
    QString fileName;
    std::shared_ptr<X509_STORE> store;
    // Why the file cannot be used, when it is named but there is no store.
    QString error;
};
// Apple's root certificate for an empty name.
TrustedCertificates loadTrustedCertificates(const QString &fileName);
// Without chainCheck the chain is only noted as not checked, and trusted goes unused.
void checkSignature(const PackageContents &contents, const QJsonObject &pass,
    const TrustedCertificates &trusted, bool chainCheck, FindingList &findings);
void checkStrings(const PackageContents &contents, const QJsonObject &pass, FindingList &findings);

// A file read as a whole, or why it was not. Only a regular file is read: a pipe would block
// until a writer comes, and a device never ends.
struct FileRead
{
    enum Problem { None, NotRegular, TooLarge, Unreadable };
    Problem problem = None;
    // The device's own words, for Unreadable.
    QString error;
    QByteArray bytes;
};
FileRead readRegularFile(const QString &fileName, qint64 maximumSize);

QString memberPath(const QString &parent, const QString &key);
QString elementPath(const QString &parent, qsizetype index);
QString jsonTypeName(const QJsonValue &value);
// Why a text is not a W3C date-time with a time zone, or nothing when it is one.
std::optional<QString> dateTimeProblem(const QString &text);

} // namespace Tessary
