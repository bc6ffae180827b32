// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "fileupdate.h"
#include "passbuilder.h"
#include "testfolder.h"
#include "testsigner.h"
#include "testwebservice.h"
#include "updatefixtures.h"

#include <Tessary/pass.h>
#include <Tessary/passupdater.h>
#include <Tessary/passupdatereply.h>

#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>
#include <QtNetwork/QNetworkRequest>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <memory>

using namespace Tessary;
using namespace UpdateFixture;
using TessaryFiles::FileUpdate;

namespace {

// Runs PassUpdater and FileUpdate against a local HTTPS service whose answers are scripted per
// path. A test builds an old pass that names the service, sets the answers, starts the update,
// waits for its finished signal and then compares the result, the recorded requests and, for
// FileUpdate, the file on disk. The service is shared by the tests and cleared by init() before
// each row, so request counts start at zero. Passes are signed with test identities, and
// updaterFor() gives the checker the certificates it may accept.
const QString serial = QStringLiteral("S1");

// What a table row changes: the old file, the client and the web service's answers.
struct Case
{
    // The address is also written into the pass as its webServiceURL. A setup that changes it has
    // to build oldPackage again, or the update would still go to the former address.
    QUrl webService;
    QByteArray oldPackage;
    // Concerns the authority behind the service's TLS certificate, not the issuer who signs the
    // passes. The latter is set by the checker in updaterFor().
    bool trustTestAuthority = true;
    // In milliseconds, and half of the 20 seconds the tests wait for a finished signal, so the
    // updater's own deadline comes first.
    int timeout = 10 * 1000;
    // 16 * 1024 * 1024 is 16777216 bytes, ample for the small test passes. Rows about the bound
    // lower it to 1024 or to the exact size of a body.
    qint64 maximumSize = 16 * 1024 * 1024;
};
using Setup = std::function<void(TestWebService &, Case &)>;

// The status is left at the response's default, which request() sees arrive as 200.
TestResponse ok(const QByteArray &body)
{
    TestResponse response;
    response.body = body;
    return response;
}

// Sets just the code and leaves the body alone. Some tests have a variable of the same name and
// must write ::status to reach this function.
TestResponse status(int code)
{
    TestResponse response;
    response.status = code;
    return response;
}

// The location is sent as given, so it may be a path on the same service, such as "/moved", or a
// whole URL with another scheme or host.
TestResponse redirect(int code, const QByteArray &location)
{
    TestResponse response = status(code);
    response.headers.append({QByteArray("Location"), location});
    return response;
}

// A missing file and an empty one both give an empty array. Where the difference matters, as in
// backupReplacesALink(), existence is checked separately.
QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The body in chunks of 1000 bytes, with a trailer field.
TestResponse chunked(const QByteArray &body)
{
    TestResponse response;
    // mid() shortens the last piece: 2500 bytes become chunks of 1000, 1000 and 500, with the
    // sizes 3e8, 3e8 and 1f4 in hex. An empty body makes no round and leaves just the closing
    // chunk.
    for (qsizetype i = 0; i < body.size(); i += 1000) {
        const QByteArray chunk = body.mid(i, 1000);
        // The ";x=1" is a chunk extension. A reader has to cut it off before it takes the size as
        // a number.
        response.body += QByteArray::number(chunk.size(), 16) + ";x=1\r\n" + chunk + "\r\n";
    }
    // A chunk of size 0 ends the data. The trailer field and the blank line after it belong to the
    // framing and must not end up in the package.
    response.body += "0\r\nX-Trailer: 1\r\n\r\n";
    response.headers.append({QByteArray("Transfer-Encoding"), QByteArray("chunked")});
    // In HTTP a Content-Length does not go together with a chunked Transfer-Encoding, so the
    // service is told to leave the length out.
    response.declareLength = false;
    return response;
}

// Trusted like the issuer, but of another team.
const TestIdentity &otherTeamIssuer()
{
    // Made once and then reused. initTestCase() puts this identity's certificate into the issuer
    // file, so a fresh identity for each call would sign with a key that the checker does not
    // know.
    static const TestIdentity identity(passTypeId, QStringLiteral("OTHERTEAM1"));
    return identity;
}

// The gate goes from A1 in the usual old pass to B7 here, which is where the expected "Gate
// changed to B7" comes from.
QByteArray newerSigned(const QUrl &webService)
{
    return signedPackage(passJson(webService, serial, QStringLiteral("B7")));
}

// The attacker's update: its own pass.json, listed in a manifest beside a genuine signature of
// the issuer (over another manifest), the two written as the options say, so that a checker
// may skip them as unreadable instead of finding them wrong.
QByteArray unreadablySigned(
    const QUrl &webService, const ZipEntryOptions &manifest, const ZipEntryOptions &signature)
{
    const PackageFiles files = passFiles(passJson(webService, serial, QStringLiteral("Z9")));
    // This manifest does fit the files beside it. The hashes are therefore in order, and the
    // signature alone can give the update away.
    const QByteArray manifestBytes = QJsonDocument(manifestFor(files)).toJson();
    // Relies on signedFiles() putting the signature last in its list. The signature was made for
    // the pass with gate A1, so it does not match the manifest of Z9 above.
    const QByteArray genuine
        = signedFiles(passJson(webService, serial, QStringLiteral("A1"))).constLast().second;
    return ZipWriter()
        .addFiles(files)
        .addFile(QStringLiteral("manifest.json"), manifestBytes, manifest)
        .addFile(QStringLiteral("signature"), genuine, signature)
        .data();
}

} // namespace

// Lets the std::function travel through a QtTest table column and come back out with QFETCH.
// TestResponse needs the same for the header tests.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(TestResponse)

class tst_PassUpdater : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // QtTest calls this before each row of a table, not just once for each test function.
    void init();
    void updateFile_data();
    void updateFile();
    void request();
    void tokenStaysWithItsOrigin();
    void requestPath_data();
    void requestPath();
    void localHttp_data();
    void localHttp();
    void reportFailures_data();
    void reportFailures();
    void reportKeepsToTheDeadline();
    void responseHeaders_data();
    void responseHeaders();
    void answerFraming_data();
    void answerFraming();
    void backupAndDryRun();
    void backupReplacesALink_data();
    void backupReplacesALink();
    void abort();
    void changeMessages_data();
    void changeMessages();

private:
    std::unique_ptr<PassUpdater> updaterFor(const Case &c) const;
    PassUpdateReply *finishedUpdate(PassUpdater &updater, const QByteArray &package,
        const QDateTime &lastModified = QDateTime());

    // Declared before the service that is made from it. Members are destroyed in reverse order, so
    // the authority outlives the service.
    TestCertificateAuthority m_authority;
    std::unique_ptr<TestWebService> m_service;
    TestFolder m_folder;
    // Path of a PEM file with the certificates of the two identities whose signatures the checker
    // is to accept.
    QString m_issuerCaFile;
};

void tst_PassUpdater::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_service = std::make_unique<TestWebService>(m_authority);
    // PEM blocks can simply follow one another in a file. The other team is included on purpose:
    // its updates must be refused for their team and not for an unknown certificate.
    m_issuerCaFile = m_folder.write(QStringLiteral("issuer.pem"),
        issuer().certificatePem() + otherTeamIssuer().certificatePem());
}

void tst_PassUpdater::init()
{
    m_service->clear();
    // Whatever goes wrong, the token never reaches a log line.
    QTest::failOnWarning(QRegularExpression(QRegularExpression::escape(token)));
}

std::unique_ptr<PassUpdater> tst_PassUpdater::updaterFor(const Case &c) const
{
    // A new updater for each call keeps trust, limits and reporting options of one row from
    // reaching the next.
    auto updater = std::make_unique<PassUpdater>();
    if (c.trustTestAuthority)
        updater->addCaCertificates({m_authority.caCertificate()});
    updater->setTimeout(c.timeout);
    updater->setMaximumSize(c.maximumSize);
    // Judge the issuer's signatures by its own certificate, whatever the default trust.
    PassChecker checker;
    // Identities made inside single rows, such as the stranger in updateFile_data(), are not in
    // this file, and that is what makes their signatures unacceptable.
    checker.setCaFile(m_issuerCaFile);
    updater->setChecker(checker);
    return updater;
}

PassUpdateReply *tst_PassUpdater::finishedUpdate(
    PassUpdater &updater, const QByteArray &package, const QDateTime &lastModified)
{
    PassUpdateReply *reply = updater.update(package, lastModified);
    // The spy is connected after update() has returned and sees later signals only. The helper
    // therefore counts on update() never finishing a reply before it returns, even when it refuses
    // the pass without a request.
    QSignalSpy finished(reply, &PassUpdateReply::finished);
    // Running out of time gives a warning and still returns the reply. The caller's own comparison
    // of the result then fails the test.
    if (!finished.wait(20 * 1000))
        qWarning("the update did not finish");
    return reply;
}

void tst_PassUpdater::updateFile_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<PassUpdater::Result>("result");
    // A part of the message to look for. Every message contains the empty string, so rows with
    // QString() leave the wording open.
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("changes");

    const QByteArray path = updatePath(serial);
    // For answers that depend on nothing in the Case. Path and response are captured by value,
    // because the setup runs long after this function has returned.
    const auto answer = [path](const TestResponse &response) {
        return Setup([path, response](
                         TestWebService &service, Case &) { service.setResponse(path, response); });
    };

    // Answers
    QTest::newRow("200 newer") << Setup([path](TestWebService &service, Case &c) {
        service.setResponse(path, ok(newerSigned(c.webService)));
    }) << PassUpdater::Updated << QString()
                               << QStringList {QStringLiteral("Gate changed to B7")};
    // An unsigned update is accepted here because the old pass was unsigned too; compare the row
    // with an unsigned update to a signed pass. The gate stays at A1, and no change message is
    // expected for what does differ.
    QTest::newRow("200 newer, unsigned pass") << Setup([path](TestWebService &service, Case &c) {
        c.oldPackage = unsignedPackage(passJson(c.webService, serial, QStringLiteral("A1")));
        service.setResponse(path,
            ok(unsignedPackage(
                passJson(c.webService, serial, QStringLiteral("A1"), QStringLiteral("14C")))));
    }) << PassUpdater::Updated << QString() << QStringList();
    // The service answers 200 but sends what the client already has, which has to count as not
    // modified. The old package is read when the setup runs, after updateFile() has filled it in.
    QTest::newRow("200 same bytes") << Setup(
        [path](TestWebService &service, Case &c) { service.setResponse(path, ok(c.oldPackage)); })
                                    << PassUpdater::NotModified << QString() << QStringList();
    QTest::newRow("304") << answer(status(304)) << PassUpdater::NotModified << QString()
                         << QStringList();
    QTest::newRow("401") << answer(status(401)) << PassUpdater::Unauthorized << QString()
                         << QStringList();
    QTest::newRow("404") << answer(status(404)) << PassUpdater::NotFound << QString()
                         << QStringList();
    // 410 means gone for good, yet the result is the same as for 404.
    QTest::newRow("410") << answer(status(410)) << PassUpdater::NotFound << QString()
                         << QStringList();
    QTest::newRow("500") << answer(status(500)) << PassUpdater::ServerError << QString()
                         << QStringList();
    // Unlike 401, a 403 is expected to count as a server error and not as a rejected token.
    QTest::newRow("403") << answer(status(403)) << PassUpdater::ServerError << QString()
                         << QStringList();

    // Bounds
    TestResponse hang;
    hang.hang = true;
    QTest::newRow("slow past the timeout") << Setup([path, hang](TestWebService &service, Case &c) {
        c.timeout = 300;
        service.setResponse(path, hang);
    }) << PassUpdater::TimedOut << QString()
                                           << QStringList();
    QTest::newRow("stalled body past the timeout") << Setup(
        [path](TestWebService &service, Case &c) {
            // 300 ms keeps the row quick. The deadline has to cover the body as well as the wait
            // for an answer.
            c.timeout = 300;
            TestResponse response = ok(newerSigned(c.webService));
            response.stall = true;
            service.setResponse(path, response);
        }) << PassUpdater::TimedOut << QString() << QStringList();
    QTest::newRow("body exactly at the bound") << Setup([path](TestWebService &service, Case &c) {
        const QByteArray body = newerSigned(c.webService);
        // The bound is inclusive: a body of exactly maximumSize bytes is accepted. No length is
        // declared, so the bytes have to be counted as they arrive.
        c.maximumSize = body.size();
        TestResponse response = ok(body);
        response.declareLength = false;
        service.setResponse(path, response);
    }) << PassUpdater::Updated << QString() << QStringList {QStringLiteral("Gate changed to B7")};
    QTest::newRow("chunked body") << Setup([path](TestWebService &service, Case &c) {
        service.setResponse(path, chunked(newerSigned(c.webService)));
    }) << PassUpdater::Updated << QString()
                                  << QStringList {QStringLiteral("Gate changed to B7")};
    QTest::newRow("chunked body above the bound")
        << Setup([path](TestWebService &service, Case &c) {
               c.maximumSize = 1024;
               // 300 * 1024 is 307200 bytes against a bound of 1024. The filler is no pass either,
               // so the expected reason shows that the size was what stopped it.
               service.setResponse(path, chunked(QByteArray(300 * 1024, 'x')));
           })
        << PassUpdater::Refused << QStringLiteral("larger than 1024 bytes") << QStringList();
    QTest::newRow("declared body above the bound")
        << Setup([path](TestWebService &service, Case &c) {
               c.maximumSize = 1024;
               // Here the service declares the length, so the size can be known before the body is
               // read. The next row leaves it out and must end the same way.
               service.setResponse(path, ok(newerSigned(c.webService)));
           })
        << PassUpdater::Refused << QStringLiteral("larger than 1024 bytes") << QStringList();
    QTest::newRow("undeclared body above the bound")
        << Setup([path](TestWebService &service, Case &c) {
               c.maximumSize = 1024;
               TestResponse response = ok(QByteArray(300 * 1024, 'x'));
               response.declareLength = false;
               service.setResponse(path, response);
           })
        << PassUpdater::Refused << QStringLiteral("larger than 1024 bytes") << QStringList();

    // Redirects
    QTest::newRow("redirect within the service") << Setup([path](TestWebService &service, Case &c) {
        service.setResponse(path, redirect(307, "/moved"));
        service.setResponse("/moved", ok(newerSigned(c.webService)));
    }) << PassUpdater::Updated << QString() << QStringList {QStringLiteral("Gate changed to B7")};
    // Host and port stay the same and just the scheme changes, so the refusal can only come from
    // leaving HTTPS.
    QTest::newRow("redirect to HTTP") << Setup([path](TestWebService &service, Case &) {
        service.setResponse(path,
            redirect(302, "http://localhost:" + QByteArray::number(service.port()) + "/plain"));
    }) << PassUpdater::Refused << QStringLiteral("from HTTPS to http")
                                      << QStringList();
    // The second redirect leads back to the first address. That is within the limit of three, so
    // it has to be recognised as a loop and not by counting.
    QTest::newRow("redirect loop") << Setup([path](TestWebService &service, Case &) {
        service.setResponse(path, redirect(301, "/a"));
        service.setResponse("/a", redirect(301, path));
    }) << PassUpdater::Refused << QStringLiteral("loop")
                                   << QStringList();
    // The chain from the first path through /1, /2 and /3 to /4 takes four redirects. Three are
    // allowed, so the fourth is refused and the answer at /4 is not fetched.
    QTest::newRow("too many redirects") << Setup([path](TestWebService &service, Case &) {
        service.setResponse(path, redirect(302, "/1"));
        service.setResponse("/1", redirect(302, "/2"));
        service.setResponse("/2", redirect(302, "/3"));
        service.setResponse("/3", redirect(302, "/4"));
        service.setResponse("/4", ok(QByteArray("never read")));
    }) << PassUpdater::Refused << QStringLiteral("More than 3 redirects")
                                        << QStringList();

    // Not an update of this pass
    QTest::newRow("not a ZIP") << answer(ok(QByteArray("<html>maintenance</html>")))
                               << PassUpdater::Refused << QStringLiteral("not a pass")
                               << QStringList();
    // The issuer's signature on this package is good. Nothing but the serial number S2 in place of
    // S1 can cause the refusal.
    QTest::newRow("another serial number") << Setup([path](TestWebService &service, Case &c) {
        service.setResponse(path,
            ok(signedPackage(passJson(c.webService, QStringLiteral("S2"), QStringLiteral("B7")))));
    }) << PassUpdater::Refused << QStringLiteral("another serial number")
                                           << QStringList();
    QTest::newRow("another pass type") << Setup([path](TestWebService &service, Case &c) {
        QJsonObject other = passJson(c.webService, serial, QStringLiteral("B7"));
        other.insert(
            QStringLiteral("passTypeIdentifier"), QStringLiteral("pass.org.example.other"));
        // The signer's identity carries the other pass type too, so signer and pass agree with
        // each other and differ from the old pass alone.
        static const TestIdentity otherIssuer(QStringLiteral("pass.org.example.other"), teamId);
        service.setResponse(path, ok(signedPackage(other, otherIssuer)));
    }) << PassUpdater::Refused << QStringLiteral("another pass type")
                                       << QStringList();

    // Signatures
    QTest::newRow("unsigned update to a signed pass")
        << Setup([path](TestWebService &service, Case &c) {
               service.setResponse(
                   path, ok(unsignedPackage(passJson(c.webService, serial, QStringLiteral("B7")))));
           })
        << PassUpdater::Refused << QStringLiteral("not soundly signed") << QStringList();
    QTest::newRow("update signed by a stranger") << Setup([path](TestWebService &service, Case &c) {
        // Same pass type and team as the issuer, but with a certificate that is not in the issuer
        // file. Matching names must not be enough.
        static const TestIdentity stranger(passTypeId, teamId);
        service.setResponse(path,
            ok(signedPackage(passJson(c.webService, serial, QStringLiteral("B7")), stranger)));
    }) << PassUpdater::Refused << QStringLiteral("not soundly signed")
                                                 << QStringList();
    QTest::newRow("update signed by another team")
        << Setup([path](TestWebService &service, Case &c) {
               QJsonObject pass = passJson(c.webService, serial, QStringLiteral("B7"));
               // The pass names the team of its signer, and that signer is accepted by the
               // checker. What remains is the comparison with the team of the old pass.
               pass.insert(QStringLiteral("teamIdentifier"), QStringLiteral("OTHERTEAM1"));
               service.setResponse(path, ok(signedPackage(pass, otherTeamIssuer())));
           })
        << PassUpdater::Refused << QStringLiteral("another team") << QStringList();
    QTest::newRow("update changed after signing")
        << Setup([path](TestWebService &service, Case &c) {
               const QJsonObject pass = passJson(c.webService, serial, QStringLiteral("B7"));
               const QByteArray manifest = QJsonDocument(manifestFor(passFiles(pass))).toJson();
               const QJsonObject changed = passJson(c.webService, serial, QStringLiteral("C9"));
               // The signature fits the manifest, but the manifest lists the files for gate B7
               // while the archive holds those for C9. The hash of pass.json exposes the change.
               service.setResponse(path,
                   ok(zipOf(passFiles(changed)
                       + PackageFiles {{QStringLiteral("manifest.json"), manifest},
                           {QStringLiteral("signature"), issuer().sign(manifest)}})));
           })
        << PassUpdater::Refused << QStringLiteral("not soundly signed") << QStringList();

    // Updates that only look signed: what the checker cannot read counts as missing, and a
    // name that the reader and the checker could take for different files is refused.
    const auto unreadable = [path](
                                const ZipEntryOptions &manifest, const ZipEntryOptions &signature) {
        return Setup([path, manifest, signature](TestWebService &service, Case &c) {
            service.setResponse(path, ok(unreadablySigned(c.webService, manifest, signature)));
        });
    };
    QTest::newRow("signature with a wrong checksum")
        << unreadable({}, {false, true, {}}) << PassUpdater::Refused
        << QStringLiteral("not soundly signed") << QStringList();
    // 65u << 20 is 68157440, the size the entry claims to have; the real signature is far smaller.
    // An entry passed over for its claimed size must leave the update unsigned, not accepted.
    QTest::newRow("signature claiming 65 MiB")
        << unreadable({}, {false, false, 65u << 20}) << PassUpdater::Refused
        << QStringLiteral("not soundly signed") << QStringList();
    QTest::newRow("manifest with a wrong checksum")
        << unreadable({false, true, {}}, {}) << PassUpdater::Refused
        << QStringLiteral("not soundly signed") << QStringList();
    QTest::newRow("absolute pass.json before the issuer's own") << Setup(
        [path](TestWebService &service, Case &c) {
            // The old package is the issuer's signed one; only the first entry is new.
            service.setResponse(path,
                ok(ZipWriter()
                        .addFile(QStringLiteral("/pass.json"),
                            jsonBytes(passJson(c.webService, serial, QStringLiteral("Z9"))))
                        .addFiles(signedFiles(passJson(c.webService, serial, QStringLiteral("A1"))))
                        .data()));
        }) << PassUpdater::Refused << QStringLiteral("not soundly signed")
                                                                << QStringList();

    // Connections
    QTest::newRow("connection refused") << Setup([](TestWebService &, Case &c) {
        // The port is part of the address inside the pass, so the old package is signed again on
        // the next line.
        c.webService.setPort(closedLocalPort());
        c.oldPackage = signedPackage(passJson(c.webService, serial, QStringLiteral("A1")));
    }) << PassUpdater::NetworkError << QString()
                                        << QStringList();
    QTest::newRow("certificate that does not verify")
        << Setup([path](TestWebService &service, Case &c) {
               // The service answers as usual, but its authority is unknown to the updater. The
               // expected result is Refused, not the NetworkError of a connection that merely
               // failed.
               c.trustTestAuthority = false;
               service.setResponse(path, ok(newerSigned(c.webService)));
           })
        << PassUpdater::Refused << QStringLiteral("certificate") << QStringList();
    QTest::newRow("web service without HTTPS") << Setup([](TestWebService &, Case &c) {
        c.oldPackage
            = signedPackage(passJson(QUrl(QStringLiteral("http://passes.example.org/service")),
                serial, QStringLiteral("A1")));
    }) << PassUpdater::Refused << QStringLiteral("HTTPS")
                                               << QStringList();
    QTest::newRow("token with a line break") << Setup([path](TestWebService &service, Case &c) {
        QJsonObject pass = passJson(c.webService, serial, QStringLiteral("A1"));
        // Sent as it is, the line break would end the authorization header and start a second one.
        // updateFile() also checks for this row that no request went out.
        pass.insert(QStringLiteral("authenticationToken"),
            QString(token + QStringLiteral("\r\nX-Injected: 1")));
        c.oldPackage = signedPackage(pass);
        service.setResponse(path, ok(newerSigned(c.webService)));
    }) << PassUpdater::Refused << QStringLiteral("control characters")
                                             << QStringList();
    QTest::newRow("no web service") << Setup([](TestWebService &, Case &c) {
        QJsonObject pass = passJson(c.webService, serial, QStringLiteral("A1"));
        pass.remove(QStringLiteral("webServiceURL"));
        // Signed again after the address was removed, so the signature is valid and the missing
        // web service is the one thing to report.
        c.oldPackage = signedPackage(pass);
    }) << PassUpdater::NoWebService << QString()
                                    << QStringList();
    QTest::newRow("not a pass file")
        << Setup([](TestWebService &, Case &c) { c.oldPackage = QByteArray("plain text"); })
        << PassUpdater::InvalidPass << QString() << QStringList();
}

void tst_PassUpdater::updateFile()
{
    QFETCH(Setup, setup);
    QFETCH(PassUpdater::Result, result);
    QFETCH(QString, reason);
    QFETCH(QStringList, changes);

    Case c;
    // The order matters: the old pass needs the address, the setup may replace either of them, and
    // the file is written last so that it holds what the row settled on.
    c.webService = m_service->url(QStringLiteral("/service"));
    c.oldPackage = signedPackage(passJson(c.webService, serial, QStringLiteral("A1")));
    setup(*m_service, c);
    const QString fileName = m_folder.write(QStringLiteral("pass.pkpass"), c.oldPackage);

    const std::unique_ptr<PassUpdater> updater = updaterFor(c);
    FileUpdate update(updater.get(), fileName, FileUpdate::Options());
    QSignalSpy finished(&update, &FileUpdate::finished);
    update.start();
    QVERIFY(finished.wait(20 * 1000));

    QCOMPARE(update.result(), result);
    QVERIFY2(update.message().contains(reason), qPrintable(update.message()));
    QVERIFY(!update.message().contains(token));
    QCOMPARE(update.changeMessages(), changes);
    // Picks out the row about control characters by its reason text. If that wording changes in
    // the table, this condition has to follow.
    if (result == PassUpdater::Refused && reason.contains(QLatin1String("control")))
        QVERIFY(m_service->requests.isEmpty());
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray onDisk = file.readAll();
    if (result == PassUpdater::Updated) {
        QCOMPARE(update.outcome(), FileUpdate::Updated);
        // Comparing bytes shows that the file was replaced. Reading it as a pass afterwards shows
        // that the new content is whole and still has the same serial number.
        QVERIFY(onDisk != c.oldPackage);
        const std::unique_ptr<Pass> pass = requirePass(onDisk);
        QCOMPARE(pass->serialNumber(), serial);
    } else {
        // Byte for byte the old file: nothing lost on any failure.
        QCOMPARE(onDisk, c.oldPackage);
    }
}

void tst_PassUpdater::request()
{
    Case c;
    c.webService = m_service->url(QStringLiteral("/service"));
    TestResponse answer = ok(newerSigned(c.webService));
    // This is the date the client has to remember. It must come back as lastModified() and go out
    // again in the next request.
    answer.headers.append(
        {QByteArray("Last-Modified"), QByteArray("Tue, 01 Dec 2026 10:00:00 GMT")});
    m_service->setResponse(updatePath(serial), answer);
    const std::unique_ptr<PassUpdater> updater = updaterFor(c);
    const QByteArray old = signedPackage(passJson(c.webService, serial, QStringLiteral("A1")));

    PassUpdateReply *first = finishedUpdate(*updater, old);
    QCOMPARE(first->result(), PassUpdater::Updated);
    QCOMPARE(first->httpStatus(), 200);
    QCOMPARE(first->package(), answer.body);
    QVERIFY(first->pass());
    QCOMPARE(
        first->pass()->field(QStringLiteral("gate")).valueDisplayString(), QStringLiteral("B7"));
    const QDateTime lastModified(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    QCOMPARE(first->lastModified(), lastModified);
    QCOMPARE(m_service->requests.size(), 1);
    // A reference into the service's list. The second update below appends to that list and may
    // move its elements, so the reference is not used after that.
    const TestRequest &sent = m_service->requests.constFirst();
    QCOMPARE(sent.method, QByteArray("GET"));
    QCOMPARE(sent.path, updatePath(serial));
    QCOMPARE(sent.headers.value("authorization"), "ApplePass " + token.toUtf8());
    // No date was given to the first update, so the request must not carry the condition at all.
    QVERIFY(!sent.headers.contains("if-modified-since"));

    // The next update asks only for something newer than the last answer.
    m_service->setResponse(updatePath(serial), status(304));
    // Package and date both come from the first reply, just as a caller would store them between
    // two updates.
    PassUpdateReply *second = finishedUpdate(*updater, first->package(), first->lastModified());
    QCOMPARE(second->result(), PassUpdater::NotModified);
    QCOMPARE(m_service->requests.size(), 2);
    QCOMPARE(m_service->requests.at(1).headers.value("if-modified-since"),
        QByteArray("Tue, 01 Dec 2026 10:00:00 GMT"));
    // A 304 brings no content. The reply leaves package and pass empty, and the caller goes on
    // with the package it has.
    QVERIFY(second->package().isEmpty());
    QVERIFY(!second->pass());
}

void tst_PassUpdater::tokenStaysWithItsOrigin()
{
    // 127.0.0.1 is the same server under another origin; the certificate names both.
    Case c;
    c.webService = m_service->url(QStringLiteral("/service"));
    const QByteArray elsewhere
        = "https://127.0.0.1:" + QByteArray::number(m_service->port()) + "/elsewhere";
    m_service->setResponse(updatePath(serial), redirect(302, elsewhere));
    // Reaching this answer shows that the redirect itself was followed. Its 401 becomes the
    // result, while the token is missing from the second request.
    m_service->setResponse("/elsewhere", status(401));
    const std::unique_ptr<PassUpdater> updater = updaterFor(c);
    PassUpdateReply *reply = finishedUpdate(
        *updater, signedPackage(passJson(c.webService, serial, QStringLiteral("A1"))));
    QCOMPARE(reply->result(), PassUpdater::Unauthorized);
    QCOMPARE(m_service->requests.size(), 2);
    QVERIFY(m_service->requests.at(0).headers.contains("authorization"));
    QVERIFY(!m_service->requests.at(1).headers.contains("authorization"));
}

void tst_PassUpdater::requestPath_data()
{
    QTest::addColumn<QString>("serial");
    // The path the service is asked for; empty when no request may be made.
    QTest::addColumn<QByteArray>("path");

    // What follows the prefix has to be the serial number as one path segment, whatever characters
    // it contains.
    const QByteArray prefix = "/service/v1/passes/" + passTypeId.toUtf8() + '/';
    QTest::newRow("climbs out") << QStringLiteral("../../../../etc/x")
                                << prefix + "..%2F..%2F..%2F..%2Fetc%2Fx";
    QTest::newRow("slash") << QStringLiteral("a/b") << prefix + "a%2Fb";
    // The percent sign is itself encoded as %25. Left alone, "%2e" could be decoded to a dot on
    // the way.
    QTest::newRow("encoded dot") << QStringLiteral("%2e") << prefix + "%252e";
    QTest::newRow("query") << QStringLiteral("x?admin=1") << prefix + "x%3Fadmin%3D1";
    // Dots need no encoding, so percent-encoding leaves ".." as it is, and as a whole segment it
    // means the parent folder. It can only be refused. The first row differs in that its encoded
    // slashes keep it one longer segment.
    QTest::newRow("dot-dot") << QStringLiteral("..") << QByteArray();
}

void tst_PassUpdater::requestPath()
{
    // Hides the constant of the same name, so the pass below is built with the serial number of
    // the row.
    QFETCH(QString, serial);
    QFETCH(QByteArray, path);
    Case c;
    c.webService = m_service->url(QStringLiteral("/service"));
    const std::unique_ptr<PassUpdater> updater = updaterFor(c);
    PassUpdateReply *reply = finishedUpdate(
        *updater, signedPackage(passJson(c.webService, serial, QStringLiteral("A1"))));
    if (path.isEmpty()) {
        QCOMPARE(reply->result(), PassUpdater::Refused);
        QVERIFY(m_service->requests.isEmpty());
        return;
    }
    // Nothing answers there: the request went to the one path, token and all, and no other.
    QCOMPARE(reply->result(), PassUpdater::NotFound);
    QCOMPARE(m_service->requests.size(), 1);
    QCOMPARE(m_service->requests.constFirst().path, path);
    QVERIFY(m_service->requests.constFirst().headers.contains("authorization"));
}

void tst_PassUpdater::localHttp_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("allow");
    QTest::addColumn<PassUpdater::Result>("result");

    // Nothing listens on the port: getting as far as connecting shows the URL was allowed.
    QTest::newRow("localhost, not allowed") << "localhost" << false << PassUpdater::Refused;
    QTest::newRow("localhost, allowed") << "localhost" << true << PassUpdater::NetworkError;
    QTest::newRow("loopback address, allowed") << "127.0.0.1" << true << PassUpdater::NetworkError;
    // The permission is for the local machine only: a host elsewhere stays refused even when it is
    // switched on.
    QTest::newRow("other host, allowed") << "passes.example.org" << true << PassUpdater::Refused;
}

void tst_PassUpdater::localHttp()
{
    QFETCH(QString, host);
    QFETCH(bool, allow);
    QFETCH(PassUpdater::Result, result);

    // The address is put together by hand because the shared test service speaks HTTPS.
    QUrl webService;
    webService.setScheme(QStringLiteral("http"));
    webService.setHost(host);
    webService.setPort(closedLocalPort());
    webService.setPath(QStringLiteral("/service"));
    // A plain updater is enough, since no answer ever arrives whose certificate or signature would
    // need judging. It also shows the default, which is off.
    PassUpdater updater;
    QVERIFY(!updater.allowsLocalHttp());
    updater.setAllowLocalHttp(allow);
    PassUpdateReply *reply = finishedUpdate(
        updater, signedPackage(passJson(webService, serial, QStringLiteral("A1"))));
    QCOMPARE(reply->result(), result);
    QVERIFY(!reply->message().contains(token));
}

void tst_PassUpdater::reportFailures_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("reported");
    // The path is a column of its own because the address for reports is derived from it:
    // "/service" leads to "/service/v1/log".
    QTest::addColumn<QByteArray>("servicePath");

    const QByteArray service = "/service";
    QTest::newRow("off by default") << false << 500 << false << service;
    QTest::newRow("server error") << true << 500 << true << service;
    QTest::newRow("unauthorized") << true << 401 << true << service;
    QTest::newRow("not modified is no failure") << true << 304 << false << service;
    // Nothing answers the update there: the report goes beside it, "%2F" kept as sent.
    QTest::newRow("encoded slash in the service path")
        << true << 404 << true << QByteArray("/a%2Fb");
}

void tst_PassUpdater::reportFailures()
{
    QFETCH(bool, report);
    QFETCH(int, status);
    QFETCH(bool, reported);
    QFETCH(QByteArray, servicePath);

    Case c;
    c.webService = m_service->url(QString::fromLatin1(servicePath));
    // The fetched variable hides the helper function status(), hence the leading "::".
    m_service->setResponse(updatePath(serial), ::status(status));
    m_service->setResponse(servicePath + "/v1/log", ::status(200));
    const std::unique_ptr<PassUpdater> updater = updaterFor(c);
    QVERIFY(!updater->reportsFailures());
    updater->setReportFailures(report);
    // The reply is not needed here: what counts is which requests reached the service.
    finishedUpdate(*updater, signedPackage(passJson(c.webService, serial, QStringLiteral("A1"))));

    // Compared at once and without waiting, so the reply must not finish before the report has
    // reached the service.
    QCOMPARE(m_service->requests.size(), reported ? 2 : 1);
    QVERIFY(m_service->requests.at(0).path.startsWith(QByteArray(servicePath + "/v1/passes/")));
    if (!reported)
        return;
    const TestRequest &log = m_service->requests.at(1);
    QCOMPARE(log.method, QByteArray("POST"));
    QCOMPARE(log.path, servicePath + "/v1/log");
    QCOMPARE(log.headers.value("content-type"), QByteArray("application/json"));
    // The body is an object with an array under "logs", for example {"logs": ["..."]}, with one
    // text for the one failed update.
    const QJsonArray logs = QJsonDocument::fromJson(log.body).object().value(u"logs").toArray();
    QCOMPARE(logs.size(), 1);
    // The service needs the serial number to tell which pass failed. The token, in contrast, may
    // appear neither in the report's body nor in its headers.
    QVERIFY(logs.at(0).toString().contains(serial));
    QVERIFY(!log.body.contains(token.toUtf8()));
    QVERIFY(!log.headers.contains("authorization"));
}

// The report shares the update's one deadline, however slowly the service answers it.
void tst_PassUpdater::reportKeepsToTheDeadline()
{
    Case c;
    c.webService = m_service->url(QStringLiteral("/service"));
    c.timeout = 1500;
    m_service->setResponse(updatePath(serial), ::status(500));
    TestResponse slow = ok(QByteArray(200, 'x'));
    // With 200 ms between the pieces, the 1500 ms deadline leaves time for about seven of them,
    // too few for the answer to end.
    slow.trickleInterval = 200;
    m_service->setResponse("/service/v1/log", slow);
    const std::unique_ptr<PassUpdater> updater = updaterFor(c);
    updater->setReportFailures(true);
    PassUpdateReply *reply = finishedUpdate(
        *updater, signedPackage(passJson(c.webService, serial, QStringLiteral("A1"))));
    QVERIFY(reply->isFinished());
    // The update had already failed with 500. Running out of time during the report must not turn
    // that into TimedOut.
    QCOMPARE(reply->result(), PassUpdater::ServerError);
    QCOMPARE(m_service->requests.size(), 2);
    // The service notices the closed connection a little later, from its event loop, so this check
    // keeps trying instead of looking once.
    QTRY_COMPARE(m_service->abandonedAnswers, 1);
}

void tst_PassUpdater::responseHeaders_data()
{
    QTest::addColumn<TestResponse>("response");
    QTest::addColumn<PassUpdater::Result>("result");
    QTest::addColumn<QString>("reason");
    // Whether the client hangs up before the service has sent it all.
    QTest::addColumn<bool>("hangsUp");

    // 1 << 30 is 1073741824 bytes. At that size a client that collected all headers before
    // checking them would show.
    const qint64 gibibyte = qint64(1) << 30;
    TestResponse oneField;
    oneField.floodHeaderBytes = gibibyte;
    // One endless field never reaches a line end, so a limit checked per finished line would not
    // stop it. The row after it covers many short fields.
    oneField.floodOneField = true;
    QTest::newRow("1 GiB in one field") << oneField << PassUpdater::Refused
                                        << QStringLiteral("headers are larger than 65536") << true;
    TestResponse manyFields;
    manyFields.floodHeaderBytes = gibibyte;
    QTest::newRow("1 GiB in many fields")
        << manyFields << PassUpdater::Refused << QStringLiteral("headers are larger than 65536")
        << true;
    TestResponse justOver;
    // 64 * 1024 is exactly the limit of 65536. The status line and the other headers come on top
    // and take the total just over it.
    justOver.floodHeaderBytes = 64 * 1024;
    // So little is left to send that the service may be done before the client closes, so false
    // here means that hanging up is not checked.
    QTest::newRow("just over 64 KiB") << justOver << PassUpdater::Refused
                                      << QStringLiteral("headers are larger than 65536") << false;
    TestResponse slow;
    slow.headers.append({QByteArray("X-Filler"), QByteArray(2000, 'a')});
    slow.trickleInterval = 50;
    QTest::newRow("headers that do not end within the deadline")
        << slow << PassUpdater::TimedOut << QString() << true;
}

void tst_PassUpdater::responseHeaders()
{
    QFETCH(TestResponse, response);
    QFETCH(PassUpdater::Result, result);
    QFETCH(QString, reason);
    QFETCH(bool, hangsUp);
    Case c;
    c.webService = m_service->url(QStringLiteral("/service"));
    // Leaves room for about 40 pauses of 50 ms in the trickled row.
    c.timeout = 2000;
    const QByteArray old = signedPackage(passJson(c.webService, serial, QStringLiteral("A1")));
    // The body is a good update, so a refusal or a timeout can only be due to the headers.
    response.body = newerSigned(c.webService);
    m_service->setResponse(updatePath(serial), response);
    const QString fileName = m_folder.write(QStringLiteral("headers.pkpass"), old);
    const std::unique_ptr<PassUpdater> updater = updaterFor(c);
    FileUpdate update(updater.get(), fileName, FileUpdate::Options());
    QSignalSpy finished(&update, &FileUpdate::finished);
    update.start();
    QVERIFY(finished.wait(20 * 1000));
    QCOMPARE(update.result(), result);
    QVERIFY2(update.message().contains(reason), qPrintable(update.message()));
    // The client hung up rather than take the rest.
    if (hangsUp)
        QTRY_COMPARE(m_service->abandonedAnswers, 1);
    QCOMPARE(contents(fileName), old);
}

void tst_PassUpdater::answerFraming_data()
{
    // The answer's head; "BODY" stands for the newer pass and "SIZE" for its length in hex.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<PassUpdater::Result>("result");

    // Lines ending in a bare line feed, without the carriage return, are accepted.
    QTest::newRow("bare line feeds")
        << QByteArray("HTTP/1.1 200 OK\nX-A: 1\n\nBODY") << PassUpdater::Updated;
    // The 100 answer is not the final one: it has to be skipped together with its blank line
    // before the real status is read.
    QTest::newRow("interim answer first")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n\r\nBODY")
        << PassUpdater::Updated;
    QTest::newRow("folded field") << QByteArray("HTTP/1.1 200 OK\r\nX-A: 1\r\n 2\r\n\r\nBODY")
                                  << PassUpdater::Updated;
    // There is no reason phrase and no length here. The body then runs until the service closes
    // the connection.
    QTest::newRow("HTTP/1.0 without a reason")
        << QByteArray("HTTP/1.0 200\r\n\r\nBODY") << PassUpdater::Updated;
    // The zeros make the number longer but not larger, so a limit on the count of digits must not
    // reject it.
    QTest::newRow("chunk size with leading zeros")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "00000000000000000SIZE\r\nBODY\r\n0\r\n\r\n")
        << PassUpdater::Updated;
    QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n\r\n")
                              << PassUpdater::ServerError;
    QTest::newRow("status of two digits")
        << QByteArray("HTTP/1.1 20 OK\r\n\r\nBODY") << PassUpdater::ServerError;
    QTest::newRow("field without a name")
        << QByteArray("HTTP/1.1 200 OK\r\n: x\r\n\r\nBODY") << PassUpdater::ServerError;
    QTest::newRow("negative length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nBODY")
        << PassUpdater::ServerError;
    QTest::newRow("chunk size that is no number")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nBODY")
        << PassUpdater::ServerError;
    // Many number parsers accept "0x" in base 16, but a chunk size consists of hex digits alone.
    // The sign in the next row is the same trap for a decimal length.
    QTest::newRow("chunk size with a prefix")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0xSIZE\r\nBODY")
        << PassUpdater::ServerError;
    QTest::newRow("length with a sign")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: +12\r\n\r\nBODY")
        << PassUpdater::ServerError;
    // ffffffffffff is 281474976710655, a well-formed number. The answer is therefore refused for
    // its size and not reported as malformed.
    QTest::newRow("chunk size beyond any bound") << QByteArray(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
        "ffffffffffff\r\nBODY") << PassUpdater::Refused;
    // The size line never ends. The client has to give up on it instead of collecting digits for
    // as long as they come.
    QTest::newRow("endless chunk-size line")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
            + QByteArray(4096, '1')
        << PassUpdater::ServerError;
    // The connection closes long before the 999999 declared bytes have arrived. A package cut
    // short must count as a network failure, not as an update.
    QTest::newRow("body cut short")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 999999\r\n\r\nBODY")
        << PassUpdater::NetworkError;
    QTest::newRow("no head at all") << QByteArray("\r\n\r\n") << PassUpdater::ServerError;
}

void tst_PassUpdater::answerFraming()
{
    QFETCH(QByteArray, answer);
    QFETCH(PassUpdater::Result, result);
    Case c;
    c.webService = m_service->url(QStringLiteral("/service"));
    const QByteArray newer = newerSigned(c.webService);
    TestResponse response;
    // SIZE is replaced before BODY. The other way round, the package would already be in place,
    // and a chance "SIZE" among its binary bytes would be replaced too. For a package of 5000
    // bytes the hex size is 1388.
    response.raw
        = answer.replace("SIZE", QByteArray::number(newer.size(), 16)).replace("BODY", newer);
    m_service->setResponse(updatePath(serial), response);
    const std::unique_ptr<PassUpdater> updater = updaterFor(c);
    PassUpdateReply *reply = finishedUpdate(
        *updater, signedPackage(passJson(c.webService, serial, QStringLiteral("A1"))));
    // QVERIFY2 instead of QCOMPARE, so that a failure prints the updater's own explanation.
    QVERIFY2(reply->result() == result, qPrintable(reply->message()));
    QCOMPARE(reply->package().isEmpty(), result != PassUpdater::Updated);
}

void tst_PassUpdater::backupAndDryRun()
{
    Case c;
    c.webService = m_service->url(QStringLiteral("/service"));
    const QByteArray old = signedPackage(passJson(c.webService, serial, QStringLiteral("A1")));
    const QByteArray newer = newerSigned(c.webService);
    m_service->setResponse(updatePath(serial), ok(newer));
    const std::unique_ptr<PassUpdater> updater = updaterFor(c);
    const QString fileName = m_folder.write(QStringLiteral("backup.pkpass"), old);
    // Both runs work on the same file with the same updater, and both must report Updated, the dry
    // run included.
    const auto run = [&](FileUpdate::Options options) {
        FileUpdate update(updater.get(), fileName, options);
        QSignalSpy finished(&update, &FileUpdate::finished);
        update.start();
        QVERIFY(finished.wait(20 * 1000));
        QCOMPARE(update.outcome(), FileUpdate::Updated);
    };

    FileUpdate::Options dryRun;
    dryRun.dryRun = true;
    // Asking for a backup as well shows that the dry run wins: neither the file nor its backup may
    // be written.
    dryRun.backup = true;
    run(dryRun);
    QCOMPARE(contents(fileName), old);
    QVERIFY(!QFile::exists(TessaryFiles::backupName(fileName)));

    // The pass holds a token: the backup is as private as the file it copies.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // Set after the dry run and before the real one, because replacing a file can easily give the
    // new one default permissions.
    QVERIFY(QFile::setPermissions(fileName, ownerOnly));
    FileUpdate::Options backup;
    backup.backup = true;
    run(backup);
    QCOMPARE(contents(fileName), newer);
    QCOMPARE(contents(TessaryFiles::backupName(fileName)), old);
    // The owner, group and other bits; the user bits say what this process may do.
    const QFile::Permissions mode(0xf0ff);
    // Owner read and write are 0x6000 in Qt. For the owner, permissions() adds the user bits
    // 0x0600, and 0x6600 & 0xf0ff gives 0x6000 again.
    QCOMPARE(QFile::permissions(fileName) & mode, ownerOnly);
    QCOMPARE(QFile::permissions(TessaryFiles::backupName(fileName)) & mode, ownerOnly);
}

void tst_PassUpdater::backupReplacesALink_data()
{
    // Where FILE~ points; the target starts with these bytes, or does not exist when empty.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("targetBytes");

    QTest::newRow("link to a file elsewhere")
        << QStringLiteral("elsewhere.txt") << QByteArray("someone else's file");
    QTest::newRow("dangling link") << QStringLiteral("created-through-the-link") << QByteArray();
}

void tst_PassUpdater::backupReplacesALink()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, targetBytes);
    Case c;
    c.webService = m_service->url(QStringLiteral("/service"));
    const QByteArray old = signedPackage(passJson(c.webService, serial, QStringLiteral("A1")));
    const QByteArray newer = newerSigned(c.webService);
    m_service->setResponse(updatePath(serial), ok(newer));
    const std::unique_ptr<PassUpdater> updater = updaterFor(c);
    const QString fileName = m_folder.write(QStringLiteral("linked.pkpass"), old);
    const QString backup = TessaryFiles::backupName(fileName);
    const QString targetPath = m_folder.filePath(target);
    // A link or file left from the row before would make QFile::link() fail. Removing a link takes
    // away the link itself and not its target.
    QFile::remove(backup);
    QFile::remove(targetPath);
    if (!targetBytes.isEmpty())
        m_folder.write(target, targetBytes);
    // The second argument is the name of the new link, so the backup's name now leads to the
    // target.
    QVERIFY(QFile::link(targetPath, backup));

    FileUpdate::Options options;
    options.backup = true;
    FileUpdate update(updater.get(), fileName, options);
    QSignalSpy finished(&update, &FileUpdate::finished);
    update.start();
    QVERIFY(finished.wait(20 * 1000));
    QCOMPARE(update.outcome(), FileUpdate::Updated);

    // Needed besides the comparison of contents, since contents() gives the same empty result for
    // a missing file. For the dangling link it shows that nothing was created at the other end.
    QCOMPARE(QFileInfo::exists(targetPath), !targetBytes.isEmpty());
    QCOMPARE(contents(targetPath), targetBytes);
    // The link has to be replaced by a regular file. Writing through it would have put the pass,
    // with its token, at the target.
    QVERIFY(!QFileInfo(backup).isSymLink());
    QCOMPARE(contents(backup), old);
    QCOMPARE(contents(fileName), newer);
}

void tst_PassUpdater::abort()
{
    Case c;
    c.webService = m_service->url(QStringLiteral("/service"));
    TestResponse hang;
    hang.hang = true;
    m_service->setResponse(updatePath(serial), hang);
    const std::unique_ptr<PassUpdater> updater = updaterFor(c);
    PassUpdateReply *reply
        = updater->update(signedPackage(passJson(c.webService, serial, QStringLiteral("A1"))));
    QSignalSpy finished(reply, &PassUpdateReply::finished);
    // Waits until the request has arrived, so that abort() meets an update under way and not one
    // still connecting.
    QTRY_COMPARE(m_service->requests.size(), 1);
    QVERIFY(!reply->isFinished());
    QCOMPARE(reply->result(), PassUpdater::Pending);
    reply->abort();
    // Checked without returning to the event loop, so abort() has to emit finished before it
    // returns.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(reply->result(), PassUpdater::NetworkError);
    reply->abort();
    // A second abort on a finished reply changes nothing; a repeated signal would make callers
    // handle the same update twice.
    QCOMPARE(finished.size(), 1);
}

void tst_PassUpdater::changeMessages_data()
{
    QTest::addColumn<QJsonArray>("oldFields");
    QTest::addColumn<QJsonArray>("newFields");
    QTest::addColumn<QStringList>("messages");

    const auto field = [](const char *key, const QJsonValue &value, const char *message) {
        QJsonObject object {
            {QStringLiteral("key"), QLatin1String(key)}, {QStringLiteral("value"), value}};
        // With a null message the key is left out altogether, which is how a field without a
        // change message looks in a pass.
        if (message)
            object.insert(QStringLiteral("changeMessage"), QLatin1String(message));
        return object;
    };
    QTest::newRow("changed value") << QJsonArray {field("gate", QStringLiteral("A1"), "Gate %@")}
                                   << QJsonArray {field("gate", QStringLiteral("B7"), "Gate %@")}
                                   << QStringList {QStringLiteral("Gate B7")};
    // The old field has no message, so the text must come from the new one. The new value takes
    // the place of both "%@".
    QTest::newRow("every placeholder")
        << QJsonArray {field("gate", QStringLiteral("A1"), nullptr)}
        << QJsonArray {field("gate", QStringLiteral("B7"), "%@, now %@")}
        << QStringList {QStringLiteral("B7, now B7")};
    QTest::newRow("number shown as displayed")
        << QJsonArray {field("points", 10, nullptr)}
        << QJsonArray {field("points", 250, "You have %@ points")}
        << QStringList {QStringLiteral("You have 250 points")};
    QTest::newRow("same value") << QJsonArray {field("gate", QStringLiteral("A1"), "Gate %@")}
                                << QJsonArray {field("gate", QStringLiteral("A1"), "Gate %@")}
                                << QStringList();
    QTest::newRow("no change message")
        << QJsonArray {field("gate", QStringLiteral("A1"), nullptr)}
        << QJsonArray {field("gate", QStringLiteral("B7"), nullptr)} << QStringList();
    // The field has no old value to compare with, so its appearance is not announced even though
    // it has a message.
    QTest::newRow("new field") << QJsonArray()
                               << QJsonArray {field("gate", QStringLiteral("B7"), "Gate %@")}
                               << QStringList();
    // Field b keeps its value and is skipped. The messages for a and c follow the order of the
    // fields in the pass.
    QTest::newRow("two of three changed, in order")
        << QJsonArray {field("a", QStringLiteral("1"), "A %@"),
               field("b", QStringLiteral("1"), "B %@"), field("c", QStringLiteral("1"), "C %@")}
        << QJsonArray {field("a", QStringLiteral("2"), "A %@"),
               field("b", QStringLiteral("1"), "B %@"), field("c", QStringLiteral("2"), "C %@")}
        << QStringList {QStringLiteral("A 2"), QStringLiteral("C 2")};
}

void tst_PassUpdater::changeMessages()
{
    QFETCH(QJsonArray, oldFields);
    QFETCH(QJsonArray, newFields);
    QFETCH(QStringList, messages);

    // Wraps the fields as back fields of an otherwise generic pass and reads the package back, so
    // the comparison works on parsed passes, not on raw JSON.
    const auto pass = [](const QJsonArray &fields) {
        return requirePass(passPackage(genericPass(
            {{QStringLiteral("generic"), QJsonObject {{QStringLiteral("backFields"), fields}}}})));
    };
    // Called on the class, without an updater or a service. The two passes are temporaries that
    // live until the comparison is done.
    QCOMPARE(PassUpdater::changeMessages(*pass(oldFields), *pass(newFields)), messages);
}

// Provides the event loop that the network replies and signal spies need, without a graphical
// session.
QTEST_GUILESS_MAIN(tst_PassUpdater)
#include "tst_passupdater.moc"
