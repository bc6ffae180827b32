// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "httpanswer_p.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Tessary {

namespace {

// A chunk-size line is a few hex digits and perhaps an extension.
constexpr qsizetype maximumChunkLine = 1024;

// Lends this file's free-standing error texts the translation context Tessary::PassUpdateReply;
// under another context name, translations stored for that one would no longer be found.
struct AnswerText
{
    Q_DECLARE_TR_FUNCTIONS(Tessary::PassUpdateReply)
};

// The end of the first empty line, or -1 while there is none. HTTP lines end in CRLF; a bare
// LF is taken too, as clients do. The search goes on from *start, the first line not yet seen
// whole, and leaves it at the next such line, so that bytes that come one at a time are not
// searched again and again.
qsizetype blankLineEnd(const QByteArray &input, qsizetype *start)
{
    for (qsizetype newline = input.indexOf('\n', *start); newline >= 0;
         newline = input.indexOf('\n', *start)) {
        const qsizetype length = newline - *start;
        // With "A: b\r\n\r\n", the first LF at 5 ends a line of length 5 and moves *start to 6;
        // the next LF at 7 leaves a lone CR, so 8 is returned.
        const bool empty = length == 0 || (length == 1 && input.at(*start) == '\r');
        *start = newline + 1;
        if (empty)
            return newline + 1;
    }
    return -1;
}

QList<QByteArray> headLines(const QByteArray &head)
{
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // The blank line that ends the block, and the empty piece split() yields after the last LF,
    // are not fields. A block of blank lines alone gives an empty list, which readHead() turns
    // into status 0.
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// "HTTP/1.1 200 OK" gives 200; anything else 0.
int statusOf(const QByteArray &line)
{
    // Twelve bytes are the shortest match, as in "HTTP/1.1 200": the reason phrase may be missing.
    if (!line.startsWith("HTTP/1.") || line.size() < 12 || line.at(8) != ' ')
        return 0;
    const QByteArray code = line.mid(9, 3);
    if (!std::all_of(code.cbegin(), code.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return code.toInt();
}

// A length as HTTP writes it: digits only, without sign, prefix or space; -1 for anything else
// and for more than a body could ever hold.
qint64 lengthOf(QByteArrayView text, int base)
{
    // Leading zeros must not count towards the digit limit below; the last digit stays, so "000"
    // still gives 0.
    while (text.size() > 1 && text.front() == '0')
        text = text.sliced(1);
    // Fifteen digits stay below 2^60 even in base 16, so value cannot overflow.
    if (text.isEmpty() || text.size() > 15)
        return -1;
    qint64 value = 0;
    for (const char c : text) {
        // Setting bit 0x20 maps 'A' to 'F' onto 'a' to 'f', so "1A" in base 16 gives 1 * 16 + 10 =
        // 26.
        const char lower = char(c | 0x20);
        const int digit = c >= '0' && c <= '9'           ? c - '0'
            : base == 16 && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10
                                                         : -1;
        if (digit < 0)
            return -1;
        value = value * base + digit;
    }
    return value;
}

bool parseFields(
    const QList<QByteArray> &lines, qsizetype first, QList<QPair<QByteArray, QByteArray>> *fields)
{
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        // An obsolete folded line continues the field before it.
        if (line.startsWith(' ') || line.startsWith('\t')) {
            if (fields->isEmpty())
                return false;
            fields->last().second += ' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // A field needs a name before its colon, with no blank in it. Only the first colon splits,
        // so a value may hold more of them.
        if (colon <= 0 || line.left(colon).contains(' ') || line.left(colon).contains('\t'))
            return false;
        fields->append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    return true;
}

} // namespace

HttpAnswer::HttpAnswer(qint64 maximumBodySize)
    : m_maximumBodySize(maximumBodySize)
{ }

// Takes pieces of any length, since an unfinished element waits in m_input for the next call. Once
// the answer is done or has failed, further bytes are dropped.
void HttpAnswer::feed(QByteArrayView bytes)
{
    if (m_state == Done)
        return;
    m_input += bytes;
    process();
}

void HttpAnswer::endOfInput()
{
    if (m_state == Done)
        return;
    // Only a body without a stated length may end this way; in every other unfinished state, the
    // close cuts the answer short.
    if (m_state == UntilClose) {
        m_state = Done;
        return;
    }
    fail(Truncated, AnswerText::tr("The connection closed before the answer was complete"));
}

// Runs the state machine until a step reports no progress, which means that it needs more input or
// that the answer has ended. A step that returns true must have consumed input or changed the
// state, or this loop would not end.
void HttpAnswer::process()
{
    for (bool progress = true; progress && m_state != Done;) {
        switch (m_state) {
        case Done:
            return;
        case Head:
            progress = readHead();
            break;
        case Sized:
            progress = readSized();
            break;
        case UntilClose:
            // The body ends with the connection.
            appendBody(m_input.size());
            return;
        case ChunkSize:
            progress = readChunkSize();
            break;
        case ChunkData: {
            // A chunk may arrive in parts: m_remaining holds what is still due, and with no input
            // left size is 0, which stops the loop.
            const qsizetype size = qsizetype(std::min<qint64>(m_remaining, m_input.size()));
            progress = size > 0 && appendBody(size);
            m_remaining -= size;
            if (progress && m_remaining == 0)
                m_state = ChunkEnd;
            break;
        }
        case ChunkEnd:
            progress = readChunkEnd();
            break;
        case Trailer:
            progress = readTrailer();
            break;
        }
    }
}

bool HttpAnswer::takeHeaderBlock(QByteArray *block)
{
    const qsizetype end = blankLineEnd(m_input, &m_lineStart);
    const qsizetype size = end < 0 ? m_input.size() : end;
    // Without a blank line yet, all waiting bytes count, so an endless header fails before it
    // fills memory. m_headerBytes adds up over interim answers, the final head and the trailer,
    // which share one limit.
    if (m_headerBytes + size > maximumHeaderBytes) {
        fail(HeadersTooLarge,
            AnswerText::tr("The answer's headers are larger than %1 bytes")
                .arg(maximumHeaderBytes));
        return false;
    }
    if (end < 0)
        return false;
    m_headerBytes += end;
    *block = m_input.left(end);
    m_input.remove(0, end);
    // The removal shifts the input to the front, so the old search position would skip the start
    // of the next block.
    m_lineStart = 0;
    return true;
}

bool HttpAnswer::readHead()
{
    QByteArray head;
    if (!takeHeaderBlock(&head))
        return false;
    const QList<QByteArray> lines = headLines(head);
    // Drops the fields of an interim answer read before this one.
    m_headers.clear();
    m_status = statusOf(lines.value(0));
    if (m_status < 100 || !parseFields(lines, 1, &m_headers)) {
        failMalformed();
        return false;
    }
    // An interim answer, such as 100 Continue, comes before the real one.
    if (m_status < 200)
        return true;
    return startBody();
}

bool HttpAnswer::startBody()
{
    const QByteArray transferEncoding = header("transfer-encoding").toLower();
    const QByteArray length = header("content-length");
    // These statuses carry no body whatever the headers say, so they are tested first.
    if (m_status == 204 || m_status == 304) {
        m_state = Done;
        return false;
    }
    // Chunked coding goes before Content-Length, which is ignored when both are present.
    if (transferEncoding.trimmed().endsWith("chunked")) {
        m_state = ChunkSize;
        return true;
    }
    if (!transferEncoding.isEmpty() || length.isEmpty()) {
        m_state = UntilClose;
        return true;
    }
    m_remaining = lengthOf(length, 10);
    if (m_remaining < 0) {
        failMalformed();
        return false;
    }
    // Refuses on the announced length, before any of the body is stored.
    if (m_remaining > m_maximumBodySize) {
        failBodyTooLarge();
        return false;
    }
    m_state = Sized;
    // Progress even with no input waiting: a length of 0 has to reach readSized() to become Done.
    return true;
}

bool HttpAnswer::readSized()
{
    const qsizetype size = qsizetype(std::min<qint64>(m_remaining, m_input.size()));
    if (size > 0 && !appendBody(size))
        return false;
    m_remaining -= size;
    if (m_remaining == 0)
        m_state = Done;
    return false;
}

bool HttpAnswer::readChunkSize()
{
    const qsizetype newline = m_input.indexOf('\n');
    if (newline < 0 || newline > maximumChunkLine) {
        // Applies to an unfinished line too, so a sender cannot make the input grow by withholding
        // the LF.
        if (newline > maximumChunkLine || m_input.size() > maximumChunkLine)
            failMalformed();
        return false;
    }
    QByteArray line = m_input.left(newline).trimmed();
    m_input.remove(0, newline + 1);
    if (const qsizetype extension = line.indexOf(';'); extension >= 0)
        line.truncate(extension);
    m_remaining = lengthOf(line.trimmed(), 16);
    if (m_remaining < 0) {
        failMalformed();
        return false;
    }
    // With a limit of 100 and 90 bytes stored, a chunk size of "b" (11) is refused before its data
    // arrives.
    if (m_remaining > m_maximumBodySize - m_body.size()) {
        failBodyTooLarge();
        return false;
    }
    m_state = m_remaining == 0 ? Trailer : ChunkData;
    return true;
}

bool HttpAnswer::readChunkEnd()
{
    const qsizetype end = m_input.startsWith("\r\n") ? 2 : m_input.startsWith('\n') ? 1 : 0;
    if (end == 0) {
        // A lone CR may be the first half of a CRLF split between two feeds, so it waits for the
        // next byte.
        if (m_input.size() >= 2 || (m_input.size() == 1 && m_input.at(0) != '\r'))
            failMalformed();
        return false;
    }
    m_input.remove(0, end);
    m_state = ChunkSize;
    return true;
}

// Trailer fields are counted with the headers and otherwise ignored.
bool HttpAnswer::readTrailer()
{
    QByteArray trailer;
    if (takeHeaderBlock(&trailer))
        m_state = Done;
    return false;
}

// Moves size bytes from the input to the body; size must not exceed what m_input holds. A body of
// exactly the maximum is accepted.
bool HttpAnswer::appendBody(qsizetype size)
{
    if (m_body.size() + size > m_maximumBodySize) {
        failBodyTooLarge();
        return false;
    }
    m_body += m_input.left(size);
    m_input.remove(0, size);
    return true;
}

void HttpAnswer::failMalformed()
{
    fail(Malformed, AnswerText::tr("The web service's answer is not HTTP"));
}

void HttpAnswer::failBodyTooLarge()
{
    fail(BodyTooLarge, AnswerText::tr("The answer is larger than %1 bytes").arg(m_maximumBodySize));
}

// The first field of that name wins. A missing field and an empty one look alike, so startBody()
// treats an empty Content-Length as absent.
QByteArray HttpAnswer::header(QByteArrayView name) const
{
    for (const auto &[field, value] : m_headers) {
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

// Discards the partial body, so that it cannot pass for a whole one, and ends in Done, which makes
// feed() and endOfInput() keep this error. Status and headers stay as they were.
void HttpAnswer::fail(Error error, const QString &text)
{
    m_error = error;
    m_errorString = text;
    m_body.clear();
    m_input.clear();
    m_state = Done;
}

} // namespace Tessary
