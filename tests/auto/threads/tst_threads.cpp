// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Passes and their values used from several threads at once give what a serial read gives.

#include "passbuilder.h"

#include <Tessary/pass.h>
#include <Tessary/passes.h>

#include <QtCore/QJsonArray>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace Tessary;

namespace {

// The position in this list determines a picture's size and colour in the package and its slots in
// a snapshot.
const QStringList pictures {QStringLiteral("icon"), QStringLiteral("logo"), QStringLiteral("strip"),
    QStringLiteral("thumbnail"), QStringLiteral("footer"), QStringLiteral("background")};

// Every text goes through the English strings file, so reading the values in parallel also means
// looking up translations in parallel.
QByteArray threadPackage()
{
    QJsonArray fields;
    // Even fields have the translatable text "v", odd ones a number such as 1.5 or 4.5, so both
    // lookup and number formatting are exercised.
    for (int i = 0; i < 8; ++i) {
        fields.append(QJsonObject {{QStringLiteral("key"), QString::number(i)},
            {QStringLiteral("label"), QStringLiteral("label")},
            {QStringLiteral("value"),
                i % 2 ? QJsonValue(i * 1.5) : QJsonValue(QStringLiteral("v"))},
            {QStringLiteral("changeMessage"), QStringLiteral("change")}});
    }
    const QJsonObject json = genericPass({{QStringLiteral("generic"),
                                              QJsonObject {{QStringLiteral("backFields"), fields}}},
        {QStringLiteral("barcodes"),
            QJsonArray {QJsonObject {{QStringLiteral("altText"), QStringLiteral("alt")}}}},
        {QStringLiteral("semantics"),
            QJsonObject {{QStringLiteral("seats"),
                QJsonArray {QJsonObject {{QStringLiteral("seatRow"), QStringLiteral("row")}}}}}}});
    PackageFiles files {{QStringLiteral("en.lproj/pass.strings"),
        "\"label\" = \"Label\"; \"v\" = \"Value\"; \"change\" = \"Now %@\";"
        " \"alt\" = \"Alt\"; \"row\" = \"12\";"}};
    // Each picture has its own size and colour, at 1x and 2x.
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        // Sides run from 2 to 7 pixels at 1x and from 4 to 14 at 2x. Sizes can coincide, as for
        // icon at 2x and strip at 1x with 4 pixels each, but hue and saturation still tell them
        // apart.
        const int side = int(i) + 2;
        files.append({pictures.at(i) + QLatin1String(".png"),
            pngBytes(QSize(side, side), QColor::fromHsv(int(i) * 40, 200, 200))});
        files.append({pictures.at(i) + QLatin1String("@2x.png"),
            pngBytes(QSize(2 * side, 2 * side), QColor::fromHsv(int(i) * 40, 100, 100))});
    }
    return passPackage(json, files);
}

// What a reader of the texts takes from a list of values.
QStringList valueTexts(
    const QList<Field> &fields, const QList<Barcode> &barcodes, const QList<Seat> &seats)
{
    // The order is fixed, five texts per field and then barcodes and seats, so two lists can be
    // compared directly and index 1 is the first field's label.
    QStringList texts;
    for (const Field &field : fields) {
        texts << field.key() << field.label() << field.value().toString()
              << field.valueDisplayString() << field.changeMessage();
    }
    for (const Barcode &barcode : barcodes)
        texts << barcode.alternativeText();
    for (const Seat &seat : seats)
        texts << seat.asAirplaneSeat();
    return texts;
}

// Everything one reader got from a pass. It holds values only and stays usable after the pass is
// destroyed.
struct Snapshot
{
    QStringList texts;
    QList<QImage> images;
    QByteArray rawData;
};

// The images of one round in the given order of pictures, ratio 2 before 1.
QList<QImage> readImages(const Pass &pass, bool reversed)
{
    // The slot depends on picture and ratio, not on the order of reading: picture i goes to 2 * i
    // at 1x and 2 * i + 1 at 2x. Snapshots read in opposite orders can therefore be compared slot
    // by slot.
    QList<QImage> images(pictures.size() * 2);
    for (qsizetype n = 0; n < pictures.size(); ++n) {
        const qsizetype i = reversed ? pictures.size() - 1 - n : n;
        images[2 * i + 1] = pass.image(pictures.at(i), 2);
        images[2 * i] = pass.image(pictures.at(i), 1);
    }
    return images;
}

// With reversed set, a second thread asks for the pictures from the other end, so the two request
// different images at first.
Snapshot readPass(const Pass &pass, bool reversed = false)
{
    return {valueTexts(pass.fields(), pass.barcodes(), pass.seats()), readImages(pass, reversed),
        pass.rawData()};
}

bool sameImages(const QList<QImage> &a, const QList<QImage> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // QImage's comparison looks at the pixels and not at the device pixel ratio, so the ratio
        // is compared separately.
        if (a.at(i) != b.at(i) || a.at(i).devicePixelRatio() != b.at(i).devicePixelRatio())
            return false;
    }
    return true;
}

// Each thread gets its own copy of the function and its index. All are joined before the return,
// so the function may refer to the caller's local variables.
template<typename Function>
void runThreads(int count, Function function)
{
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back(function, i);
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace

// Both members are written in initTestCase(), before any thread starts, and only read afterwards,
// so they need no lock.
class tst_Threads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void separatePassesInEightThreads();
    void valuesCopiedAcrossThreads();
    void onePassFromTwoThreads();
    void oneBundleFromTwoThreads();

private:
    QByteArray m_package;
    Snapshot m_serial;
};

void tst_Threads::initTestCase()
{
    m_package = threadPackage();
    // The temporary pass lives until the end of this statement; the snapshot outlasts it.
    m_serial = readPass(*requirePass(m_package));
    // Checks the reference itself. If it were empty or untranslated, parallel reads with the same
    // fault would still match it.
    QCOMPARE(m_serial.texts.at(1), QStringLiteral("Label"));
    QCOMPARE(m_serial.images.first().width(), 2);
    QCOMPARE(m_serial.rawData, m_package);
}

void tst_Threads::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void tst_Threads::separatePassesInEightThreads()
{
    // Sized in advance so that each thread writes to its own element and the vector never
    // reallocates; no lock is needed.
    std::vector<Snapshot> results(8);
    runThreads(8, [this, &results](int i) {
        // Each thread loads and destroys its own pass. A failed load leaves the snapshot empty and
        // shows up in the comparison below, on the main thread, where the test macros can end the
        // test.
        const std::unique_ptr<Pass> pass(Pass::fromData(m_package));
        if (pass)
            results[size_t(i)] = readPass(*pass, i % 2);
    });
    for (const Snapshot &result : results) {
        QCOMPARE(result.texts, m_serial.texts);
        QVERIFY(sameImages(result.images, m_serial.images));
        QCOMPARE(result.rawData, m_serial.rawData);
    }
}

// The pass goes away while other threads still copy and read its values.
void tst_Threads::valuesCopiedAcrossThreads()
{
    auto pass = requirePass(m_package);
    const QList<Field> fields = pass->fields();
    const QList<Barcode> barcodes = pass->barcodes();
    const QList<Seat> seats = pass->seats();
    std::atomic<int> started {0};
    std::atomic<int> mismatches {0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        // The three lists are captured by value, so each thread owns copies. The counters are
        // captured by reference and have to outlive the threads, which the join below ensures.
        threads.emplace_back([&, fields, barcodes, seats] {
            ++started;
            for (int round = 0; round < 50; ++round) {
                // The copy shares its data with the lists of the other threads, so each round
                // changes the common reference count while the others read.
                const QList<Field> copy = fields;
                if (valueTexts(copy, barcodes, seats) != m_serial.texts)
                    ++mismatches;
            }
        });
    }
    // Waits until all threads run, so that the pass is destroyed after they have started and not
    // before.
    while (started < 4)
        std::this_thread::yield();
    pass.reset();
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(mismatches.load(), 0);
    QCOMPARE(valueTexts(fields, barcodes, seats), m_serial.texts);
}

// An image provider's thread and the GUI thread read the same pass: the cache, the archive and
// the device are shared.
void tst_Threads::onePassFromTwoThreads()
{
    // A plain int is enough: it is changed only after runThreads() has joined both threads.
    int mismatches = 0;
    for (int round = 0; round < 100; ++round) {
        // A new pass in each round starts with an empty image cache, so the threads can meet while
        // it is being filled, not only once.
        const auto pass = requirePass(m_package);
        std::vector<Snapshot> results(2);
        runThreads(2, [&pass, &results](int i) { results[size_t(i)] = readPass(*pass, i == 1); });
        for (const Snapshot &result : results) {
            if (result.texts != m_serial.texts || !sameImages(result.images, m_serial.images)
                || result.rawData != m_serial.rawData)
                ++mismatches;
        }
    }
    QCOMPARE(mismatches, 0);
}

void tst_Threads::oneBundleFromTwoThreads()
{
    ZipWriter zip;
    zip.addFile(QStringLiteral("a.pkpass"), m_package);
    // The extra bytes make the two members differ in content and length, so a read that returns
    // the wrong member or mixes both is noticed.
    zip.addFile(QStringLiteral("b.pkpass"), m_package + "tail");
    const std::unique_ptr<Passes> bundle(Passes::fromData(zip.data()));
    QVERIFY(bundle);
    // One counter per thread, so neither has to be atomic.
    std::vector<int> mismatches(2);
    runThreads(2, [&bundle, &mismatches, this](int i) {
        for (int round = 0; round < 50; ++round) {
            // In the same round the threads ask for different members: in round 0 thread 0 reads
            // b.pkpass and thread 1 reads a.pkpass, then they swap.
            const bool first = (round + i) % 2;
            const QByteArray expected = first ? m_package : m_package + "tail";
            if (bundle->passData(first ? QStringLiteral("a.pkpass") : QStringLiteral("b.pkpass"))
                != expected)
                ++mismatches[size_t(i)];
        }
    });
    QCOMPARE(mismatches, std::vector<int>(2));
}

QTEST_GUILESS_MAIN(tst_Threads)
#include "tst_threads.moc"
