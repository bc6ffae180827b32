// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "pass_p.h"
#include "boardingpass.h"
#include "logging_p.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtCore/QRegularExpression>

#include <optional>

namespace Tessary {

namespace {

// Issuers often leave a comma before a closing brace; Wallet accepts that, QJsonDocument not.
QByteArray repairTrailingCommas(const QByteArray &json)
{
    static const QRegularExpression afterObject(QStringLiteral("\\}[\\s\\n]*,[\\s\\n]*\\}"));
    static const QRegularExpression afterArray(QStringLiteral("\\][\\s\\n]*,[\\s\\n]*\\}"));
    QString text = QString::fromUtf8(json);
    text.replace(afterObject, QStringLiteral("}}"));
    text.replace(afterArray, QStringLiteral("]}"));
    return text.toUtf8();
}

// Strict parsing goes first, so valid JSON is never rewritten. The offset in the second warning
// counts in the repaired text, not in the file.
std::optional<QJsonObject> parsePassJson(const QByteArray &json)
{
    QJsonParseError error;
    QJsonObject object = QJsonDocument::fromJson(json, &error).object();
    // A top-level array also parses without error and gives an empty object, which detectStyle
    // then turns down.
    if (error.error == QJsonParseError::NoError)
        return object;

    qCWarning(lcPass) << "Error parsing pass.json:" << error.errorString() << error.offset;
    object = QJsonDocument::fromJson(repairTrailingCommas(json), &error).object();
    if (error.error == QJsonParseError::NoError)
        return object;

    qCWarning(lcPass) << "JSON syntax workarounds didn't help either:" << error.errorString()
                      << error.offset;
    return std::nullopt;
}

std::optional<Pass::Type> detectStyle(const QJsonObject &passObj)
{
    // The enum value doubles as the index into passStyleKeys, so both must keep the same order. If
    // several style keys are present, the lowest value wins; the key alone counts, whatever it
    // holds.
    for (uint type = Pass::BoardingPass; type <= Pass::StoreCard; ++type) {
        if (passObj.contains(passStyleKeys[type]))
            return Pass::Type(type);
    }
    return std::nullopt;
}

std::optional<QJsonObject> readPassObject(const ZipArchive &archive)
{
    const ZipFile *entry = archive.rootDirectory()->file(QStringLiteral("pass.json"));
    if (!entry) {
        qCWarning(lcPass) << "Cannot find pass.json file";
        return std::nullopt;
    }
    const std::optional<QByteArray> json = entry->readAll();
    if (!json) {
        qCWarning(lcPass) << "Cannot read pass.json file";
        return std::nullopt;
    }
    return parsePassJson(*json);
}

} // namespace

// The device is moved from only after the last check, so on a null return the caller still owns
// it. The local archive, which holds a raw pointer to it, is gone by then.
Pass *PassPrivate::fromDevice(std::unique_ptr<QIODevice> &device, QObject *parent)
{
    auto archive = std::make_unique<ZipArchive>(device.get());
    if (!archive->open()) {
        qCWarning(lcPass) << "Failed to open ZIP file" << archive->errorString();
        return nullptr;
    }

    const std::optional<QJsonObject> passObj = readPassObject(*archive);
    if (!passObj)
        return nullptr;

    // A missing or non-numeric version reads as 0 and passes, as does 1; 2 is refused.
    if (passObj->value(QLatin1String("formatVersion")).toInt(0) > 1) {
        qCWarning(lcPass) << "pass.json has unsupported format version!";
        return nullptr;
    }

    const std::optional<Pass::Type> type = detectStyle(*passObj);
    if (!type) {
        qCWarning(lcPass) << "pkpass file has no pass data structure!";
        return nullptr;
    }

    Pass *pass
        = *type == Pass::BoardingPass ? new Tessary::BoardingPass(parent) : new Pass(*type, parent);
    PassPrivate *d = pass->d.get();
    // Moving the unique_ptr leaves the device at the same address, so the archive's pointer to it
    // stays valid.
    d->device = std::move(device);
    d->archive = std::move(archive);
    d->passObj = *passObj;
    // Needs d->archive in place, as it looks up the language folders there. A pass without
    // translations still loads, and its result is not checked.
    d->loadMessages();
    return pass;
}

} // namespace Tessary
