// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passloader.h"

#include "passfile_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlListProperty>

#include <algorithm>
#include <memory>
#include <vector>

namespace Tessary {

namespace {

QString fileName(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return {};
}

Quick::FileRead readUrl(const QUrl &url, int maximumCount)
{
    const QString name = fileName(url);
    if (name.isEmpty()) {
        Quick::FileRead result;
        result.errorCode = LoadError::FileOpenError;
        result.errorString = PassLoader::tr("Only local files can be opened.");
        return result;
    }
    return Quick::readPassFile(name, maximumCount);
}

QVariantMap failureMap(const Quick::MemberRead &member)
{
    return {{QStringLiteral("memberName"), member.memberName},
        {QStringLiteral("errorString"), member.errorString},
        {QStringLiteral("errorCode"), int(member.errorCode)}};
}

qsizetype passCount(QQmlListProperty<Pass> *list);
Pass *passAt(QQmlListProperty<Pass> *list, qsizetype index);

} // namespace

class PassLoaderPrivate
{
public:
    explicit PassLoaderPrivate(PassLoader *qq)
        : q(qq)
    { }

    void load();
    void finish(Quick::FileRead &&result);
    void retire();
    void setStatus(PassLoader::Status newStatus, const QString &error = {},
        LoadError::Code code = LoadError::NoError);

    PassLoader *q;
    QUrl source;
    QString errorString;
    QVariantList failedMembers;
    QList<Pass *> passes;
    PassLoader::Status status = PassLoader::Null;
    LoadError::Code errorCode = LoadError::NoError;
    quint64 generation = 0;
    int maximumCount = -1;
    bool asynchronous = false;
    bool complete = true;
};

namespace {

qsizetype passCount(QQmlListProperty<Pass> *list)
{
    return static_cast<PassLoaderPrivate *>(list->data)->passes.size();
}

Pass *passAt(QQmlListProperty<Pass> *list, qsizetype index)
{
    return static_cast<PassLoaderPrivate *>(list->data)->passes.value(index);
}

} // namespace

void PassLoaderPrivate::setStatus(
    PassLoader::Status newStatus, const QString &error, LoadError::Code code)
{
    if (status == newStatus && errorString == error && errorCode == code)
        return;
    status = newStatus;
    errorString = error;
    errorCode = code;
    Q_EMIT q->statusChanged();
}

// QML may still hold the old passes (a delegate, a JavaScript variable), so they are handed
// to the engine's garbage collector instead of being deleted here.
void PassLoaderPrivate::retire()
{
    if (passes.isEmpty())
        return;
    const QList<Pass *> old = std::exchange(passes, {});
    Q_EMIT q->passesChanged();
    for (Pass *pass : old)
        Quick::retirePass(pass, q);
}

// A bundle loads whatever members are readable and lists the others; only a bundle of none
// fails, with the first member's reason.
void PassLoaderPrivate::finish(Quick::FileRead &&result)
{
    retire();
    QVariantList failures;
    const Quick::MemberRead *firstFailure = nullptr;
    for (Quick::MemberRead &member : result.members) {
        if (!member.pass) {
            failures.append(failureMap(member));
            if (!firstFailure)
                firstFailure = &member;
            continue;
        }
        member.pass->setParent(q);
        passes.append(member.pass.release());
    }
    if (!passes.isEmpty())
        Q_EMIT q->passesChanged();
    if (failedMembers != failures) {
        failedMembers = failures;
        Q_EMIT q->failedMembersChanged();
    }
    if (result.errorCode != LoadError::NoError)
        setStatus(PassLoader::Error, result.errorString, result.errorCode);
    else if (passes.isEmpty() && firstFailure)
        setStatus(PassLoader::Error,
            PassLoader::tr("No pass in the bundle can be read: %1").arg(firstFailure->errorString),
            firstFailure->errorCode);
    else
        setStatus(PassLoader::Ready);
}

void PassLoaderPrivate::load()
{
    const quint64 current = ++generation;
    if (source.isEmpty()) {
        retire();
        if (!failedMembers.isEmpty()) {
            failedMembers.clear();
            Q_EMIT q->failedMembersChanged();
        }
        setStatus(PassLoader::Null);
        return;
    }
    if (!asynchronous) {
        finish(readUrl(source, maximumCount));
        return;
    }
    setStatus(PassLoader::Loading);
    QPointer<PassLoader> guard(q);
    QThread *guiThread = q->thread();
    const QUrl url = source;
    const int count = maximumCount;
    QThreadPool::globalInstance()->start([guard, guiThread, url, count, current] {
        auto result = std::make_shared<Quick::FileRead>(readUrl(url, count));
        Quick::movePassFile(*result, guiThread);
        // Delivered through the application object, which outlives every loader; a loader
        // gone or reloaded meanwhile drops the result and its passes.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, current, result] {
                if (guard && guard->d->generation == current)
                    guard->d->finish(std::move(*result));
            },
            Qt::QueuedConnection);
    });
}

/*!
    \class Tessary::PassLoader
    \inmodule TessaryQuick
    \internal
    \brief Loads a pass package or a bundle of passes for QML.

    Known in QML as \c PassLoader in the \c Tessary module. Setting \l source reads the file
    whole into memory and makes a \l Tessary::Pass of each pass in it: one for a \c .pkpass,
    one per readable member, in archive order, for a \c .pkpasses. The kind is told by the
    content, not by the file name: an archive without \c pass.json is a bundle when it has a
    \c .pkpass member, and fails as a pass without \c pass.json otherwise. Members of a bundle
    that are not readable passes are listed in \l failedMembers; the bundle fails only when
    none of its members is, or, with none of its passes, once the members read so far inflate
    to more than 256 MiB and more remain. The loader owns the passes; when it loads another source
   or is destroyed, passes still reachable from QML are left to the engine's garbage collector
    rather than deleted.

    \note A PassLoader belongs to the GUI thread. With \l asynchronous set, the file is read
    and parsed on a worker thread and the finished passes are handed to the loader's thread.
*/

/*!
    \enum Tessary::PassLoader::Status
    \value Null No source is set.
    \value Loading The source is being read on a worker thread.
    \value Ready The passes are loaded.
    \value Error The source could not be loaded; see \l errorString.
*/

/*!
    \property Tessary::PassLoader::source
    \brief The URL of the file to load: a local file or a \c qrc resource.

    An empty URL clears the loader. A relative URL is resolved against the QML file that sets
    it.
*/

/*!
    \property Tessary::PassLoader::asynchronous
    \brief Whether loading runs off the GUI thread. False by default, as for \c Image.
*/

/*!
    \property Tessary::PassLoader::maximumCount
    \brief The largest number of passes read from a bundle, -1 (the default) for all.

    The members after those are not read at all: a thumbnail of a bundle needs its first
    pass only. A member that cannot be read does not count. It applies to the next load.
*/

/*!
    \property Tessary::PassLoader::status
    \brief The state of the current load.
*/

/*!
    \property Tessary::PassLoader::errorString
    \brief Why the file failed to load; empty unless \l status is \c PassLoader.Error.

    The message does not repeat the file's name, so a list that shows the name beside it does
    not print it twice.
*/

/*!
    \property Tessary::PassLoader::errorCode
    \brief The reason of the failed load, a Tessary::LoadError::Code; \c 0 (NoError) unless
    \l status is \c PassLoader.Error.
*/

/*!
    \property Tessary::PassLoader::failedMembers
    \brief The members of a bundle that did not load, in archive order.

    Each is an object with \c memberName, \c errorString and \c errorCode (a
    Tessary::LoadError::Code). A bundle with some readable members is \c Ready and lists the
    others here.
*/

/*!
    \property Tessary::PassLoader::passes
    \brief The loaded passes, a bundle's members in archive order; empty until \c Ready.
*/

/*!
    \property Tessary::PassLoader::pass
    \brief The first of \l passes, or null.
*/

/*!
    \fn void Tessary::PassLoader::sourceChanged()
    Emitted when \l source changed.
*/

/*!
    \fn void Tessary::PassLoader::asynchronousChanged()
    Emitted when \l asynchronous changed.
*/

/*!
    \fn void Tessary::PassLoader::maximumCountChanged()
    Emitted when \l maximumCount changed.
*/

/*!
    \fn void Tessary::PassLoader::statusChanged()
    Emitted when \l status or \l errorString changed.
*/

/*!
    \fn void Tessary::PassLoader::failedMembersChanged()
    Emitted when \l failedMembers changed.
*/

/*!
    \fn void Tessary::PassLoader::passesChanged()
    Emitted when \l passes, and with them \l pass, changed.
*/

/*!
    Creates an empty loader with the given \a parent.
*/
PassLoader::PassLoader(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PassLoaderPrivate>(this))
{ }

/*!
    Destroys the loader. Its passes go to the QML garbage collector when the loader lives in
    an engine, and are deleted otherwise.
*/
PassLoader::~PassLoader()
{
    ++d->generation;
    const QSignalBlocker blocker(this);
    d->retire();
}

/*!
    Returns the source URL.
*/
QUrl PassLoader::source() const
{
    return d->source;
}

/*!
    Sets the \a source to load, and loads it unless the QML component is still being built.
*/
void PassLoader::setSource(const QUrl &source)
{
    QUrl resolved = source;
    if (const QQmlContext *context = qmlContext(this); context && source.isRelative())
        resolved = context->resolvedUrl(source);
    if (d->source == resolved)
        return;
    d->source = resolved;
    Q_EMIT sourceChanged();
    if (d->complete)
        d->load();
}

/*!
    Returns whether loading runs on a worker thread.
*/
bool PassLoader::asynchronous() const
{
    return d->asynchronous;
}

/*!
    Sets whether loading runs on a worker thread to \a asynchronous. It applies to the next
    load.
*/
void PassLoader::setAsynchronous(bool asynchronous)
{
    if (d->asynchronous == asynchronous)
        return;
    d->asynchronous = asynchronous;
    Q_EMIT asynchronousChanged();
}

/*!
    Returns the largest number of passes read from a bundle, or -1 for all.
*/
int PassLoader::maximumCount() const
{
    return d->maximumCount;
}

/*!
    Sets the largest number of passes read from a bundle to \a count; a negative count reads
    them all. It applies to the next load.
*/
void PassLoader::setMaximumCount(int count)
{
    count = std::max(-1, count);
    if (d->maximumCount == count)
        return;
    d->maximumCount = count;
    Q_EMIT maximumCountChanged();
}

/*!
    Returns the state of the current load.
*/
PassLoader::Status PassLoader::status() const
{
    return d->status;
}

/*!
    Returns the message of the last failed load, or an empty string.
*/
QString PassLoader::errorString() const
{
    return d->errorString;
}

/*!
    Returns the code of the last failed load, or LoadError::NoError.
*/
int PassLoader::errorCode() const
{
    return d->errorCode;
}

/*!
    Returns the members of the loaded bundle that are not readable passes.
*/
QVariantList PassLoader::failedMembers() const
{
    return d->failedMembers;
}

/*!
    Returns the loaded passes; the loader keeps owning them.
*/
QList<Pass *> PassLoader::passes() const
{
    return d->passes;
}

/*!
    Returns the first loaded pass, or null when there is none.
*/
Pass *PassLoader::pass() const
{
    return d->passes.value(0);
}

/*!
    Returns the passes as a QML list.
*/
QQmlListProperty<Pass> PassLoader::passList()
{
    return QQmlListProperty<Pass>(this, d.get(), &passCount, &passAt);
}

/*!
    \internal
*/
void PassLoader::classBegin()
{
    d->complete = false;
}

/*!
    \internal
*/
void PassLoader::componentComplete()
{
    d->complete = true;
    if (!d->source.isEmpty())
        d->load();
}

} // namespace Tessary
