// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "messagecatalog_p.h"
#include "logging_p.h"
#include "pass_p.h"

#include <QtCore/QLocale>
#include <QtCore/QStringDecoder>

namespace Tessary {

namespace {

// The byte-order mark decides; without one, the zero byte of an ASCII character in UTF-16
// gives the byte order away, and everything else is UTF-8.
QString decodeStrings(const QByteArray &bytes)
{
    const auto byte = [&bytes](qsizetype i) { return uchar(bytes.at(i)); };
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    if (byte(0) == 0xFE && byte(1) == 0xFF)
        encoding = QStringConverter::Utf16BE;
    else if (byte(0) == 0xFF && byte(1) == 0xFE)
        encoding = QStringConverter::Utf16LE;
    else if (byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF)
        encoding = QStringConverter::Utf8;
    else if (byte(0) == 0)
        encoding = QStringConverter::Utf16BE;
    else if (byte(1) == 0)
        encoding = QStringConverter::Utf16LE;
    // The decoder drops a leading byte-order mark of its encoding.
    QStringDecoder decoder(encoding);
    return decoder(bytes);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The code unit of "\uXXXX" starting at the backslash, or -1.
int unicodeEscape(QStringView text, qsizetype backslash)
{
    if (backslash + 5 >= text.size())
        return -1;
    int unit = 0;
    for (qsizetype i = backslash + 2; i < backslash + 6; ++i) {
        const int digit = hexDigit(text.at(i));
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// Writes into a string of the raw length: no escape makes the text longer.
QString unescape(QStringView raw)
{
    QString result(raw.size(), Qt::Uninitialized);
    QChar *out = result.data();
    const QChar *const begin = out;
    const qsizetype size = raw.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = raw[i];
        if (c != u'\\' || i + 1 == size) {
            *out++ = c;
            continue;
        }
        const QChar next = raw[i + 1];
        switch (next.unicode()) {
        case u'\\':
            *out++ = u'\\';
            break;
        case u'"':
            *out++ = u'"';
            break;
        case u'n':
            *out++ = u'\n';
            break;
        case u'r':
            *out++ = u'\r';
            break;
        case u't':
            *out++ = u'\t';
            break;
        case u'u':
        case u'U':
            if (const int unit = unicodeEscape(raw, i); unit >= 0) {
                *out++ = QChar(char16_t(unit));
                i += 4;
                break;
            }
            Q_FALLTHROUGH();
        default:
            *out++ = c;
            *out++ = next;
            break;
        }
        ++i;
    }
    if (out - begin < size)
        result.truncate(out - begin);
    return result;
}

// Quoted strings are all the grammar there is; a backslash hides the character after it.
// Every character of the file passes through here, so it is read by index, not by view.
class StringsScanner
{
public:
    explicit StringsScanner(QStringView text)
        : m_text(text)
        , m_chars(text.utf16())
        , m_size(text.size())
    { }

    void scan(MessageCatalog &catalog) const
    {
        qsizetype p = 0;
        while (p < m_size && !catalog.isFull()) {
            const qsizetype keyOpen = openingMark(p);
            const qsizetype keyClose = keyOpen < 0 ? -1 : closingMark(keyOpen + 1);
            if (keyClose < 0 || keyClose == keyOpen + 1)
                return;
            const qsizetype valueOpen = openingMark(keyClose + 2);
            const qsizetype valueClose = valueOpen < 0 ? -1 : closingMark(valueOpen + 1);
            if (valueClose < 0)
                return;
            catalog.insert(
                unescape(between(keyOpen, keyClose)), unescape(between(valueOpen, valueClose)));
            p = valueClose + 1;
        }
    }

private:
    QStringView between(qsizetype open, qsizetype close) const
    {
        return m_text.mid(open + 1, close - open - 1);
    }

    qsizetype closingMark(qsizetype p) const
    {
        for (; p < m_size; ++p) {
            if (m_chars[p] == u'\\')
                ++p;
            else if (m_chars[p] == u'"')
                return p;
        }
        return -1;
    }

    // Like closingMark, but comments between entries may quote words of their own.
    qsizetype openingMark(qsizetype p) const
    {
        while (p < m_size) {
            const char16_t c = m_chars[p];
            if (c == u'"')
                return p;
            if (c == u'\\') {
                p += 2;
                continue;
            }
            if (c == u'/' && p + 1 < m_size && m_chars[p + 1] == u'*') {
                const qsizetype end = commentEnd(p + 2);
                if (end < 0)
                    return -1;
                p = end + 2;
                continue;
            }
            if (c == u'/' && p + 1 < m_size && m_chars[p + 1] == u'/') {
                const qsizetype end = m_text.indexOf(u'\n', p + 2);
                if (end < 0)
                    return -1;
                p = end + 1;
                continue;
            }
            ++p;
        }
        return -1;
    }

    // The "*/" from p on, or -1.
    qsizetype commentEnd(qsizetype p) const
    {
        for (; p + 1 < m_size; ++p) {
            if (m_chars[p] == u'*' && m_chars[p + 1] == u'/')
                return p;
        }
        return -1;
    }

    QStringView m_text;
    const char16_t *m_chars;
    qsizetype m_size;
};

QStringList interfaceLanguages()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    return QLocale().uiLanguages(QLocale::TagSeparator::Dash);
#else
    return QLocale().uiLanguages();
#endif
}

} // namespace

void MessageCatalog::insert(QString key, QString message)
{
    if (isFull() && !m_messages.contains(key))
        return;
    // A copy of the kept part, so that the cut-off rest is not held on to.
    if (message.size() > maximumMessageLength)
        message = message.left(maximumMessageLength);
    m_messages.emplace(std::move(key), std::move(message));
}

void PassPrivate::loadMessages()
{
    for (const QString &tag : interfaceLanguages()) {
        const qsizetype dash = tag.indexOf(u'-');
        // "pt-BR" has no folder of its own here: "pt.lproj" serves it
        const QString language = dash > 0 ? tag.left(dash) : tag;
        if (parseMessages(language + QLatin1String(".lproj")))
            return;
    }
    parseMessages(QStringLiteral("en.lproj"));
}

bool PassPrivate::parseMessages(const QString &folderName)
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
    const std::optional<QByteArray> bytes = file->readAll();
    if (!bytes || bytes->size() < 4)
        return false;
    const QString text = decodeStrings(*bytes);
    auto loaded = std::make_shared<MessageCatalog>();
    StringsScanner(text).scan(*loaded);
    if (loaded->isEmpty())
        return false;
    catalog = std::move(loaded);
    return true;
}

} // namespace Tessary
