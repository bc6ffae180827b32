// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passfile_p.h"

#include <Tessary/passes.h>
#include <Tessary/passfile.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtQml/QJSEngine>
#include <QtQml/qqml.h>

#include <optional>

namespace Tessary::Quick {

namespace {

// Far above any pass or bundle; as much as the command-line tool reads of one bundle.
constexpr qint64 maximumFileSize = 256 * 1024 * 1024;

QString tr(const char *text)
{
    return QCoreApplication::translate("Tessary::PassLoader", text);
}

FileRead failure(LoadError::Code code, const QString &message)
{
    FileRead file;
    file.errorCode = code;
    file.errorString = message;
    return file;
}

MemberRead readMember(const Passes &bundle, const QString &name)
{
    MemberRead read;
    read.memberName = name;
    LoadError error;
    const QByteArray bytes = bundle.passData(name, &error);
    if (!bytes.isEmpty())
        read.pass.reset(Pass::fromData(bytes, nullptr, &error));
    if (!read.pass) {
        read.errorCode = error.code();
        read.errorString = error.message();
    }
    return read;
}

// The first members of a bundle, each read only when it is wanted.
std::optional<FileRead> readFirstMembers(const QByteArray &data, int maximumCount)
{
    LoadError error;
    const std::unique_ptr<Passes> archive(Passes::fromData(data, &error));
    if (!archive)
        return failure(error.code(), error.message());
    const QStringList entries = archive->entries();
    if (PassFile::kindOf(entries) != PassFile::Bundle)
        return std::nullopt;
    // Members that do not load are reported but not counted: the first pass that loads is the
    // first one shown.
    FileRead file;
    int loaded = 0;
    for (const QString &entry : entries) {
        if (loaded >= maximumCount)
            break;
        if (!entry.endsWith(QLatin1String(".pkpass"), Qt::CaseInsensitive))
            continue;
        file.members.push_back(readMember(*archive, entry));
        loaded += file.members.back().pass ? 1 : 0;
    }
    return file;
}

} // namespace

// A bundle that overruns the library's read bounds fails as a whole, none of its passes
// kept, so that a list never shows a bundle cut short as if it were complete.
FileRead readPassData(const QByteArray &data, int maximumCount)
{
    if (maximumCount >= 0) {
        if (std::optional<FileRead> first = readFirstMembers(data, maximumCount))
            return std::move(*first);
    }
    PassFile passFile = PassFile::fromData(data);
    const LoadError error = passFile.error();
    if (error.isError())
        return failure(error.code(), error.message());
    std::vector<PassFileMember> members = passFile.takeMembers();
    FileRead file;
    // A single package that does not load is the file's own failure.
    if (passFile.kind() != PassFile::Bundle && members.size() == 1 && !members.front().pass())
        return failure(members.front().error().code(), members.front().error().message());
    for (PassFileMember &member : members) {
        MemberRead read;
        read.memberName = member.name();
        read.pass = member.takePass();
        if (!read.pass) {
            read.errorCode = member.error().code();
            read.errorString = member.error().message();
        }
        file.members.push_back(std::move(read));
    }
    return file;
}

// Read whole, so that the passes keep their own copy and no file stays open behind them: a
// pass read from a file that is replaced later never mixes in the new file's pictures.
FileRead readPassFile(const QString &fileName, int maximumCount)
{
    // A fifo or a device would block the read or never end.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        return failure(LoadError::NotRegularFile, LoadError(LoadError::NotRegularFile).message());
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return failure(LoadError::FileOpenError, file.errorString());
    // A mistaken source, such as a disk image, must not exhaust memory.
    if (file.size() > maximumFileSize) {
        return failure(LoadError::FileOpenError,
            tr("The file is larger than %1 MiB.").arg(maximumFileSize / (1024 * 1024)));
    }
    return readPassData(file.readAll(), maximumCount);
}

void movePassFile(FileRead &file, QThread *thread)
{
    for (MemberRead &member : file.members) {
        if (member.pass)
            member.pass->moveToThread(thread);
    }
}

bool isExpiredOrVoided(const Pass &pass, const QDateTime &now)
{
    if (pass.isVoided())
        return true;
    const QDateTime expiration = pass.expirationDate();
    return expiration.isValid() && expiration <= now;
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
