// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// How long PassListModel takes to list a folder of 200 passes with every row loaded, and how
// much of the list one changed file reloads.
//
//   bench_passlist [REALWORLD_DIR]
//
// The folder is filled at run time with copies of the sample pass and of the real-world
// passes, taken in turn.

#include "passlistmodel.h"

#include <Tessary/pass.h>

#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

using Tessary::PassListModel;

namespace {

// Measures PassListModel from outside, by wall clock and by the signals it sends. main() fills a
// temporary folder, times a new model per round until it reports Ready, then keeps the last model,
// rewrites one file beneath it and counts the rows and pass pointers that change. Waiting is done
// by running the event loop, in waitFor() and at the end in app.exec(). The exit code is 1 when a
// step cannot be carried out; a missed time goal is only printed.
constexpr int fileCount = 200;
// Odd, so that the sorted times have a true middle: times[7 / 2] is times[3], with three on either
// side.
constexpr int rounds = 7;

// One stream for the whole run. It buffers its text, so messages printed directly to stderr can
// appear ahead of it.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The sample pass always comes first, so the list is never empty and fill() can take an index
// modulo its size even when the real-world folder is missing.
QStringList sources(const QString &realWorld)
{
    QStringList files {QStringLiteral(TESSARY_SAMPLE_PASS)};
    QDirIterator it(realWorld, {QStringLiteral("*.pkpass"), QStringLiteral("*.pkpasses")},
        QDir::Files, QDirIterator::Subdirectories);
    QStringList found;
    while (it.hasNext())
        found.append(it.next());
    // QDirIterator promises no order; sorting gives the same file the same position in each run.
    found.sort();
    return files + found;
}

bool fill(const QString &folder, const QStringList &from)
{
    for (int i = 0; i < fileCount; ++i) {
        const QString source = from.at(i % from.size());
        const QFileInfo info(source);
        // The padded index keeps names unique when a source is copied more than once, which
        // matters because QFile::copy() does not overwrite. It also makes name order the copying
        // order: i = 7 gives "007-" and the source's name.
        const QString target = QStringLiteral("%1/%2-%3")
                                   .arg(folder)
                                   .arg(i, 3, 10, QLatin1Char('0'))
                                   .arg(info.fileName());
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

// Runs the event loop until the condition holds, for at most a minute.
template<typename Condition>
bool waitFor(Condition condition)
{
    // The condition is tested before the time limit, so one that already holds returns true
    // without processing events. The limit is looked at only between calls to processEvents(), so
    // a slow handler can overrun it.
    QElapsedTimer limit;
    limit.start();
    while (!condition()) {
        if (limit.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// The addresses serve only to tell objects apart and must not be dereferenced, since a reload may
// have destroyed the object. A row without a pass gives a null pointer.
std::vector<const void *> passesOf(const PassListModel &model)
{
    std::vector<const void *> passes;
    for (int row = 0; row < model.rowCount(); ++row)
        passes.push_back(model.data(model.index(row), PassListModel::PassRole).value<QObject *>());
    return passes;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to happen before QGuiApplication is constructed, which picks the platform plugin. A
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString realWorld
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TESSARY_REALWORLD_DIR);
    const QStringList from = sources(realWorld);
    // Removes the folder when destroyed. Being declared before the model, it outlives it.
    QTemporaryDir folder;
    if (!folder.isValid() || !fill(folder.path(), from)) {
        std::fprintf(stderr, "bench_passlist: cannot fill the folder\n");
        return 1;
    }
    out() << "folder: " << fileCount << " files copied from " << from.size()
          << " passes and bundles (the sample and " << realWorld << ")\n";

    std::vector<qint64> times;
    int rows = 0;
    int failed = 0;
    std::unique_ptr<PassListModel> model;
    for (int round = 0; round < rounds; ++round) {
        // The assignment destroys the previous round's model before the timer starts, so its
        // teardown is not timed.
        model = std::make_unique<PassListModel>();
        QElapsedTimer timer;
        timer.start();
        model->setFolder(QUrl::fromLocalFile(folder.path()));
        if (!waitFor([&] { return model->status() == PassListModel::Ready; })) {
            std::fprintf(stderr, "bench_passlist: the folder never finished loading\n");
            return 1;
        }
        times.push_back(timer.elapsed());
        rows = model->rowCount();
        // Reset in each round, so the printed count describes the last round and is not a sum.
        failed = 0;
        for (int row = 0; row < rows; ++row) {
            if (!model->data(model->index(row), PassListModel::PassRole).value<QObject *>())
                ++failed;
        }
    }
    std::sort(times.begin(), times.end());
    out() << "list with all rows loaded: median " << times[times.size() / 2] << " ms, best "
          << times.front() << " ms, worst " << times.back() << " ms over " << rounds << " rounds; "
          << rows << " rows (" << failed << " that do not load); goal < 1000 ms: "
          << (times[times.size() / 2] < 1000 ? "met" : "NOT met") << "\n";

    // One file written again in place with other content.
    const std::vector<const void *> before = passesOf(*model);
    int changedRows = 0;
    int insertedRows = 0;
    int removedRows = 0;
    QObject::connect(model.get(), &QAbstractItemModel::dataChanged,
        [&](const QModelIndex &first, const QModelIndex &last) {
            // Both ends are inclusive: rows 3 to 5 count as 3. A row reported twice is counted
            // twice.
            changedRows += last.row() - first.row() + 1;
        });
    QObject::connect(model.get(), &QAbstractItemModel::rowsInserted,
        [&](const QModelIndex &, int first, int last) { insertedRows += last - first + 1; });
    QObject::connect(model.get(), &QAbstractItemModel::rowsRemoved,
        [&](const QModelIndex &, int first, int last) { removedRows += last - first + 1; });
    // Entry 0 is a copy of the sample already, so writing the sample over it would change nothing.
    // Entry 1 comes from the first real-world file, if one was found.
    const QString changed = QDir(folder.path()).entryList(QDir::Files, QDir::Name).at(1);
    QFile sample(QStringLiteral(TESSARY_SAMPLE_PASS));
    QFile target(QDir(folder.path()).filePath(changed));
    if (!sample.open(QIODevice::ReadOnly)
        || !target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "bench_passlist: cannot rewrite a file\n");
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    target.write(sample.readAll());
    target.close();
    if (!waitFor([&] {
            // Both parts are needed. The model is still Ready just after the write, so the status
            // alone would end the wait at once, and a row signal alone could end it in the middle
            // of a reload.
            return changedRows + insertedRows + removedRows > 0
                && model->status() == PassListModel::Ready;
        })) {
        std::fprintf(stderr, "bench_passlist: the change was never seen\n");
        return 1;
    }
    // Taken before the extra half second below, which must not count as latency.
    const qint64 latency = timer.elapsed();
    // Let any further reload show itself before counting.
    QTimer::singleShot(500, &app, &QCoreApplication::quit);
    app.exec();
    const std::vector<const void *> after = passesOf(*model);
    int replaced = 0;
    // Compares row by row, so an inserted or removed row shifts those after it and makes them
    // count as replaced too. The shorter length bounds the loop.
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
        replaced += before[i] != after[i] ? 1 : 0;
    out() << "one file changed (" << changed << "): seen in " << latency
          << " ms (50 ms of it the wait for the writer to finish); rows changed " << changedRows
          << ", inserted " << insertedRows << ", removed " << removedRows << "; passes replaced "
          << replaced << " of " << after.size() << "\n";
    return 0;
}
