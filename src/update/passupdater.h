// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/passchecker.h>
#include <Tessary/tessaryupdate_export.h>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>

#include <memory>

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
QT_END_NAMESPACE

namespace Tessary {

class Pass;
class PassUpdateReply;
class PassUpdaterPrivate;

// Settings made here govern the PassUpdateReply that update() returns; that reply sends the
// request, follows redirects and judges the answer.
class TESSARY_UPDATE_EXPORT PassUpdater : public QObject
{
    Q_OBJECT

public:
    enum Result {
        Pending,
        Updated,
        // Comes from HTTP 304, or from a 200 whose body equals the old package byte for byte.
        NotModified,
        Unauthorized,
        // Covers both 404 and 410.
        NotFound,
        ServerError,
        NetworkError,
        TimedOut,
        Refused,
        NoWebService,
        InvalidPass,
    };
    Q_ENUM(Result)

    explicit PassUpdater(QObject *parent = nullptr);
    ~PassUpdater() override;

    QSslConfiguration sslConfiguration() const;
    void setSslConfiguration(const QSslConfiguration &configuration);
    void addCaCertificates(const QList<QSslCertificate> &certificates);

    bool allowsLocalHttp() const;
    void setAllowLocalHttp(bool allow);
    // One deadline in milliseconds spans the first request and its redirects together; a failure
    // report gets a transfer timeout of the same length.
    int timeout() const;
    void setTimeout(int milliseconds);
    // A body of exactly this many bytes passes the size check; one byte more ends in Refused.
    qint64 maximumSize() const;
    void setMaximumSize(qint64 bytes);
    // With 2, the third redirect is refused; with 0, the first.
    int maximumRedirects() const;
    void setMaximumRedirects(int count);
    bool reportsFailures() const;
    void setReportFailures(bool report);
    PassChecker checker() const;
    void setChecker(const PassChecker &checker);

    QNetworkAccessManager *networkAccessManager() const;

    PassUpdateReply *update(const QByteArray &package, const QDateTime &lastModified = QDateTime());

    static QStringList changeMessages(const Pass &oldPass, const Pass &newPass);
    static QString resultName(Result result);

private:
    std::unique_ptr<PassUpdaterPrivate> d;
};

} // namespace Tessary
