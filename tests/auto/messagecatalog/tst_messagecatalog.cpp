// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/pass.h>

#include <QtCore/QLocale>
#include <QtCore/QStringEncoder>
#include <QtTest/QTest>

#include <memory>

using namespace Tessary;

namespace {

// Checks how a loaded pass translates texts through its message catalog, by building whole
// packages in memory and asking lookupMessage() for the result. Three questions are kept apart:
// which language folder is read for the default locale, which encodings of a strings file are
// understood, and how entries, escapes and comments are scanned. The data functions fill tables
// with packages or raw bytes, and the matching test loads a fresh pass per row. A text the catalog
// lacks comes back as the key itself, so many rows expect the key. The default locale is
// process-wide state that init() resets before each row.
std::unique_ptr<Pass> loadWith(const PackageFiles &files)
{
    return std::unique_ptr<Pass>(Pass::fromData(passPackage(genericPass(), files)));
}

// A pass whose only catalog is an "en.lproj/pass.strings" with the given bytes.
std::unique_ptr<Pass> loadWithStrings(const QByteArray &strings)
{
    return loadWith({{QStringLiteral("en.lproj/pass.strings"), strings}});
}

// QStringEncoder writes no byte order mark unless asked to, so rows that need one put U+FEFF in
// front of the text themselves.
QByteArray encoded(QStringConverter::Encoding encoding, const QString &text)
{
    QStringEncoder encoder(encoding);
    return encoder(text);
}

// The ü makes a wrong decoding visible: it is the two bytes C3 BC in UTF-8 but the single unit
// 00FC in UTF-16. With plain ASCII text, a mix-up of 8-bit encodings would go unnoticed.
const QString germanEntry = QStringLiteral("\"Gate\" = \"Flugsteig ü\";\n");

} // namespace

// QtTest finds its tests through the private slots, so a new test must be declared there to run. A
// slot named like another one plus "_data" supplies that test's rows.
class tst_MessageCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanupTestCase();
    void emptyCatalog();
    void choosesLanguageFolder_data();
    void choosesLanguageFolder();
    void decodes_data();
    void decodes();
    void scansEntries_data();
    void scansEntries();
};

// Runs before each test function and each data row, so a locale set by choosesLanguageFolder()
// does not leak into the next one. The tests that load en.lproj also rely on it: English is then
// the user's own language and not just the fallback.
void tst_MessageCatalog::init()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void tst_MessageCatalog::cleanupTestCase()
{
    QLocale::setDefault(QLocale::system());
}

void tst_MessageCatalog::emptyCatalog()
{
    const auto pass = loadWith({});
    QVERIFY(pass);
    // Without a catalog the key is its own translation.
    QCOMPARE(pass->lookupMessage(QStringLiteral("Gate")), QStringLiteral("Gate"));
    // The null check is stricter than the comparison below it, because QCOMPARE treats null and
    // empty strings as equal.
    QVERIFY(pass->lookupMessage(QString()).isNull());
    QCOMPARE(pass->lookupMessage(QLatin1String("")), QString());
}

void tst_MessageCatalog::choosesLanguageFolder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<PackageFiles>("files");
    QTest::addColumn<QString>("gate");
    QTest::addColumn<QString>("seat");

    // The German catalog deliberately has no "Seat". What a row gets for that key tells which
    // folder was read: "Your seat" means English, "Seat" means German or none.
    const QByteArray german("\"Gate\" = \"Flugsteig\";");
    const QByteArray english("\"Gate\" = \"Boarding gate\"; \"Seat\" = \"Your seat\";");
    const auto file = [](const char *name, const QByteArray &bytes) {
        return qMakePair(QString::fromLatin1(name), bytes);
    };

    QTest::newRow("no language folder") << QStringLiteral("de_DE") << PackageFiles()
                                        << QStringLiteral("Gate") << QStringLiteral("Seat");
    // Only one folder is read: the English entries do not fill gaps of the German catalog.
    QTest::newRow("first language wins") << QStringLiteral("de_DE")
                                         << PackageFiles {file("en.lproj/pass.strings", english),
                                                file("de.lproj/pass.strings", german)}
                                         << QStringLiteral("Flugsteig") << QStringLiteral("Seat");
    // The German file comes first in the package here and the English one in the row above, so the
    // choice cannot depend on the order of the files.
    QTest::newRow("English user") << QStringLiteral("en_GB")
                                  << PackageFiles {file("de.lproj/pass.strings", german),
                                         file("en.lproj/pass.strings", english)}
                                  << QStringLiteral("Boarding gate") << QStringLiteral("Your seat");
    QTest::newRow("region folder is never looked up")
        << QStringLiteral("pt_BR")
        << PackageFiles {file("pt-BR.lproj/pass.strings", "\"Gate\" = \"Portão\";")}
        << QStringLiteral("Gate") << QStringLiteral("Seat");
    QTest::newRow("language without region")
        << QStringLiteral("pt_BR")
        << PackageFiles {file("pt.lproj/pass.strings", "\"Gate\" = \"Portão\";")}
        << QStringLiteral("Portão") << QStringLiteral("Seat");
    // The same Brazilian folder as above, now beside an English one: it is passed over and the
    // English texts are used.
    QTest::newRow("falls back to English")
        << QStringLiteral("pt_BR")
        << PackageFiles {file("pt-BR.lproj/pass.strings", "\"Gate\" = \"Portão\";"),
               file("en.lproj/pass.strings", english)}
        << QStringLiteral("Boarding gate") << QStringLiteral("Your seat");
    // The German folder and its file exist but yield no entries, so the search moves on to English
    // instead of settling for an empty catalog.
    QTest::newRow("folder without entries goes on")
        << QStringLiteral("de_DE")
        << PackageFiles {file("de.lproj/pass.strings", "/* nothing yet */"),
               file("en.lproj/pass.strings", english)}
        << QStringLiteral("Boarding gate") << QStringLiteral("Your seat");
    // Here "de.lproj" is a plain file holding valid entries. It must not be taken for a folder,
    // nor its bytes for a catalog.
    QTest::newRow("folder name that is a file")
        << QStringLiteral("de_DE")
        << PackageFiles {file("de.lproj", german), file("en.lproj/pass.strings", english)}
        << QStringLiteral("Boarding gate") << QStringLiteral("Your seat");
    // Three bytes hold a quoted key and nothing else, so there is no entry to find and English is
    // used.
    QTest::newRow("strings file too short")
        << QStringLiteral("de_DE")
        << PackageFiles {file("de.lproj/pass.strings", "\"a\""),
               file("en.lproj/pass.strings", english)}
        << QStringLiteral("Boarding gate") << QStringLiteral("Your seat");
    QTest::newRow("strings file in the root only")
        << QStringLiteral("de_DE") << PackageFiles {file("pass.strings", german)}
        << QStringLiteral("Gate") << QStringLiteral("Seat");
    // Both folders have one entry, and only the one in "zh" shows up. "Gate" stays untranslated
    // although "zh_CN" has a text for it.
    QTest::newRow("script and region")
        << QStringLiteral("zh_CN")
        << PackageFiles {file("zh_CN.lproj/pass.strings", "\"Gate\" = \"登机口\";"),
               file("zh.lproj/pass.strings", "\"Seat\" = \"座位\";")}
        << QStringLiteral("Gate") << QStringLiteral("座位");
}

void tst_MessageCatalog::choosesLanguageFolder()
{
    QFETCH(QString, locale);
    QFETCH(PackageFiles, files);
    QFETCH(QString, gate);
    QFETCH(QString, seat);
    // Set before the package is loaded, so the row holds whether the language is picked while
    // loading or at lookup.
    QLocale::setDefault(QLocale(locale));
    const auto pass = loadWith(files);
    QVERIFY(pass);
    QCOMPARE(pass->lookupMessage(QStringLiteral("Gate")), gate);
    QCOMPARE(pass->lookupMessage(QStringLiteral("Seat")), seat);
}

// Every row carries the same entry, so decodes() needs just one expected text. The rows differ in
// encoding and in what precedes the first quotation mark.
void tst_MessageCatalog::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray utf8 = germanEntry.toUtf8();
    QTest::newRow("UTF-8") << utf8;
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + utf8;
    // In this row and the next ones the file starts with something other than a quotation mark or
    // a byte order mark, so detection cannot rely on the first byte being one of those.
    QTest::newRow("UTF-8 after a space") << QByteArray(" ") + utf8;
    QTest::newRow("UTF-8 after a tab") << QByteArray("\t") + utf8;
    QTest::newRow("UTF-8 after CR LF") << QByteArray("\r\n") + utf8;
    QTest::newRow("UTF-8 after a letter") << QByteArray("x ") + utf8;
    QTest::newRow("UTF-8 after a multi-byte character") << QStringLiteral("ü ").toUtf8() + utf8;
    // U+FEFF becomes the bytes FE FF in big endian and FF FE in little endian.
    QTest::newRow("UTF-16BE with mark")
        << encoded(QStringConverter::Utf16BE, u'\xFEFF' + germanEntry);
    // Without a mark, the zero bytes are what tell the byte order: the opening quotation mark is
    // 00 22 here and 22 00 in little endian.
    QTest::newRow("UTF-16BE") << encoded(QStringConverter::Utf16BE, germanEntry);
    QTest::newRow("UTF-16LE with mark")
        << encoded(QStringConverter::Utf16LE, u'\xFEFF' + germanEntry);
    QTest::newRow("UTF-16LE") << encoded(QStringConverter::Utf16LE, germanEntry);
    QTest::newRow("UTF-16LE after a space")
        << encoded(QStringConverter::Utf16LE, QLatin1Char(' ') + germanEntry);
}

void tst_MessageCatalog::decodes()
{
    QFETCH(QByteArray, bytes);
    const auto pass = loadWithStrings(bytes);
    QVERIFY(pass);
    QCOMPARE(pass->lookupMessage(QStringLiteral("Gate")), QStringLiteral("Flugsteig ü"));
}

void tst_MessageCatalog::scansEntries_data()
{
    QTest::addColumn<QByteArray>("strings");
    QTest::addColumn<QString>("key");
    // The key itself where the catalog must not have it.
    QTest::addColumn<QString>("translation");

    // A null value means the catalog must not have the key, so the key itself is expected. That
    // differs from "", which stands for an entry with an empty translation. The strings end at
    // their first zero byte, so a row cannot contain one.
    const auto row = [](const char *name, const char *strings, const char *key, const char *value) {
        QTest::newRow(name) << QByteArray(strings) << QString::fromUtf8(key)
                            << QString::fromUtf8(value ? value : key);
    };
    row("entry", "\"Gate\" = \"Flugsteig\";", "Gate", "Flugsteig");
    row("no spaces", "\"Gate\"=\"Flugsteig\";", "Gate", "Flugsteig");
    row("no semicolon, no newline", "\"a\" = \"1\"\n\"Gate\" = \"Flugsteig\"", "Gate", "Flugsteig");
    row("last value wins", "\"Gate\" = \"1\";\n\"Gate\" = \"2\";", "Gate", "2");
    // An empty translation is a translation: the result is empty and does not fall back to the
    // key.
    row("empty value", "\"Name\" = \"\";", "Name", "");
    row("keys are case-sensitive", "\"gate\" = \"Flugsteig\";", "Gate", nullptr);
    row("line breaks kept", "\"Terms\" = \"one\ntwo\";", "Terms", "one\ntwo");

    // Stops
    row("empty key ends the scan, before", "\"a\" = \"1\";\n\"\" = \"x\";\n\"b\" = \"2\";", "a",
        "1");
    // The scan stops at the empty key, so "b" is never reached, while "a" from the row above is
    // kept.
    row("empty key ends the scan, after", "\"a\" = \"1\";\n\"\" = \"x\";\n\"b\" = \"2\";", "b",
        nullptr);
    row("unterminated value, before", "\"a\" = \"1\";\n\"b\" = \"2", "a", "1");
    // The value runs to the end of the file without a closing mark. The half-read entry is
    // dropped, and what came before it stays, as the previous row shows.
    row("unterminated value", "\"a\" = \"1\";\n\"b\" = \"2", "b", nullptr);
    row("unterminated key", "\"a\" = \"1\";\n\"b = ", "a", "1");
    // The character right after a key's closing mark is never taken as the value's mark.
    row("value glued to its key", "\"x\" = \"1\";\"a\"\"b\"", "a", nullptr);
    row("value glued to its key, before", "\"x\" = \"1\";\"a\"\"b\"", "x", "1");

    // Escapes, in values and keys alike
    row("escaped newline", "\"k\" = \"a\\nb\";", "k", "a\nb");
    // The C++ literal puts a backslash and an "r" into the file, while the expected text holds one
    // real carriage return. The other escape rows work the same way.
    row("escaped carriage return", "\"k\" = \"a\\rb\";", "k", "a\rb");
    row("escaped tab", "\"k\" = \"a\\tb\";", "k", "a\tb");
    row("escaped backslash", "\"k\" = \"a\\\\b\";", "k", "a\\b");
    row("backslash before the closing mark", "\"k\" = \"ab\\\\\";", "k", "ab\\");
    row("escaped quotation mark", "\"k\" = \"Say \\\"hi\\\"\";", "k", "Say \"hi\"");
    row("escaped quotation mark in a key", "\"Say \\\"hi\\\"\" = \"Sag hallo\";", "Say \"hi\"",
        "Sag hallo");
    row("escaped code unit", "\"k\" = \"Gr\\U00FC\\u00dfe\";", "k", "Grüße");
    // Three digits are not enough, so the backslash and all that follows stay as written.
    row("short code unit escape stays", "\"k\" = \"\\u00F\";", "k", "\\u00F");
    row("unknown escape stays", "\"k\" = \"a\\qb\\1\";", "k", "a\\qb\\1");
    // The file spells the tab as an escape and the lookup uses a real tab, so keys must be
    // unescaped before they are stored.
    row("escaped key matches its text", "\"Gate\\t2\" = \"x\";", "Gate\t2", "x");
    // Each text is unescaped behind the ones before it: shorter texts must not spoil later ones.
    row("entry after escapes, first", "\"a\\tb\" = \"x\\\\y\";\n\"k\" = \"Gr\\u00fc\\\"n\";",
        "a\tb", "x\\y");
    // The first key and value shrink from four characters to three each, and this value from
    // eleven to five. Any offset still counted in escaped text would cut "Grü\"n" wrongly.
    row("entry after escapes, second", "\"a\\tb\" = \"x\\\\y\";\n\"k\" = \"Gr\\u00fc\\\"n\";", "k",
        "Grü\"n");
    // No tail of "Flugsteig" may remain behind the shorter "F".
    row("shorter value replaces a longer one", "\"G\" = \"Flugsteig\";\n\"G\" = \"F\";", "G", "F");

    // Comments
    row("block comment quoting a word", "/* Label for \"Gate\" */\n\"Gate\" = \"Flugsteig\";",
        "Gate", "Flugsteig");
    row("line comment quoting a word", "// \"Gate\" label\n\"Gate\" = \"Flugsteig\";", "Gate",
        "Flugsteig");
    // The quoted word in the comment must not be taken as the value.
    row("comment between key and value", "\"Gate\" /* \"no\" */ = \"Flugsteig\";", "Gate",
        "Flugsteig");
    // A line comment ends at the line break, so the entry on the next line counts again.
    row("comment after an entry", "\"a\" = \"1\"; // \"b\" = \"2\"\n\"Gate\" = \"3\";", "Gate",
        "3");
    row("comment markers inside a value", "\"u\" = \"http://x/*y*/\";", "u", "http://x/*y*/");
    row("comment markers inside a key", "\"a//b\" = \"c\";", "a//b", "c");
    // The open comment swallows everything up to the end of the file, "b" included.
    row("unterminated comment ends the scan", "\"a\" = \"1\";\n/* \"b\" = \"2\";", "b", nullptr);
}

void tst_MessageCatalog::scansEntries()
{
    QFETCH(QByteArray, strings);
    QFETCH(QString, key);
    QFETCH(QString, translation);
    const auto pass = loadWithStrings(strings);
    QVERIFY(pass);
    QCOMPARE(pass->lookupMessage(key), translation);
}

// The class is declared in this source file, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(tst_MessageCatalog)
#include "tst_messagecatalog.moc"
