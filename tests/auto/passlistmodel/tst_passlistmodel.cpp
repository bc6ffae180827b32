// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "passlistmodel.h"
#include "passsearch_p.h"

#include <Tessary/loaderror.h>
#include <Tessary/pass.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QPointer>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using Tessary::LoadError;
using Tessary::Pass;
using Tessary::PassListModel;

// This test holds the module's classes itself. Linking their registration in makes the engine
// take them for "import Tessary" instead of loading the plugin's copy, whose objects would not
// cast to these classes.
extern void qml_register_types_Tessary();

namespace {

// The description and the organization are inserted last, so they win over the same keys in extra.
// "Coffee" gives the organization "Org Coffee", which lets the tests tell the two roles apart.
QByteArray passBytes(
    const QString &description, const QJsonObject &extra = {}, const PackageFiles &files = {})
{
    QJsonObject json = genericPass(extra);
    json.insert(QStringLiteral("description"), description);
    json.insert(QStringLiteral("organizationName"), QString(QStringLiteral("Org ") + description));
    return passPackage(json, files);
}

// A pass with one date member at the top level; key and date are read as Latin-1, so they should
// stay plain ASCII.
QByteArray datedPass(const QString &description, const char *key, const char *date)
{
    return passBytes(description, {{QString::fromLatin1(key), QString::fromLatin1(date)}});
}

// Truncates and rewrites the same file, so a watcher may meet it empty or half written. False
// means that it could not be opened or took fewer bytes than given; closing is left to the
// destructor.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// Written beside, then renamed over the old file, as editors and downloads do.
bool replaceFile(const QString &path, const QByteArray &data)
{
    // Only commit() renames the new file into place; if an earlier step fails, the temporary file
    // is discarded and the old file stays.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

QVariant role(const PassListModel &model, int row, PassListModel::Role role)
{
    return model.data(model.index(row), role);
}

QStringList column(const PassListModel &model, PassListModel::Role which)
{
    // toString() turns a role without a value into an empty string and a number into its digits,
    // which is why the tests expect QString() for rows that failed and "0" for no error.
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(role(model, row, which).toString());
    return values;
}

// Asking for this role is not a plain look: it makes the model read the pass if it does not hold
// it already. The pointer stays the model's and can die when the model drops the pass, so tests
// that keep one use QPointer.
Pass *passAt(const PassListModel &model, int row)
{
    return role(model, row, PassListModel::PassRole).value<Pass *>();
}

} // namespace

class tst_PassListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void rows();
    void filesAsSource();
    void loadsOffTheGuiThread();
    void sorting_data();
    void sorting();
    void filtering();
    void expiresWhileListed();
    void search_data();
    void search();
    void searchFollowsChanges();
    void readsPassesOnDemand();
    void watchAdd();
    void watchReplace_data();
    void watchReplace();
    void watchRemove();
    void recursive();
    void fromQml();

private:
    // Resolves against the folder of the running test, so it can be used only after init() has
    // made one.
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }
    bool write(const QString &name, const QByteArray &data) const
    {
        return writeFile(path(name), data);
    }
    std::unique_ptr<PassListModel> folderModel() const;

    // init() puts a new folder here before each test function and each data row; assigning it
    // deletes the previous one with its files, so no test sees another's passes.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_PassListModel::initTestCase()
{
    // Taking the function's address makes the linker keep the registration, and volatile keeps the
    // compiler from dropping the unused value. The locale set after it makes locale-dependent
    // results the same on every machine.
    volatile auto registration = &qml_register_types_Tessary;
    Q_UNUSED(registration)
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void tst_PassListModel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Only starts the listing. The caller has to run the event loop, as QTRY_COMPARE on the status
// does, before it looks at rows.
std::unique_ptr<PassListModel> tst_PassListModel::folderModel() const
{
    auto model = std::make_unique<PassListModel>();
    model->setFolder(QUrl::fromLocalFile(m_dir->path()));
    return model;
}

// One row per pass file and per bundle member, the ones that fail included; files that are
// neither, and hidden ones, are not listed.
void tst_PassListModel::rows()
{
    QVERIFY(write(QStringLiteral("a.pkpass"), passBytes(QStringLiteral("Alone"))));
    // The broken member stands between two good ones, so the test sees that a failure neither ends
    // the bundle nor shifts the members after it. With a and c this makes 1 + 3 + 1 = 5 rows.
    QVERIFY(write(QStringLiteral("b.pkpasses"),
        zipOf({{QStringLiteral("one.pkpass"), passBytes(QStringLiteral("One"))},
            {QStringLiteral("broken.pkpass"), QByteArray("no archive")},
            {QStringLiteral("two.pkpass"), passBytes(QStringLiteral("Two"))}})));
    QVERIFY(write(QStringLiteral("c.pkpass"), QByteArray("just text")));
    // A valid pass under another suffix: the name decides what is listed, not the content.
    QVERIFY(write(QStringLiteral("notes.txt"), passBytes(QStringLiteral("Not listed"))));
    QVERIFY(write(QStringLiteral(".hidden.pkpass"), passBytes(QStringLiteral("Hidden"))));

    const auto model = folderModel();
    // The macro runs the event loop until the status matches or its timeout ends, which lets the
    // results reach the model.
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QCOMPARE(model->progress(), 1.0);
    QCOMPARE(model->count(), 5);
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(column(*model, PassListModel::FileNameRole),
        QStringList(
            {QStringLiteral("a.pkpass"), QStringLiteral("b.pkpasses"), QStringLiteral("b.pkpasses"),
                QStringLiteral("b.pkpasses"), QStringLiteral("c.pkpass")}));
    // The member name is empty for a row that is a file of its own, and the file name repeats for
    // the members of one bundle.
    QCOMPARE(column(*model, PassListModel::MemberNameRole),
        QStringList({QString(), QStringLiteral("one.pkpass"), QStringLiteral("broken.pkpass"),
            QStringLiteral("two.pkpass"), QString()}));
    QCOMPARE(column(*model, PassListModel::DescriptionRole),
        QStringList({QStringLiteral("Alone"), QStringLiteral("One"), QString(),
            QStringLiteral("Two"), QString()}));
    QCOMPARE(column(*model, PassListModel::OrganizationNameRole).at(3), QStringLiteral("Org Two"));
    // Rows 2 and 4 hold the same text-like content, one inside a bundle and one as a file, and
    // give the same code.
    QCOMPARE(column(*model, PassListModel::ErrorCodeRole),
        QStringList(
            {QStringLiteral("0"), QStringLiteral("0"), QString::number(LoadError::NotZipArchive),
                QStringLiteral("0"), QString::number(LoadError::NotZipArchive)}));
    QVERIFY(role(*model, 0, PassListModel::ErrorStringRole).toString().isEmpty());
    QVERIFY(!role(*model, 4, PassListModel::ErrorStringRole).toString().isEmpty());
    QCOMPARE(role(*model, 0, PassListModel::FilePathRole).toString(),
        QFileInfo(path(QStringLiteral("a.pkpass"))).absoluteFilePath());
    QCOMPARE(role(*model, 0, PassListModel::TypeRole).toInt(), int(Pass::Generic));
    // A row that failed has no type at all, rather than a number a view could take for one.
    QVERIFY(!role(*model, 2, PassListModel::TypeRole).isValid());

    QVERIFY(passAt(*model, 0));
    QCOMPARE(passAt(*model, 1)->description(), QStringLiteral("One"));
    QCOMPARE(passAt(*model, 2), nullptr);
    // The model owns its passes, in its own thread.
    QCOMPARE(passAt(*model, 3)->parent(), model.get());
    QCOMPARE(passAt(*model, 3)->thread(), model->thread());

    const QVariantMap row = model->get(3);
    QCOMPARE(row.value(QStringLiteral("description")).toString(), QStringLiteral("Two"));
    QCOMPARE(row.value(QStringLiteral("memberName")).toString(), QStringLiteral("two.pkpass"));
    // With five rows the last index is 4. Indexes outside the range, 5 and -1, give an empty map.
    QVERIFY(model->get(5).isEmpty());
    QVERIFY(model->get(-1).isEmpty());
}

// Files keep the order they are given in; one that is missing has a row saying so.
void tst_PassListModel::filesAsSource()
{
    // The names run against the alphabet on purpose: z is given first, so an accidental sort by
    // name would show.
    QVERIFY(write(QStringLiteral("z.pkpass"), passBytes(QStringLiteral("Zed"))));
    QVERIFY(write(QStringLiteral("a.pkpass"), passBytes(QStringLiteral("Ay"))));
    PassListModel model;
    QSignalSpy filesChanged(&model, &PassListModel::filesChanged);
    model.setFiles({QUrl::fromLocalFile(path(QStringLiteral("z.pkpass"))),
        QUrl::fromLocalFile(path(QStringLiteral("missing.pkpass"))),
        QUrl::fromLocalFile(path(QStringLiteral("a.pkpass")))});
    QCOMPARE(filesChanged.size(), 1);
    QTRY_COMPARE(model.status(), PassListModel::Ready);
    QCOMPARE(column(model, PassListModel::FileNameRole),
        QStringList({QStringLiteral("z.pkpass"), QStringLiteral("missing.pkpass"),
            QStringLiteral("a.pkpass")}));
    // A missing file in the list costs only its own row and the model still becomes Ready; a
    // missing folder, further down, makes the status Error and leaves no row.
    QCOMPARE(role(model, 1, PassListModel::ErrorCodeRole).toInt(), int(LoadError::FileOpenError));

    // The other source replaces this one.
    model.setFolder(QUrl::fromLocalFile(m_dir->path()));
    // The list of files is emptied at once, before the folder has been read.
    QVERIFY(model.files().isEmpty());
    QTRY_COMPARE(model.status(), PassListModel::Ready);
    // Now the names decide the order, and the missing file, which was known only from the list,
    // has no row.
    QCOMPARE(column(model, PassListModel::FileNameRole),
        QStringList({QStringLiteral("a.pkpass"), QStringLiteral("z.pkpass")}));

    model.setFolder(QUrl::fromLocalFile(path(QStringLiteral("nowhere"))));
    QTRY_COMPARE(model.status(), PassListModel::Error);
    QVERIFY(!model.errorString().isEmpty());
    QCOMPARE(model.count(), 0);

    // An empty URL clears the source, and the status follows without a turn of the event loop.
    model.setFolder(QUrl());
    QCOMPARE(model.status(), PassListModel::Null);
}

// Setting the source returns at once; rows arrive as files are read.
void tst_PassListModel::loadsOffTheGuiThread()
{
    // Enough files, each with an image, for progress to pass through several steps.
    for (int i = 0; i < 20; ++i) {
        QVERIFY(write(QStringLiteral("p%1.pkpass").arg(i),
            passBytes(QStringLiteral("Pass %1").arg(i), {},
                {{QStringLiteral("icon.png"), pngBytes(QSize(29, 29))}})));
    }
    PassListModel model;
    QSignalSpy progress(&model, &PassListModel::progressChanged);
    QSignalSpy count(&model, &PassListModel::countChanged);
    model.setFolder(QUrl::fromLocalFile(m_dir->path()));
    // The event loop has not run since setFolder(), so these checks see the model before any
    // result is delivered. A QTRY macro here would let rows in and spoil them.
    QCOMPARE(model.status(), PassListModel::Loading);
    QCOMPARE(model.count(), 0);
    QVERIFY(model.progress() < 1.0);
    QTRY_COMPARE(model.status(), PassListModel::Ready);
    QCOMPARE(model.count(), 20);
    QCOMPARE(model.progress(), 1.0);
    // More than two signals means that progress rose in steps and did not jump from start to end;
    // the count changed once for each of the 20 rows.
    QVERIFY(progress.size() > 2);
    QCOMPARE(count.size(), 20);
}

void tst_PassListModel::sorting_data()
{
    QTest::addColumn<PassListModel::SortOrder>("order");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("expected");

    // Files: "pass2" relevant in March, "pass10" only expiring in February, "pass1" relevant
    // in January, "undated" with neither date, "broken" unreadable.
    // In a folder, files come by name.
    QTest::newRow("file order") << PassListModel::FileOrder << false
                                << QStringList {QStringLiteral("broken"), QStringLiteral("pass1"),
                                       QStringLiteral("pass2"), QStringLiteral("pass10"),
                                       QStringLiteral("undated")};
    // A pass without a relevant date takes its place by its expiration date: January, February
    // (pass10), March. The two without a date come last, by name.
    QTest::newRow("date") << PassListModel::RelevantDateOrder << false
                          << QStringList {QStringLiteral("pass1"), QStringLiteral("pass10"),
                                 QStringLiteral("pass2"), QStringLiteral("broken"),
                                 QStringLiteral("undated")};
    // Only the dated rows turn round. The undated ones stay at the end, and in the same order as
    // before.
    QTest::newRow("date, latest first")
        << PassListModel::RelevantDateOrder << true
        << QStringList {QStringLiteral("pass2"), QStringLiteral("pass10"), QStringLiteral("pass1"),
               QStringLiteral("broken"), QStringLiteral("undated")};
    // Numbers in names compare by value.
    QTest::newRow("name") << PassListModel::NameOrder << false
                          << QStringList {QStringLiteral("broken"), QStringLiteral("pass1"),
                                 QStringLiteral("pass2"), QStringLiteral("pass10"),
                                 QStringLiteral("undated")};
    // By name the whole list is reversed, the rows without a date and the broken one included.
    QTest::newRow("name, descending")
        << PassListModel::NameOrder << true
        << QStringList {QStringLiteral("undated"), QStringLiteral("pass10"),
               QStringLiteral("pass2"), QStringLiteral("pass1"), QStringLiteral("broken")};
}

void tst_PassListModel::sorting()
{
    QFETCH(PassListModel::SortOrder, order);
    QFETCH(bool, descending);
    QFETCH(QStringList, expected);

    // The files are not written in any of the expected orders, so a model that kept the order of
    // writing would fail.
    QVERIFY(write(QStringLiteral("pass2.pkpass"),
        datedPass(QStringLiteral("March"), "relevantDate", "2026-03-01T10:00:00Z")));
    QVERIFY(write(QStringLiteral("pass10.pkpass"),
        datedPass(QStringLiteral("February"), "expirationDate", "2026-02-01T10:00:00Z")));
    // The offset counts: this is 09:00 UTC. A date with an offset has to sort together with those
    // given in UTC.
    QVERIFY(write(QStringLiteral("pass1.pkpass"),
        datedPass(QStringLiteral("January"), "relevantDate", "2026-01-01T10:00:00+01:00")));
    QVERIFY(write(QStringLiteral("undated.pkpass"), passBytes(QStringLiteral("Undated"))));
    QVERIFY(write(QStringLiteral("broken.pkpass"), QByteArray("no archive")));

    // Cuts the seven characters of ".pkpass" off the names, so "pass10.pkpass" is compared as
    // "pass10".
    auto check = [&](const PassListModel &model) {
        QStringList names = column(model, PassListModel::FileNameRole);
        for (QString &name : names)
            name.chop(int(qstrlen(".pkpass")));
        return names;
    };
    // Sorted while rows arrive one by one, and sorted again when the order changes after.
    PassListModel model;
    // Set before the folder, so each row has to find its place on arrival. The model named later
    // gets the same settings only after it is Ready, and both must end with the same list.
    model.setSortOrder(order);
    model.setDescending(descending);
    model.setFolder(QUrl::fromLocalFile(m_dir->path()));
    QTRY_COMPARE(model.status(), PassListModel::Ready);
    QCOMPARE(check(model), expected);
    // pass10 has no relevant date, so this role gives its expiration date, the value it is sorted
    // by.
    QCOMPARE(role(model, int(expected.indexOf(QStringLiteral("pass10"))),
                 PassListModel::RelevantDateRole)
                 .toDateTime(),
        QDateTime(QDate(2026, 2, 1), QTime(10, 0), Qt::UTC));

    PassListModel later;
    later.setFolder(QUrl::fromLocalFile(m_dir->path()));
    QTRY_COMPARE(later.status(), PassListModel::Ready);
    // No waiting after this: changing the order sorts the existing rows within the call.
    later.setSortOrder(order);
    later.setDescending(descending);
    QCOMPARE(check(later), expected);
}

void tst_PassListModel::filtering()
{
    // One pass for each reason to be hidden, voided and expired, then one that expires far ahead,
    // one without a date and one that does not load.
    QVERIFY(write(QStringLiteral("a-voided.pkpass"),
        passBytes(QStringLiteral("Voided"), {{QStringLiteral("voided"), true}})));
    QVERIFY(write(QStringLiteral("b-expired.pkpass"),
        datedPass(QStringLiteral("Expired"), "expirationDate", "2001-01-01T00:00:00Z")));
    QVERIFY(write(QStringLiteral("c-valid.pkpass"),
        datedPass(QStringLiteral("Valid"), "expirationDate", "2999-01-01T00:00:00Z")));
    QVERIFY(write(QStringLiteral("d-plain.pkpass"), passBytes(QStringLiteral("Plain"))));
    QVERIFY(write(QStringLiteral("e-broken.pkpass"), QByteArray("no archive")));

    PassListModel model;
    model.setHideExpired(true);
    model.setFolder(QUrl::fromLocalFile(m_dir->path()));
    QTRY_COMPARE(model.status(), PassListModel::Ready);
    // Rows that did not load stay, so that the user learns of them.
    const QStringList shown {QStringLiteral("c-valid.pkpass"), QStringLiteral("d-plain.pkpass"),
        QStringLiteral("e-broken.pkpass")};
    QCOMPARE(column(model, PassListModel::FileNameRole), shown);

    // Created after loading, so it counts only the switch of the filter: two rows come back, from
    // 3 to 5, with a single signal.
    QSignalSpy count(&model, &PassListModel::countChanged);
    model.setHideExpired(false);
    QCOMPARE(model.count(), 5);
    QCOMPARE(count.size(), 1);
    model.setHideExpired(true);
    QCOMPARE(column(model, PassListModel::FileNameRole), shown);

    // A pass that becomes voided leaves the filtered list.
    QVERIFY(write(QStringLiteral("c-valid.pkpass"),
        passBytes(QStringLiteral("Valid"), {{QStringLiteral("voided"), true}})));
    // The rewritten c-valid leaves, which leaves the plain pass and the broken file.
    QTRY_COMPARE(model.count(), 2);
}

// A pass that expires while it is shown leaves the filtered list, without any file changing.
void tst_PassListModel::expiresWhileListed()
{
    // Whole seconds, as the pass gives them.
    const QString expiry = QDateTime::currentDateTimeUtc().addSecs(2).toString(Qt::ISODate);
    // Read back from the text, so that this is the moment the pass holds. If the clock shows
    // 10:00:00.7, the text says 10:00:02 and the pass has 1.3 seconds left, not two.
    const QDateTime soon = QDateTime::fromString(expiry, Qt::ISODate);
    QVERIFY(write(QStringLiteral("soon.pkpass"),
        passBytes(QStringLiteral("Soon"), {{QStringLiteral("expirationDate"), expiry}})));
    QVERIFY(write(QStringLiteral("later.pkpass"),
        datedPass(QStringLiteral("Later"), "expirationDate", "2999-01-01T00:00:00Z")));
    PassListModel model;
    model.setHideExpired(true);
    model.setFolder(QUrl::fromLocalFile(m_dir->path()));
    QTRY_COMPARE(model.status(), PassListModel::Ready);
    // If the pass expired during loading, it is rightly gone already and a count of 2 can no
    // longer be expected, so the test is skipped instead of failing.
    if (QDateTime::currentDateTimeUtc() >= soon)
        QSKIP("the machine took longer to list two files than the pass had left");
    QCOMPARE(model.count(), 2);
    // Nothing is written to the folder here; only the passing of time can take the row away.
    QTRY_COMPARE_WITH_TIMEOUT(model.count(), 1, 10000);
    QCOMPARE(role(model, 0, PassListModel::DescriptionRole).toString(), QStringLiteral("Later"));
    // Shown again on request; the pass itself is not gone.
    model.setHideExpired(false);
    QCOMPARE(model.count(), 2);
}

void tst_PassListModel::search_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("found");

    // The descriptions of the four readable passes in row order; search() writes its files to
    // match. The unreadable fifth one is added there and not here.
    const QStringList all {QStringLiteral("Concert"), QStringLiteral("Flight"),
        QStringLiteral("Coffee"), QStringLiteral("Plain")};
    QTest::newRow("empty") << QString() << all;
    // Spaces and signs hold no word to look for, so this filter acts like an empty one.
    QTest::newRow("only spaces and signs") << QStringLiteral("  - ") << all;
    // "org" is in the organization of each readable pass, so it is "coffee" that picks the row.
    QTest::newRow("organization") << QStringLiteral("org coffee") << QStringList {all.at(2)};
    QTest::newRow("description, any case") << QStringLiteral("fLiGhT") << QStringList {all.at(1)};
    // The pass says "Café". With the next row this shows that accents are ignored on both sides,
    // in the pass and in what is typed.
    QTest::newRow("logo text without its accent")
        << QStringLiteral("cafe") << QStringList {all.at(2)};
    QTest::newRow("an accent typed, none in the pass")
        << QStringLiteral("Flïght") << QStringList {all.at(1)};
    QTest::newRow("field label") << QStringLiteral("gate") << QStringList {all.at(1)};
    QTest::newRow("field value") << QStringLiteral("b42") << QStringList {all.at(1)};
    QTest::newRow("part of a word") << QStringLiteral("stadi") << QStringList {all.at(0)};
    QTest::newRow("semantic name") << QStringLiteral("zurich") << QStringList {all.at(0)};
    QTest::newRow("semantic name in a list") << QStringLiteral("Müller") << QStringList {all.at(0)};
    // The two names are separate members of a nested object, and both words have to be found in
    // the same pass.
    QTest::newRow("passenger's name parts")
        << QStringLiteral("ada lovelace") << QStringList {all.at(1)};
    // Each word has a pass that matches, but no single pass has both, so nothing is found.
    QTest::newRow("every word must match") << QStringLiteral("flight coffee") << QStringList();
    // "gate" comes from a field's label, "flight" from the description and "org" from the
    // organization; neither the place nor the order of the words matters.
    QTest::newRow("words across fields")
        << QStringLiteral("gate flight org") << QStringList {all.at(1)};
    // A semantic value that names nothing, and a key, are not searched.
    QTest::newRow("semantic value that is no name")
        << QStringLiteral("PKEventTypeSports") << QStringList();
    // The field with this key is found by its label "Gate" and its value "B42", as shown above,
    // but not by the key itself.
    QTest::newRow("field key") << QStringLiteral("gatekey") << QStringList();
    QTest::newRow("no match") << QStringLiteral("nothing") << QStringList();
}

// Search by what the pass shows and names; rows that did not load match no search.
void tst_PassListModel::search()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, found);

    // Holds a plain name, a name with an accent, a name inside a list and, in eventType, a value
    // that must not be found.
    const QJsonObject concertSemantics {{QStringLiteral("eventName"), QStringLiteral("Open Air")},
        {QStringLiteral("venueName"), QStringLiteral("Letzigrund Zürich")},
        {QStringLiteral("performerNames"), QJsonArray {QStringLiteral("Anna Müller")}},
        {QStringLiteral("eventType"), QStringLiteral("PKEventTypeSports")}};
    // The digits in the file names fix the row order, which has to agree with the list in
    // search_data().
    QVERIFY(write(QStringLiteral("1.pkpass"),
        passBytes(QStringLiteral("Concert"),
            {{QStringLiteral("semantics"), concertSemantics},
                {QStringLiteral("generic"),
                    QJsonObject {{QStringLiteral("primaryFields"),
                        QJsonArray {fieldJson(QStringLiteral("where"), QStringLiteral("Venue"),
                            QStringLiteral("Stadium"))}}}}})));
    const QJsonObject passenger {{QStringLiteral("givenName"), QStringLiteral("Ada")},
        {QStringLiteral("familyName"), QStringLiteral("Lovelace")}};
    // The gate is a back field, so the rows that look for it show that the back of the pass is
    // searched as well.
    QVERIFY(write(QStringLiteral("2.pkpass"),
        passBytes(QStringLiteral("Flight"),
            {{QStringLiteral("semantics"),
                 QJsonObject {{QStringLiteral("passengerName"), passenger}}},
                {QStringLiteral("generic"),
                    QJsonObject {{QStringLiteral("backFields"),
                        QJsonArray {fieldJson(QStringLiteral("gatekey"), QStringLiteral("Gate"),
                            QStringLiteral("B42"))}}}}})));
    QVERIFY(write(QStringLiteral("3.pkpass"),
        passBytes(
            QStringLiteral("Coffee"), {{QStringLiteral("logoText"), QStringLiteral("Café")}})));
    QVERIFY(write(QStringLiteral("4.pkpass"), passBytes(QStringLiteral("Plain"))));
    QVERIFY(write(QStringLiteral("5.pkpass"), QByteArray("no archive")));

    const auto model = folderModel();
    // Set after the folder but before the event loop runs, so rows are filtered as they arrive.
    model->setFilter(filter);
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    // Whether the broken row is expected depends on the words in the filter, not on its length: "
    // - " is not empty but has no words, so the row stays, with an empty description.
    QStringList expected = found;
    // The row that did not load is listed as long as nothing is searched for.
    if (Tessary::Quick::searchWords(filter).isEmpty())
        expected.append(QString());
    QCOMPARE(column(*model, PassListModel::DescriptionRole), expected);
}

// Set while listed, the filter leaves rows out and brings them back; a file that changes is
// searched by its new content.
void tst_PassListModel::searchFollowsChanges()
{
    QVERIFY(write(QStringLiteral("a.pkpass"), passBytes(QStringLiteral("Alpha"))));
    QVERIFY(write(QStringLiteral("b.pkpass"), passBytes(QStringLiteral("Beta"))));
    const auto model = folderModel();
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QSignalSpy filterChanged(model.get(), &PassListModel::filterChanged);
    QSignalSpy count(model.get(), &PassListModel::countChanged);
    // Filtering happens within the call: the count goes from 2 to 1 with one signal, and no file
    // needs to change.
    model->setFilter(QStringLiteral("beta"));
    QCOMPARE(filterChanged.size(), 1);
    QCOMPARE(count.size(), 1);
    QCOMPARE(column(*model, PassListModel::DescriptionRole), QStringList {QStringLiteral("Beta")});

    // A row that was filtered out is still followed: a.pkpass comes into the list once its new
    // content has the word, and b.pkpass leaves it when "Beta" becomes "Gamma".
    QVERIFY(write(QStringLiteral("a.pkpass"), passBytes(QStringLiteral("Alpha Beta"))));
    QTRY_COMPARE(model->count(), 2);
    QVERIFY(write(QStringLiteral("b.pkpass"), passBytes(QStringLiteral("Gamma"))));
    QTRY_COMPARE(model->count(), 1);
    QCOMPARE(
        column(*model, PassListModel::DescriptionRole), QStringList {QStringLiteral("Alpha Beta")});

    model->setFilter(QString());
    QCOMPARE(model->count(), 2);
    // Setting the same filter again emits nothing, so the total stays at two signals: one for
    // "beta" and one for the empty filter.
    model->setFilter(QString());
    QCOMPARE(filterChanged.size(), 2);
}

// Rows keep what their roles and the search need, not the package: a pass is read when a view
// asks for it, and only the last ones asked for are kept.
void tst_PassListModel::readsPassesOnDemand()
{
    // Has to stay above the 100 passes the model may keep, or asking for the rest would not push
    // the first one out.
    constexpr int files = 130;
    for (int i = 0; i < files; ++i) {
        // Padding to three digits, as in p007, makes the order by name equal to the order of the
        // numbers, so row 7 is "Pass 7".
        QVERIFY(write(QStringLiteral("p%1.pkpass").arg(i, 3, 10, QLatin1Char('0')),
            passBytes(QStringLiteral("Pass %1").arg(i))));
    }
    // Sorts after the p files and adds two rows, 130 for the broken member and 131 for the good
    // one.
    QVERIFY(write(QStringLiteral("z.pkpasses"),
        zipOf({{QStringLiteral("broken.pkpass"), QByteArray("no archive")},
            {QStringLiteral("second.pkpass"), passBytes(QStringLiteral("Second"))}})));
    const auto model = folderModel();
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QCOMPARE(model->count(), files + 2);
    // The model is the parent of the passes it makes, so having no children of that type means
    // that loading kept none of them.
    QVERIFY(model->findChildren<Pass *>().isEmpty());

    // The member of the bundle that loads, behind one that does not.
    QCOMPARE(passAt(*model, files + 1)->description(), QStringLiteral("Second"));
    // Asking for the pass of a row that failed gives null, even though the next member of the same
    // bundle can be read.
    QCOMPARE(passAt(*model, files), nullptr);

    // QPointer turns null when the object is deleted, which is how the test later sees that the
    // model let it go.
    const QPointer<Pass> first = passAt(*model, 0);
    QVERIFY(first);
    QCOMPARE(first->description(), QStringLiteral("Pass 0"));
    QCOMPARE(first->parent(), model.get());
    // While the model keeps a pass, asking again gives the same object and does not read the file
    // a second time.
    QCOMPARE(passAt(*model, 0), first.data());
    for (int row = 1; row < files; ++row)
        QCOMPARE(passAt(*model, row)->description(), QStringLiteral("Pass %1").arg(row));
    // Outside any engine, a pass the model no longer keeps is deleted.
    QVERIFY(first.isNull());
    const qsizetype kept = model->findChildren<Pass *>().size();
    QVERIFY2(kept <= 100, QByteArray::number(kept).constData());
    // A dropped pass can be had again: it is read anew from the file, as a new object.
    QCOMPARE(passAt(*model, 0)->description(), QStringLiteral("Pass 0"));

    // A file gone since it was listed gives no pass until its row leaves.
    QVERIFY(QFile::remove(path(QStringLiteral("p010.pkpass"))));
    // The event loop has not run since the file was removed, so the row is still there with the
    // description it stored, while its pass can no longer be read.
    QCOMPARE(
        role(*model, 10, PassListModel::DescriptionRole).toString(), QStringLiteral("Pass 10"));
    QCOMPARE(passAt(*model, 10), nullptr);
    // Once the watcher reports the removal, one of the 132 rows goes, which leaves 131.
    QTRY_COMPARE(model->count(), files + 1);
}

void tst_PassListModel::watchAdd()
{
    // Named "b" so that the later files land on both sides of it, "a" before and "c" after.
    QVERIFY(write(QStringLiteral("b.pkpass"), passBytes(QStringLiteral("B"))));
    const auto model = folderModel();
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QCOMPARE(model->count(), 1);
    // Fetched before the folder changes, so the last check can compare the same object.
    const QPointer<Pass> kept = passAt(*model, 0);

    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QVERIFY(write(QStringLiteral("a.pkpass"), passBytes(QStringLiteral("A"))));
    QVERIFY(write(QStringLiteral("c.pkpasses"),
        zipOf({{QStringLiteral("1.pkpass"), passBytes(QStringLiteral("C1"))},
            {QStringLiteral("2.pkpass"), passBytes(QStringLiteral("C2"))}})));
    QTRY_COMPARE(model->count(), 4);
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QCOMPARE(column(*model, PassListModel::DescriptionRole),
        QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C1"),
            QStringLiteral("C2")}));
    // One insertion for a.pkpass and one for each member of the bundle. With no removals, the list
    // was extended and not rebuilt.
    QCOMPARE(inserted.size(), 3);
    QCOMPARE(removed.size(), 0);
    // The file already listed was not read again.
    QCOMPARE(passAt(*model, 1), kept.data());
}

void tst_PassListModel::watchReplace_data()
{
    QTest::addColumn<bool>("rename");
    // Written in place, the file keeps its identity; renamed over, another file takes its name,
    // which a watch set on the old file alone would lose.
    QTest::newRow("written in place") << false;
    QTest::newRow("renamed over") << true;
}

// The row takes the new file's pass; a pass taken before keeps reading the bytes it came
// from, never the new file's.
void tst_PassListModel::watchReplace()
{
    QFETCH(bool, rename);

    const QString name = QStringLiteral("ticket.pkpass");
    // "other" sorts before "ticket", so the file to be replaced is row 1, and row 0 stands for
    // those that must not be touched.
    QVERIFY(write(QStringLiteral("other.pkpass"), passBytes(QStringLiteral("Other"))));
    QVERIFY(write(name,
        passBytes(QStringLiteral("Old"), {},
            {{QStringLiteral("logo.png"), pngBytes(QSize(20, 10), Qt::red)}})));
    const auto model = folderModel();
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QCOMPARE(model->count(), 2);
    const QPointer<Pass> oldPass = passAt(*model, 1);
    QCOMPARE(oldPass->description(), QStringLiteral("Old"));
    const QPointer<Pass> otherPass = passAt(*model, 0);

    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    // The logo has the same size but another colour, so the first pixel tells which file's bytes a
    // pass reads.
    const QByteArray newer = passBytes(QStringLiteral("New"), {},
        {{QStringLiteral("logo.png"), pngBytes(QSize(20, 10), Qt::blue)}});
    QVERIFY(rename ? replaceFile(path(name), newer) : writeFile(path(name), newer));
    // Reading this role does not make the model read the pass, so the polling does not disturb
    // what is tested.
    QTRY_COMPARE(role(*model, 1, PassListModel::DescriptionRole).toString(), QStringLiteral("New"));
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QCOMPARE(model->count(), 2);
    // A file caught while being written may be read twice, always into its own row.
    QVERIFY(!changed.isEmpty());
    // The first two arguments of dataChanged are the first and the last index of the range, so
    // both must be row 1.
    for (const QList<QVariant> &signal : std::as_const(changed)) {
        QCOMPARE(signal.at(0).toModelIndex().row(), 1);
        QCOMPARE(signal.at(1).toModelIndex().row(), 1);
    }
    // A replaced file is reported as a change of its row and not as a removal with an insertion,
    // so a view can keep its delegate and its place.
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(removed.size(), 0);
    // Only that row was read again.
    QCOMPARE(passAt(*model, 0), otherPass.data());

    Pass *newPass = passAt(*model, 1);
    QVERIFY(newPass != oldPass.data());
    QCOMPARE(newPass->logo().pixelColor(0, 0), QColor(Qt::blue));
    // Outside any engine, the pass of a changed row is deleted; it had the old bytes only.
    QVERIFY(oldPass.isNull());

    // And again: the watch holds on after a file was replaced.
    QVERIFY(rename ? replaceFile(path(name), passBytes(QStringLiteral("Newest")))
                   : writeFile(path(name), passBytes(QStringLiteral("Newest"))));
    QTRY_COMPARE(
        role(*model, 1, PassListModel::DescriptionRole).toString(), QStringLiteral("Newest"));
}

void tst_PassListModel::watchRemove()
{
    QVERIFY(write(QStringLiteral("a.pkpass"), passBytes(QStringLiteral("A"))));
    // The bundle stands between two single files, so removing its rows also shows that the
    // neighbours close up in order.
    QVERIFY(write(QStringLiteral("b.pkpasses"),
        zipOf({{QStringLiteral("1.pkpass"), passBytes(QStringLiteral("B1"))},
            {QStringLiteral("2.pkpass"), passBytes(QStringLiteral("B2"))}})));
    QVERIFY(write(QStringLiteral("c.pkpass"), passBytes(QStringLiteral("C"))));
    const auto model = folderModel();
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QCOMPARE(model->count(), 4);

    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QVERIFY(QFile::remove(path(QStringLiteral("b.pkpasses"))));
    QTRY_COMPARE(model->count(), 2);
    // One file takes two rows with it, each with a signal of its own.
    QCOMPARE(removed.size(), 2);
    QCOMPARE(column(*model, PassListModel::DescriptionRole),
        QStringList({QStringLiteral("A"), QStringLiteral("C")}));

    // Renamed away from the pass suffixes, a file leaves the list as well.
    QVERIFY(QFile::rename(path(QStringLiteral("a.pkpass")), path(QStringLiteral("a.old"))));
    QTRY_COMPARE(model->count(), 1);
    QCOMPARE(role(*model, 0, PassListModel::DescriptionRole).toString(), QStringLiteral("C"));
}

// In QML, passes that leave the model while a binding holds them stay alive.
// Off by default; on, the subfolders at any depth are listed and watched, but neither hidden
// folders nor links to folders, which could lead back up the tree.
void tst_PassListModel::recursive()
{
    // Two levels deep, so that listing only the direct subfolders would not be enough.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("trips/2026")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral(".cache")));
    QVERIFY(write(QStringLiteral("top.pkpass"), passBytes(QStringLiteral("Top"))));
    QVERIFY(write(QStringLiteral("trips/2026/deep.pkpass"), passBytes(QStringLiteral("Deep"))));
    QVERIFY(write(QStringLiteral(".cache/hidden.pkpass"), passBytes(QStringLiteral("Hidden"))));
    // A link from inside the tree to its top: following it would list top.pkpass again under
    // trips/loop, and again at each further round.
    QVERIFY(QFile::link(m_dir->path(), path(QStringLiteral("trips/loop"))));
    const auto model = folderModel();
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QVERIFY(!model->isRecursive());
    QCOMPARE(column(*model, PassListModel::DescriptionRole), QStringList {QStringLiteral("Top")});

    QSignalSpy changed(model.get(), &PassListModel::recursiveChanged);
    // The folder is not set again; changing the property is enough to list it anew.
    model->setRecursive(true);
    QCOMPARE(changed.size(), 1);
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QTRY_COMPARE(model->count(), 2);
    // The file name alone would put "deep" before "top"; here the file of the folder itself comes
    // before the one in its subfolder.
    QCOMPARE(column(*model, PassListModel::DescriptionRole),
        QStringList({QStringLiteral("Top"), QStringLiteral("Deep")}));
    QCOMPARE(role(*model, 1, PassListModel::FilePathRole).toString(),
        path(QStringLiteral("trips/2026/deep.pkpass")));

    // A subfolder is watched as the folder is.
    QVERIFY(write(QStringLiteral("trips/2026/new.pkpass"), passBytes(QStringLiteral("New"))));
    // trips/2026 got its watch when the listing was made recursive, so this file is noticed
    // without setting anything again.
    QTRY_COMPARE(model->count(), 3);
    QVERIFY(QFile::remove(path(QStringLiteral("trips/2026/deep.pkpass"))));
    QTRY_COMPARE(model->count(), 2);
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QCOMPARE(column(*model, PassListModel::DescriptionRole),
        QStringList({QStringLiteral("Top"), QStringLiteral("New")}));

    // Switching back drops the rows from subfolders and leaves the one at the top.
    model->setRecursive(false);
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QTRY_COMPARE(model->count(), 1);
}

void tst_PassListModel::fromQml()
{
    // "a" has no date and "b" has one, so by date "b" comes first, against the order of the names.
    QVERIFY(write(QStringLiteral("a.pkpass"), passBytes(QStringLiteral("A"))));
    QVERIFY(write(QStringLiteral("b.pkpass"),
        datedPass(QStringLiteral("B"), "relevantDate", "2026-05-01T10:00:00Z")));
    // Declared before the objects it creates, so it is destroyed after them.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The Repeater's delegate requires the pass of its row, so creating the items already makes
    // the model hand passes to QML. The folder "." is resolved against the URL given below;
    // list.qml itself is never written, its URL only supplies the base.
    component.setData("import QtQuick\nimport Tessary\n"
                      "Item {\n"
                      "    property alias model: passes\n"
                      "    function first() { return view.itemAt(0).pass }\n"
                      "    property var kept\n"
                      "    Repeater {\n"
                      "        id: view\n"
                      "        model: PassListModel {\n"
                      "            id: passes\n"
                      "            folder: \".\"\n"
                      "            sortOrder: PassListModel.RelevantDateOrder\n"
                      "        }\n"
                      "        delegate: Item {\n"
                      "            required property var pass\n"
                      "            required property string description\n"
                      "            width: 10; height: 10\n"
                      "        }\n"
                      "    }\n"
                      "}",
        QUrl::fromLocalFile(path(QStringLiteral("list.qml"))));
    const std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *model = root->property("model").value<PassListModel *>();
    QVERIFY(model);
    QTRY_COMPARE(model->status(), PassListModel::Ready);
    QCOMPARE(model->count(), 2);
    QVariant first;
    // Tried again until the function can be called and returns a pass, as the Repeater's items may
    // come later than the rows.
    QTRY_VERIFY(QMetaObject::invokeMethod(root.get(), "first", Q_RETURN_ARG(QVariant, first))
        && first.value<Pass *>());
    QCOMPARE(first.value<Pass *>()->description(), QStringLiteral("B"));

    // From here on the property "kept" holds the pass for JavaScript, independent of the model's
    // row.
    root->setProperty("kept", first);
    const QPointer<Pass> kept = root->property("kept").value<Pass *>();
    QVERIFY(QFile::remove(path(QStringLiteral("b.pkpass"))));
    QTRY_COMPARE(model->count(), 1);
    // Both ways a pass could go are forced now: the garbage collector, and deletions put off to
    // the event loop. Without these two calls the check below could succeed merely because the
    // deletion had not happened yet.
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The file and its row are gone, yet the property keeps the object alive and readable. In the
    // C++ tests above, where no engine holds the passes, the model deletes them.
    QVERIFY(kept);
    QCOMPARE(kept->description(), QStringLiteral("B"));

    // Files named relative to the QML file, in their order.
    QQmlComponent files(&engine);
    // The URL again only gives the base for the relative names. The missing file is listed first,
    // so neither sorting by name nor leaving it out would pass.
    files.setData("import Tessary\n"
                  "PassListModel { files: [\"missing.pkpass\", \"a.pkpass\"] }",
        QUrl::fromLocalFile(path(QStringLiteral("files.qml"))));
    const std::unique_ptr<QObject> listed(files.create());
    QVERIFY2(listed, qPrintable(files.errorString()));
    // This cast works only if the engine made the object from the class linked into the test, not
    // from another copy of it.
    auto *filesModel = qobject_cast<PassListModel *>(listed.get());
    QVERIFY(filesModel);
    QTRY_COMPARE(filesModel->status(), PassListModel::Ready);
    QCOMPARE(column(*filesModel, PassListModel::FileNameRole),
        QStringList({QStringLiteral("missing.pkpass"), QStringLiteral("a.pkpass")}));
    QCOMPARE(column(*filesModel, PassListModel::DescriptionRole),
        QStringList({QString(), QStringLiteral("A")}));
}

QTEST_MAIN(tst_PassListModel)
#include "tst_passlistmodel.moc"
