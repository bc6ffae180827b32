// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passes.h"
#include "passes_p.h"

namespace Tessary {

/*!
    \class Tessary::Passes
    \inmodule Tessary
    \brief An opened bundle of pass packages (a \c .pkpasses file).

    A bundle is a ZIP archive whose members are whole pass packages. Passes lists the members
    and hands out the bytes of one at a time; load each with Pass::fromData(). The passes so
    made hold their own copy of their bytes and stay valid after the bundle is deleted.

    \code
    std::unique_ptr<Tessary::Passes> bundle(Tessary::Passes::fromData(bytes));
    if (bundle) {
        const QStringList names = bundle->entries();
        for (const QString &name : names) {
            if (Tessary::Pass *pass = Tessary::Pass::fromData(bundle->passData(name), this))
                addPass(pass);
        }
    }
    \endcode

    Passes can be moved but not copied.

    \reentrant
*/

/*!
    Constructs a bundle that takes over the private record \a dd. Applications use fromData().
*/
Passes::Passes(std::unique_ptr<PassesPrivate> &&dd)
    : d(std::move(dd))
{ }

/*!
    Move-constructs a bundle from \a other, which is left empty: it may only be assigned to or
    destroyed.
*/
Passes::Passes(Passes &&other) noexcept = default;

// The record taken over is in place before the old one, archive first, is deleted.
/*!
    Move-assigns \a other to this bundle and releases the bundle this object held before;
    \a other is left empty. Returns a reference to this bundle.
*/
Passes &Passes::operator=(Passes &&other) noexcept = default;

/*!
    Destroys the bundle and its copy of the bytes. Passes loaded from it are not affected.
*/
Passes::~Passes() = default;

/*!
    Opens the bundle held in \a data and returns it; the caller owns the result and deletes it.
    Returns \c nullptr, without logging, when \a data is no ZIP archive (an empty \a data
    included).

    The bundle keeps a shared copy of \a data, so the caller may drop its array at once. The
    members are not checked here: a member that is no pass fails in Pass::fromData().
*/
Passes *Passes::fromData(const QByteArray &data)
{
    auto dd = std::make_unique<PassesPrivate>();
    dd->device = std::make_unique<QBuffer>();
    dd->device->setData(data);
    dd->device->open(QIODevice::ReadOnly);
    dd->archive = std::make_unique<ZipArchive>(dd->device.get());
    if (!dd->archive->open()) {
        dd->archive.reset();
        return nullptr;
    }
    return new Passes(std::move(dd));
}

/*!
    Returns the names of all entries in the root of the bundle, in the archive's order,
    unfiltered: names of files that are no pass packages and of folders are listed too. Returns
    an empty list for a moved-from bundle.
*/
QStringList Passes::entries() const
{
    if (!d)
        return {};
    return d->archive->rootDirectory()->entries();
}

/*!
    Returns the bytes of the member file \a name in the root of the bundle. Returns an empty
    array when there is no such file (a folder's name included), when the member is damaged,
    and for a moved-from bundle.

    \sa Pass::fromData()
*/
QByteArray Passes::passData(const QString &name) const
{
    if (!d)
        return {};
    const ZipFile *file = d->archive->rootDirectory()->file(name);
    if (!file)
        return {};
    // A damaged member gives nothing rather than a part of its bytes.
    return file->readAll().value_or(QByteArray());
}

} // namespace Tessary
