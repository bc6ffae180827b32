// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "barcodereader.h"
#include "passbuilder.h"
#include "testfolder.h"

#include <Tessary/loaderror.h>

#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QPointer>
#include <QtCore/QStringEncoder>
#include <QtCore/QThreadPool>
#include <QtGui/QFontMetricsF>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExpression>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <cmath>
#include <memory>

using Tessary::LoadError;

namespace {

// The description goes in after genericPass has taken extra, so it replaces a description that
// extra might carry. Tests use it as a label: each pass gets its own description, and the test
// reads it back to tell which pass was loaded.
QJsonObject passJson(const QString &description, const QJsonObject &extra = {})
{
    QJsonObject json = genericPass(extra);
    json.insert(QStringLiteral("description"), description);
    return json;
}

// An empty encoding leaves the messageEncoding key out altogether instead of writing an empty
// string. The rows that pass QString() rely on this to exercise the default encoding.
QJsonObject barcodeJson(const QString &format, const QString &message, const QString &encoding)
{
    QJsonObject barcode {{QStringLiteral("format"), format}, {QStringLiteral("message"), message}};
    if (!encoding.isEmpty())
        barcode.insert(QStringLiteral("messageEncoding"), encoding);
    return barcode;
}

// The picture is reduced to one gray byte per pixel, and the first value strictly between 0 and
// 255 ends the search. A symbol scaled by a fraction, or placed off the pixel grid and smoothed,
// would have such values at its edges. An empty picture counts as black and white, so callers must
// first know that something was drawn.
bool onlyBlackAndWhite(const QImage &picture)
{
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y) {
        // Rows are fetched one by one because QImage may pad each scan line, so the buffer must
        // not be walked as a single run of width times height bytes.
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            if (line[x] != 0 && line[x] != 255)
                return false;
        }
    }
    return true;
}

// The search goes through all descendants but not root itself, and compares the full class name
// with its namespace. An object of a derived class therefore does not match. The result still
// belongs to its parent in the tree, and is null when there is no match.
QObject *findByClass(QObject *root, const char *className)
{
    const QList<QObject *> objects = root->findChildren<QObject *>();
    for (QObject *object : objects) {
        if (qstrcmp(object->metaObject()->className(), className) == 0)
            return object;
    }
    return nullptr;
}

} // namespace

// Checks the QML interface of the library from outside, the way an application would use it. A
// typical test writes a pass or bundle into the shared folder, builds a small QML document around
// a PassLoader with create(), and then reads properties, runs expressions with evaluate() or
// compares pixels of a grabbed window. Qt Test runs a slot once for each row of the slot of the
// same name ending in _data, so the column names and types there must match the QFETCH lines of
// the test.
class tst_Quick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void enumNames_data();
    void enumNames();
    void valueTypeNames();
    void fieldFormatterInQml();
    void fieldHelpersTakeNoField_data();
    void fieldHelpersTakeNoField();
    void loads_data();
    void loads();
    void reportsErrors_data();
    void reportsErrors();
    void reportsFailedMembers_data();
    void reportsFailedMembers();
    void refusesHugeFiles();
    void keepsReachablePassesAlive();
    void dropsStaleAsynchronousLoads();
    void readsAtMostMaximumCount_data();
    void readsAtMostMaximumCount();
    void passTextForQml();
    void passImageAtWindowRatio();
    void passImageCropsWithRadius_data();
    void passImageCropsWithRadius();
    void barcodeScans_data();
    void barcodeScans();
    void barcodePlaceholder_data();
    void barcodePlaceholder();
    void barcodeClearedByUndefined();
    void barcodeTextUnderSymbol();
    void readmeExample();

private:
    // Returns the path of the written file. Callers take an empty path as a failed write.
    QString writeFile(const QString &name, const QByteArray &data) const
    {
        return m_dir.write(name, data);
    }
    std::unique_ptr<QObject> create(const QByteArray &qml);
    QVariant evaluate(QObject *object, const QString &expression);
    std::unique_ptr<QQuickWindow> showInWindow(const QByteArray &qml);
    std::unique_ptr<QQuickWindow> showBarcode(
        const QString &fileName, const QJsonObject &barcode, const QByteArray &placement);

    // Shared by all tests and rows, and the base for relative sources in the QML documents. Rows
    // that write the same name again, such as those of loads(), replace the content of the earlier
    // row.
    TestFolder m_dir;
    // One engine serves every test, so collectGarbage() in one test acts on a heap they all share.
    // Objects from create() are held in local pointers and are gone before the engine is. Being
    // declared after m_dir, the engine is also destroyed before it.
    QQmlEngine m_engine;
};

// Qt Test calls this once before the other slots and skips them all if it fails, so no test has to
// check the folder again.
void tst_Quick::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Expected texts such as "3.5%" contain a decimal point. Without a fixed default locale they
    // would depend on the settings of the machine that runs the tests.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

// Returns null and logs the reasons when the document does not compile or its root cannot be
// created. The caller owns the object, which outlives the local component.
std::unique_ptr<QObject> tst_Quick::create(const QByteArray &qml)
{
    QQmlComponent component(&m_engine);
    // No file called test.qml is needed. The URL only gives the document a place in the test
    // folder, so that a source like "first.pkpass" resolves to the file of that name written by
    // writeFile().
    component.setData(qml, QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("test.qml"))));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errorString();
    return object;
}

// The expression runs in the context of the document that made the object, with the object as its
// scope. Bare names such as status or passes[0] therefore mean the object's own properties, and
// the imports of the document supply names such as PassLoader.Ready.
QVariant tst_Quick::evaluate(QObject *object, const QString &expression)
{
    QQmlExpression qmlExpression(qmlContext(object), object, expression);
    bool undefined = false;
    const QVariant value = qmlExpression.evaluate(&undefined);
    // A failed expression gives an invalid QVariant, which reads as an empty string or 0 just like
    // some expected results. The warning makes the difference visible, and it fails those tests
    // that call failOnWarning for any message.
    if (qmlExpression.hasError())
        qWarning() << qmlExpression.error().toString();
    return value;
}

// Gives a window that is already on screen, or null if the document fails, its root is not a
// Window or the window is not exposed in time. Callers grab pixels right away, which needs an
// exposed window.
std::unique_ptr<QQuickWindow> tst_Quick::showInWindow(const QByteArray &qml)
{
    std::unique_ptr<QObject> object = create(qml);
    // For a moment both pointers refer to the same object. If the cast succeeds, object must let
    // go of it, or it would be deleted twice. If the cast fails, window is null and object still
    // deletes what was created.
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(object.get()));
    if (window) {
        object.release();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            window.reset();
    }
    return window;
}

// A white window with a BarcodeImage of the barcode, read from a pass file of that name;
// placement holds further lines of the item, such as its position.
std::unique_ptr<QQuickWindow> tst_Quick::showBarcode(
    const QString &fileName, const QJsonObject &barcode, const QByteArray &placement)
{
    // The list has exactly one barcode, which is why the QML below binds to barcodes[0].
    const QJsonObject json
        = passJson(QStringLiteral("Barcode"), {{QStringLiteral("barcodes"), QJsonArray {barcode}}});
    if (writeFile(fileName, passPackage(json)).isEmpty())
        return {};
    // The placement text is pasted straight in front of the width line, so it has to be empty or
    // end with a line break; otherwise its last property and width would share a line and the
    // document would not parse. Binding the size to the implicit size lets the item take the room
    // its symbol asks for.
    return showInWindow("import QtQuick\nimport Tessary\n"
                        "Window {\n"
                        "    width: 400; height: 300; color: \"white\"\n"
                        "    PassLoader { id: loader; source: \""
        + fileName.toUtf8()
        + "\" }\n"
          "    BarcodeImage { objectName: \"symbol\"; barcode: loader.pass.barcodes[0]\n"
        + placement
        + "        width: implicitWidth; height: implicitHeight }\n"
          "}");
}

// The expected values are written as plain numbers and not taken from the C++ enums, so reordering
// or renumbering an enum fails here. QML code that stored or compared the numbers would notice
// such a change as well.
void tst_Quick::enumNames_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("expected");

    QTest::newRow("Pass.BoardingPass") << QStringLiteral("Pass.BoardingPass") << 0;
    QTest::newRow("Pass.StoreCard") << QStringLiteral("Pass.StoreCard") << 4;
    QTest::newRow("BoardingPass.Train") << QStringLiteral("BoardingPass.Train") << 3;
    QTest::newRow("BoardingPass.Generic") << QStringLiteral("BoardingPass.Generic") << 4;
    QTest::newRow("Barcode.QR") << QStringLiteral("Barcode.QR") << 1;
    QTest::newRow("Barcode.Code128") << QStringLiteral("Barcode.Code128") << 4;
    QTest::newRow("PassLoader.Null") << QStringLiteral("PassLoader.Null") << 0;
    QTest::newRow("PassLoader.Error") << QStringLiteral("PassLoader.Error") << 3;
    QTest::newRow("PassImage.PreserveAspectCrop")
        << QStringLiteral("PassImage.PreserveAspectCrop") << 1;
    QTest::newRow("Qt.AlignRight") << QStringLiteral("Qt.AlignRight") << int(Qt::AlignRight);
}

void tst_Quick::enumNames()
{
    QFETCH(QString, expression);
    QFETCH(int, expected);

    // Each row gets its own document, so the engine itself has to resolve the name through the
    // imports, as it would in an application.
    const std::unique_ptr<QObject> object
        = create(QByteArray("import QtQml\nimport Tessary\nQtObject { property int value: ")
            + expression.toUtf8() + QByteArray(" }"));
    QVERIFY(object);
    QCOMPARE(object->property("value").toInt(), expected);
}

// The lower-case names barcode, field, location and seat are used as property types. A name that
// is not registered makes the document fail to compile, create() returns null and the test stops
// at the check of object.
void tst_Quick::valueTypeNames()
{
    // The pattern matches any text, so every warning from here to the end of the test function
    // fails it, including messages the QML engine prints for a faulty binding.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!writeFile(QStringLiteral("values.pkpass"),
        passPackage(passJson(QStringLiteral("Values"),
            {{QStringLiteral("barcodes"),
                QJsonArray {barcodeJson(
                    QStringLiteral("PKBarcodeFormatAztec"), QStringLiteral("A"), QString())}}})))
                 .isEmpty());
    const std::unique_ptr<QObject> object = create(
        QByteArray("import QtQml\nimport Tessary\n"
                   "QtObject {\n"
                   "    property PassLoader loader: PassLoader { source: \"values.pkpass\" }\n"
                   "    property barcode code: loader.pass.barcodes[0]\n"
                   "    property field someField\n"
                   "    property location someLocation\n"
                   "    property seat someSeat\n"
                   "    property bool aztec: code.format === Barcode.Aztec\n"
                   "}"));
    QVERIFY(object);
    QVERIFY(object->property("aztec").toBool());
    // Being able to declare the property shows only that the name field exists. The meta type
    // shows that it stands for the C++ type Tessary::Field.
    QCOMPARE(object->property("someField").metaType().name(), QByteArray("Tessary::Field"));
}

// Follows a number from pass.json through the loader to the formatter singleton in a binding. The
// stored 0.035 is a fraction, so the percent style has to show it as 0.035 × 100 = 3.5 with a
// percent sign.
void tst_Quick::fieldFormatterInQml()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const QJsonObject percent {{QStringLiteral("key"), QStringLiteral("share")},
        {QStringLiteral("value"), 0.035},
        {QStringLiteral("numberStyle"), QStringLiteral("PKNumberStylePercent")}};
    QVERIFY(!writeFile(QStringLiteral("formatted.pkpass"),
        passPackage(genericPass({{QStringLiteral("generic"),
            QJsonObject {{QStringLiteral("primaryFields"), QJsonArray {percent}}}}})))
                 .isEmpty());
    const std::unique_ptr<QObject> object = create(
        QByteArray("import QtQml\nimport Tessary\n"
                   "QtObject {\n"
                   "    property PassLoader loader: PassLoader { source: \"formatted.pkpass\" }\n"
                   "    property string shown: "
                   "FieldFormatter.displayValue(loader.pass.primaryFields[0])\n"
                   "}"));
    QVERIFY(object);
    QCOMPARE(object->property("shown").toString(), QStringLiteral("3.5%"));
}

// Each expression passes something that is not a field: undefined, null or a number. The helpers
// have to answer all of them alike, with an empty string and one warning.
void tst_Quick::fieldHelpersTakeNoField_data()
{
    QTest::addColumn<QString>("expression");

    // What a binding hands over for a group the pass does not have, or before a pass loads.
    QTest::newRow("missing field")
        << QStringLiteral("FieldFormatter.displayValue(loader.pass.primaryFields[0])");
    QTest::newRow("undefined") << QStringLiteral("FieldFormatter.displayValue(undefined)");
    QTest::newRow("null") << QStringLiteral("FieldFormatter.displayValue(null)");
    QTest::newRow("alignment of undefined")
        << QStringLiteral("FieldLayout.alignmentName(undefined)");
    QTest::newRow("alignment of null") << QStringLiteral("FieldLayout.alignmentName(null)");
    QTest::newRow("not a field") << QStringLiteral("FieldFormatter.displayValue(42)");
}

void tst_Quick::fieldHelpersTakeNoField()
{
    QFETCH(QString, expression);

    // The pass is built without any field groups, so primaryFields[0] in the first row is
    // undefined, although the pass itself loads.
    QVERIFY(!writeFile(QStringLiteral("nofields.pkpass"), passPackage(genericPass())).isEmpty());
    // The expression sits in a function and not in a binding, so it does not run while the object
    // is created but only when the test calls show(), after the message handling is set up. The
    // text "unset" differs from the expected empty string, which proves that the call returned and
    // assigned its result.
    const std::unique_ptr<QObject> object = create(
        QByteArray("import QtQml\nimport Tessary\n"
                   "QtObject {\n"
                   "    property PassLoader loader: PassLoader { source: \"nofields.pkpass\" }\n"
                   "    property string shown: \"unset\"\n"
                   "    function show() { shown = ")
        + expression.toUtf8() + QByteArray(" }\n}"));
    QVERIFY(object);
    // One line, naming the call, and nothing else.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Field.*: no field")));
    // The two message rules work together. ignoreMessage accepts a single matching warning and
    // fails the test if it never comes, while this rule fails it for a second warning or one with
    // other text.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(QMetaObject::invokeMethod(object.get(), "show"));
    QCOMPARE(object->property("shown").toString(), QString());
}

// Four rows: a single pass and a bundle, each loaded synchronously and asynchronously. The
// expected descriptions follow the order of the members in the archive, not their names, so
// b.pkpass with "First" comes before a.pkpass with "Second". The broken member between them is
// left out and does not stop the load.
void tst_Quick::loads_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("asynchronous");
    QTest::addColumn<QStringList>("descriptions");

    const QByteArray first = passPackage(passJson(QStringLiteral("First")));
    const QByteArray second = passPackage(passJson(QStringLiteral("Second")));
    // Member names say nothing: the content decides.
    const QByteArray twoPasses = zipOf({{QStringLiteral("b.pkpass"), first},
        {QStringLiteral("broken.pkpass"), QByteArray("no archive")},
        {QStringLiteral("a.pkpass"), second}});
    for (bool asynchronous : {false, true}) {
        const char *mode = asynchronous ? "asynchronous" : "synchronous";
        QTest::addRow("pass, %s", mode)
            << first << asynchronous << QStringList {QStringLiteral("First")};
        QTest::addRow("bundle, %s", mode)
            << twoPasses << asynchronous
            << QStringList {QStringLiteral("First"), QStringLiteral("Second")};
    }
}

// Takes one loader through its whole life: Null, optionally Loading, Ready, and back to Null when
// the source is cleared.
void tst_Quick::loads()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, asynchronous);
    QFETCH(QStringList, descriptions);
    // Narrower than in other tests: only warnings that mention QML fail this one.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qml|QML")));

    // A bundle named like a pass and a pass named like a bundle still load as what they are.
    const QString name = writeFile(
        descriptions.size() > 1 ? QStringLiteral("x.pkpass") : QStringLiteral("x.pkpasses"), data);
    const std::unique_ptr<QObject> loader
        = create(QByteArray("import Tessary\nPassLoader { asynchronous: ")
            + (asynchronous ? "true" : "false") + QByteArray(" }"));
    QVERIFY(loader);
    QCOMPARE(evaluate(loader.get(), QStringLiteral("status === PassLoader.Null")), true);

    loader->setProperty("source", QUrl::fromLocalFile(name));
    // This holds because no event loop has run since the source was set, so the result of the
    // background load cannot have been delivered yet. The check has to stay directly behind
    // setProperty.
    if (asynchronous)
        QCOMPARE(evaluate(loader.get(), QStringLiteral("status === PassLoader.Loading")), true);
    // The macro polls while events are processed, which the asynchronous rows need to receive
    // their result. In the synchronous rows it succeeds at the first try.
    QTRY_COMPARE(evaluate(loader.get(), QStringLiteral("status === PassLoader.Ready")), true);
    QCOMPARE(loader->property("errorString").toString(), QString());
    QCOMPARE(evaluate(loader.get(), QStringLiteral("passes.length")).toInt(), descriptions.size());
    for (int i = 0; i < descriptions.size(); ++i) {
        QCOMPARE(evaluate(loader.get(), QStringLiteral("passes[%1].description").arg(i)).toString(),
            descriptions.at(i));
    }
    // Strict equality compares object identity: pass has to be the same object as the first list
    // entry, not a second object with equal content.
    QCOMPARE(evaluate(loader.get(), QStringLiteral("pass === passes[0]")), true);
    QCOMPARE(evaluate(loader.get(), QStringLiteral("pass.type === Pass.Generic")), true);

    // Clearing the source takes effect at once in both modes, so these checks do not wait.
    loader->setProperty("source", QUrl());
    QCOMPARE(evaluate(loader.get(), QStringLiteral("status === PassLoader.Null")), true);
    QCOMPARE(evaluate(loader.get(), QStringLiteral("passes.length")).toInt(), 0);
    QCOMPARE(evaluate(loader.get(), QStringLiteral("pass")).value<QObject *>(), nullptr);
}

// Each row pairs a piece of the message with an error code, since a view shows the first and code
// acts on the second. Every case runs in both modes to hold the two load paths to the same result.
void tst_Quick::reportsErrors_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("asynchronous");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("code");

    const QByteArray newerFormat = passPackage(genericPass({{QStringLiteral("formatVersion"), 2}}));
    // The archive opens, but its only member is not a pass. A bundle that yields no pass at all is
    // an error, unlike one in which some members fail, which reportsFailedMembers() expects to be
    // Ready.
    const QByteArray noPasses = zipOf({{QStringLiteral("a.pkpass"), QByteArray("nothing")}});
    // Neither pass.json nor a .pkpass member: a damaged pass, not a bundle.
    const QByteArray noPassJson = zipOf({{QStringLiteral("icon.png"), pngBytes(QSize(29, 29))},
        {QStringLiteral("pass.strings"), QByteArray("\"a\" = \"b\";")}});
    // Members that inflate to 300 MiB together from a file of a few hundred KiB.
    const QStringList padded
        = {QStringLiteral("1.pkpass"), QStringLiteral("2.pkpass"), QStringLiteral("3.pkpass"),
            QStringLiteral("4.pkpass"), QStringLiteral("5.pkpass"), QStringLiteral("6.pkpass")};
    ZipEntryOptions deflated;
    // Long runs of zeros shrink to almost nothing when deflated. Stored as they are, the members
    // would make the file itself exceed the limit, and the row would no longer test the inflated
    // size.
    deflated.deflate = true;
    // Six members of 60 MiB make 360 MiB. Each one alone stays far below the 256 MiB named in the
    // expected message, and four make 240 MiB, so the total passes the limit with the fifth, at
    // 300 MiB. The row thus shows that the sizes are added up and not judged one at a time.
    const QByteArray oversized
        = ZipWriter().addCopies(padded, QByteArray(60 * 1024 * 1024, '\0'), deflated).data();
    for (bool asynchronous : {false, true}) {
        const char *mode = asynchronous ? "asynchronous" : "synchronous";
        QTest::addRow("not an archive, %s", mode)
            << QStringLiteral("text.pkpass") << QByteArray("just text") << asynchronous
            << QStringLiteral("not a ZIP archive") << int(LoadError::NotZipArchive);
        QTest::addRow("unreadable pass, %s", mode)
            << QStringLiteral("newer.pkpass") << newerFormat << asynchronous
            << QStringLiteral("format version") << int(LoadError::UnsupportedFormatVersion);
        QTest::addRow("archive without pass.json, %s", mode)
            << QStringLiteral("damaged.pkpass") << noPassJson << asynchronous
            << QStringLiteral("it has no pass.json") << int(LoadError::MissingPassJson);
        QTest::addRow("bundle without passes, %s", mode)
            << QStringLiteral("empty.pkpasses") << noPasses << asynchronous
            << QStringLiteral("No pass in the bundle") << int(LoadError::NotZipArchive);
        QTest::addRow("bundle too large once inflated, %s", mode)
            << QStringLiteral("padded.pkpasses") << oversized << asynchronous
            << QStringLiteral("256 MiB") << int(LoadError::ReadLimitExceeded);
        // The empty data tells the test not to create the file. The expected message names the
        // folder that was searched, without the file name, which keeps it in line with the check
        // that the name does not appear in the message.
        QTest::addRow("missing file, %s", mode)
            << QStringLiteral("missing.pkpass") << QByteArray() << asynchronous
            << QStringLiteral("The file does not exist (looked for in %1)")
                   .arg(QFileInfo(m_dir.filePath(QStringLiteral("missing.pkpass"))).absolutePath())
            << int(LoadError::FileOpenError);
    }
}

// The message leaves the file's name to the view, which shows it beside the message.
void tst_Quick::reportsErrors()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, data);
    QFETCH(bool, asynchronous);
    QFETCH(QString, message);
    QFETCH(int, code);

    // A row without data gets only a path inside the folder, with nothing written there, so the
    // loader meets a file that does not exist.
    const QString path = data.isEmpty() ? m_dir.filePath(fileName) : writeFile(fileName, data);
    QVERIFY(!path.isEmpty());
    const std::unique_ptr<QObject> loader = create(QByteArray("import Tessary\nPassLoader {}"));
    QVERIFY(loader);
    // The mode is set before the source because setting the source starts the load.
    loader->setProperty("asynchronous", asynchronous);
    loader->setProperty("source", QUrl::fromLocalFile(path));
    QTRY_COMPARE(evaluate(loader.get(), QStringLiteral("status === PassLoader.Error")), true);
    const QString error = loader->property("errorString").toString();
    QVERIFY2(!error.contains(fileName), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(loader->property("errorCode").toInt(), code);
    QCOMPARE(evaluate(loader.get(), QStringLiteral("passes.length")).toInt(), 0);

    // A load that succeeds afterwards clears the error.
    const QString good
        = writeFile(QStringLiteral("good.pkpass"), passPackage(passJson(QStringLiteral("Good"))));
    // The same loader is used again on purpose: a text or code left over from the failed load
    // would show up only here.
    loader->setProperty("source", QUrl::fromLocalFile(good));
    QTRY_COMPARE(evaluate(loader.get(), QStringLiteral("status === PassLoader.Ready")), true);
    QCOMPARE(loader->property("errorString").toString(), QString());
    QCOMPARE(loader->property("errorCode").toInt(), int(LoadError::NoError));
}

// Members that are not passes are named with their reasons, beside the passes that loaded.
void tst_Quick::reportsFailedMembers_data()
{
    QTest::addColumn<bool>("asynchronous");
    QTest::newRow("synchronous") << false;
    QTest::newRow("asynchronous") << true;
}

// A bundle with two good and three bad members must end as Ready with an empty errorString. The
// failures go to failedMembers instead, so that a view can show the passes and still tell the user
// what is missing.
void tst_Quick::reportsFailedMembers()
{
    QFETCH(bool, asynchronous);

    // Good and bad members alternate, so the test also shows that loading goes on after a failure.
    // The text file counts as a failed member too, although its name does not claim to be a pass.
    const QByteArray bundle
        = zipOf({{QStringLiteral("first.pkpass"), passPackage(passJson(QStringLiteral("First")))},
            {QStringLiteral("broken.pkpass"), QByteArray("no archive")},
            {QStringLiteral("readme.txt"), QByteArray("Enjoy the show")},
            {QStringLiteral("newer.pkpass"),
                passPackage(genericPass({{QStringLiteral("formatVersion"), 2}}))},
            {QStringLiteral("second.pkpass"), passPackage(passJson(QStringLiteral("Second")))}});
    const QString path = writeFile(QStringLiteral("mixed.pkpasses"), bundle);
    const std::unique_ptr<QObject> loader = create(QByteArray("import Tessary\nPassLoader {}"));
    QVERIFY(loader);
    loader->setProperty("asynchronous", asynchronous);
    loader->setProperty("source", QUrl::fromLocalFile(path));
    QTRY_COMPARE(evaluate(loader.get(), QStringLiteral("status === PassLoader.Ready")), true);
    QCOMPARE(evaluate(loader.get(), QStringLiteral("passes.length")).toInt(), 2);
    QCOMPARE(loader->property("errorString").toString(), QString());

    const QVariantList failed = loader->property("failedMembers").toList();
    QCOMPARE(failed.size(), 3);
    // The failures are expected in archive order: broken.pkpass, readme.txt, newer.pkpass. The
    // list of codes below runs in parallel to these names and must be changed together with them.
    const QStringList names {QStringLiteral("broken.pkpass"), QStringLiteral("readme.txt"),
        QStringLiteral("newer.pkpass")};
    const QList<int> codes {int(LoadError::NotZipArchive), int(LoadError::NotZipArchive),
        int(LoadError::UnsupportedFormatVersion)};
    for (int i = 0; i < failed.size(); ++i) {
        const QVariantMap member = failed.at(i).toMap();
        QCOMPARE(member.value(QStringLiteral("memberName")).toString(), names.at(i));
        QCOMPARE(member.value(QStringLiteral("errorCode")).toInt(), codes.at(i));
        QVERIFY(!member.value(QStringLiteral("errorString")).toString().isEmpty());
    }
    // The C++ side has read the list as variants. This line shows that a QML expression can index
    // the same list and reach the entries by key.
    QCOMPARE(evaluate(loader.get(), QStringLiteral("failedMembers[2].memberName")).toString(),
        QStringLiteral("newer.pkpass"));

    // Clearing the source empties the list of failures together with the passes, so a view does
    // not keep naming members of a bundle that is gone.
    loader->setProperty("source", QUrl());
    QCOMPARE(loader->property("failedMembers").toList().size(), 0);
}

// Read whole into memory otherwise; a sparse file costs no disk space.
void tst_Quick::refusesHugeFiles()
{
    QFile huge(m_dir.filePath(QStringLiteral("huge.pkpass")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // The file is one MiB larger than the 256 MiB that the message for an oversized bundle names.
    // It holds no archive data, so an error that speaks of MiB shows that the size was judged, not
    // the content.
    QVERIFY(huge.resize(qint64(257) * 1024 * 1024));
    huge.close();
    const std::unique_ptr<QObject> loader = create(QByteArray("import Tessary\nPassLoader {}"));
    QVERIFY(loader);
    loader->setProperty("source", QUrl::fromLocalFile(huge.fileName()));
    // A loader is synchronous unless told otherwise, so the error is there as soon as the source
    // has been set and the check need not wait.
    QCOMPARE(evaluate(loader.get(), QStringLiteral("status === PassLoader.Error")), true);
    const QString error = loader->property("errorString").toString();
    QVERIFY2(!error.contains(u"huge.pkpass") && error.contains(u"MiB"), qPrintable(error));
    QVERIFY(huge.remove());
}

// Covers the lifetime of pass objects shared between the loader and JavaScript. A pass that QML
// still refers to has to survive a change of source, and one that nothing refers to has to be
// freed.
void tst_Quick::keepsReachablePassesAlive()
{
    const QString first
        = writeFile(QStringLiteral("first.pkpass"), passPackage(passJson(QStringLiteral("First"))));
    const QString second = writeFile(
        QStringLiteral("second.pkpass"), passPackage(passJson(QStringLiteral("Second"))));
    const std::unique_ptr<QObject> object = create(
        QByteArray("import QtQml\nimport Tessary\n"
                   "QtObject {\n"
                   "    property var kept\n"
                   "    property PassLoader loader: PassLoader { source: \"first.pkpass\" }\n"
                   "    function keep() { kept = loader.pass }\n"
                   "}"));
    QVERIFY(object);
    // keep() stores a reference to the first pass in a var property. From then on that property,
    // and not only the loader, keeps the pass reachable.
    QVERIFY(QMetaObject::invokeMethod(object.get(), "keep"));
    QCOMPARE(evaluate(object.get(), QStringLiteral("kept.description")).toString(),
        QStringLiteral("First"));

    QObject *loader = object->property("loader").value<QObject *>();
    loader->setProperty("source", QUrl::fromLocalFile(second));
    QCOMPARE(evaluate(object.get(), QStringLiteral("loader.pass.description")).toString(),
        QStringLiteral("Second"));
    // The collector frees QObjects through deferred deletion, so a collection alone would leave a
    // wrongly dropped pass alive for a while. Delivering the pending deletions at once makes such
    // a mistake visible in the next check.
    m_engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(evaluate(object.get(), QStringLiteral("kept.description")).toString(),
        QStringLiteral("First"));
    Q_UNUSED(first)

    // Once nothing refers to it any more, the collector frees it.
    const QPointer<QObject> old = object->property("kept").value<QObject *>();
    QVERIFY(old);
    object->setProperty("kept", QVariant());
    // The macro evaluates the lambda again at each poll, so each round collects, delivers the
    // deletions and looks at the pointer. Repeating this for up to five seconds allows for a pass
    // that the first collection does not free yet.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            m_engine.collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return old.isNull();
        }(),
        5000);
}

void tst_Quick::dropsStaleAsynchronousLoads()
{
    const QString first
        = writeFile(QStringLiteral("stale.pkpass"), passPackage(passJson(QStringLiteral("Stale"))));
    const QString second
        = writeFile(QStringLiteral("fresh.pkpass"), passPackage(passJson(QStringLiteral("Fresh"))));
    const std::unique_ptr<QObject> loader
        = create(QByteArray("import Tessary\nPassLoader { asynchronous: true }"));
    QVERIFY(loader);
    // The second source follows before any events are processed, so the first load cannot have
    // delivered its result. Whichever load finishes first, only the result for the latest source
    // may reach the loader.
    loader->setProperty("source", QUrl::fromLocalFile(first));
    loader->setProperty("source", QUrl::fromLocalFile(second));
    QTRY_COMPARE(evaluate(loader.get(), QStringLiteral("status === PassLoader.Ready")), true);
    // Exactly one pass shows that the stale result was neither added to the list nor put in place
    // of the fresh one.
    QCOMPARE(evaluate(loader.get(), QStringLiteral("passes.length")).toInt(), 1);
    QCOMPARE(evaluate(loader.get(), QStringLiteral("pass.description")).toString(),
        QStringLiteral("Fresh"));
    // A load still running when its loader goes must not touch the loader afterwards.
    loader->setProperty("source", QUrl::fromLocalFile(first));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// A maximum of -1 stands for no limit, and a limit above the number of passes, here 7 for three,
// gives all of them without an error. Otherwise the first passes in archive order are expected: a
// limit of 2 gives A and B.
void tst_Quick::readsAtMostMaximumCount_data()
{
    QTest::addColumn<int>("maximumCount");
    QTest::addColumn<bool>("asynchronous");
    QTest::addColumn<QStringList>("descriptions");

    const QStringList all {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QTest::newRow("all") << -1 << false << all;
    QTest::newRow("one") << 1 << false << all.mid(0, 1);
    QTest::newRow("one, asynchronous") << 1 << true << all.mid(0, 1);
    QTest::newRow("two") << 2 << false << all.mid(0, 2);
    QTest::newRow("more than there are") << 7 << false << all;
}

// An unreadable member does not count: the first pass that loads is the first shown.
void tst_Quick::readsAtMostMaximumCount()
{
    QFETCH(int, maximumCount);
    QFETCH(bool, asynchronous);
    QFETCH(QStringList, descriptions);

    // The unreadable member is placed first so that it would use up the limit if it were counted.
    // With a maximum of 1, the loader has to step over 0.pkpass and still deliver A; counting the
    // failure would leave the list empty.
    ZipWriter zip;
    zip.addFile(QStringLiteral("0.pkpass"), QByteArray("not a pass"));
    for (const char *description : {"A", "B", "C"})
        zip.addFile(QLatin1String(description) + QLatin1String(".pkpass"),
            passPackage(passJson(QLatin1String(description))));
    const QString name = writeFile(QStringLiteral("counted.pkpasses"), zip.data());
    // Both properties are part of the document, so they are in effect before the source is set and
    // the load starts.
    const std::unique_ptr<QObject> loader = create(
        QByteArray("import Tessary\nPassLoader { maximumCount: ") + QByteArray::number(maximumCount)
        + QByteArray("; asynchronous: ") + (asynchronous ? "true" : "false") + QByteArray(" }"));
    QVERIFY(loader);
    QCOMPARE(loader->property("maximumCount").toInt(), maximumCount);
    loader->setProperty("source", QUrl::fromLocalFile(name));
    QTRY_COMPARE(evaluate(loader.get(), QStringLiteral("status === PassLoader.Ready")), true);
    QCOMPARE(evaluate(loader.get(), QStringLiteral("passes.length")).toInt(), descriptions.size());
    for (int i = 0; i < descriptions.size(); ++i) {
        QCOMPARE(evaluate(loader.get(), QStringLiteral("passes[%1].description").arg(i)).toString(),
            descriptions.at(i));
    }
}

// The QML side of the sanitiser: a plain value and an attributed value are told apart by the
// pass's own keys, whatever their text looks like.
void tst_Quick::passTextForQml()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Field 0 has markup in a plain value, field 1 has both a value and an attributedValue, and
    // field 2 is a number. The position in this array is the index passed to backText() below.
    const QJsonArray back {fieldJson(QStringLiteral("plain"), QStringLiteral("Plain"),
                               QStringLiteral("<b>x</b> https://example.com")),
        QJsonObject {{QStringLiteral("key"), QStringLiteral("attributed")},
            {QStringLiteral("value"), QStringLiteral("y")},
            {QStringLiteral("attributedValue"),
                QStringLiteral("<b>x</b> <a href='https://example.com/a'>y</a>"
                               "<img src='file:///dev/zero'>")}},
        fieldJson(QStringLiteral("number"), QString(), 42)};
    const QString name = writeFile(QStringLiteral("text.pkpass"),
        passPackage(passJson(QStringLiteral("Text"),
            {{QStringLiteral("generic"), QJsonObject {{QStringLiteral("backFields"), back}}}})));
    const std::unique_ptr<QObject> loader = create(QByteArray("import Tessary\nPassLoader {}"));
    QVERIFY(loader);
    loader->setProperty("source", QUrl::fromLocalFile(name));
    QCOMPARE(evaluate(loader.get(), QStringLiteral("status === PassLoader.Ready")), true);

    // In the plain value the tags are escaped and appear as typed, while the web address in it
    // becomes a link.
    QCOMPARE(evaluate(loader.get(), QStringLiteral("PassText.backText(pass, 0)")).toString(),
        QStringLiteral(
            "&lt;b&gt;x&lt;/b&gt; <a href=\"https://example.com\">https://example.com</a>"));
    // The attributed value is used in place of the plain "y". The bold tags go but their text
    // stays, the https link is kept, and the image is removed entirely.
    QCOMPARE(evaluate(loader.get(), QStringLiteral("PassText.backText(pass, 1)")).toString(),
        QStringLiteral("x <a href=\"https://example.com/a\">y</a>"));
    QCOMPARE(evaluate(loader.get(), QStringLiteral("PassText.backText(pass, 2)")).toString(),
        QStringLiteral("42"));
    // Three fields have the indexes 0 to 2, so 3 lies just past the end. An index out of range and
    // a missing pass both give an empty string without a warning.
    QCOMPARE(
        evaluate(loader.get(), QStringLiteral("PassText.backText(pass, 3)")).toString(), QString());
    QCOMPARE(
        evaluate(loader.get(), QStringLiteral("PassText.backText(null, 0)")).toString(), QString());
    // Text of 100000 characters is cut to a length of maximumLength + 1. The limit is read from
    // the same object, so the test does not have to change when the limit does.
    QCOMPARE(evaluate(loader.get(), QStringLiteral("PassText.plainText('a'.repeat(100000)).length"))
                 .toInt(),
        evaluate(loader.get(), QStringLiteral("PassText.maximumLength + 1")).toInt());
    // A file link is refused at both entry points: safeLink() returns an empty string and
    // openLink() reports false.
    QCOMPARE(evaluate(loader.get(), QStringLiteral("PassText.safeLink('file:///etc/passwd')"))
                 .toString(),
        QString());
    QCOMPARE(
        evaluate(loader.get(), QStringLiteral("PassText.openLink('file:///etc/passwd')")), false);
    QVERIFY(evaluate(loader.get(), QStringLiteral("PassText.maximumFields")).toInt() >= 10);
}

// The item has to pick the file that suits the window's device pixel ratio, yet keep the same size
// in points. On a window with ratio 2 it should show the green 40 × 20 picture in an area of 20 ×
// 10 points.
void tst_Quick::passImageAtWindowRatio()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Each resolution has its own colour, so the picture shows which file was taken.
    const QString name = writeFile(QStringLiteral("images.pkpass"),
        passPackage(passJson(QStringLiteral("Images")),
            {{QStringLiteral("logo.png"), pngBytes({20, 10}, Qt::red)},
                {QStringLiteral("logo@2x.png"), pngBytes({40, 20}, Qt::green)},
                {QStringLiteral("logo@3x.png"), pngBytes({60, 30}, Qt::blue)}}));
    QVERIFY(!name.isEmpty());
    const std::unique_ptr<QQuickWindow> window = showInWindow(
        QByteArray("import QtQuick\nimport Tessary\n"
                   "Window {\n"
                   "    width: 100; height: 100; color: \"white\"\n"
                   "    PassLoader { id: loader; source: \"images.pkpass\" }\n"
                   "    PassImage { objectName: \"logo\"; pass: loader.pass; name: \"logo\"\n"
                   "        width: implicitWidth; height: implicitHeight }\n"
                   "}"));
    QVERIFY(window);
    const QQuickItem *logo = window->findChild<QQuickItem *>(QStringLiteral("logo"));
    QVERIFY(logo);
    // The implicit size is that of the 1x file whichever file is drawn, so a layout does not move
    // between screens.
    QCOMPARE(logo->implicitWidth(), 20.0);
    QCOMPARE(logo->implicitHeight(), 10.0);

    const QColor expected[] = {Qt::red, Qt::green, Qt::blue};
    // A fractional ratio goes up to the next whole resolution: 1.5 becomes 2. Subtracting 0.01
    // first keeps rounding noise from choosing one too high, as 2.005 gives 1.995 and thus 2, not
    // 3.
    const int ratio = int(std::ceil(window->effectiveDevicePixelRatio() - 0.01));
    // Also guards the array above, which has entries for the ratios 1 to 3 only.
    QVERIFY(ratio >= 1 && ratio <= 3);
    const QImage picture = window->grabWindow();
    // The point (10, 5) is the middle of the logo. Scaling by the size of the picture over the 100
    // points of the window turns it into pixels, for example (20, 10) at ratio 2.
    QCOMPARE(picture.pixelColor(picture.width() * 10 / 100, picture.height() * 5 / 100),
        expected[ratio - 1]);
}

void tst_Quick::passImageCropsWithRadius_data()
{
    QTest::addColumn<QByteArray>("properties");

    // The text is pasted into the QML item as it stands, so each row can set any properties
    // without a column of its own.
    QTest::newRow("sharp") << QByteArray("radius: 6");
    // A blurred picture larger than the blur works on keeps its size in points.
    QTest::newRow("blurred") << QByteArray("radius: 6; blurRadius: 2");
}

// Only the part that shows is scaled, and it lands where the whole picture would.
void tst_Quick::passImageCropsWithRadius()
{
    QFETCH(QByteArray, properties);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Red, green and blue thirds of a wide strip, cropped to the item: a quarter of the red
    // and of the blue third show at its sides.
    QImage strip(3000, 1000, QImage::Format_RGB32);
    // The whole strip is filled with green first; the loop then paints the 1000 columns at each
    // side, which leaves green in the columns 1000 to 1999.
    strip.fill(Qt::green);
    for (int y = 0; y < strip.height(); ++y) {
        // Treating a scan line as QRgb values works because Format_RGB32 stores each pixel in 32
        // bits. Another image format would need another way of writing.
        auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
        for (int x = 0; x < 1000; ++x) {
            line[x] = qRgb(255, 0, 0);
            line[2000 + x] = qRgb(0, 0, 255);
        }
    }
    const QString name = writeFile(QStringLiteral("strip.pkpass"),
        passPackage(
            passJson(QStringLiteral("Strip")), {{QStringLiteral("strip.png"), imageBytes(strip)}}));
    // Filling 150 × 100 points from 3000 × 1000 pixels takes a scale of 0.1, the larger of 150 /
    // 3000 and 100 / 1000. The picture is then 300 points wide and loses 75 at each side. With the
    // item at x = 50, red covers the window from 50 to 75, green from 75 to 175 and blue from 175
    // to 200.
    const std::unique_ptr<QQuickWindow> window
        = showInWindow(QByteArray("import QtQuick\nimport Tessary\n"
                                  "Window {\n"
                                  "    width: 250; height: 100; color: \"white\"\n"
                                  "    PassLoader { id: loader; source: \"strip.pkpass\" }\n"
                                  "    PassImage { objectName: \"strip\"; pass: loader.pass\n"
                                  "        name: \"strip\"; x: 50; width: 150; height: 100\n"
                                  "        fillMode: PassImage.PreserveAspectCrop; ")
            + properties + QByteArray(" }\n}"));
    QVERIFY(window);
    const QQuickItem *item = window->findChild<QQuickItem *>(QStringLiteral("strip"));
    QVERIFY(item);
    // The implicit size stays that of the full picture, although only a part of it is shown.
    QCOMPARE(item->implicitWidth(), 3000.0);
    QCOMPARE(item->implicitHeight(), 1000.0);

    const QImage picture = window->grabWindow();
    // Derived from the grabbed picture itself, so the coordinates below can be given in window
    // points whatever the screen's ratio is.
    const qreal ratio = picture.width() / 250.0;
    auto pixel
        = [&](qreal x, qreal y) { return picture.pixelColor(int(x * ratio), int(y * ratio)); };
    // The three points lie well inside their colours, 15, 50 and 10 points from the nearest edge
    // between them, so slight smoothing or the blur of the second row does not change them.
    QCOMPARE(pixel(60, 50), QColor(Qt::red));
    QCOMPARE(pixel(125, 50), QColor(Qt::green));
    QCOMPARE(pixel(190, 50), QColor(Qt::blue));
    // Outside the item and in its rounded corner, the window shows.
    QCOMPARE(pixel(20, 50), QColor(Qt::white));
    // The item's corner is at (50, 0), and with radius 6 the centre of its arc is at (56, 6). This
    // point is about 7.8 points away from that centre, so it lies outside the rounded shape.
    QCOMPARE(pixel(50.5, 0.5), QColor(Qt::white));
}

// Covers the supported formats with the bytes a scanner should read. The column x puts some
// symbols at half a point, where edges would turn grey if the item did not align its modules with
// the device pixels.
void tst_Quick::barcodeScans_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("zxingFormat");
    QTest::addColumn<QByteArray>("expectedBytes");
    QTest::addColumn<qreal>("x");

    // Both umlaut and sharp s exist in ISO-8859-1 with one byte each but take two in UTF-8. The
    // text is 8 bytes long in the first and 10 in the second, so comparing bytes reveals which
    // encoding was used.
    const QString umlauts = QStringLiteral("Gr\u00fc\u00dfe 12");
    QTest::newRow("QR") << QStringLiteral("PKBarcodeFormatQR")
                        << QStringLiteral("TSY-2026-0042|LIN|KEM") << QString()
                        << int(ZXing::BarcodeFormat::QRCode) << QByteArray("TSY-2026-0042|LIN|KEM")
                        << 10.0;
    QTest::newRow("QR, ISO-8859-1 by default")
        << QStringLiteral("PKBarcodeFormatQR") << umlauts << QString()
        << int(ZXing::BarcodeFormat::QRCode) << umlauts.toLatin1() << 10.0;
    // The euro sign is not part of ISO-8859-1, so this message can be written only because the
    // pass asks for UTF-8.
    QTest::newRow("QR, UTF-8") << QStringLiteral("PKBarcodeFormatQR")
                               << umlauts + QStringLiteral(" \u20ac") << QStringLiteral("utf-8")
                               << int(ZXing::BarcodeFormat::QRCode)
                               << (umlauts + QStringLiteral(" \u20ac")).toUtf8() << 10.0;
    QTest::newRow("QR, fractional position")
        << QStringLiteral("PKBarcodeFormatQR") << QStringLiteral("HALF")
        << QStringLiteral("iso-8859-1") << int(ZXing::BarcodeFormat::QRCode) << QByteArray("HALF")
        << 10.5;
    // The encoding is given in capitals here and in small letters in the row before, so both
    // spellings have to be understood.
    QTest::newRow("PDF417") << QStringLiteral("PKBarcodeFormatPDF417") << umlauts
                            << QStringLiteral("ISO-8859-1") << int(ZXing::BarcodeFormat::PDF417)
                            << umlauts.toLatin1() << 10.0;
    QTest::newRow("Aztec") << QStringLiteral("PKBarcodeFormatAztec") << QStringLiteral("AZTEC-1234")
                           << QString() << int(ZXing::BarcodeFormat::Aztec)
                           << QByteArray("AZTEC-1234") << 10.0;
    QTest::newRow("Code128") << QStringLiteral("PKBarcodeFormatCode128")
                             << QStringLiteral("ABC-123456") << QString()
                             << int(ZXing::BarcodeFormat::Code128) << QByteArray("ABC-123456")
                             << 10.0;
    QTest::newRow("Code39") << QStringLiteral("PKBarcodeFormatCode39")
                            << QStringLiteral("TSY 42-A/7") << QString()
                            << int(ZXing::BarcodeFormat::Code39) << QByteArray("TSY 42-A/7")
                            << 10.0;
    QTest::newRow("Codabar") << QStringLiteral("PKBarcodeFormatCodabar")
                             << QStringLiteral("40156-2026") << QString()
                             << int(ZXing::BarcodeFormat::Codabar) << QByteArray("40156-2026")
                             << 10.0;
    // Scanners leave out the start and stop characters.
    QTest::newRow("Codabar, own start and stop")
        << QStringLiteral("PKBarcodeFormatCodabar") << QStringLiteral("C31117013206D") << QString()
        << int(ZXing::BarcodeFormat::Codabar) << QByteArray("31117013206") << 10.5;
    QTest::newRow("EAN13") << QStringLiteral("PKBarcodeFormatEAN13")
                           << QStringLiteral("4006381333931") << QString()
                           << int(ZXing::BarcodeFormat::EAN13) << QByteArray("4006381333931")
                           << 10.0;
    // Twelve digits lack the check digit. Weighted 1 and 3 in turn, they sum to 20 + 3 × 23 = 89,
    // and 1 more makes a multiple of ten, so the scanner has to read the same thirteen digits as
    // in the row above.
    QTest::newRow("EAN13, check digit added")
        << QStringLiteral("PKBarcodeFormatEAN13") << QStringLiteral("400638133393") << QString()
        << int(ZXing::BarcodeFormat::EAN13) << QByteArray("4006381333931") << 10.0;
    QTest::newRow("I2of5") << QStringLiteral("PKBarcodeFormatI2of5")
                           << QStringLiteral("15400141288763") << QStringLiteral("utf-8")
                           << int(ZXing::BarcodeFormat::ITF) << QByteArray("15400141288763")
                           << 10.5;
}

// Tests the symbol by decoding it from the screen instead of comparing it with a stored picture,
// so changes of size or layout do not break the test as long as a scanner can read the result.
void tst_Quick::barcodeScans()
{
    QFETCH(QString, format);
    QFETCH(QString, message);
    QFETCH(QString, encoding);
    QFETCH(int, zxingFormat);
    QFETCH(QByteArray, expectedBytes);
    QFETCH(qreal, x);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    const std::unique_ptr<QQuickWindow> window
        = showBarcode(QStringLiteral("barcode.pkpass"), barcodeJson(format, message, encoding),
            "        x: " + QByteArray::number(x) + "; y: 10.25\n");
    QVERIFY(window);
    const QQuickItem *symbol = window->findChild<QQuickItem *>(QStringLiteral("symbol"));
    QVERIFY(symbol);
    QVERIFY(symbol->property("isValid").toBool());
    // The window is 400 points wide and the item starts at 10 or 10.5. This limit of 380 catches a
    // symbol that is too wide for the window before it shows up as an unexplained decoding
    // failure.
    QVERIFY(symbol->width() <= window->width() - 20);

    // Aimed at the symbol, as a scanner would be; the whole window would be mostly blank.
    const QImage picture = window->grabWindow().copy(deviceRect(symbol).adjusted(-8, -8, 8, 8));
    const DecodedBarcode decoded = decodeBarcode(picture);
    QVERIFY(decoded.found);
    QCOMPARE(int(decoded.format), zxingFormat);
    // The raw bytes are compared, not the text the decoder makes of them, because its own guess at
    // the encoding could hide a wrong one.
    QCOMPARE(decoded.bytes, expectedBytes);
    // Whole device pixels per module: no grey from scaling anywhere in the picture.
    QVERIFY(onlyBlackAndWhite(picture));
}

// One row for each way a barcode can fail. The first ends in 2 where the check digit of these
// twelve digits is 1, and the last has 5000 characters, more than the 2953 bytes that the largest
// QR code can hold.
void tst_Quick::barcodePlaceholder_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("encoding");

    QTest::newRow("outside the symbology")
        << QStringLiteral("PKBarcodeFormatEAN13") << QStringLiteral("4006381333932") << QString();
    // Only the full name PKBarcodeFormatQR is a format of a pass; the short form has to be treated
    // as unknown and not be guessed at.
    QTest::newRow("unknown format") << QStringLiteral("QR") << QStringLiteral("X") << QString();
    QTest::newRow("empty message") << QStringLiteral("PKBarcodeFormatQR") << QString() << QString();
    QTest::newRow("outside the encoding")
        << QStringLiteral("PKBarcodeFormatQR") << QStringLiteral("5 \u20ac")
        << QStringLiteral("iso-8859-1");
    QTest::newRow("too long for the symbol")
        << QStringLiteral("PKBarcodeFormatQR") << QString(5000, QLatin1Char('x')) << QString();
}

void tst_Quick::barcodePlaceholder()
{
    QFETCH(QString, format);
    QFETCH(QString, message);
    QFETCH(QString, encoding);

    // The placement is empty, so the item sits at the window's origin with its implicit size.
    const std::unique_ptr<QQuickWindow> window = showBarcode(
        QStringLiteral("placeholder.pkpass"), barcodeJson(format, message, encoding), QByteArray());
    QVERIFY(window);
    const QQuickItem *symbol = window->findChild<QQuickItem *>(QStringLiteral("symbol"));
    QVERIFY(symbol);
    QVERIFY(!symbol->property("isValid").toBool());
    QVERIFY(!symbol->property("errorString").toString().isEmpty());
    // The item takes its size from its implicit size, so a barcode that cannot be drawn must still
    // ask for some room, or the placeholder would be invisible.
    QVERIFY(symbol->width() > 0 && symbol->height() > 0);
    // Something visible is drawn in place of the symbol.
    const QImage picture = window->grabWindow();
    // Takes the middle of the item's width, 3 points below its top edge. mapToScene gives window
    // points, and the ratio turns them into pixels of the grabbed picture.
    const QPointF centre
        = symbol->mapToScene(QPointF(symbol->width() / 2, 3)) * window->effectiveDevicePixelRatio();
    QVERIFY(picture.pixelColor(centre.toPoint()) != QColor(Qt::white));
    // The placeholder must not look like a barcode to a scanner, which would otherwise read
    // something the pass does not say.
    QVERIFY(!decodeBarcode(picture).found);
}

// The alternative text stays on one line while it fits, right under the symbol, and a square
// symbol in a taller item sits in the middle with its text rather than above a gap.
void tst_Quick::barcodeTextUnderSymbol()
{
    QJsonObject barcode
        = barcodeJson(QStringLiteral("PKBarcodeFormatQR"), QStringLiteral("TICKET"), QString());
    barcode.insert(QStringLiteral("altText"), QStringLiteral("Ticket number 0042-1234-5678"));
    const std::unique_ptr<QQuickWindow> window = showBarcode(
        QStringLiteral("alttext.pkpass"), barcode, "        property real boxHeight: 280\n");
    QVERIFY(window);
    QQuickItem *symbol = window->findChild<QQuickItem *>(QStringLiteral("symbol"));
    QVERIFY(symbol);
    const QFontMetricsF metrics(symbol->property("font").value<QFont>());
    // The item asks for at least the width of the whole text in its own font, which is what lets
    // the text stay on a single line.
    QVERIFY(symbol->implicitWidth()
        >= metrics.horizontalAdvance(QStringLiteral("Ticket number 0042-1234-5678")));
    // Remembered before the item is made taller. The last check of the test compares it with 280
    // to confirm that there was spare height to share out; without any, the centring checks would
    // prove nothing.
    const qreal oneLine = symbol->implicitHeight();
    symbol->setHeight(280);
    QVERIFY(QTest::qWaitFor([&] { return qFuzzyCompare(symbol->height(), 280.0); }));

    // Dark rows of the picture: the symbol's, then the text's after a gap.
    const QImage picture
        = window->grabWindow().copy(deviceRect(symbol)).convertToFormat(QImage::Format_RGB32);
    QList<int> darkRows;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // A row counts as dark with its first dark pixel, and the break then adds it only
            // once. The list is therefore strictly ascending, which the gap calculation below
            // depends on.
            if (qGray(picture.pixel(x, y)) < 128) {
                darkRows.append(y);
                break;
            }
        }
    }
    QVERIFY(!darkRows.isEmpty());
    // A QR code's quiet zone is four modules on each side.
    const int quiet = 4 * symbol->property("moduleSize").toInt();
    // Neighbouring dark rows differ by 1, so a larger difference is a blank band. The widest is
    // expected between symbol and text, and may be the quiet zone plus 6 points of spacing and one
    // line height.
    int widestGap = 0;
    for (qsizetype i = 1; i < darkRows.size(); ++i)
        widestGap = std::max(widestGap, darkRows.at(i) - darkRows.at(i - 1));
    const qreal ratio = window->effectiveDevicePixelRatio();
    QVERIFY2(widestGap <= quiet + std::ceil((6 + metrics.height()) * ratio),
        qPrintable(QString::number(widestGap)));
    // The quiet zone belongs to the symbol, so it is taken off to leave the blank space above the
    // symbol proper.
    const int above = darkRows.first() - quiet;
    // Rows are counted from 0, hence the 1: with 280 rows and the last dark one at 259, 20 are
    // left below. The two spaces may differ by up to one line of text.
    const int below = picture.height() - 1 - darkRows.last();
    QVERIFY2(std::abs(above - below) <= std::ceil(metrics.height() * ratio),
        qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
    QVERIFY(oneLine < 280);
}

// The pass has no barcodes, so the binding yields undefined. An item that could not take undefined
// would make the engine warn about the assignment, which fails the test. It has to end up invalid
// with an error text instead, like an item with an unreadable barcode.
void tst_Quick::barcodeClearedByUndefined()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!writeFile(
        QStringLiteral("nobarcode.pkpass"), passPackage(passJson(QStringLiteral("No barcode"))))
                 .isEmpty());
    const std::unique_ptr<QObject> item = create(
        QByteArray("import QtQuick\nimport Tessary\n"
                   "BarcodeImage {\n"
                   "    property PassLoader loader: PassLoader { source: \"nobarcode.pkpass\" }\n"
                   "    barcode: loader.pass.barcodes[0]\n"
                   "}"));
    QVERIFY(item);
    QVERIFY(!item->property("isValid").toBool());
    QVERIFY(!item->property("errorString").toString().isEmpty());
}

// Runs the example file itself, so the test fails when the library moves on and the example does
// not. The pass written here has to offer what the example uses, under the file name it loads.
void tst_Quick::readmeExample()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const QJsonObject json = passJson(QStringLiteral("Example"),
        {{QStringLiteral("barcodes"),
             QJsonArray {barcodeJson(
                 QStringLiteral("PKBarcodeFormatQR"), QStringLiteral("EX-1"), QString())}},
            {QStringLiteral("generic"),
                QJsonObject {{QStringLiteral("primaryFields"),
                    QJsonArray {QJsonObject {{QStringLiteral("key"), QStringLiteral("name")},
                        {QStringLiteral("label"), QStringLiteral("Name")},
                        {QStringLiteral("value"), QStringLiteral("Jane")}}}}}}});
    QVERIFY(!writeFile(QStringLiteral("ticket.pkpass"),
        passPackage(json, {{QStringLiteral("logo.png"), pngBytes({30, 10})}}))
                 .isEmpty());
    // The macro has to expand to a string literal with the path of the example, because
    // QStringLiteral accepts nothing else. It comes from the build and not from this code.
    QFile example(QStringLiteral(TESSARY_QML_EXAMPLE));
    QVERIFY(example.open(QIODevice::ReadOnly));
    const std::unique_ptr<QObject> root = create(example.readAll());
    QVERIFY(root);
    // The example need not carry object names for the test: its loader and barcode are found by
    // their C++ class names. Both have to be below the root object, which the search leaves out.
    const QObject *loader = findByClass(root.get(), "Tessary::PassLoader");
    QVERIFY(loader);
    // Read from C++ as a plain number. enumNames() fixes Null as 0 and Error as 3, so this value
    // is neither, and the wait allows the example to load asynchronously.
    QTRY_COMPARE(loader->property("status").toInt(), 2);
    const QObject *symbol = findByClass(root.get(), "Tessary::BarcodeImage");
    QVERIFY(symbol);
    QVERIFY(symbol->property("isValid").toBool());
}

// The macro supplies main() and creates the application object before the test object, which
// windows and fonts require. The moc file has to be included after the class because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(tst_Quick)
#include "tst_quick.moc"
