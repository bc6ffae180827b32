// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passes.h"
#include "passes_p.h"
#include "loaderror_p.h"
#include "packagefile_p.h"

namespace Tessary {

/*!
    \class Tessary::Passes
    \inmodule Tessary
    \inheaderfile Tessary/passes.h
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
    Destroys the bundle and releases its file or its copy of the bytes. Passes loaded from it
    are not affected.
*/
Passes::~Passes() = default;

Passes *PassesPrivate::fromDevice(
    std::unique_ptr<QIODevice> &device, LoadError *error, qint64 readAheadSize)
{
    auto archive = std::make_unique<ZipArchive>(device.get(), readAheadSize);
    if (!archive->open()) {
        setArchiveOpenError(error, *device, *archive);
        return nullptr;
    }
    archive->releaseReadBuffer();
    auto dd = std::make_unique<PassesPrivate>();
    dd->device = std::move(device);
    dd->archive = std::move(archive);
    setLoadError(error, LoadError::NoError);
    return new Passes(std::move(dd));
}

/*!
    Opens the bundle held in \a data and returns it; the caller owns the result and deletes it.
    Returns \c nullptr, without logging, when \a data is no ZIP archive (an empty \a data
    included).

    The bundle keeps a shared copy of \a data, so the caller may drop its array at once. The
    members are not checked here: a member that is no pass fails in Pass::fromData().
*/
Passes *Passes::fromData(const QByteArray &data)
{
    return fromData(data, nullptr);
}

/*!
    \overload

    Opens the bundle held in \a data as fromData(data) does, and stores in \a error (when it is
    not null) why it could not be opened (LoadError::NotZipArchive) or LoadError::NoError.
    Nothing is logged.
*/
Passes *Passes::fromData(const QByteArray &data, LoadError *error)
{
    std::unique_ptr<QIODevice> device = openPackageData(data);
    return PassesPrivate::fromDevice(device, error);
}

/*!
    Opens the pass bundle in the file \a fileName and returns it, or null when the file cannot
    be opened or is not a ZIP archive. The caller owns the result and deletes it.

    Unlike fromData(), the bundle is not read into memory: the file stays open for the lifetime
    of the returned object, and passData() reads one member at a time from it. A path that
    names a folder, a pipe, a device or a socket is refused before it is opened. Nothing is
    logged.

    \note Safe to call from several threads at once for separate bundles.
    \sa fromData(), passData()
*/
Passes *Passes::fromFile(const QString &fileName)
{
    return fromFile(fileName, nullptr);
}

/*!
    \overload

    Opens the bundle in the file \a fileName as fromFile(fileName) does, and stores in \a error
    (when it is not null) why it could not be opened (LoadError::FileOpenError,
    LoadError::NotRegularFile or LoadError::NotZipArchive), or LoadError::NoError.
*/
Passes *Passes::fromFile(const QString &fileName, LoadError *error)
{
    std::unique_ptr<QIODevice> file = openPackageFile(fileName, error);
    return file ? PassesPrivate::fromDevice(file, error, packageReadAheadSize) : nullptr;
}

/*!
    Returns the names of all entries in the root of the bundle, in the archive's order: names
    of files that are no pass packages and of folders are listed too. Members whose names no
    file system stores safely (absolute paths, backslashes, control characters, empty, "." or
    ".." parts) are left out, as PassChecker reports them. Returns an empty list for a
    moved-from bundle.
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
    return passData(name, nullptr);
}

/*!
    \overload

    Returns the bytes of the member \a name as passData(name) does, and stores in \a error (when
    it is not null) why they could not be read, or LoadError::NoError: LoadError::MissingMember
    when the root folder has no file of that name, LoadError::EntryTooLarge for a member larger
    than 64 MiB, LoadError::DamagedEntry for one that cannot be read whole and intact.
*/
QByteArray Passes::passData(const QString &name, LoadError *error) const
{
    const ZipFile *file = d ? d->archive->rootDirectory()->file(name) : nullptr;
    if (!file) {
        setLoadError(error, LoadError::MissingMember, name);
        return {};
    }
    const std::lock_guard locker(d->lock);
    // A damaged member gives nothing rather than a part of its bytes.
    std::optional<QByteArray> bytes = file->readAll();
    if (!bytes) {
        setEntryReadError(error, *file);
        return {};
    }
    setLoadError(error, LoadError::NoError);
    return *std::move(bytes);
}

} // namespace Tessary
