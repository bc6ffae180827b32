// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "checks_p.h"
#include "findinglist_p.h"
#include "packagecontents_p.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QSet>

namespace Tessary {

namespace {

// Far more than the largest manifest of a real package; parsing stays cheap.
constexpr qsizetype maximumManifestSize = 1024 * 1024;

// The manifest cannot hold its own checksum, and the signature is made over the finished manifest.
// checkManifest() uses this both ways: listing either name is an error, and leaving it out is not.
bool isUnlisted(const QString &name)
{
    return name == manifestName || name == signatureName;
}

// The text of a JSON string token, quotes included.
QString stringToken(QByteArrayView token)
{
    // Without a backslash there is nothing to decode, so cutting off the two quotes is enough: the
    // 7 bytes of "a.png" with its quotes give the 5 between them. The token must include both
    // quotes.
    if (!token.contains('\\'))
        return QString::fromUtf8(token.sliced(1, token.size() - 2));
    const QByteArray array = '[' + token.toByteArray() + ']';
    return QJsonDocument::fromJson(array).array().at(0).toString();
}

// The names the top-level object holds more than once, which the JSON reader folds into one.
// The bytes have already parsed as an object.
QStringList duplicateKeys(const QByteArray &bytes)
{
    QSet<QString> seen;
    QSet<QString> reported;
    QStringList duplicates;
    int depth = 0;
    // True only where the next string at depth 1 is a key. In {"a":"x","a":"y"} the brace sets it,
    // the first "a" clears it, so "x" is passed over, and the comma sets it again for the second
    // "a".
    bool expectKey = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '"') {
            const qsizetype start = i;
            // Runs to the closing quote, stepping over the character after a backslash so that an
            // escaped quote does not end the string. Braces and commas inside strings therefore
            // never reach the branches below.
            for (++i; i < bytes.size() && bytes.at(i) != '"'; ++i) {
                if (bytes.at(i) == '\\')
                    ++i;
            }
            if (depth != 1 || !expectKey)
                continue;
            expectKey = false;
            const QString key = stringToken(QByteArrayView(bytes).sliced(start, i + 1 - start));
            // The second set keeps a name that occurs three times or more from being returned
            // twice.
            if (!seen.contains(key))
                seen.insert(key);
            else if (!reported.contains(key)) {
                reported.insert(key);
                duplicates.append(key);
            }
        } else if (c == '{' || c == '[') {
            ++depth;
            expectKey = depth == 1 && c == '{';
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectKey = true;
        }
    }
    return duplicates;
}

} // namespace

// Compares in both directions: first each listed name against the package, then each readable file
// against the list. A manifest that is missing, too large or no object ends the check with one
// error, so that not every file is reported as unlisted as well.
void checkManifest(const PackageContents &contents, FindingList &findings)
{
    if (!contents.contains(manifestName)) {
        // A manifest that cannot be read vouches for nothing, as if there were none.
        const QString message = contents.isSkipped(manifestName)
            ? CheckText::tr("manifest.json cannot be read, so the package counts as having none")
            : CheckText::tr("The package has no manifest.json");
        findings.error("manifest.missing", manifestName, QString(), message);
        return;
    }
    const QByteArray bytes = contents.file(manifestName);
    // Tested before parsing; a manifest of exactly 1048576 bytes is still read.
    if (bytes.size() > maximumManifestSize) {
        findings.error("manifest.too-large", manifestName, QString(),
            CheckText::tr("manifest.json has %1 bytes, too many for a manifest").arg(bytes.size()));
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Covers text that does not parse as well as valid JSON with an array on top; only the first
    // has a parser error to append.
    if (!document.isObject()) {
        findings.error("manifest.invalid", manifestName, QString(),
            CheckText::tr("manifest.json is not a JSON object")
                + (error.error != QJsonParseError::NoError
                        ? QStringLiteral(": ") + error.errorString()
                        : QString()));
        return;
    }
    const QJsonObject manifest = document.object();
    // Has to work on the bytes, because the parsed object holds one value per key. The checksum
    // comparison below sees just that value.
    for (const QString &name : duplicateKeys(bytes)) {
        findings.warning("manifest.duplicate-key", manifestName, name,
            CheckText::tr("The manifest lists this file more than once; a wallet may use either "
                          "checksum"));
    }
    for (auto it = manifest.begin(); it != manifest.end(); ++it) {
        const QString name = it.key();
        if (!it.value().isString()) {
            findings.error("manifest.invalid", manifestName, name,
                CheckText::tr("The checksum must be a string of 40 hexadecimal "
                              "digits"));
        } else if (isUnlisted(name) || (!contents.contains(name) && !contents.isSkipped(name))) {
            findings.error("manifest.unknown-file", manifestName, name,
                CheckText::tr("The manifest lists a file the package does not hold"));
        }
    }
    // Skipped entries are not among these names; they were reported while reading and have no
    // bytes to hash.
    for (const QString &name : contents.fileNames()) {
        if (isUnlisted(name))
            continue;
        const QJsonValue listed = manifest.value(name);
        if (listed.isUndefined()) {
            findings.error("manifest.unlisted-file", name, QString(),
                CheckText::tr("The file is not listed in manifest.json"));
            continue;
        }
        // Already reported as manifest.invalid by the loop above.
        if (!listed.isString())
            continue;
        const QByteArray actual
            = QCryptographicHash::hash(contents.file(name), QCryptographicHash::Sha1).toHex();
        // toHex() writes lower case, while a manifest may use either case for the same digits.
        if (listed.toString().compare(QLatin1String(actual), Qt::CaseInsensitive) != 0) {
            findings.error("manifest.checksum-mismatch", name, QString(),
                CheckText::tr("The SHA-1 of the file is %1, manifest.json says %2")
                    .arg(QLatin1String(actual), quoted(listed.toString())));
        }
    }
}

} // namespace Tessary
