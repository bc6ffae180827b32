// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "walletfolder.h"
#include "walletviewer.h"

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

using Folder = QMap<QString, QByteArray>;

namespace {

QByteArray pass(const QString &type, const QString &serial, const QString &description,
    const QString &relevantDate = {})
{
    QJsonObject json = genericPass({{QStringLiteral("passTypeIdentifier"), type},
        {QStringLiteral("serialNumber"), serial}, {QStringLiteral("description"), description},
        {QStringLiteral("organizationName"), QStringLiteral("Tessary Tests")}});
    if (!relevantDate.isEmpty())
        json.insert(QStringLiteral("relevantDate"), relevantDate);
    return passPackage(json);
}

Folder contents(const QString &path)
{
    Folder folder;
    const QFileInfoList entries
        = QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        QFile file(entry.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly))
            folder.insert(entry.fileName(), file.readAll());
    }
    return folder;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The files of the trash that hold these bytes.
int inTrash(const QString &dataHome, const QByteArray &bytes)
{
    int found = 0;
    QDirIterator files(QDir(dataHome).filePath(QStringLiteral("Trash/files")), QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
            ++found;
    }
    return found;
}

QStringList descriptions(QQuickWindow *window)
{
    QStringList list;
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

class tst_Wallet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void imports_data();
    void imports();
    void importsFromTheWalletItself();
    void importsBesideADanglingLink();
    void replacesIntoTheTrash();
    void trashesOnlyWalletFiles();
    void window();
    void addsToCalendar();
    void asksBeforeTrashingABundle();
    void searches();
    void importFromCommandLine();
    void folderFromCommandLine();

private:
    QString wallet() const { return QDir(m_dir->path()).filePath(QStringLiteral("wallet")); }
    QString dataHome() const { return QDir(m_dir->path()).filePath(QStringLiteral("data")); }
    QString incoming(const QString &name) const
    {
        return QDir(m_dir->path()).filePath(QStringLiteral("incoming/") + name);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Wallet::initTestCase()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

// Each test has its own wallet, data folder and trash.
void tst_Wallet::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("wallet")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("incoming")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
}

void tst_Wallet::imports_data()
{
    QTest::addColumn<Folder>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<WalletFolder::Import::Result>("result");
    QTest::addColumn<QString>("target");
    QTest::addColumn<Folder>("after");

    const QByteArray first
        = pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    const QByteArray updated
        = pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A, updated"));
    const QByteArray other
        = pass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("B"));
    const QByteArray sameTypeOtherSerial
        = pass(QStringLiteral("pass.a"), QStringLiteral("2"), QStringLiteral("A2"));
    const QByteArray bundle
        = zipOf({{QStringLiteral("1.pkpass"), first}, {QStringLiteral("2.pkpass"), other}});
    const QString ticket = QStringLiteral("ticket.pkpass");

    QTest::newRow("new pass") << Folder {} << ticket << first << WalletFolder::Import::Added
                              << ticket << Folder {{ticket, first}};
    QTest::newRow("same bytes under another name")
        << Folder {{QStringLiteral("old.pkpass"), first}} << ticket << first
        << WalletFolder::Import::AlreadyThere << QStringLiteral("old.pkpass")
        << Folder {{QStringLiteral("old.pkpass"), first}};
    // A different pass of the same name never overwrites the one there.
    QTest::newRow("other pass of the same name")
        << Folder {{ticket, other}} << ticket << first << WalletFolder::Import::Added
        << QStringLiteral("ticket (2).pkpass")
        << Folder {{ticket, other}, {QStringLiteral("ticket (2).pkpass"), first}};
    QTest::newRow("same type, other serial")
        << Folder {{ticket, first}} << ticket << sameTypeOtherSerial << WalletFolder::Import::Added
        << QStringLiteral("ticket (2).pkpass")
        << Folder {{ticket, first}, {QStringLiteral("ticket (2).pkpass"), sameTypeOtherSerial}};
    // The same pass, other bytes: nothing changes until the user says so.
    QTest::newRow("newer copy of a pass")
        << Folder {{QStringLiteral("saved.pkpass"), first}} << ticket << updated
        << WalletFolder::Import::SamePass << QStringLiteral("saved.pkpass")
        << Folder {{QStringLiteral("saved.pkpass"), first}};
    QTest::newRow("name without suffix")
        << Folder {} << QStringLiteral("download") << first << WalletFolder::Import::Added
        << QStringLiteral("download.pkpass") << Folder {{QStringLiteral("download.pkpass"), first}};
    QTest::newRow("bundle") << Folder {} << QStringLiteral("tickets.zip") << bundle
                            << WalletFolder::Import::Added << QStringLiteral("tickets.pkpasses")
                            << Folder {{QStringLiteral("tickets.pkpasses"), bundle}};
    // Hidden in the folder, it would never be listed.
    QTest::newRow("hidden name") << Folder {} << QStringLiteral(".ticket.pkpass") << first
                                 << WalletFolder::Import::Added << ticket
                                 << Folder {{ticket, first}};
    QTest::newRow("not a pass") << Folder {} << QStringLiteral("notes.pkpass")
                                << QByteArray("Just some text") << WalletFolder::Import::Failed
                                << QString() << Folder {};
    QTest::newRow("missing file") << Folder {} << QStringLiteral("missing.pkpass") << QByteArray()
                                  << WalletFolder::Import::Failed << QString() << Folder {};
}

void tst_Wallet::imports()
{
    QFETCH(Folder, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(WalletFolder::Import::Result, result);
    QFETCH(QString, target);
    QFETCH(Folder, after);

    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY(write(QDir(wallet()).filePath(it.key()), it.value()));
    const QString source = incoming(name);
    if (!bytes.isEmpty())
        QVERIFY(write(source, bytes));

    const WalletFolder folder(wallet());
    const WalletFolder::Import import = folder.importFile(source);
    QCOMPARE(import.result, result);
    QCOMPARE(import.source, source);
    QCOMPARE(QFileInfo(import.target).fileName(), target);
    if (result == WalletFolder::Import::Failed)
        QVERIFY2(import.message.startsWith(name + QLatin1String(": ")), qPrintable(import.message));
    QCOMPARE(contents(wallet()), after);
    // The file added stays where it was.
    if (!bytes.isEmpty())
        QCOMPARE(contents(QFileInfo(source).absolutePath()).value(name), bytes);
}

// A file dropped from the wallet's own folder is not copied beside itself.
void tst_Wallet::importsFromTheWalletItself()
{
    const QByteArray bytes
        = pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    const QString inside = QDir(wallet()).filePath(QStringLiteral("ticket.pkpass"));
    QVERIFY(write(inside, bytes));
    const WalletFolder::Import import = WalletFolder(wallet()).importFile(inside);
    QCOMPARE(import.result, WalletFolder::Import::AlreadyThere);
    QCOMPARE(import.target, inside);
    QCOMPARE(contents(wallet()), Folder({{QStringLiteral("ticket.pkpass"), bytes}}));
}

// A link whose target is missing holds its name: the copy takes the next one, and nothing is
// written where the link points.
void tst_Wallet::importsBesideADanglingLink()
{
    const QByteArray bytes
        = pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    const QString outside = QDir(m_dir->path()).filePath(QStringLiteral("outside.pkpass"));
    const QString link = QDir(wallet()).filePath(QStringLiteral("ticket.pkpass"));
    QVERIFY(QFile::link(outside, link));
    QVERIFY(write(incoming(QStringLiteral("ticket.pkpass")), bytes));

    const WalletFolder::Import import
        = WalletFolder(wallet()).importFile(incoming(QStringLiteral("ticket.pkpass")));
    QCOMPARE(import.result, WalletFolder::Import::Added);
    QCOMPARE(QFileInfo(import.target).fileName(), QStringLiteral("ticket (2).pkpass"));
    QCOMPARE(contents(wallet()), Folder({{QStringLiteral("ticket (2).pkpass"), bytes}}));
    QVERIFY(!QFileInfo::exists(outside));
    QCOMPARE(QFileInfo(link).symLinkTarget(), outside);
}

void tst_Wallet::replacesIntoTheTrash()
{
    const QByteArray first
        = pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    const QByteArray updated
        = pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A, updated"));
    const QString saved = QDir(wallet()).filePath(QStringLiteral("saved.pkpass"));
    QVERIFY(write(saved, first));
    QVERIFY(write(incoming(QStringLiteral("ticket.pkpass")), updated));

    const WalletFolder folder(wallet());
    QString error;
    QVERIFY2(folder.replace(incoming(QStringLiteral("ticket.pkpass")), saved, &error),
        qPrintable(error));
    QCOMPARE(contents(wallet()), Folder({{QStringLiteral("saved.pkpass"), updated}}));
    QCOMPARE(inTrash(dataHome(), first), 1);
}

void tst_Wallet::trashesOnlyWalletFiles()
{
    const QByteArray bytes
        = pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    const QString outside = incoming(QStringLiteral("ticket.pkpass"));
    QVERIFY(write(outside, bytes));
    const WalletFolder folder(wallet());
    QString error;
    QVERIFY(!folder.moveToTrash(outside, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo::exists(outside));
    QVERIFY(!folder.replace(outside, outside, &error));
    QVERIFY(QFileInfo::exists(outside));

    const QString inside = QDir(wallet()).filePath(QStringLiteral("ticket.pkpass"));
    QVERIFY(write(inside, bytes));
    QVERIFY2(folder.trashFile(inside).isEmpty(), qPrintable(folder.trashFile(inside)));
    QVERIFY(!QFileInfo::exists(inside));
    QCOMPARE(inTrash(dataHome(), bytes), 1);
}

// The window lists the folder newest relevant first and follows imports, replacements and
// removals through the folder.
void tst_Wallet::window()
{
    QVERIFY(write(QDir(wallet()).filePath(QStringLiteral("a.pkpass")),
        pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("Old"),
            QStringLiteral("2025-01-01T10:00:00Z"))));
    QVERIFY(write(QDir(wallet()).filePath(QStringLiteral("b.pkpass")),
        pass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("Undated"))));
    QVERIFY(write(QDir(wallet()).filePath(QStringLiteral("c.pkpass")),
        pass(QStringLiteral("pass.c"), QStringLiteral("1"), QStringLiteral("New"),
            QStringLiteral("2026-06-01T10:00:00Z"))));

    TessaryViewer::Options options;
    options.folder = wallet();
    options.screenshot = true;
    WalletViewer viewer(options);
    QVERIFY2(viewer.create(), qPrintable(viewer.errorString()));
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
    auto cardRect = [&] {
        return cardItem->mapRectToScene(QRectF(0, 0, cardItem->width(), cardItem->height()));
    };
    const QRectF listRect(list->x(), list->y(), list->width(), list->height());
    QVERIFY(cardRect().left() >= listRect.right());
    window->setWidth(380);
    QTRY_VERIFY(list->y() >= cardRect().bottom());
    QVERIFY(cardRect().right() <= window->width());
    QVERIFY(list->width() > 300);
    window->setWidth(760);
    QTRY_VERIFY(cardRect().left() >= list->x() + list->width());

    // A new pass comes in; newer copies of "Old" and "Undated" wait for the user's answers,
    // asked one after the other.
    const QByteArray newer = pass(QStringLiteral("pass.a"), QStringLiteral("1"),
        QStringLiteral("Old, updated"), QStringLiteral("2025-01-01T10:00:00Z"));
    const QByteArray declined
        = pass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("Undated, updated"));
    const QByteArray undated = contents(wallet()).value(QStringLiteral("b.pkpass"));
    QVERIFY(write(incoming(QStringLiteral("a.pkpass")), newer));
    QVERIFY(write(incoming(QStringLiteral("d.pkpass")),
        pass(QStringLiteral("pass.d"), QStringLiteral("1"), QStringLiteral("Added"))));
    QVERIFY(write(incoming(QStringLiteral("b-new.pkpass")), declined));
    QVERIFY(QMetaObject::invokeMethod(window, "importUrls",
        Q_ARG(QVariant,
            QVariant(QVariantList {QUrl::fromLocalFile(incoming(QStringLiteral("a.pkpass"))),
                QUrl::fromLocalFile(incoming(QStringLiteral("d.pkpass"))),
                QUrl::fromLocalFile(incoming(QStringLiteral("b-new.pkpass")))}))));
    QTRY_COMPARE(descriptions(window).size(), 4);
    QCOMPARE(window->property("questions").toList().size(), 2);
    QObject *dialog = window->findChild<QObject *>(QStringLiteral("replaceDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());

    QVERIFY(QMetaObject::invokeMethod(window, "answer", Q_ARG(QVariant, true)));
    // Undated passes come by file name.
    QTRY_COMPARE(descriptions(window),
        QStringList({QStringLiteral("New"), QStringLiteral("Old, updated"),
            QStringLiteral("Undated"), QStringLiteral("Added")}));
    QCOMPARE(contents(wallet()).value(QStringLiteral("a.pkpass")), newer);
    QVERIFY(dialog->property("visible").toBool());
    QVERIFY(QMetaObject::invokeMethod(window, "answer", Q_ARG(QVariant, false)));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(contents(wallet()).value(QStringLiteral("b.pkpass")), undated);
    QCOMPARE(contents(wallet()).size(), 4);

    // Removing the pass shown moves its file to the trash.
    const QByteArray shown = contents(wallet()).value(QStringLiteral("c.pkpass"));
    QVERIFY(QMetaObject::invokeMethod(window, "removeCurrent"));
    QTRY_COMPARE(descriptions(window),
        QStringList(
            {QStringLiteral("Old, updated"), QStringLiteral("Undated"), QStringLiteral("Added")}));
    QVERIFY(!QFileInfo::exists(QDir(wallet()).filePath(QStringLiteral("c.pkpass"))));
    QCOMPARE(inTrash(dataHome(), shown), 1);
    QCOMPARE(contents(wallet()).size(), 3);
    QCOMPARE(inTrash(dataHome(), declined), 0);
}

// The shown pass's event goes into an .ics file that a calendar parser reads back.
void tst_Wallet::addsToCalendar()
{
    QVERIFY(write(QDir(wallet()).filePath(QStringLiteral("a.pkpass")),
        pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("Concert"),
            QStringLiteral("2026-06-01T18:30:00Z"))));
    QVERIFY(write(QDir(wallet()).filePath(QStringLiteral("b.pkpass")),
        pass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("Undated"))));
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

    const QString file = QDir(m_dir->path()).filePath(QStringLiteral("Concert.ics"));
    QVERIFY(QMetaObject::invokeMethod(
        window, "addToCalendar", Q_ARG(QVariant, QVariant(QUrl::fromLocalFile(file)))));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    icalcomponent *calendar = icalparser_parse_string(text.constData());
    QVERIFY(calendar);
    QCOMPARE(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT), 1);
    icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    QVERIFY(QString::fromUtf8(icalcomponent_get_summary(event)).contains(u"Concert"));
    const icaltimetype start = icalcomponent_get_dtstart(event);
    QCOMPARE(
        QDateTime::fromSecsSinceEpoch(
            qint64(icaltime_as_timet_with_zone(start, icaltimezone_get_utc_timezone())), Qt::UTC),
        QDateTime(QDate(2026, 6, 1), QTime(18, 30), Qt::UTC));
    icalcomponent_free(calendar);

    // A pass without a date offers no event and writes no file.
    QVERIFY(QMetaObject::invokeMethod(window, "setCurrentRow", Q_ARG(QVariant, 1)));
    QTRY_VERIFY(!button->property("enabled").toBool());
    const WalletFolder folder(wallet());
    const QString undated = QDir(m_dir->path()).filePath(QStringLiteral("Undated.ics"));
    QObject *shown
        = window->property("current").value<QObject *>()->property("pass").value<QObject *>();
    QVERIFY(shown);
    QVERIFY(!folder.saveCalendar(shown, QUrl::fromLocalFile(undated)).isEmpty());
    QVERIFY(!QFileInfo::exists(undated));
    // A description never makes a name that leaves the folder.
    QCOMPARE(folder.calendarFileName(shown), QStringLiteral("Undated.ics"));
}

void tst_Wallet::asksBeforeTrashingABundle()
{
    const QByteArray bundle
        = zipOf({{QStringLiteral("1.pkpass"),
                     pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("One"),
                         QStringLiteral("2026-02-01T10:00:00Z"))},
            {QStringLiteral("2.pkpass"),
                pass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("Two"))}});
    QVERIFY(write(QDir(wallet()).filePath(QStringLiteral("both.pkpasses")), bundle));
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

    QVERIFY(QMetaObject::invokeMethod(window, "removeCurrent"));
    QTRY_VERIFY(dialog->property("visible").toBool());
    QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(contents(wallet()).size(), 1);

    QVERIFY(QMetaObject::invokeMethod(window, "removeCurrent"));
    QTRY_VERIFY(dialog->property("visible").toBool());
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
    QTRY_COMPARE(descriptions(window).size(), 0);
    QVERIFY(contents(wallet()).isEmpty());
    QCOMPARE(inTrash(dataHome(), bundle), 1);
}

// --import fills the wallet in the user's data folder, creating it.
// Ctrl+F goes to the search field, whose words pick the passes listed; Escape empties it and
// goes back to the list.
void tst_Wallet::searches()
{
    QVERIFY(write(QDir(wallet()).filePath(QStringLiteral("a.pkpass")),
        pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("Concert Hall"))));
    QVERIFY(write(QDir(wallet()).filePath(QStringLiteral("b.pkpass")),
        pass(QStringLiteral("pass.b"), QStringLiteral("1"), QStringLiteral("Café Crème"))));

    TessaryViewer::Options options;
    options.folder = wallet();
    WalletViewer viewer(options);
    QVERIFY2(viewer.create(), qPrintable(viewer.errorString()));
    QQuickWindow *window = viewer.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(window->property("loaded").toBool());
    QTRY_COMPARE(descriptions(window).size(), 2);
    auto *field = window->findChild<QQuickItem *>(QStringLiteral("searchField"));
    auto *list = window->findChild<QQuickItem *>(QStringLiteral("walletList"));
    QVERIFY(field && list);
    QVERIFY(!field->hasActiveFocus());

    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(field->hasActiveFocus());
    const auto type = [window](const char *text) {
        for (; *text; ++text)
            QTest::keyClick(window, *text);
    };
    type("CREME");
    QTRY_COMPARE(descriptions(window), QStringList {QStringLiteral("Café Crème")});
    // The pass found is the one shown.
    const auto shown = [window] {
        const QObject *card = window->findChild<QObject *>(QStringLiteral("passCard"));
        const QObject *pass = card ? card->property("pass").value<QObject *>() : nullptr;
        return pass ? pass->property("description").toString() : QString();
    };
    QTRY_COMPARE(shown(), QStringLiteral("Café Crème"));
    type(" hall");
    QTRY_VERIFY(descriptions(window).isEmpty());

    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_COMPARE(descriptions(window).size(), 2);
    QVERIFY(field->property("text").toString().isEmpty());
    QVERIFY(list->hasActiveFocus());
}

void tst_Wallet::importFromCommandLine()
{
    const QByteArray bytes
        = pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"));
    QVERIFY(write(incoming(QStringLiteral("ticket.pkpass")), bytes));
    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    viewer.setProcessEnvironment(environment);
    const QString picture = QDir(m_dir->path()).filePath(QStringLiteral("wallet.png"));
    viewer.start(QStringLiteral(TESSARY_VIEWER),
        {QStringLiteral("--screenshot"), picture, QStringLiteral("--import"),
            incoming(QStringLiteral("ticket.pkpass"))});
    QVERIFY(viewer.waitForFinished(60000));
    QCOMPARE(viewer.exitCode(), 0);
    QCOMPARE(contents(QDir(dataHome()).filePath(QStringLiteral("tessary-viewer/passes"))),
        Folder({{QStringLiteral("ticket.pkpass"), bytes}}));
    QVERIFY(!QImage(picture).isNull());
}

// A folder given on the command line is shown as a wallet; a file that fails in it fails the
// picture as it does among files.
void tst_Wallet::folderFromCommandLine()
{
    QVERIFY(write(QDir(wallet()).filePath(QStringLiteral("a.pkpass")),
        pass(QStringLiteral("pass.a"), QStringLiteral("1"), QStringLiteral("A"))));
    const QString picture = QDir(m_dir->path()).filePath(QStringLiteral("wallet.png"));
    auto run = [&] {
        QProcess viewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        viewer.setProcessEnvironment(environment);
        viewer.start(
            QStringLiteral(TESSARY_VIEWER), {QStringLiteral("--screenshot"), picture, wallet()});
        return viewer.waitForFinished(60000) ? viewer.exitCode() : -1;
    };
    QCOMPARE(run(), 0);
    // The list and the card side by side.
    QVERIFY(QImage(picture).width() >= 320 + 300);
    QVERIFY(!QFileInfo::exists(QDir(dataHome()).filePath(QStringLiteral("tessary-viewer"))));

    QVERIFY(write(QDir(wallet()).filePath(QStringLiteral("b.pkpass")), QByteArray("no pass")));
    QCOMPARE(run(), 1);
}

QTEST_MAIN(tst_Wallet)
#include "tst_wallet.moc"
