// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "images.h"
#include "options.h"

#include <Tessary/loaderror.h>
#include <Tessary/pass.h>

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>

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

// One pass of an input: the pass itself, or a bundle member with its name. The pass is
// dropped once rendered, so that a bundle costs the memory of one member at a time.
struct LoadedPass
{
    QString member; // empty for a pass file
    Failure failure;
    std::unique_ptr<Tessary::Pass> pass;
    QList<ImageReport> images;
    QString text; // the pass as --json-less output shows it
    QJsonObject json; // the pass as --json shows it
};

struct Input
{
    QString fileName;
    bool isBundle = false;
    // Set when the file could not be read at all, or a bundle not to its end.
    Failure failure;
    std::vector<LoadedPass> passes;
};

// Called for each pass that loaded, as soon as it is loaded: renders it into loaded (images,
// text or json); index counts the passes of the input from 0.
using PassRenderer = std::function<void(LoadedPass &loaded, bool isBundle, size_t index)>;

Input readInput(const QString &fileName, const Options &options, const PassRenderer &render);

} // namespace TessaryInfo
