// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "entrynames_p.h"

#include <QtCore/QStringTokenizer>

#include <algorithm>

namespace Tessary::Internal {

namespace {

// Judges whether a member name can stand for a file and returns the first problem found. The
// stored bytes are tested first, then the decoded name's start, separators and characters, and
// last its parts. A name with several faults therefore reports only the earliest.
bool isControlByte(char c)
{
    return quint8(c) < 0x20 || quint8(c) == 0x7f;
}

bool hasDotPart(QStringView path)
{
    // One closing slash goes first, since it marks a directory: "a/b/" gives the parts "a" and
    // "b". In "a//" a slash remains, so the empty second part is refused.
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    for (const QStringView part : path.tokenize(u'/')) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return true;
    }
    return false;
}

} // namespace

EntryNameProblem entryNameProblem(QByteArrayView rawName, const QString &name)
{
    // The code-page guess turns control bytes into arrows; judge the bytes themselves.
    if (std::any_of(rawName.cbegin(), rawName.cend(), isControlByte))
        return EntryNameProblem::ControlByte;
    if (name.isEmpty())
        return EntryNameProblem::Empty;
    if (name.startsWith(QLatin1Char('/')))
        return EntryNameProblem::Absolute;
    if (name.contains(QLatin1Char('\\')))
        return EntryNameProblem::Backslash;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return EntryNameProblem::DriveLetter;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter)
            return EntryNameProblem::InvalidText;
    }
    if (hasDotPart(name))
        return EntryNameProblem::DotPart;
    return EntryNameProblem::None;
}

} // namespace Tessary::Internal
