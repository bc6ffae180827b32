// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "stringsfile_p.h"

#include <QtCore/QStringDecoder>

namespace Tessary {

namespace {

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
    // The last digit stands at backslash + 5, so an escape at index 0 needs at least six
    // characters.
    if (backslash + 5 >= text.size())
        return -1;
    int unit = 0;
    for (qsizetype i = backslash + 2; i < backslash + 6; ++i) {
        const int digit = hexDigit(text.at(i));
        if (digit < 0)
            return -1;
        // The digits of "00e9" take unit through 0, 0 and 14 to 233.
        unit = unit * 16 + digit;
    }
    return unit;
}

} // namespace

// The byte-order mark decides; without one, the zero byte of an ASCII character in UTF-16
// gives the byte order away, and everything else is UTF-8.
QString decodeStringsFile(QByteArrayView bytes, bool *ok)
{
    // Gives -1 past the end, which equals no byte value, so short input fails the tests below and
    // empty input stays UTF-8.
    const auto byte
        = [&bytes](qsizetype i) { return i < bytes.size() ? int(uchar(bytes.at(i))) : -1; };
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
    // The conversion to QString runs the decoder, so hasError() has an answer only after this
    // line.
    QString text = decoder(bytes);
    if (ok)
        *ok = !decoder.hasError();
    return text;
}

qsizetype unescapeInPlace(QChar *text, qsizetype from, qsizetype to, qsizetype out)
{
    const QStringView raw(text + from, to - from);
    const qsizetype size = raw.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = raw[i];
        // A backslash that ends the range has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == size) {
            text[out++] = c;
            continue;
        }
        const QChar next = raw[i + 1];
        switch (next.unicode()) {
        case u'\\':
            text[out++] = u'\\';
            break;
        case u'"':
            text[out++] = u'"';
            break;
        case u'n':
            text[out++] = u'\n';
            break;
        case u'r':
            text[out++] = u'\r';
            break;
        case u't':
            text[out++] = u'\t';
            break;
        case u'u':
        case u'U':
            if (const int unit = unicodeEscape(raw, i); unit >= 0) {
                text[out++] = QChar(char16_t(unit));
                // With the ++i below and the loop's own step, this moves past all six characters
                // of the escape.
                i += 4;
                break;
            }
            Q_FALLTHROUGH();
        default:
            text[out++] = c;
            text[out++] = next;
            break;
        }
        ++i;
    }
    // One past the last character written: a\nb, four characters from 0 with out at 0, returns 3.
    return out;
}

} // namespace Tessary
