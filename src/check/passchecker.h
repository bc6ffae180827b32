// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/checkfinding.h>
#include <Tessary/passsignature.h>
#include <Tessary/tessarycheck_export.h>

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace Tessary {

// Takes a pass package as bytes or as a file name and returns what is wrong with it by value; the
// CA file and the chain check are the settings the calls work from.
class PassCheckerPrivate;

class TESSARY_CHECK_EXPORT PassChecker
{
public:
    PassChecker();
    PassChecker(const PassChecker &other);
    PassChecker &operator=(const PassChecker &other);
    ~PassChecker();

    QString caFile() const;
    void setCaFile(const QString &fileName);
    QString caFileError() const;

    bool isChainCheckEnabled() const;
    void setChainCheckEnabled(bool enabled);

    QList<CheckFinding> check(const QByteArray &package) const;
    QList<CheckFinding> checkFile(const QString &fileName) const;
    PassSignature verifySignature(const QByteArray &package) const;

    static bool hasErrors(const QList<CheckFinding> &findings);

private:
    // PassCheckerPrivate is incomplete here and a unique_ptr cannot be copied, so the copy
    // operations and the destructor are defined out of line.
    std::unique_ptr<PassCheckerPrivate> d;
};

} // namespace Tessary
