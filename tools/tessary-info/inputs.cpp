// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "inputs.h"
#include "translators.h"

#include <Tessary/passes.h>
#include <Tessary/passfile.h>

#include <utility>

namespace TessaryInfo {

using Tessary::LoadError;
using Tessary::Pass;
using Tessary::Passes;
using Tessary::PassFile;
using Tessary::PassFileMember;

namespace {

// --member takes any archive as a bundle and reads only that member.
void readOneMember(
    const QString &fileName, const Options &options, const PassRenderer &render, Input *input)
{
    // Both steps below report through this one object, first opening the archive and then reading
    // the member.
    LoadError error;
    const std::unique_ptr<Passes> bundle(Passes::fromFile(fileName, &error));
    if (!bundle) {
        input->failure = Failure::fromLoadError(error);
        return;
    }
    // Set even when the archive holds a single pass, so that the result is printed with its member
    // name.
    input->isBundle = true;
    LoadedPass loaded;
    loaded.member = options.member;
    const QByteArray data = bundle->passData(options.member, &error);
    // A pass is built only from bytes that were read; otherwise the error of passData() stands and
    // reaches loaded.failure.
    if (!error.isError())
        loaded.pass.reset(Pass::fromData(data, nullptr, &error));
    loaded.failure = Failure::fromLoadError(error);
    if (loaded.pass) {
        render(loaded, true, 0);
        loaded.pass.reset();
    }
    // A member that failed is added too, so that its failure is reported under its name.
    input->passes.push_back(std::move(loaded));
}

} // namespace

Failure Failure::fromLoadError(const LoadError &error)
{
    // The empty code of a default Failure is what isFailure() takes as success.
    if (!error.isError())
        return {};
    return {error.codeName(), error.message()};
}

Input readInput(const QString &fileName, const Options &options, const PassRenderer &render)
{
    Input input;
    input.fileName = fileName;
    if (!options.member.isEmpty()) {
        readOneMember(fileName, options, render, &input);
        return input;
    }
    const PassFile file = PassFile::readFile(fileName, [&](PassFileMember &&member) {
        LoadedPass loaded;
        loaded.member = member.name();
        loaded.failure = Failure::fromLoadError(member.error());
        loaded.pass = member.takePass();
        // Only bundle members have names.
        const bool isBundle = !loaded.member.isEmpty();
        if (loaded.pass) {
            // The index is the number of members stored so far, failed ones included: if the first
            // of two fails, the second is rendered with index 1.
            render(loaded, isBundle, input.passes.size());
            // Released before the next member is read; loaded keeps only the rendered output.
            loaded.pass.reset();
        }
        // A single pass that fails is the file's failure.
        if (!isBundle && loaded.failure.isFailure())
            input.failure = loaded.failure;
        else
            input.passes.push_back(std::move(loaded));
        return true;
    });
    input.isBundle = file.kind() == PassFile::Bundle;
    // An error of the whole file replaces one that the callback stored.
    if (file.error().isError())
        input.failure = Failure::fromLoadError(file.error());
    // Only the message is reworded here; the code stays as fromLoadError() set it.
    if (file.error().code() == LoadError::ReadLimitExceeded) {
        input.failure.message
            = InfoText::tr("Stopped after %1; the rest are not read").arg(file.error().detail());
    }
    return input;
}

} // namespace TessaryInfo
