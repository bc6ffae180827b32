// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passfile_p.h"
#include "loadlimits_p.h"

#include <Tessary/passfile.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtQml/QJSEngine>
#include <QtQml/qqml.h>

namespace Tessary::Quick {

namespace {

// Far above any pass or bundle; as much as the library reads of one bundle.
constexpr qint64 maximumFileSize = Internal::maximumBundleBytes;

struct PassFileText
{
    Q_DECLARE_TR_FUNCTIONS(Tessary::PassLoader)
};

FileRead failure(LoadError::Code code, const QString &message)
{
    FileRead file;
    file.errorCode = code;
    file.errorString = message;
    return file;
}

MemberRead memberRead(PassFileMember &&member)
{
    MemberRead read;
    read.memberName = member.name();
    read.pass = member.takePass();
    if (!read.pass) {
        read.errorCode = member.error().code();
        read.errorString = member.error().message();
    }
    return read;
}

} // namespace

// A bundle that overruns the library's read bounds fails as a whole, none of its passes
// kept, so that a list never shows a bundle cut short as if it were complete. With a
// maximumCount, reading stops once that many passes have loaded: members that do not load are
// reported but not counted, so the first pass that loads is the first one shown.
FileRead readPassData(const QByteArray &data, int maximumCount)
{
    FileRead file;
    int loaded = 0;
    const PassFile passFile = PassFile::readData(data, [&](PassFileMember &&member) {
        file.members.push_back(memberRead(std::move(member)));
        loaded += file.members.back().pass ? 1 : 0;
        return maximumCount < 0 || loaded < maximumCount;
    });
    const LoadError error = passFile.error();
    if (error.isError())
        return failure(error.code(), error.message());
    // A single package that does not load is the file's own failure.
    if (passFile.kind() != PassFile::Bundle && file.members.size() == 1
        && !file.members.front().pass)
        return failure(file.members.front().errorCode, file.members.front().errorString);
    return file;
}

namespace {

// The file's bytes in *data, or the reason they cannot be read.
FileRead readBytes(const QString &fileName, QByteArray *data)
{
    // A fifo or a device would block the read or never end.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        return failure(LoadError::NotRegularFile, LoadError(LoadError::NotRegularFile).message());
    // The folder, as a source resolved against its QML file may not be where it was meant to
    // be; the name itself is left to the view, which shows it beside the message.
    if (!info.exists()) {
        return failure(LoadError::FileOpenError,
            PassFileText::tr("The file does not exist (looked for in %1)")
                .arg(QDir::toNativeSeparators(info.absolutePath())));
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return failure(LoadError::FileOpenError,
            LoadError(LoadError::FileOpenError, file.errorString()).message());
    }
    // A mistaken source, such as a disk image, must not exhaust memory.
    if (file.size() > maximumFileSize) {
        return failure(LoadError::FileOpenError,
            PassFileText::tr("The file is larger than %1 MiB.")
                .arg(maximumFileSize / (1024 * 1024)));
    }
    *data = file.readAll();
    return {};
}

} // namespace

// Read whole, so that the passes keep their own copy and no file stays open behind them: a
// pass read from a file that is replaced later never mixes in the new file's pictures.
FileRead readPassFile(const QString &fileName, int maximumCount)
{
    QByteArray data;
    FileRead failed = readBytes(fileName, &data);
    if (failed.errorCode != LoadError::NoError)
        return failed;
    return readPassData(data, maximumCount);
}

// The members after the one asked for are not read.
std::unique_ptr<Pass> readPassMember(const QString &fileName, int memberIndex)
{
    QByteArray data;
    if (readBytes(fileName, &data).errorCode != LoadError::NoError)
        return {};
    std::unique_ptr<Pass> pass;
    int index = 0;
    const PassFile passFile = PassFile::readData(data, [&](PassFileMember &&member) {
        if (index++ != memberIndex)
            return true;
        pass = member.takePass();
        return false;
    });
    if (passFile.error().isError())
        return {};
    return pass;
}

void movePassFile(FileRead &file, QThread *thread)
{
    for (MemberRead &member : file.members) {
        if (member.pass)
            member.pass->moveToThread(thread);
    }
}

bool isExpiredOrVoided(bool voided, const QDateTime &expiration, const QDateTime &now)
{
    return voided || (expiration.isValid() && expiration <= now);
}

} // namespace Tessary::Quick

namespace Tessary::Quick {

void retirePass(Pass *pass, QObject *owner)
{
    pass->setParent(nullptr);
    if (QJSEngine *engine = qjsEngine(owner)) {
        engine->newQObject(pass);
        QJSEngine::setObjectOwnership(pass, QJSEngine::JavaScriptOwnership);
    } else {
        delete pass;
    }
}

} // namespace Tessary::Quick
