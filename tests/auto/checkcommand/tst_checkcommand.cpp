// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "checkcommand.h"
#include "passbuilder.h"
#include "testfolder.h"
#include "testsigner.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QJsonArray>
#include <QtTest/QTest>

namespace {

// Tests runCheck() by calling it directly rather than through a process. Pass packages are built
// and signed with a test authority, written to a folder that all the test functions share, and
// named in the file list handed to run(), which captures the exit code and both output streams.
// The tests then compare these with the expected codes, text lines or parsed JSON. Whether a
// signature is accepted depends on the signer that signedPackage() picks and on the CA file and
// chain setting in CheckOptions, so a test must match the two.
const QString passTypeId = QStringLiteral("pass.org.example.ticket");
const QString teamId = QStringLiteral("TEAM123456");

// Built on first use and then kept for the whole process. The signer in signedPackage() and the
// root.pem files both come from this one instance, which is what lets the issued signer verify
// against that CA file.
const TestAuthority &authority()
{
    static const TestAuthority testAuthority;
    return testAuthority;
}

// A generic pass with the given extra entries (listed in the manifest), signed under the test
// root, or self-signed.
QByteArray signedPackage(const PackageFiles &extra = {}, bool selfSigned = false)
{
    // Static, so repeated calls sign with the same two identities. Both carry the same pass type
    // and team, which leaves the issuer as the difference that the self-signed rows test.
    static const std::unique_ptr<TestIdentity> issued = authority().issue(passTypeId, teamId);
    static const TestIdentity ownRoot(passTypeId, teamId);
    const TestIdentity &identity = selfSigned ? ownRoot : *issued;
    const QJsonObject pass = genericPass({
        {QStringLiteral("description"), QStringLiteral("Ticket")},
        {QStringLiteral("organizationName"), QStringLiteral("Example")},
        {QStringLiteral("passTypeIdentifier"), passTypeId},
        {QStringLiteral("serialNumber"), QStringLiteral("1")},
        {QStringLiteral("teamIdentifier"), teamId},
    });
    PackageFiles files {{QStringLiteral("pass.json"), jsonBytes(pass)},
        {QStringLiteral("icon.png"), pngBytes(QSize(29, 29))}};
    // Extra entries must be added before the manifest is computed, or they would be in the archive
    // without being listed.
    files += extra;
    // These exact bytes are both stored and signed. Serialising the manifest a second time for
    // either use would risk a signature that does not match the stored entry.
    const QByteArray manifestBytes = jsonBytes(manifestFor(files));
    return zipOf(files
        + PackageFiles {{QStringLiteral("manifest.json"), manifestBytes},
            {QStringLiteral("signature"), identity.sign(manifestBytes)}});
}

struct Run
{
    // Starts at a value that no test expects; the expected codes are 0, 1 and 2.
    int exitCode = -1;
    QString out;
    QString err;
};

// Points both streams at the strings inside the result, so a test can tell report text from
// messages about the run itself. Without options it uses the defaults of CheckOptions, where no CA
// file is set.
Run run(const QStringList &files, const CheckOptions &options = {})
{
    Run result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.exitCode = runCheck(files, options, out, err);
    return result;
}

} // namespace

class tst_CheckCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void exitCode_data();
    void exitCode();
    void caFileErrors();
    void textOutput();
    void jsonOutput();
    void bundleMembers();

private:
    QString write(const QString &name, const QByteArray &bytes) const
    {
        return m_dir.write(name, bytes);
    }

    // Shared by all test functions, so files outlive the function that wrote them and a repeated
    // name is written again. Nothing may ever create missing.pkpass here, since several tests rely
    // on its absence.
    TestFolder m_dir;
};

// Qt Test calls this before the other tests and runs none of them if it fails, so they can assume
// a usable folder.
void tst_CheckCommand::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Runs once before the rows of exitCode(), so the files written here exist for each row. Expected
// codes are 0 for no errors, 1 when at least one file fails, and 2 for bad usage.
void tst_CheckCommand::exitCode_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("caFile");
    QTest::addColumn<bool>("checkChain");
    QTest::addColumn<int>("exitCode");

    const QString sound = write(QStringLiteral("sound.pkpass"), signedPackage());
    const QString broken = write(QStringLiteral("broken.pkpass"), "not a zip");
    const QString warned = write(QStringLiteral("warned.pkpass"),
        signedPackage({{QStringLiteral("logo.png"), pngBytes(QSize(400, 50))}}));
    const QString missing = m_dir.filePath(QStringLiteral("missing.pkpass"));

    const QString selfSigned = write(QStringLiteral("self-signed.pkpass"), signedPackage({}, true));
    const QString root = write(QStringLiteral("root.pem"), authority().root->certificatePem());
    const QString notPem = write(QStringLiteral("text.pem"), "no certificate");
    const QString empty = write(QStringLiteral("empty.pem"), "");

    QTest::newRow("sound") << QStringList {sound} << root << true << 0;
    QTest::newRow("warnings only") << QStringList {warned} << root << true << 0;
    // One bad file decides the code for the whole run, whatever its position: here it comes last,
    // in the next row first.
    QTest::newRow("an error") << QStringList {sound, broken} << root << true << 1;
    QTest::newRow("unreadable file") << QStringList {missing, sound} << root << true << 1;
    QTest::newRow("no files") << QStringList() << root << true << 2;
    // Apple's root by default: the test root is a stranger, as is a self-signed signer.
    QTest::newRow("test root by default") << QStringList {sound} << QString() << true << 1;
    QTest::newRow("self-signed by default") << QStringList {selfSigned} << QString() << true << 1;
    // The CA file is valid but did not issue this signer, so supplying one is not enough to pass.
    QTest::newRow("self-signed, CA file") << QStringList {selfSigned} << root << true << 1;
    QTest::newRow("chain check off") << QStringList {selfSigned} << QString() << false << 0;
    // A CA file that cannot be used is bad usage in every form.
    QTest::newRow("CA file missing") << QStringList {sound} << missing << true << 2;
    QTest::newRow("CA file not PEM") << QStringList {sound} << notPem << true << 2;
    QTest::newRow("CA file empty") << QStringList {sound} << empty << true << 2;
    QTest::newRow("CA file is a folder") << QStringList {sound} << m_dir.path() << true << 2;
    // The same root.pem is accepted in the first rows, so it is the combination with a disabled
    // chain check that is refused.
    QTest::newRow("CA file with chain check off") << QStringList {sound} << root << false << 2;
}

void tst_CheckCommand::exitCode()
{
    QFETCH(QStringList, files);
    QFETCH(QString, caFile);
    QFETCH(bool, checkChain);
    QFETCH(int, exitCode);
    CheckOptions options;
    options.caFile = caFile;
    options.checkChain = checkChain;
    const Run result = run(files, options);
    QCOMPARE(result.exitCode, exitCode);
    // Bad usage prints nothing but the reason.
    if (exitCode == 2) {
        QVERIFY(result.out.isEmpty());
        QVERIFY(result.err.startsWith(QLatin1String("tessary-info: ")));
    }
}

void tst_CheckCommand::caFileErrors()
{
    const QString sound = write(QStringLiteral("sound.pkpass"), signedPackage());
    // The hex escape ends at the bracket, which is not a hex digit, so the name holds a real ESC
    // character followed by "[2J".
    const QString hostile = write(QStringLiteral("evil\x1b[2J.pem"), "x");
    CheckOptions options;
    options.caFile = hostile;
    const Run result = run({sound}, options);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(!result.err.contains(u'\x1b'));
    // The name must still be recognisable: ESC is shown as a backslash and "e", not dropped.
    QVERIFY2(result.err.contains(QLatin1String(
                 "evil\\e[2J.pem: cannot be used as a CA file: it holds no PEM certificate")),
        qPrintable(result.err));
}

void tst_CheckCommand::textOutput()
{
    // An entry name that would clear the screen, and a file name with a line break.
    ZipWriter zip;
    // An empty object lacks the required keys, which yields the missing "description" finding
    // checked below.
    zip.addFile(QStringLiteral("pass.json"), "{}");
    zip.addFile(QStringLiteral("\x1b[2J.png"), "x");
    const QString hostile = write(QStringLiteral("evil\nname.pkpass"), zip.data());
    const QString missing = m_dir.filePath(QStringLiteral("missing.pkpass"));

    const Run result = run({hostile, missing});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(!result.out.contains(u'\x1b'));
    QVERIFY(result.out.contains(QLatin1String("\\e[2J.png")));
    QVERIFY(result.out.contains(QLatin1String("evil\\nname.pkpass: error: ")));
    QVERIFY(result.out.contains(QLatin1String("[archive.unsafe-name]")));
    QVERIFY(result.out.contains(QLatin1String("pass.json: description: The required key is "
                                              "missing [pass.missing-key]")));
    // Every line names the file, and the last one sums up.
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    // This also guards the line break in the file name: printed raw, it would leave a line
    // starting with "name.pkpass", which lacks the folder path.
    for (const QString &line : lines)
        QVERIFY2(line.startsWith(m_dir.path()), qPrintable(line));
    QVERIFY(lines.constLast().contains(
        QRegularExpression(QStringLiteral(R"(: \d+ errors, \d+ warnings?, 0 notes$)"))));
    // A file that cannot be read is reported on the error stream, with the program name first.
    QVERIFY(result.err.startsWith(QLatin1String("tessary-info: ") + missing + u':'));

    CheckOptions unchecked;
    unchecked.checkChain = false;
    const Run sound = run({write(QStringLiteral("sound.pkpass"), signedPackage())}, unchecked);
    // With the chain check off, a sound pass still gets one note. The singular "1 note" is part of
    // the expected text.
    QVERIFY(sound.out.endsWith(QLatin1String(": 0 errors, 0 warnings, 1 note\n")));
    QVERIFY(sound.err.isEmpty());
    CheckOptions trusted;
    trusted.caFile = write(QStringLiteral("root.pem"), authority().root->certificatePem());
    // Checks the file written for the previous run again, now with the chain verified against the
    // test root. The note is gone, so the summary changes its wording.
    const Run verified = run({m_dir.filePath(QStringLiteral("sound.pkpass"))}, trusted);
    QVERIFY(verified.out.endsWith(QLatin1String(": no problems found\n")));
}

void tst_CheckCommand::jsonOutput()
{
    const QString sound = write(QStringLiteral("sound.pkpass"), signedPackage());
    const QString missing = m_dir.filePath(QStringLiteral("missing.pkpass"));
    CheckOptions options;
    options.json = true;
    // Turning the chain check off gives the sound pass exactly one finding, the note examined
    // below.
    options.checkChain = false;
    const Run result = run({sound, missing}, options);
    QCOMPARE(result.exitCode, 1);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray files = document.object().value(u"files").toArray();
    // The unreadable file keeps its place in the array, so results can be matched to the arguments
    // by position.
    QCOMPARE(files.size(), 2);
    const QJsonObject first = files.at(0).toObject();
    QCOMPARE(first.value(u"file").toString(), sound);
    // A note does not make a file invalid.
    QCOMPARE(first.value(u"valid").toBool(), true);
    QCOMPARE(first.value(u"notes").toInt(), 1);
    const QJsonObject note = first.value(u"findings").toArray().at(0).toObject();
    QCOMPARE(note.value(u"severity").toString(), QStringLiteral("note"));
    QCOMPARE(note.value(u"identifier").toString(), QStringLiteral("signature.chain-not-checked"));
    QCOMPARE(note.value(u"entry").toString(), QStringLiteral("signature"));
    // Only the presence of the key is required here, not a value.
    QVERIFY(note.contains(u"path"));
    QVERIFY(!note.value(u"message").toString().isEmpty());
    const QJsonObject second = files.at(1).toObject();
    QCOMPARE(second.value(u"valid").toBool(), false);
    // A file that could not be read carries its reason in "error" within the JSON.
    QVERIFY(!second.value(u"error").toString().isEmpty());
}

// Each member is checked, and each finding of a member names it, in both output forms.
void tst_CheckCommand::bundleMembers()
{
    // Both members must produce findings, or one would be absent from the output. The first is
    // properly signed, but no CA file is given, so its signature fails the chain check; the second
    // has no pass.json.
    const QString bundle = write(QStringLiteral("two.pkpasses"),
        zipOf({{QStringLiteral("sound.pkpass"), signedPackage()},
            {QStringLiteral("empty.pkpass"),
                zipOf({{QStringLiteral("logo.png"), pngBytes(QSize(1, 1))}})}}));
    const Run text = run({bundle});
    QCOMPARE(text.exitCode, 1);
    QVERIFY2(text.out.contains(bundle + QLatin1String(": sound.pkpass: error: signature: ")),
        qPrintable(text.out));
    QVERIFY2(text.out.contains(bundle + QLatin1String(": empty.pkpass: error: pass.json: ")),
        qPrintable(text.out));

    CheckOptions options;
    options.json = true;
    const Run json = run({bundle}, options);
    const QJsonArray findings = QJsonDocument::fromJson(json.out.toUtf8())
                                    .object()
                                    .value(u"files")
                                    .toArray()
                                    .at(0)
                                    .toObject()
                                    .value(u"findings")
                                    .toArray();
    QVERIFY(!findings.isEmpty());
    QStringList members;
    for (const QJsonValue &finding : findings)
        members.append(finding.toObject().value(u"member").toString());
    // Keeps the first occurrence of each name, so the comparison also checks that members first
    // appear in bundle order. A finding without a member would add an empty string and fail it.
    members.removeDuplicates();
    QCOMPARE(
        members, (QStringList {QStringLiteral("sound.pkpass"), QStringLiteral("empty.pkpass")}));
}

// The class is declared in this source file, so the moc output included below has to come after
// its definition.
QTEST_MAIN(tst_CheckCommand)
#include "tst_checkcommand.moc"
