// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// An issuer's web service for the update tests: an HTTPS server on localhost with a
// certificate authority made at test time, answering each path from a table.

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

// Makes two P-256 certificates with OpenSSL, hands them to Qt as PEM, and serves HTTPS with them
// on a loopback port. A connection goes from the accept loop to serve(), which gathers bytes until
// a request is complete, records it and looks its path up in the table; the fields of the response
// then decide whether the answer goes out whole, cut, flooded, trickled or not at all. Signals
// drive the work, so the service needs a running event loop. The table is read when a request
// arrives, so a response has to be set before that.
struct TestCertificateFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
    void operator()(X509 *certificate) const { X509_free(certificate); }
    void operator()(BIO *bio) const { BIO_free(bio); }
    void operator()(X509_EXTENSION *extension) const { X509_EXTENSION_free(extension); }
};

// A throwaway authority and a certificate it issued for localhost and 127.0.0.1.
class TestCertificateAuthority
{
public:
    TestCertificateAuthority()
        : m_caKey(EVP_EC_gen("P-256"))
        , m_ca(X509_new())
        , m_serverKey(EVP_EC_gen("P-256"))
        , m_server(X509_new())
    {
        // The order matters: setUp() fills in the name and public key from which the issuer name
        // and the key identifier are taken, and signing comes last because the signature covers
        // the fields set before it. Subject and issuer are the same name here, which makes the
        // authority self-signed.
        setUp(m_ca.get(), m_caKey.get(), 1, "Tessary Test CA");
        X509_set_issuer_name(m_ca.get(), X509_get_subject_name(m_ca.get()));
        addExtension(m_ca.get(), m_ca.get(), NID_basic_constraints, "critical,CA:TRUE");
        addExtension(m_ca.get(), m_ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
        addExtension(m_ca.get(), m_ca.get(), NID_subject_key_identifier, "hash");
        X509_sign(m_ca.get(), m_caKey.get(), EVP_sha256());

        // The server certificate takes its issuer name from the authority and is signed with the
        // authority's key, not its own, so a client that trusts caCertificate() can verify it.
        setUp(m_server.get(), m_serverKey.get(), 2, "localhost");
        X509_set_issuer_name(m_server.get(), X509_get_subject_name(m_ca.get()));
        addExtension(m_ca.get(), m_server.get(), NID_basic_constraints, "CA:FALSE");
        addExtension(m_ca.get(), m_server.get(), NID_ext_key_usage, "serverAuth");
        // Clients match the host against these names; url() uses localhost, and the server listens
        // on 127.0.0.1.
        addExtension(
            m_ca.get(), m_server.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
        X509_sign(m_server.get(), m_caKey.get(), EVP_sha256());
    }

    QByteArray caPem() const { return certificatePem(m_ca.get()); }
    QSslCertificate caCertificate() const { return QSslCertificate(caPem(), QSsl::Pem); }
    QSslCertificate serverCertificate() const
    {
        return QSslCertificate(certificatePem(m_server.get()), QSsl::Pem);
    }
    QSslKey serverKey() const
    {
        const std::unique_ptr<BIO, TestCertificateFree> output(BIO_new(BIO_s_mem()));
        // No cipher is given, so the PEM is unencrypted and QSslKey reads it without a passphrase.
        // QSsl::Ec has to match the kind of key made in the constructor.
        PEM_write_bio_PrivateKey(
            output.get(), m_serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
        return QSslKey(readAll(output.get()), QSsl::Ec, QSsl::Pem);
    }

private:
    static void setUp(X509 *certificate, EVP_PKEY *key, long serial, const char *commonName)
    {
        // The field counts from zero, so 2 means X.509 version 3, the one that may carry
        // extensions.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
        // Valid from an hour ago until 604800 seconds, a week, from now. The start in the past
        // keeps the certificate from being refused as not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 7 * 24 * 3600);
        X509_NAME_add_entry_by_NID(X509_get_subject_name(certificate), NID_commonName,
            MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(commonName), -1, -1, 0);
        X509_set_pubkey(certificate, key);
    }
    static void addExtension(X509 *issuer, X509 *subject, int nid, const char *value)
    {
        X509V3_CTX context;
        X509V3_set_ctx(&context, issuer, subject, nullptr, nullptr, 0);
        // The value "hash" is worked out from the subject's public key, which the context leads
        // to. X509_add_ext() adds a copy, so the extension made here still has to be freed.
        const std::unique_ptr<X509_EXTENSION, TestCertificateFree> extension(
            X509V3_EXT_conf_nid(nullptr, &context, nid, value));
        X509_add_ext(subject, extension.get(), -1);
    }
    static QByteArray certificatePem(X509 *certificate)
    {
        const std::unique_ptr<BIO, TestCertificateFree> output(BIO_new(BIO_s_mem()));
        PEM_write_bio_X509(output.get(), certificate);
        return readAll(output.get());
    }
    static QByteArray readAll(BIO *bio)
    {
        char *data = nullptr;
        // The pointer leads into memory that the BIO owns, so the bytes are copied out by size
        // before the caller frees the BIO.
        const long size = BIO_get_mem_data(bio, &data);
        return QByteArray(data, qsizetype(size));
    }

    std::unique_ptr<EVP_PKEY, TestCertificateFree> m_caKey;
    std::unique_ptr<X509, TestCertificateFree> m_ca;
    std::unique_ptr<EVP_PKEY, TestCertificateFree> m_serverKey;
    std::unique_ptr<X509, TestCertificateFree> m_server;
};

// serve() tests these in a fixed order: hang, raw, stall, floodHeaderBytes, trickleInterval, then
// the plain answer. The first that is set wins, so a response with both stall and trickleInterval
// stalls.
struct TestResponse
{
    int status = 200;
    QByteArray body;
    // Written in list order after Connection and Content-Length, and left out of raw and flooded
    // answers.
    QList<QPair<QByteArray, QByteArray>> headers;
    // Without a Content-Length the body ends where the connection closes.
    bool declareLength = true;
    // Never answers, and keeps the connection open.
    bool hang = false;
    // Sends the head and half the body, then nothing more.
    bool stall = false;
    // Header fields of this many bytes after the status line, sent as the client takes them:
    // one endless field, or many short ones.
    qint64 floodHeaderBytes = 0;
    bool floodOneField = false;
    // Sends the whole answer one byte at a time, one every this many milliseconds.
    int trickleInterval = 0;
    // Sends these bytes instead of an answer made from the fields above, then closes.
    QByteArray raw;
};

struct TestRequest
{
    QByteArray method;
    // As it stands in the request line, query included: a request for /a?x=1 does not find a
    // response set for /a.
    QByteArray path;
    // Header names in lower case.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

// Answers HTTP/1.1 requests, one per connection, from the response table; other paths get 404.
class TestWebService : public QObject
{
public:
    explicit TestWebService(const TestCertificateAuthority &authority)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(authority.serverCertificate());
        configuration.setPrivateKey(authority.serverKey());
        m_server.setSslConfiguration(configuration);
        // This signal comes once the connection is in the queue, so nextPendingConnection() finds
        // it.
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, this,
            [this] { acceptConnections(); });
        // No port is given, so the system picks a free one; port() and url() are of use from here
        // on.
        if (!m_server.listen(QHostAddress::LocalHost))
            qFatal("the test web service cannot listen: %s", qPrintable(m_server.errorString()));
    }

    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString &path = QString()) const
    {
        // The path goes in last, so that a percent escape in it, such as %20, is not taken for a
        // placeholder.
        return QUrl(QStringLiteral("https://localhost:%1%2").arg(port()).arg(path));
    }

    void setResponse(const QByteArray &path, const TestResponse &response)
    {
        // Replaces an earlier response for the same path; an answer already under way keeps its
        // own copy.
        m_responses.insert(path, response);
    }
    void clear()
    {
        // Open connections stay open, so a flood or trickle cut off after this still adds to
        // abandonedAnswers.
        m_responses.clear();
        requests.clear();
        abandonedAnswers = 0;
    }

    // Connections a client has open, a request answered or not.
    qsizetype openConnections() const
    {
        return findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly).size();
    }

    QList<TestRequest> requests;
    // Answers the client closed the connection on before they were sent whole.
    int abandonedAnswers = 0;

private:
    void acceptConnections()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // openConnections() counts direct children, so the socket moves from the server to
            // this object. deleteLater() takes it out again once it has disconnected.
            socket->setParent(this);
            // A request may come in over several reads, so the bytes gather in a buffer that the
            // handler keeps alive.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                serve(socket, *buffer);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void serve(QTcpSocket *socket, QByteArray &buffer)
    {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        // The head is not complete yet; the next readyRead tries again with more bytes.
        if (headerEnd < 0)
            return;
        TestRequest request;
        // Splitting at the line feed leaves a carriage return behind, which trimmed() removes.
        // value() gives an empty array for a missing part, so a malformed request line leads to an
        // empty method or path.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // Lines without a name before a colon are skipped, and of two fields with the same
            // name the later one stays.
            const qsizetype colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                    lines.at(i).mid(colon + 1).trimmed());
        }
        // A missing or unreadable length counts as 0. With the head ending at 100 and a length of
        // 20, the request is complete at 100 + 4 + 20 = 124 bytes.
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        // Emptied so that bytes arriving later do not bring the same request up again.
        buffer.clear();
        // Recorded before the answer is chosen, so unknown paths and hung requests are listed too.
        requests.append(request);

        TestResponse response;
        response.status = 404;
        response = m_responses.value(request.path, response);
        if (response.hang)
            return;
        if (!response.raw.isEmpty()) {
            socket->write(response.raw);
            // The close waits for the bytes still queued in the socket.
            socket->disconnectFromHost();
            return;
        }
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + " Test\r\n"
            + "Connection: close\r\n";
        if (response.declareLength)
            answer += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        for (const auto &header : std::as_const(response.headers))
            answer += header.first + ": " + header.second + "\r\n";
        answer += "\r\n";
        if (response.stall) {
            // A declared length still names the whole body: of 5 bytes the client gets 2 and waits
            // for the other 3.
            socket->write(answer + response.body.left(response.body.size() / 2));
            return;
        }
        if (response.floodHeaderBytes > 0) {
            flood(socket, response);
            return;
        }
        if (response.trickleInterval > 0) {
            trickle(socket, answer + response.body, response.trickleInterval);
            return;
        }
        socket->write(answer + response.body);
        socket->disconnectFromHost();
    }

    // Never more than a few pieces wait in the socket, so that a flood of a gigabyte costs
    // the test no memory.
    void flood(QTcpSocket *socket, const TestResponse &response)
    {
        // A field is 10 + 90 + 2 = 102 bytes, and 65536 / 102 gives 642 repeats, so fields holds
        // 65484 bytes of whole lines. letters has no line break, so it can extend one field
        // without end.
        static const QByteArray field = "X-Filler: " + QByteArray(90, 'a') + "\r\n";
        static const QByteArray fields = field.repeated(64 * 1024 / field.size());
        static const QByteArray letters(64 * 1024, 'a');
        socket->write("HTTP/1.1 200 Test\r\n");
        if (response.floodOneField)
            socket->write("X-Filler: ");
        // Shared by the feeding and the disconnect handler, which both run after this function has
        // returned.
        auto sent = std::make_shared<qint64>(0);
        auto *ssl = qobject_cast<QSslSocket *>(socket);
        const auto feed = [socket, ssl, response, sent] {
            const QByteArray &piece = response.floodOneField ? letters : fields;
            const auto waiting = [socket, ssl] {
                // On a TLS socket bytes pass from the plain buffer to the encrypted one before
                // they reach the network, so both count as waiting.
                return socket->bytesToWrite() + (ssl ? ssl->encryptedBytesToWrite() : 0);
            };
            // Whole pieces go out, so the total may pass the goal by less than one piece: for
            // 100000 bytes of one field, two pieces make 131072.
            while (waiting() < 4 * piece.size() && *sent < response.floodHeaderBytes) {
                socket->write(piece);
                *sent += piece.size();
            }
            if (*sent >= response.floodHeaderBytes && waiting() == 0) {
                socket->write("\r\n\r\n");
                socket->disconnectFromHost();
            }
        };
        // Progress on either buffer calls feed again, which keeps the flood going at the client's
        // pace.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, feed);
        if (ssl)
            QObject::connect(ssl, &QSslSocket::encryptedBytesWritten, socket, feed);
        // A client that hangs up early ends the feeding, so the count stays below the goal. Hung
        // and stalled answers have no such handler and are not counted.
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this, sent, response] {
            if (*sent < response.floodHeaderBytes)
                ++abandonedAnswers;
        });
        feed();
    }

    void trickle(QTcpSocket *socket, const QByteArray &answer, int interval)
    {
        // As a child of the socket the timer is deleted with it, so it cannot fire for a socket
        // that is gone.
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, answer, sent] {
            // The first byte goes out after one interval, so 120 bytes at 10 ms take 1200 ms. The
            // answer holds at least a status line, so the count starts below the size and meets it
            // exactly.
            socket->write(answer.mid((*sent)++, 1));
            if (*sent == answer.size()) {
                timer->stop();
                socket->disconnectFromHost();
            }
        });
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this, answer, sent] {
            if (*sent < answer.size())
                ++abandonedAnswers;
        });
        timer->start(interval);
    }

    QSslServer m_server;
    QHash<QByteArray, TestResponse> m_responses;
};

// A port on localhost where nothing listens.
inline quint16 closedLocalPort()
{
    // Listening makes the system pick a free port. The server gives it up when it is destroyed on
    // return, after the number has been read.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}
