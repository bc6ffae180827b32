// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passlistmodel.h"

#include "passfile_p.h"
#include "passsearch_p.h"

#include <QtCore/QCollator>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtQml/QQmlContext>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Tessary {

namespace {

// What tells a file rewritten or replaced from the one read before.
struct FileStamp
{
    bool exists = false;
    qint64 size = -1;
    qint64 modified = 0;
    qint64 changed = 0;

    static FileStamp of(const QString &path) { return of(QFileInfo(path)); }

    static FileStamp of(const QFileInfo &info)
    {
        FileStamp stamp;
        stamp.exists = info.exists();
        if (stamp.exists) {
            stamp.size = info.size();
            stamp.modified = info.lastModified().toMSecsSinceEpoch();
            stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch();
        }
        return stamp;
    }

    bool operator==(const FileStamp &other) const
    {
        return exists == other.exists && size == other.size && modified == other.modified
            && changed == other.changed;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};

struct Listing
{
    bool folderExists = false;
    std::vector<std::pair<QString, FileStamp>> files;
    // The subfolders walked, to be watched as the folder is.
    QStringList subfolders;
};

// With recursive, the files of every subfolder too. Links to folders are not followed, so
// that a link to a parent cannot walk forever, and hidden folders are left out, as a file
// manager leaves them.
Listing listFolder(const QString &path, bool recursive)
{
    Listing listing;
    listing.folderExists = QFileInfo(path).isDir();
    if (!listing.folderExists)
        return listing;
    const QStringList patterns {QStringLiteral("*.pkpass"), QStringLiteral("*.pkpasses")};
    if (!recursive) {
        const QFileInfoList entries = QDir(path).entryInfoList(patterns, QDir::Files, QDir::Name);
        for (const QFileInfo &entry : entries)
            listing.files.emplace_back(entry.absoluteFilePath(), FileStamp::of(entry));
        return listing;
    }
    QDirIterator files(path, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo entry(files.next());
        listing.files.emplace_back(entry.absoluteFilePath(), FileStamp::of(entry));
    }
    QDirIterator folders(path, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext())
        listing.subfolders.append(folders.next());
    return listing;
}

// What a row keeps of a pass or of a bundle member that did not load: the roles and the search
// need no more, and a wallet of thousands keeps no package in memory.
struct PassSummary
{
    QString memberName;
    QString errorString;
    int errorCode = LoadError::NoError;
    bool isPass = false;
    bool voided = false;
    Pass::Type type = Pass::Generic;
    QString organizationName;
    QString description;
    QDateTime date;
    QDateTime expiration;
    QByteArray searchText;
};

PassSummary summaryOf(const Quick::MemberRead &member)
{
    PassSummary summary;
    summary.memberName = member.memberName;
    summary.errorCode = member.errorCode;
    summary.errorString = member.errorString;
    if (const Pass *pass = member.pass.get()) {
        summary.isPass = true;
        summary.voided = pass->isVoided();
        summary.type = pass->type();
        summary.organizationName = pass->organizationName();
        summary.description = pass->description();
        summary.date = pass->referenceDate();
        summary.expiration = pass->expirationDate();
        summary.searchText = Quick::searchText(*pass);
    }
    return summary;
}

struct LoadedFile
{
    FileStamp stamp;
    // Set when the file as a whole did not load; members then is empty.
    int errorCode = LoadError::NoError;
    QString errorString;
    std::vector<PassSummary> members;
};

LoadedFile loadFile(const QString &path)
{
    LoadedFile loaded;
    loaded.stamp = FileStamp::of(path);
    const Quick::FileRead file = Quick::readPassFile(path);
    loaded.errorCode = file.errorCode;
    loaded.errorString = file.errorString;
    for (const Quick::MemberRead &member : file.members)
        loaded.members.push_back(summaryOf(member));
    return loaded;
}

// One row: a pass, or the reason a file or a bundle member did not load.
struct Row
{
    QString filePath;
    QString fileName;
    int fileOrder = -1;
    int memberIndex = 0;
    PassSummary summary;
    // Read from the file when a view first asks for it.
    Pass *pass = nullptr;
    // The file no longer gave the pass; the row is read again when the file's change is seen.
    bool unreadable = false;
};

// Passes read for the views at most, the least recently asked for going first: more than the
// rows a list shows at once, far fewer than a wallet holds.
constexpr qsizetype keptPasses = 100;

struct TrackedFile
{
    FileStamp stamp;
    quint64 generation = 0;
    int order = -1;
    bool loading = false;
    // The file's rows, in member order, so that a file read again finds its own at once.
    std::vector<Row *> rows;
};

} // namespace

class PassListModelPrivate
{
public:
    explicit PassListModelPrivate(PassListModel *qq);

    void restart();
    void clear();
    void scan();
    void load(const QString &path);
    void applyListing(const Listing &listing);
    void applyFile(const QString &path, LoadedFile &&loaded);
    void removeFile(const QString &path);
    void replaceRows(const QString &path, LoadedFile &&file);
    std::vector<std::unique_ptr<Row>> makeRows(const QString &path, LoadedFile &&file) const;
    Pass *passOf(Row &row);
    void insertShown(Row *row);
    void removeShown(Row *row);
    bool fitsAt(const Row *row, int index) const;
    void retire(Row *row);
    void resort();
    void setFilter(const QString &text);
    void scheduleExpiry(const Row *row);
    void scheduleExpiries();
    void hideExpiredRows();
    bool accepts(const Row &row) const;
    bool lessThan(const Row *left, const Row *right) const;
    void jobStarted();
    void jobFinished();
    void setStatus(PassListModel::Status newStatus, const QString &error = {});
    void watch(const QString &path);
    void changed();
    template<typename Result>
    void runInPool(std::function<Result()> work, std::function<void(Result &&)> done);

    PassListModel *q;
    QUrl folder;
    bool recursive = false;
    QList<QUrl> files;
    PassListModel::SortOrder sortOrder = PassListModel::FileOrder;
    bool descending = false;
    bool hideExpired = false;
    QString filter;
    QList<QByteArray> filterWords;
    PassListModel::Status status = PassListModel::Null;
    QString errorString;
    int jobsStarted = 0;
    int jobsDone = 0;
    bool complete = true;
    quint64 sourceGeneration = 0;

    std::vector<std::unique_ptr<Row>> rows;
    QList<Row *> shown;
    // The rows whose pass is read, the one asked for last at the end.
    QList<Row *> withPass;
    QHash<QString, TrackedFile> tracked;
    QFileSystemWatcher *watcher = nullptr;
    QTimer changeTimer;
    // Fires when the next shown pass expires, so that hideExpired holds over time.
    QTimer expiryTimer;
    QDateTime nextExpiry;
    QSet<QString> changedFiles;
    bool folderChanged = false;
    QCollator collator;
};

PassListModelPrivate::PassListModelPrivate(PassListModel *qq)
    : q(qq)
{
    collator.setNumericMode(true);
    // Editors and downloads write a file in several steps; one reload follows them all.
    changeTimer.setSingleShot(true);
    changeTimer.setInterval(50);
    QObject::connect(&changeTimer, &QTimer::timeout, q, [this] { changed(); });
    expiryTimer.setSingleShot(true);
    QObject::connect(&expiryTimer, &QTimer::timeout, q, [this] { hideExpiredRows(); });
}

// Runs work on a worker thread and done with its result on the model's thread, unless the
// model is gone or its source changed meanwhile.
template<typename Result>
void PassListModelPrivate::runInPool(
    std::function<Result()> work, std::function<void(Result &&)> done)
{
    QPointer<PassListModel> guard(q);
    const quint64 generation = sourceGeneration;
    QThreadPool::globalInstance()->start([guard, generation, work, done] {
        auto result = std::make_shared<Result>(work());
        // Delivered through the application object, which outlives every model; a result the
        // model no longer wants is dropped with its passes in the model's thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, generation, done, result] {
                if (guard && guard->d->sourceGeneration == generation)
                    done(std::move(*result));
            },
            Qt::QueuedConnection);
    });
}

void PassListModelPrivate::setStatus(PassListModel::Status newStatus, const QString &error)
{
    if (status == newStatus && errorString == error)
        return;
    status = newStatus;
    errorString = error;
    Q_EMIT q->statusChanged();
}

void PassListModelPrivate::jobStarted()
{
    ++jobsStarted;
    if (status != PassListModel::Error)
        setStatus(PassListModel::Loading);
    Q_EMIT q->progressChanged();
}

void PassListModelPrivate::jobFinished()
{
    ++jobsDone;
    if (jobsDone >= jobsStarted) {
        jobsDone = jobsStarted = 0;
        if (status != PassListModel::Error)
            setStatus(PassListModel::Ready);
    }
    Q_EMIT q->progressChanged();
}

void PassListModelPrivate::clear()
{
    ++sourceGeneration;
    jobsStarted = jobsDone = 0;
    changeTimer.stop();
    expiryTimer.stop();
    nextExpiry = QDateTime();
    changedFiles.clear();
    folderChanged = false;
    tracked.clear();
    delete watcher;
    watcher = nullptr;
    const int oldCount = int(shown.size());
    q->beginResetModel();
    shown.clear();
    for (auto &row : rows)
        retire(row.get());
    rows.clear();
    q->endResetModel();
    if (oldCount != 0)
        Q_EMIT q->countChanged();
}

void PassListModelPrivate::restart()
{
    clear();
    if (!complete)
        return;
    if (folder.isEmpty() && files.isEmpty()) {
        setStatus(PassListModel::Null);
        Q_EMIT q->progressChanged();
        return;
    }
    setStatus(PassListModel::Loading);
    watcher = new QFileSystemWatcher(q);
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, q, [this](const QString &path) {
        changedFiles.insert(path);
        changeTimer.start();
    });
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, q, [this] {
        folderChanged = true;
        changeTimer.start();
    });
    if (!folder.isEmpty()) {
        if (!folder.isLocalFile()) {
            setStatus(PassListModel::Error, PassListModel::tr("Only local folders can be listed."));
            return;
        }
        watcher->addPath(folder.toLocalFile());
        scan();
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QUrl &url = files.at(i);
        const QString path
            = url.isLocalFile() ? QFileInfo(url.toLocalFile()).absoluteFilePath() : url.toString();
        if (tracked.contains(path))
            continue;
        tracked[path].order = i;
        load(path);
    }
}

void PassListModelPrivate::scan()
{
    jobStarted();
    const QString path = folder.toLocalFile();
    runInPool<Listing>([path, walk = recursive] { return listFolder(path, walk); },
        [this](Listing &&listing) {
            applyListing(listing);
            jobFinished();
        });
}

void PassListModelPrivate::applyListing(const Listing &listing)
{
    if (!listing.folderExists) {
        setStatus(PassListModel::Error, PassListModel::tr("The folder does not exist."));
        const QStringList gone = tracked.keys();
        for (const QString &path : gone)
            removeFile(path);
        // Watch again, should the folder come back.
        if (watcher && watcher->directories().isEmpty())
            watcher->addPath(folder.toLocalFile());
        return;
    }
    if (status == PassListModel::Error)
        setStatus(PassListModel::Loading);
    if (watcher && watcher->directories().isEmpty())
        watcher->addPath(folder.toLocalFile());
    if (watcher && !listing.subfolders.isEmpty()) {
        const QStringList watched = watcher->directories();
        for (const QString &subfolder : listing.subfolders) {
            if (!watched.contains(subfolder))
                watcher->addPath(subfolder);
        }
    }
    QSet<QString> seen;
    for (const auto &[path, stamp] : listing.files) {
        seen.insert(path);
        auto it = tracked.find(path);
        if (it == tracked.end()) {
            tracked.insert(path, TrackedFile());
            load(path);
        } else if (!it->loading && it->stamp != stamp) {
            load(path);
        }
    }
    const QStringList known = tracked.keys();
    for (const QString &path : known) {
        if (!seen.contains(path))
            removeFile(path);
    }
}

// The watch is set again before reading: a file replaced by another loses its watch, and any
// change from here on brings another load.
void PassListModelPrivate::watch(const QString &path)
{
    if (!watcher)
        return;
    watcher->removePath(path);
    if (QFileInfo::exists(path))
        watcher->addPath(path);
}

void PassListModelPrivate::load(const QString &path)
{
    TrackedFile &file = tracked[path];
    const quint64 generation = ++file.generation;
    file.loading = true;
    watch(path);
    jobStarted();
    runInPool<LoadedFile>([path] { return loadFile(path); },
        [this, path, generation](LoadedFile &&loaded) {
            auto it = tracked.find(path);
            if (it != tracked.end() && it->generation == generation)
                applyFile(path, std::move(loaded));
            jobFinished();
        });
}

void PassListModelPrivate::applyFile(const QString &path, LoadedFile &&loaded)
{
    TrackedFile &file = tracked[path];
    file.loading = false;
    file.stamp = loaded.stamp;
    // In a folder, a file that is gone leaves the list; a file given by name stays, with the
    // reason it cannot be read.
    if (!folder.isEmpty() && !loaded.stamp.exists) {
        removeFile(path);
        return;
    }
    replaceRows(path, std::move(loaded));
}

void PassListModelPrivate::changed()
{
    const QSet<QString> paths = std::exchange(changedFiles, {});
    for (const QString &path : paths) {
        if (tracked.contains(path))
            load(path);
    }
    if (std::exchange(folderChanged, false) && !folder.isEmpty())
        scan();
}

std::vector<std::unique_ptr<Row>> PassListModelPrivate::makeRows(
    const QString &path, LoadedFile &&file) const
{
    std::vector<std::unique_ptr<Row>> made;
    const int order = tracked.value(path).order;
    auto makeRow = [&](int memberIndex) {
        auto row = std::make_unique<Row>();
        row->filePath = path;
        row->fileName = QFileInfo(path).fileName();
        row->fileOrder = order;
        row->memberIndex = memberIndex;
        return row;
    };
    if (file.errorCode != LoadError::NoError) {
        auto row = makeRow(0);
        row->summary.errorCode = file.errorCode;
        row->summary.errorString = file.errorString;
        made.push_back(std::move(row));
        return made;
    }
    int index = 0;
    for (PassSummary &member : file.members) {
        auto row = makeRow(index++);
        row->summary = std::move(member);
        made.push_back(std::move(row));
    }
    return made;
}

// A file whose members keep their places is updated row by row, so that views keep their
// delegates; otherwise its rows leave and the new ones go where the order puts them.
void PassListModelPrivate::replaceRows(const QString &path, LoadedFile &&file)
{
    std::vector<std::unique_ptr<Row>> made = makeRows(path, std::move(file));
    std::vector<Row *> &current = tracked[path].rows;
    std::vector<Row *> old = std::exchange(current, std::vector<Row *>(made.size()));
    std::vector<std::unique_ptr<Row>> leftOver;
    for (size_t i = 0; i < made.size(); ++i) {
        Row *previous = i < old.size() ? old[i] : nullptr;
        const int index = previous ? int(shown.indexOf(previous)) : -1;
        if (index >= 0 && accepts(*made[i]) && fitsAt(made[i].get(), index)) {
            retire(previous);
            *previous = std::move(*made[i]);
            current[i] = previous;
            old[i] = nullptr;
            const QModelIndex changedIndex = q->index(index);
            Q_EMIT q->dataChanged(changedIndex, changedIndex);
        } else {
            current[i] = made[i].get();
            leftOver.push_back(std::move(made[i]));
        }
    }
    for (Row *row : old) {
        if (!row)
            continue;
        removeShown(row);
        retire(row);
        rows.erase(std::find_if(rows.begin(), rows.end(),
            [row](const std::unique_ptr<Row> &owned) { return owned.get() == row; }));
    }
    for (auto &row : leftOver) {
        Row *added = row.get();
        rows.push_back(std::move(row));
        insertShown(added);
    }
}

void PassListModelPrivate::removeFile(const QString &path)
{
    tracked.remove(path);
    if (watcher)
        watcher->removePath(path);
    for (auto it = rows.begin(); it != rows.end();) {
        if ((*it)->filePath == path) {
            removeShown(it->get());
            retire(it->get());
            it = rows.erase(it);
        } else {
            ++it;
        }
    }
}

bool PassListModelPrivate::fitsAt(const Row *row, int index) const
{
    if (index > 0 && lessThan(row, shown.at(index - 1)))
        return false;
    return index + 1 >= shown.size() || !lessThan(shown.at(index + 1), row);
}

void PassListModelPrivate::insertShown(Row *row)
{
    if (!accepts(*row))
        return;
    const auto position = std::upper_bound(shown.cbegin(), shown.cend(), row,
        [this](const Row *left, const Row *right) { return lessThan(left, right); });
    const int index = int(position - shown.cbegin());
    q->beginInsertRows(QModelIndex(), index, index);
    shown.insert(index, row);
    q->endInsertRows();
    Q_EMIT q->countChanged();
    scheduleExpiry(row);
}

void PassListModelPrivate::removeShown(Row *row)
{
    const int index = int(shown.indexOf(row));
    if (index < 0)
        return;
    q->beginRemoveRows(QModelIndex(), index, index);
    shown.removeAt(index);
    q->endRemoveRows();
    Q_EMIT q->countChanged();
}

void PassListModelPrivate::retire(Row *row)
{
    if (!row->pass)
        return;
    withPass.removeOne(row);
    Quick::retirePass(std::exchange(row->pass, nullptr), q);
}

// Read in the model's thread when a view asks: a card, its pictures and its back need the
// package, a line of a list does not. The file is the row's unless it changed since, and then
// the row itself is read again soon.
Pass *PassListModelPrivate::passOf(Row &row)
{
    if (row.pass) {
        withPass.move(withPass.indexOf(&row), withPass.size() - 1);
        return row.pass;
    }
    if (!row.summary.isPass || row.unreadable)
        return nullptr;
    std::unique_ptr<Pass> pass = Quick::readPassMember(row.filePath, row.memberIndex);
    if (!pass) {
        row.unreadable = true;
        return nullptr;
    }
    if (withPass.size() >= keptPasses)
        retire(withPass.first());
    row.pass = pass.release();
    row.pass->setParent(q);
    withPass.append(&row);
    return row.pass;
}

void PassListModelPrivate::setFilter(const QString &text)
{
    filter = text;
    filterWords = Quick::searchWords(text);
    resort();
}

void PassListModelPrivate::resort()
{
    const int oldCount = int(shown.size());
    q->beginResetModel();
    shown.clear();
    for (const auto &row : rows) {
        if (accepts(*row))
            shown.append(row.get());
    }
    std::stable_sort(shown.begin(), shown.end(),
        [this](const Row *left, const Row *right) { return lessThan(left, right); });
    q->endResetModel();
    if (oldCount != shown.size())
        Q_EMIT q->countChanged();
    scheduleExpiries();
}

void PassListModelPrivate::scheduleExpiry(const Row *row)
{
    if (!hideExpired || !row->summary.isPass)
        return;
    const QDateTime &expiry = row->summary.expiration;
    if (!expiry.isValid() || (nextExpiry.isValid() && nextExpiry <= expiry))
        return;
    nextExpiry = expiry;
    // A timer runs at most some 24 days; a day at a time is soon enough for later ones.
    const qint64 wait = QDateTime::currentDateTimeUtc().msecsTo(expiry);
    expiryTimer.start(int(std::clamp<qint64>(wait + 1, 0, 24 * 60 * 60 * 1000)));
}

void PassListModelPrivate::scheduleExpiries()
{
    expiryTimer.stop();
    nextExpiry = QDateTime();
    for (const Row *row : std::as_const(shown))
        scheduleExpiry(row);
}

void PassListModelPrivate::hideExpiredRows()
{
    const QList<Row *> rowsShown = shown;
    for (Row *row : rowsShown) {
        if (!accepts(*row))
            removeShown(row);
    }
    scheduleExpiries();
}

// Rows that did not load stay when expired passes are hidden, so that the user sees what is
// wrong; no search finds them.
bool PassListModelPrivate::accepts(const Row &row) const
{
    const PassSummary &summary = row.summary;
    if (!filterWords.isEmpty()
        && !(summary.isPass && Quick::matchesAll(summary.searchText, filterWords)))
        return false;
    return !hideExpired || !summary.isPass
        || !Quick::isExpiredOrVoided(
            summary.voided, summary.expiration, QDateTime::currentDateTimeUtc());
}

bool PassListModelPrivate::lessThan(const Row *left, const Row *right) const
{
    switch (sortOrder) {
    case PassListModel::RelevantDateOrder:
        // Undated rows go last whichever way the dates run.
        if (left->summary.date.isValid() != right->summary.date.isValid())
            return left->summary.date.isValid();
        if (left->summary.date != right->summary.date)
            return descending ? right->summary.date < left->summary.date
                              : left->summary.date < right->summary.date;
        break;
    case PassListModel::NameOrder:
        if (const int order = collator.compare(left->fileName, right->fileName); order != 0)
            return descending ? order > 0 : order < 0;
        break;
    case PassListModel::FileOrder:
        break;
    }
    if (left->fileOrder != right->fileOrder)
        return left->fileOrder < right->fileOrder;
    if (const int order = collator.compare(left->filePath, right->filePath); order != 0)
        return order < 0;
    if (left->filePath != right->filePath)
        return left->filePath < right->filePath;
    return left->memberIndex < right->memberIndex;
}

/*!
    \class Tessary::PassListModel
    \inmodule TessaryQuick
    \internal
    \brief A list model of the passes in a folder or in a list of files.

    Known in QML as \c PassListModel in the \c Tessary module. Set \l folder to list every
    \c .pkpass and \c .pkpasses file in a folder, or \l files to list the given files. Each
    file is read whole on a worker thread, so that listing never waits for the disk, and told
    from a bundle by its content; a bundle gives one row per member, in archive order. A file
    or a member that does not load still has its row, with \c errorString and \c errorCode set
    and no \c pass.

    A row keeps only what its roles and \l filter need, not the package: a wallet of thousands
    of passes costs little memory. The \c pass role reads the pass from its file in the model's
    thread the first time a view asks for it, since a card, its pictures and its back need the
    package; the model keeps the last hundred passes asked for.

    The model watches its files, and its folder for files added and removed: a file written
    again, or replaced by another, is read again from its new bytes and only its rows change;
    a file removed from the folder leaves the list. A row never holds a pass read from an
    older version of its file, since passes keep a copy of the bytes they were read from.

    Rows are in \l files order (by file name for a folder) unless \l sortOrder says otherwise;
    \l hideExpired leaves out voided and expired passes, and \l filter keeps the passes that
    hold the words searched for.

    The roles are \c pass (the Tessary::Pass, or null), \c fileName, \c filePath,
    \c memberName (empty for a file that is a pass itself), \c errorString, \c errorCode (a
    Tessary::LoadError::Code, \c 0 for none), \c relevantDate (the date the pass is about: its
    relevant date, else its expiration date; invalid for none), \c type (a Tessary::Pass::Type;
    undefined without a pass), \c organizationName and \c description.

    \note The model lives in the application's main thread, the GUI thread, and its passes
    belong to that thread too. Passes of rows that change or go, and the passes the model no
    longer keeps, are left to the QML garbage collector, so a delegate or variable that still
    holds one keeps it alive.

    \sa Tessary::PassLoader
*/

/*!
    \qmltype PassListModel
    \inqmlmodule Tessary
    \brief A list model of the passes in a folder or in a list of files.

    \qml
    ListView {
        model: PassListModel {
            folder: "file:///home/me/Passes"
            sortOrder: PassListModel.RelevantDateOrder
        }
        delegate: Text {
            required property var pass
            required property string fileName
            required property string errorString
            text: pass ? pass.organizationName + ": " + pass.description
                       : fileName + ": " + errorString
        }
    }
    \endqml

    Set \l folder to list every \c .pkpass and \c .pkpasses file in a folder (with
    \l recursive, in its subfolders too), or \l files to list the given files. Each file is
    read whole on a worker thread, so that listing never waits for the disk, and told from a
    bundle by its content; a bundle gives one row per member, in archive order. A file or a
    member that does not load still has its row, with \c errorString and \c errorCode set and
    no \c pass. \l filter lists only the passes that hold the words searched for.

    A row keeps only what its roles and \l filter need, not the package, so that a wallet of
    thousands of passes costs little memory: the \c pass role reads the pass from its file
    the first time a view asks for it (a card, a picture or a back needs the package; a line
    of text with the \c organizationName and \c description roles does not), and the model
    keeps the last hundred passes asked for.

    The model watches its files, and its folder for files added and removed: a file written
    again, or replaced by another, is read again from its new bytes and only its rows change;
    a file removed from the folder leaves the list. A row never holds a pass read from an older
    version of its file. \l status, \l progress and \l count follow the reading.

    The roles of a row:
    \list
    \li \c pass: the Tessary::Pass, or \c null.
    \li \c fileName and \c filePath: the file's name and its absolute path.
    \li \c memberName: the bundle member, empty for a file that is a pass itself.
    \li \c errorString and \c errorCode: why the file or member did not load, as
        PassLoader::errorString and PassLoader::errorCode give them; empty and \c 0 otherwise.
    \li \c relevantDate: the date the pass is about (Tessary::Pass::referenceDate()); invalid
        for none.
    \li \c type: the pass's Tessary::Pass::Type, undefined without a pass.
    \li \c organizationName and \c description: the pass's texts, translated.
    \endlist

    The model lives in the GUI thread, and so do its passes. Passes of rows that change or go,
    and the passes the model no longer keeps, are left to the QML garbage collector, so a
    delegate or variable that still holds one keeps it alive.
*/

/*!
    \qmlmethod var PassListModel::get(int row)
    Returns the roles of \a row as an object from role name to value, or an empty object for a
    row out of range.
*/

/*!
    \qmlmethod void PassListModel::reload()
    Reads every file again and lists the folder again.
*/

/*!
    \qmlproperty url PassListModel::folder
    The folder whose \c .pkpass and \c .pkpasses files are listed and watched.
*/

/*!
    \qmlproperty bool PassListModel::recursive
    Whether the \c .pkpass and \c .pkpasses files of the subfolders of \l folder, at any
    depth, are listed and watched too. False by default, which lists only the files directly in
    \l folder. Links to folders are not followed and hidden folders are left out. Each row's
    \c filePath tells where its file is; \c FileOrder then sorts by that path.
*/

/*!
    \qmlproperty list<url> PassListModel::files
    The files listed and watched, used when \l folder is empty.
*/

/*!
    \qmlproperty enumeration PassListModel::sortOrder
    \value PassListModel.FileOrder the order of \l files, or by file name in a folder
    \value PassListModel.RelevantDateOrder by the date each pass is about, undated rows last
    \value PassListModel.NameOrder by file name, compared as people read it ("2" before "10")
*/

/*!
    \qmlproperty bool PassListModel::descending
    Whether \l sortOrder runs from the latest date or the last name.
*/

/*!
    \qmlproperty bool PassListModel::hideExpired
    Whether voided passes and passes past their expiration date are left out.
*/

/*!
    \qmlproperty string PassListModel::filter
    The words a pass must hold to be listed: each must be part of a word of its organization,
    description, logo text, a field's label or value, or a semantic name, ignoring case and
    accents. Empty lists every row.
*/

/*!
    \qmlproperty enumeration PassListModel::status
    \c PassListModel.Null, \c Loading, \c Ready or \c Error.
*/

/*!
    \qmlproperty string PassListModel::errorString
    Why the folder cannot be listed; files that fail have their own rows.
*/

/*!
    \qmlproperty real PassListModel::progress
    The share of the files read, from 0 to 1.
*/

/*!
    \qmlproperty int PassListModel::count
    The number of rows.
*/

/*!
    \enum Tessary::PassListModel::Status
    \value Null Neither a folder nor files are set.
    \value Loading Files are being read on a worker thread.
    \value Ready Every file is read.
    \value Error The folder cannot be listed; see \l errorString.
*/

/*!
    \enum Tessary::PassListModel::SortOrder
    \value FileOrder The order of \l files, or by file name in a folder; members of a bundle in
        archive order.
    \value RelevantDateOrder By the date each pass is about (its relevant date, else its
        expiration date), rows without a date last in either direction.
    \value NameOrder By file name, compared with the user's collation and numbers by value.
*/

/*!
    \enum Tessary::PassListModel::Role
    \value PassRole The Tessary::Pass, or null when the row did not load.
    \value FileNameRole The file's name without its folder.
    \value FilePathRole The file's absolute path.
    \value MemberNameRole The bundle member's name; empty for a pass file.
    \value ErrorStringRole Why the file or member did not load; empty when it did.
    \value ErrorCodeRole The Tessary::LoadError::Code of that failure, 0 for none.
    \value RelevantDateRole The date the pass is about; invalid for none.
    \value TypeRole The Tessary::Pass::Type of the pass.
    \value OrganizationNameRole The pass's organization name.
    \value DescriptionRole The pass's description.
*/

/*!
    \property Tessary::PassListModel::folder
    \brief The folder whose \c .pkpass and \c .pkpasses files are listed and watched.

    Setting it clears \l files. Hidden files are left out. A relative URL is resolved against
    the QML file that sets it.
*/

/*!
    \property Tessary::PassListModel::files
    \brief The files listed and watched. Setting it clears \l folder.
*/

/*!
    \property Tessary::PassListModel::sortOrder
    \brief How rows are ordered; FileOrder by default.
*/

/*!
    \property Tessary::PassListModel::descending
    \brief Whether the sort order is reversed; rows without a date stay last. False by
    default.
*/

/*!
    \property Tessary::PassListModel::hideExpired
    \brief Whether voided and expired passes are left out; rows that did not load stay. False
    by default. A pass that expires while it is listed leaves the list then.
*/

/*!
    \property Tessary::PassListModel::filter
    \brief The words a pass must hold to be listed; empty by default, listing all.

    A row is listed when each word of the filter is part of a word of the pass's organization
    name, description or logo text, of a field's label or displayed value, or of a name in its
    semantic tags (the event, venue, performers, teams, passenger and the like), ignoring case
    and accents: "cafe" finds "Café", "rock fest" finds "Rockfestival Berlin". Rows that did not
    load match no filter. Words are the runs of letters and digits.
*/

/*!
    \property Tessary::PassListModel::status
    \brief The state of loading.
*/

/*!
    \property Tessary::PassListModel::errorString
    \brief Why the folder cannot be listed; empty unless \l status is Error.
*/

/*!
    \property Tessary::PassListModel::progress
    \brief The share of the current round of reads that is done, from 0 to 1.
*/

/*!
    \property Tessary::PassListModel::count
    \brief The number of rows.
*/

/*!
    \fn void Tessary::PassListModel::folderChanged()
    Emitted when \l folder changed.
*/

/*!
    \fn void Tessary::PassListModel::recursiveChanged()
    Emitted when \l recursive changed.
*/

/*!
    \fn void Tessary::PassListModel::filesChanged()
    Emitted when \l files changed.
*/

/*!
    \fn void Tessary::PassListModel::sortOrderChanged()
    Emitted when \l sortOrder changed.
*/

/*!
    \fn void Tessary::PassListModel::descendingChanged()
    Emitted when \l descending changed.
*/

/*!
    \fn void Tessary::PassListModel::hideExpiredChanged()
    Emitted when \l hideExpired changed.
*/

/*!
    \fn void Tessary::PassListModel::filterChanged()
    Emitted when \l filter changed.
*/

/*!
    \fn void Tessary::PassListModel::statusChanged()
    Emitted when \l status or \l errorString changed.
*/

/*!
    \fn void Tessary::PassListModel::progressChanged()
    Emitted when \l progress changed.
*/

/*!
    \fn void Tessary::PassListModel::countChanged()
    Emitted when \l count changed.
*/

/*!
    Creates an empty model with the given \a parent.
*/
PassListModel::PassListModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<PassListModelPrivate>(this))
{ }

/*!
    Destroys the model. Its passes go to the QML garbage collector when the model lives in an
    engine, and are deleted otherwise; reads still running are dropped when they finish.
*/
PassListModel::~PassListModel()
{
    ++d->sourceGeneration;
    for (auto &row : d->rows)
        d->retire(row.get());
}

/*!
    Returns the listed folder.
*/
QUrl PassListModel::folder() const
{
    return d->folder;
}

/*!
    Lists and watches \a folder instead of the current source.
*/
void PassListModel::setFolder(const QUrl &folder)
{
    QUrl resolved = folder;
    if (const QQmlContext *context = qmlContext(this); context && folder.isRelative())
        resolved = context->resolvedUrl(folder);
    if (d->folder == resolved)
        return;
    d->folder = resolved;
    if (!d->files.isEmpty() && !resolved.isEmpty()) {
        d->files.clear();
        Q_EMIT filesChanged();
    }
    Q_EMIT folderChanged();
    d->restart();
}

/*!
    \property Tessary::PassListModel::recursive
    \brief Whether the files of the folder's subfolders are listed and watched too.

    False by default: only the files directly in \l folder. Links to folders are not followed
    and hidden folders are left out.
*/
bool PassListModel::isRecursive() const
{
    return d->recursive;
}

/*!
    Lists the subfolders of \l folder too when \a recursive is true.
*/
void PassListModel::setRecursive(bool recursive)
{
    if (d->recursive == recursive)
        return;
    d->recursive = recursive;
    Q_EMIT recursiveChanged();
    if (!d->folder.isEmpty())
        d->restart();
}

/*!
    Returns the listed files.
*/
QList<QUrl> PassListModel::files() const
{
    return d->files;
}

/*!
    Lists and watches \a files instead of the current source.
*/
void PassListModel::setFiles(const QList<QUrl> &files)
{
    QList<QUrl> resolved;
    const QQmlContext *context = qmlContext(this);
    for (const QUrl &file : files)
        resolved.append(context && file.isRelative() ? context->resolvedUrl(file) : file);
    if (d->files == resolved)
        return;
    d->files = resolved;
    if (!d->folder.isEmpty() && !resolved.isEmpty()) {
        d->folder.clear();
        Q_EMIT folderChanged();
    }
    Q_EMIT filesChanged();
    d->restart();
}

/*!
    Returns how rows are ordered.
*/
PassListModel::SortOrder PassListModel::sortOrder() const
{
    return d->sortOrder;
}

/*!
    Orders the rows by \a order.
*/
void PassListModel::setSortOrder(SortOrder order)
{
    if (d->sortOrder == order)
        return;
    d->sortOrder = order;
    Q_EMIT sortOrderChanged();
    d->resort();
}

/*!
    Returns whether the order is reversed.
*/
bool PassListModel::isDescending() const
{
    return d->descending;
}

/*!
    Reverses the order when \a descending is true.
*/
void PassListModel::setDescending(bool descending)
{
    if (d->descending == descending)
        return;
    d->descending = descending;
    Q_EMIT descendingChanged();
    d->resort();
}

/*!
    Returns whether voided and expired passes are left out.
*/
bool PassListModel::hideExpired() const
{
    return d->hideExpired;
}

/*!
    Leaves out voided and expired passes when \a hide is true.
*/
void PassListModel::setHideExpired(bool hide)
{
    if (d->hideExpired == hide)
        return;
    d->hideExpired = hide;
    Q_EMIT hideExpiredChanged();
    d->resort();
}

/*!
    Returns the words a pass must hold to be listed.
*/
QString PassListModel::filter() const
{
    return d->filter;
}

/*!
    Lists only the passes that hold every word of \a filter.
*/
void PassListModel::setFilter(const QString &filter)
{
    if (d->filter == filter)
        return;
    d->setFilter(filter);
    Q_EMIT filterChanged();
}

/*!
    Returns the state of loading.
*/
PassListModel::Status PassListModel::status() const
{
    return d->status;
}

/*!
    Returns why the folder cannot be listed, or an empty string.
*/
QString PassListModel::errorString() const
{
    return d->errorString;
}

/*!
    Returns the share of the current reads that is done, from 0 to 1.
*/
qreal PassListModel::progress() const
{
    if (d->jobsStarted == 0)
        return d->status == Null ? 0.0 : 1.0;
    return qreal(d->jobsDone) / d->jobsStarted;
}

/*!
    Returns the number of rows.
*/
int PassListModel::count() const
{
    return int(d->shown.size());
}

/*!
    Returns the roles of \a row as a map from role name to value, or an empty map for a row
    out of range.
*/
QVariantMap PassListModel::get(int row) const
{
    QVariantMap map;
    if (row < 0 || row >= count())
        return map;
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        map.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    return map;
}

/*!
    Reads every file again and lists the folder again.
*/
void PassListModel::reload()
{
    d->restart();
}

/*!
    Returns the number of rows; \a parent must be the root, as for every list model.
*/
int PassListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

/*!
    Returns the value of \a role for the row of \a index. Qt::DisplayRole gives the
    description, or the file name of a row that did not load.
*/
QVariant PassListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    Row &row = *d->shown.at(index.row());
    const PassSummary &summary = row.summary;
    switch (role) {
    case Qt::DisplayRole:
        return summary.isPass ? summary.description : row.fileName;
    case PassRole:
        return QVariant::fromValue(d->passOf(row));
    case FileNameRole:
        return row.fileName;
    case FilePathRole:
        return row.filePath;
    case MemberNameRole:
        return summary.memberName;
    case ErrorStringRole:
        return summary.errorString;
    case ErrorCodeRole:
        return summary.errorCode;
    case RelevantDateRole:
        return summary.date;
    case TypeRole:
        return summary.isPass ? QVariant(int(summary.type)) : QVariant();
    case OrganizationNameRole:
        return summary.organizationName;
    case DescriptionRole:
        return summary.description;
    default:
        return {};
    }
}

/*!
    Returns the role names QML delegates use.
*/
QHash<int, QByteArray> PassListModel::roleNames() const
{
    return {
        {PassRole, QByteArrayLiteral("pass")},
        {FileNameRole, QByteArrayLiteral("fileName")},
        {FilePathRole, QByteArrayLiteral("filePath")},
        {MemberNameRole, QByteArrayLiteral("memberName")},
        {ErrorStringRole, QByteArrayLiteral("errorString")},
        {ErrorCodeRole, QByteArrayLiteral("errorCode")},
        {RelevantDateRole, QByteArrayLiteral("relevantDate")},
        {TypeRole, QByteArrayLiteral("type")},
        {OrganizationNameRole, QByteArrayLiteral("organizationName")},
        {DescriptionRole, QByteArrayLiteral("description")},
    };
}

/*!
    \internal
*/
void PassListModel::classBegin()
{
    d->complete = false;
}

/*!
    \internal
*/
void PassListModel::componentComplete()
{
    d->complete = true;
    d->restart();
}

} // namespace Tessary
