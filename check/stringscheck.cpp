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
QString unescaped(QStringView raw)
{
    QString text = raw.toString();
    text.truncate(unescapeInPlace(text.data(), 0, text.size(), 0));
    return text;
}

// The strings-file grammar: "key" = "value"; entries, with white space and C comments.
class StringsParser
{
public:
    explicit StringsParser(const QString &text)
        : m_text(text)
    { }

    // Collects the keys that are among the wanted texts; false, with error(), when the text
    // does not parse. Other keys are not kept, so big files cost little memory.
    bool parse(const QSet<QString> &wanted, QSet<QString> *keys)
    {
        while (skipSpace()) {
            QString key;
            if (!quotedString(&key) || !expect(u'=') || !skipQuotedString() || !expect(u';'))
                return false;
            if (wanted.contains(key))
                keys->insert(key);
        }
        return m_error.isEmpty();
    }
    QString error() const { return m_error; }

private:
    // Skips white space and comments; false at the end of the text or at an open comment.
    bool skipSpace()
    {
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (c.isSpace()) {
                ++m_pos;
            } else if (QStringView(m_text).mid(m_pos, 2) == QLatin1String("//")) {
                const qsizetype end = m_text.indexOf(u'\n', m_pos);
                m_pos = end < 0 ? m_text.size() : end + 1;
            } else if (QStringView(m_text).mid(m_pos, 2) == QLatin1String("/*")) {
                const qsizetype end = m_text.indexOf(QLatin1String("*/"), m_pos + 2);
                if (end < 0)
                    return fail(QStringLiteral("a comment is not closed"));
                m_pos = end + 2;
            } else {
                return true;
            }
        }
        return false;
    }
    bool expect(QChar wanted)
    {
        if (skipSpace() && m_text.at(m_pos) == wanted) {
            ++m_pos;
            return true;
        }
        return fail(QStringLiteral("expected \"%1\"").arg(wanted));
    }
    bool quotedString(QString *result)
    {
        if (!skipSpace())
            return fail(QStringLiteral("expected a quoted string"));
        const qsizetype start = m_pos + 1;
        if (!skipQuotedString())
            return false;
        *result = unescaped(QStringView(m_text).sliced(start, m_pos - 1 - start));
        return true;
    }
    // Moves past a quoted string; its text is not needed.
    bool skipQuotedString()
    {
        if (!skipSpace() || m_text.at(m_pos) != u'"')
            return fail(QStringLiteral("expected a quoted string"));
        for (++m_pos; m_pos < m_text.size(); ++m_pos) {
            const QChar c = m_text.at(m_pos);
            if (c == u'"') {
                ++m_pos;
                return true;
            }
            if (c == u'\\' && ++m_pos >= m_text.size())
                break;
        }
        return fail(QStringLiteral("a quoted string is not closed"));
    }
    bool fail(const QString &reason)
    {
        if (m_error.isEmpty()) {
            const qsizetype line = QStringView(m_text).left(m_pos).count(u'\n') + 1;
            m_error = reason + QStringLiteral(" on line %1").arg(line);
        }
        return false;
    }

    const QString &m_text;
    qsizetype m_pos = 0;
    QString m_error;
};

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
        for (const char *group : fieldGroupKeys) {
            const QJsonArray fields = object.value(QLatin1String(group)).toArray();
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
                QStringLiteral("The strings file is not valid in the encoding its first bytes "
                               "show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)"));
            continue;
        }
        StringsParser parser(text);
        QSet<QString> keys;
        if (!parser.parse(texts, &keys)) {
            findings.error("strings.syntax", name, QString(),
                QStringLiteral("The strings file does not parse: ") + parser.error());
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
                    QStringLiteral("The text is translated in another language "
                                   "but not here"));
        }
    }
}

} // namespace Tessary
