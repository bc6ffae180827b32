// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passes.h"
#include "passes_p.h"

namespace Tessary {

/*!
    \class Tessary::Passes
    \inmodule Tessary
    \brief A bundle of pass packages (a .pkpasses file), read member by member.

    An archive whose members share data is refused when it is opened, so that a small bundle
    cannot inflate one block once per member.

    \note The const member functions are \threadsafe: reading members takes a lock, since
    every read moves the position in the bundle's data.
*/

Passes::Passes(std::unique_ptr<PassesPrivate> &&dd)
    : d(std::move(dd))
{ }

Passes::Passes(Passes &&other) noexcept = default;

// The record taken over is in place before the old one, archive first, is deleted.
Passes &Passes::operator=(Passes &&other) noexcept = default;

Passes::~Passes() = default;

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

QStringList Passes::entries() const
{
    if (!d)
        return {};
    return d->archive->rootDirectory()->entries();
}

QByteArray Passes::passData(const QString &name) const
{
    if (!d)
        return {};
    const ZipFile *file = d->archive->rootDirectory()->file(name);
    if (!file)
        return {};
    const std::lock_guard locker(d->lock);
    // A damaged member gives nothing rather than a part of its bytes.
    return file->readAll().value_or(QByteArray());
}

} // namespace Tessary
