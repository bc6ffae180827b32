// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "barcodereader.h"
#include "passbuilder.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

namespace {

// 32 characters, the length at which a Code 128 symbol fills the width of a page.
const QString code128Message = QStringLiteral("a00c99f13ea042df921f8b90d193a1f4");

// Packs a store card whose message serves as both barcode content and serial number, so passes
// with different messages are different passes too.
QByteArray printedPass(const QString &organization, const QString &format, const QString &message)
{
    // The field values are chosen for what printing has to do with them: find a link in the middle
    // of a sentence, and format 23.4 with the currency EUR as €23.40.
    QJsonObject style {{QStringLiteral("primaryFields"),
                           QJsonArray {fieldJson(QStringLiteral("name"), QStringLiteral("Member"),
                               QStringLiteral("Ada Lovelace"))}},
        {QStringLiteral("backFields"),
            QJsonArray {fieldJson(QStringLiteral("terms"), QStringLiteral("Conditions"),
                            QStringLiteral("Read them at https://example.org/terms please")),
                fieldJson(QStringLiteral("desk"), QStringLiteral("Help desk"),
                    QStringLiteral("Open from nine to five")),
                fieldJson(QStringLiteral("balance"), QStringLiteral("Balance"), 23.4,
                    {{QStringLiteral("currencyCode"), QStringLiteral("EUR")}})}}};
    QJsonObject json = genericPass(
        {{QStringLiteral("storeCard"), style}, {QStringLiteral("organizationName"), organization},
            {QStringLiteral("description"), QStringLiteral("Loyalty card")},
            {QStringLiteral("passTypeIdentifier"), QStringLiteral("pass.print")},
            {QStringLiteral("serialNumber"), message},
            {QStringLiteral("barcodes"),
                QJsonArray {QJsonObject {{QStringLiteral("format"), format},
                    {QStringLiteral("message"), message},
                    {QStringLiteral("messageEncoding"), QStringLiteral("iso-8859-1")}}}}});
    // Leaves storeCard as the style of the pass, without a generic one next to it.
    json.remove(QStringLiteral("generic"));
    return passPackage(json);
}

struct Run
{
    // Stays -1 when the program does not start, runs out of time or crashes, so a comparison with
    // an expected 0, 1 or 2 fails.
    int exitCode = -1;
    // Standard output followed by standard error, not interleaved in the order of printing. Empty
    // if the program did not finish.
    QString output;
};

// Runs a program to its end, blocking for up to two minutes. The environment entries have the form
// NAME=value and are laid over the environment of the test itself.
Run run(const QString &program, const QStringList &arguments, const QStringList &environment = {})
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Splits at the first equals sign only: A=b=c sets A to b=c.
    for (const QString &variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process.setProcessEnvironment(variables);
    process.start(program, arguments);
    Run result;
    // Also false when the program cannot be started. A program still running is killed as the
    // QProcess goes out of scope.
    if (!process.waitForFinished(120000))
        return result;
    // After a crash the exit code means nothing, so it is not passed on.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output
        = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
    return result;
}

} // namespace

// Tests printing from outside: each test writes passes into a temporary folder, runs the viewer as
// a separate process through run(), and judges it by exit code, messages and the PDF. The PDF is
// examined with the poppler tools, so initTestCase skips the whole class, the refusal tests
// included, when one of them is missing.
class tst_Print : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pages_data();
    void pages();
    void paperOfTheLocale_data();
    void paperOfTheLocale();
    void refuses_data();
    void refuses();

private:
    // Writes or overwrites a fixture and returns its full path. A failure ends the whole run,
    // since a function that returns a value cannot use QVERIFY.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // A short write counts as failure too. The file is closed on return, so the bytes are in
        // place before a child process opens it.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
        return path;
    }

    // Shared by all tests and rows, which is why they remove or overwrite what an earlier one
    // left.
    QTemporaryDir m_dir;
};

void tst_Print::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *tool : {"pdftotext", "pdftoppm", "pdfinfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP("poppler-utils is not installed");
    }
}

void tst_Print::pages_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("message");
    // A ZXing enumerator cast to int; pages() casts the decoded format the same way before
    // comparing.
    QTest::addColumn<int>("format");

    QTest::newRow("Code 128 of 32 characters") << printedPass(QStringLiteral("Bean Counter"),
        QStringLiteral("PKBarcodeFormatCode128"),
        code128Message) << 1 << code128Message << int(ZXing::BarcodeFormat::Code128);
    QTest::newRow("QR") << printedPass(QStringLiteral("Bean Counter"),
        QStringLiteral("PKBarcodeFormatQR"), QStringLiteral("MEMBER-0042"))
                        << 1 << QStringLiteral("MEMBER-0042") << int(ZXing::BarcodeFormat::QRCode);
    QTest::newRow("PDF417") << printedPass(QStringLiteral("Bean Counter"),
        QStringLiteral("PKBarcodeFormatPDF417"), QStringLiteral("MEMBER-0043"))
                            << 1 << QStringLiteral("MEMBER-0043")
                            << int(ZXing::BarcodeFormat::PDF417);
    // Two passes give two pages, but the expected message is that of the first, as pages() turns
    // just page 1 into a picture.
    QTest::newRow("bundle of two")
        << zipOf({{QStringLiteral("1.pkpass"),
                      printedPass(QStringLiteral("Bean Counter"),
                          QStringLiteral("PKBarcodeFormatQR"), QStringLiteral("MEMBER-0044"))},
               {QStringLiteral("2.pkpass"),
                   printedPass(QStringLiteral("Bean Counter"), QStringLiteral("PKBarcodeFormatQR"),
                       QStringLiteral("MEMBER-0045"))}})
        << 2 << QStringLiteral("MEMBER-0044") << int(ZXing::BarcodeFormat::QRCode);
}

// One page per pass: the texts are text, the link is a link, and the barcode scans from a
// 150 dpi picture of the page.
void tst_Print::pages()
{
    QFETCH(QByteArray, package);
    QFETCH(int, pages);
    QFETCH(QString, message);
    QFETCH(int, format);
    // The bundle is written under this name as well, so the viewer has to recognise it by its
    // content and not by its suffix.
    const QString input = write(QStringLiteral("pass.pkpass"), package);
    const QString pdf = m_dir.filePath(QStringLiteral("pass.pdf"));
    // Without this, a row whose printing wrote nothing could be judged by the PDF of the row
    // before.
    QFile::remove(pdf);

    // The locale is fixed because the expected amount, €23.40, has the symbol and decimal point of
    // US English.
    const Run printed = run(QStringLiteral(TESSARY_VIEWER), {QStringLiteral("--pdf"), pdf, input},
        {QStringLiteral("LC_ALL=en_US.UTF-8"), QStringLiteral("LANG=en_US.UTF-8")});
    QVERIFY2(printed.exitCode == 0, qPrintable(printed.output));
    const Run info = run(QStringLiteral("pdfinfo"), {pdf});
    // The line break in the pattern matters: without it, an expected 1 would also accept 10 or 12
    // pages.
    QVERIFY2(info.output.contains(QRegularExpression(QStringLiteral("Pages: *%1\\n").arg(pages))),
        qPrintable(info.output));

    // The dash makes pdftotext write to standard output, where run() collects it.
    const Run text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const QString &expected : {QStringLiteral("Bean Counter"), QStringLiteral("Loyalty card"),
             QStringLiteral("Conditions"),
             QStringLiteral("Read them at https://example.org/terms please"),
             QStringLiteral("Help desk"), QStringLiteral("Open from nine to five"),
             // Money as the card shows it.
             QStringLiteral("€23.40")})
        QVERIFY2(text.output.contains(expected), qPrintable(text.output));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Searches the raw bytes of the PDF, so the link has to be stored uncompressed. The closing
    // bracket shows that the address ends before the word please.
    QVERIFY(file.readAll().contains("/URI (https://example.org/terms)"));

    // A name without suffix: pdftoppm adds .png itself, and -singlefile keeps it from adding a
    // page number, which gives page.png.
    const QString picture = m_dir.filePath(QStringLiteral("page"));
    QCOMPARE(run(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"),
                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                     QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, picture})
                 .exitCode,
        0);
    const QImage page(picture + QLatin1String(".png"));
    QVERIFY(!page.isNull());
    // Below the card, where only the drawn rectangles are: from the first white row after it.
    int top = 0;
    // A row is white when no pixel across the full page width is darker than grey 250, which
    // tolerates slight shading near white.
    const auto white = [&page](int y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 250)
                return false;
        }
        return true;
    };
    // The first loop passes the top margin, the second the card. With a margin of 40 rows and a
    // card down to row 499, top stops first at 40 and then at 500.
    while (top < page.height() && white(top))
        ++top;
    while (top < page.height() && !white(top))
        ++top;
    // Also catches a blank page, where the first loop already runs to the bottom.
    QVERIFY(top < page.height());
    // The decoder sees nothing above this row, so a code on the card itself could not satisfy the
    // checks.
    const QImage below = page.copy(0, top, page.width(), page.height() - top);
    const DecodedBarcode decoded = decodeBarcode(below);
    QVERIFY(decoded.found);
    QCOMPARE(int(decoded.format), format);
    // The passes declare iso-8859-1 as the message encoding, hence the comparison in Latin-1.
    QCOMPARE(decoded.bytes, message.toLatin1());
}

void tst_Print::paperOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("size");
    // Sizes in points, 72 to the inch: 8.5 by 11 inches are 612 by 792, and 210 by 297 mm round to
    // 595 by 842.
    QTest::newRow("United States")
        << QStringLiteral("en_US.UTF-8") << QStringLiteral("612 x 792 pts (letter)");
    QTest::newRow("Germany") << QStringLiteral("de_DE.UTF-8")
                             << QStringLiteral("595 x 842 pts (A4)");
}

void tst_Print::paperOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, size);
    const QString input = write(QStringLiteral("paper.pkpass"),
        printedPass(
            QStringLiteral("Paper"), QStringLiteral("PKBarcodeFormatQR"), QStringLiteral("PAPER")));
    const QString pdf = m_dir.filePath(QStringLiteral("paper.pdf"));
    // LC_ALL outranks the other locale variables, so the caller's own settings cannot decide the
    // paper.
    const Run printed = run(QStringLiteral(TESSARY_VIEWER), {QStringLiteral("--pdf"), pdf, input},
        {QStringLiteral("LC_ALL=") + locale, QStringLiteral("LANG=") + locale});
    QVERIFY2(printed.exitCode == 0, qPrintable(printed.output));
    const Run info = run(QStringLiteral("pdfinfo"), {pdf});
    // The run of spaces is the column padding of pdfinfo and has to match exactly.
    QVERIFY2(
        info.output.contains(QStringLiteral("Page size:       ") + size), qPrintable(info.output));
}

// Exit code 1 stands for a target, input or printer that cannot be used, 2 for a command line that
// lacks its files. The message is looked for anywhere in the output.
void tst_Print::refuses_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Written by refuses() before each run, like notes.pkpass below, so the names here are
    // relative to the temporary folder.
    const QString pass = QStringLiteral("refused.pkpass");
    QTest::newRow("link") << QStringLiteral("link.pdf") << QStringList() << pass << 1
                          << QStringLiteral("link.pdf is a symbolic link");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringList() << pass << 1
                            << QStringLiteral("folder is a folder");
    QTest::newRow("no pass") << QStringLiteral("nothing.pdf") << QStringList()
                             << QStringLiteral("notes.pkpass") << 1
                             << QStringLiteral("no pass to print");
    QTest::newRow("unknown printer")
        << QString()
        << QStringList {QStringLiteral("--print"), QStringLiteral("--printer"),
               QStringLiteral("No Such Printer")}
        << pass << 1 << QStringLiteral("No Such Printer: no such printer");
    QTest::newRow("no files") << QStringLiteral("empty.pdf") << QStringList() << QString() << 2
                              << QStringLiteral("--pdf and --print need the files");
}

// Nothing is written through a link, nor anywhere else, and the reason is named.
void tst_Print::refuses()
{
    QFETCH(QString, target);
    QFETCH(QStringList, options);
    QFETCH(QString, input);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // The link points at a file that does not exist. Should the viewer write through the link, the
    // file would appear, and its absence is checked at the end.
    const QString victim = m_dir.filePath(QStringLiteral("victim"));
    QFile::remove(victim);
    // From the second row on the link is already there, and the call changes nothing.
    QFile::link(victim, m_dir.filePath(QStringLiteral("link.pdf")));
    QDir(m_dir.path()).mkpath(QStringLiteral("folder"));
    write(QStringLiteral("refused.pkpass"),
        printedPass(QStringLiteral("Refused"), QStringLiteral("PKBarcodeFormatQR"),
            QStringLiteral("REFUSED")));
    write(QStringLiteral("notes.pkpass"), "just text");

    // A row without a target leaves out --pdf, so its options alone say what to do.
    QStringList arguments = target.isEmpty()
        ? QStringList()
        : QStringList {QStringLiteral("--pdf"), m_dir.filePath(target)};
    arguments += options;
    if (!input.isEmpty())
        arguments.append(m_dir.filePath(input));
    const Run printed = run(QStringLiteral(TESSARY_VIEWER), arguments);
    QCOMPARE(printed.exitCode, exitCode);
    QVERIFY2(printed.output.contains(message), qPrintable(printed.output));
    QVERIFY(!QFileInfo::exists(victim));
    // Matters for the row without a pass: the target must not be created before there is something
    // to print.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("nothing.pdf"))));
    // The filter lists visible files as well as hidden ones, so the loop picks out names with a
    // leading dot, the usual form of a temporary file left beside the target.
    const QStringList hidden = QDir(m_dir.path()).entryList(QDir::Hidden | QDir::Files);
    for (const QString &name : hidden)
        QVERIFY2(!name.startsWith(u'.'), qPrintable(name));
}

// This process needs no window system, as it only decodes pictures; the viewer runs in a process
// of its own.
QTEST_GUILESS_MAIN(tst_Print)
#include "tst_print.moc"
