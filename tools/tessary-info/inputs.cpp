// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "inputs.h"

#include "bundlerules_p.h"

#include <Tessary/passes.h>

#include <utility>

namespace TessaryInfo {

using Tessary::LoadError;
using Tessary::Pass;
using Tessary::Passes;
using Tessary::Internal::looksLikeBundle;
using Tessary::Internal::maximumBundleBytes;

namespace {

QString codeName(LoadError::Code code)
{
    switch (code) {
    case LoadError::NoError:
        return QString();
    case LoadError::FileOpenError:
        return QStringLiteral("FileOpenError");
    case LoadError::NotRegularFile:
        return QStringLiteral("NotRegularFile");
    case LoadError::NotZipArchive:
        return QStringLiteral("NotZipArchive");
    case LoadError::SequentialDevice:
        return QStringLiteral("SequentialDevice");
    case LoadError::MissingPassJson:
        return QStringLiteral("MissingPassJson");
    case LoadError::EntryTooLarge:
        return QStringLiteral("EntryTooLarge");
    case LoadError::DamagedEntry:
        return QStringLiteral("DamagedEntry");
    case LoadError::JsonParseError:
        return QStringLiteral("JsonParseError");
    case LoadError::NotJsonObject:
        return QStringLiteral("NotJsonObject");
    case LoadError::UnsupportedFormatVersion:
        return QStringLiteral("UnsupportedFormatVersion");
    case LoadError::UnknownPassStyle:
        return QStringLiteral("UnknownPassStyle");
    case LoadError::MissingMember:
        return QStringLiteral("MissingMember");
    }
    return QStringLiteral("UnknownError");
}

LoadedPass loadMember(const Passes &bundle, const QString &member, qint64 *bytesRead)
{
    LoadedPass loaded;
    loaded.member = member;
    LoadError error;
    const QByteArray data = bundle.passData(member, &error);
    *bytesRead += data.size();
    if (!error.isError())
        loaded.pass.reset(Pass::fromData(data, nullptr, &error));
    loaded.failure = Failure::fromLoadError(error);
    return loaded;
}

void readMembers(const Passes &bundle, const Options &options, Input *input)
{
    const QStringList members
        = options.member.isEmpty() ? bundle.entries() : QStringList {options.member};
    qint64 bytesRead = 0;
    for (const QString &member : members) {
        if (bytesRead > maximumBundleBytes) {
            input->failure = {QStringLiteral("ReadLimitExceeded"),
                QStringLiteral("Stopped after %1 MiB of bundle members; the rest are not read")
                    .arg(maximumBundleBytes / (1024 * 1024))};
            return;
        }
        LoadedPass loaded = loadMember(bundle, member, &bytesRead);
        // Sub-folders are listed as entries but are no members.
        if (options.member.isEmpty() && loaded.failure.code == QLatin1String("MissingMember"))
            continue;
        input->passes.push_back(std::move(loaded));
    }
}

// Reads the file as a bundle; false, with nothing read, for an archive that is no bundle
// (the --member option takes any archive as one).
bool readBundle(const QString &fileName, const Options &options, Input *input)
{
    LoadError error;
    const std::unique_ptr<Passes> bundle(Passes::fromFile(fileName, &error));
    if (!bundle) {
        input->failure = Failure::fromLoadError(error);
        return true;
    }
    if (options.member.isEmpty() && !looksLikeBundle(bundle->entries()))
        return false;
    input->isBundle = true;
    readMembers(*bundle, options, input);
    return true;
}

} // namespace

Failure Failure::fromLoadError(const LoadError &error)
{
    if (!error.isError())
        return {};
    return {codeName(error.code()), error.message()};
}

Input readInput(const QString &fileName, const Options &options)
{
    Input input;
    input.fileName = fileName;
    if (!options.member.isEmpty()) {
        readBundle(fileName, options, &input);
        return input;
    }
    // A plain pass, the common case, is opened once; only a file without pass.json is opened
    // again to see whether it is a bundle.
    LoadError error;
    LoadedPass loaded;
    loaded.pass.reset(Pass::fromFile(fileName, nullptr, &error));
    if (error.code() == LoadError::MissingPassJson && readBundle(fileName, options, &input))
        return input;
    loaded.failure = Failure::fromLoadError(error);
    if (loaded.failure.isFailure())
        input.failure = loaded.failure;
    else
        input.passes.push_back(std::move(loaded));
    return input;
}

} // namespace TessaryInfo
