// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "walletfixtures.h"
#include "walletviewer.h"

#include <Tessary/passcalendar.h>
#include <Tessary/walletfolder.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <libical/ical.h>

#include <memory>

namespace {

// Flattens the window's rows into one string each, in list order, so that a single comparison
// checks both which passes are listed and how they are sorted. A row with a non-empty error
// becomes "?" and cannot pass for a described one.
QStringList descriptions(QQuickWindow *window)
{
    QStringList list;
    // The property is read again at each call, which is what lets QTRY_COMPARE call descriptions()
    // repeatedly until the window has caught up.
    const QVariantList cards = window->property("cards").toList();
    for (const QVariant &card : cards) {
        const QVariantMap row = card.toMap();
        list.append(row.value(QStringLiteral("error")).toString().isEmpty()
                ? row.value(QStringLiteral("description")).toString()
                : QStringLiteral("?"));
    }
    return list;
}
} // namespace

// The tests work in two ways. Some build a WalletViewer in this process and drive its window
// through invokeMethod, properties and object names; others start the program at TESSARY_VIEWER
// with QProcess and judge its exit code, its output and the files it leaves. The folders both ways
// use come from WalletTest.
class tst_Wallet : public WalletTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void window();
    void addsToCalendar();
    void asksBeforeTrashingABundle();
    void searches();
    void importFromCommandLine();
    void folderFromCommandLine();
    // The _data suffix ties this slot to exportFromCommandLine(): Qt Test calls it to fill the
    // table and then runs that test once per row.
    void exportFromCommandLine_data();
    void exportFromCommandLine();
    void exportsFromTheWindow();
    void printsFromTheWindow();

private:
    // The caller owns the viewer and must check for null before using it. The window pointer taken
    // from it is used only while the viewer is held.
    std::unique_ptr<WalletViewer> openWallet(const QString &printProgram = {});
};

// The window over wallet(), drawn once as the screenshot tool draws it; null when it fails.
std::unique_ptr<WalletViewer> tst_Wallet::openWallet(const QString &printProgram)
{
    TessaryViewer::Options options;
    options.folder = wallet();
    options.screenshot = true;
    options.printProgram = printProgram;
    auto viewer = std::make_unique<WalletViewer>(options);
    // The order matters: grab() is tried only after create() has succeeded, and a null picture
    // counts as failure just as a failed create() does.
    if (viewer->create() && !viewer->grab().isNull())
        return viewer;
    // QVERIFY leaves a function with a plain return, which does not fit one that returns a
    // pointer. The reason therefore goes to the test log, and the caller's QVERIFY on the pointer
    // fails the test.
    qWarning("%s", qPrintable(viewer->errorString()));
    return nullptr;
}

void tst_Wallet::initTestCase()
{
    // Runs once, before any viewer exists, so whatever follows the default locale does not vary
    // with the machine. It reaches this process alone; viewers started with QProcess set up their
    // own.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

// Each test has its own wallet, data folder and trash.
void tst_Wallet::init()
{
    // Qt Test calls init() before each test and also before each row of a data-driven one, so the
    // rows of the export test do not see one another's files. When it fails, the test it precedes
    // is not run.
    QVERIFY(makeFolders());
}

// The window lists the folder newest relevant first and follows imports, replacements and
// removals through the folder.
void tst_Wallet::window()
{
    // File names run against dates on purpose: a is from 2025, b has no date and c is from 2026.
    // The expected order is c, a, b, so a list sorted by name or by time of writing would not
    // match.
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("a.pkpass")),
        walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("Old"),
            QStringLiteral("2025-01-01T10:00:00Z"))));
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("b.pkpass")),
        walletPass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("Undated"))));
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("c.pkpass")),
        walletPass(QStringLiteral("pass.c"), QStringLiteral("1"), QStringLiteral("New"),
            QStringLiteral("2026-06-01T10:00:00Z"))));

    TessaryViewer::Options options;
    options.folder = wallet();
    options.screenshot = true;
    WalletViewer viewer(options);
    QVERIFY2(viewer.create(), qPrintable(viewer.errorString()));
    // Once the picture is taken the rows are compared directly, without waiting. The search test
    // takes no picture and has to wait for the window to load instead.
    const QImage picture = viewer.grab();
    QVERIFY2(!picture.isNull(), qPrintable(viewer.errorString()));
    QQuickWindow *window = viewer.window();
    QCOMPARE(descriptions(window),
        QStringList({QStringLiteral("New"), QStringLiteral("Old"), QStringLiteral("Undated")}));
    QObject *card = window->findChild<QObject *>(QStringLiteral("passCard"));
    QVERIFY(card);
    QCOMPARE(card->property("pass").value<QObject *>()->property("description").toString(),
        QStringLiteral("New"));

    // The card sits beside the list in a wide window, above it in a narrow one.
    auto *cardItem = qobject_cast<QQuickItem *>(card);
    auto *list = window->findChild<QQuickItem *>(QStringLiteral("walletList"));
    QVERIFY(cardItem && list);
    // A lambda rather than a stored rectangle, because QTRY_VERIFY must see the geometry change
    // while the window lays itself out again. The card is mapped to scene coordinates since its
    // own x and y are relative to its parent.
    auto cardRect = [&] {
        return cardItem->mapRectToScene(QRectF(0, 0, cardItem->width(), cardItem->height()));
    };
    // A snapshot of the wide layout, good for the next check only. After the resizes below, the
    // list's position is read afresh.
    const QRectF listRect(list->x(), list->y(), list->width(), list->height());
    QVERIFY(cardRect().left() >= listRect.right());
    // At 380 the card must end where the list begins or above it, and the list must be wider than
    // 300, so it takes up most of the window instead of keeping a narrow column. Layout follows a
    // resize with a delay, hence the waiting check first.
    window->setWidth(380);
    QTRY_VERIFY(list->y() >= cardRect().bottom());
    QVERIFY(cardRect().right() <= window->width());
    QVERIFY(list->width() > 300);
    window->setWidth(760);
    QTRY_VERIFY(cardRect().left() >= list->x() + list->width());

    // A new pass comes in; newer copies of "Old" and "Undated" wait for the user's answers,
    // asked one after the other.
    const QByteArray newer = walletPass(QStringLiteral("pass.a"), QStringLiteral("1"),
        QStringLiteral("Old, updated"), QStringLiteral("2025-01-01T10:00:00Z"));
    // Carries the same "pass.b" and "1" as b.pkpass but arrives as b-new.pkpass. The question it
    // raises shows that a newer copy is recognised by its contents and not by its file name.
    const QByteArray declined = walletPass(
        QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("Undated, updated"));
    // Taken before the import, so that the file can be compared byte for byte after the
    // replacement is declined.
    const QByteArray undated = folderContents(wallet()).value(QStringLiteral("b.pkpass"));
    QVERIFY(writeFile(incoming(QStringLiteral("a.pkpass")), newer));
    QVERIFY(writeFile(incoming(QStringLiteral("d.pkpass")),
        walletPass(QStringLiteral("pass.d"), QStringLiteral("1"), QStringLiteral("Added"))));
    QVERIFY(writeFile(incoming(QStringLiteral("b-new.pkpass")), declined));
    // Functions written in QML take QVariant parameters, so the list of URLs has to be wrapped in
    // one more QVariant to match. The result of invokeMethod tells only that the call was made;
    // what it did is checked separately.
    QVERIFY(QMetaObject::invokeMethod(window, "importUrls",
        Q_ARG(QVariant,
            QVariant(QVariantList {QUrl::fromLocalFile(incoming(QStringLiteral("a.pkpass"))),
                QUrl::fromLocalFile(incoming(QStringLiteral("d.pkpass"))),
                QUrl::fromLocalFile(incoming(QStringLiteral("b-new.pkpass")))}))));
    // Three passes plus the new one make four: "Added" is listed at once, while the two copies
    // that would replace something are held back as questions and add no rows.
    QTRY_COMPARE(descriptions(window).size(), 4);
    QCOMPARE(window->property("questions").toList().size(), 2);
    QObject *dialog = window->findChild<QObject *>(QStringLiteral("replaceDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());

    // Questions come in the order the files were given, so the first answer is about a.pkpass and
    // the second about b-new.pkpass. The dialog must stay open between the two.
    QVERIFY(QMetaObject::invokeMethod(window, "answer", Q_ARG(QVariant, true)));
    // Undated passes come by file name.
    QTRY_COMPARE(descriptions(window),
        QStringList({QStringLiteral("New"), QStringLiteral("Old, updated"),
            QStringLiteral("Undated"), QStringLiteral("Added")}));
    // The accepted copy takes the place of the old file under the same name, with its bytes
    // unchanged.
    QCOMPARE(folderContents(wallet()).value(QStringLiteral("a.pkpass")), newer);
    QVERIFY(dialog->property("visible").toBool());
    QVERIFY(QMetaObject::invokeMethod(window, "answer", Q_ARG(QVariant, false)));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(folderContents(wallet()).value(QStringLiteral("b.pkpass")), undated);
    // The files are a, b, c and d. The declined copy must not have been kept under its own name,
    // b-new.pkpass, which would make five.
    QCOMPARE(folderContents(wallet()).size(), 4);

    // Removing the pass shown moves its file to the trash.
    const QByteArray shown = folderContents(wallet()).value(QStringLiteral("c.pkpass"));
    // "New" is still the current row after the import and both answers, so c.pkpass is the file
    // that goes. Its bytes were read beforehand because the trash is searched by content.
    QVERIFY(QMetaObject::invokeMethod(window, "removeCurrent"));
    QTRY_COMPARE(descriptions(window),
        QStringList(
            {QStringLiteral("Old, updated"), QStringLiteral("Undated"), QStringLiteral("Added")}));
    QVERIFY(!QFileInfo::exists(QDir(wallet()).filePath(QStringLiteral("c.pkpass"))));
    QCOMPARE(inTrash(dataHome(), shown), 1);
    QCOMPARE(folderContents(wallet()).size(), 3);
    // A declined copy never belonged to the wallet, so it must not turn up in the trash either.
    QCOMPARE(inTrash(dataHome(), declined), 0);
}

// The shown pass's event goes into an .ics file that a calendar parser reads back.
void tst_Wallet::addsToCalendar()
{
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("a.pkpass")),
        walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("Concert"),
            QStringLiteral("2026-06-01T18:30:00Z"))));
    // With no date this pass sorts after the concert, which makes it row 1. The second half of the
    // test relies on that when it selects the row.
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("b.pkpass")),
        walletPass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("Undated"))));
    TessaryViewer::Options options;
    options.folder = wallet();
    options.screenshot = true;
    WalletViewer viewer(options);
    QVERIFY2(viewer.create(), qPrintable(viewer.errorString()));
    QVERIFY2(!viewer.grab().isNull(), qPrintable(viewer.errorString()));
    QQuickWindow *window = viewer.window();
    QCOMPARE(descriptions(window).first(), QStringLiteral("Concert"));
    QObject *button = window->findChild<QObject *>(QStringLiteral("calendarButton"));
    QVERIFY(button);
    QVERIFY(button->property("enabled").toBool());

    const QString file = QDir(root()).filePath(QStringLiteral("Concert.ics"));
    QVERIFY(QMetaObject::invokeMethod(
        window, "addToCalendar", Q_ARG(QVariant, QVariant(QUrl::fromLocalFile(file)))));
    // The file is opened straight after the call, so addToCalendar must have finished writing by
    // the time it returns.
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // The parsed tree belongs to the caller. The event found below is part of it and must not be
    // freed by itself or used after icalcomponent_free(); the start time is a plain value copied
    // out.
    icalcomponent *calendar = icalparser_parse_string(text.constData());
    QVERIFY(calendar);
    QCOMPARE(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT), 1);
    icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    QVERIFY(QString::fromUtf8(icalcomponent_get_summary(event)).contains(u"Concert"));
    // The start is turned into seconds since the epoch with UTC as its zone, so no offset is
    // applied: 18:30 on 1 June 2026 must come out as 1780338600. A start written in local time
    // would show up as a shifted hour.
    const icaltimetype start = icalcomponent_get_dtstart(event);
    QCOMPARE(
        QDateTime::fromSecsSinceEpoch(
            qint64(icaltime_as_timet_with_zone(start, icaltimezone_get_utc_timezone())), Qt::UTC),
        QDateTime(QDate(2026, 6, 1), QTime(18, 30), Qt::UTC));
    icalcomponent_free(calendar);

    // A pass without a date offers no event and writes no file.
    QVERIFY(QMetaObject::invokeMethod(window, "setCurrentRow", Q_ARG(QVariant, 1)));
    QTRY_VERIFY(!button->property("enabled").toBool());
    // The disabled button keeps the user from getting this far, so the class is called directly.
    // save() returns a message on failure and an empty string on success, which is why a non-empty
    // result is expected here.
    const Tessary::PassCalendar passCalendar;
    const QString undated = QDir(root()).filePath(QStringLiteral("Undated.ics"));
    QObject *shown
        = window->property("current").value<QObject *>()->property("pass").value<QObject *>();
    QVERIFY(shown);
    QVERIFY(!passCalendar.save(QVariant::fromValue(shown), QUrl::fromLocalFile(undated)).isEmpty());
    QVERIFY(!QFileInfo::exists(undated));
    // A description never makes a name that leaves the folder.
    QCOMPARE(passCalendar.fileName(QVariant::fromValue(shown)), QStringLiteral("Undated.ics"));
}

// One .pkpasses file holds two passes, so removing either row takes the other with it. That is why
// the window asks first here, while a file with a single pass goes to the trash without a
// question.
void tst_Wallet::asksBeforeTrashingABundle()
{
    const QByteArray bundle
        = zipOf({{QStringLiteral("1.pkpass"),
                     walletPass(QStringLiteral("pass.a"), QStringLiteral("1"),
                         QStringLiteral("One"), QStringLiteral("2026-02-01T10:00:00Z"))},
            {QStringLiteral("2.pkpass"),
                walletPass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("Two"))}});
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("both.pkpasses")), bundle));
    TessaryViewer::Options options;
    options.folder = wallet();
    options.screenshot = true;
    WalletViewer viewer(options);
    QVERIFY2(viewer.create(), qPrintable(viewer.errorString()));
    QVERIFY2(!viewer.grab().isNull(), qPrintable(viewer.errorString()));
    QQuickWindow *window = viewer.window();
    QCOMPARE(descriptions(window), QStringList({QStringLiteral("One"), QStringLiteral("Two")}));
    QObject *dialog = window->findChild<QObject *>(QStringLiteral("trashDialog"));
    QVERIFY(dialog);

    // removeCurrent returns while the question is still open. Nothing may be touched until the
    // dialog is answered, so rejecting it has to leave the file where it was.
    QVERIFY(QMetaObject::invokeMethod(window, "removeCurrent"));
    QTRY_VERIFY(dialog->property("visible").toBool());
    QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    // One file, although two rows are listed: the folder is counted in files and the window in
    // passes.
    QCOMPARE(folderContents(wallet()).size(), 1);

    QVERIFY(QMetaObject::invokeMethod(window, "removeCurrent"));
    QTRY_VERIFY(dialog->property("visible").toBool());
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
    // Accepting clears both rows, although only one was current, because their common file is
    // gone. The trash then holds the bundle once and whole, not its passes singly.
    QTRY_COMPARE(descriptions(window).size(), 0);
    QVERIFY(folderContents(wallet()).isEmpty());
    QCOMPARE(inTrash(dataHome(), bundle), 1);
}

// --import fills the wallet in the user's data folder, creating it.
// Ctrl+F goes to the search field, whose words pick the passes listed; Escape empties it and
// goes back to the list.
void tst_Wallet::searches()
{
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("a.pkpass")),
        walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("Concert Hall"))));
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("b.pkpass")),
        walletPass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("Café Crème"))));

    TessaryViewer::Options options;
    options.folder = wallet();
    WalletViewer viewer(options);
    QVERIFY2(viewer.create(), qPrintable(viewer.errorString()));
    QQuickWindow *window = viewer.window();
    // Key presses and focus need a window that is really shown, so this viewer is not in
    // screenshot mode. The rows are counted only after "loaded" turns true, since nothing has
    // waited for them yet.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(window->property("loaded").toBool());
    QTRY_COMPARE(descriptions(window).size(), 2);
    auto *field = window->findChild<QQuickItem *>(QStringLiteral("searchField"));
    auto *list = window->findChild<QQuickItem *>(QStringLiteral("walletList"));
    QVERIFY(field && list);
    // Without this check the next step would prove nothing, as the field might have had the focus
    // before Ctrl+F.
    QVERIFY(!field->hasActiveFocus());

    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(field->hasActiveFocus());
    // Sends one key click per character, as a user would, so the list is filtered while the text
    // grows. Plain char input limits it to simple letters, which suits a search typed without
    // accents.
    const auto type = [window](const char *text) {
        for (; *text; ++text)
            QTest::keyClick(window, *text);
    };
    // Finds "Café Crème" although neither the case nor the accent matches, so the search must
    // ignore both.
    type("CREME");
    QTRY_COMPARE(descriptions(window), QStringList {QStringLiteral("Café Crème")});
    // The pass found is the one shown.
    const auto shown = [window] {
        const QObject *card = window->findChild<QObject *>(QStringLiteral("passCard"));
        const QObject *pass = card ? card->property("pass").value<QObject *>() : nullptr;
        return pass ? pass->property("description").toString() : QString();
    };
    QTRY_COMPARE(shown(), QStringLiteral("Café Crème"));
    // The field now holds "CREME hall". Each word occurs in one of the two passes but no pass has
    // both, so the empty list shows that all words must match.
    type(" hall");
    QTRY_VERIFY(descriptions(window).isEmpty());

    // One key press has three effects to check: both passes are listed again, the field is empty
    // and the focus is back on the list.
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_COMPARE(descriptions(window).size(), 2);
    QVERIFY(field->property("text").toString().isEmpty());
    QVERIFY(list->hasActiveFocus());
}

void tst_Wallet::importFromCommandLine()
{
    const QByteArray bytes
        = walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    QVERIFY(writeFile(incoming(QStringLiteral("ticket.pkpass")), bytes));
    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the child at the test's own data folder, so that it neither reads nor changes the
    // wallet of the person running the tests.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    // A picture needs a platform to draw on but no screen; the offscreen plugin provides that on
    // machines without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    viewer.setProcessEnvironment(environment);
    const QString picture = QDir(root()).filePath(QStringLiteral("wallet.png"));
    viewer.start(QStringLiteral(TESSARY_VIEWER),
        {QStringLiteral("--screenshot"), picture, QStringLiteral("--import"),
            incoming(QStringLiteral("ticket.pkpass"))});
    // The exit code means something only once the process has ended, so the wait comes first. It
    // also fails when the program could not be started.
    QVERIFY(viewer.waitForFinished(60000));
    QCOMPARE(viewer.exitCode(), 0);
    // The test did not create this folder, so the viewer had to. The file keeps its name and its
    // bytes, and nothing else may lie beside it.
    QCOMPARE(folderContents(QDir(dataHome()).filePath(QStringLiteral("tessary-viewer/passes"))),
        Folder({{QStringLiteral("ticket.pkpass"), bytes}}));
    QVERIFY(!QImage(picture).isNull());
}

// A folder given on the command line is shown as a wallet; a file that fails in it fails the
// picture as it does among files.
void tst_Wallet::folderFromCommandLine()
{
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("a.pkpass")),
        walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"))));
    const QString picture = QDir(root()).filePath(QStringLiteral("wallet.png"));
    auto run = [&] {
        QProcess viewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        viewer.setProcessEnvironment(environment);
        viewer.start(
            QStringLiteral(TESSARY_VIEWER), {QStringLiteral("--screenshot"), picture, wallet()});
        // -1 stands for a run that did not start or did not end within a minute, so it cannot be
        // mistaken for the 0 and 1 expected below.
        return viewer.waitForFinished(60000) ? viewer.exitCode() : -1;
    };
    QCOMPARE(run(), 0);
    // The list and the card side by side.
    QVERIFY(QImage(picture).width() >= 320 + 300);
    // Showing a folder named on the command line must not create the user's own wallet as a side
    // effect.
    QVERIFY(!QFileInfo::exists(QDir(dataHome()).filePath(QStringLiteral("tessary-viewer"))));

    // The extension is right but the content is no pass. The good pass beside it does not save the
    // run: one unreadable file is enough for exit code 1.
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("b.pkpass")), QByteArray("no pass")));
    QCOMPARE(run(), 1);
}

// Targets and files are relative to root(), which the test makes the working directory. Exit code
// 0 means written, 1 a file or target that was refused and 2 options that do not go together; the
// output column is a fragment, since the full text may contain paths.
void tst_Wallet::exportFromCommandLine_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::newRow("whole wallet") << QStringLiteral("backup.pkpasses") << QStringList() << 0
                                  << QStringLiteral("2 files written into ");
    QTest::newRow("files given") << QStringLiteral("backup.pkpasses")
                                 << QStringList {QStringLiteral("incoming/new.pkpass")} << 0
                                 << QStringLiteral("1 file written into ");
    // One file exists and one does not. The export fails as a whole and names the missing one,
    // instead of writing a backup that lacks it.
    QTest::newRow("missing file") << QStringLiteral("backup.pkpasses")
                                  << QStringList {QStringLiteral("incoming/new.pkpass"),
                                         QStringLiteral("incoming/gone.pkpass")}
                                  << 1 << QStringLiteral("gone.pkpass: no such file or folder");
    QTest::newRow("link") << QStringLiteral("link.pkpasses") << QStringList() << 1
                          << QStringLiteral("link.pkpasses is a symbolic link");
    QTest::newRow("folder") << QStringLiteral("incoming") << QStringList() << 1
                            << QStringLiteral("incoming is a folder");
    QTest::newRow("with --import")
        << QStringLiteral("backup.pkpasses")
        << QStringList {QStringLiteral("--import"), QStringLiteral("incoming/new.pkpass")} << 2
        << QStringLiteral("--export goes with neither");
}

// --export writes a backup without a display; what it refuses, it names.
void tst_Wallet::exportFromCommandLine()
{
    QFETCH(QString, target);
    QFETCH(QStringList, extra);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    // No row names this folder: it is where the program looks for the user's wallet under
    // XDG_DATA_HOME, so an export without files must find its passes here.
    const QString folder = QDir(dataHome()).filePath(QStringLiteral("tessary-viewer/passes"));
    QVERIFY(QDir().mkpath(folder));
    const Folder files {
        {QStringLiteral("a.pkpass"),
            walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"))},
        {QStringLiteral("b.pkpass"),
            walletPass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("B"))}};
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(writeFile(QDir(folder).filePath(it.key()), it.value()));
    QVERIFY(writeFile(incoming(QStringLiteral("new.pkpass")),
        walletPass(QStringLiteral("pass.c"), QStringLiteral("1"), QStringLiteral("C"))));
    // The link points at a file that does not exist. A writer that followed it would create that
    // file, so checking after the run that it is still absent shows the link was left alone.
    const QString victim = QDir(root()).filePath(QStringLiteral("victim"));
    QVERIFY(QFile::link(victim, QDir(root()).filePath(QStringLiteral("link.pkpasses"))));

    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    // No display: an export needs none.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Variables inherited from the session running the tests would let the program find a display
    // and hide that it had needed one.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    viewer.setProcessEnvironment(environment);
    viewer.setWorkingDirectory(root());
    viewer.start(
        QStringLiteral(TESSARY_VIEWER), QStringList {QStringLiteral("--export"), target} + extra);
    QVERIFY(viewer.waitForFinished(60000));
    // Both streams are joined, so the check does not depend on where a message is printed. The
    // text is compared before the exit code because its failure message shows what the program
    // said.
    const QString printed
        = QString::fromLocal8Bit(viewer.readAllStandardOutput() + viewer.readAllStandardError());
    QVERIFY2(printed.contains(output), qPrintable(printed));
    QCOMPARE(viewer.exitCode(), exitCode);
    QVERIFY(!QFileInfo::exists(victim));
    if (exitCode == 0) {
        // A backup is proved by restoring it into an empty folder. The whole wallet must yield two
        // imports with the same names and bytes as the originals; with new.pkpass given, the
        // wallet's own passes stay out and one import comes back.
        const QString restored = QDir(root()).filePath(QStringLiteral("restored"));
        const QList<Tessary::WalletFolder::Import> imports
            = Tessary::WalletFolder(restored).importFiles({QDir(root()).filePath(target)});
        QCOMPARE(imports.size(), extra.isEmpty() ? 2 : 1);
        if (extra.isEmpty())
            QCOMPARE(folderContents(restored), files);
    }
}

void tst_Wallet::exportsFromTheWindow()
{
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("a.pkpass")),
        walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"))));
    const std::unique_ptr<WalletViewer> viewer = openWallet();
    QVERIFY(viewer);
    QQuickWindow *window = viewer->window();
    QObject *button = window->findChild<QObject *>(QStringLiteral("exportButton"));
    QVERIFY(button);
    QVERIFY(button->property("enabled").toBool());

    const QString target = QDir(root()).filePath(QStringLiteral("backup.pkpasses"));
    QVERIFY(QMetaObject::invokeMethod(
        window, "exportWallet", Q_ARG(QVariant, QVariant(QUrl::fromLocalFile(target)))));
    // The message is read at once, so the export must be complete when the call returns. It gives
    // the file's name without its folder.
    QCOMPARE(window->property("message").toString(),
        QStringLiteral("1 file exported into backup.pkpasses"));
    QVERIFY(QFileInfo(target).isFile());
    // Refused, with the reason shown.
    QVERIFY(QMetaObject::invokeMethod(
        window, "exportWallet", Q_ARG(QVariant, QVariant(QUrl::fromLocalFile(root())))));
    // Only part of the text is compared because the folder's name differs from run to run. Finding
    // it also shows that the message of the earlier success was replaced.
    QVERIFY2(window->property("message").toString().contains(QLatin1String("is a folder")),
        qPrintable(window->property("message").toString()));
}

// Save as PDF… of Print… makes the pages in a process of its own and says when they are written.
void tst_Wallet::printsFromTheWindow()
{
    QVERIFY(writeFile(QDir(wallet()).filePath(QStringLiteral("a.pkpass")),
        walletPass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"))));
    // The pages are made by a separate program, and the one running here is the test itself, so
    // the viewer's path has to be given.
    const std::unique_ptr<WalletViewer> viewer = openWallet(QStringLiteral(TESSARY_VIEWER));
    QVERIFY(viewer);
    QQuickWindow *window = viewer->window();
    QObject *button = window->findChild<QObject *>(QStringLiteral("printButton"));
    QVERIFY(button);
    QVERIFY(button->property("enabled").toBool());
    // Ctrl+P asks where to print, as the button does.
    QObject *dialog = window->findChild<QObject *>(QStringLiteral("printDialog"));
    QVERIFY(dialog);
    // A shortcut reaches a window only when it is active, so activation is requested and awaited
    // before the keys are sent.
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keySequence(window, QKeySequence::Print);
    QTRY_VERIFY(dialog->property("visible").toBool());
    // The dialog has done its part once it appears. It is closed so that savePdf can be called
    // directly with a chosen file.
    QVERIFY(QMetaObject::invokeMethod(dialog, "close"));

    const QString pdf = QDir(root()).filePath(QStringLiteral("A.pdf"));
    QVERIFY(QMetaObject::invokeMethod(
        window, "savePdf", Q_ARG(QVariant, QVariant(QUrl::fromLocalFile(pdf)))));
    // The call returns while the other process is still at work. Starting a program and drawing
    // pages may outlast the usual five seconds of QTRY_COMPARE, hence the longer limit.
    QTRY_COMPARE_WITH_TIMEOUT(
        window->property("message").toString(), QStringLiteral("Done."), 60000);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, so an empty file or one of another kind fails here
    // even though "Done." was reported.
    QVERIFY(file.read(5) == "%PDF-");

    // A failure shows its reason.
    QVERIFY(QMetaObject::invokeMethod(
        window, "savePdf", Q_ARG(QVariant, QVariant(QUrl::fromLocalFile(root())))));
    // The message may still read "Done." from the first run when this begins, so the check waits
    // for the new text.
    QTRY_VERIFY_WITH_TIMEOUT(
        window->property("message").toString().contains(QLatin1String("is a folder")), 60000);
}

// Supplies main(), which creates the application object and runs the slots. The class is declared
// in a .cpp file, so the moc output has to be included after it for its meta-object to be built.
QTEST_MAIN(tst_Wallet)
#include "tst_wallet.moc"
