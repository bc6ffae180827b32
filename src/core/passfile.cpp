// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passfile.h"
#include "bundlerules_p.h"
#include "loadbudget_p.h"
#include "loaderror_p.h"
#include "packagefile_p.h"
#include "pass_p.h"
#include "ziparchive_p.h"

#include <algorithm>

namespace Tessary {

class PassFilePrivate
{
public:
    PassFile::Kind kind = PassFile::Unreadable;
    LoadError error;
    std::vector<PassFileMember> members;
};

namespace {

// Loads one member from its bytes, charging the bundle's budget.
PassFileMember loadMember(const QString &name, const QByteArray &data, LoadBudget *budget)
{
    LoadError error;
    std::unique_ptr<QIODevice> device = openPackageData(data);
    std::unique_ptr<ZipArchive> archive = PassPrivate::openArchive(*device, &error);
    if (!archive)
        return PassFileMember(name, nullptr, error);
    std::unique_ptr<Pass> pass(PassPrivate::fromArchive(archive, device, nullptr, &error, budget));
    if (!pass && error.code() == LoadError::MissingPassJson
        && PassFile::kindOf(archive->rootDirectory()->entries()) == PassFile::Bundle)
        error = LoadError(LoadError::NestedBundle, name);
    return PassFileMember(name, std::move(pass), error);
}

QString memberLimitDetail()
{
    return QStringLiteral("%1 MiB of bundle members")
        .arg(Internal::maximumBundleBytes / (1024 * 1024));
}

QString memberCountDetail()
{
    return QStringLiteral("%1 bundle members").arg(Internal::maximumBundleMembers);
}

// Hands each file member of the root folder to the handler, in archive order; sub-folders
// are no members. Stops, with the reason, at the first member that would overrun a bound.
LoadError readMembers(const ZipArchive &archive, const PassFile::MemberHandler &handler)
{
    const ZipDirectory *root = archive.rootDirectory();
    LoadBudget budget;
    qint64 bytesRead = 0;
    qsizetype count = 0;
    const QStringList entries = root->entries();
    for (const QString &name : entries) {
        const ZipFile *file = root->file(name);
        if (!file)
            continue;
        if (bytesRead > Internal::maximumBundleBytes)
            return LoadError(LoadError::ReadLimitExceeded, memberLimitDetail());
        if (++count > Internal::maximumBundleMembers)
            return LoadError(LoadError::ReadLimitExceeded, memberCountDetail());
        const std::optional<QByteArray> data = file->readAll();
        if (!data) {
            LoadError error;
            setEntryReadError(&error, *file);
            if (!handler(PassFileMember(name, nullptr, error)))
                break;
            continue;
        }
        bytesRead += data->size();
        PassFileMember member = loadMember(name, *data, &budget);
        if (budget.isExceeded())
            return LoadError(LoadError::ReadLimitExceeded, parsedLimitDetail());
        if (!handler(std::move(member)))
            break;
    }
    return LoadError();
}

// Reads the package or bundle on the device; the pass of a single package keeps the device,
// and then holds the device's bytes, when given, tight.
PassFile readDevice(std::unique_ptr<QIODevice> &device, qint64 readAheadSize,
    const PassFile::MemberHandler &handler, QByteArray *deviceBytes = nullptr)
{
    auto dd = std::make_unique<PassFilePrivate>();
    auto archive = std::make_unique<ZipArchive>(device.get(), readAheadSize);
    if (!archive->open()) {
        setArchiveOpenError(&dd->error, *device, *archive);
        return PassFile(std::move(dd));
    }
    dd->kind = PassFile::kindOf(archive->rootDirectory()->entries());
    if (dd->kind == PassFile::Bundle) {
        archive->releaseReadBuffer();
        dd->error = readMembers(*archive, handler);
        return PassFile(std::move(dd));
    }
    LoadError error;
    std::unique_ptr<Pass> pass(PassPrivate::fromArchive(archive, device, nullptr, &error));
    if (pass && deviceBytes)
        *deviceBytes = tightPackageData(*deviceBytes);
    handler(PassFileMember(QString(), std::move(pass), error));
    return PassFile(std::move(dd));
}

// Keeps every member that reading hands over, as fromFile() and fromData() do.
template<typename Read>
PassFile collectMembers(const Read &read)
{
    auto dd = std::make_unique<PassFilePrivate>();
    const PassFile file = read([&dd](PassFileMember &&member) {
        dd->members.push_back(std::move(member));
        return true;
    });
    dd->kind = file.kind();
    dd->error = file.error();
    return PassFile(std::move(dd));
}

} // namespace

/*!
    \class Tessary::PassFile
    \inmodule Tessary
    \inheaderfile Tessary/passfile.h
    \brief Opens a file or bytes that hold either one pass package or a bundle of passes.

    PassFile tells a pass package (\c .pkpass) from a bundle (\c .pkpasses) by its content, by
    the rule kindOf() states, and loads every pass in it: one member for a pass package, one
    per file in the root folder of a bundle, in archive order. Each member holds its Pass or
    the LoadError that says why it could not be loaded; a member that is no pass, such as a
    text file or a bundle inside the bundle, is reported, not dropped.

    \code
    Tessary::PassFile file = Tessary::PassFile::fromFile(path);
    if (file.error().isError())
        qWarning() << path << file.error().message();
    for (const Tessary::PassFileMember &member : file.members()) {
        if (member.pass())
            qInfo() << member.name() << member.pass()->description();
        else
            qInfo() << member.name() << member.error().codeName();
    }
    \endcode

    Reading a bundle is bounded, since a small file can inflate to gigabytes: once the members
    read so far add up to more than 256 MiB, after 1000 members, or when the next member's
    \c pass.json or strings file would take those read so far past 16 MiB, reading stops;
    error() then says LoadError::ReadLimitExceeded, and the members read before are kept. A \c
   pass.json larger than 4 MiB fails as LoadError::EntryTooLarge.

    PassFile can be moved but not copied.

    \reentrant
    \sa Pass, Passes, PassFileMember
*/

/*!
    \enum Tessary::PassFile::Kind

    What a file holds.

    \value Unreadable The file could not be opened, or is no ZIP archive; see error().
    \value SinglePass The file is one pass package (or a ZIP archive that fails as one).
    \value Bundle The file is a bundle of pass packages.
*/

/*!
    \typedef Tessary::PassFile::MemberHandler

    A function that receives each member read by readFile() or readData(), and takes it over.
    It returns true to go on; false stops reading, and the members after it are not read.
*/

/*!
    Constructs an empty result: kind Unreadable, no error and no members.
*/
PassFile::PassFile()
    : d(std::make_unique<PassFilePrivate>())
{ }

/*!
    Constructs a result that takes over the private record \a dd. Applications use fromFile()
    or fromData().
*/
PassFile::PassFile(std::unique_ptr<PassFilePrivate> &&dd)
    : d(std::move(dd))
{ }

/*!
    Move-constructs a result from \a other, which may then only be assigned to or destroyed.
*/
PassFile::PassFile(PassFile &&other) noexcept = default;

/*!
    Move-assigns \a other to this result and deletes the passes this one held; \a other may
    then only be assigned to or destroyed. Returns a reference to this result.
*/
PassFile &PassFile::operator=(PassFile &&other) noexcept = default;

/*!
    Destroys the result and the passes its members still own.
*/
PassFile::~PassFile() = default;

/*!
    Returns whether an archive whose root folder holds the entries \a rootEntries is a pass
    package or a bundle: a bundle when it has no \c pass.json and at least one entry whose
    name ends in \c .pkpass (in any case), a pass package otherwise, so that a damaged pass is
    reported with its own fault rather than as an empty bundle.

    This is the rule fromFile(), fromData() and the tools follow; it never returns Unreadable.
*/
PassFile::Kind PassFile::kindOf(const QStringList &rootEntries)
{
    return Internal::looksLikeBundle(rootEntries) ? Bundle : SinglePass;
}

/*!
    Opens the file \a fileName, which holds a pass package or a bundle, and loads every pass in
    it.

    A pass package gives one member with an empty name: its pass, which keeps the file open for
    its lifetime as Pass::fromFile() does, or its error. A bundle gives one member per file in
    its root folder; the bundle file is closed again once read. A file that cannot be opened or
    is no ZIP archive gives kind() Unreadable, no members and the reason in error().

    \sa fromData(), readFile()
*/
PassFile PassFile::fromFile(const QString &fileName)
{
    return collectMembers(
        [&fileName](const MemberHandler &handler) { return readFile(fileName, handler); });
}

/*!
    Loads every pass in \a data, which holds a pass package or a bundle, as fromFile() does.
    The passes keep their own copies of their bytes, so the caller may drop \a data at once.
*/
PassFile PassFile::fromData(const QByteArray &data)
{
    return collectMembers(
        [&data](const MemberHandler &handler) { return readData(data, handler); });
}

/*!
    Reads the file \a fileName as fromFile() does, but hands each member to \a handler as soon
    as it is loaded instead of keeping it, so that a caller who is done with one pass before
    the next need not hold them all. The result has the kind() and error() of the file and no
    members. The handler is called in the caller's thread, before this function returns.
*/
PassFile PassFile::readFile(const QString &fileName, const MemberHandler &handler)
{
    LoadError error;
    std::unique_ptr<QIODevice> file = openPackageFile(fileName, &error);
    if (!file) {
        auto dd = std::make_unique<PassFilePrivate>();
        dd->error = error;
        return PassFile(std::move(dd));
    }
    return readDevice(file, packageReadAheadSize, handler);
}

/*!
    Reads \a data as fromData() does, handing each member to \a handler as readFile() does.
*/
PassFile PassFile::readData(const QByteArray &data, const MemberHandler &handler)
{
    // A bundle is read over the caller's bytes; only a single pass keeps them.
    std::unique_ptr<QBuffer> buffer = openPackageData(data);
    QByteArray *bytes = &buffer->buffer();
    std::unique_ptr<QIODevice> device = std::move(buffer);
    return readDevice(device, 0, handler, bytes);
}

/*!
    Returns what the file holds; Unreadable when it could not be opened as an archive.
*/
PassFile::Kind PassFile::kind() const
{
    return d ? d->kind : Unreadable;
}

/*!
    Returns why the file could not be read at all (kind() Unreadable) or why reading a bundle
    stopped before its end (LoadError::ReadLimitExceeded); an error with code
    LoadError::NoError otherwise. A member that fails to load has its own error instead.
*/
LoadError PassFile::error() const
{
    return d ? d->error : LoadError();
}

/*!
    Returns the members read, in archive order: one for a pass package, one per file in the
    root folder of a bundle, none when the file is Unreadable.
*/
const std::vector<PassFileMember> &PassFile::members() const
{
    static const std::vector<PassFileMember> none;
    return d ? d->members : none;
}

/*!
    Hands the members over to the caller and leaves this result without members.
*/
std::vector<PassFileMember> PassFile::takeMembers()
{
    if (!d)
        return {};
    return std::exchange(d->members, {});
}

} // namespace Tessary
