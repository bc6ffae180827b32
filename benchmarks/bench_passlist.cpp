// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// How long PassListModel takes to list a folder of 200 passes with every row loaded, and how
// much of the list one changed file reloads; then the table of wallets of thousands: the time
// until the model is Ready and the peak resident memory of a process that lists 2,000 and
// 10,000 passes (goals: under 1 s and 120 MiB, under 5 s and 250 MiB).
//
//   bench_passlist [REALWORLD_DIR]
//   bench_passlist --wallet N [REALWORLD_DIR]   one line of the table, in a process of its own
//
// The folders are filled at run time with copies of the sample pass and of the real-world
// passes, taken in turn; the wallets of thousands with hard links to one copy of each.

#include "passlistmodel.h"
#include "procstatus.h"

#include <Tessary/pass.h>

#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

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

// The passes of the first rows, fewer than the model keeps, so that asking for them twice
// gives the same objects unless their rows were read again.
constexpr int watchedRows = 50;

std::vector<const void *> passesOf(const PassListModel &model)
{
    std::vector<const void *> passes;
    for (int row = 0; row < std::min(watchedRows, model.rowCount()); ++row)
        passes.push_back(model.data(model.index(row), PassListModel::PassRole).value<QObject *>());
    return passes;
}

// A folder of count names, each a hard link to a copy of one of the passes, in turn.
bool fillWallet(const QString &folder, const QStringList &from, int count)
{
    QStringList copies;
    for (int i = 0; i < from.size(); ++i) {
        const QString copy = QStringLiteral("%1/source-%2.pkpass").arg(folder).arg(i);
        if (!QFile::copy(from.at(i), copy))
            return false;
        copies.append(copy);
    }
    const QString wallet = folder + QStringLiteral("/wallet");
    if (!QDir().mkdir(wallet))
        return false;
    for (int i = 0; i < count; ++i) {
        const QByteArray target = QFile::encodeName(
            QStringLiteral("%1/%2.pkpass").arg(wallet).arg(i, 5, 10, QLatin1Char('0')));
        if (::link(QFile::encodeName(copies.at(i % copies.size())).constData(), target.constData())
            != 0)
            return false;
    }
    return true;
}

// Lists a wallet of count passes and prints "rows milliseconds peakMiB residentMiB".
int listWallet(int count, const QStringList &from)
{
    QTemporaryDir folder;
    if (!folder.isValid() || !fillWallet(folder.path(), from, count)) {
        std::fprintf(stderr, "bench_passlist: cannot fill the wallet\n");
        return 1;
    }
    PassListModel model;
    QElapsedTimer timer;
    timer.start();
    model.setFolder(QUrl::fromLocalFile(folder.path() + QStringLiteral("/wallet")));
    if (!waitFor([&] { return model.status() == PassListModel::Ready; })) {
        std::fprintf(stderr, "bench_passlist: the wallet never finished loading\n");
        return 1;
    }
    const qint64 elapsed = timer.elapsed();
    out() << model.rowCount() << ' ' << elapsed << ' ' << statusValue("VmHWM:") / 1024.0 << ' '
          << statusValue("VmRSS:") / 1024.0 << Qt::endl;
    return 0;
}

struct Goal
{
    int count;
    qint64 milliseconds;
    double mebibytes;
};

// Each wallet in a process of its own, so that its peak is its own.
void printWalletTable(const QString &realWorld)
{
    out() << "\n| passes | rows | Ready after | peak resident | resident when Ready | goal |\n"
          << "|---|---|---|---|---|---|\n";
    for (const Goal &goal : {Goal {2000, 1000, 120}, Goal {10000, 5000, 250}}) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--wallet"), QString::number(goal.count), realWorld});
        child.waitForFinished(-1);
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (child.exitCode() != 0 || figures.size() != 4) {
            out() << "| " << goal.count << " | failed: " << child.readAllStandardError().trimmed()
                  << " | | | | |\n";
            continue;
        }
        const qint64 milliseconds = figures.at(1).toLongLong();
        const double peak = figures.at(2).toDouble();
        const bool met = milliseconds < goal.milliseconds && peak < goal.mebibytes;
        out() << "| " << goal.count << " | " << figures.at(0) << " | " << milliseconds << " ms | "
              << QString::number(peak, 'f', 1) << " MiB | "
              << QString::number(figures.at(3).toDouble(), 'f', 1) << " MiB | < "
              << goal.milliseconds << " ms, < " << goal.mebibytes
              << " MiB: " << (met ? "met" : "NOT met") << " |\n";
        out().flush();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Several of the real passes do not load, thousands of times over.
    QLoggingCategory::setFilterRules(QStringLiteral("tessary.pass.warning=false"));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    int walletSize = 0;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--wallet")) {
        walletSize = arguments.at(1).toInt();
        arguments = arguments.mid(2);
    }
    const QString realWorld
        = !arguments.isEmpty() ? arguments.first() : QStringLiteral(TESSARY_REALWORLD_DIR);
    const QStringList from = sources(realWorld);
    if (walletSize > 0)
        return listWallet(walletSize, from);
    QTemporaryDir folder;
    if (!folder.isValid() || !fill(folder.path(), from)) {
        std::fprintf(stderr, "bench_passlist: cannot fill the folder\n");
        return 1;
    }
    out() << "folder: " << fileCount << " files copied from " << from.size()
          << " passes and bundles (the sample and " << realWorld << ")\n";

    std::vector<qint64> times;
    // Each row's pass asked for once, as a view scrolling through the list asks.
    std::vector<qint64> passTimes;
    int rows = 0;
    int failed = 0;
    std::unique_ptr<PassListModel> model;
    for (int round = 0; round < rounds; ++round) {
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
        failed = 0;
        timer.restart();
        for (int row = 0; row < rows; ++row) {
            if (!model->data(model->index(row), PassListModel::PassRole).value<QObject *>())
                ++failed;
        }
        passTimes.push_back(timer.nsecsElapsed() / 1000);
    }
    std::sort(times.begin(), times.end());
    out() << "list with all rows loaded: median " << times[times.size() / 2] << " ms, best "
          << times.front() << " ms, worst " << times.back() << " ms over " << rounds << " rounds; "
          << rows << " rows (" << failed << " that do not load); goal < 1000 ms: "
          << (times[times.size() / 2] < 1000 ? "met" : "NOT met") << "\n";
    std::sort(passTimes.begin(), passTimes.end());
    out() << "passes read when first asked for: median "
          << passTimes[passTimes.size() / 2] / std::max(rows, 1)
          << " µs a row, in the GUI thread\n";

    // One file written again in place with other content.
    const std::vector<const void *> before = passesOf(*model);
    int changedRows = 0;
    int insertedRows = 0;
    int removedRows = 0;
    QObject::connect(model.get(), &QAbstractItemModel::dataChanged,
        [&](const QModelIndex &first, const QModelIndex &last) {
            changedRows += last.row() - first.row() + 1;
        });
    QObject::connect(model.get(), &QAbstractItemModel::rowsInserted,
        [&](const QModelIndex &, int first, int last) { insertedRows += last - first + 1; });
    QObject::connect(model.get(), &QAbstractItemModel::rowsRemoved,
        [&](const QModelIndex &, int first, int last) { removedRows += last - first + 1; });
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
            return changedRows + insertedRows + removedRows > 0
                && model->status() == PassListModel::Ready;
        })) {
        std::fprintf(stderr, "bench_passlist: the change was never seen\n");
        return 1;
    }
    const qint64 latency = timer.elapsed();
    // Let any further reload show itself before counting.
    QTimer::singleShot(500, &app, &QCoreApplication::quit);
    app.exec();
    const std::vector<const void *> after = passesOf(*model);
    int replaced = 0;
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
        replaced += before[i] != after[i] ? 1 : 0;
    out() << "one file changed (" << changed << "): seen in " << latency
          << " ms (50 ms of it the wait for the writer to finish); rows changed " << changedRows
          << ", inserted " << insertedRows << ", removed " << removedRows << "; passes replaced "
          << replaced << " of " << after.size() << "\n";
    out().flush();
    printWalletTable(realWorld);
    return 0;
}
