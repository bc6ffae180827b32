// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/tessary_export.h>
#include <Tessary/loaderror.h>
#include <Tessary/pass.h>

#include <QtCore/QString>

#include <memory>

namespace Tessary {

// Carries one read pass, or the error that replaced it, as a move-only value. A move leaves the
// source with a null d, which the accessors in passfilemember.cpp check for.
class PassFileMemberPrivate;

class TESSARY_EXPORT PassFileMember
{
public:
    PassFileMember();
    PassFileMember(const QString &name, std::unique_ptr<Pass> pass, const LoadError &error);
    PassFileMember(PassFileMember &&other) noexcept;
    PassFileMember &operator=(PassFileMember &&other) noexcept;
    ~PassFileMember();

    PassFileMember(const PassFileMember &) = delete;
    PassFileMember &operator=(const PassFileMember &) = delete;

    QString name() const;
    Pass *pass() const;
    // Name and error stay as they were, so a null pass() together with NoError can mean that the
    // pass was taken.
    std::unique_ptr<Pass> takePass();
    LoadError error() const;

private:
    std::unique_ptr<PassFileMemberPrivate> d;
};

} // namespace Tessary
