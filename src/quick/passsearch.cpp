// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passsearch_p.h"

#include <Tessary/field.h>
#include <Tessary/pass.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <algorithm>

namespace Tessary::Quick {

namespace {

// "Café" and "CAFE" both become "cafe": the compatibility decomposition splits the accents
// off, and they are dropped.
QString folded(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            kept.append(c);
    }
    // Case is folded last, on text already stripped of its marks; stored and typed words both come
    // through here, so they compare byte for byte.
    return kept.toCaseFolded();
}

void addWords(QStringView text, QSet<QByteArray> *words)
{
    for (QByteArray &word : searchWords(text))
        words->insert(std::move(word));
}

// Strings under the semantic keys that name something: eventName, venueName, performerNames,
// passengerName (its name components) and the like.
void addNames(const QJsonValue &value, bool named, QSet<QByteArray> *words)
{
    // A string counts only below a key that ends in Name or Names; a bare string at the top, where
    // named is false, adds nothing.
    if (value.isString() && named) {
        addWords(value.toString(), words);
    } else if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            addNames(element, named, words);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const bool isName = it.key().endsWith(QLatin1String("Name"))
                || it.key().endsWith(QLatin1String("Names"));
            // The flag is inherited and never cleared further down: {"passengerName": {"prefix":
            // "Dr"}} adds "dr" although "prefix" itself names nothing.
            addNames(it.value(), named || isName, words);
        }
    }
}

} // namespace

QList<QByteArray> searchWords(QStringView text)
{
    QList<QByteArray> words;
    const QString fold = folded(text);
    qsizetype start = -1;
    // The index runs one past the end so that a word touching the end is closed too: in "gate 12"
    // the step at 7 appends "12", begun at 5. The size test must stay ahead of at().
    for (qsizetype i = 0; i <= fold.size(); ++i) {
        const bool inWord = i < fold.size() && fold.at(i).isLetterOrNumber();
        if (inWord && start < 0)
            start = i;
        if (!inWord && start >= 0) {
            words.append(QStringView(fold).mid(start, i - start).toUtf8());
            start = -1;
        }
    }
    return words;
}

QByteArray searchText(const Pass &pass)
{
    QSet<QByteArray> words;
    addWords(pass.organizationName(), &words);
    addWords(pass.description(), &words);
    addWords(pass.logoText(), &words);
    const QList<Field> fields = pass.fields();
    for (const Field &field : fields) {
        addWords(field.label(), &words);
        addWords(field.valueDisplayString(), &words);
    }
    addNames(pass.semanticTags(), false, &words);
    // A QSet has no fixed order, so sorting makes equal sets of words give equal bytes.
    QList<QByteArray> sorted(words.begin(), words.end());
    std::sort(sorted.begin(), sorted.end());
    // Words hold letters and numbers only, so no searched word can match across a line feed into
    // the next word.
    return sorted.join('\n');
}

bool matchesAll(const QByteArray &text, const QList<QByteArray> &words)
{
    // Matching is by substring, so "caf" finds "cafe". The words must come folded from
    // searchWords(); an empty list, as from "--", matches every text.
    return std::all_of(words.cbegin(), words.cend(),
        [&text](const QByteArray &word) { return text.contains(word); });
}

} // namespace Tessary::Quick
