// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/tessary_export.h>

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <memory>

namespace Tessary {

// Opens a bundle from memory and hands out its members' bytes by name, through one privately held
// archive.
class PassesPrivate;

class TESSARY_EXPORT Passes
{
public:
    explicit Passes(std::unique_ptr<PassesPrivate> &&dd);
    Passes(Passes &&other) noexcept;
    Passes &operator=(Passes &&other) noexcept;
    ~Passes();

    Passes(const Passes &) = delete;
    Passes &operator=(const Passes &) = delete;

    // Null when the archive does not open; otherwise the caller owns the result.
    static Passes *fromData(const QByteArray &data);

    QStringList entries() const;
    QByteArray passData(const QString &name) const;

private:
    // Null after a move; entries() and passData() then return empty results.
    std::unique_ptr<PassesPrivate> d;
};

} // namespace Tessary
