// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passfilemember.h"

namespace Tessary {

class PassFileMemberPrivate
{
public:
    QString name;
    std::unique_ptr<Pass> pass;
    LoadError error;
};

/*!
    \class Tessary::PassFileMember
    \inmodule Tessary
    \inheaderfile Tessary/passfilemember.h
    \brief One pass read by PassFile: the pass of a \c .pkpass file, or one member of a bundle.

    A member holds either its loaded pass() or the error() that says why it could not be
    loaded, and the name() of the bundle member it came from. It owns its pass until
    takePass() hands it over.

    PassFileMember can be moved but not copied.

    \sa PassFile
*/

/*!
    Constructs a member with no name, no pass and no error.
*/
PassFileMember::PassFileMember()
    : d(std::make_unique<PassFileMemberPrivate>())
{ }

/*!
    Constructs a member of the given \a name that owns \a pass, or reports \a error when
    \a pass is null.
*/
PassFileMember::PassFileMember(
    const QString &name, std::unique_ptr<Pass> pass, const LoadError &error)
    : d(std::make_unique<PassFileMemberPrivate>())
{
    d->name = name;
    d->pass = std::move(pass);
    d->error = error;
}

/*!
    Move-constructs a member from \a other, which is left without a name, a pass or an error.
*/
PassFileMember::PassFileMember(PassFileMember &&other) noexcept = default;

/*!
    Move-assigns \a other to this member, deleting the pass this member owned; \a other is left
    without a name, a pass or an error. Returns a reference to this member.
*/
PassFileMember &PassFileMember::operator=(PassFileMember &&other) noexcept = default;

/*!
    Destroys the member and the pass it still owns.
*/
PassFileMember::~PassFileMember() = default;

/*!
    Returns the name of the member in its bundle, such as \c "ticket1.pkpass"; empty for the
    pass of a \c .pkpass file.

    The name comes from the archive and may hold any character; escape it before writing it to
    a terminal.
*/
QString PassFileMember::name() const
{
    return d ? d->name : QString();
}

/*!
    Returns the loaded pass, which the member keeps owning, or \c nullptr when it could not be
    loaded (see error()) or was taken.
*/
Pass *PassFileMember::pass() const
{
    return d ? d->pass.get() : nullptr;
}

/*!
    Hands the pass over to the caller and leaves the member without one; \c nullptr when there
    is no pass. The pass has no QObject parent.
*/
std::unique_ptr<Pass> PassFileMember::takePass()
{
    if (!d)
        return nullptr;
    return std::move(d->pass);
}

/*!
    Returns why the member could not be loaded, or an error with code LoadError::NoError when
    it was.
*/
LoadError PassFileMember::error() const
{
    return d ? d->error : LoadError();
}

} // namespace Tessary
