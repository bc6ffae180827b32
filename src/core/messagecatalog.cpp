// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "messagecatalog_p.h"
#include "loadbudget_p.h"
#include "logging_p.h"
#include "pass_p.h"
#include "stringsfile_p.h"

#include <QtCore/QLocale>

namespace Tessary {

namespace {

// Each key and translation is unescaped to the front of the text, behind the ones before it;
// the tokenizer only reads ahead of what is written. Calls insert(keyOffset, keySize,
// messageOffset, messageSize) for each entry while it returns true; returns the length of the
// unescaped texts at the front.
template<typename Insert>
qsizetype scanStrings(QChar *text, qsizetype size, Insert insert)
{
    StringsTokenizer tokenizer(text, size, StringsTokenizer::Lenient);
    qsizetype out = 0;
    StringsEntry entry;
    while (tokenizer.next(&entry)) {
        const qsizetype key = out;
        out = unescapeInPlace(text, entry.keyBegin, entry.keyEnd, out);
        const qsizetype message = out;
        out = unescapeInPlace(text, entry.valueBegin, entry.valueEnd, out);
        // The cut-off rest of a long translation is written over by the entries after it.
        out = qMin(out, message + MessageCatalog::maximumMessageLength);
        if (!insert(key, message - key, message, out - message))
            break;
    }
    return out;
}

QStringList interfaceLanguages()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    return QLocale().uiLanguages(QLocale::TagSeparator::Dash);
#else
    return QLocale().uiLanguages();
#endif
}

} // namespace

MessageCatalog::MessageCatalog(QString text)
    : m_texts(std::move(text))
{
    const qsizetype size = scanStrings(m_texts.data(), m_texts.size(),
        [this](qsizetype key, qsizetype keySize, qsizetype message, qsizetype messageSize) {
            m_messages.insert(QStringView(m_texts.constData() + key, keySize),
                QStringView(m_texts.constData() + message, messageSize));
            return m_messages.size() < maximumCount;
        });
    keepOnlyTexts(size);
}

// Gives back the room of the comments and escapes. Should the shrunk texts move, every view
// is moved along by the same distance.
void MessageCatalog::keepOnlyTexts(qsizetype size)
{
    const auto address = [](const QChar *data) { return reinterpret_cast<quintptr>(data); };
    const quintptr before = address(m_texts.constData());
    m_texts.truncate(size);
    m_texts.squeeze();
    const QChar *after = m_texts.constData();
    if (address(after) == before)
        return;
    const auto moved = [&](QStringView view) {
        return QStringView(after + (address(view.data()) - before) / sizeof(QChar), view.size());
    };
    QHash<QStringView, QStringView> messages;
    messages.reserve(m_messages.size());
    for (auto it = m_messages.cbegin(); it != m_messages.cend(); ++it)
        messages.insert(moved(it.key()), moved(it.value()));
    m_messages = std::move(messages);
}

QStringList PassPrivate::languageFolderCandidates()
{
    // "en-US", "en" and the fallback all lead to "en.lproj": each folder is named once
    QStringList folders;
    const auto add = [&folders](const QString &folderName) {
        if (!folders.contains(folderName))
            folders.append(folderName);
    };
    for (const QString &tag : interfaceLanguages()) {
        const qsizetype dash = tag.indexOf(u'-');
        // "pt-BR" has no folder of its own here: "pt.lproj" serves it
        add((dash > 0 ? tag.left(dash) : tag) + QLatin1String(".lproj"));
    }
    add(QStringLiteral("en.lproj"));
    return folders;
}

void PassPrivate::loadMessages(LoadBudget *budget)
{
    const QStringList candidates = languageFolderCandidates();
    for (const QString &folderName : candidates) {
        if (parseMessages(folderName, budget)) {
            languageFolder = folderName;
            return;
        }
    }
    const ZipDirectory *root = archive->rootDirectory();
    for (const QString &folderName : candidates) {
        const ZipEntry *entry = root->entry(folderName);
        if (entry && entry->isDirectory()) {
            languageFolder = folderName;
            return;
        }
    }
}

bool PassPrivate::parseMessages(const QString &folderName, LoadBudget *budget)
{
    const ZipEntry *folder = archive->rootDirectory()->entry(folderName);
    const ZipDirectory *directory = folder ? folder->toDirectory() : nullptr;
    const ZipFile *file = directory ? directory->file(QStringLiteral("pass.strings")) : nullptr;
    if (!file)
        return false;
    if (file->size() > quint64(MessageCatalog::maximumFileSize)) {
        qCWarning(lcPass) << "Ignoring" << folderName << "pass.strings: larger than"
                          << MessageCatalog::maximumFileSize << "bytes";
        return false;
    }
    if (budget && !budget->take(file->size()))
        return false;
    const std::optional<QByteArray> bytes = file->readAll();
    if (!bytes || bytes->size() < 4)
        return false;
    auto loaded = std::make_shared<const MessageCatalog>(decodeStringsFile(*bytes));
    if (loaded->isEmpty())
        return false;
    catalog = std::move(loaded);
    return true;
}

} // namespace Tessary
