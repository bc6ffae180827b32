// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Passes of an issuer with a web service, in the versions the update tests hand out.

#include "passbuilder.h"
#include "testsigner.h"
#include "zipwriter.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace UpdateFixture {

// Builds the JSON of a boarding pass, packs it with an icon and, if asked, signs it, so that a
// test can serve one version of a pass and then another. The versions differ in what passJson() is
// given. The pass type goes into the JSON, the default signer's certificate and the update path
// from one constant, so the three agree.
inline const QString passTypeId = QStringLiteral("pass.org.example.update");
inline const QString teamId = QStringLiteral("TEAMUPDATE1");
inline const QString token = QStringLiteral("secret-token-0123456789abcdef");

inline const TestIdentity &issuer()
{
    // Made on first use and then kept, so versions signed by default share one key and
    // certificate.
    static const TestIdentity identity(passTypeId, teamId);
    return identity;
}

// A boarding pass whose gate and seat the issuer changes from one version to the next.
inline QJsonObject passJson(const QUrl &webService, const QString &serial, const QString &gate,
    const QString &seat = QStringLiteral("12A"))
{
    // The gate has a change message, in which %@ stands for the new value; the seat has none, so a
    // test can tell the two kinds of change apart.
    QJsonObject gateField {{QStringLiteral("key"), QStringLiteral("gate")},
        {QStringLiteral("label"), QStringLiteral("Gate")}, {QStringLiteral("value"), gate},
        {QStringLiteral("changeMessage"), QStringLiteral("Gate changed to %@")}};
    QJsonObject seatField {{QStringLiteral("key"), QStringLiteral("seat")},
        {QStringLiteral("label"), QStringLiteral("Seat")}, {QStringLiteral("value"), seat}};
    QJsonObject style {{QStringLiteral("transitType"), QStringLiteral("PKTransitTypeAir")},
        {QStringLiteral("headerFields"), QJsonArray {gateField}},
        {QStringLiteral("auxiliaryFields"), QJsonArray {seatField}}};
    return QJsonObject {{QStringLiteral("formatVersion"), 1},
        {QStringLiteral("description"), QStringLiteral("Boarding pass")},
        {QStringLiteral("organizationName"), QStringLiteral("Example Air")},
        {QStringLiteral("passTypeIdentifier"), passTypeId},
        {QStringLiteral("teamIdentifier"), teamId}, {QStringLiteral("serialNumber"), serial},
        {QStringLiteral("webServiceURL"), webService.toString()},
        {QStringLiteral("authenticationToken"), token}, {QStringLiteral("boardingPass"), style}};
}

inline PackageFiles passFiles(const QJsonObject &pass)
{
    return PackageFiles {{QStringLiteral("pass.json"), jsonBytes(pass)},
        {QStringLiteral("icon.png"), pngBytes(QSize(29, 29))}};
}

inline QByteArray unsignedPackage(const QJsonObject &pass)
{
    return zipOf(passFiles(pass));
}

// The files of the pass, then its manifest and the signature over it.
inline PackageFiles signedFiles(const QJsonObject &pass, const TestIdentity &signer = issuer())
{
    const PackageFiles files = passFiles(pass);
    // The manifest lists pass.json and icon.png but not itself or the signature, which join the
    // package afterwards. The bytes that are signed must be the very ones stored, as the signature
    // is detached and another layout of the same JSON would not match it.
    const QByteArray manifest = QJsonDocument(manifestFor(files)).toJson();
    return files
        + PackageFiles {{QStringLiteral("manifest.json"), manifest},
            {QStringLiteral("signature"), signer.sign(manifest)}};
}

inline QByteArray signedPackage(const QJsonObject &pass, const TestIdentity &signer = issuer())
{
    return zipOf(signedFiles(pass, signer));
}

inline QByteArray updatePath(const QString &serial)
{
    // TestWebService looks paths up exactly, so this serves as the key for setResponse(): serial
    // A1 gives /service/v1/passes/pass.org.example.update/A1.
    return "/service/v1/passes/" + passTypeId.toUtf8() + '/' + serial.toUtf8();
}

} // namespace UpdateFixture
