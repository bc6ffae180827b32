// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "options.h"

#include <Tessary/loaderror.h>
#include <Tessary/pass.h>

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace TessaryInfo {

// Why something could not be read: a library error, or one of the tool's own.
struct Failure
{
    QString code; // the LoadError::Code name, or "ReadLimitExceeded"
    QString message;

    bool isFailure() const { return !code.isEmpty(); }
    static Failure fromLoadError(const Tessary::LoadError &error);
};

// One pass of an input: the pass itself, or a bundle member with its name.
struct LoadedPass
{
    QString member; // empty for a pass file
    Failure failure;
    std::unique_ptr<Tessary::Pass> pass;
};

struct Input
{
    QString fileName;
    bool isBundle = false;
    // Set when the file could not be read at all, or a bundle not to its end.
    Failure failure;
    std::vector<LoadedPass> passes;
};

Input readInput(const QString &fileName, const Options &options);

} // namespace TessaryInfo
