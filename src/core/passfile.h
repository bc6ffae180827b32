// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/tessary_export.h>
#include <Tessary/loaderror.h>
#include <Tessary/passfilemember.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Tessary {

// Builds a PassFile through static functions, from a named file or from bytes in memory, and then
// reports its kind, its error and its PassFileMember objects. The two read functions also take a
// callback that receives a member as an rvalue, so the callback can move it out.
class PassFilePrivate;

class TESSARY_EXPORT PassFile
{
public:
    enum Kind { Unreadable, SinglePass, Bundle };
    using MemberHandler = std::function<bool(PassFileMember &&member)>;

    PassFile();
    explicit PassFile(std::unique_ptr<PassFilePrivate> &&dd);
    PassFile(PassFile &&other) noexcept;
    PassFile &operator=(PassFile &&other) noexcept;
    // Defined out of line, because the unique_ptr can only delete a complete PassFilePrivate.
    ~PassFile();

    PassFile(const PassFile &) = delete;
    PassFile &operator=(const PassFile &) = delete;

    static Kind kindOf(const QStringList &rootEntries);

    static PassFile fromFile(const QString &fileName);
    static PassFile fromData(const QByteArray &data);
    static PassFile readFile(const QString &fileName, const MemberHandler &handler);
    static PassFile readData(const QByteArray &data, const MemberHandler &handler);

    Kind kind() const;
    LoadError error() const;
    // Members cannot be copied, and takePass() is not const, so passes are moved out through
    // takeMembers() instead.
    const std::vector<PassFileMember> &members() const;
    std::vector<PassFileMember> takeMembers();

private:
    std::unique_ptr<PassFilePrivate> d;
};

} // namespace Tessary
