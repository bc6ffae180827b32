// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace TessaryInfo {

// What a run does: show the passes, or check them the way a wallet would.
enum class Mode { Show, Check };

enum class OutputFormat { Text, Json, Calendar };

// Larger ratios only scale the same pictures further and make one image cost seconds.
inline constexpr uint maximumDevicePixelRatio = 16;

struct Options
{
    Mode mode = Mode::Show;
    OutputFormat format = OutputFormat::Text;
    QString language; // empty: the user's own languages
    QString member; // empty: every member of a bundle
    QString imageDirectory; // empty: write no images
    uint devicePixelRatio = 1;
    bool showSecrets = false;
    QString caFile; // empty: signer chains are checked against Apple's root certificate
    bool checkChain = true;
    QStringList files;
};

struct ParseResult
{
    enum Status { Run, Exit, UsageError };
    Status status = Run;
    // Help or version text for stdout (Exit), or the reason for stderr (UsageError).
    QString text;
};

ParseResult parseOptions(const QStringList &arguments, Options *options);

} // namespace TessaryInfo
