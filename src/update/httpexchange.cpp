// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "httpexchange_p.h"

#include <QtCore/QCoreApplication>
#include <QtNetwork/QSslSocket>

#include <algorithm>
#include <utility>

namespace Tessary {

namespace {

// What is taken from the socket at a time, and what the socket may hold unread.
constexpr qint64 readChunk = 64 * 1024;

// A chunk-size line is a few hex digits and perhaps an extension.
constexpr qsizetype maximumChunkLine = 1024;

struct ExchangeText
{
    Q_DECLARE_TR_FUNCTIONS(Tessary::PassUpdateReply)
};

// The end of the first empty line, or -1 while there is none. HTTP lines end in CRLF; a bare
// LF is taken too, as clients do.
qsizetype blankLineEnd(const QByteArray &input)
{
    qsizetype start = 0;
    for (qsizetype newline = input.indexOf('\n'); newline >= 0;
         newline = input.indexOf('\n', start)) {
        const qsizetype length = newline - start;
        if (length == 0 || (length == 1 && input.at(start) == '\r'))
            return newline + 1;
        start = newline + 1;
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
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// "HTTP/1.1 200 OK" gives 200; anything else 0.
int statusOf(const QByteArray &line)
{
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
    while (text.size() > 1 && text.front() == '0')
        text = text.sliced(1);
    if (text.isEmpty() || text.size() > 15)
        return -1;
    qint64 value = 0;
    for (const char c : text) {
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

bool parseFields(const QList<QByteArray> &lines, qsizetype first, HttpHeaders *fields)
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
        if (colon <= 0 || line.left(colon).contains(' ') || line.left(colon).contains('\t'))
            return false;
        fields->append({line.left(colon).toLower(), line.mid(colon + 1).trimmed()});
    }
    return true;
}

} // namespace

HttpExchange::HttpExchange(Request request, const QSslConfiguration &ssl,
    const QNetworkProxy &proxy, qint64 maximumBodySize, QObject *parent)
    : QObject(parent)
    , m_request(std::move(request))
    , m_ssl(ssl)
    , m_proxy(proxy)
    , m_maximumBodySize(maximumBodySize)
{ }

HttpExchange::~HttpExchange()
{
    abort();
}

void HttpExchange::start()
{
    const QUrl &url = m_request.url;
    const bool tls = url.scheme() == QLatin1String("https");
    QTcpSocket *socket = nullptr;
    if (tls) {
        auto *sslSocket = new QSslSocket(this);
        sslSocket->setSslConfiguration(m_ssl);
        connect(sslSocket, &QSslSocket::sslErrors, this,
            [this](const QList<QSslError> &errors) { m_sslErrors += errors; });
        connect(sslSocket, &QSslSocket::encrypted, this, &HttpExchange::send);
        socket = sslSocket;
    } else {
        socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::connected, this, &HttpExchange::send);
    }
    m_socket = socket;
    socket->setProxy(m_proxy);
    // The socket holds no more than one chunk unread; the rest waits in the network stack.
    socket->setReadBufferSize(readChunk);
    connect(socket, &QTcpSocket::readyRead, this, &HttpExchange::readAvailable);
    connect(socket, &QTcpSocket::disconnected, this, &HttpExchange::connectionClosed);
    connect(socket, &QTcpSocket::errorOccurred, this, &HttpExchange::socketFailed);
    const quint16 port = quint16(url.port(tls ? 443 : 80));
    if (tls)
        static_cast<QSslSocket *>(socket)->connectToHostEncrypted(url.host(), port);
    else
        socket->connectToHost(url.host(), port);
}

void HttpExchange::abort()
{
    m_state = Done;
    if (QTcpSocket *socket = m_socket) {
        m_socket.clear();
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

QByteArray HttpExchange::header(QByteArrayView name) const
{
    for (const auto &[field, value] : m_headers) {
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

void HttpExchange::send()
{
    const QUrl &url = m_request.url;
    QByteArray target
        = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray head = m_request.method + ' ' + target + " HTTP/1.1\r\nHost: "
        + url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toUtf8() + "\r\n";
    for (const auto &[name, value] : std::as_const(m_request.headers))
        head += name + ": " + value + "\r\n";
    if (!m_request.body.isEmpty() || m_request.method == "POST")
        head += "Content-Length: " + QByteArray::number(m_request.body.size()) + "\r\n";
    // One request per connection: the end of the connection may be the end of the body.
    head += "Connection: close\r\n\r\n";
    m_state = Head;
    m_socket->write(head + m_request.body);
}

void HttpExchange::readAvailable()
{
    while (m_socket && m_state != Done && m_socket->bytesAvailable() > 0) {
        m_input += m_socket->read(readChunk);
        process();
    }
}

void HttpExchange::process()
{
    for (bool progress = true; progress && m_state != Done;) {
        switch (m_state) {
        case Connecting:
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

bool HttpExchange::takeHeaderBlock(QByteArray *block)
{
    const qsizetype end = blankLineEnd(m_input);
    const qsizetype size = end < 0 ? m_input.size() : end;
    if (m_headerBytes + size > maximumHeaderBytes) {
        fail(HeadersTooLarge,
            ExchangeText::tr("The answer's headers are larger than %1 bytes")
                .arg(maximumHeaderBytes));
        return false;
    }
    if (end < 0)
        return false;
    m_headerBytes += end;
    *block = m_input.left(end);
    m_input.remove(0, end);
    return true;
}

bool HttpExchange::readHead()
{
    QByteArray head;
    if (!takeHeaderBlock(&head))
        return false;
    const QList<QByteArray> lines = headLines(head);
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

bool HttpExchange::startBody()
{
    const QByteArray transferEncoding = header("transfer-encoding").toLower();
    const QByteArray length = header("content-length");
    if (m_request.method == "HEAD" || m_status == 204 || m_status == 304) {
        complete();
        return false;
    }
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
    if (m_remaining > m_maximumBodySize) {
        failBodyTooLarge();
        return false;
    }
    m_state = Sized;
    return true;
}

bool HttpExchange::readSized()
{
    const qsizetype size = qsizetype(std::min<qint64>(m_remaining, m_input.size()));
    if (size > 0 && !appendBody(size))
        return false;
    m_remaining -= size;
    if (m_remaining == 0)
        complete();
    return false;
}

bool HttpExchange::readChunkSize()
{
    const qsizetype newline = m_input.indexOf('\n');
    if (newline < 0 || newline > maximumChunkLine) {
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
    if (m_remaining > m_maximumBodySize - m_body.size()) {
        failBodyTooLarge();
        return false;
    }
    m_state = m_remaining == 0 ? Trailer : ChunkData;
    return true;
}

bool HttpExchange::readChunkEnd()
{
    const qsizetype end = m_input.startsWith("\r\n") ? 2 : m_input.startsWith('\n') ? 1 : 0;
    if (end == 0) {
        if (m_input.size() >= 2 || (m_input.size() == 1 && m_input.at(0) != '\r'))
            failMalformed();
        return false;
    }
    m_input.remove(0, end);
    m_state = ChunkSize;
    return true;
}

// Trailer fields are counted with the headers and otherwise ignored.
bool HttpExchange::readTrailer()
{
    QByteArray trailer;
    if (takeHeaderBlock(&trailer))
        complete();
    return false;
}

bool HttpExchange::appendBody(qsizetype size)
{
    if (m_body.size() + size > m_maximumBodySize) {
        failBodyTooLarge();
        return false;
    }
    m_body += m_input.left(size);
    m_input.remove(0, size);
    return true;
}

void HttpExchange::connectionClosed()
{
    readAvailable();
    if (m_state == Done)
        return;
    if (m_state == UntilClose) {
        complete();
        return;
    }
    fail(ConnectionError, ExchangeText::tr("The connection closed before the answer was complete"));
}

void HttpExchange::socketFailed()
{
    if (!m_socket || m_state == Done)
        return;
    // The end of a body that runs to the end of the connection.
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        connectionClosed();
        return;
    }
    if (!m_sslErrors.isEmpty() || m_socket->error() == QAbstractSocket::SslHandshakeFailedError) {
        QStringList reasons;
        for (const QSslError &error : std::as_const(m_sslErrors))
            reasons.append(error.errorString());
        fail(TlsError,
            reasons.isEmpty() ? m_socket->errorString() : reasons.join(QLatin1String("; ")));
        return;
    }
    fail(ConnectionError, m_socket->errorString());
}

void HttpExchange::complete()
{
    abort();
    Q_EMIT finished();
}

void HttpExchange::failMalformed()
{
    fail(Malformed, ExchangeText::tr("The web service's answer is not HTTP"));
}

void HttpExchange::failBodyTooLarge()
{
    fail(BodyTooLarge,
        ExchangeText::tr("The answer is larger than %1 bytes").arg(m_maximumBodySize));
}

void HttpExchange::fail(Error error, const QString &text)
{
    m_error = error;
    m_errorString = text;
    m_body.clear();
    complete();
}

} // namespace Tessary
