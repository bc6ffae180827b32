// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passmarkup_p.h"

#include "phonenumbers_p.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include <algorithm>
#include <vector>

namespace Tessary::PassMarkup {

namespace {

// Longer "tags" are text: it keeps the search for a tag's end short on hostile input.
constexpr qsizetype maximumTagLength = 1024;
// Counts the '&' and the ';' too. The longest character reference without leading zeros,
// "&#x10ffff;" or "&#1114111;", takes 10.
constexpr qsizetype maximumEntityLength = 12;
// Encoded, as it is handed on; longer links are refused.
constexpr qsizetype maximumLinkLength = 2048;

// A half-open range [start, end) of UTF-16 units in the searched text, with the target that
// safeLink() returned. The finders add a link just when its href is not empty and its range is
// clear of the links already there, which the copying loop in richTextFromPlain() relies on.
struct Link
{
    qsizetype start = 0;
    qsizetype end = 0;
    QString href;
};

// Serves both text and the double-quoted href attribute, so the quote has to be escaped as well: a
// bare one would end the attribute early.
void appendEscaped(QString &out, QChar c)
{
    switch (c.unicode()) {
    case u'&':
        out += QLatin1String("&amp;");
        break;
    case u'<':
        out += QLatin1String("&lt;");
        break;
    case u'>':
        out += QLatin1String("&gt;");
        break;
    case u'"':
        out += QLatin1String("&quot;");
        break;
    // Rich text turns every space but U+00A0 into a plain one as it reads it, and a line could
    // then break inside "9:30 PM": the narrow no-break spaces of dates and numbers become the
    // one it keeps.
    case 0x202f:
    case 0x2007:
        out += QLatin1String("&nbsp;");
        break;
    default:
        out += c;
    }
}

// Plain text as rich text: line breaks and runs of spaces stay as they are. It carries the
// character before across the pieces of one text.
class TextWriter
{
public:
    // Can be called piece by piece, since m_last lives on between calls. Within a piece the '\r'
    // of "\r\n" is dropped, so the pair gives one <br>.
    void text(QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                continue;
            if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator) {
                lineBreak();
                continue;
            }
            // The first space of a run stays plain, so a line can still break there, and the
            // others become no-break: "a", three spaces, "b" gives "a &nbsp;&nbsp;b".
            if (c == u' ' && m_last == u' ')
                m_out += QLatin1String("&nbsp;");
            else
                appendEscaped(m_out, c);
            // Holds the input character, not what was written for it, so a space written as &nbsp;
            // still counts as a space for the next one.
            m_last = c;
        }
    }
    void lineBreak()
    {
        m_out += QLatin1String("<br>");
        m_last = u' ';
    }
    // Written as it stands, without escaping, so pass fixed tags and no text from a pass. m_last
    // is left alone: a run of spaces that continues across a tag is still seen as one run.
    void markup(QLatin1String markup) { m_out += markup; }
    void linkStart(const QString &href)
    {
        m_out += QLatin1String("<a href=\"");
        for (const QChar c : href)
            appendEscaped(m_out, c);
        m_out += QLatin1String("\">");
    }
    QString result() const { return m_out; }
    void reserve(qsizetype size) { m_out.reserve(size); }

private:
    QString m_out;
    // A space at the start of a line is kept too.
    QChar m_last = u' ';
};

// Ranges that merely touch do not overlap: [0, 5) and [5, 9) can both be links.
bool overlaps(const Link &link, const std::vector<Link> &links)
{
    return std::any_of(links.cbegin(), links.cend(),
        [&](const Link &other) { return link.start < other.end && other.start < link.end; });
}

// Punctuation that ends a sentence, and a closing bracket the address did not open, are not
// part of it.
qsizetype trimmedEnd(QStringView text, qsizetype start, qsizetype end)
{
    static const QLatin1String trailing(".,;:!?'\"");
    // Goes round until nothing more comes off, as the two kinds can alternate. For "x/a_(b))." the
    // full stop goes first, then one bracket because there are two closing and one opening, and
    // "x/a_(b)" stays with its brackets balanced.
    while (end > start) {
        const QChar last = text.at(end - 1);
        if (trailing.contains(last)) {
            --end;
            continue;
        }
        const QStringView candidate = text.mid(start, end - start);
        if (last == u')' && candidate.count(u'(') < candidate.count(u')')) {
            --end;
            continue;
        }
        break;
    }
    return end;
}

void findAddresses(QStringView text, std::vector<Link> &links)
{
    static const QRegularExpression web(
        QStringLiteral("\\b(?:https?://|www\\.|mailto:|tel:)[^\\s<>\"]+"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression mail(QStringLiteral(
        "\\b[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}\\b"));
    // Web addresses go first, so the mail address inside a "mailto:" link or a web address
    // overlaps a link already found and is not linked a second time.
    for (const QRegularExpression *pattern : {&web, &mail}) {
        auto matches = pattern->globalMatch(text);
        while (matches.hasNext() && links.size() < std::size_t(maximumLinks)) {
            const QRegularExpressionMatch match = matches.next();
            Link link;
            link.start = match.capturedStart();
            // Trimmed before the href is made, so the shown link and its target cover the same
            // characters.
            link.end = trimmedEnd(text, link.start, match.capturedEnd());
            const QStringView found = text.mid(link.start, link.end - link.start);
            if (pattern == &mail)
                link.href = safeLink(QString(QLatin1String("mailto:") + found));
            else if (found.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
                link.href = safeLink(QString(QLatin1String("https://") + found));
            else
                link.href = safeLink(found);
            if (!link.href.isEmpty() && !overlaps(link, links))
                links.push_back(link);
        }
    }
}

QString regionOf(const QLocale &locale)
{
    // Some territories have a three-digit code, such as 001 for the world, or none at all. "ZZ" is
    // the CLDR code for an unknown region.
    const QString code = QLocale::territoryToCode(locale.territory());
    return code.size() == 2 ? code : QStringLiteral("ZZ");
}

bool isNumberJoiner(QChar c)
{
    return c == u'.' || c == u':' || c == u'/' || c == u'-';
}

// A candidate that holds a date ("07.05.80", "2026-12-24") or a time ("10:30"), that goes on
// one ("24.12." before "2026 09 15"), or that reads as an amount ("1.234.567", "€ 89 123456")
// is no phone number, whatever its digits would dial.
bool looksLikeDateTimeOrAmount(QStringView text, qsizetype start, qsizetype end)
{
    // The back references ask for the same separator twice, so "07.05.80" is a date and "07.05-80"
    // is not. The look-arounds refuse a piece of a longer chain: in "01.23.45.67.89" the first
    // three pairs are followed by ".6" and later pairs follow a digit and a dot, so the number can
    // still be linked.
    static const QRegularExpression dateOrTime(
        QStringLiteral("(?<!\\d)(?<!\\d[./-])(?:\\d{1,2}([./-])\\d{1,2}\\1\\d{2,4}"
                       "|\\d{4}([./-])\\d{1,2}\\2\\d{1,2})(?![./-]?\\d)|\\d:\\d\\d"));
    // Anchored at both ends, so the whole candidate must be the amount, optionally with decimals
    // as in "1.234.567,89". The first group cannot start with 0, which leaves a number such as
    // "030.123.456" alone.
    static const QRegularExpression groupedAmount(
        QStringLiteral("^[1-9]\\d{0,2}([.,])\\d{3}(?:\\1\\d{3})*(?:[.,]\\d{1,2})?$"));
    const QStringView candidate = text.mid(start, end - start);
    if (dateOrTime.match(candidate).hasMatch() || groupedAmount.match(candidate).hasMatch())
        return true;
    // Here the joiner and the digit must touch the candidate. In "24.12.2026 09 15" a candidate
    // starting at "2026" has '.' and then '2' before it, so it is refused. The index checks come
    // first because the candidate may lie at either end of the text.
    if (start >= 2 && isNumberJoiner(text.at(start - 1)) && text.at(start - 2).isDigit())
        return true;
    if (end + 1 < text.size() && isNumberJoiner(text.at(end)) && text.at(end + 1).isDigit())
        return true;
    // Unlike the joiners, a currency sign may stand apart from the number, on either side of it:
    // white space of any length is skipped first.
    qsizetype before = start;
    while (before > 0 && text.at(before - 1).isSpace())
        --before;
    qsizetype after = end;
    while (after < text.size() && text.at(after).isSpace())
        ++after;
    return (before > 0 && text.at(before - 1).category() == QChar::Symbol_Currency)
        || (after < text.size() && text.at(after).category() == QChar::Symbol_Currency);
}

void findPhoneNumbers(QStringView text, const QLocale &locale, std::vector<Link> &links)
{
    // findAddresses() stops at maximumLinks, so this is never negative. The addresses found before
    // use up the same allowance.
    const int room = maximumLinks - int(links.size());
    const QList<PhoneNumbers::Match> matches = PhoneNumbers::find(text, regionOf(locale), room);
    for (const PhoneNumbers::Match &match : matches) {
        Link link;
        link.start = match.start;
        link.end = match.start + match.length;
        if (looksLikeDateTimeOrAmount(text, link.start, link.end))
            continue;
        // The link dials the number in its international form, while the shown text stays as the
        // pass wrote it.
        link.href = safeLink(QString(QLatin1String("tel:") + match.e164));
        if (!link.href.isEmpty() && !overlaps(link, links))
            links.push_back(link);
    }
}

// Takes what stands between '&' and ';'. Names are matched with their case, so "AMP" is unknown.
// An empty result tells the callers to keep the '&' as text.
QString decodedEntity(QStringView entity)
{
    static const struct
    {
        QLatin1String name;
        char16_t character;
    } named[] = {{QLatin1String("amp"), u'&'}, {QLatin1String("lt"), u'<'},
        {QLatin1String("gt"), u'>'}, {QLatin1String("quot"), u'"'}, {QLatin1String("apos"), u'\''},
        {QLatin1String("nbsp"), 0xa0}};
    for (const auto &known : named) {
        if (entity == known.name)
            return QString(QChar(known.character));
    }
    if (entity.size() < 2 || entity.at(0) != u'#')
        return {};
    bool ok = false;
    const bool hex = entity.at(1) == u'x' || entity.at(1) == u'X';
    const uint code = entity.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    // Zero, surrogate halves and values past the end of Unicode are refused, so a reference such
    // as "&#xd83d;" cannot put half a pair into the text.
    if (!ok || code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return {};
    const char32_t character = code;
    // A character beyond U+FFFF becomes two UTF-16 units, so the result may be longer than one
    // QChar.
    return QString::fromUcs4(&character, 1);
}

// The entity at text[i] ("&amp;"), its decoded text and its length; an empty text when there
// is none.
QString entityAt(QStringView text, qsizetype i, qsizetype *length)
{
    const qsizetype limit = std::min(text.size(), i + maximumEntityLength);
    for (qsizetype j = i + 1; j < limit; ++j) {
        if (text.at(j) == u';') {
            *length = j - i + 1;
            return decodedEntity(text.mid(i + 1, j - i - 1));
        }
        // Stops at the first character that no entity can hold: in "A & B; C" the search ends at
        // the space and never reaches the semicolon. The length is set once a ';' is found, even
        // if the name is unknown, so callers must test the returned text first.
        if (!text.at(j).isLetterOrNumber() && text.at(j) != u'#')
            break;
    }
    return {};
}

// Decodes once, without reading its own output again: "&amp;lt;" becomes "&lt;", not "<".
QString decodedEntities(QStringView text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 0;
        const QString decoded = text.at(i) == u'&' ? entityAt(text, i, &length) : QString();
        if (decoded.isEmpty()) {
            result += text.at(i);
            continue;
        }
        result += decoded;
        // The loop adds the last one itself: for "&amp;" the index moves on by 4 here and by 1
        // there.
        i += length - 1;
    }
    return result;
}

// The length runs from '<' up to and including the end mark, and the other members count only when
// it is not 0. The name is in lower case and empty for comments and declarations. The href is
// decoded but not yet checked, so it must pass through safeLink() before it is written.
struct Tag
{
    qsizetype length = 0; // 0: not a tag
    QString name;
    bool closing = false;
    QString href;
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

// The attributes between a tag's name and its end; only href is kept.
QString hrefOf(QStringView attributes)
{
    qsizetype i = 0;
    const qsizetype n = attributes.size();
    // Each round reads one attribute, with or without a value, and the first href found is
    // returned, even an empty one. Other values are still read to their end, so that "href="
    // inside a quoted title is not taken for an attribute.
    while (i < n) {
        while (i < n && (attributes.at(i).isSpace() || attributes.at(i) == u'/'))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && !attributes.at(i).isSpace() && attributes.at(i) != u'='
            && attributes.at(i) != u'/')
            ++i;
        const QStringView name = attributes.mid(nameStart, i - nameStart);
        while (i < n && attributes.at(i).isSpace())
            ++i;
        QStringView value;
        if (i < n && attributes.at(i) == u'=') {
            ++i;
            while (i < n && attributes.at(i).isSpace())
                ++i;
            if (i < n && (attributes.at(i) == u'"' || attributes.at(i) == u'\'')) {
                const QChar quote = attributes.at(i);
                const qsizetype end = attributes.indexOf(quote, i + 1);
                // Without a closing quote the value runs to the end of the attributes. The index
                // may then pass n by one, which ends the loop.
                const qsizetype valueEnd = end < 0 ? n : end;
                value = attributes.mid(i + 1, valueEnd - i - 1);
                i = valueEnd + 1;
            } else {
                const qsizetype valueStart = i;
                // An unquoted value ends at white space alone, so the slashes of an address stay
                // in it.
                while (i < n && !attributes.at(i).isSpace())
                    ++i;
                value = attributes.mid(valueStart, i - valueStart);
            }
        }
        if (name.compare(QLatin1String("href"), Qt::CaseInsensitive) == 0)
            return decodedEntities(value).trimmed();
        if (name.isEmpty() && i < n)
            ++i;
    }
    return {};
}

// The tag starting at text[i], which is '<': an element's start or end, a comment, a
// declaration or a processing instruction. A '<' that starts none of them is text.
Tag tagAt(QStringView text, qsizetype i)
{
    Tag tag;
    const qsizetype limit = std::min(text.size(), i + maximumTagLength);
    qsizetype j = i + 1;
    if (j >= limit)
        return tag;
    if (text.mid(j).startsWith(QLatin1String("!--"))) {
        // Starts behind the opening "!--", so its dashes cannot also serve as the end: "<!-->" is
        // not a complete comment. A '>' inside a comment does not end it.
        const qsizetype end = text.mid(0, limit).indexOf(QLatin1String("-->"), j + 3);
        if (end >= 0)
            tag.length = end + 3 - i;
        return tag;
    }
    if (text.at(j) == u'!' || text.at(j) == u'?') {
        const qsizetype end = text.mid(0, limit).indexOf(u'>', j);
        if (end >= 0)
            tag.length = end + 1 - i;
        return tag;
    }
    if (text.at(j) == u'/') {
        tag.closing = true;
        ++j;
    }
    // Leaves "a < b" and "<3" as text, since a letter must follow the '<' or "</".
    if (j >= limit || !text.at(j).isLetter())
        return tag;
    const qsizetype nameStart = j;
    while (j < limit && isNameChar(text.at(j)))
        ++j;
    // A name has to end at white space, '/' or '>'. In "<me@home>" it stops at '@', so the whole
    // is shown as text.
    if (j < limit && !text.at(j).isSpace() && text.at(j) != u'>' && text.at(j) != u'/')
        return tag;
    tag.name = text.mid(nameStart, j - nameStart).toString().toLower();
    // The end is the first '>' outside quotes.
    const qsizetype attributesStart = j;
    QChar quote;
    // In <a title="1 > 0" href="x"> the first '>' falls inside quotes and is passed over. The
    // other kind of quote inside a quoted value has no effect.
    for (; j < limit; ++j) {
        const QChar c = text.at(j);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            tag.length = j + 1 - i;
            if (!tag.closing && tag.name == QLatin1String("a"))
                tag.href = hrefOf(text.mid(attributesStart, j - attributesStart));
            return tag;
        }
    }
    // A new Tag, because the name of the unfinished one is already filled in.
    return {};
}

} // namespace

QString bounded(QStringView text)
{
    if (text.size() <= maximumTextLength)
        return text.toString();
    // The last unit kept is at end - 1. If it is the first half of a pair, its second half would
    // be cut off, so both go. With the ellipsis the result has at most maximumTextLength + 1
    // units.
    qsizetype end = maximumTextLength;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}

// The text is cut before the search, so the links' positions are positions in the cut copy, and
// all pieces must be taken from that copy.
QString richTextFromPlain(QStringView text, const QLocale &locale)
{
    const QString input = bounded(text);
    std::vector<Link> links;
    findAddresses(input, links);
    findPhoneNumbers(input, locale, links);
    // The searches run one after another over the whole text, so their links come out of order. As
    // no two overlap, ordering by start is enough for the loop below to go forward without copying
    // anything twice.
    std::sort(
        links.begin(), links.end(), [](const Link &a, const Link &b) { return a.start < b.start; });

    TextWriter out;
    out.reserve(input.size() + input.size() / 8);
    // The end of what has been copied so far. With one link at [10, 20) the loop writes 0 to 10 as
    // text and 10 to 20 inside the link, and the rest from 20 follows after it.
    qsizetype done = 0;
    for (const Link &link : links) {
        out.text(QStringView(input).mid(done, link.start - done));
        out.linkStart(link.href);
        out.text(QStringView(input).mid(link.start, link.end - link.start));
        out.markup(QLatin1String("</a>"));
        done = link.end;
    }
    out.text(QStringView(input).mid(done));
    return out.result();
}

// One pass over the text that writes its own tags and copies none from the input. inLink is true
// exactly while an <a> in the output is still open, which keeps the tags paired however the input
// nests them.
QString richTextFromMarkup(QStringView markup)
{
    const QString input = bounded(markup);
    const QStringView text(input);
    TextWriter out;
    out.reserve(text.size());
    bool inLink = false;
    int links = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'<') {
            const Tag tag = tagAt(text, i);
            // Just the '<' is written, and reading goes on with the next character, so a real tag
            // further on is still found.
            if (tag.length == 0) {
                out.text(text.mid(i, 1));
                continue;
            }
            i += tag.length - 1;
            // The closing form is not told apart, so "</br>" breaks the line as well.
            if (tag.name == QLatin1String("br")) {
                out.lineBreak();
            } else if (tag.name == QLatin1String("a")) {
                // Links do not nest: a new one ends the one before.
                if (inLink)
                    out.markup(QLatin1String("</a>"));
                inLink = false;
                // A closing tag, a refused link and one past the limit all leave no link open, and
                // the text that follows is written as plain text.
                const QString href = tag.closing ? QString() : safeLink(tag.href);
                if (!href.isEmpty() && links < maximumLinks) {
                    out.linkStart(href);
                    inLink = true;
                    ++links;
                }
            }
            continue;
        }
        if (c == u'&') {
            qsizetype length = 0;
            const QString decoded = entityAt(text, i, &length);
            if (!decoded.isEmpty()) {
                // Goes through the writer, which escapes it again: "&lt;b&gt;" is shown as "<b>"
                // and never read as a tag.
                out.text(decoded);
                i += length - 1;
                continue;
            }
        }
        out.text(text.mid(i, 1));
    }
    // The closing tag may be absent from the input or lie beyond the point where bounded() cut it.
    if (inLink)
        out.markup(QLatin1String("</a>"));
    return out.result();
}

QString safeLink(QStringView link)
{
    const QString trimmed = link.trimmed().toString();
    if (trimmed.isEmpty() || trimmed.size() > maximumLinkLength)
        return {};
    // Format characters have no shape of their own. They include the zero-width space and the
    // marks that reverse the direction of text.
    for (const QChar c : trimmed) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return {};
    }
    QUrl url(trimmed, QUrl::TolerantMode);
    if (!url.isValid())
        return {};
    const QString scheme = url.scheme().toLower();
    url.setScheme(scheme);
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (url.host().isEmpty())
            return {};
    } else if (scheme == QLatin1String("mailto")) {
        // Mail clients honour more parameters, such as files to attach.
        static const QStringList kept {QStringLiteral("subject"), QStringLiteral("body"),
            QStringLiteral("cc"), QStringLiteral("bcc")};
        QUrlQuery filtered;
        // Items are read and added in their encoded form. Decoded, the "%26" in a subject would
        // become '&' and split it into two parameters.
        const auto items = QUrlQuery(url).queryItems(QUrl::FullyEncoded);
        for (const auto &item : items) {
            if (kept.contains(item.first.toLower()))
                filtered.addQueryItem(item.first, item.second);
        }
        // A null query also removes the '?', which an empty one would leave.
        if (filtered.isEmpty())
            url.setQuery(QString());
        else
            url.setQuery(filtered.query(QUrl::FullyEncoded));
        url.setFragment(QString());
        // A subject or body without a recipient is enough. The test uses the filtered query, so a
        // link with no recipient and nothing but dropped parameters is refused.
        if (url.path().isEmpty() && filtered.isEmpty())
            return {};
    } else if (scheme == QLatin1String("tel")) {
        // The number is in the path. With "//" after the scheme it would be parsed as a host, and
        // such a link is refused.
        if (url.path().isEmpty() || !url.host().isEmpty())
            return {};
    } else {
        return {};
    }
    // Encoding can lengthen the link, as one "é" becomes the six characters "%C3%A9", so the limit
    // is tested again. The first test keeps overlong input from being parsed at all.
    const QString encoded = url.toString(QUrl::FullyEncoded);
    return encoded.size() <= maximumLinkLength ? encoded : QString();
}

} // namespace Tessary::PassMarkup
