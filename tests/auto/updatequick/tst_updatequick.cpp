// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "testfolder.h"
#include "testwebservice.h"
#include "updatefixtures.h"

#include <QtCore/QFile>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace UpdateFixture;

// Tests the QML type PassUpdate from outside: a component is built from a string, and its object
// is driven through property names and invokeMethod(), without the type's C++ header. Service and
// updater share this thread's event loop, so an update moves on only while a test waits.
class tst_UpdateQuick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void update_data();
    void update();
    void cancelAndStartAgain();

private:
    // Declared before m_service so that it outlives the service built from it.
    TestCertificateAuthority m_authority;
    std::unique_ptr<TestWebService> m_service;
    TestFolder m_folder;
};

void tst_UpdateQuick::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_service = std::make_unique<TestWebService>(m_authority);
    // QML has no say in trust: the application's default configuration decides.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The authority is added to a copy of the default configuration, so the certificates trusted
    // before stay in it. The setting holds for the whole process and has to be made before the
    // first request.
    configuration.addCaCertificate(m_authority.caCertificate());
    QSslConfiguration::setDefaultConfiguration(configuration);
}

// One row for each way an update can end. An HTTP status other than 200 leaves the list of changes
// empty.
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
    const QByteArray old
        = unsignedPackage(passJson(webService, QStringLiteral("Q"), QStringLiteral("A1")));
    const QByteArray newer
        = unsignedPackage(passJson(webService, QStringLiteral("Q"), QStringLiteral("B7")));
    // The newer pass is sent with 200 alone; for 304 and 500 the body stays empty.
    TestResponse response;
    response.status = httpStatus;
    if (httpStatus == 200)
        response.body = newer;
    m_service->setResponse(updatePath(QStringLiteral("Q")), response);
    // The old pass is written again for each row under the same name, so an update made by the row
    // before has no effect on this one.
    const QString fileName = m_folder.write(QStringLiteral("quick.pkpass"), old);

    // The engine is declared first and so destroyed last, after the component and the object
    // created from it.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Tessary.Update\nPassUpdate { }", QUrl());
    // create() returns null when the import or the text has an error; the check below then prints
    // the component's reason.
    const std::unique_ptr<QObject> update(component.create());
    QVERIFY2(update, qPrintable(component.errorString()));
    QVERIFY(update->setProperty("source", QUrl::fromLocalFile(fileName)));
    QCOMPARE(update->property("status").toString(), QStringLiteral("Null"));
    // The object is known only as a QObject, so the signal is named by the string-based macro and
    // found through the meta-object.
    QSignalSpy finished(update.get(), SIGNAL(finished()));
    QVERIFY(QMetaObject::invokeMethod(update.get(), "start"));
    // The call returns before any event is handled, so the reply cannot have arrived yet and the
    // status must be Running.
    QCOMPARE(update->property("status").toString(), QStringLiteral("Running"));
    QVERIFY(finished.wait(20 * 1000));

    QCOMPARE(update->property("status").toString(), status);
    QCOMPARE(update->property("changeMessages").toStringList(), changes);
    // Holds in both directions: an error must have a text, and the other outcomes must have none.
    QCOMPARE(
        update->property("errorString").toString().isEmpty(), status != QLatin1String("Error"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // For 200 the file equals the served package byte for byte; otherwise it is untouched.
    QCOMPARE(file.readAll(), httpStatus == 200 ? newer : old);
}

void tst_UpdateQuick::cancelAndStartAgain()
{
    const QUrl webService = m_service->url(QStringLiteral("/service"));
    const QByteArray old
        = unsignedPackage(passJson(webService, QStringLiteral("H"), QStringLiteral("A1")));
    TestResponse hang;
    // The service takes the request but does not answer, which keeps the update running until it
    // is cancelled.
    hang.hang = true;
    m_service->setResponse(updatePath(QStringLiteral("H")), hang);
    const QString fileName = m_folder.write(QStringLiteral("cancel.pkpass"), old);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Tessary.Update\nPassUpdate { }", QUrl());
    const std::unique_ptr<QObject> update(component.create());
    QVERIFY2(update, qPrintable(component.errorString()));
    update->setProperty("source", QUrl::fromLocalFile(fileName));
    QSignalSpy finished(update.get(), SIGNAL(finished()));
    // This class has no init() that clears the service, so requests from update() are still
    // recorded; the counts are therefore compared with their values at this point.
    const qsizetype requestsBefore = m_service->requests.size();
    const qsizetype connectionsBefore = m_service->openConnections();
    QVERIFY(QMetaObject::invokeMethod(update.get(), "start"));
    // Waits until the request has reached the service, so that cancel() meets a request under way
    // and not one still to be sent.
    QTRY_COMPARE(m_service->requests.size(), requestsBefore + 1);
    QVERIFY(QMetaObject::invokeMethod(update.get(), "cancel"));
    // Cancelling takes effect at once: the status is back at Null before the event loop runs
    // again, and finished() is not emitted.
    QCOMPARE(update->property("status").toString(), QStringLiteral("Null"));
    QCOMPARE(finished.size(), 0);
    // The request is abandoned, not left waiting for the service.
    QTRY_COMPARE(m_service->openConnections(), connectionsBefore);

    TestResponse notModified;
    notModified.status = 304;
    m_service->setResponse(updatePath(QStringLiteral("H")), notModified);
    // The same object is used again, which shows that a cancelled update leaves nothing behind
    // that blocks the next one.
    QVERIFY(QMetaObject::invokeMethod(update.get(), "start"));
    QVERIFY(finished.wait(20 * 1000));
    QCOMPARE(update->property("status").toString(), QStringLiteral("UpToDate"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

// An engine without visual items needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_UpdateQuick)
#include "tst_updatequick.moc"
