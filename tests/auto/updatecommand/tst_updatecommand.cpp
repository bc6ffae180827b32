// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "testfolder.h"
#include "testwebservice.h"
#include "updatefixtures.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <sys/xattr.h>

#include <memory>

using namespace UpdateFixture;

namespace {

// The passes are unsigned: the tool's checker judges signatures by the system's trust, which a
// test signer is not part of; the updater's tests cover signed passes.
struct Run
{
    // Differs from 0, 1 and 2, the codes the tests expect, so a Run that was not filled in matches
    // none of them.
    int exitCode = -1;
    QString out;
    QString err;
};

// A file that can't be opened reads as empty, the same as an empty file. Comparisons with the
// bytes of a written pass therefore also fail when the file is gone.
QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_UpdateCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase() once before the tests and init() before each test function and
    // each data row. The slots ending in _data supply the rows for the slot of the same name.
    void initTestCase();
    void init();
    void severalFiles();
    void dryRunAndBackup();
    void untrustedServer();
    void unsignedUpdateOfSignedPass();
    void reportFailures();
    void outputIsTerminalSafe();
    void lastModifiedIsKept();
    void onlyRegularFiles_data();
    void onlyRegularFiles();
    void usage_data();
    void usage();

private:
    // With trust, the arguments are preceded by --ca and the test authority's certificate; without
    // it they reach the tool as given.
    Run run(const QStringList &arguments, bool trust = true);
    QString writePass(const QString &name, const QString &serial, const QString &gate);
    void serve(const QString &serial, int status, const QString &gate = QString());

    TestCertificateAuthority m_authority;
    // Built in initTestCase() from m_authority. It is declared after the authority, so it is
    // destroyed first.
    std::unique_ptr<TestWebService> m_service;
    TestFolder m_folder;
    QString m_caFile;
};

void tst_UpdateCommand::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_service = std::make_unique<TestWebService>(m_authority);
    m_caFile = m_folder.write(QStringLiteral("ca.pem"), m_authority.caPem());
}

void tst_UpdateCommand::init()
{
    // All tests share one service, and several count its requests or index them from 0, so
    // leftovers from an earlier test would break those checks.
    m_service->clear();
}

Run tst_UpdateCommand::run(const QStringList &arguments, bool trust)
{
    QProcess process;
    process.setProgram(QStringLiteral(TESSARY_UPDATE_PATH));
    process.setArguments(
        trust ? QStringList {QStringLiteral("--ca"), m_caFile} + arguments : arguments);
    // The spy has to exist before start(), or a finished signal sent early would be missed and the
    // wait would run to its limit.
    QSignalSpy finished(&process, &QProcess::finished);
    process.start();
    // The web service answers from this thread's event loop, so the wait must run it.
    if (!finished.wait(60 * 1000))
        qWarning("tessary-update did not finish");
    return Run {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError())};
}

// The pass points at the local service, and its serial is the link to serve(): a test uses the
// same serial in both to decide what the tool gets for this file.
QString tst_UpdateCommand::writePass(
    const QString &name, const QString &serial, const QString &gate)
{
    return m_folder.write(
        name, unsignedPackage(passJson(m_service->url(QStringLiteral("/service")), serial, gate)));
}

// Sets the answer for one serial's update path. Without a gate the body stays empty, as for 304,
// 410 or 500; with one, the body is a whole new pass. A later call for the same serial changes the
// answer between two runs.
void tst_UpdateCommand::serve(const QString &serial, int status, const QString &gate)
{
    TestResponse response;
    response.status = status;
    if (!gate.isEmpty())
        response.body
            = unsignedPackage(passJson(m_service->url(QStringLiteral("/service")), serial, gate));
    m_service->setResponse(updatePath(serial), response);
}

void tst_UpdateCommand::severalFiles()
{
    const QString updated
        = writePass(QStringLiteral("updated.pkpass"), QStringLiteral("U"), QStringLiteral("A1"));
    const QString failing
        = writePass(QStringLiteral("failing.pkpass"), QStringLiteral("F"), QStringLiteral("A1"));
    const QString current
        = writePass(QStringLiteral("current.pkpass"), QStringLiteral("C"), QStringLiteral("A1"));
    QJsonObject plain = passJson(QUrl(), QStringLiteral("P"), QStringLiteral("A1"));
    // The key is removed rather than left with an empty URL, so that the pass names no service at
    // all.
    plain.remove(QStringLiteral("webServiceURL"));
    const QString without = m_folder.write(QStringLiteral("plain.pkpass"), unsignedPackage(plain));
    const QByteArray failingBefore = contents(failing);
    const QByteArray currentBefore = contents(current);
    const QByteArray withoutBefore = contents(without);
    serve(QStringLiteral("U"), 200, QStringLiteral("B7"));
    serve(QStringLiteral("F"), 410);
    serve(QStringLiteral("C"), 304);

    // The failing file is second on purpose of the check: the two after it must still be handled,
    // while the exit code becomes 1 for the whole run.
    const Run result = run({updated, failing, current, without});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out,
        updated + QStringLiteral(": updated: Gate changed to B7\n") + current
            + QStringLiteral(": up to date\n") + without
            + QStringLiteral(": skipped: The pass names no web service\n"));
    // Failures go to standard error with the program's name in front; the other outcomes, skipped
    // files included, go to standard output in argument order.
    QCOMPARE(result.err,
        QStringLiteral("tessary-update: ") + failing
            + QStringLiteral(": not found: The web service no longer has the pass\n"));
    // Four files but three requests: the pass without a web service causes none.
    QCOMPARE(m_service->requests.size(), 3);
    QCOMPARE(contents(failing), failingBefore);
    QCOMPARE(contents(current), currentBefore);
    QCOMPARE(contents(without), withoutBefore);
    // Reads the gate back from the file, since the printed line alone would not prove that the new
    // pass was written.
    QCOMPARE(requirePass(contents(updated))->field(QStringLiteral("gate")).valueDisplayString(),
        QStringLiteral("B7"));

    // Nothing went to the issuers' logs without --report-failures.
    for (const TestRequest &request : std::as_const(m_service->requests))
        QCOMPARE(request.method, QByteArray("GET"));

    // Every file updated or up to date: success.
    serve(QStringLiteral("U"), 304);
    // The 304 set for C above still holds, so both files are now up to date.
    const Run again = run({updated, current});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.err, QString());
}

void tst_UpdateCommand::dryRunAndBackup()
{
    const QString file
        = writePass(QStringLiteral("ticket.pkpass"), QStringLiteral("D"), QStringLiteral("A1"));
    const QByteArray before = contents(file);
    serve(QStringLiteral("D"), 200, QStringLiteral("B7"));

    // With --dry-run, even --backup must leave no trace: the change is reported, but neither the
    // pass nor a copy beside it is written.
    const Run dry = run({QStringLiteral("--dry-run"), QStringLiteral("--backup"), file});
    QCOMPARE(dry.exitCode, 0);
    QCOMPARE(dry.out, file + QStringLiteral(": would be updated: Gate changed to B7\n"));
    QCOMPARE(contents(file), before);
    QVERIFY(!QFile::exists(file + u'~'));

    // The dry run left gate A1 in place, so the same answer is still a change here, and the
    // backup, named ticket.pkpass~, must hold the bytes from before it.
    const Run real = run({QStringLiteral("--backup"), file});
    QCOMPARE(real.exitCode, 0);
    QCOMPARE(contents(file + u'~'), before);
    QVERIFY(contents(file) != before);
}

void tst_UpdateCommand::untrustedServer()
{
    const QString file
        = writePass(QStringLiteral("untrusted.pkpass"), QStringLiteral("T"), QStringLiteral("A1"));
    const QByteArray before = contents(file);
    serve(QStringLiteral("T"), 200, QStringLiteral("B7"));
    // A valid update is on offer, but without --ca the tool has no reason to accept the test
    // authority, so the refusal must come from the TLS check and leave the file alone.
    const Run result = run({file}, false);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(QLatin1String(": refused: The server's TLS certificate")),
        qPrintable(result.err));
    QCOMPARE(contents(file), before);
}

void tst_UpdateCommand::unsignedUpdateOfSignedPass()
{
    const QUrl service = m_service->url(QStringLiteral("/service"));
    // Built directly because writePass() makes unsigned passes. The update sent by serve() is
    // unsigned, and that mismatch is what must be refused.
    const QByteArray before
        = signedPackage(passJson(service, QStringLiteral("G"), QStringLiteral("A1")));
    const QString file = m_folder.write(QStringLiteral("signed.pkpass"), before);
    serve(QStringLiteral("G"), 200, QStringLiteral("B7"));
    const Run result = run({file});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(QLatin1String(": refused: The update of a signed pass")),
        qPrintable(result.err));
    QCOMPARE(contents(file), before);
}

void tst_UpdateCommand::reportFailures()
{
    const QString file
        = writePass(QStringLiteral("reported.pkpass"), QStringLiteral("R"), QStringLiteral("A1"));
    serve(QStringLiteral("R"), 500);
    TestResponse accepted;
    // The log path lies under the /service URL that the pass names.
    m_service->setResponse("/service/v1/log", accepted);
    const Run result = run({QStringLiteral("--report-failures"), file});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(m_service->requests.size(), 2);
    // The size check above returns from the test on failure, so index 1 exists here. Request 0 is
    // the update that got the 500; the report follows it.
    const TestRequest &log = m_service->requests.at(1);
    QCOMPARE(log.method, QByteArray("POST"));
    QCOMPARE(log.path, QByteArray("/service/v1/log"));
    QVERIFY(log.body.startsWith("{\"logs\":["));
    // The report goes to the web service's log, and token must not end up there.
    QVERIFY(!log.body.contains(token.toUtf8()));
}

void tst_UpdateCommand::outputIsTerminalSafe()
{
    const QUrl service = m_service->url(QStringLiteral("/service"));
    // The name holds an escape sequence that would set a terminal's title if printed raw.
    const QString file = m_folder.write(QStringLiteral("escape\x1b]0;title\x07.pkpass"),
        unsignedPackage(passJson(service, QStringLiteral("E"), QStringLiteral("A1"))));
    TestResponse response;
    // The gate comes from the server: its sequence would clear the screen, and its newline could
    // fake a further line of output.
    response.body = unsignedPackage(
        passJson(service, QStringLiteral("E"), QStringLiteral("\x1b[2J\nGate B7")));
    m_service->setResponse(updatePath(QStringLiteral("E")), response);
    const Run result = run({file});
    QCOMPARE(result.exitCode, 0);
    // Control characters must come out as visible text: 0x1b as \e, 0x07 as \x07, and the newline
    // inside the gate as a backslash and n. The one real newline is the tool's own line end.
    QCOMPARE(result.out,
        m_folder.path()
            + QStringLiteral("/escape\\e]0;title\\x07.pkpass: updated: "
                             "Gate changed to \\e[2J\\nGate B7\n"));
}

void tst_UpdateCommand::lastModifiedIsKept()
{
    const QString file
        = writePass(QStringLiteral("dated.pkpass"), QStringLiteral("M"), QStringLiteral("A1"));
    // Tries out the file system with an attribute of its own; where that fails the test is
    // skipped, not failed.
    if (setxattr(QFile::encodeName(file).constData(), "user.tessary.test", "1", 1, 0) != 0)
        QSKIP("the test folder's file system keeps no extended attributes");
    TestResponse response;
    // Built by hand because serve() sets no headers.
    response.body = unsignedPackage(passJson(
        m_service->url(QStringLiteral("/service")), QStringLiteral("M"), QStringLiteral("B7")));
    response.headers.append(
        {QByteArray("Last-Modified"), QByteArray("Tue, 01 Dec 2026 10:00:00 GMT")});
    m_service->setResponse(updatePath(QStringLiteral("M")), response);
    QCOMPARE(run({file}).exitCode, 0);
    serve(QStringLiteral("M"), 304);
    const Run second = run({file});
    QCOMPARE(second.out, file + QStringLiteral(": up to date\n"));
    QCOMPARE(m_service->requests.size(), 2);
    // The first run has no date to send. The second is a new process, so the date it sends must
    // have been kept outside the first one, and must match the server's text exactly.
    QVERIFY(!m_service->requests.at(0).headers.contains("if-modified-since"));
    QCOMPARE(m_service->requests.at(1).headers.value("if-modified-since"),
        QByteArray("Tue, 01 Dec 2026 10:00:00 GMT"));
}

void tst_UpdateCommand::onlyRegularFiles_data()
{
    QTest::addColumn<QString>("name");

    // Both rows would hang a tool that simply opened and read its argument: /dev/zero has no end,
    // and opening a FIFO for reading blocks until a writer comes.
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
    QTest::newRow("FIFO without a writer") << QStringLiteral("waits.pkpass");
}

void tst_UpdateCommand::onlyRegularFiles()
{
    QFETCH(QString, name);
    const QString path = m_folder.filePath(name);
    if (name == QLatin1String("waits.pkpass") && !QFile::exists(path))
        QVERIFY(m_folder.makeFifo(name));
    const Run result = run({path});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(QLatin1String("not a regular file")), qPrintable(result.err));
    // The file must be turned down before the web service is contacted.
    QVERIFY(m_service->requests.isEmpty());
}

void tst_UpdateCommand::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    // Code 2 stands for a command line or set-up the tool can't work with, 1 for a pass file that
    // failed, and 0 for success, which includes --help.
    QTest::newRow("no file") << QStringList() << 2;
    QTest::newRow("unknown option")
        << QStringList {QStringLiteral("--frobnicate"), QStringLiteral("x")} << 2;
    QTest::newRow("unreadable CA file") << QStringList {QStringLiteral("--ca"),
        QStringLiteral("/nonexistent/ca.pem"), QStringLiteral("x")}
                                        << 2;
    QTest::newRow("missing pass file")
        << QStringList {QStringLiteral("/nonexistent/x.pkpass")} << 1;
    QTest::newRow("help") << QStringList {QStringLiteral("--help")} << 0;
}

void tst_UpdateCommand::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    // Run without the added --ca, so that the "no file" row is really an empty command line and
    // the CA row has just its own, unreadable file.
    const Run result = run(arguments, false);
    QCOMPARE(result.exitCode, exitCode);
    if (exitCode == 2)
        QVERIFY(result.err.startsWith(QLatin1String("tessary-update: ")));
}

// Needs no display, yet still provides the application object for the event loop that run() waits
// in.
QTEST_GUILESS_MAIN(tst_UpdateCommand)
#include "tst_updatecommand.moc"
