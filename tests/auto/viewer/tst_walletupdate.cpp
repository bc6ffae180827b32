// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "testwebservice.h"
#include "updatefixtures.h"
#include "walletviewer.h"

#include <Tessary/field.h>
#include <Tessary/pass.h>

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace UpdateFixture;

namespace {

// A plain copy of what a notice item shows, so that the tests can sort and compare notices without
// holding on to QML items. notices() fills it by position, so the order of the members has to stay
// title, body, error.
struct Notice
{
    QString title;
    QString body;
    bool error = false;
};

// The notice items of the window, on top of each other in the popup that holds them.
QList<QQuickItem *> noticeItems(QQuickWindow *window)
{
    QList<QQuickItem *> items;
    const QObject *popup = window->findChild<QObject *>(QStringLiteral("updateNotices"));
    // A popup that is missing or hidden counts as no notices at all, so callers get an empty list
    // instead of having to check for it.
    if (!popup || !popup->property("visible").toBool())
        return items;
    // The popup is reached through its properties only, and a content item of another type gives
    // null here and an empty list below.
    const auto *column = popup->property("contentItem").value<QQuickItem *>();
    const QList<QQuickItem *> children = column ? column->childItems() : QList<QQuickItem *>();
    for (QQuickItem *item : children) {
        // The column can have other visual children, so only visible items with the notices'
        // object name count.
        if (item->objectName() == QLatin1String("updateNotice") && item->isVisible())
            items.append(item);
    }
    // childItems() says nothing about the place on screen, so the vertical position decides which
    // notice is the top one.
    std::sort(items.begin(), items.end(),
        [](const QQuickItem *a, const QQuickItem *b) { return a->y() < b->y(); });
    return items;
}

// What the notices say, top first.
QList<Notice> notices(QQuickWindow *window)
{
    QList<Notice> list;
    const QList<QQuickItem *> items = noticeItems(window);
    // Read by property name, so renaming one of these in the QML gives empty texts or false here
    // instead of a build error.
    for (const QQuickItem *item : items)
        list.append({item->property("title").toString(), item->property("body").toString(),
            item->property("error").toBool()});
    return list;
}

// Gives an empty array for a file that cannot be opened. The tests write packages that are not
// empty, so comparing with the expected bytes also fails when the file is gone.
QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The gate of the wallet's pass read from the file named, as the window lists it now.
QString listedGate(QQuickWindow *window, const QString &fileName)
{
    QObject *model = window->findChild<QObject *>(QStringLiteral("walletModel"));
    // Without a model the count is 0, the loop does not run and the result is an empty string,
    // which matches none of the gates the tests expect.
    const int count = model ? model->property("count").toInt() : 0;
    for (int i = 0; i < count; ++i) {
        QVariantMap row;
        QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QVariantMap, row), Q_ARG(int, i));
        // Rows carry the bare file name, such as "flight.pkpass", not the path that walletFile()
        // returns. The first row with that name decides.
        if (row.value(QStringLiteral("fileName")).toString() != fileName)
            continue;
        const auto *pass
            = qobject_cast<Tessary::Pass *>(row.value(QStringLiteral("pass")).value<QObject *>());
        // value(0) gives a default field when the pass has no header fields, so a pass without a
        // gate reads as an empty string instead of failing on an index.
        return pass ? pass->headerFields().value(0).value().toString() : QString();
    }
    return QString();
}

} // namespace

// Each window test writes packages into a fresh wallet folder, sets the answers of a local web
// service, opens the viewer's window on the folder and invokes its update action by name. It then
// checks the notices, the requests that arrived and the bytes left on disk. The authority and the
// service live as long as the test object, while init() renews everything else before each row.
class tst_WalletUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void updatesShownPass_data();
    void updatesShownPass();
    void updatesWholeWallet();
    void trashedWhileUpdating();
    void offersNoUpdateWithoutWebService_data();
    void offersNoUpdateWithoutWebService();
    void caOption_data();
    void caOption();

private:
    QString wallet() const { return QDir(m_dir->path()).filePath(QStringLiteral("wallet")); }
    QString walletFile(const QString &name) const { return QDir(wallet()).filePath(name); }
    std::unique_ptr<TessaryViewer> openWallet(bool trustTestCa = true);

    // The service is built from this authority, so the authority is declared first and destroyed
    // last.
    TestCertificateAuthority m_authority;
    std::unique_ptr<TestWebService> m_service;
    // Replaced by init(), which also removes the folder of the test before. Data functions run
    // ahead of init() and so must not use it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_WalletUpdate::initTestCase()
{
    // Set up here and not in init(), because data functions such as updatesShownPass_data()
    // already ask the service for its URL, and they run before init().
    m_service = std::make_unique<TestWebService>(m_authority);
}

// Runs before each data row, so that no files, answers or recorded requests carry over. The
// warning filter holds only for the test function being run and has to be set again each time.
void tst_WalletUpdate::init()
{
    // A script error in the window's QML, such as a binding on a row that went away.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("\\.qml:\\d+")));
    m_service->clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("wallet")));
}

// Opens the window on the wallet folder and returns it once the wallet is loaded, or null when
// that fails, so callers check the result before using it. The files have to be written before the
// call for the first listing to include them.
std::unique_ptr<TessaryViewer> tst_WalletUpdate::openWallet(bool trustTestCa)
{
    TessaryViewer::Options options;
    options.folder = wallet();
    options.screenshot = true;
    // Left out, the test authority stays unknown to the viewer, which is what the "untrusted
    // certificate" row relies on.
    if (trustTestCa)
        options.caCertificates = {m_authority.caCertificate()};
    auto viewer = std::make_unique<WalletViewer>(options);
    if (!viewer->create()) {
        qWarning("%s", qPrintable(viewer->errorString()));
        return nullptr;
    }
    // Loading goes on in the event loop, which qWaitFor() keeps running; when its time is up the
    // caller gets null.
    if (!QTest::qWaitFor([&viewer] { return viewer->window()->property("loaded").toBool(); }))
        return nullptr;
    return viewer;
}

void tst_WalletUpdate::updatesShownPass_data()
{
    QTest::addColumn<int>("httpStatus");
    // Empty for the newer version of the pass.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("trustTestCa");
    // Only the start of the text, since updatesShownPass() compares with startsWith().
    QTest::addColumn<QString>("noticeBody");
    QTest::addColumn<bool>("error");

    QTest::newRow("newer pass") << 200 << QByteArray() << true
                                << QStringLiteral("Gate changed to B7") << false;
    QTest::newRow("not modified") << 304 << QByteArray() << true << QStringLiteral("Up to date")
                                  << false;
    QTest::newRow("token refused") << 401 << QByteArray() << true
                                   << QStringLiteral("The web service refused the authentication "
                                                     "token")
                                   << true;
    QTest::newRow("gone") << 410 << QByteArray() << true
                          << QStringLiteral("The web service no longer has the pass") << true;
    QTest::newRow("server error") << 500 << QByteArray() << true
                                  << QStringLiteral("The web service answered HTTP 500") << true;
    QTest::newRow("not a pass") << 200 << QByteArray("<html>maintenance</html>") << true
                                << QStringLiteral("The answer is not a pass") << true;
    // The wallet holds serial S1 and the answer is a well-formed pass with serial OTHER. Its gate
    // B7 must not reach the wallet.
    QTest::newRow("another serial number")
        << 200
        << unsignedPackage(passJson(m_service->url(QStringLiteral("/service")),
               QStringLiteral("OTHER"), QStringLiteral("B7")))
        << true << QStringLiteral("The answer is a pass with another serial number") << true;
    // Only the system's authorities unless the user names another.
    QTest::newRow("untrusted certificate")
        << 200 << QByteArray() << false
        << QStringLiteral("The server's TLS certificate does not verify") << true;
}

// The pass shown is asked for again; an accepted update replaces the file, which the wallet
// lists anew, and every outcome shows in a notice; a failure leaves the file as it was.
void tst_WalletUpdate::updatesShownPass()
{
    QFETCH(int, httpStatus);
    QFETCH(QByteArray, body);
    QFETCH(bool, trustTestCa);
    QFETCH(QString, noticeBody);
    QFETCH(bool, error);

    const QUrl webService = m_service->url(QStringLiteral("/service"));
    // The two packages differ only in the gate, A1 against B7, so the gate is the one change a
    // notice can report.
    const QByteArray old
        = unsignedPackage(passJson(webService, QStringLiteral("S1"), QStringLiteral("A1")));
    const QByteArray newer
        = unsignedPackage(passJson(webService, QStringLiteral("S1"), QStringLiteral("B7")));
    TestResponse response;
    response.status = httpStatus;
    // Other statuses are sent without a body of their own. For 200, an empty column stands for the
    // newer package, which the data function cannot name itself.
    if (httpStatus == 200)
        response.body = body.isEmpty() ? newer : body;
    m_service->setResponse(updatePath(QStringLiteral("S1")), response);
    const QString fileName = walletFile(QStringLiteral("flight.pkpass"));
    {
        // The scope closes the file, and so flushes it, before the viewer reads the folder.
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }

    const std::unique_ptr<TessaryViewer> viewer = openWallet(trustTestCa);
    QVERIFY(viewer);
    QQuickWindow *window = viewer->window();
    QObject *action = window->findChild<QObject *>(QStringLiteral("updateAction"));
    QVERIFY(action);
    // The pass shown is settled in the event loop, so this is waited for; the button and the list
    // are checked only afterwards.
    QTRY_VERIFY(action->property("canUpdateCurrent").toBool());
    QObject *button = window->findChild<QObject *>(QStringLiteral("updateButton"));
    QVERIFY(button);
    QVERIFY(button->property("enabled").toBool());
    QCOMPARE(listedGate(window, QStringLiteral("flight.pkpass")), QStringLiteral("A1"));
    QVERIFY(notices(window).isEmpty());

    // Invoked on the action itself; that the button is enabled is checked on its own above.
    QVERIFY(QMetaObject::invokeMethod(action, "updateCurrent"));
    // The request runs asynchronously, and its notice is the sign that the outcome is known. The
    // checks of the file below depend on this wait.
    QTRY_COMPARE(notices(window).size(), 1);
    const Notice notice = notices(window).first();
    QCOMPARE(notice.title, QStringLiteral("Example Air · Boarding pass"));
    QVERIFY2(notice.body.startsWith(noticeBody), qPrintable(notice.body));
    QCOMPARE(notice.error, error);
    // The token is a secret between the wallet and the web service, so no outcome may put it on
    // screen.
    QVERIFY(!notice.body.contains(token));
    // With an untrusted certificate the TLS handshake fails before any HTTP request, so there are
    // no headers to look at.
    if (trustTestCa) {
        // Exactly one request, also for the failing rows, so a failure is not followed by another
        // try.
        QCOMPARE(m_service->requests.size(), 1);
        QCOMPARE(m_service->requests.first().headers.value("authorization"),
            "ApplePass " + token.toUtf8());
    }

    // All three conditions count: "not a pass" has status 200 but a body of its own, and
    // "untrusted certificate" has 200 and no body but lacks the trust. Only "newer pass" makes
    // this true.
    const bool updated = httpStatus == 200 && body.isEmpty() && trustTestCa;
    QCOMPARE(contents(fileName), updated ? newer : old);
    // Hidden files are listed too, so that a temporary file left behind by the replacement would
    // show up.
    QCOMPARE(QDir(wallet()).entryList(QDir::Files | QDir::Hidden),
        QStringList {QStringLiteral("flight.pkpass")});
    // The wallet lists the replaced file anew in its own time, possibly after the notice, so the
    // new gate is waited for.
    if (updated)
        QTRY_COMPARE(listedGate(window, QStringLiteral("flight.pkpass")), QStringLiteral("B7"));
    else
        QCOMPARE(listedGate(window, QStringLiteral("flight.pkpass")), QStringLiteral("A1"));
}

// "Update All" asks for every pass with a web service once, shows a notice per change and per
// failure and sums up the rest; passes of bundles and passes without a service are left alone.
void tst_WalletUpdate::updatesWholeWallet()
{
    const QUrl webService = m_service->url(QStringLiteral("/service"));
    struct Entry
    {
        QString file;
        QString serial;
        int status;
    };
    // One pass for each kind of outcome: a change, no change and a failure.
    const QList<Entry> entries {{QStringLiteral("changed.pkpass"), QStringLiteral("C"), 200},
        {QStringLiteral("same.pkpass"), QStringLiteral("S"), 304},
        {QStringLiteral("failing.pkpass"), QStringLiteral("F"), 500}};
    // File name to original bytes. It serves to write the wallet and, at the end, to tell which
    // files changed.
    QMap<QString, QByteArray> before;
    for (const Entry &entry : entries) {
        before.insert(
            entry.file, unsignedPackage(passJson(webService, entry.serial, QStringLiteral("A1"))));
        TestResponse response;
        response.status = entry.status;
        if (entry.status == 200)
            response.body
                = unsignedPackage(passJson(webService, entry.serial, QStringLiteral("D4")));
        m_service->setResponse(updatePath(entry.serial), response);
    }
    QJsonObject offline = passJson(webService, QStringLiteral("N"), QStringLiteral("A1"));
    offline.remove(QStringLiteral("webServiceURL"));
    offline.remove(QStringLiteral("authenticationToken"));
    before.insert(QStringLiteral("offline.pkpass"), unsignedPackage(offline));
    // The member names a web service, so being inside a bundle is the only reason to pass it over.
    before.insert(QStringLiteral("bundle.pkpasses"),
        zipOf({{QStringLiteral("member.pkpass"),
            unsignedPackage(passJson(webService, QStringLiteral("B"), QStringLiteral("A1")))}}));
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QFile file(walletFile(it.key()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(it.value()), it.value().size());
    }

    const std::unique_ptr<TessaryViewer> viewer = openWallet();
    QVERIFY(viewer);
    QQuickWindow *window = viewer->window();
    QObject *action = window->findChild<QObject *>(QStringLiteral("updateAction"));
    QVERIFY(action);
    QVERIFY(QMetaObject::invokeMethod(action, "updateAll"));
    // Three passes are asked for and three notices come: the change of C, the failure of F and one
    // that sums up S.
    QTRY_COMPARE(notices(window).size(), 3);
    QTRY_COMPARE(listedGate(window, QStringLiteral("changed.pkpass")), QStringLiteral("D4"));

    // The order in which requests arrive is not part of what is tested, so the paths are sorted.
    // The serials N and B must not appear among them.
    QStringList paths;
    for (const TestRequest &request : std::as_const(m_service->requests))
        paths.append(QString::fromUtf8(request.path));
    paths.sort();
    QCOMPARE(paths,
        QStringList({QString::fromUtf8(updatePath(QStringLiteral("C"))),
            QString::fromUtf8(updatePath(QStringLiteral("F"))),
            QString::fromUtf8(updatePath(QStringLiteral("S")))}));

    QList<Notice> shown = notices(window);
    // Sorting by text gives fixed positions whatever order the answers came in: the digit of "1
    // pass" sorts before the G of "Gate", and that before the T of "The".
    std::sort(shown.begin(), shown.end(),
        [](const Notice &a, const Notice &b) { return a.body < b.body; });
    QCOMPARE(shown.at(0).body, QStringLiteral("1 pass is up to date."));
    QVERIFY(!shown.at(0).error);
    QCOMPARE(shown.at(0).title, QStringLiteral("Wallet"));
    QCOMPARE(shown.at(1).body, QStringLiteral("Gate changed to D4"));
    QVERIFY(!shown.at(1).error);
    QCOMPARE(shown.at(2).body, QStringLiteral("The web service answered HTTP 500"));
    QVERIFY(shown.at(2).error);

    // Only the pass answered with 200 may differ. An inequality would hold for a missing file as
    // well, so the count of files below is needed too.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key() == QLatin1String("changed.pkpass"))
            QVERIFY(contents(walletFile(it.key())) != it.value());
        else
            QCOMPARE(contents(walletFile(it.key())), it.value());
    }
    QCOMPARE(QDir(wallet()).entryList(QDir::Files | QDir::Hidden).size(), before.size());

    // A notice goes when dismissed.
    QQuickItem *first = noticeItems(window).value(0);
    QVERIFY(first);
    QVERIFY(QMetaObject::invokeMethod(first, "dismissed"));
    QTRY_COMPARE(notices(window).size(), 2);
}

// A pass moved to the trash while its web service is still answering is not written back.
void tst_WalletUpdate::trashedWhileUpdating()
{
    // Points the trash of freedesktop systems into the temporary folder, so that the test does not
    // fill the user's own. It has to be set before the pass is removed.
    QVERIFY(qputenv(
        "XDG_DATA_HOME", QFile::encodeName(QDir(m_dir->path()).filePath(QStringLiteral("data")))));
    const QUrl webService = m_service->url(QStringLiteral("/service"));
    TestResponse hang;
    hang.hang = true;
    m_service->setResponse(updatePath(QStringLiteral("T")), hang);
    const QString fileName = walletFile(QStringLiteral("trashed.pkpass"));
    const QByteArray bytes
        = unsignedPackage(passJson(webService, QStringLiteral("T"), QStringLiteral("A1")));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closed by hand because the object lives to the end of the test, while the viewer needs the
    // bytes on disk now.
    file.close();

    const std::unique_ptr<TessaryViewer> viewer = openWallet();
    QVERIFY(viewer);
    QQuickWindow *window = viewer->window();
    QObject *action = window->findChild<QObject *>(QStringLiteral("updateAction"));
    QVERIFY(action);
    QTRY_VERIFY(action->property("canUpdateCurrent").toBool());
    QVERIFY(QMetaObject::invokeMethod(action, "updateCurrent"));
    // Once the request has arrived the update is truly under way. Removing the pass earlier could
    // test a removal with nothing running.
    QTRY_COMPARE(m_service->requests.size(), 1);
    auto *updates = window->property("updates").value<QObject *>();
    QVERIFY(updates);
    QVERIFY(updates->property("running").toBool());

    QVERIFY(QMetaObject::invokeMethod(window, "removeCurrent"));
    // The service does not answer, so it is not an answer that ends the update here.
    QTRY_VERIFY(!updates->property("running").toBool());
    // Covers both halves: the file was moved away, and the update did not write it back.
    QVERIFY(!QFileInfo::exists(fileName));
    // An update that ends with the removal of its pass is not reported as a failure.
    QVERIFY(notices(window).isEmpty());
}

void tst_WalletUpdate::offersNoUpdateWithoutWebService_data()
{
    QTest::addColumn<bool>("bundle");
    QTest::newRow("no web service") << false;
    QTest::newRow("member of a bundle") << true;
}

// Only a pass that its file holds alone, and that names a web service, can be updated.
void tst_WalletUpdate::offersNoUpdateWithoutWebService()
{
    QFETCH(bool, bundle);
    QJsonObject json = passJson(
        m_service->url(QStringLiteral("/service")), QStringLiteral("X"), QStringLiteral("A1"));
    // Each row has a single reason to offer no update: one pass lacks the URL, while the other
    // keeps it but sits in a bundle.
    if (!bundle)
        json.remove(QStringLiteral("webServiceURL"));
    const QByteArray bytes = bundle
        ? zipOf({{QStringLiteral("member.pkpass"), unsignedPackage(json)}})
        : unsignedPackage(json);
    const QString fileName
        = walletFile(bundle ? QStringLiteral("b.pkpasses") : QStringLiteral("a.pkpass"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    const std::unique_ptr<TessaryViewer> viewer = openWallet();
    QVERIFY(viewer);
    QQuickWindow *window = viewer->window();
    QObject *action = window->findChild<QObject *>(QStringLiteral("updateAction"));
    QVERIFY(action);
    // Without a pass shown, canUpdateCurrent could be false for that reason alone, so the check
    // below means something only after this wait.
    QTRY_VERIFY(window->property("current").value<QObject *>());
    QVERIFY(!action->property("canUpdateCurrent").toBool());
    QObject *button = window->findChild<QObject *>(QStringLiteral("updateButton"));
    QVERIFY(button);
    QVERIFY(!button->property("enabled").toBool());

    // "Update All" can be invoked even with nothing to update, and then answers with one notice
    // instead of silence.
    QVERIFY(QMetaObject::invokeMethod(action, "updateAll"));
    QTRY_COMPARE(notices(window).size(), 1);
    QCOMPARE(notices(window).first().body,
        QStringLiteral("No pass in the wallet has a web service to update from."));
    QVERIFY(m_service->requests.isEmpty());
    QCOMPARE(contents(fileName), bytes);
}

void tst_WalletUpdate::caOption_data()
{
    QTest::addColumn<QByteArray>("pem");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("certificate") << m_authority.caPem() << 0;
    QTest::newRow("no certificate") << QByteArray("not a certificate\n") << 2;
}

// --ca takes only a file that holds certificates; anything else is wrong usage.
void tst_WalletUpdate::caOption()
{
    QFETCH(QByteArray, pem);
    QFETCH(int, exitCode);

    const QString caFile = QDir(m_dir->path()).filePath(QStringLiteral("ca.pem"));
    QFile file(caFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(pem), pem.size());
    file.close();
    const QString picture = QDir(m_dir->path()).filePath(QStringLiteral("wallet.png"));

    // A process of its own, since the command line and the exit code are what is tested. The
    // wallet folder is empty here, which is enough for a picture.
    QProcess viewer;
    // Starts from the current environment, so that the viewer still finds its libraries, and adds
    // the offscreen platform so that it needs no display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    viewer.setProcessEnvironment(environment);
    viewer.start(QStringLiteral(TESSARY_VIEWER),
        {QStringLiteral("--ca"), caFile, QStringLiteral("--screenshot"), picture, wallet()});
    // False as well when the program could not be started, so the exit code is read only from a
    // process that ended in time.
    QVERIFY(viewer.waitForFinished(60000));
    QCOMPARE(viewer.exitCode(), exitCode);
    if (exitCode == 2)
        QVERIFY2(viewer.readAllStandardError().contains(caFile.toUtf8()), "names the file");
    // The picture exists exactly when the certificate file was accepted; wrong usage ends the
    // program without one.
    QCOMPARE(QFileInfo::exists(picture), exitCode == 0);
}

// The tests open Quick windows in this process, so they need the main function with a GUI
// application.
QTEST_MAIN(tst_WalletUpdate)
#include "tst_walletupdate.moc"
