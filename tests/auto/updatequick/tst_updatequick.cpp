// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "testfolder.h"
#include "testwebservice.h"
#include "updatefixtures.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace UpdateFixture;

// Drives the QML type PassUpdate against a local web service, using nothing but its properties,
// start, cancel and the finished signal. initTestCase must come first, as it starts the service
// and writes the CA files that the QML snippets name. Each test then sets the service's response
// for the update path of its own serial number, writes an old package into the shared folder,
// creates the object and compares its status and the bytes left in the file. The serial numbers
// differ between the tests, so a response set by one does not answer another.
class tst_UpdateQuick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void update_data();
    void update();
    void cancelAndStartAgain();
    void trustAndPlaces_data();
    void trustAndPlaces();

private:
    // A PassUpdate made by a QML file in the test folder, whose relative URLs resolve there.
    std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &properties);

    // Declared before the service that is built from it, so it is destroyed after the service.
    TestCertificateAuthority m_authority;
    // Null until initTestCase. One service serves the whole run, so its request list carries over
    // from test to test, and a test that counts requests has to take a starting value.
    std::unique_ptr<TestWebService> m_service;
    TestFolder m_folder;
};

void tst_UpdateQuick::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_service = std::make_unique<TestWebService>(m_authority);
    QVERIFY(!m_folder.write(QStringLiteral("ca.pem"), m_authority.caPem()).isEmpty());
    // Present and readable but holding no certificate, unlike missing.pem in the data rows, which
    // is not written at all.
    QVERIFY(!m_folder.write(QStringLiteral("empty.pem"), QByteArray("no certificate")).isEmpty());
}

// The properties are QML source pasted between the braces, so several are separated by semicolons.
// The result is null when the QML does not compile, with the reason printed as a warning. The
// caller owns the object and must destroy it before the engine.
std::unique_ptr<QObject> tst_UpdateQuick::create(QQmlEngine &engine, const QByteArray &properties)
{
    QQmlComponent component(&engine);
    // update.qml need not exist on disk: the source comes from memory, and the URL is just the
    // base against which a name such as ca.pem is resolved.
    component.setData("import Tessary.Update\nPassUpdate { " + properties + " }",
        QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("update.qml"))));
    std::unique_ptr<QObject> update(component.create());
    if (!update)
        qWarning() << component.errorString();
    return update;
}

void tst_UpdateQuick::update_data()
{
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("changes");

    QTest::newRow("newer pass") << 200 << "Updated"
                                << QStringList {QStringLiteral("Gate changed to B7")};
    QTest::newRow("not modified") << 304 << "UpToDate" << QStringList();
    QTest::newRow("server error") << 500 << "Error" << QStringList();
}

void tst_UpdateQuick::update()
{
    QFETCH(int, httpStatus);
    QFETCH(QString, status);
    QFETCH(QStringList, changes);

    const QUrl webService = m_service->url(QStringLiteral("/service"));
    // Both packages have the serial number Q and differ in the last argument, A1 against B7, which
    // is why the row for 200 expects exactly one change message.
    const QByteArray old
        = unsignedPackage(passJson(webService, QStringLiteral("Q"), QStringLiteral("A1")));
    const QByteArray newer
        = unsignedPackage(passJson(webService, QStringLiteral("Q"), QStringLiteral("B7")));
    TestResponse response;
    response.status = httpStatus;
    if (httpStatus == 200)
        response.body = newer;
    m_service->setResponse(updatePath(QStringLiteral("Q")), response);
    const QString fileName = m_folder.write(QStringLiteral("quick.pkpass"), old);

    // Declared before the object created from it, so that the object goes first when the test
    // returns.
    QQmlEngine engine;
    const std::unique_ptr<QObject> update = create(engine, "caFile: \"ca.pem\"");
    QVERIFY(update);
    QVERIFY(update->setProperty("source", QUrl::fromLocalFile(fileName)));
    // Setting the source does not begin an update; that takes the call to start.
    QCOMPARE(update->property("status").toString(), QStringLiteral("Null"));
    // The test knows the object as a plain QObject, so it connects by signal name and calls by
    // method name.
    QSignalSpy finished(update.get(), SIGNAL(finished()));
    QVERIFY(QMetaObject::invokeMethod(update.get(), "start"));
    // Compared before control returns to the event loop, so start itself has to set the status.
    QCOMPARE(update->property("status").toString(), QStringLiteral("Running"));
    QVERIFY(finished.wait(20 * 1000));

    QCOMPARE(update->property("status").toString(), status);
    QCOMPARE(update->property("changeMessages").toStringList(), changes);
    // Both sides are booleans: the error string must be filled for Error and empty for the other
    // two. With 500 this compares false with false.
    QCOMPARE(
        update->property("errorString").toString().isEmpty(), status != QLatin1String("Error"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A byte for byte comparison. Only 200 may replace the file; after 304 or 500 it must still
    // hold the old package.
    QCOMPARE(file.readAll(), httpStatus == 200 ? newer : old);
}

void tst_UpdateQuick::cancelAndStartAgain()
{
    const QUrl webService = m_service->url(QStringLiteral("/service"));
    const QByteArray old
        = unsignedPackage(passJson(webService, QStringLiteral("H"), QStringLiteral("A1")));
    TestResponse hang;
    // Keeps the request pending, so that cancel meets an update that is really under way.
    hang.hang = true;
    m_service->setResponse(updatePath(QStringLiteral("H")), hang);
    const QString fileName = m_folder.write(QStringLiteral("cancel.pkpass"), old);

    QQmlEngine engine;
    const std::unique_ptr<QObject> update = create(engine, "caFile: \"ca.pem\"");
    QVERIFY(update);
    update->setProperty("source", QUrl::fromLocalFile(fileName));
    QSignalSpy finished(update.get(), SIGNAL(finished()));
    // Starting values, because the service may have answered earlier tests already.
    const qsizetype requestsBefore = m_service->requests.size();
    const qsizetype connectionsBefore = m_service->openConnections();
    QVERIFY(QMetaObject::invokeMethod(update.get(), "start"));
    // Cancelling before the request has arrived would show nothing about abandoning it.
    QTRY_COMPARE(m_service->requests.size(), requestsBefore + 1);
    QVERIFY(QMetaObject::invokeMethod(update.get(), "cancel"));
    QCOMPARE(update->property("status").toString(), QStringLiteral("Null"));
    // A cancelled run does not announce itself. The same spy is used for the second run, so the
    // signal awaited there cannot be a leftover of the first.
    QCOMPARE(finished.size(), 0);
    // The request is abandoned, not left waiting for the service.
    QTRY_COMPARE(m_service->openConnections(), connectionsBefore);

    TestResponse notModified;
    notModified.status = 304;
    // Replaces the hanging response on the same path, so the second start of the same object can
    // complete.
    m_service->setResponse(updatePath(QStringLiteral("H")), notModified);
    QVERIFY(QMetaObject::invokeMethod(update.get(), "start"));
    QVERIFY(finished.wait(20 * 1000));
    QCOMPARE(update->property("status").toString(), QStringLiteral("UpToDate"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

void tst_UpdateQuick::trustAndPlaces_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<bool>("https");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("test CA and file beside the QML file")
        << QByteArray("caFile: \"ca.pem\"; source: \"places.pkpass\"") << true << "UpToDate"
        << QString();
    QTest::newRow("test CA not trusted")
        << QByteArray("source: \"places.pkpass\"") << true << "Error"
        << "certificate";
    // The expected text holds the full path, which shows that the relative name was resolved
    // against the folder of the QML file.
    QTest::newRow("CA file without a certificate")
        << QByteArray("caFile: \"empty.pem\"; source: \"places.pkpass\"") << true << "Error"
        << QStringLiteral("No certificate in ")
            + QDir::toNativeSeparators(m_folder.filePath(QStringLiteral("empty.pem")));
    QTest::newRow("CA file missing")
        << QByteArray("caFile: \"missing.pem\"; source: \"places.pkpass\"") << true << "Error"
        << "No certificate in ";
    // Nothing listens there: getting as far as connecting shows plain HTTP was allowed.
    QTest::newRow("local HTTP refused by default")
        << QByteArray("source: \"places.pkpass\"") << false << "Error"
        << "does not use HTTPS";
    // This row ends in Error as well, since no service answers; trustAndPlaces tells it from a
    // refusal by the missing word HTTPS.
    QTest::newRow("local HTTP allowed")
        << QByteArray("allowLocalHttp: true; source: \"places.pkpass\"") << false << "Error"
        << QString();
}

void tst_UpdateQuick::trustAndPlaces()
{
    QFETCH(QByteArray, properties);
    QFETCH(bool, https);
    QFETCH(QString, status);
    QFETCH(QString, message);

    QUrl webService = m_service->url(QStringLiteral("/service"));
    if (!https) {
        // Scheme and port change together: the test service speaks HTTPS, so plain HTTP is pointed
        // at a port where the connection fails.
        webService.setScheme(QStringLiteral("http"));
        webService.setPort(closedLocalPort());
    }
    const QByteArray old
        = unsignedPackage(passJson(webService, QStringLiteral("P"), QStringLiteral("A1")));
    TestResponse notModified;
    notModified.status = 304;
    m_service->setResponse(updatePath(QStringLiteral("P")), notModified);
    const QString fileName = m_folder.write(QStringLiteral("places.pkpass"), old);

    QQmlEngine engine;
    const std::unique_ptr<QObject> update = create(engine, properties);
    QVERIFY(update);
    // The rows give the bare name places.pkpass, and reading the property back shows it already
    // made absolute.
    QCOMPARE(update->property("source").toUrl(), QUrl::fromLocalFile(fileName));
    // The spy must exist before start, because a failure found at once emits the signal inside
    // that call.
    QSignalSpy finished(update.get(), SIGNAL(finished()));
    QVERIFY(QMetaObject::invokeMethod(update.get(), "start"));
    // A CA file that cannot be read fails at once.
    if (finished.isEmpty())
        QVERIFY(finished.wait(20 * 1000));
    // One signal per run, whether it came during start or later.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(update->property("status").toString(), status);
    const QString error = update->property("errorString").toString();
    QVERIFY2(error.contains(message), qPrintable(error));
    if (!https && update->property("allowLocalHttp").toBool())
        QVERIFY2(!error.contains(QStringLiteral("HTTPS")), qPrintable(error));
}

QTEST_GUILESS_MAIN(tst_UpdateQuick)
#include "tst_updatequick.moc"
