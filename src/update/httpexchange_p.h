// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "httpanswer_p.h"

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

// One HTTP/1.1 request on a connection of its own, with the answer read by HttpAnswer within
// its bounds. Qt's network access keeps a response's headers in memory however long they grow,
// so a web service could make an update take gigabytes before its first byte of body.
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
    int status() const { return m_answer.status(); }
    QByteArray header(QByteArrayView name) const { return m_answer.header(name); }
    QByteArray body() const { return m_answer.body(); }

Q_SIGNALS:
    void finished();

private:
    void send();
    void readAvailable();
    void connectionClosed();
    void socketFailed();
    // Finishes with the answer as it stands.
    void complete();
    void finish(Error error, const QString &text);

    Request m_request;
    QSslConfiguration m_ssl;
    QNetworkProxy m_proxy;
    QPointer<QTcpSocket> m_socket;
    QList<QSslError> m_sslErrors;
    HttpAnswer m_answer;
    Error m_error = NoError;
    QString m_errorString;
};

} // namespace Tessary
