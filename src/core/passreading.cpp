// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "pass_p.h"
#include "boardingpass.h"
#include "jsonrepair_p.h"
#include "loadbudget_p.h"
#include "loaderror_p.h"
#include "logging_p.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>

#include <optional>

namespace Tessary {

namespace {

QString parseErrorDetail(const QJsonParseError &error)
{
    return error.errorString() + QLatin1String(" at offset ") + QString::number(error.offset);
}

// Parses strictly first and repairs only on failure, so text that already parses is never altered.
// Success yields the root object; each failure yields nullopt with its reason in loadError.
std::optional<QJsonObject> parsePassJson(const QByteArray &json, LoadError *loadError)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcPass) << "Error parsing pass.json:" << error.errorString() << error.offset;
        // This second parse overwrites the first error, so the detail reported below, offset
        // included, refers to the repaired text rather than the bytes in the archive.
        document = QJsonDocument::fromJson(repairTrailingCommas(json), &error);
        if (error.error != QJsonParseError::NoError) {
            qCWarning(lcPass) << "JSON syntax workarounds didn't help either:"
                              << error.errorString() << error.offset;
            setLoadError(loadError, LoadError::JsonParseError, parseErrorDetail(error));
            return std::nullopt;
        }
    }
    // Valid JSON can still have another root: [1] parses without error and is turned away here.
    if (!document.isObject()) {
        qCWarning(lcPass) << "pkpass file has no pass data structure!";
        setLoadError(loadError, LoadError::NotJsonObject);
        return std::nullopt;
    }
    return document.object();
}

// The index from styleIndex() is cast straight to Pass::Type, so its numbering must match the
// enumerators. The poster key counts only when no style is found.
std::optional<Pass::Type> detectStyle(const QJsonObject &passObj)
{
    const int index = styleIndex(passObj);
    if (index >= 0)
        return Pass::Type(index);
    if (passObj.contains(posterGenericKey))
        return Pass::Generic;
    return std::nullopt;
}

std::optional<QJsonObject> readPassObject(
    const ZipArchive &archive, LoadError *error, LoadBudget *budget)
{
    const ZipFile *entry = archive.rootDirectory()->file(QStringLiteral("pass.json"));
    if (!entry) {
        qCWarning(lcPass) << "Cannot find pass.json file";
        setLoadError(error, LoadError::MissingPassJson);
        return std::nullopt;
    }
    // Testing the size the entry reports avoids inflating an oversized one, and doing so ahead of
    // the budget means such an entry charges nothing.
    if (entry->size() > quint64(Internal::maximumPassJsonSize)) {
        qCWarning(lcPass) << "Cannot read pass.json file";
        setLoadError(error, LoadError::EntryTooLarge, entry->name());
        return std::nullopt;
    }
    // Only bundle members bring a budget; a single package passes null and skips the charge.
    // Charging comes before readAll(), so an entry over the limit is never inflated.
    if (budget && !budget->take(entry->size())) {
        setLoadError(error, LoadError::ReadLimitExceeded, parsedLimitDetail());
        return std::nullopt;
    }
    const std::optional<QByteArray> json = entry->readAll();
    if (!json) {
        qCWarning(lcPass) << "Cannot read pass.json file";
        setEntryReadError(error, *entry);
        return std::nullopt;
    }
    return parsePassJson(*json, error);
}

} // namespace

QString parsedLimitDetail()
{
    return QStringLiteral("%1 MiB of pass.json and strings files")
        .arg(Internal::maximumBundleParsedBytes / (1024 * 1024));
}

std::unique_ptr<ZipArchive> PassPrivate::openArchive(
    QIODevice &device, LoadError *error, qint64 readAheadSize)
{
    auto archive = std::make_unique<ZipArchive>(&device, readAheadSize);
    if (!archive->open()) {
        qCWarning(lcPass) << "Failed to open ZIP file" << archive->errorString();
        setArchiveOpenError(error, device, *archive);
        return nullptr;
    }
    return archive;
}

Pass *PassPrivate::fromDevice(std::unique_ptr<QIODevice> &device, QObject *parent, LoadError *error,
    qint64 readAheadSize, LoadBudget *budget)
{
    setLoadError(error, LoadError::NoError);
    std::unique_ptr<ZipArchive> archive = openArchive(*device, error, readAheadSize);
    return archive ? fromArchive(archive, device, parent, error, budget) : nullptr;
}

// On success the pass owns archive and device, and both of the caller's pointers are null. On
// failure both stay with the caller; loadMember() relies on that to list the root folder after
// MissingPassJson.
Pass *PassPrivate::fromArchive(std::unique_ptr<ZipArchive> &archive,
    std::unique_ptr<QIODevice> &device, QObject *parent, LoadError *error, LoadBudget *budget)
{
    setLoadError(error, LoadError::NoError);
    const std::optional<QJsonObject> passObj = readPassObject(*archive, error, budget);
    if (!passObj)
        return nullptr;

    // A missing or non-numeric version counts as 0 and is accepted, as is 1; 2 is refused.
    if (passObj->value(QLatin1String("formatVersion")).toInt(0) > 1) {
        qCWarning(lcPass) << "pass.json has unsupported format version!";
        setLoadError(error, LoadError::UnsupportedFormatVersion);
        return nullptr;
    }

    const std::optional<Pass::Type> type = detectStyle(*passObj);
    if (!type) {
        qCWarning(lcPass) << "pkpass file has no pass data structure!";
        setLoadError(error, LoadError::UnknownPassStyle);
        return nullptr;
    }

    Pass *pass
        = *type == Pass::BoardingPass ? new Tessary::BoardingPass(parent) : new Pass(*type, parent);
    PassPrivate *d = pass->d.get();
    // Moving the unique_ptr leaves the QIODevice at the same address, so the raw pointer the
    // archive was built with stays valid.
    d->device = std::move(device);
    d->archive = std::move(archive);
    d->passObj = *passObj;
    d->loadMessages(budget);
    // The result of loadMessages() is not looked at, so an overrun shows only in the budget.
    if (budget && budget->isExceeded()) {
        // The archive and its device go back to the caller, as on every other failure.
        archive = std::move(d->archive);
        device = std::move(d->device);
        // Must follow both moves, since the pass would otherwise destroy the archive and device
        // with it.
        delete pass;
        setLoadError(error, LoadError::ReadLimitExceeded, parsedLimitDetail());
        return nullptr;
    }
    // Goes through d because the archive parameter is null by now.
    d->archive->releaseReadBuffer();
    return pass;
}

} // namespace Tessary
