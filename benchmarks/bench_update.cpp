// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Updates 100 signed passes against a local HTTPS web service, at most 8 requests in flight,
// and prints the wall time of each round and their median (goal: under 2 s):
//
//   bench_update [ROUNDS]
//
// The web service runs in the same thread, so its TLS and ZIP work counts against the time.

#include "testwebservice.h"
#include "updatefixtures.h"

#include <Tessary/passupdatereply.h>
#include <Tessary/passupdater.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Tessary;
using namespace UpdateFixture;

namespace {

constexpr int passCount = 100;
constexpr int inFlight = 8;

// One round: every pass updated, the next request started as soon as one finishes.
class Round : public QObject
{
public:
    Round(PassUpdater &updater, const QList<QByteArray> &packages)
        : m_updater(updater)
        , m_packages(packages)
    { }

    void run()
    {
        while (m_started < m_packages.size() && m_running < inFlight)
            startNext();
    }
    bool done() const { return m_finished == m_packages.size(); }
    int updated() const { return m_updated; }
    int mostInFlight() const { return m_mostInFlight; }

private:
    void startNext()
    {
        PassUpdateReply *reply = m_updater.update(m_packages.at(m_started++));
        m_mostInFlight = std::max(m_mostInFlight, ++m_running);
        QObject::connect(reply, &PassUpdateReply::finished, this, [this, reply] {
            reply->deleteLater();
            --m_running;
            ++m_finished;
            if (reply->result() == PassUpdater::Updated)
                ++m_updated;
            if (done())
                QCoreApplication::exit(0);
            else
                run();
        });
    }

    PassUpdater &m_updater;
    const QList<QByteArray> &m_packages;
    qsizetype m_started = 0;
    qsizetype m_finished = 0;
    int m_running = 0;
    int m_mostInFlight = 0;
    int m_updated = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const TestCertificateAuthority authority;
    TestWebService service(authority);
    const QUrl webService = service.url(QStringLiteral("/service"));
    QList<QByteArray> packages;
    for (int i = 0; i < passCount; ++i) {
        const QString serial = QString::number(i);
        packages.append(signedPackage(passJson(webService, serial, QStringLiteral("A1"))));
        TestResponse response;
        response.body = signedPackage(passJson(webService, serial, QStringLiteral("B7")));
        service.setResponse(updatePath(serial), response);
    }
    QTemporaryFile issuerCa;
    if (!issuerCa.open() || issuerCa.write(issuer().certificatePem()) < 0 || !issuerCa.flush())
        return 1;

    PassUpdater updater;
    updater.addCaCertificates({authority.caCertificate()});
    PassChecker checker;
    checker.setCaFile(issuerCa.fileName());
    updater.setChecker(checker);

    std::vector<qint64> times;
    for (int i = 0; i < rounds; ++i) {
        Round round(updater, packages);
        QElapsedTimer timer;
        timer.start();
        round.run();
        QCoreApplication::exec();
        times.push_back(timer.elapsed());
        std::printf("round %d: %lld ms, %d of %d updated, at most %d in flight\n", i + 1,
            static_cast<long long>(times.back()), round.updated(), passCount, round.mostInFlight());
        if (round.updated() != passCount)
            return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("median: %lld ms for %d passes (goal: under 2000 ms)\n",
        static_cast<long long>(times[times.size() / 2]), passCount);
    return 0;
}
