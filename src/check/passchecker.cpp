// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passchecker.h"
#include "checks_p.h"
#include "findinglist_p.h"
#include "bundlerules_p.h"
#include "packagecontents_p.h"
#include "passsignature_p.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <utility>

namespace Tessary {

class PassCheckerPrivate
{
public:
    void checkPackage(const PackageContents &contents, FindingList &findings) const;
    QList<CheckFinding> checkBundle(
        const PackageContents &bundle, FindingList &bundleFindings) const;

    // Copies of a checker share the certificates, which are only read after loading.
    TrustedCertificates trusted = loadTrustedCertificates(QString());
    // Only an explicit choice turns chain checking off.
    bool checkChain = true;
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

    The signer's certificate chain is checked, as a wallet checks it, against Apple's root
    certificate, which the library carries; setCaFile() trusts other certificates instead, and
    setChainCheckEnabled() turns the check off.

    The work is bounded on hostile input: entries are read up to a size limit, findings of
    one kind are capped, and no input makes the check fail or crash.

    A PassChecker may be used from one thread at a time; separate checkers may run in separate
    threads.

    \reentrant
*/

/*!
    Constructs a checker that checks signer chains against Apple's root certificate, which is
    built into the library.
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
    Returns the file of trusted certificates (PEM) that signer chains are checked against, or
    an empty string when they are checked against Apple's root certificate, the default.
    \sa setCaFile(), isChainCheckEnabled()
*/
QString PassChecker::caFile() const
{
    return d->trusted.fileName;
}

/*!
    Checks signer chains against the PEM certificates in \a fileName instead of Apple's root
    certificate, at the time the package was signed (or now, when the signature does not say).
    An empty name goes back to Apple's root. The file is read here, once, for every package
    checked afterwards. A file that cannot be used (missing, not a regular file, unreadable,
    or without a PEM certificate) gives a \c signature.ca-unreadable error for every package
    checked, and caFileError() says why.

    As a wallet trusts only the root, intermediate certificates count only when the signature
    carries them; the file's own intermediates do not complete a chain.
    \sa caFileError(), setChainCheckEnabled()
*/
void PassChecker::setCaFile(const QString &fileName)
{
    d->trusted = loadTrustedCertificates(fileName);
}

/*!
    Returns why the file given to setCaFile() cannot be used, or an empty string when it can
    (and when no file is set).
*/
QString PassChecker::caFileError() const
{
    return d->trusted.store ? QString() : d->trusted.error;
}

/*!
    Returns whether signer chains are checked; true unless turned off.
    \sa setChainCheckEnabled()
*/
bool PassChecker::isChainCheckEnabled() const
{
    return d->checkChain;
}

/*!
    Turns the check of signer chains on or off as \a enabled says. With the check off, each
    signed package gets a \c signature.chain-not-checked note instead, and the CA file is not
    used.
*/
void PassChecker::setChainCheckEnabled(bool enabled)
{
    d->checkChain = enabled;
}

namespace {

QList<CheckFinding> sortedBySeverity(QList<CheckFinding> findings)
{
    std::stable_sort(findings.begin(), findings.end(),
        [](const CheckFinding &a, const CheckFinding &b) { return a.severity() < b.severity(); });
    return findings;
}

// The names in the archive's root: those a wallet looks at to tell a bundle from a pass.
QStringList rootNames(const PackageContents &contents)
{
    QStringList names;
    for (const QString &name : contents.fileNames()) {
        if (!name.contains(u'/'))
            names.append(name);
    }
    return names;
}

bool isBundle(const PackageContents &contents)
{
    return contents.isArchive() && Internal::looksLikeBundle(rootNames(contents));
}

bool isMemberName(const QString &name)
{
    return !name.contains(u'/') && name.endsWith(QLatin1String(".pkpass"), Qt::CaseInsensitive);
}

} // namespace

void PassCheckerPrivate::checkPackage(const PackageContents &contents, FindingList &findings) const
{
    const std::optional<QJsonObject> pass = checkPassJson(contents, findings);
    if (pass) {
        const QString styleKey = firstStyleKey(*pass);
        checkPassContent(*pass, styleKey, findings);
        checkFields(*pass, styleKey, findings);
        checkLayout(*pass, findings);
    }
    checkImages(contents, findings);
    checkManifest(contents, findings);
    checkSignature(contents, pass.value_or(QJsonObject()), trusted, checkChain, findings);
    checkStrings(contents, pass.value_or(QJsonObject()), findings);
}

// Each member is checked as a pass of its own. The members share the bundle's inflating
// budget, so that a small bundle of bombs costs no more than one large pass.
QList<CheckFinding> PassCheckerPrivate::checkBundle(
    const PackageContents &bundle, FindingList &bundleFindings) const
{
    QList<CheckFinding> memberFindings;
    qint64 budget = Internal::maximumBundleBytes;
    for (const QString &name : bundle.fileNames()) {
        if (!isMemberName(name)) {
            bundleFindings.warning("bundle.unknown-file", name, QString(),
                CheckText::tr("A bundle holds only pass packages (.pkpass); a wallet ignores "
                              "this file"));
            continue;
        }
        FindingList findings;
        const PackageContents contents
            = PackageContents::read(bundle.file(name), findings, qMax<qint64>(budget, 0));
        budget -= contents.inflatedSize();
        if (isBundle(contents))
            findings.error("bundle.nested", QString(), QString(),
                CheckText::tr("The member is a bundle itself; a wallet opens no bundle inside "
                              "a bundle"));
        else if (contents.isArchive())
            checkPackage(contents, findings);
        for (const CheckFinding &finding : sortedBySeverity(findings.take()))
            memberFindings.append(CheckFinding(finding.severity(), finding.identifier(),
                finding.entry(), finding.path(), finding.message(), name));
    }
    return memberFindings;
}

/*!
    Checks the pass package or bundle \a package and returns its findings.

    For a pass package (\c .pkpass) the findings come errors first, then warnings, then notes,
    each group in the order the checks found them. A sound package gives no finding, or only
    the \c signature.chain-not-checked note when chain checking is off.
    Input that is not a package at all gives an \c archive.invalid error.

    A bundle (\c .pkpasses: an archive without "pass.json" whose members are pass packages)
    is checked member by member, each member as a pass package of its own: first come the
    findings about the bundle's own archive, then those of each member in the bundle's order,
    with CheckFinding::member() naming the member. The members' entries together are inflated
    up to the same bound as one package's.
    \sa checkFile()
*/
QList<CheckFinding> PassChecker::check(const QByteArray &package) const
{
    FindingList findings;
    const PackageContents contents = PackageContents::read(package, findings);
    QList<CheckFinding> memberFindings;
    if (isBundle(contents))
        memberFindings = d->checkBundle(contents, findings);
    else if (contents.isArchive())
        d->checkPackage(contents, findings);
    return sortedBySeverity(findings.take()) + memberFindings;
}

/*!
    Checks who signed the pass package \a package and whether the signature holds, as check()
    does, but without the checks of the pass's content, fields, pictures and strings files.

    The findings are those of check() about the archive, the syntax of pass.json, the manifest
    and the signature. The package counts as verified only when none of them is an error and
    the signing certificate names the pass type and the team that pass.json states; an entry
    that cannot be read counts as missing. A bundle is never verified.
    \sa PassSignature, check()
*/
PassSignature PassChecker::verifySignature(const QByteArray &package) const
{
    FindingList findings;
    const PackageContents contents = PackageContents::read(package, findings);
    auto *record = new PassSignaturePrivate;
    record->isSigned = contents.contains(signatureName) || contents.isSkipped(signatureName);
    std::optional<QJsonObject> pass;
    if (contents.isArchive()) {
        pass = checkPassJson(contents, findings);
        checkManifest(contents, findings);
        checkSignature(contents, pass.value_or(QJsonObject()), d->trusted, d->checkChain, findings);
    }
    record->findings = sortedBySeverity(findings.take());
    // The signer check compares the certificate with these two only when they are strings.
    const QJsonValue passType
        = pass ? pass->value(QLatin1String("passTypeIdentifier")) : QJsonValue();
    const QJsonValue team = pass ? pass->value(QLatin1String("teamIdentifier")) : QJsonValue();
    record->isVerified = passType.isString() && team.isString() && !hasErrors(record->findings);
    if (record->isVerified) {
        record->passTypeIdentifier = passType.toString();
        record->teamIdentifier = team.toString();
    }
    return PassSignature(record);
}

/*!
    Reads the file \a fileName and checks it as check() does.

    A file that cannot be read as a whole gives a single \c file.unreadable error: one that
    does not exist or cannot be opened, one that is no regular file (a pipe or a device, which
    could block or never end), and one larger than any package the checker reads (256 MiB).
*/
QList<CheckFinding> PassChecker::checkFile(const QString &fileName) const
{
    const auto unreadable = [](const QString &reason) {
        return QList<CheckFinding> {CheckFinding(
            CheckFinding::Error, QStringLiteral("file.unreadable"), QString(), QString(), reason)};
    };
    const FileRead file = readRegularFile(fileName, Internal::maximumPackageBytes);
    switch (file.problem) {
    case FileRead::None:
        break;
    case FileRead::NotRegular:
        return unreadable(CheckText::tr("This is not a regular file"));
    case FileRead::TooLarge:
        return unreadable(CheckText::tr("The file is larger than %1 MiB, too large to be a "
                                        "pass package")
                              .arg(Internal::maximumPackageBytes >> 20));
    case FileRead::Unreadable:
        return unreadable(file.error);
    }
    return check(file.bytes);
}

FileRead readRegularFile(const QString &fileName, qint64 maximumSize)
{
    FileRead result;
    if (const QFileInfo info(fileName); info.exists() && !info.isFile()) {
        result.problem = FileRead::NotRegular;
        return result;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = FileRead::Unreadable;
        result.error = file.errorString();
        return result;
    }
    if (file.size() > maximumSize) {
        result.problem = FileRead::TooLarge;
        return result;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.problem = FileRead::Unreadable;
        result.error = file.errorString();
    } else if (bytes.size() > maximumSize) {
        // It grew while it was read.
        result.problem = FileRead::TooLarge;
    } else {
        result.bytes = std::move(bytes);
    }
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
