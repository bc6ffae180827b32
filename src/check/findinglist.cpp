// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "findinglist_p.h"

namespace Tessary {

// Gathers findings up to a cap for each identifier and counts the excess; take() then hands the
// list over, with one closing note for what was dropped, and resets the object for reuse. The cap
// looks at the identifier alone, so different severities under one identifier share it.
void FindingList::add(CheckFinding::Severity severity, const char *identifier, const QString &entry,
    const QString &path, const QString &message)
{
    const QString id = QString::fromLatin1(identifier);
    int &count = m_counts[id];
    if (count >= maximumPerIdentifier) {
        ++m_dropped;
        return;
    }
    ++count;
    m_findings.append(CheckFinding(severity, id, entry, path, message));
}

QList<CheckFinding> FindingList::take()
{
    if (m_dropped > 0) {
        m_findings.append(CheckFinding(CheckFinding::Note, QStringLiteral("check.truncated"),
            QString(), QString(),
            CheckText::tr("%1 more findings of the same kinds were "
                          "left out")
                .arg(m_dropped)));
        m_dropped = 0;
    }
    m_counts.clear();
    return std::exchange(m_findings, {});
}

QString quoted(const QString &text)
{
    // Counted in UTF-16 units before the dots: 81 units become 80 plus "...".
    constexpr qsizetype longest = 80;
    const QString shown = text.size() > longest ? text.left(longest) + QStringLiteral("...") : text;
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

} // namespace Tessary
