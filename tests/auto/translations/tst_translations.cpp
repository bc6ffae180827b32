// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include <Tessary/loaderror.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtTest/QTest>

using namespace Tessary;

// Checks the German texts in two ways. In process, a GermanCatalog installs the catalog for one
// scope while a LoadError is asked for its message with and without it. Out of process, output()
// runs a tool under the variables from environment(), and the test searches what was printed for a
// German and an English phrase. Several tool rows need the broken package that initTestCase()
// writes, and QtTest runs that slot before the others.
Q_DECLARE_METATYPE(Tessary::LoadError::Code)

namespace {

// The library's German catalog, installed for as long as the object lives.
class GermanCatalog
{
public:
    // A constructor has no result to return, so success is kept for isInstalled(). Callers check
    // that first; otherwise a missing catalog would look like a wrong translation.
    GermanCatalog()
    {
        // Qt builds the file names from the locale, the base name and the "_" prefix, for example
        // tessary_de_DE.qm and then the more general tessary_de.qm.
        m_loaded = m_translator.load(QLocale(QLocale::German, QLocale::Germany),
            QStringLiteral("tessary"), QStringLiteral("_"), QStringLiteral(TESSARY_CATALOG_DIR));
        m_installed = m_loaded && QCoreApplication::installTranslator(&m_translator);
    }
    ~GermanCatalog()
    {
        // Removing the translator at the end of the scope is what lets a test read the
        // untranslated text again afterwards.
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }
    bool isInstalled() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
    bool m_installed = false;
};

// Starts from the caller's environment, so that paths and library settings still reach the tool,
// and replaces just the variables that choose a language.
QProcessEnvironment environment(bool german)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_MESSAGES"));
    if (german) {
        env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        // LC_ALL outranks LANG and the single LC_ variables, so the language does not depend on
        // what the developer's session has set.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    } else {
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // LANGUAGE is a list of preferred languages. One inherited from a German session could
        // still ask for German here, so it has to go.
        env.remove(QStringLiteral("LANGUAGE"));
    }
    return env;
}

// What the tool writes, decoded as the tools write it.
QString output(const QString &program, const QStringList &arguments, bool german)
{
    QProcess process;
    process.setProcessEnvironment(environment(german));
    // Usage errors and findings may go to different streams; merged, one search covers both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // With -1 there is no time limit, so false means that the program did not start or run
    // properly. The empty text then fails the first contains() check in toolFollowsTheLocale().
    if (!process.waitForFinished(-1))
        return QString();
    return QString::fromUtf8(process.readAll());
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadErrorMessage_data();
    void loadErrorMessage();
    void everyLoadErrorIsTranslated();
    void toolFollowsTheLocale_data();
    void toolFollowsTheLocale();

private:
    QTemporaryDir m_dir;
    QString m_broken;
};

void TestTranslations::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_broken = m_dir.filePath(QStringLiteral("broken.pkpass"));
    QFile file(m_broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes begin like a ZIP entry, but no archive follows. The space after \x04 also ends the
    // hex escape, which would otherwise take in further hex digits.
    file.write("PK\x03\x04 this is no archive");
}

void TestTranslations::loadErrorMessage_data()
{
    QTest::addColumn<LoadError::Code>("code");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("german");

    QTest::newRow("missing pass.json")
        << LoadError::MissingPassJson << QString()
        << QStringLiteral("Dieses Archiv ist kein Pass: Es enthält keine pass.json");
    // Another library's English words stay out of a German sentence; a name stays in it.
    QTest::newRow("archive library's words")
        << LoadError::NotZipArchive << QStringLiteral("Not a zip archive")
        << QStringLiteral("Diese Datei ist kein ZIP-Archiv");
    // The detail is expected to vanish from the German text, unlike the entry name in the next
    // row, which stays in parentheses.
    QTest::newRow("parser's words")
        << LoadError::JsonParseError << QStringLiteral("illegal value at offset 1919")
        << QStringLiteral("Die Passbeschreibung ist kein gültiges JSON");
    QTest::newRow("entry name") << LoadError::DamagedEntry << QStringLiteral("logo.png")
                                << QStringLiteral("Eine Datei im Archiv ist beschädigt (logo.png)");
    QTest::newRow("no error") << LoadError::NoError << QString() << QStringLiteral("Kein Fehler");
}

void TestTranslations::loadErrorMessage()
{
    QFETCH(LoadError::Code, code);
    QFETCH(QString, detail);
    QFETCH(QString, german);

    // One object is asked three times. Had it stored its text on construction, the comparison
    // inside the catalog's scope would fail.
    const LoadError error(code, detail);
    const QString english = error.message();
    {
        GermanCatalog catalog;
        QVERIFY(catalog.isInstalled());
        QCOMPARE(error.message(), german);
    }
    // The text follows the translators installed when it is asked for.
    QCOMPARE(error.message(), english);
}

void TestTranslations::everyLoadErrorIsTranslated()
{
    // The loop relies on the codes being consecutive and on NestedBundle being the last. A code
    // added behind it is not covered until the bound moves.
    for (int code = LoadError::NoError; code <= LoadError::NestedBundle; ++code) {
        const LoadError error {LoadError::Code(code)};
        const QString english = error.message();
        // Built after the English text is read and destroyed at the end of each round, so the next
        // round reads English again.
        GermanCatalog catalog;
        QVERIFY(catalog.isInstalled());
        QVERIFY2(error.message() != english, qPrintable(error.codeName()));
        // An empty translation also differs from the English text, so the check above would let it
        // through.
        QVERIFY2(!error.message().isEmpty(), qPrintable(error.codeName()));
    }
}

void TestTranslations::toolFollowsTheLocale_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");

    const QString info = QStringLiteral(TESSARY_INFO);
    // The library's message, through the catalog built into the tool.
    QTest::newRow("missing file") << info
                                  << QStringList {m_dir.filePath(QStringLiteral("missing.pkpass"))}
                                  << QStringLiteral("Die Datei kann nicht geöffnet werden")
                                  << QStringLiteral("Cannot open the file");
    // The checker's finding.
    QTest::newRow("broken package checked")
        << info << QStringList {QStringLiteral("--check"), m_broken}
        << QStringLiteral("Das Paket ist kein lesbares ZIP-Archiv")
        << QStringLiteral("The package is not a readable ZIP archive");
    // The tool's own words, with a singular and plurals.
    QTest::newRow("check summary") << info << QStringList {QStringLiteral("--check"), m_broken}
                                   << QStringLiteral(": 1 Fehler, 0 Warnungen, 0 Hinweise")
                                   << QStringLiteral(": 1 error, 0 warnings, 0 notes");
    // The phrase stops before the upper limit, so the row does not depend on that number.
    QTest::newRow("wrong usage") << info
                                 << QStringList {QStringLiteral("--ratio"), QStringLiteral("0"),
                                        m_broken}
                                 << QStringLiteral("--ratio braucht eine ganze Zahl von 1 bis")
                                 << QStringLiteral("--ratio needs a whole number from 1 to");
#ifdef TESSARY_UPDATE
    // This tool is optional in a build: without its path macro the row is left out rather than
    // failing.
    QTest::newRow("tessary-update")
        << QStringLiteral(TESSARY_UPDATE) << QStringList()
        << QStringLiteral("keine Passdatei angegeben") << QStringLiteral("no pass file given");
#endif
#ifdef TESSARY_THUMBNAILER
    QTest::newRow("tessary-thumbnailer")
        << QStringLiteral(TESSARY_THUMBNAILER)
        << QStringList {QStringLiteral("--size"), QStringLiteral("0"), m_broken,
               m_dir.filePath(QStringLiteral("out.png"))}
        << QStringLiteral("die Größe muss zwischen 1 und 4096 liegen")
        << QStringLiteral("the size must be from 1 to 4096");
#endif
}

// Only the environment's language variables choose the language; no system locale needs to
// be generated for them.
void TestTranslations::toolFollowsTheLocale()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, german);
    QFETCH(QString, english);

    const QString inGerman = output(program, arguments, true);
    QVERIFY2(inGerman.contains(german), qPrintable(inGerman));
    // A half-translated output could hold both phrases, so the English one must also be absent.
    QVERIFY2(!inGerman.contains(english), qPrintable(inGerman));
    const QString inEnglish = output(program, arguments, false);
    QVERIFY2(inEnglish.contains(english), qPrintable(inEnglish));
}

// Creates a QCoreApplication, which translators are installed on, without needing a display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
