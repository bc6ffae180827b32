// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/tessary_export.h>
#include <Tessary/loaderror.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace Tessary {

// Opens a ZIP bundle from bytes or a file, lists its root entries and reads single members on
// request from the device it keeps open.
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

    static Passes *fromData(const QByteArray &data);
    static Passes *fromData(const QByteArray &data, LoadError *error);
    static Passes *fromFile(const QString &fileName);
    static Passes *fromFile(const QString &fileName, LoadError *error);

    QStringList entries() const;
    QByteArray passData(const QString &name) const;
    QByteArray passData(const QString &name, LoadError *error) const;

private:
    // Null after a move, which entries() and passData() test for first. Constness stops at the
    // pointer, so the const passData() can still lock the record's mutex.
    std::unique_ptr<PassesPrivate> d;
};

} // namespace Tessary
