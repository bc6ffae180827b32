// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "httpexchange_p.h"

#include <QtCore/QPointer>
#include <QtNetwork/QSslSocket>

#include <utility>

namespace Tessary {

namespace {

// What is taken from the socket at a time, and what the socket may hold unread.
constexpr qint64 readChunk = 64 * 1024;

} // namespace

// Runs one request over one socket: start() connects, send() writes the request once the
// connection is ready, and readAvailable() feeds what arrives to m_answer until that is done. A
// finished answer, a closed connection and a socket error all lead to finish(), which closes the
// socket and emits finished(). A null m_socket means that no exchange is under way, and the slots
// check it before they act. Call start() once per object, since m_answer is made here and never
// reset.
HttpExchange::HttpExchange(Request request, const QSslConfiguration &ssl,
    const QNetworkProxy &proxy, qint64 maximumBodySize, QObject *parent)
    : QObject(parent)
    , m_request(std::move(request))
    , m_ssl(ssl)
    , m_proxy(proxy)
    , m_answer(maximumBodySize)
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
        // The errors are only collected, not ignored, so the handshake still fails on them;
        // socketFailed() turns them into the message.
        connect(sslSocket, &QSslSocket::sslErrors, this,
            [this](const QList<QSslError> &errors) { m_sslErrors += errors; });
        // Waits for the end of the handshake rather than for the TCP connection, so the request
        // and its headers travel encrypted.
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
    if (QTcpSocket *socket = m_socket) {
        // Cleared before the socket is touched, so a slot that still runs finds null and returns.
        // The socket is deleted later because finish() may get here from one of the socket's own
        // signals.
        m_socket.clear();
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void HttpExchange::send()
{
    const QUrl &url = m_request.url;
    // Leaves path and query: for the path /a/b with the query x=1 the target is /a/b?x=1. An empty
    // path gives an empty target, which becomes / below.
    QByteArray target
        = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    // User info must not reach the Host field, while a port named in the URL stays in it, as in
    // localhost:8080.
    QByteArray head = m_request.method + ' ' + target + " HTTP/1.1\r\nHost: "
        + url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toUtf8() + "\r\n";
    for (const auto &[name, value] : std::as_const(m_request.headers))
        head += name + ": " + value + "\r\n";
    // A POST without a body still announces a length of 0; a GET without one sends no length
    // field.
    if (!m_request.body.isEmpty() || m_request.method == "POST")
        head += "Content-Length: " + QByteArray::number(m_request.body.size()) + "\r\n";
    // One request per connection: the end of the connection may be the end of the body.
    head += "Connection: close\r\n\r\n";
    m_socket->write(head + m_request.body);
}

void HttpExchange::readAvailable()
{
    // Loops until the socket is drained, because bytes left unread may bring no further
    // readyRead(). Once the answer is done the rest stays unread and is dropped with the socket.
    while (m_socket && !m_answer.isDone() && m_socket->bytesAvailable() > 0)
        m_answer.feed(m_socket->read(readChunk));
    if (m_socket && m_answer.isDone())
        complete();
}

void HttpExchange::connectionClosed()
{
    if (!m_socket)
        return;
    // What is read may finish the exchange, and a slot of finished() may destroy it.
    const QPointer<HttpExchange> self(this);
    readAvailable();
    // Either the exchange was destroyed or the last bytes completed it; going on would touch a
    // dead object or finish a second time.
    if (!self || !m_socket)
        return;
    m_answer.endOfInput();
    complete();
}

void HttpExchange::socketFailed()
{
    if (!m_socket)
        return;
    // The end of a body that runs to the end of the connection.
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        // Closing this way also disconnects the socket's signals, so the disconnected() that
        // follows does not finish the exchange again.
        connectionClosed();
        return;
    }
    // Collected certificate errors take precedence over the socket's own error, as they name the
    // actual reasons; two of them are joined with a semicolon.
    if (!m_sslErrors.isEmpty() || m_socket->error() == QAbstractSocket::SslHandshakeFailedError) {
        QStringList reasons;
        for (const QSslError &error : std::as_const(m_sslErrors))
            reasons.append(error.errorString());
        finish(TlsError,
            reasons.isEmpty() ? m_socket->errorString() : reasons.join(QLatin1String("; ")));
        return;
    }
    finish(ConnectionError, m_socket->errorString());
}

// Translates the answer's error into this class's own. The HTTP status is not looked at, so
// callers must check status() even after NoError. An answer cut short counts as a failed
// connection.
void HttpExchange::complete()
{
    switch (m_answer.error()) {
    case HttpAnswer::NoError:
        finish(NoError, QString());
        return;
    case HttpAnswer::HeadersTooLarge:
        finish(HeadersTooLarge, m_answer.errorString());
        return;
    case HttpAnswer::BodyTooLarge:
        finish(BodyTooLarge, m_answer.errorString());
        return;
    case HttpAnswer::Malformed:
        finish(Malformed, m_answer.errorString());
        return;
    case HttpAnswer::Truncated:
        finish(ConnectionError, m_answer.errorString());
        return;
    }
}

void HttpExchange::finish(Error error, const QString &text)
{
    // The result is stored before the signal, and nothing follows the signal, since a slot may
    // destroy this object. m_answer outlives the socket, so status, headers and body stay
    // readable.
    m_error = error;
    m_errorString = text;
    abort();
    Q_EMIT finished();
}

} // namespace Tessary
