// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passchecker.h"
#include "checks_p.h"
#include "findinglist_p.h"
#include "packagecontents_p.h"

#include <algorithm>

namespace Tessary {

class PassCheckerPrivate
{
public:
    // Copies of a checker share the certificates, which are only read after loading.
    TrustedCertificates trusted;
};

/*!
    \class Tessary::PassChecker
    \inmodule TessaryCheck
    \inheaderfile Tessary/passchecker.h
    \brief Checks a pass package the way a wallet would and lists every problem.

    The reader of this library tolerates much that a wallet refuses. PassChecker looks at a
    package's bytes and reports, as CheckFinding values, everything a wallet would refuse
    (errors), show wrongly (warnings) or what was not checked (notes): the archive, the JSON
    of "pass.json" and its fields, the pictures, the manifest, the signature and the strings
    files. docs/checks.md lists every finding.

    The work is bounded on hostile input: entries are read up to a size limit, findings of
    one kind are capped, and no input makes the check fail or crash.

    \reentrant A PassChecker may be used from one thread at a time; separate checkers may run
    in separate threads.
*/

/*!
    Constructs a checker that does not check certificate chains.
*/
PassChecker::PassChecker()
    : d(std::make_unique<PassCheckerPrivate>())
{ }

/*!
    Constructs a checker with the settings of \a other.
*/
PassChecker::PassChecker(const PassChecker &other)
    : d(std::make_unique<PassCheckerPrivate>(*other.d))
{ }

/*!
    Copies the settings of \a other into this checker and returns it.
*/
PassChecker &PassChecker::operator=(const PassChecker &other)
{
    *d = *other.d;
    return *this;
}

/*!
    Destroys the checker.
*/
PassChecker::~PassChecker() = default;

/*!
    Returns the file of trusted certificates (PEM) that signer chains are checked against,
    or an empty string when chains are not checked.
    \sa setCaFile()
*/
QString PassChecker::caFile() const
{
    return d->trusted.fileName;
}

/*!
    Checks the signer's certificate chain against the PEM certificates in \a fileName, at the
    time the package was signed. With an empty name (the default) the chain is not checked
    and a \c signature.chain-not-checked note says so. The file is read here, once, for every
    package checked afterwards; a file that cannot be read gives a
    \c signature.ca-unreadable error for every package checked.
*/
void PassChecker::setCaFile(const QString &fileName)
{
    d->trusted = loadTrustedCertificates(fileName);
}

/*!
    Checks the pass package \a package and returns its findings, errors first, then warnings,
    then notes, each group in the order the checks found them. A sound package gives only the
    \c signature.chain-not-checked note when no CA file is set, and no finding otherwise.
    Input that is not a package at all gives an \c archive.invalid error.
*/
QList<CheckFinding> PassChecker::check(const QByteArray &package) const
{
    FindingList findings;
    const PackageContents contents = PackageContents::read(package, findings);
    if (contents.isArchive()) {
        const std::optional<QJsonObject> pass = checkPassJson(contents, findings);
        if (pass) {
            const QString styleKey = firstStyleKey(*pass);
            checkPassContent(*pass, styleKey, findings);
            checkFields(*pass, styleKey, findings);
        }
        checkImages(contents, findings);
        checkManifest(contents, findings);
        checkSignature(contents, pass.value_or(QJsonObject()), d->trusted, findings);
        checkStrings(contents, pass.value_or(QJsonObject()), findings);
    }
    QList<CheckFinding> result = findings.take();
    std::stable_sort(result.begin(), result.end(),
        [](const CheckFinding &a, const CheckFinding &b) { return a.severity() < b.severity(); });
    return result;
}

/*!
    Returns true when \a findings hold at least one CheckFinding::Error, that is when a
    wallet would refuse the package.
*/
bool PassChecker::hasErrors(const QList<CheckFinding> &findings)
{
    return std::any_of(findings.cbegin(), findings.cend(),
        [](const CheckFinding &finding) { return finding.severity() == CheckFinding::Error; });
}

} // namespace Tessary
