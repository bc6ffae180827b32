// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passsignature.h"
#include "passsignature_p.h"

namespace Tessary {

/*!
    \class Tessary::PassSignature
    \inmodule TessaryCheck
    \inheaderfile Tessary/passsignature.h
    \brief Whether a pass package is signed, by whom, and whether its signature holds.

    PassChecker::verifySignature() makes it: the checks of the archive, of the manifest and
    of the signature that PassChecker::check() runs, without those of the pass's content, for
    code that has to decide whether to trust a package, such as an updater replacing a signed
    pass.

    A package is verified only when every one of its files was read, the manifest vouches for
    each of them, pass.json included, and the signature verifies over the manifest, made by a
    certificate that names the pass type and the team that pass.json states. An entry that
    cannot be read, or whose name the reader ignores, is an error and the package is not
    verified.

    Signatures are immutable values; copies share their data and may be used in any thread.
    \reentrant
    \sa PassChecker::check()
*/

/*!
    Constructs the signature of nothing: not signed, not verified, without findings.
*/
PassSignature::PassSignature()
    : d(new PassSignaturePrivate)
{ }

PassSignature::PassSignature(PassSignaturePrivate *record)
    : d(record)
{ }

/*!
    Constructs a copy of \a other that shares its data.
*/
PassSignature::PassSignature(const PassSignature &other) = default;

/*!
    Takes over the data of \a other, which may then only be destroyed or assigned to.
*/
PassSignature::PassSignature(PassSignature &&other) noexcept = default;

/*!
    Makes this signature share the data of \a other and returns it.
*/
PassSignature &PassSignature::operator=(const PassSignature &other) = default;

/*!
    Destroys the signature.
*/
PassSignature::~PassSignature() = default;

/*!
    Returns true when the package holds a \c signature entry at its top level, whether or not
    it can be read or verifies.
*/
bool PassSignature::isSigned() const
{
    return d->isSigned;
}

/*!
    Returns true when findings() hold no error and the signer's certificate names the pass
    type and the team of pass.json; see the class description. With chain checking turned
    off (PassChecker::setChainCheckEnabled()), the certificate is not followed to a trusted
    root.
*/
bool PassSignature::isVerified() const
{
    return d->isVerified;
}

/*!
    Returns the pass type identifier that pass.json and the signing certificate share, for a
    verified package; an empty string otherwise.
*/
QString PassSignature::passTypeIdentifier() const
{
    return d->passTypeIdentifier;
}

/*!
    Returns the team identifier that pass.json and the signing certificate share, for a
    verified package; an empty string otherwise.
*/
QString PassSignature::teamIdentifier() const
{
    return d->teamIdentifier;
}

/*!
    Returns the findings about the archive, pass.json's syntax, the manifest and the
    signature, errors first, then warnings, then notes; docs/checks.md lists them.
*/
QList<CheckFinding> PassSignature::findings() const
{
    return d->findings;
}

} // namespace Tessary
