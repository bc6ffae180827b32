// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "checkfinding.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

namespace Tessary {

// Collects findings; a hostile package (a manifest with a million entries) cannot make the
// list grow without bound, because each identifier is kept only up to a limit.
class FindingList
{
public:
    static constexpr int maximumPerIdentifier = 100;

    void add(CheckFinding::Severity severity, const char *identifier, const QString &entry,
        const QString &path, const QString &message);
    void error(
        const char *identifier, const QString &entry, const QString &path, const QString &message)
    {
        add(CheckFinding::Error, identifier, entry, path, message);
    }
    void warning(
        const char *identifier, const QString &entry, const QString &path, const QString &message)
    {
        add(CheckFinding::Warning, identifier, entry, path, message);
    }
    void note(
        const char *identifier, const QString &entry, const QString &path, const QString &message)
    {
        add(CheckFinding::Note, identifier, entry, path, message);
    }

    QList<CheckFinding> take();

private:
    QList<CheckFinding> m_findings;
    QHash<QString, int> m_counts;
    int m_dropped = 0;
};

// The messages of every check share the checker's context; identifiers stay untranslated.
struct CheckText
{
    Q_DECLARE_TR_FUNCTIONS(Tessary::PassChecker)
};

// Quotes a text of the package inside a message.
QString quoted(const QString &text);

} // namespace Tessary
