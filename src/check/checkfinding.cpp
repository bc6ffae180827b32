// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "checkfinding.h"

#include <QtCore/QSharedData>

namespace Tessary {

class CheckFindingPrivate : public QSharedData
{
public:
    CheckFinding::Severity severity = CheckFinding::Note;
    QString identifier;
    QString entry;
    QString path;
    QString message;
    QString member;
};

/*!
    \class Tessary::CheckFinding
    \inmodule TessaryCheck
    \inheaderfile Tessary/checkfinding.h
    \brief One problem that PassChecker found in a pass package.

    A finding names its severity, a stable identifier (such as \c manifest.checksum-mismatch)
    that programs can match on, the package entry it is about, the JSON path or strings key
    inside that entry, and a message for people. docs/checks.md lists every identifier.

    Findings are immutable values; copies share their data and may be used in any thread.
    \reentrant
*/

/*!
    \enum Tessary::CheckFinding::Severity
    How a wallet reacts to the problem.
    \value Error A wallet refuses the pass.
    \value Warning The pass loads but shows or behaves wrongly.
    \value Note Information only, such as a check that was not run.
*/

/*!
    \property Tessary::CheckFinding::severity
    \brief How serious the finding is.
*/

/*!
    \property Tessary::CheckFinding::identifier
    \brief The stable identifier of the kind of problem.
*/

/*!
    \property Tessary::CheckFinding::entry
    \brief The archive entry the finding is about, empty for the package as a whole.
*/

/*!
    \property Tessary::CheckFinding::path
    \brief The JSON path (such as \c{generic.headerFields[0].key}) or strings key inside the
    entry; empty when the finding is about the entry as a whole.
*/

/*!
    \property Tessary::CheckFinding::message
    \brief A sentence for people; it may quote text from the package, so escape control
    characters before printing it to a terminal.
*/

/*!
    \property Tessary::CheckFinding::member
    \brief The member of a bundle (\c .pkpasses) that the finding is about; empty for a pass
    package, and for findings about the bundle's own archive.
*/

/*!
    Constructs an empty note with no identifier.
*/
CheckFinding::CheckFinding()
    : d(new CheckFindingPrivate)
{ }

/*!
    Constructs a finding of \a severity with \a identifier, about \a entry and \a path inside
    it, described by \a message.
*/
CheckFinding::CheckFinding(Severity severity, const QString &identifier, const QString &entry,
    const QString &path, const QString &message)
    : d(new CheckFindingPrivate)
{
    d->severity = severity;
    d->identifier = identifier;
    d->entry = entry;
    d->path = path;
    d->message = message;
}

/*!
    Constructs a finding of \a severity with \a identifier, about \a entry and \a path inside
    it, described by \a message, in the bundle member \a member.
*/
CheckFinding::CheckFinding(Severity severity, const QString &identifier, const QString &entry,
    const QString &path, const QString &message, const QString &member)
    : CheckFinding(severity, identifier, entry, path, message)
{
    d->member = member;
}

/*!
    Constructs a copy of \a other that shares its data.
*/
CheckFinding::CheckFinding(const CheckFinding &other) = default;

/*!
    Takes over the data of \a other, which may then only be destroyed or assigned to.
*/
CheckFinding::CheckFinding(CheckFinding &&other) noexcept = default;

/*!
    Makes this finding share the data of \a other and returns it.
*/
CheckFinding &CheckFinding::operator=(const CheckFinding &other) = default;

/*!
    Destroys the finding.
*/
CheckFinding::~CheckFinding() = default;

/*!
    Returns the severity.
*/
CheckFinding::Severity CheckFinding::severity() const
{
    return d->severity;
}

/*!
    Returns the stable identifier, such as \c signature.missing.
*/
QString CheckFinding::identifier() const
{
    return d->identifier;
}

/*!
    Returns the archive entry the finding is about, or an empty string for the whole package.
*/
QString CheckFinding::entry() const
{
    return d->entry;
}

/*!
    Returns the JSON path or strings key inside the entry, or an empty string.
*/
QString CheckFinding::path() const
{
    return d->path;
}

/*!
    Returns the message for people. It is translated, in the context "Tessary::PassChecker",
    by the translators installed when the package was checked; identifier() stays untranslated.
*/
QString CheckFinding::message() const
{
    return d->message;
}

/*!
    Returns the name of the bundle member the finding is about, or an empty string when the
    checked file is a pass package itself or the finding is about the bundle as a whole.
*/
QString CheckFinding::member() const
{
    return d->member;
}

/*!
    Returns the lower-case English name of \a severity: "error", "warning" or "note".
*/
QString CheckFinding::severityName(Severity severity)
{
    switch (severity) {
    case Error:
        return QStringLiteral("error");
    case Warning:
        return QStringLiteral("warning");
    case Note:
        break;
    }
    return QStringLiteral("note");
}

} // namespace Tessary
