// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "checks_p.h"
#include "findinglist_p.h"
#include "packagecontents_p.h"
#include "stringsfile_p.h"

#include <QtCore/QJsonArray>
#include <QtCore/QMap>
#include <QtCore/QSet>

namespace Tessary {

namespace {

// The key or value between the quotes, with its escapes resolved as the reader resolves them.
QString unescaped(const QString &text, qsizetype begin, qsizetype end)
{
    QString raw = text.sliced(begin, end - begin);
    raw.truncate(unescapeInPlace(raw.data(), 0, raw.size(), 0));
    return raw;
}

// The keys of the file that are among the wanted texts, or the reason it does not parse.
// Other keys are not kept, so big files cost little memory.
bool parseKeys(
    const QString &text, const QSet<QString> &wanted, QSet<QString> *keys, QString *error)
{
    StringsTokenizer tokenizer(text.constData(), text.size(), StringsTokenizer::Strict);
    StringsEntry entry;
    while (tokenizer.next(&entry)) {
        const QString key = unescaped(text, entry.keyBegin, entry.keyEnd);
        if (wanted.contains(key))
            keys->insert(key);
    }
    *error = tokenizer.error();
    return error->isEmpty();
}

void addText(const QJsonValue &value, QSet<QString> &texts)
{
    if (value.isString() && !value.toString().isEmpty())
        texts.insert(value.toString());
}

// The texts a wallet looks up in the strings files.
QSet<QString> localizableTexts(const QJsonObject &pass)
{
    QSet<QString> texts;
    for (const char *key : {"description", "organizationName", "logoText"})
        addText(pass.value(QLatin1String(key)), texts);
    for (const QLatin1String style : passStyleKeys) {
        const QJsonObject object = pass.value(style).toObject();
        for (const QLatin1String group : fieldGroupKeys) {
            const QJsonArray fields = object.value(group).toArray();
            for (const QJsonValue &field : fields) {
                for (const char *key : {"label", "value", "changeMessage"})
                    addText(field.toObject().value(QLatin1String(key)), texts);
            }
        }
    }
    return texts;
}

} // namespace

void checkStrings(const PackageContents &contents, const QJsonObject &pass, FindingList &findings)
{
    QStringList files;
    for (const QString &name : contents.fileNames()) {
        const QStringList parts = name.split(u'/');
        if (parts.size() == 2 && parts.at(0).endsWith(QLatin1String(".lproj"))
            && parts.at(1) == QLatin1String("pass.strings"))
            files.append(name);
    }
    // Translations are compared only between two files or more.
    const QSet<QString> texts = files.size() > 1 ? localizableTexts(pass) : QSet<QString>();
    // For each file, the texts of the pass that it translates.
    QMap<QString, QSet<QString>> keysByFile;
    for (const QString &name : std::as_const(files)) {
        bool decoded = false;
        const QString text = decodeStringsFile(contents.file(name), &decoded);
        if (!decoded) {
            findings.error("strings.undecodable", name, QString(),
                CheckText::tr("The strings file is not valid in the encoding its first bytes "
                              "show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)"));
            continue;
        }
        QSet<QString> keys;
        QString error;
        if (!parseKeys(text, texts, &keys, &error)) {
            findings.error("strings.syntax", name, QString(),
                CheckText::tr("The strings file does not parse: ") + error);
            continue;
        }
        keysByFile.insert(name, keys);
    }
    if (keysByFile.size() < 2)
        return;
    QSet<QString> anyLanguage;
    for (const QSet<QString> &keys : std::as_const(keysByFile))
        anyLanguage.unite(keys);
    QStringList sorted(anyLanguage.cbegin(), anyLanguage.cend());
    sorted.sort();
    for (const QString &text : std::as_const(sorted)) {
        for (auto it = keysByFile.cbegin(); it != keysByFile.cend(); ++it) {
            if (!it.value().contains(text))
                findings.warning("strings.missing-translation", it.key(), text,
                    CheckText::tr("The text is translated in another language "
                                  "but not here"));
        }
    }
}

} // namespace Tessary
