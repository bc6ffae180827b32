// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Which member names of an archive stand for a file in the package. The reader leaves out every
// member this rule refuses and the checker reports it, so that both see the same files: a name
// such as "/pass.json" must not stand for "pass.json" in one and be ignored by the other.

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

namespace Tessary::Internal {

enum class EntryNameProblem {
    None,
    Empty,
    // The stored bytes hold a control character, whatever their decoding shows.
    ControlByte,
    Absolute,
    Backslash,
    DriveLetter,
    // The decoded name holds a control character or text that did not decode.
    InvalidText,
    // An empty, "." or ".." part, which names the folder itself or one above it.
    DotPart,
};

// What is wrong with the member name stored as rawName and decoded as name; a directory
// member's name ends in "/".
EntryNameProblem entryNameProblem(QByteArrayView rawName, const QString &name);

} // namespace Tessary::Internal
