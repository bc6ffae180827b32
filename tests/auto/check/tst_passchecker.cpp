// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"
#include "testsigner.h"

#include <Tessary/passchecker.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStringEncoder>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTemporaryFile>
#include <QtTest/QTest>

#include <functional>
#include <optional>

#include <sys/stat.h>

using namespace Tessary;

namespace {

// Runs PassChecker over packages built in memory and compares the findings with expected ones.
// TestPackage starts out as a sound package; the _data functions mostly supply Mutation callbacks
// that alter one part of it, and the test function applies the callback, calls build() to produce
// a signed ZIP, and passes the bytes to a checker. Findings are usually reduced by identifiers()
// to a sorted list before comparison. One test authority, one default signer and one PEM file with
// the test root are created on first use and shared by the tests, so the signatures chain to the
// root that checker() uses. A mutation must run before build(), and a signer it points to must
// live until then.
const QString passTypeId = QStringLiteral("pass.org.example.ticket");
// This value and passTypeId are repeated as literals in soundPassJson(), and identity() puts both
// into the default certificate. Changing one place alone makes the sound package report
// signature.signer-mismatch.
const QString teamId = QStringLiteral("TEAM123456");
// Reported when chain checking is switched off. soundPackage() looks for it explicitly, while
// identifiers() drops it so that other tests need not list it.
const QString chainNote = QStringLiteral("signature.chain-not-checked");

// Returns the one authority of the test run. The default signer, the certificates issued in single
// rows and the root written by checker() must come from the same object; a second authority would
// have another root, and sound packages would then fail with signature.chain-invalid.
const TestAuthority &authority()
{
    static const TestAuthority testAuthority;
    return testAuthority;
}

// The reference stays valid until the program ends, which is why TestPackage can keep a bare
// pointer to it.
const TestIdentity &identity()
{
    // The call to authority() completes the authority's construction before this static is
    // finished, so at exit the identity is destroyed first and the authority after it.
    static const std::unique_ptr<TestIdentity> sound = authority().issue(passTypeId, teamId);
    return *sound;
}

// A PEM file that lives as long as the test.
QString pemFile(const QByteArray &pem)
{
    // QTemporaryFile deletes its file when it is destroyed, so the objects are parked in a static
    // list and the returned path stays usable. They are held through shared_ptr because
    // QTemporaryFile cannot be copied, which a QList element must be.
    static QList<std::shared_ptr<QTemporaryFile>> files;
    files.append(std::make_shared<QTemporaryFile>());
    // QFile buffers writes and the file stays open here, so without flush() a reader opening the
    // path could see a file that is empty or cut short. A short write counts as a failure too.
    if (!files.last()->open() || files.last()->write(pem) != pem.size() || !files.last()->flush())
        qFatal("cannot write a PEM file");
    // A QTemporaryFile has its final name only after open(), so the name is read last.
    return files.last()->fileName();
}

// A checker that trusts the test root instead of Apple's.
PassChecker checker()
{
    // The PEM file is written on the first call only. Each call still returns a new PassChecker,
    // so a test can change its settings, as soundPackage() does with chain checking, without
    // touching the checkers of other tests.
    static const QString root = pemFile(authority().root->certificatePem());
    PassChecker result;
    result.setCaFile(root);
    return result;
}

// Several rows lean on details of this text. The header field's key "date" is what "key used
// twice" collides with, and the labels "Film" and "Date" are the keys of both strings files. The
// label "Price" is in neither strings file, and the sound package still has no finding: a label
// draws strings.missing-translation when one language translates it and another does not.
QJsonObject soundPassJson()
{
    return jsonObject(R"json({
        "formatVersion": 1,
        "description": "Cinema ticket",
        "organizationName": "Example Cinema",
        "passTypeIdentifier": "pass.org.example.ticket",
        "serialNumber": "0001",
        "teamIdentifier": "TEAM123456",
        "relevantDate": "2026-05-01T18:30:00+02:00",
        "backgroundColor": "rgb(10, 20, 30)",
        "foregroundColor": "rgb(255,255,255)",
        "webServiceURL": "https://passes.example.org/service",
        "authenticationToken": "0123456789abcdef0123",
        "barcodes": [{"format": "PKBarcodeFormatQR", "message": "TICKET-0001",
                      "messageEncoding": "iso-8859-1"}],
        "locations": [{"latitude": 52.5, "longitude": 13.4}],
        "eventTicket": {
            "headerFields": [{"key": "date", "label": "Date", "value": "2026-05-01T18:30:00+02:00",
                              "dateStyle": "PKDateStyleShort", "timeStyle": "PKDateStyleShort"}],
            "primaryFields": [{"key": "film", "label": "Film", "value": "The Example"}],
            "secondaryFields": [{"key": "price", "label": "Price", "value": 12.5,
                                 "currencyCode": "EUR", "changeMessage": "Price now %@",
                                 "textAlignment": "PKTextAlignmentRight"}]
        }
    })json");
}

// A package that a wallet accepts; each table row breaks one thing of it.
struct TestPackage
{
    // Mutations edit this object freely; build() serialises it at the end, so the manifest
    // checksum follows the edit and only the intended fault remains.
    QJsonObject pass = soundPassJson();
    // Replaces the serialised pass object when set. It allows text that no QJsonObject can hold,
    // such as a trailing comma or cut-off JSON. The manifest is computed from these bytes, so no
    // checksum mismatch comes on top.
    std::optional<QByteArray> passJsonBytes;
    // The archive's ordinary files in writing order. pass.json, manifest.json and signature are
    // absent here because build() adds them itself. Both languages translate the same two keys;
    // dropping one from a single file is already a fault. The logo is exactly 50 pixels high, and
    // 51 is reported as too large.
    PackageFiles files = {
        {QStringLiteral("icon.png"), pngBytes(QSize(29, 29))},
        {QStringLiteral("icon@2x.png"), pngBytes(QSize(58, 58))},
        {QStringLiteral("logo.png"), pngBytes(QSize(160, 50))},
        {QStringLiteral("en.lproj/pass.strings"), "\"Film\" = \"Film\";\n\"Date\" = \"Date\";\n"},
        {QStringLiteral("de.lproj/pass.strings"),
            "/* German */\n\"Film\" = \"Film\";\n\"Date\" = \"Datum\";"},
    };
    // Runs on the manifest before it is signed, or after that for manifestAfterSigning.
    std::function<void(QJsonObject &)> editManifest;
    // Receives the serialised manifest and returns the bytes that go into the archive. The
    // signature still covers the bytes passed in, so a rewrite also causes signature.mismatch
    // unless signRewrittenManifest is set.
    std::function<QByteArray(const QByteArray &)> rewriteManifest;
    // When false, pass.json is left out of the archive and of the manifest alike, so a row gets
    // pass.missing without manifest.unknown-file.
    bool withPassJson = true;
    // When false, the manifest is still computed and signed but not written, so the signature
    // entry is present and manifest.missing stands alone.
    bool withManifest = true;
    bool withSignature = true;
    // Signs the manifest as rewriteManifest left it.
    bool signRewrittenManifest = false;
    // A combination of TestIdentity bits. A row that wants to drop one property lists the
    // remaining bits, while WithoutSignerCertificate is added on top of the default.
    int signFlags = TestIdentity::defaultFlags;
    std::optional<std::time_t> signingTime;
    // Runs on the finished archive.
    std::function<void(QByteArray &)> patchArchive;
    // Not owned. build() dereferences it after the mutation has returned, so certificates issued
    // inside a mutation are kept in function-local statics; a plain local would leave a dangling
    // pointer.
    const TestIdentity *signer = &identity();
    // Bytes written as the signature entry in place of a real signature, for rows that need
    // random, truncated or foreign signatures.
    std::optional<QByteArray> signature;
    // Written after everything else and not listed in the manifest.
    std::function<void(ZipWriter &)> addRawEntries;
    // How the manifest and the signature are written, such as damaged.
    ZipEntryOptions manifestOptions;
    // Applied to the signature entry alone. In these braced values the second member marks the
    // entry as damaged and the third gives the size that the archive claims for it.
    ZipEntryOptions signatureOptions;

    // Replaces the bytes in place if the name exists, keeping its position, and appends otherwise.
    // Two entries of one name therefore never arise here; rows that need a duplicate go through
    // addRawEntries.
    void setFile(const QString &name, const QByteArray &bytes)
    {
        for (auto &file : files) {
            if (file.first == name) {
                file.second = bytes;
                return;
            }
        }
        files.append({name, bytes});
    }
    // Removing a name that is not there does nothing. The file also disappears from the manifest,
    // because build() derives the manifest from this list.
    void removeFile(const QString &name)
    {
        files.removeIf([&name](const auto &file) { return file.first == name; });
    }
    // Returns a copy, and an empty object if the pass has no eventTicket. Changes to the copy take
    // effect only after it is inserted into pass again.
    QJsonObject eventTicket() const { return pass.value(u"eventTicket").toObject(); }
    void setFields(const char *group, const QJsonArray &fields)
    {
        // QJsonObject is a value type, so the style is copied, changed and put back. The other
        // field groups in it are kept.
        QJsonObject style = eventTicket();
        style.insert(QLatin1String(group), fields);
        pass.insert(QStringLiteral("eventTicket"), style);
    }
    // Hands the first field of the group to the callback and writes the result back through
    // setFields(). The group must already hold a field, because replace() needs index 0 to exist.
    void editField(const char *group, const std::function<void(QJsonObject &)> &edit)
    {
        QJsonArray fields = eventTicket().value(QLatin1String(group)).toArray();
        QJsonObject field = fields.at(0).toObject();
        edit(field);
        fields.replace(0, field);
        setFields(group, fields);
    }

    // Assembles the archive in a fixed order: files, manifest, signature, raw entries, then the
    // patch of the finished bytes. It changes no member, so a test can build the same package
    // repeatedly, as certificateChain() does.
    QByteArray build() const
    {
        const QByteArray passJson = passJsonBytes.value_or(jsonBytes(pass));
        // Works on a copy, so that pass.json is not added to files again with each build.
        PackageFiles entries = files;
        if (withPassJson)
            entries.prepend({QStringLiteral("pass.json"), passJson});
        ZipWriter zip;
        zip.addFiles(entries);
        // Computed from the entries at this point, including pass.json. Whatever addRawEntries
        // writes later is unlisted unless editManifest names it.
        QJsonObject manifest = manifestFor(entries);
        if (editManifest)
            editManifest(manifest);
        // A QJsonObject holds each key once, so a manifest with a repeated key can be made only
        // from these bytes, in rewriteManifest.
        const QByteArray manifestBytes = QJsonDocument(manifest).toJson();
        // From here on there are two versions of the manifest: manifestBytes, which is signed by
        // default, and written, which is stored. They are equal when no rewrite is set.
        const QByteArray written = rewriteManifest ? rewriteManifest(manifestBytes) : manifestBytes;
        if (withManifest)
            zip.addFile(QStringLiteral("manifest.json"), written, manifestOptions);
        // The argument of value_or() is evaluated even when signature is set, so signer has to be
        // valid for a package with a ready-made signature as well.
        if (withSignature)
            zip.addFile(QStringLiteral("signature"),
                signature.value_or(signer->sign(
                    signRewrittenManifest ? written : manifestBytes, signFlags, signingTime)),
                signatureOptions);
        // Runs after the regular entries, so a raw entry that repeats a name, such as a second
        // pass.json, comes behind the listed one in the archive.
        if (addRawEntries)
            addRawEntries(zip);
        QByteArray archive = zip.data();
        // The archive's own checksums and offsets are not recomputed after this, which is what
        // lets a patch make the local header and the central directory disagree.
        if (patchArchive)
            patchArchive(archive);
        return archive;
    }
};

using Mutation = std::function<void(TestPackage &)>;

// Sorts the identifiers, so an expected list must be in alphabetical order whatever order the
// checker reports in. Repeats are kept: three barcode.skipped findings have to be expected three
// times.
QStringList identifiers(const QList<CheckFinding> &findings)
{
    QStringList ids;
    for (const CheckFinding &finding : findings) {
        if (finding.identifier() != chainNote)
            ids.append(finding.identifier());
    }
    ids.sort();
    return ids;
}

// Text for failure messages. Unlike identifiers() it keeps the checker's order and includes the
// note about the unchecked chain.
QString describe(const QList<CheckFinding> &findings)
{
    QStringList lines;
    for (const CheckFinding &finding : findings)
        lines.append(finding.identifier() + u' ' + finding.entry() + u' ' + finding.path() + u' '
            + finding.message());
    return lines.join(u'\n');
}

// A small PNG whose header claims the given size, so that decoding it would need gigabytes.
QByteArray pngClaiming(QSize size)
{
    // The picture data stays that of one pixel. A checker that goes by the header refuses a huge
    // size at once, and one that does decode finds the data too short.
    QByteArray png = pngBytes(QSize(1, 1));
    // A PNG starts with 8 signature bytes, then the first chunk's 4 length and 4 type bytes, so
    // its width is at 8 + 4 + 4 = 16 and its height at 20, both big-endian. The 4 type bytes and
    // 13 data bytes make the 17 bytes from offset 12 that the checksum covers, which puts the
    // checksum at 29. A width of -1 is stored as 0xFFFFFFFF.
    qToBigEndian(quint32(size.width()), png.data() + 16);
    qToBigEndian(quint32(size.height()), png.data() + 20);
    // The header chunk's checksum covers its type and its data.
    qToBigEndian(ZipWriter::crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

// The elements are identical copies. The rows with ten locations and with eleven beacons show that
// repetition draws no finding of its own, so only the count matters.
QJsonArray manyElements(int count, const QJsonObject &element)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(element);
    return array;
}

} // namespace

// Lets a std::function travel through a QTest data column, which stores its values by meta type.
// The macro must stand at global scope, so it follows the unnamed namespace.
Q_DECLARE_METATYPE(Mutation)

class tst_PassChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs private slots as test functions and calls the slot of the same name with _data
    // first to fill the table. Renaming one of a pair without the other leaves its QFETCH calls
    // without data.
    void soundPackage();
    void trustedRoot();
    void oneFault_data();
    void oneFault();
    void findingLocations_data();
    void findingLocations();
    void caFile_data();
    void caFile();
    void certificateChain_data();
    void certificateChain();
    void signingTime_data();
    void signingTime();
    void pictureHeader_data();
    void pictureHeader();
    void hostileInput_data();
    void hostileInput();
    void realWorld_data();
    void realWorld();
    void verifySignature_data();
    void verifySignature();
};

// The baseline for the mutation tests: if the unmodified package had findings, each row would see
// them on top of its own fault.
void tst_PassChecker::soundPackage()
{
    // The raw list is tested here, not identifiers(), so even the note about an unchecked chain
    // must be absent while chain checking is on.
    const QList<CheckFinding> trusted = checker().check(TestPackage().build());
    QVERIFY2(trusted.isEmpty(), qPrintable(describe(trusted)));

    PassChecker unchecked = checker();
    // Switching the chain check off must leave a trace: exactly one finding, a Note on the
    // signature entry, which does not count as an error.
    unchecked.setChainCheckEnabled(false);
    QVERIFY(!unchecked.isChainCheckEnabled());
    const QList<CheckFinding> findings = unchecked.check(TestPackage().build());
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.at(0).identifier(), chainNote);
    QCOMPARE(findings.at(0).severity(), CheckFinding::Note);
    QCOMPARE(findings.at(0).entry(), QStringLiteral("signature"));
    QVERIFY(!PassChecker::hasErrors(findings));
}

// The root that the checker trusts by default is Apple's, as Apple publishes it.
void tst_PassChecker::trustedRoot()
{
    // The path comes in as a macro that must expand to a string literal, since QStringLiteral
    // accepts nothing else.
    QFile file(QStringLiteral(TESSARY_APPLE_ROOT_PEM));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray pem = file.readAll();
    // Takes the text between the end of the first line and the END marker. If that first line is
    // the 27 characters of the BEGIN marker, the newline is at 27 and the body starts at 28; the
    // final -1 keeps the length from counting the newline. The file has to begin with the marker
    // line, without text before it.
    const QByteArray base64 = pem.mid(
        pem.indexOf('\n') + 1, pem.indexOf("-----END CERTIFICATE-----") - pem.indexOf('\n') - 1);
    // simplified() turns the line breaks into single spaces, which are then removed, leaving one
    // run of Base64.
    const QByteArray der = QByteArray::fromBase64(base64.simplified().replace(' ', ""));
    // A certificate fingerprint is the hash of the DER bytes, not of the PEM text, so line lengths
    // in the file do not matter. Replacing the bundled root makes this comparison fail.
    QCOMPARE(QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex(':').toUpper(),
        QByteArray("B0:B1:73:0E:CB:C7:FF:45:05:14:2C:49:F1:29:5E:6E:DA:6B:CA:ED:7E:2C:68:C5:BE:91:"
                   "B5:A1:10:01:F0:24"));

    // Without setCaFile() there is no file name and no error, and the chain is checked all the
    // same.
    const PassChecker byDefault;
    QVERIFY(byDefault.caFile().isEmpty());
    QVERIFY(byDefault.caFileError().isEmpty());
    QVERIFY(byDefault.isChainCheckEnabled());
    // The same root from a file: an empty name goes back to the built-in copy.
    PassChecker fromFile;
    // A file is set first and then cleared, so the test shows that the empty name really resets
    // the earlier choice and does not just keep an untouched default.
    fromFile.setCaFile(file.fileName());
    QVERIFY(fromFile.caFileError().isEmpty());
    fromFile.setCaFile(QString());
    QVERIFY(fromFile.caFile().isEmpty());
    // The sound test package is signed under the test authority, which does not lead to the
    // built-in root. The default checker must therefore report the chain, and nothing else.
    const QStringList expected {QStringLiteral("signature.chain-invalid")};
    QCOMPARE(identifiers(byDefault.check(TestPackage().build())), expected);
    QCOMPARE(identifiers(fromFile.check(TestPackage().build())), expected);
    // A self-signed certificate whose user ID and unit match the pass proves nothing.
    const TestIdentity selfSigned(passTypeId, teamId);
    TestPackage package;
    package.signer = &selfSigned;
    QCOMPARE(identifiers(byDefault.check(package.build())), expected);
}

// Each row holds a mutation and the sorted identifiers it must produce. An empty list marks a
// variation that has to be accepted, often the counterpart of a faulty row close to it, such as an
// icon of 76 pixels beside one of 77.
void tst_PassChecker::oneFault_data()
{
    QTest::addColumn<Mutation>("mutation");
    QTest::addColumn<QStringList>("expected");
    // newRow() copies the name, so rows may pass constData() of a temporary QByteArray.
    const auto row = [](const char *name, const Mutation &mutation, const QStringList &expected) {
        QTest::newRow(name) << mutation << expected;
    };
    const auto one = [](const char *id) { return QStringList {QString::fromLatin1(id)}; };
    // The helpers return callbacks that run later, in oneFault(), so they capture by value. The
    // key is captured as a bare pointer, which holds because the callers pass string literals.
    const auto setKey = [](const char *key, const QJsonValue &value) {
        return [key, value](TestPackage &p) { p.pass.insert(QLatin1String(key), value); };
    };
    const auto removeKey = [](const char *key) {
        return [key](TestPackage &p) { p.pass.remove(QLatin1String(key)); };
    };
    // An undefined value means that the key is to be removed, so a single helper covers both wrong
    // and absent keys of a field.
    const auto editField = [](const char *group, const char *key, const QJsonValue &value) {
        return [group, key, value](TestPackage &p) {
            p.editField(group, [key, value](QJsonObject &field) {
                if (value.isUndefined())
                    field.remove(QLatin1String(key));
                else
                    field.insert(QLatin1String(key), value);
            });
        };
    };
    // Writes one entry that the manifest does not list. A name ending in a slash becomes a
    // directory, and bytes and options are then ignored. The callback replaces addRawEntries, so
    // applying two of these to one package keeps the last one only.
    const auto rawEntry
        = [](const QString &name, const QByteArray &bytes, ZipEntryOptions options = {}) {
              return [name, bytes, options](TestPackage &p) {
                  p.addRawEntries = [name, bytes, options](ZipWriter &zip) {
                      if (name.endsWith(u'/'))
                          zip.addDirectory(name);
                      else
                          zip.addFile(name, bytes, options);
                  };
              };
          };

    // Archive
    row("duplicate name", rawEntry(QStringLiteral("icon.png"), pngBytes(QSize(29, 29), Qt::blue)),
        one("archive.duplicate-name"));
    row("parent folder in name", rawEntry(QStringLiteral("../evil.png"), "x"),
        one("archive.unsafe-name"));
    row("absolute name", rawEntry(QStringLiteral("/etc/evil"), "x"), one("archive.unsafe-name"));
    row("backslash in name", rawEntry(QStringLiteral("en.lproj\\pass.strings"), "x"),
        one("archive.unsafe-name"));
    // The hex escape ends before the bracket, which is not a hex digit, so the name holds the
    // single control byte 0x1B followed by plain characters.
    row("control character in name", rawEntry(QStringLiteral("a\x1b[2J.png"), "x"),
        one("archive.unsafe-name"));
    row("folder named like a picture", rawEntry(QStringLiteral("strip.png/"), {}),
        one("archive.misplaced-directory"));
    // The archive has no entry for the folder en.lproj itself; the clash is with the folder
    // implied by en.lproj/pass.strings. The new file is also unlisted, hence two findings.
    row("file and folder of one name", rawEntry(QStringLiteral("en.lproj"), "x"),
        QStringList {
            QStringLiteral("archive.duplicate-name"), QStringLiteral("manifest.unlisted-file")});
    // thumbnail.png is not in the manifest either, yet only the unreadable entry is expected: an
    // entry that already has an archive finding is not reported again as unlisted.
    row("damaged entry", rawEntry(QStringLiteral("thumbnail.png"), "data", {false, true, {}}),
        one("archive.unreadable-entry"));
    // The content is four bytes long and the size of 2147483647 is merely claimed, so the limit
    // has to be applied to what the archive states.
    row("entry larger than the limit",
        rawEntry(QStringLiteral("thumbnail.png"), "data", {true, false, 0x7fffffffu}),
        one("archive.too-large"));
    // What cannot be read vouches for nothing.
    row(
        "damaged manifest",
        [](TestPackage &p) {
            // A manifest that cannot be read is reported as such and then treated as absent. The
            // files are not reported as unlisted in addition, and the signature is not called a
            // mismatch.
            p.manifestOptions = {false, true, {}};
        },
        QStringList {
            QStringLiteral("archive.unreadable-entry"), QStringLiteral("manifest.missing")});
    row(
        "signature larger than the limit",
        [](TestPackage &p) {
            // Claims 65 × 1048576 = 68157440 bytes. As with the damaged manifest, the entry exists
            // but counts as absent afterwards.
            p.signatureOptions = {false, false, 65u << 20};
        },
        QStringList {QStringLiteral("archive.too-large"), QStringLiteral("signature.missing")});

    // In a ZIP local header the CRC follows 4 signature bytes and five 2-byte fields, so it starts
    // at 4 + 10 = 14. The first entry is pass.json, because build() puts it in front. Flipping one
    // bit guarantees a value that differs from the one in the directory.
    row(
        "local header disagrees with the directory",
        [](TestPackage &p) {
            // The CRC of the first local header; the central directory keeps the right one.
            p.patchArchive = [](QByteArray &archive) { archive[14] = char(archive[14] ^ 0x01); };
        },
        one("archive.inconsistent"));

    // pass.json syntax and structure
    row(
        "trailing comma",
        [](TestPackage &p) { p.passJsonBytes = jsonBytes(p.pass).chopped(1) + ",\n}"; },
        one("pass.json-trailing-comma"));
    row(
        "not JSON", [](TestPackage &p) { p.passJsonBytes = "{\"formatVersion\": 1"; },
        one("pass.json-syntax"));
    // Valid JSON whose top level is not an object gets an identifier of its own, apart from the
    // syntax error of the row before.
    row(
        "array", [](TestPackage &p) { p.passJsonBytes = "[]"; }, one("pass.not-object"));
    row(
        "no pass.json", [](TestPackage &p) { p.withPassJson = false; }, one("pass.missing"));
    // Two of these keys are also compared with the certificate. When one is absent, the full check
    // reports just the missing key and no signer mismatch; verifySignature_data() shows that the
    // signature nevertheless does not count as verified when the team is absent.
    for (const char *key : {"description", "formatVersion", "organizationName",
             "passTypeIdentifier", "serialNumber", "teamIdentifier"})
        row(QByteArray(QByteArray("no ") + key).constData(), removeKey(key),
            one("pass.missing-key"));
    row("serial number as number", setKey("serialNumber", 1), one("pass.wrong-type"));
    row("format version as string", setKey("formatVersion", QStringLiteral("1")),
        one("pass.wrong-type"));
    row("format version 2", setKey("formatVersion", 2), one("pass.format-version"));
    row("voided as string", setKey("voided", QStringLiteral("true")), one("pass.wrong-type"));
    row("no style", removeKey("eventTicket"), one("pass.no-style"));
    row("two styles", setKey("generic", QJsonObject()), one("pass.multiple-styles"));
    // The key is present with the wrong type, so it still counts as the pass's style:
    // pass.no-style must not appear as well.
    row("style is not an object", setKey("eventTicket", 5), one("pass.wrong-type"));
    // Moves the fields of the event ticket into a boarding pass, so labels and translations stay
    // consistent. The style has to be copied before eventTicket is removed, and an undefined
    // transit type leaves that key out.
    const auto boardingPass = [](const QJsonValue &transitType) {
        return [transitType](TestPackage &p) {
            QJsonObject style = p.eventTicket();
            if (!transitType.isUndefined())
                style.insert(QStringLiteral("transitType"), transitType);
            p.pass.remove(QStringLiteral("eventTicket"));
            p.pass.insert(QStringLiteral("boardingPass"), style);
        };
    };
    row("boarding pass", boardingPass(QStringLiteral("PKTransitTypeTrain")), QStringList());
    row("boarding pass without transit type", boardingPass(QJsonValue::Undefined),
        one("pass.transit-type"));
    row("unknown transit type", boardingPass(QStringLiteral("PKTransitTypePlane")),
        one("pass.transit-type"));

    // Pictures
    row(
        "no icon",
        [](TestPackage &p) {
            p.removeFile(QStringLiteral("icon.png"));
            p.removeFile(QStringLiteral("icon@2x.png"));
        },
        one("image.icon-missing"));
    row(
        "localized icon only",
        [](TestPackage &p) {
            p.removeFile(QStringLiteral("icon.png"));
            p.setFile(QStringLiteral("de.lproj/icon.png"), pngBytes(QSize(29, 29)));
        },
        QStringList());
    row(
        "picture does not decode",
        [](TestPackage &p) { p.setFile(QStringLiteral("icon@2x.png"), "not a PNG"); },
        one("image.undecodable"));
    row(
        "JPEG named png",
        [](TestPackage &p) {
            // The picture itself is intact, but a .png name requires PNG data, so another format
            // counts as undecodable.
            p.setFile(QStringLiteral("logo.png"),
                imageBytes(QImage(10, 10, QImage::Format_RGB32), "JPEG"));
        },
        one("image.undecodable"));
    row(
        "more pixels than are decoded",
        [](TestPackage &p) {
            // 16 pictures of 2048 x 2048 fill what one package may decode.
            static const QByteArray big = pngBytes(QSize(2048, 2048));
            // Each picture has 2048 × 2048 = 4194304 pixels, and sixteen of them make 67108864.
            // The seventeenth goes beyond that and yields one image.not-decoded, while all 17 are
            // still reported as too large, so the layout check works without decoding. The shared
            // static avoids encoding the picture again.
            for (int i = 0; i < 17; ++i)
                p.setFile(QStringLiteral("l%1.lproj/background.png").arg(i), big);
        },
        QStringList {QStringLiteral("image.not-decoded")}
            + QStringList(17, QStringLiteral("image.too-large")));
    row(
        "icon at its largest",
        [](TestPackage &p) { p.setFile(QStringLiteral("icon@2x.png"), pngBytes(QSize(76, 76))); },
        QStringList());
    // One pixel more in width than the accepted 76 x 76 of the row before. An @2x picture counts
    // two pixels per point, so 76 pixels are 38 points.
    row(
        "icon larger than the layout",
        [](TestPackage &p) { p.setFile(QStringLiteral("icon@2x.png"), pngBytes(QSize(77, 76))); },
        one("image.too-large"));
    // The width of 100 is below the 160 of the sound logo, so the height of 51 is what triggers
    // the finding.
    row(
        "logo too tall",
        [](TestPackage &p) { p.setFile(QStringLiteral("logo.png"), pngBytes(QSize(100, 51))); },
        one("image.too-large"));

    // Manifest
    row(
        "no manifest", [](TestPackage &p) { p.withManifest = false; }, one("manifest.missing"));
    // The replacement is 40 hexadecimal digits, the length of a SHA-1 checksum. It is well formed
    // and just wrong, which keeps manifest.invalid out. editManifest runs before signing, so the
    // signature stays correct.
    row(
        "checksum mismatch",
        [](TestPackage &p) {
            p.editManifest
                = [](QJsonObject &m) { m.insert(QStringLiteral("logo.png"), QString(40, u'0')); };
        },
        one("manifest.checksum-mismatch"));
    // Hexadecimal digits must be compared without regard to case.
    row(
        "checksum in capitals",
        [](TestPackage &p) {
            p.editManifest = [](QJsonObject &m) {
                m.insert(QStringLiteral("logo.png"), m.value(u"logo.png").toString().toUpper());
            };
        },
        QStringList());
    row(
        "file not listed",
        [](TestPackage &p) {
            p.editManifest
                = [](QJsonObject &m) { m.remove(QStringLiteral("de.lproj/pass.strings")); };
        },
        one("manifest.unlisted-file"));
    row(
        "listed file absent",
        [](TestPackage &p) {
            p.editManifest
                = [](QJsonObject &m) { m.insert(QStringLiteral("strip.png"), QString(40, u'0')); };
        },
        one("manifest.unknown-file"));
    // The signature entry does exist in the archive, but it is made over the manifest and so
    // cannot be listed in it; it is reported like an unknown file.
    row(
        "signature listed",
        [](TestPackage &p) {
            p.editManifest
                = [](QJsonObject &m) { m.insert(QStringLiteral("signature"), QString(40, u'0')); };
        },
        one("manifest.unknown-file"));
    row(
        "file listed twice",
        [](TestPackage &p) {
            // The rewritten manifest is the one signed here; otherwise signature.mismatch would
            // join the expected finding.
            p.signRewrittenManifest = true;
            p.rewriteManifest = [](const QByteArray &bytes) {
                const QJsonObject manifest = QJsonDocument::fromJson(bytes).object();
                // The repeated entry carries the correct checksum and goes directly behind the
                // opening brace, so the repetition is the sole fault.
                const QByteArray entry = "\"logo.png\": \""
                    + manifest.value(u"logo.png").toString().toLatin1() + "\", ";
                return QByteArray(bytes).insert(bytes.indexOf('{') + 1, entry);
            };
        },
        one("manifest.duplicate-key"));
    row(
        "escaped file name listed twice",
        [](TestPackage &p) {
            p.signRewrittenManifest = true;
            p.rewriteManifest = [](const QByteArray &bytes) {
                // The same name escaped, and a name inside a value, which is no key of the
                // manifest.
                const QJsonObject manifest = QJsonDocument::fromJson(bytes).object();
                const QByteArray entry = "\"logo\\u002epng\": \""
                    + manifest.value(u"logo.png").toString().toLatin1()
                    + "\", \"x.png\": {\"logo.png\": [\"logo.png\"]}, ";
                return QByteArray(bytes).insert(bytes.indexOf('{') + 1, entry);
            };
        },
        QStringList {QStringLiteral("manifest.duplicate-key"), QStringLiteral("manifest.invalid")});
    row(
        "listed picture too large to read",
        [](TestPackage &p) {
            // Listed and present but too large to read: the file is neither unknown nor
            // mismatched, so the size finding has to stand alone.
            p.editManifest = [](QJsonObject &m) {
                m.insert(QStringLiteral("thumbnail.png"), QString(40, u'0'));
            };
            p.addRawEntries = [](ZipWriter &zip) {
                zip.addFile(QStringLiteral("thumbnail.png"), "data", {true, false, 0x7fffffffu});
            };
        },
        one("archive.too-large"));
    row(
        "pass.json too large to read",
        [](TestPackage &p) {
            // The regular pass.json is switched off, and an entry of the same name with an
            // excessive claimed size takes its place. Because the name exists, pass.missing must
            // not appear.
            p.withPassJson = false;
            p.editManifest
                = [](QJsonObject &m) { m.insert(QStringLiteral("pass.json"), QString(40, u'0')); };
            p.addRawEntries = [](ZipWriter &zip) {
                zip.addFile(QStringLiteral("pass.json"), "{}", {true, false, 0x7fffffffu});
            };
        },
        one("archive.too-large"));
    row(
        "icon too large to read",
        [](TestPackage &p) {
            // Both regular icons are gone, and the remaining icon.png cannot be read. It still
            // counts as an icon, so image.icon-missing is not expected.
            p.removeFile(QStringLiteral("icon.png"));
            p.removeFile(QStringLiteral("icon@2x.png"));
            p.editManifest
                = [](QJsonObject &m) { m.insert(QStringLiteral("icon.png"), QString(40, u'0')); };
            p.addRawEntries = [](ZipWriter &zip) {
                zip.addFile(QStringLiteral("icon.png"), "data", {true, false, 0x7fffffffu});
            };
        },
        one("archive.too-large"));
    row(
        "pass.json above its own limit",
        [](TestPackage &p) {
            // Claims 8 × 1048576 + 1 = 8388609 bytes, one above the limit that applies to
            // pass.json. This is far below the sizes claimed in the rows before, so a general
            // limit would not catch it.
            p.withPassJson = false;
            p.editManifest
                = [](QJsonObject &m) { m.insert(QStringLiteral("pass.json"), QString(40, u'0')); };
            p.addRawEntries = [](ZipWriter &zip) {
                zip.addFile(QStringLiteral("pass.json"), "{}", {true, false, 8 * 1024 * 1024 + 1});
            };
        },
        one("archive.too-large"));
    row(
        "strings file above the reader's limit",
        [](TestPackage &p) {
            // The regular file is removed first so that the raw entry is the only one of its name.
            // Its claimed size is 4194305 bytes, one more than the size accepted in the next row.
            p.removeFile(QStringLiteral("de.lproj/pass.strings"));
            p.editManifest = [](QJsonObject &m) {
                m.insert(QStringLiteral("de.lproj/pass.strings"), QString(40, u'0'));
            };
            p.addRawEntries = [](ZipWriter &zip) {
                zip.addFile(QStringLiteral("de.lproj/pass.strings"), "\"Film\" = \"Film\";",
                    {true, false, 4 * 1024 * 1024 + 1});
            };
        },
        one("archive.too-large"));
    row(
        "strings file at the reader's limit",
        [](TestPackage &p) {
            QByteArray bytes = "\"Film\" = \"Film\";\n\"Date\" = \"Datum\";\n/*";
            // Pads the file with a comment to exactly 4194304 bytes. The text so far has 37 bytes,
            // including the opening of the comment, and 2 are needed to close it, which leaves
            // 4194265 filler characters.
            bytes += QByteArray(4 * 1024 * 1024 - bytes.size() - 2, 'x') + "*/";
            p.setFile(QStringLiteral("de.lproj/pass.strings"), bytes);
        },
        QStringList());
    row(
        "checksum not a string",
        [](TestPackage &p) {
            p.editManifest = [](QJsonObject &m) { m.insert(QStringLiteral("logo.png"), 5); };
        },
        one("manifest.invalid"));
    // The signature covers the manifest before the rewrite, so the unreadable manifest also fails
    // as signed content. Both findings are expected.
    row(
        "manifest not JSON",
        [](TestPackage &p) {
            p.rewriteManifest = [](const QByteArray &) { return QByteArray("{\"pass.json\""); };
        },
        QStringList {QStringLiteral("manifest.invalid"), QStringLiteral("signature.mismatch")});

    // Signature
    row(
        "no signature", [](TestPackage &p) { p.withSignature = false; }, one("signature.missing"));
    row(
        "signature of random bytes",
        [](TestPackage &p) {
            QByteArray random(512, '\0');
            // 128 numbers of 4 bytes fill the 512 bytes. The fixed seed gives the same bytes in
            // each run, so a failure can be repeated.
            QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(random.data()), 128);
            p.signature = random;
        },
        one("signature.invalid"));
    row(
        "signature over other bytes", [](TestPackage &p) { p.signature = identity().sign("{}"); },
        one("signature.mismatch"));
    // The extra newline changes nothing in the parsed JSON. The signature is over the exact bytes,
    // so it has to fail all the same.
    row(
        "manifest changed after signing",
        [](TestPackage &p) {
            p.rewriteManifest = [](const QByteArray &bytes) -> QByteArray { return bytes + '\n'; };
        },
        one("signature.mismatch"));
    // Leaves out the detached flag and the intermediates. The signature is refused for its form,
    // and no chain finding is expected in addition.
    row(
        "embedded content", [](TestPackage &p) { p.signFlags = TestIdentity::SignedAttributes; },
        one("signature.not-detached"));
    row(
        "certificate for another pass type",
        [](TestPackage &p) {
            // The static issues the certificate once and keeps it alive until build() signs with
            // it. The same pattern recurs in the rows below.
            static const auto other
                = authority().issue(QStringLiteral("pass.org.example.other"), teamId);
            p.signer = other.get();
        },
        one("signature.signer-mismatch"));
    row(
        "certificate for another team",
        [](TestPackage &p) {
            static const auto other = authority().issue(passTypeId, QStringLiteral("OTHERTEAM1"));
            p.signer = other.get();
        },
        one("signature.signer-mismatch"));
    row(
        "no signing time",
        [](TestPackage &p) {
            // Without SignedAttributes the signature carries no signing time; the intermediates
            // stay in, so the chain still holds.
            p.signFlags = TestIdentity::Detached | TestIdentity::WithIntermediates;
        },
        QStringList {QStringLiteral("signature.no-signing-time")});
    row(
        "certificate not yet valid when signed",
        [](TestPackage &p) {
            // The validity bounds are seconds from now: 24 × 3600 = 86400 starts it in one day,
            // and it ends in two. The package is signed now, before that period.
            static const auto future = authority().issue(passTypeId, teamId, 24 * 3600, 48 * 3600);
            p.signer = future.get();
        },
        one("signature.certificate-not-valid"));
    row(
        "certificate expired when signed",
        [](TestPackage &p) {
            // Valid from 172800 to 86400 seconds ago, so the certificate had run out a day before
            // this signature was made.
            static const auto expired
                = authority().issue(passTypeId, teamId, -48 * 3600, -24 * 3600);
            p.signer = expired.get();
        },
        one("signature.certificate-not-valid"));
    row(
        "expired certificate without signing time",
        [](TestPackage &p) {
            // With no signing time to go by, the certificate is judged at the present moment and
            // is found expired, next to the finding for the absent time.
            static const auto expired
                = authority().issue(passTypeId, teamId, -48 * 3600, -24 * 3600);
            p.signer = expired.get();
            p.signFlags = TestIdentity::Detached | TestIdentity::WithIntermediates;
        },
        QStringList {QStringLiteral("signature.certificate-not-valid"),
            QStringLiteral("signature.no-signing-time")});
    row(
        "signer's certificate left out",
        [](TestPackage &p) {
            p.signFlags = TestIdentity::defaultFlags | TestIdentity::WithoutSignerCertificate;
        },
        one("signature.invalid"));
    row(
        "certificate without the pass type ID extension",
        [](TestPackage &p) {
            // Valid from an hour ago to an hour ahead, so the dates raise nothing and the absent
            // extension is the only fault.
            static const auto plain = authority().issue(
                passTypeId, teamId, -3600, 3600, TestIdentity::PassTypeWithoutExtension);
            p.signer = plain.get();
        },
        one("signature.not-pass-certificate"));
    row(
        "certificate without pass signing usage",
        [](TestPackage &p) {
            static const auto plain = authority().issue(
                passTypeId, teamId, -3600, 3600, TestIdentity::PassTypeWithoutKeyUsage);
            p.signer = plain.get();
        },
        one("signature.not-pass-certificate"));
    row(
        "self-signed certificate",
        [](TestPackage &p) {
            // Its pass type and team match pass.json, so the signer check passes and the chain
            // alone gives it away.
            static const TestIdentity selfSigned(passTypeId, teamId);
            p.signer = &selfSigned;
        },
        one("signature.chain-invalid"));
    row(
        "intermediate left out of the signature",
        [](TestPackage &p) {
            // Drops only the intermediates. The root on the checker's side cannot bridge the gap
            // to the signer's certificate.
            p.signFlags = TestIdentity::Detached | TestIdentity::SignedAttributes;
        },
        one("signature.chain-invalid"));

    // Fields
    row("field without key", editField("primaryFields", "key", QJsonValue::Undefined),
        one("field.missing-key"));
    row("field without value", editField("primaryFields", "value", QJsonValue::Undefined),
        one("field.missing-value"));
    row("field value is a boolean", editField("primaryFields", "value", true),
        one("pass.wrong-type"));
    // The header field already uses "date", and this is a primary field, so keys must be unique
    // across the groups and not just within one.
    row("key used twice", editField("primaryFields", "key", QStringLiteral("date")),
        one("field.duplicate-key"));
    row(
        "field is not an object",
        [](TestPackage &p) { p.setFields("auxiliaryFields", {QStringLiteral("x")}); },
        one("field.not-object"));
    row(
        "field group is not an array",
        [](TestPackage &p) {
            QJsonObject style = p.eventTicket();
            style.insert(QStringLiteral("backFields"), QJsonObject());
            p.pass.insert(QStringLiteral("eventTicket"), style);
        },
        one("pass.wrong-type"));
    row("unknown date style",
        editField("headerFields", "dateStyle", QStringLiteral("PKDateStyleLonger")),
        one("field.unknown-constant"));
    row("unknown time style", editField("headerFields", "timeStyle", QStringLiteral("short")),
        one("field.unknown-constant"));
    row("unknown number style",
        editField("secondaryFields", "numberStyle", QStringLiteral("PKNumberStyleRoman")),
        one("field.unknown-constant"));
    row("unknown alignment",
        editField("secondaryFields", "textAlignment", QStringLiteral("PKTextAlignmentJustified")),
        one("field.unknown-constant"));
    row("currency code in lower case",
        editField("secondaryFields", "currencyCode", QStringLiteral("eur")),
        one("field.currency-code"));
    row("currency code of four letters",
        editField("secondaryFields", "currencyCode", QStringLiteral("EURO")),
        one("field.currency-code"));
    row("change message without placeholder",
        editField("secondaryFields", "changeMessage", QStringLiteral("Price changed")),
        one("field.change-message"));
    // The sound pass has one header field, and three more are appended, each valid with a key and
    // a numeric value.
    row(
        "four header fields",
        [](TestPackage &p) {
            QJsonArray fields = p.eventTicket().value(u"headerFields").toArray();
            for (const char *key : {"h2", "h3", "h4"})
                fields.append(QJsonObject {
                    {QStringLiteral("key"), QLatin1String(key)}, {QStringLiteral("value"), 1}});
            p.setFields("headerFields", fields);
        },
        one("field.too-many-header-fields"));
    // The header field has a dateStyle and a timeStyle, which is why its value must be a date. The
    // same text in an unstyled field would be ordinary.
    row("date field with a plain text",
        editField("headerFields", "value", QStringLiteral("tonight")), one("field.date-value"));
    row("date field without time zone",
        editField("headerFields", "value", QStringLiteral("2026-05-01T18:30")),
        one("field.date-value"));

    // Dates, colours, barcodes
    row("relevant date without time zone",
        setKey("relevantDate", QStringLiteral("2026-05-01T18:30")), one("date.format"));
    row("expiration date in local form", setKey("expirationDate", QStringLiteral("01.05.2026")),
        one("date.format"));
    // Seconds may be left out as long as the time zone is given; Z counts as one.
    row("date in UTC without seconds",
        setKey("expirationDate", QStringLiteral("2026-05-01T18:30Z")), QStringList());
    // The form is right, but February has no 30th day, so matching the pattern alone does not
    // suffice.
    row("impossible date", setKey("expirationDate", QStringLiteral("2026-02-30T10:00:00Z")),
        one("date.format"));
    // Colours have two identifiers: color.form for a recognisable colour that is not written as
    // plain rgb(r, g, b), and color.invalid for a value outside the range or no colour.
    row("hex colour", setKey("labelColor", QStringLiteral("#ff0000")), one("color.form"));
    row("rgba colour", setKey("labelColor", QStringLiteral("rgba(1, 2, 3, 0.5)")),
        one("color.form"));
    row("capital RGB", setKey("labelColor", QStringLiteral("RGB(1, 2, 3)")), one("color.form"));
    // The reader rounds an alpha just outside 0 to 1 into range.
    row("alpha just below 0", setKey("labelColor", QStringLiteral("rgba(1,2,3,-0.001)")),
        one("color.form"));
    row("alpha just above 1", setKey("labelColor", QStringLiteral("rgba(0,0,0,1.002)")),
        one("color.form"));
    row("alpha a little above 1", setKey("labelColor", QStringLiteral("rgba(1,2,3,1.003)")),
        one("color.form"));
    row("colour out of range", setKey("backgroundColor", QStringLiteral("rgb(300, 0, 0)")),
        one("color.invalid"));
    row("not a colour", setKey("backgroundColor", QStringLiteral("banana")), one("color.invalid"));
    // Changes one key of the first barcode and writes back an array with that barcode alone. It
    // reads the current pass each time, so two of these callbacks applied in turn add up.
    const auto barcode = [](const char *key, const QJsonValue &value) {
        return [key, value](TestPackage &p) {
            QJsonObject code = p.pass.value(u"barcodes").toArray().at(0).toObject();
            if (value.isUndefined())
                code.remove(QLatin1String(key));
            else
                code.insert(QLatin1String(key), value);
            p.pass.insert(QStringLiteral("barcodes"), QJsonArray {code});
        };
    };
    // A spelling of ITF that third-party notes use, and no wallet knows.
    row("barcode format unknown to a wallet",
        barcode("format", QStringLiteral("PKBarcodeFormatITF")), one("barcode.format"));
    // Each format is paired with a message that it can encode; the sound pass's own message would
    // not do for the numeric ones.
    const std::pair<const char *, const char *> linearFormats[]
        = {{"PKBarcodeFormatCode39", "TICKET-0001"}, {"PKBarcodeFormatCodabar", "0001-2026"},
            {"PKBarcodeFormatEAN13", "4006381333931"}, {"PKBarcodeFormatI2of5", "00012026"}};
    // Each format yields two rows: accepted in the barcodes array together with its message, and
    // refused in the single barcode key.
    for (const auto &[format, message] : linearFormats) {
        row(
            format,
            [setFormat = barcode("format", QLatin1String(format)),
                setMessage = barcode("message", QLatin1String(message))](TestPackage &p) {
                // The second call starts from the barcode that the first one stored, so format and
                // message both end up changed.
                setFormat(p);
                setMessage(p);
            },
            QStringList());
        // The older single barcode knows only the symbologies before these.
        row(QByteArray(QByteArray("older barcode, ") + format).constData(),
            setKey("barcode",
                QJsonObject {{QStringLiteral("format"), QLatin1String(format)},
                    {QStringLiteral("message"), QStringLiteral("12345678")},
                    {QStringLiteral("messageEncoding"), QStringLiteral("iso-8859-1")}}),
            one("barcode.format"));
    }
    const auto barcodes = [](const QJsonArray &entries) {
        return [entries](TestPackage &p) {
            QJsonArray codes = entries;
            for (qsizetype i = 0; i < codes.size(); ++i) {
                // A null entry is replaced when the mutation runs, because the sound barcode is
                // only reachable through the package. It is read before barcodes is overwritten
                // below.
                if (codes.at(i).isNull())
                    codes.replace(i, p.pass.value(u"barcodes").toArray().at(0));
            }
            p.pass.insert(QStringLiteral("barcodes"), codes);
        };
    };
    const QJsonObject unknown {{QStringLiteral("format"), QStringLiteral("PKBarcodeFormatITF")},
        {QStringLiteral("message"), QStringLiteral("4006381333931")},
        {QStringLiteral("messageEncoding"), QStringLiteral("iso-8859-1")}};
    // null stands for the sound barcode.
    row("unknown format before a valid barcode", barcodes({unknown, QJsonValue::Null}),
        one("barcode.skipped"));
    // The empty object lacks a format, a message and an encoding. Since another barcode is usable,
    // each of these three faults is reported as barcode.skipped and not under its own identifier.
    row("broken barcode after a valid one", barcodes({QJsonValue::Null, QJsonObject()}),
        QStringList(3, QStringLiteral("barcode.skipped")));
    row("barcode that is no object before a valid one", barcodes({5, QJsonValue::Null}),
        one("barcode.skipped"));
    // Messages a linear symbology cannot hold, as a card refuses to draw them.
    const auto linear = [](const char *format, const QString &message) {
        return QJsonObject {{QStringLiteral("format"), QLatin1String(format)},
            {QStringLiteral("message"), message},
            {QStringLiteral("messageEncoding"), QStringLiteral("iso-8859-1")}};
    };
    // Messages on both sides of what each symbology allows, such as 80 and 82 digits for ITF, both
    // even numbers, so that length alone decides. The Arabic-Indic digits are digits to Unicode
    // but not to a barcode, which a general digit test would overlook.
    const struct
    {
        const char *name;
        const char *format;
        QString message;
        // True if the message can be encoded. The loop below turns false into barcode.unencodable,
        // or into barcode.skipped when a valid barcode follows.
        bool holds;
    } linearMessages[] = {
        {"Code 39, small letters", "PKBarcodeFormatCode39", QStringLiteral("Row a"), false},
        {"Code 39, its start character", "PKBarcodeFormatCode39", QStringLiteral("A*B"), false},
        {"Code 39, 81 letters", "PKBarcodeFormatCode39", QString(81, u'A'), false},
        {"Code 39, its 43 characters", "PKBarcodeFormatCode39",
            QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%"), true},
        {"Codabar, letter inside", "PKBarcodeFormatCodabar", QStringLiteral("12B34"), false},
        {"Codabar, stop without start", "PKBarcodeFormatCodabar", QStringLiteral("1234D"), false},
        {"Codabar, start and stop of two sets", "PKBarcodeFormatCodabar", QStringLiteral("E1234A"),
            false},
        {"Codabar, with start and stop", "PKBarcodeFormatCodabar",
            QStringLiteral("C31117-013:206/.+$D"), true},
        {"EAN-13, wrong check digit", "PKBarcodeFormatEAN13", QStringLiteral("4006381333932"),
            false},
        {"EAN-13, 11 digits", "PKBarcodeFormatEAN13", QStringLiteral("40063813339"), false},
        {"EAN-13, a letter", "PKBarcodeFormatEAN13", QStringLiteral("400638133393X"), false},
        {"EAN-13, 12 digits", "PKBarcodeFormatEAN13", QStringLiteral("400638133393"), true},
        {"ITF, odd number of digits", "PKBarcodeFormatI2of5", QStringLiteral("1540014128876"),
            false},
        {"ITF, 82 digits", "PKBarcodeFormatI2of5", QString(82, u'4'), false},
        {"ITF, Arabic-Indic digits", "PKBarcodeFormatI2of5", QStringLiteral("١٢"), false},
        {"ITF, 80 digits", "PKBarcodeFormatI2of5", QString(80, u'4'), true},
    };
    // A message that cannot be encoded is tried twice: alone, where it leaves the pass without a
    // usable barcode, and followed by the sound one, where it is merely skipped.
    for (const auto &message : linearMessages) {
        const QJsonObject code = linear(message.format, message.message);
        row(message.name, barcodes({code}),
            message.holds ? QStringList() : one("barcode.unencodable"));
        if (!message.holds)
            row(QByteArray(QByteArray(message.name) + ", then a valid barcode").constData(),
                barcodes({code, QJsonValue::Null}), one("barcode.skipped"));
    }
    // With no valid entry to fall back on, the faults keep their own identifiers. The first entry
    // adds one barcode.format; the second lacks format and encoding and has a number as its
    // message, which counts as missing.
    row("no valid barcode", barcodes({unknown, QJsonObject {{QStringLiteral("message"), 1}}}),
        QStringList {QStringLiteral("barcode.format"), QStringLiteral("barcode.format"),
            QStringLiteral("barcode.missing-encoding"), QStringLiteral("barcode.missing-message")});
    row("barcode without message", barcode("message", QJsonValue::Undefined),
        one("barcode.missing-message"));
    row("barcode without encoding", barcode("messageEncoding", QJsonValue::Undefined),
        one("barcode.missing-encoding"));
    // The older key is judged by itself. The valid barcodes array beside it does not turn the
    // fault into barcode.skipped.
    row("legacy barcode without message",
        setKey("barcode",
            QJsonObject {{QStringLiteral("format"), QStringLiteral("PKBarcodeFormatPDF417")},
                {QStringLiteral("messageEncoding"), QStringLiteral("utf-8")}}),
        one("barcode.missing-message"));

    // Web service and relevance
    row("URL without token", removeKey("authenticationToken"), one("webservice.incomplete"));
    row("token without URL", removeKey("webServiceURL"), one("webservice.incomplete"));
    row(
        "neither URL nor token",
        [](TestPackage &p) {
            p.pass.remove(QStringLiteral("webServiceURL"));
            p.pass.remove(QStringLiteral("authenticationToken"));
        },
        QStringList());
    row("plain http", setKey("webServiceURL", QStringLiteral("http://passes.example.org/")),
        one("webservice.not-https"));
    row("not a URL", setKey("webServiceURL", QStringLiteral("passes example")),
        one("webservice.invalid-url"));
    // 15 characters, against 20 in the sound pass.
    row("short token", setKey("authenticationToken", QStringLiteral("0123456789abcde")),
        one("webservice.short-token"));
    // The same valid place is repeated ten and eleven times, which pins the limit at ten.
    const QJsonObject place {{QStringLiteral("latitude"), 1.0}, {QStringLiteral("longitude"), 2.0}};
    row("ten locations", setKey("locations", manyElements(10, place)), QStringList());
    row("eleven locations", setKey("locations", manyElements(11, place)),
        one("relevance.too-many-locations"));
    row("latitude as text",
        setKey("locations",
            QJsonArray {QJsonObject {{QStringLiteral("latitude"), QStringLiteral("52.5")},
                {QStringLiteral("longitude"), 13.4}}}),
        one("relevance.coordinates"));
    row("longitude missing",
        setKey("locations", QJsonArray {QJsonObject {{QStringLiteral("latitude"), 52.5}}}),
        one("relevance.coordinates"));
    // A latitude lies between -90 and 90 degrees. The value is a proper number, so the range is
    // what fails.
    row("latitude out of range",
        setKey("locations",
            QJsonArray {QJsonObject {
                {QStringLiteral("latitude"), 152.5}, {QStringLiteral("longitude"), 13.4}}}),
        one("relevance.coordinates"));
    const QJsonObject beacon {
        {QStringLiteral("proximityUUID"), QStringLiteral("E2C56DB5-DFFB-48D2-B060-D0F5A71096E0")}};
    row("eleven beacons", setKey("beacons", manyElements(11, beacon)),
        one("relevance.too-many-beacons"));
    row("beacon without UUID",
        setKey("beacons", QJsonArray {QJsonObject {{QStringLiteral("major"), 1}}}),
        one("relevance.beacon-uuid"));

    // Strings files
    row(
        "translation missing in one language",
        [](TestPackage &p) {
            // The English file still translates "Date", so the German one is the file that falls
            // short.
            p.setFile(QStringLiteral("de.lproj/pass.strings"), "\"Film\" = \"Film\";\n");
        },
        one("strings.missing-translation"));
    // The entries are otherwise complete. A file with a syntax error is reported once and not also
    // blamed for translations that could not be read from it.
    row(
        "strings entry without semicolon",
        [](TestPackage &p) {
            p.setFile(QStringLiteral("de.lproj/pass.strings"),
                "\"Film\" = \"Film\"\n\"Date\" = \"Datum\";");
        },
        one("strings.syntax"));
    // Both translations precede the open comment, yet the file is still faulty: the reader has to
    // go on to the end.
    row(
        "strings comment not closed",
        [](TestPackage &p) {
            p.setFile(QStringLiteral("de.lproj/pass.strings"),
                "\"Film\" = \"Film\";\"Date\" = \"Datum\"; /*");
        },
        one("strings.syntax"));
    // A single byte 0xFC followed by a letter is not valid UTF-8. The hex escape ends at the m,
    // which is not a hex digit.
    row(
        "strings not UTF-8",
        [](TestPackage &p) {
            p.setFile(QStringLiteral("de.lproj/pass.strings"),
                "\"Date\" = \"Dat\xfcm\";\"Film\" = \"Film\";");
        },
        one("strings.undecodable"));
    row(
        "strings in UTF-16 with BOM",
        [](TestPackage &p) {
            const QString text = QStringLiteral("\"Film\" = \"Film\";\n\"Date\" = \"Datum\";");
            // The explicit length and the size of text.size() * 2 are needed because UTF-16 text
            // contains zero bytes. utf16() gives the host's byte order, which the mark FF FE
            // describes on a little-endian machine.
            QByteArray bytes("\xff\xfe", 2);
            bytes += QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
            p.setFile(QStringLiteral("de.lproj/pass.strings"), bytes);
        },
        QStringList());
    // QStringEncoder writes no byte order mark by default, so the reader has to recognise both the
    // encoding and its byte order from the content.
    const auto bomlessUtf16 = [](QStringConverter::Encoding encoding) {
        return [encoding](TestPackage &p) {
            const QString text = QStringLiteral("\"Film\" = \"Film\";\n\"Date\" = \"Datum\";");
            p.setFile(
                QStringLiteral("de.lproj/pass.strings"), QStringEncoder(encoding).encode(text));
        };
    };
    row("strings in UTF-16LE without BOM", bomlessUtf16(QStringConverter::Utf16LE), QStringList());
    row("strings in UTF-16BE without BOM", bomlessUtf16(QStringConverter::Utf16BE), QStringList());
    // The label holds a newline and an e with acute; the strings files write them as escapes.
    const auto escapedLabel = [](const QByteArray &german) {
        // Gives the first primary field the new label and replaces both strings files. The English
        // file spells the escape once with a capital U and once with a small one, and the German
        // file varies per row. A key matches only after its escapes are resolved.
        return [german](TestPackage &p) {
            p.editField("primaryFields", [](QJsonObject &field) {
                field.insert(QStringLiteral("label"), QStringLiteral("Film\nCaf\u00e9"));
            });
            p.setFile(QStringLiteral("en.lproj/pass.strings"),
                "\"Film\\nCaf\\U00E9\" = \"Film\\nCaf\\u00e9\";\n\"Date\" = \"Date\";\n");
            p.setFile(QStringLiteral("de.lproj/pass.strings"), german);
        };
    };
    row("escaped key translated everywhere",
        escapedLabel("\"Film\\nCaf\\u00e9\" = \"Kino\\nCaf\\u00e9\";\n\"Date\" = \"Datum\";"),
        QStringList());
    row("escaped key translated in one language only", escapedLabel("\"Date\" = \"Datum\";"),
        one("strings.missing-translation"));

    // Newer layouts and keys
    const auto poster = [](const char *semantics) {
        return [semantics](TestPackage &p) {
            p.pass.insert(QStringLiteral("preferredStyleSchemes"),
                QJsonArray {QStringLiteral("posterEventTicket"), QStringLiteral("eventTicket")});
            p.pass.insert(QStringLiteral("semantics"), jsonObject(semantics));
        };
    };
    row("poster ticket that qualifies", poster(R"({"eventName": "Concert", "venueName": "Hall"})"),
        QStringList());
    row("poster ticket without venue", poster(R"({"eventName": "Concert"})"),
        one("scheme.unqualified"));
    // The same two names that suffice for a concert are not enough once the event type is sports.
    row("poster sports ticket without teams",
        poster(R"({"eventName": "Final", "venueName": "Stadium",
                   "eventType": "PKEventTypeSports"})"),
        one("scheme.unqualified"));
    // The semantics are complete but for the departure zone: Europe/Munich has the form of a zone
    // name but is not in the time zone database, whereas Atlantic/Reykjavik is.
    row(
        "flight in an unknown time zone",
        [](TestPackage &p) {
            p.pass.remove(QStringLiteral("eventTicket"));
            p.pass.insert(QStringLiteral("boardingPass"),
                jsonObject(R"({"transitType": "PKTransitTypeAir"})"));
            p.pass.insert(QStringLiteral("preferredStyleSchemes"),
                QJsonArray {QStringLiteral("semanticBoardingPass")});
            p.pass.insert(QStringLiteral("semantics"), jsonObject(R"({"airlineCode": "FI",
                "flightNumber": 533, "passengerName": {"givenName": "A"},
                "departureAirportCode": "MUC", "departureCityName": "Munich",
                "departureLocationTimeZone": "Europe/Munich",
                "destinationAirportCode": "KEF", "destinationCityName": "Reykjavik",
                "destinationAirportTimeZone": "Atlantic/Reykjavik",
                "originalBoardingDate": "2025-09-30T13:30:00Z",
                "originalDepartureDate": "2025-09-30T14:00:00Z",
                "originalArrivalDate": "2025-09-30T16:00:00Z"})"));
        },
        one("semantics.unknown-time-zone"));
    row(
        "poster generic without a classic style",
        [](TestPackage &p) {
            // take() removes the event ticket and returns it, so its fields move to the new key
            // and no classic style is left.
            p.pass.insert(QStringLiteral("posterGeneric"), p.pass.take(u"eventTicket"));
        },
        one("posterGeneric.no-fallback"));
    // Unlike "generic" in the row for two styles, posterGeneric does not count as a second style.
    row("poster generic beside a classic style", setKey("posterGeneric", QJsonObject()),
        QStringList());
    row("three featured actions",
        setKey("featuredActions", jsonArray(R"([{"type": "shop", "url": "https://example.org/1"},
                          {"type": "call", "url": "tel:+4930123"},
                          {"type": "order", "url": "https://example.org/3"}])")),
        one("featuredActions.too-many"));
    // The end is two hours before the start. Both dates are well formed, so their order is the
    // fault.
    row("relevant date interval ending before it starts",
        setKey("relevantDates", jsonArray(R"([{"startDate": "2026-05-01T20:00:00+02:00",
                           "endDate": "2026-05-01T18:00:00+02:00"}])")),
        one("relevantDates.invalid"));
    row("relevant date entry without dates", setKey("relevantDates", jsonArray("[{}]")),
        one("relevantDates.invalid"));
    row("relevant dates as moment and interval",
        setKey("relevantDates", jsonArray(R"([{"date": "2026-05-01T18:00:00+02:00"},
                          {"startDate": "2026-05-01T18:00:00+02:00",
                           "endDate": "2026-05-01T23:00:00+02:00"}])")),
        QStringList());
    row(
        "artwork larger than its box",
        [](TestPackage &p) {
            p.setFile(QStringLiteral("artwork@2x.png"), pngBytes(QSize(800, 896)));
        },
        one("image.too-large"));
    row(
        "primary logo taller than its box",
        [](TestPackage &p) {
            p.setFile(QStringLiteral("primaryLogo.png"), pngBytes(QSize(126, 40)));
        },
        one("image.too-large"));
    // A language folder without a strings file is not taken for a language that lacks
    // translations.
    row(
        "language folder with pictures only",
        [](TestPackage &p) {
            p.removeFile(QStringLiteral("de.lproj/pass.strings"));
            p.setFile(QStringLiteral("de.lproj/logo.png"), pngBytes(QSize(160, 50)));
        },
        QStringList());
}

// Applies the row's mutation to a new package, so that no change carries over from one row to the
// next.
void tst_PassChecker::oneFault()
{
    QFETCH(Mutation, mutation);
    QFETCH(QStringList, expected);
    TestPackage package;
    mutation(package);
    const QList<CheckFinding> findings = checker().check(package.build());
    const QStringList actual = identifiers(findings);
    // Printed before the comparison because QCOMPARE leaves the function when it fails, and the
    // two lists alone would not show entry, path and message.
    if (actual != expected)
        qWarning().noquote() << describe(findings);
    QCOMPARE(actual, expected);
    // hasErrors() must agree with the severities in the list: warnings and notes alone do not make
    // it true.
    QCOMPARE(PassChecker::hasErrors(findings),
        std::any_of(findings.cbegin(), findings.cend(),
            [](const CheckFinding &f) { return f.severity() == CheckFinding::Error; }));
}

// The rows state where the first finding must point: the entry in the archive, the path inside
// that entry, and the severity.
void tst_PassChecker::findingLocations_data()
{
    QTest::addColumn<Mutation>("mutation");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("path");
    QTest::addColumn<CheckFinding::Severity>("severity");

    QTest::newRow("checksum names the file") << Mutation([](TestPackage &p) {
        p.editManifest
            = [](QJsonObject &m) { m.insert(QStringLiteral("icon@2x.png"), QString(40, u'a')); };
    }) << QStringLiteral("icon@2x.png") << QString()
                                             << CheckFinding::Error;
    // The path names the group, the index of the field within it and the key, here field 0 of
    // secondaryFields.
    QTest::newRow("field path") << Mutation([](TestPackage &p) {
        p.editField(
            "secondaryFields", [](QJsonObject &f) { f.insert(QStringLiteral("currencyCode"), 1); });
    }) << QStringLiteral("pass.json")
                                << QStringLiteral("eventTicket.secondaryFields[0].currencyCode")
                                << CheckFinding::Warning;
    // Both entries are faulty. The first finding must concern index 0 and its format, so the order
    // in which the checker looks at barcodes and their keys matters here.
    QTest::newRow("barcode path") << Mutation([](TestPackage &p) {
        p.pass.insert(QStringLiteral("barcodes"), QJsonArray {QJsonObject(), 5});
    }) << QStringLiteral("pass.json")
                                  << QStringLiteral("barcodes[0].format") << CheckFinding::Error;
    // The finding belongs to the file that lacks the key, with the untranslated label as its path.
    QTest::newRow("translation key") << Mutation([](TestPackage &p) {
        p.setFile(QStringLiteral("en.lproj/pass.strings"), "\"Date\" = \"Date\";");
    }) << QStringLiteral("en.lproj/pass.strings")
                                     << QStringLiteral("Film") << CheckFinding::Warning;
    // The change is made in pass.json, but the finding is placed on the signature, and its path
    // names the key that disagrees with the certificate.
    QTest::newRow("signer names the key") << Mutation([](TestPackage &p) {
        p.pass.insert(QStringLiteral("teamIdentifier"), QStringLiteral("OTHER"));
    }) << QStringLiteral("signature") << QStringLiteral("teamIdentifier")
                                          << CheckFinding::Error;
}

void tst_PassChecker::findingLocations()
{
    QFETCH(Mutation, mutation);
    QFETCH(QString, entry);
    QFETCH(QString, path);
    QFETCH(CheckFinding::Severity, severity);
    TestPackage package;
    mutation(package);
    const QList<CheckFinding> findings = checker().check(package.build());
    // Must come before constFirst(), which may not be called on an empty list.
    QVERIFY2(!findings.isEmpty(), "no finding");
    const CheckFinding &first = findings.constFirst();
    QCOMPARE(first.entry(), entry);
    QCOMPARE(first.path(), path);
    QCOMPARE(first.severity(), severity);
    QVERIFY(!first.message().isEmpty());
}

// Varies what the CA file holds against what the signature carries. The certificates go into the
// table as PEM text, so the objects they came from need not outlive this function.
void tst_PassChecker::certificateChain_data()
{
    QTest::addColumn<QByteArray>("caFile");
    QTest::addColumn<int>("signFlags");
    QTest::addColumn<QStringList>("expected");
    // Part of the first finding's message.
    QTest::addColumn<QString>("message");

    const int sound = TestIdentity::defaultFlags;
    const int withoutIntermediate = TestIdentity::Detached | TestIdentity::SignedAttributes;
    const QStringList invalid {QStringLiteral("signature.chain-invalid")};
    const QByteArray root = authority().root->certificatePem();
    const QByteArray intermediate = authority().intermediate->certificatePem();
    const QString lacksRoot = QStringLiteral("holds the issuer \"CN=Test Root CA,");
    QTest::newRow("signer's root is the CA") << root << sound << QStringList() << QString();
    // A valid certificate with the same pass type and team, but not the issuer of anything in the
    // signature.
    const TestIdentity stranger(passTypeId, teamId);
    QTest::newRow("another CA") << stranger.certificatePem() << sound << invalid << lacksRoot;
    QTest::newRow("not a certificate")
        << QByteArray("hello") << sound << QStringList {QStringLiteral("signature.ca-unreadable")}
        << QStringLiteral("no PEM certificate");
    QTest::newRow("root and intermediate")
        << root + intermediate << sound << QStringList() << QString();
    // A wallet trusts only the root, so the intermediate must come with the signature.
    QTest::newRow("intermediate only in the CA file")
        << root + intermediate << withoutIntermediate << invalid
        << QStringLiteral("\"Test Developer Relations\" is not in the signature");
    QTest::newRow("intermediate in neither")
        << root << withoutIntermediate << invalid
        << QStringLiteral("holds the issuer \"CN=Test Developer Relations,");
    // An intermediate in the CA file does not serve as the end of the chain; the root itself has
    // to be there.
    QTest::newRow("root left out of the CA file") << intermediate << sound << invalid << lacksRoot;
    QTest::newRow("without signing time, judged now")
        << root << int(TestIdentity::Detached | TestIdentity::WithIntermediates)
        << QStringList {QStringLiteral("signature.no-signing-time")}
        << QStringLiteral("judged at the present time");
}

void tst_PassChecker::certificateChain()
{
    QFETCH(QByteArray, caFile);
    QFETCH(int, signFlags);
    QFETCH(QStringList, expected);
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(caFile);
    // Closing writes the buffered bytes out before the checker opens the file. The file remains on
    // disk, since a QTemporaryFile removes it only on destruction.
    file.close();
    PassChecker checker;
    checker.setCaFile(file.fileName());
    QCOMPARE(checker.caFile(), file.fileName());
    TestPackage package;
    package.signFlags = signFlags;
    const QList<CheckFinding> findings = checker.check(package.build());
    QFETCH(QString, message);
    // Rows without findings leave the message empty, which also guards at(0) against an empty
    // list.
    if (!message.isEmpty())
        QVERIFY2(findings.at(0).message().contains(message), qPrintable(findings.at(0).message()));
    // Collected without identifiers(), so this comparison is strict about order and would show the
    // note about an unchecked chain.
    QStringList ids;
    for (const CheckFinding &finding : findings)
        ids.append(finding.identifier());
    QCOMPARE(ids, expected);
    // The file is read once; later packages, and copies of the checker, are judged the same.
    const PassChecker copy = checker;
    QCOMPARE(identifiers(copy.check(package.build())), expected);
    QCOMPARE(identifiers(checker.check(package.build())), expected);
}

void tst_PassChecker::signingTime_data()
{
    // The certificate's validity and the signing time, in seconds from now.
    QTest::addColumn<long>("validFrom");
    QTest::addColumn<long>("validTo");
    QTest::addColumn<qint64>("signedAt");
    QTest::addColumn<QStringList>("expected");
    // Part of the first finding's message.
    QTest::addColumn<QString>("message");

    const long hour = 3600;
    const long year = 365 * 24 * hour;
    // Taken once while the table is filled, whereas signingTime() adds the offset to its own
    // current time, so the resulting moment is later by the seconds in between.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Aims at noon UTC on 1 June. That leaves hours to spare on either side, so the small delay
    // before signing cannot move the date 2037-06-01 expected in the message.
    const auto secondsTo = [now](int inYear) {
        return QDateTime(QDate(inYear, 6, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch() - now;
    };
    const QString inFuture = QStringLiteral("signature.signing-time-in-future");

    // A pass stays valid after its certificate expires, but says what that rests on.
    QTest::newRow("expired, signed while valid")
        << -48 * hour << -24 * hour << qint64(-36 * hour)
        << QStringList {QStringLiteral("signature.judged-at-signing-time")}
        << QStringLiteral("judged at the signing time");
    // The signing time of 36 hours ahead lies within the validity of 24 to 48 hours, but a time in
    // the future is not relied on. The certificate is judged now and is not valid yet.
    QTest::newRow("not yet valid, signed when it will be")
        << 24 * hour << 48 * hour << qint64(36 * hour)
        << QStringList {QStringLiteral("signature.certificate-not-valid"), inFuture}
        << QStringLiteral("judged at the present time");
    QTest::newRow("valid, signed in 2037")
        << -hour << year << secondsTo(2037) << QStringList {inFuture}
        << QStringLiteral("2037-06-01");
    // The chain is judged now as well, when the test root is still valid.
    QTest::newRow("valid until 2039, signed in 2037")
        << -hour << long(secondsTo(2039)) << secondsTo(2037) << QStringList {inFuture} << QString();
    QTest::newRow("valid, signed now") << -hour << year << qint64(0) << QStringList() << QString();
    // Two minutes ahead is tolerated as a difference between clocks, ten minutes is reported, so
    // the tolerance lies somewhere from 120 to below 600 seconds.
    QTest::newRow("valid, signed two minutes ahead")
        << -hour << year << qint64(120) << QStringList() << QString();
    QTest::newRow("valid, signed ten minutes ahead")
        << -hour << year << qint64(600) << QStringList {inFuture} << QString();
    // The signing time is 24 hours back, but the certificate is valid only from one hour ago. The
    // present is used for judging, and a finding says so.
    QTest::newRow("valid, signed before it was issued")
        << -hour << year << qint64(-24 * hour)
        << QStringList {QStringLiteral("signature.judged-at-present")}
        << QStringLiteral("judged at the present time");
}

// The signer states the signing time: it may keep an old pass valid, never date one ahead.
void tst_PassChecker::signingTime()
{
    QFETCH(long, validFrom);
    QFETCH(long, validTo);
    QFETCH(qint64, signedAt);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);
    // The unique_ptr owns the certificate for the whole function, so the package's bare pointer is
    // valid during build().
    const std::unique_ptr<TestIdentity> signer
        = authority().issue(passTypeId, teamId, validFrom, validTo);
    TestPackage package;
    package.signer = signer.get();
    package.signingTime = std::time(nullptr) + signedAt;
    const QList<CheckFinding> findings = checker().check(package.build());
    if (identifiers(findings) != expected)
        qWarning().noquote() << describe(findings);
    QCOMPARE(identifiers(findings), expected);
    if (!message.isEmpty())
        QVERIFY2(findings.at(0).message().contains(message), qPrintable(describe(findings)));
}

void tst_PassChecker::caFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    // A null byte array means that no file is written, while the empty but non-null one in the
    // next row creates a file of zero bytes. caFile() tells them apart with isNull().
    QTest::newRow("missing") << QStringLiteral("missing.pem") << QByteArray();
    QTest::newRow("empty") << QStringLiteral("empty.pem") << QByteArray("");
    QTest::newRow("not PEM") << QStringLiteral("text.pem") << QByteArray("no certificate here\n");
    QTest::newRow("damaged PEM") << QStringLiteral("damaged.pem")
                                 << QByteArray("-----BEGIN CERTIFICATE-----\nAAAA!!\n"
                                               "-----END CERTIFICATE-----\n");
    QTest::newRow("folder") << QStringLiteral("folder") << QByteArray();
    // Opening a pipe would wait for a writer.
    QTest::newRow("pipe") << QStringLiteral("pipe") << QByteArray();
}

// A CA file that cannot be used says why, and fails every package alike.
void tst_PassChecker::caFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    // The name chooses what is created at the path. A folder and a pipe both exist without being
    // regular files, so testing for existence does not rule them out.
    if (name == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (name == QLatin1String("pipe")) {
        // No process ever writes to this pipe, so a checker that opened it for reading would
        // block, and the test would hang.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (!bytes.isNull()) {
        // The file object ends with this block and is closed there, so its contents are on disk
        // before setCaFile() is called.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    PassChecker checker;
    checker.setCaFile(path);
    // The error is known directly after setCaFile(), before any package is checked.
    QVERIFY(!checker.caFileError().isEmpty());
    // The second pass makes sure that the failure persists and that the checker does not fall back
    // to another root after reporting it once.
    for (int i = 0; i < 2; ++i) {
        const QList<CheckFinding> findings = checker.check(TestPackage().build());
        QCOMPARE(identifiers(findings), QStringList {QStringLiteral("signature.ca-unreadable")});
        QVERIFY(findings.at(0).message().contains(checker.caFileError()));
    }
    // With chain checking off, the file does not matter.
    checker.setChainCheckEnabled(false);
    // identifiers() leaves out the note about the unchecked chain, so the list is empty here.
    QCOMPARE(identifiers(checker.check(TestPackage().build())), QStringList());
}

void tst_PassChecker::pictureHeader_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("message");

    // Judged by the header alone: such a picture is never decoded.
    QTest::newRow("8000 x 8000") << pngClaiming(QSize(8000, 8000))
                                 << QStringLiteral("8000x8000 pixels, too large to decode");
    // 4 × 4194304 = 16777216 pixels, four times the 2048 x 2048 that a later row still has
    // decoded. The narrow width shows that looking at one side alone is not enough.
    QTest::newRow("4 x 4194304") << pngClaiming(QSize(4, 4194304))
                                 << QStringLiteral("4x4194304 pixels, too large to decode");
    // -1 is written as 0xFFFFFFFF, which does not fit a signed int, so the header itself is
    // rejected and no size is reported.
    QTest::newRow("width beyond int")
        << pngClaiming(QSize(-1, 10)) << QStringLiteral("does not start with a PNG header");
    // Within the bound, the data itself is decoded and found short.
    QTest::newRow("2048 x 2048, data of 1 x 1")
        << pngClaiming(QSize(2048, 2048)) << QStringLiteral("does not decode as PNG: ");
    QTest::newRow("JPEG") << imageBytes(QImage(8, 8, QImage::Format_RGB32), "JPEG")
                          << QStringLiteral("does not decode as PNG: it is a JPEG picture");
    QTest::newRow("GIF") << QByteArray("GIF89a\x08\x00\x08\x00")
                         << QStringLiteral("it is a GIF picture");
    QByteArray crushed = pngBytes(QSize(4, 4));
    // Overwrites the type of the first chunk, which follows 8 signature bytes and 4 length bytes.
    // The chunk's checksum is left as it was; the expected message is about the type.
    crushed.replace(12, 4, "CgBI");
    QTest::newRow("optimised for iOS") << crushed << QStringLiteral("(CgBI)");
    QByteArray otherChunk = pngBytes(QSize(4, 4));
    otherChunk.replace(12, 4, "tEXt");
    QTest::newRow("first chunk not IHDR")
        << otherChunk << QStringLiteral("does not start with a PNG header");
    QTest::newRow("signature only")
        << pngBytes(QSize(4, 4)).left(8) << QStringLiteral("does not start with a PNG header");
}

// Adds the picture under a name that the sound package does not use. It is listed with a correct
// checksum, so the one finding comes from its header or data.
void tst_PassChecker::pictureHeader()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, message);
    TestPackage package;
    package.setFile(QStringLiteral("background@2x.png"), picture);
    const QList<CheckFinding> findings = checker().check(package.build());
    QCOMPARE(identifiers(findings), QStringList {QStringLiteral("image.undecodable")});
    QCOMPARE(findings.at(0).entry(), QStringLiteral("background@2x.png"));
    QVERIFY2(findings.at(0).message().contains(message), qPrintable(findings.at(0).message()));
}

void tst_PassChecker::hostileInput_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("expected");

    QByteArray random(64 * 1024, '\0');
    // 65536 bytes are 16384 numbers of 4 bytes. The seed is fixed, so the input is the same in
    // each run.
    QRandomGenerator(42).fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
    const QByteArray sound = TestPackage().build();

    QTest::newRow("empty") << QByteArray() << QStringLiteral("archive.invalid");
    QTest::newRow("text") << QByteArray("This is not a ZIP archive.")
                          << QStringLiteral("archive.invalid");
    QTest::newRow("random bytes") << random << QStringLiteral("archive.invalid");
    // A ZIP keeps its directory at the end, so the first half has entries but nothing that lists
    // them.
    QTest::newRow("truncated") << sound.left(sound.size() / 2) << QStringLiteral("archive.invalid");
    // A ZIP end record without a comment is 22 bytes long. It refers to a directory that is no
    // longer in front of it.
    QTest::newRow("end record only") << sound.right(22) << QStringLiteral("archive.invalid");

    TestPackage huge;
    // 2097152 spaces followed by an empty object are valid JSON, so it is the size that has to be
    // refused.
    huge.rewriteManifest
        = [](const QByteArray &) -> QByteArray { return QByteArray(2 * 1024 * 1024, ' ') + "{}"; };
    QTest::newRow("huge manifest") << huge.build() << QStringLiteral("manifest.too-large");

    TestPackage many;
    // 20000 names that are not in the archive, with values that are no checksums either. The
    // findings must be cut off, and check.truncated says that this happened.
    QJsonObject listing;
    for (int i = 0; i < 20000; ++i)
        listing.insert(QStringLiteral("f%1.png").arg(i), QStringLiteral("0"));
    many.rewriteManifest = [listing](const QByteArray &) {
        return QJsonDocument(listing).toJson(QJsonDocument::Compact);
    };
    QTest::newRow("manifest of many entries") << many.build() << QStringLiteral("check.truncated");

    TestPackage randomSignature;
    randomSignature.signature = random.left(4096);
    QTest::newRow("random signature")
        << randomSignature.build() << QStringLiteral("signature.invalid");

    TestPackage truncatedSignature;
    truncatedSignature.signature = identity().sign("x").chopped(40);
    QTest::newRow("truncated signature")
        << truncatedSignature.build() << QStringLiteral("signature.invalid");

    TestPackage deepJson;
    // 100000 arrays inside one another. A parser that recursed without a depth limit could exhaust
    // the stack here.
    deepJson.passJsonBytes = QByteArray(100000, '[') + QByteArray(100000, ']');
    QTest::newRow("deeply nested JSON") << deepJson.build() << QStringLiteral("pass.json-syntax");

    TestPackage bigPicture;
    // 40000 × 40000 are 1600000000 pixels, or 6.4 GB at four bytes each, claimed by a file that
    // holds a single pixel.
    bigPicture.setFile(QStringLiteral("background.png"), pngClaiming(QSize(40000, 40000)));
    QTest::newRow("picture claiming a huge size")
        << bigPicture.build() << QStringLiteral("image.undecodable");
}

// Uses a default checker, so the test authority's signatures add a chain finding of their own. The
// expected identifier therefore only has to be among the findings.
void tst_PassChecker::hostileInput()
{
    QFETCH(QByteArray, package);
    QFETCH(QString, expected);
    const QList<CheckFinding> findings = PassChecker().check(package);
    QStringList ids;
    for (const CheckFinding &finding : findings)
        ids.append(finding.identifier());
    QVERIFY2(ids.contains(expected), qPrintable(ids.join(u", ")));
    // Capped per kind of finding, whatever the input holds.
    QVERIFY(findings.size() < 1000);
}

void tst_PassChecker::realWorld_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("manifestFindings");
    QTest::addColumn<QStringList>("signatureFindings");

    const QDir folder(QStringLiteral(TESSARY_REALWORLD_DIR));
    // Skipping from the data function skips the whole test, so a machine without the folder does
    // not report failures.
    if (!folder.exists())
        QSKIP("The real-world passes are not available");

    const QStringList intact;
    // Checked against Apple's root, which the checker trusts by default, at the signing time:
    // the signers' certificates have expired since.
    const QStringList verified {QStringLiteral("signature.judged-at-signing-time")};
    // The signer was issued by Apple's WWDR G4 intermediate, but the signature carries the
    // older WWDR certificate instead, so the chain does not reach Apple's root.
    const QStringList wrongIntermediate {QStringLiteral("signature.chain-invalid"),
        QStringLiteral("signature.judged-at-signing-time")};
    // Manifest expectations are written as identifier, space and entry, the form that realWorld()
    // builds. The underscore in the name is needed because unsigned is a keyword.
    const QStringList unsigned_ {QStringLiteral("manifest.missing manifest.json")};
    const QStringList noSignature {QStringLiteral("signature.missing")};
    // The manifest list must be sorted, as realWorld() sorts what it finds. The signature list
    // follows the order in which the checker reports.
    const struct
    {
        const char *path;
        QStringList manifest;
        QStringList signature;
    } expectations[] = {
        // Apple's signed samples, and packages signed by a pass service.
        {"ueman-passkit/sample_passes/BoardingPass.pkpass", intact, verified},
        {"ueman-passkit/sample_passes/Coupon.pkpass", intact, verified},
        {"ueman-passkit/sample_passes/Event.pkpass", intact, verified},
        {"ueman-passkit/sample_passes/Generic.pkpass", intact, verified},
        {"ueman-passkit/sample_passes/StoreCard.pkpass", intact, verified},
        {"pass-js/StoreCard.pkpass", intact, verified},
        {"ueman-passkit/sample_passes/coffee_club.pkpass", intact, wrongIntermediate},
        {"ueman-passkit/passkit_ui_example/boarding_pass.pkpass", intact, wrongIntermediate},
        {"ueman-passkit/passkit_ui_example/coupon.pkpass", intact, wrongIntermediate},
        // Signed by others, each carrying the intermediate that issued its certificate.
        {"spatie+laravel-mobile-pass/tests/TestSupport/passes/PkPassReader/valid.pkpass", intact,
            verified},
        {"edutap-eu+edutap.wallet_apple/tests/data/generated_passes/basic_pass.pkpass", intact,
            verified},
        {"edutap-eu+edutap.wallet_apple/tests/data/generated_passes/eventticket.pkpass", intact,
            verified},
        {"undeaDD+BusinessWallet/StoreCard.pkpass", intact, verified},
        {"tomasmcguinness+dotnet-passbook/Passbook.Sample.Web/pass.pkpass", intact,
            {QStringLiteral("signature.not-detached")}},
        // pass.json changed after signing; the original manifest and signature are kept.
        {"ueman-passkit/sample_passes/generic_with_invalid_checksum.pkpass",
            {QStringLiteral("manifest.checksum-mismatch pass.json")}, verified},
        {"ueman-passkit/passkit_ui_example/coupon_folder.pkpass",
            {QStringLiteral("manifest.checksum-mismatch pass.json")}, wrongIntermediate},
        // The manifest was rewritten without one file, so the signature no longer matches.
        {"ueman-passkit/sample_passes/generic_with_missing_checksum.pkpass",
            {QStringLiteral("manifest.checksum-mismatch pass.json"),
                QStringLiteral("manifest.unlisted-file thumbnail@2x.png")},
            {QStringLiteral("signature.mismatch")}},
        // Templates and unpacked folders zipped without manifest or signature.
        {"jpasskit/coupons.pkpass", unsigned_, noSignature},
        {"pass-js/BoardingPass.pkpass", unsigned_, noSignature},
        {"pass-js/Event.pkpass", unsigned_, noSignature},
        {"passkit-generator/exampleBooking.pkpass", unsigned_, noSignature},
        {"passkit-generator/examplePass.pkpass", unsigned_, noSignature},
        {"passkit-generator/glowTime.pkpass", unsigned_, noSignature},
        {"passkit-generator/posterEventTicketWithAdmissionLevel.pkpass", unsigned_, noSignature},
        {"passkit-generator/posterEventTicketWithNewSeats.pkpass", unsigned_, noSignature},
        {"passkit-generator/posterEventTicketWithUpcomingEvents.pkpass", unsigned_, noSignature},
        {"passkit-generator/semanticBoardingPass.pkpass", unsigned_, noSignature},
    };
    for (const auto &expected : expectations) {
        QTest::newRow(expected.path) << folder.filePath(QString::fromLatin1(expected.path))
                                     << expected.manifest << expected.signature;
    }
}

void tst_PassChecker::realWorld()
{
    QFETCH(QString, path);
    QFETCH(QStringList, manifestFindings);
    QFETCH(QStringList, signatureFindings);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QList<CheckFinding> findings = PassChecker().check(file.readAll());
    QStringList manifest;
    QStringList signature;
    // Findings about the manifest and the signature are kept and others are ignored, so faults in
    // the content of these passes do not fail the test.
    for (const CheckFinding &finding : findings) {
        if (finding.identifier().startsWith(QLatin1String("manifest.")))
            manifest.append(finding.identifier() + u' ' + finding.entry());
        else if (finding.identifier().startsWith(QLatin1String("signature.")))
            signature.append(finding.identifier());
        QVERIFY(!finding.message().isEmpty());
    }
    manifest.sort();
    QCOMPARE(manifest, manifestFindings);
    QCOMPARE(signature, signatureFindings);
}

// isSigned says that a signature entry exists, even a damaged one; verified says that it also
// holds for the package. The unsigned row is the only one where isSigned is false.
void tst_PassChecker::verifySignature_data()
{
    QTest::addColumn<Mutation>("mutation");
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<bool>("verified");
    const auto row = [](const char *name, const Mutation &mutation, bool isSigned, bool verified) {
        QTest::newRow(name) << mutation << isSigned << verified;
    };

    row(
        "sound", [](TestPackage &) {}, true, true);
    // A missing description is a fault of the pass itself. The manifest and signature cover the
    // pass as it is, so the signature still verifies.
    row(
        "fault of the content only",
        [](TestPackage &p) { p.pass.remove(QStringLiteral("description")); }, true, true);
    row(
        "unsigned", [](TestPackage &p) { p.withSignature = false; }, false, false);
    // What cannot be read, or is read by another name, never verifies.
    row(
        "damaged signature",
        [](TestPackage &p) {
            p.signatureOptions = {false, true, {}};
        },
        true, false);
    row(
        "damaged manifest",
        [](TestPackage &p) {
            p.manifestOptions = {false, true, {}};
        },
        true, false);
    // The first pass.json is signed and correct, but a reader might pick the second one, so two
    // entries of that name rule out verification.
    row(
        "second pass.json after the signed one",
        [](TestPackage &p) {
            p.addRawEntries = [](ZipWriter &zip) {
                zip.addFile(QStringLiteral("pass.json"), jsonBytes(genericPass()));
            };
        },
        true, false);
    row(
        "absolute pass.json beside the signed one",
        [](TestPackage &p) {
            p.addRawEntries = [](ZipWriter &zip) {
                zip.addFile(QStringLiteral("/pass.json"), jsonBytes(genericPass()));
            };
        },
        true, false);
    // The manifest is properly signed but says nothing about pass.json, so the signature does not
    // vouch for the pass.
    row(
        "pass.json not in the manifest",
        [](TestPackage &p) {
            p.editManifest = [](QJsonObject &m) { m.remove(QStringLiteral("pass.json")); };
        },
        true, false);
    // The signer's identity is known only as far as pass.json and the certificate agree.
    row(
        "no team in pass.json",
        [](TestPackage &p) { p.pass.remove(QStringLiteral("teamIdentifier")); }, true, false);
    row(
        "certificate for another team",
        [](TestPackage &p) {
            static const auto other = authority().issue(passTypeId, QStringLiteral("OTHERTEAM1"));
            p.signer = other.get();
        },
        true, false);
}

// The narrow check finds what the whole check finds about the archive, manifest and signature.
void tst_PassChecker::verifySignature()
{
    QFETCH(Mutation, mutation);
    QFETCH(bool, isSigned);
    QFETCH(bool, verified);
    TestPackage package;
    mutation(package);
    // Built once so that verifySignature() and check() judge identical bytes.
    const QByteArray bytes = package.build();

    const PassSignature signature = checker().verifySignature(bytes);
    QCOMPARE(signature.isSigned(), isSigned);
    QCOMPARE(signature.isVerified(), verified);
    // The identity is given out only together with a verified signature. Otherwise both strings
    // are empty, even if the certificate names a pass type and a team.
    QCOMPARE(signature.passTypeIdentifier(), verified ? passTypeId : QString());
    QCOMPARE(signature.teamIdentifier(), verified ? teamId : QString());
    const QStringList all = identifiers(checker().check(bytes));
    // The comparison goes one way: each finding of the narrow check must also come from the full
    // one, which may have more, for instance about the content of the pass.
    for (const QString &identifier : identifiers(signature.findings()))
        QVERIFY2(all.contains(identifier), qPrintable(identifier));
}

// Supplies main(). The moc output is included after it because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_MAIN(tst_PassChecker)
#include "tst_passchecker.moc"
