// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passloader.h"

#include "bundlerules_p.h"

#include <Tessary/loaderror.h>
#include <Tessary/passes.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlListProperty>

#include <memory>
#include <vector>

namespace Tessary {

namespace {

using PassList = std::vector<std::unique_ptr<Pass>>;

// Far above any pass or bundle; as much as the command-line tool reads of one bundle.
constexpr qint64 maximumFileSize = 256 * 1024 * 1024;

struct LoadResult
{
    PassList passes;
    QString error;
};

QString tr(const char *text)
{
    return QCoreApplication::translate("Tessary::PassLoader", text);
}

QString fileName(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return {};
}

// A bundle loads whatever members are readable; only a bundle of none fails, or one with
// members left after those read so far exceed the bound, which then keeps none of them.
LoadResult readBundle(const Passes &bundle, const QStringList &entries)
{
    LoadResult result;
    LoadError error;
    qint64 bytesRead = 0;
    for (const QString &entry : entries) {
        if (bytesRead > Internal::maximumBundleBytes) {
            result.passes.clear();
            result.error = tr("The bundle's members together are larger than %1 MiB.")
                               .arg(Internal::maximumBundleBytes / (1024 * 1024));
            return result;
        }
        const QByteArray member = bundle.passData(entry, &error);
        bytesRead += member.size();
        if (Pass *pass = member.isEmpty() ? nullptr : Pass::fromData(member, nullptr, &error))
            result.passes.emplace_back(pass);
    }
    if (result.passes.empty()) {
        result.error = entries.isEmpty()
            ? tr("The bundle holds no passes.")
            : tr("No pass in the bundle can be read: %1").arg(error.message());
    }
    return result;
}

// An archive is a pass or a bundle by the rule tessary-info follows, so that a damaged pass
// reports its own fault rather than a bundle's.
LoadResult readData(const QByteArray &data)
{
    LoadResult result;
    LoadError error;
    const std::unique_ptr<Passes> archive(Passes::fromData(data, &error));
    if (!archive) {
        result.error = error.message();
        return result;
    }
    const QStringList entries = archive->entries();
    if (Internal::looksLikeBundle(entries))
        return readBundle(*archive, entries);
    if (Pass *pass = Pass::fromData(data, nullptr, &error))
        result.passes.emplace_back(pass);
    else
        result.error = error.message();
    return result;
}

LoadResult readUrl(const QUrl &url)
{
    const QString name = fileName(url);
    if (name.isEmpty()) {
        LoadResult result;
        result.error = tr("%1: only local files can be opened.").arg(url.toDisplayString());
        return result;
    }
    // A fifo or a device would block the read or never end.
    const QFileInfo info(name);
    if (info.exists() && !info.isFile()) {
        LoadResult result;
        result.error
            = tr("%1: %2").arg(info.fileName(), LoadError(LoadError::NotRegularFile).message());
        return result;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        LoadResult result;
        result.error = tr("%1: %2").arg(QFileInfo(name).fileName(), file.errorString());
        return result;
    }
    // The file is read whole: a mistaken source, such as a disk image, must not exhaust memory.
    if (file.size() > maximumFileSize) {
        LoadResult result;
        result.error = tr("%1: The file is larger than %2 MiB.")
                           .arg(QFileInfo(name).fileName())
                           .arg(maximumFileSize / (1024 * 1024));
        return result;
    }
    // Read whole: the passes keep their own copy, so no file stays open behind them.
    LoadResult result = readData(file.readAll());
    if (!result.error.isEmpty())
        result.error = tr("%1: %2").arg(QFileInfo(name).fileName(), result.error);
    return result;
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
    void finish(LoadResult &&result);
    void retire();
    void setStatus(PassLoader::Status newStatus, const QString &error = {});

    PassLoader *q;
    QUrl source;
    QString errorString;
    QList<Pass *> passes;
    PassLoader::Status status = PassLoader::Null;
    quint64 generation = 0;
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

void PassLoaderPrivate::setStatus(PassLoader::Status newStatus, const QString &error)
{
    if (status == newStatus && errorString == error)
        return;
    status = newStatus;
    errorString = error;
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
    QJSEngine *engine = qjsEngine(q);
    for (Pass *pass : old) {
        pass->setParent(nullptr);
        if (engine) {
            engine->newQObject(pass);
            QJSEngine::setObjectOwnership(pass, QJSEngine::JavaScriptOwnership);
        } else
            delete pass;
    }
}

void PassLoaderPrivate::finish(LoadResult &&result)
{
    retire();
    for (auto &pass : result.passes) {
        pass->setParent(q);
        passes.append(pass.release());
    }
    if (!passes.isEmpty())
        Q_EMIT q->passesChanged();
    setStatus(result.error.isEmpty() ? PassLoader::Ready : PassLoader::Error, result.error);
}

void PassLoaderPrivate::load()
{
    const quint64 current = ++generation;
    if (source.isEmpty()) {
        retire();
        setStatus(PassLoader::Null);
        return;
    }
    if (!asynchronous) {
        finish(readUrl(source));
        return;
    }
    setStatus(PassLoader::Loading);
    QPointer<PassLoader> guard(q);
    QThread *guiThread = q->thread();
    const QUrl url = source;
    QThreadPool::globalInstance()->start([guard, guiThread, url, current] {
        auto result = std::make_shared<LoadResult>(readUrl(url));
        for (auto &pass : result->passes)
            pass->moveToThread(guiThread);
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
    \inheaderfile passloader.h
    \brief Loads a pass package or a bundle of passes for QML.

    Known in QML as \c PassLoader in the \c Tessary module. Setting \l source reads the file
    whole into memory and makes a \l Tessary::Pass of each pass in it: one for a \c .pkpass,
    one per readable member, in archive order, for a \c .pkpasses. The kind is told by the
    content, not by the file name: an archive without \c pass.json is a bundle when it has a
    \c .pkpass member, and fails as a pass without \c pass.json otherwise. A bundle fails to
    load, with none of its passes, once the members read so far inflate to more than 256 MiB
    and more remain. The loader owns the passes; when it loads another source or is
    destroyed, passes still reachable from QML are left to the engine's garbage collector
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
    \property Tessary::PassLoader::status
    \brief The state of the current load.
*/

/*!
    \property Tessary::PassLoader::errorString
    \brief A message naming the file and why it failed to load; empty unless \l status is
    \c PassLoader.Error.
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
    \fn void Tessary::PassLoader::statusChanged()
    Emitted when \l status or \l errorString changed.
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
