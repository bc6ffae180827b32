// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QStringView>

namespace Tessary {

// The text of a pass.strings file in the encoding its first bytes give away; *ok (when given)
// is false when the bytes are not valid in that encoding.
QString decodeStringsFile(QByteArrayView bytes, bool *ok = nullptr);

// Unescapes text[from, to) to text[out, ...) and returns where it ends. out <= from, and no
// escape makes a text longer, so every character is read before anything is written over it.
qsizetype unescapeInPlace(QChar *text, qsizetype from, qsizetype to, qsizetype out);

// Where one entry's key and value stand in the text, between their quotes and still escaped.
struct StringsEntry
{
    qsizetype keyBegin = 0;
    qsizetype keyEnd = 0;
    qsizetype valueBegin = 0;
    qsizetype valueEnd = 0;
};

// Finds the "key" = "value"; entries of a strings file, with white space and C comments
// between them. A reader goes by the quoted strings alone, as wallets do, and stops at the
// first that is not closed or an empty key; a checker wants the whole grammar and the place
// of the first fault. Every character of a file passes through here, so it reads by index.
class StringsTokenizer
{
public:
    enum Mode { Lenient, Strict };

    StringsTokenizer(const QChar *text, qsizetype size, Mode mode)
        : m_chars(reinterpret_cast<const char16_t *>(text))
        , m_size(size)
        , m_mode(mode)
    { }

    // The next entry; false at the end of the text, or at a fault (see error()).
    bool next(StringsEntry *entry)
    {
        return m_mode == Strict ? nextStrict(entry) : nextLenient(entry);
    }
    // In strict mode, why the text does not parse, with the line; empty when it does.
    QString error() const { return m_error; }

private:
    bool nextLenient(StringsEntry *entry)
    {
        const qsizetype keyOpen = openingMark(m_pos);
        const qsizetype keyClose = keyOpen < 0 ? -1 : closingMark(keyOpen + 1);
        if (keyClose < 0 || keyClose == keyOpen + 1)
            return false;
        const qsizetype valueOpen = openingMark(keyClose + 2);
        const qsizetype valueClose = valueOpen < 0 ? -1 : closingMark(valueOpen + 1);
        if (valueClose < 0)
            return false;
        *entry = {keyOpen + 1, keyClose, valueOpen + 1, valueClose};
        m_pos = valueClose + 1;
        return true;
    }

    bool nextStrict(StringsEntry *entry)
    {
        if (!skipSpace())
            return false;
        StringsEntry found;
        if (!quoted(&found.keyBegin, &found.keyEnd) || !expect(u'=')
            || !quoted(&found.valueBegin, &found.valueEnd) || !expect(u';'))
            return false;
        *entry = found;
        return true;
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
                const qsizetype end = lineEnd(p + 2);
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

    qsizetype lineEnd(qsizetype p) const { return QStringView(m_chars, m_size).indexOf(u'\n', p); }

    // Skips white space and comments; false at the end of the text or at an open comment.
    bool skipSpace()
    {
        while (m_pos < m_size) {
            const char16_t c = m_chars[m_pos];
            const bool comment = c == u'/' && m_pos + 1 < m_size;
            if (QChar::isSpace(c)) {
                ++m_pos;
            } else if (comment && m_chars[m_pos + 1] == u'/') {
                const qsizetype end = lineEnd(m_pos + 2);
                m_pos = end < 0 ? m_size : end + 1;
            } else if (comment && m_chars[m_pos + 1] == u'*') {
                const qsizetype end = commentEnd(m_pos + 2);
                if (end < 0)
                    return fail(QStringLiteral("a comment is not closed"));
                m_pos = end + 2;
            } else {
                return true;
            }
        }
        return false;
    }

    bool expect(char16_t wanted)
    {
        if (skipSpace() && m_chars[m_pos] == wanted) {
            ++m_pos;
            return true;
        }
        return fail(QStringLiteral("expected \"%1\"").arg(QChar(wanted)));
    }

    bool quoted(qsizetype *begin, qsizetype *end)
    {
        if (!skipSpace() || m_chars[m_pos] != u'"')
            return fail(QStringLiteral("expected a quoted string"));
        const qsizetype close = closingMark(m_pos + 1);
        if (close < 0) {
            m_pos = m_size;
            return fail(QStringLiteral("a quoted string is not closed"));
        }
        *begin = m_pos + 1;
        *end = close;
        m_pos = close + 1;
        return true;
    }

    bool fail(const QString &reason)
    {
        if (m_error.isEmpty()) {
            const qsizetype line = QStringView(m_chars, qMin(m_pos, m_size)).count(u'\n') + 1;
            m_error = reason + QStringLiteral(" on line %1").arg(line);
        }
        return false;
    }

    const char16_t *m_chars;
    qsizetype m_size;
    Mode m_mode;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace Tessary
