// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passfile_p.h"

#include "bundlerules_p.h"

#include <Tessary/passes.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtQml/QJSEngine>
#include <QtQml/qqml.h>

namespace Tessary::Quick {

namespace {

// Far above any pass or bundle; as much as the command-line tool reads of one bundle.
constexpr qint64 maximumFileSize = 256 * 1024 * 1024;

QString tr(const char *text)
{
    return QCoreApplication::translate("Tessary::PassLoader", text);
}

PassFile failure(LoadError::Code code, const QString &message)
{
    PassFile file;
    file.errorCode = code;
    file.errorString = message;
    return file;
}

PassFileMember readMember(const Passes &bundle, const QString &entry, qint64 *bytesRead)
{
    PassFileMember member;
    member.memberName = entry;
    LoadError error;
    const QByteArray data = bundle.passData(entry, &error);
    *bytesRead += data.size();
    if (!data.isEmpty())
        member.pass.reset(Pass::fromData(data, nullptr, &error));
    if (!member.pass) {
        // An empty file member reads without error, yet holds no pass.
        if (!error.isError())
            error = LoadError(LoadError::NotZipArchive);
        member.errorCode = error.code();
        member.errorString = error.message();
    }
    return member;
}

// Every entry is a member, in archive order, so that one that is not a pass is reported with
// its reason instead of vanishing. Once the members read so far exceed the bound and more
// remain, the bundle fails as a whole.
PassFile readBundle(const Passes &bundle, const QStringList &entries)
{
    PassFile file;
    qint64 bytesRead = 0;
    for (const QString &entry : entries) {
        if (bytesRead > Internal::maximumBundleBytes) {
            return failure(LoadError::EntryTooLarge,
                tr("The bundle's members together are larger than %1 MiB.")
                    .arg(Internal::maximumBundleBytes / (1024 * 1024)));
        }
        file.members.push_back(readMember(bundle, entry, &bytesRead));
    }
    return file;
}

} // namespace

// An archive is a pass or a bundle by the rule tessary-info follows, so that a damaged pass
// reports its own fault rather than a bundle's.
PassFile readPassData(const QByteArray &data)
{
    LoadError error;
    const std::unique_ptr<Passes> archive(Passes::fromData(data, &error));
    if (!archive)
        return failure(error.code(), error.message());
    const QStringList entries = archive->entries();
    if (Internal::looksLikeBundle(entries))
        return readBundle(*archive, entries);
    PassFileMember member;
    member.pass.reset(Pass::fromData(data, nullptr, &error));
    if (!member.pass)
        return failure(error.code(), error.message());
    PassFile file;
    file.members.push_back(std::move(member));
    return file;
}

PassFile readPassFile(const QString &fileName)
{
    // A fifo or a device would block the read or never end.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        return failure(LoadError::NotRegularFile, LoadError(LoadError::NotRegularFile).message());
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return failure(LoadError::FileOpenError, file.errorString());
    // The file is read whole: a mistaken source, such as a disk image, must not exhaust memory.
    if (file.size() > maximumFileSize) {
        return failure(LoadError::FileOpenError,
            tr("The file is larger than %1 MiB.").arg(maximumFileSize / (1024 * 1024)));
    }
    return readPassData(file.readAll());
}

void movePassFile(PassFile &file, QThread *thread)
{
    for (PassFileMember &member : file.members) {
        if (member.pass)
            member.pass->moveToThread(thread);
    }
}

QDateTime passDate(const Pass &pass)
{
    const QDateTime relevant = pass.relevantDate();
    return relevant.isValid() ? relevant : pass.expirationDate();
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
