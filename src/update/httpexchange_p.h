// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslError>

QT_BEGIN_NAMESPACE
class QTcpSocket;
QT_END_NAMESPACE

namespace Tessary {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// One HTTP/1.1 request on a connection of its own, with the answer read within bounds: its
// headers to maximumHeaderBytes, its body to the caller's bound. Qt's network access keeps a
// response's headers in memory however long they grow, so a web service could make an update
// take gigabytes before its first byte of body.
class HttpExchange : public QObject
{
    Q_OBJECT

public:
    enum Error { NoError, ConnectionError, TlsError, HeadersTooLarge, BodyTooLarge, Malformed };

    struct Request
    {
        QByteArray method;
        QUrl url;
        HttpHeaders headers;
        QByteArray body;
    };

    // The status line and the header fields of an answer, the interim ones and the trailer
    // of a chunked body included.
    static constexpr qsizetype maximumHeaderBytes = 64 * 1024;

    HttpExchange(Request request, const QSslConfiguration &ssl, const QNetworkProxy &proxy,
        qint64 maximumBodySize, QObject *parent);
    ~HttpExchange() override;

    // Connects and sends; finished() comes later, from the event loop.
    void start();
    // Closes the connection; finished() does not come.
    void abort();

    Error error() const { return m_error; }
    // Why the exchange failed, in Qt's words or the answer's fault.
    QString errorString() const { return m_errorString; }
    int status() const { return m_status; }
    // The first field of that name, compared without letter case.
    QByteArray header(QByteArrayView name) const;
    QByteArray body() const { return m_body; }

Q_SIGNALS:
    void finished();

private:
    enum State {
        Connecting,
        Head,
        Sized,
        UntilClose,
        ChunkSize,
        ChunkData,
        ChunkEnd,
        Trailer,
        Done
    };

    void send();
    void readAvailable();
    void process();
    // Takes the lines up to the first empty one when they have come, within the bound.
    bool takeHeaderBlock(QByteArray *block);
    bool readHead();
    bool startBody();
    bool readSized();
    bool readChunkSize();
    bool readChunkEnd();
    bool readTrailer();
    bool appendBody(qsizetype size);
    void connectionClosed();
    void socketFailed();
    void complete();
    void failMalformed();
    void failBodyTooLarge();
    void fail(Error error, const QString &text);

    Request m_request;
    QSslConfiguration m_ssl;
    QNetworkProxy m_proxy;
    qint64 m_maximumBodySize;
    QPointer<QTcpSocket> m_socket;
    QList<QSslError> m_sslErrors;
    State m_state = Connecting;
    QByteArray m_input;
    qsizetype m_headerBytes = 0;
    qint64 m_remaining = 0;
    int m_status = 0;
    HttpHeaders m_headers;
    QByteArray m_body;
    Error m_error = NoError;
    QString m_errorString;
};

} // namespace Tessary
