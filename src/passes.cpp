// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passes.h"
#include "passes_p.h"

namespace Tessary {

Passes::Passes(std::unique_ptr<PassesPrivate> &&dd)
    : d(std::move(dd))
{ }

Passes::Passes(Passes &&other) noexcept = default;

Passes &Passes::operator=(Passes &&other) noexcept = default;

Passes::~Passes() = default;

Passes *Passes::fromData(const QByteArray &data)
{
    Q_UNUSED(data)
    return nullptr;
}

QStringList Passes::entries() const
{
    return {};
}

QByteArray Passes::passData(const QString &name) const
{
    Q_UNUSED(name)
    return {};
}

} // namespace Tessary
