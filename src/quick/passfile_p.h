// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Reading a file that holds a pass or a bundle into passes, shared by PassLoader and
// PassListModel so that both treat a file alike.

#include <Tessary/loaderror.h>
#include <Tessary/pass.h>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <memory>
#include <vector>

class QThread;

namespace Tessary::Quick {

struct MemberRead
{
    // Empty for a file that is a pass itself.
    QString memberName;
    std::unique_ptr<Pass> pass;
    LoadError::Code errorCode = LoadError::NoError;
    QString errorString;
};

struct FileRead
{
    // Set when the file as a whole did not load; members then is empty.
    LoadError::Code errorCode = LoadError::NoError;
    QString errorString;
    std::vector<MemberRead> members;
};

// Reads the file whole, so that no pass refers to the file afterwards. The passes have no
// parent and belong to the calling thread until moved.
// With maximumCount of 0 or more, a bundle gives at most that many of its first members and
// reads no other: a thumbnail shows one pass of a bundle of thousands.
FileRead readPassFile(const QString &fileName, int maximumCount = -1);
FileRead readPassData(const QByteArray &data, int maximumCount = -1);
// The pass of the file's member at memberIndex, in the order readPassFile() gives them (0 for a
// file that is a pass itself), read whole as readPassFile() reads; null when it does not load.
std::unique_ptr<Pass> readPassMember(const QString &fileName, int memberIndex);

// Hands every pass of the file to the given thread; call from the thread that read it.
void movePassFile(FileRead &file, QThread *thread);

// A pass past its expiration date, or voided.
bool isExpiredOrVoided(bool voided, const QDateTime &expiration, const QDateTime &now);

} // namespace Tessary::Quick

namespace Tessary::Quick {

// Hands a pass that QML may still hold (a delegate, a JavaScript variable) to the engine's
// garbage collector of the owner, or deletes it when the owner lives in no engine.
void retirePass(Pass *pass, QObject *owner);

} // namespace Tessary::Quick
