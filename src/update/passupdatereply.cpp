// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passupdatereply.h"
#include "updateacceptance_p.h"
#include "updatesettings_p.h"

#include <Tessary/loaderror.h>
#include <Tessary/pass.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslError>

#include <algorithm>
#include <memory>

namespace Tessary {

namespace {

constexpr qint64 readBufferSize = 1024 * 1024;

bool isLocalHost(const QString &host)
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || QHostAddress(host).isLoopback();
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
        == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// The web service URL's path extended the way the update URL is.
QUrl serviceEndpoint(const QUrl &webService, const QString &path)
{
    QUrl url = webService;
    url.setPath(webService.path(QUrl::FullyDecoded) + path, QUrl::DecodedMode);
    return url;
}

bool isReportedFailure(PassUpdater::Result result)
{
    return result == PassUpdater::Unauthorized || result == PassUpdater::NotFound
        || result == PassUpdater::ServerError || result == PassUpdater::Refused;
}

} // namespace

class PassUpdateReplyPrivate
{
public:
    PassUpdateReplyPrivate(PassUpdateReply *reply, const UpdateSettings &updateSettings)
        : q(reply)
        , settings(updateSettings)
    { }

    void start();
    QString refusalOf(const QUrl &url) const;
    void send(const QUrl &url);
    void readBody();
    void checkDeclaredSize();
    void networkFinished();
    void followRedirect(const QUrl &location);
    void judgeStatus(int status);
    void judgeBody();
    void finish(PassUpdater::Result result, const QString &text);
    void report();
    void emitFinished();

    PassUpdateReply *q;
    UpdateSettings settings;
    QByteArray oldPackage;
    QDateTime ifModifiedSince;
    std::unique_ptr<Pass> oldPass;
    QString token;
    QUrl firstUrl;
    QUrl currentUrl;
    QList<QUrl> visited;
    QPointer<QNetworkReply> network;
    QByteArray body;
    QList<QSslError> sslErrors;
    QTimer deadline;
    bool timedOut = false;
    bool tooLarge = false;
    bool cancelled = false;
    bool done = false;

    PassUpdater::Result result = PassUpdater::Pending;
    QString message;
    int httpStatus = 0;
    QByteArray package;
    Pass *pass = nullptr;
    QStringList changes;
    QDateTime lastModified;
};

void PassUpdateReplyPrivate::start()
{
    if (done)
        return;
    if (cancelled) {
        finish(PassUpdater::NetworkError, PassUpdateReply::tr("The update was cancelled"));
        return;
    }
    LoadError error;
    oldPass.reset(Pass::fromData(oldPackage, nullptr, &error));
    if (!oldPass) {
        finish(PassUpdater::InvalidPass,
            PassUpdateReply::tr("The package does not load as a pass: ") + error.message());
        return;
    }
    if (!oldPass->webServiceUrl().isValid()) {
        finish(PassUpdater::NoWebService, PassUpdateReply::tr("The pass names no web service"));
        return;
    }
    token = oldPass->authenticationToken();
    if (token.isEmpty()) {
        finish(
            PassUpdater::NoWebService, PassUpdateReply::tr("The pass has no authentication token"));
        return;
    }
    // A line break in a header would let the pass write headers of its own.
    if (std::any_of(token.cbegin(), token.cend(),
            [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; })) {
        finish(PassUpdater::Refused,
            PassUpdateReply::tr("The authentication token holds control characters"));
        return;
    }
    firstUrl = oldPass->passUpdateUrl();
    const QString refusal = refusalOf(firstUrl);
    if (!refusal.isEmpty()) {
        finish(PassUpdater::Refused, refusal);
        return;
    }
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, q, [this] {
        timedOut = true;
        if (network)
            network->abort();
    });
    deadline.start(settings.timeout);
    send(firstUrl);
}

QString PassUpdateReplyPrivate::refusalOf(const QUrl &url) const
{
    if (!url.isValid() || url.host().isEmpty())
        return PassUpdateReply::tr("The web service URL is not valid");
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https"))
        return QString();
    if (scheme == QLatin1String("http")) {
        if (settings.allowLocalHttp && isLocalHost(url.host()))
            return QString();
        return PassUpdateReply::tr("The web service does not use HTTPS");
    }
    return PassUpdateReply::tr("The web service uses the unsupported scheme ") + scheme;
}

void PassUpdateReplyPrivate::send(const QUrl &url)
{
    if (!settings.manager) {
        finish(PassUpdater::NetworkError, PassUpdateReply::tr("The updater is gone"));
        return;
    }
    currentUrl = url;
    visited.append(url);
    body.clear();
    sslErrors.clear();
    QNetworkRequest request(url);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setSslConfiguration(settings.ssl);
    request.setRawHeader("Accept", "application/vnd.apple.pkpass");
    // A redirect to another origin must not carry the issuer's token there.
    if (sameOrigin(url, firstUrl))
        request.setRawHeader("Authorization", "ApplePass " + token.toUtf8());
    if (ifModifiedSince.isValid())
        request.setHeader(QNetworkRequest::IfModifiedSinceHeader, ifModifiedSince);
    network = settings.manager->get(request);
    // Keeps the network thread from buffering far past the bound before the body is judged.
    network->setReadBufferSize(readBufferSize);
    QObject::connect(network, &QNetworkReply::metaDataChanged, q, [this] { checkDeclaredSize(); });
    QObject::connect(network, &QNetworkReply::readyRead, q, [this] { readBody(); });
    QObject::connect(network, &QNetworkReply::sslErrors, q,
        [this](const QList<QSslError> &errors) { sslErrors += errors; });
    QObject::connect(network, &QNetworkReply::finished, q, [this] { networkFinished(); });
}

void PassUpdateReplyPrivate::checkDeclaredSize()
{
    const QVariant length = network->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > settings.maximumSize) {
        tooLarge = true;
        network->abort();
    }
}

void PassUpdateReplyPrivate::readBody()
{
    if (!network || tooLarge || !network->isOpen())
        return;
    // One byte past the bound tells a body that is too large from one that fits exactly.
    body += network->read(settings.maximumSize + 1 - body.size());
    if (body.size() > settings.maximumSize) {
        tooLarge = true;
        network->abort();
    }
}

void PassUpdateReplyPrivate::networkFinished()
{
    QNetworkReply *reply = network;
    if (!reply)
        return;
    reply->deleteLater();
    if (done)
        return;
    readBody();
    network.clear();
    if (timedOut) {
        finish(PassUpdater::TimedOut,
            PassUpdateReply::tr("No complete answer within %1 ms").arg(settings.timeout));
        return;
    }
    if (tooLarge) {
        finish(PassUpdater::Refused,
            PassUpdateReply::tr("The answer is larger than %1 bytes").arg(settings.maximumSize));
        return;
    }
    if (cancelled) {
        finish(PassUpdater::NetworkError, PassUpdateReply::tr("The update was cancelled"));
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (!sslErrors.isEmpty() || reply->error() == QNetworkReply::SslHandshakeFailedError) {
            QStringList reasons;
            for (const QSslError &error : std::as_const(sslErrors))
                reasons.append(error.errorString());
            finish(PassUpdater::Refused,
                PassUpdateReply::tr("The server's TLS certificate does not verify: ")
                    + (reasons.isEmpty() ? reply->errorString()
                                         : reasons.join(QLatin1String("; "))));
        } else {
            finish(PassUpdater::NetworkError, reply->errorString());
        }
        return;
    }
    httpStatus = status.toInt();
    lastModified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    if (isRedirect(httpStatus)) {
        followRedirect(QUrl::fromEncoded(reply->rawHeader("Location")));
        return;
    }
    judgeStatus(httpStatus);
}

void PassUpdateReplyPrivate::followRedirect(const QUrl &location)
{
    if (location.isEmpty()) {
        finish(PassUpdater::ServerError,
            PassUpdateReply::tr("The web service answered %1 without a location").arg(httpStatus));
        return;
    }
    const QUrl target = currentUrl.resolved(location);
    if (visited.size() > settings.maximumRedirects) {
        finish(PassUpdater::Refused,
            PassUpdateReply::tr("More than %1 redirects").arg(settings.maximumRedirects));
        return;
    }
    if (visited.contains(target)) {
        finish(PassUpdater::Refused, PassUpdateReply::tr("The redirects go round in a loop"));
        return;
    }
    if (currentUrl.scheme() == QLatin1String("https")
        && target.scheme() != QLatin1String("https")) {
        finish(PassUpdater::Refused,
            PassUpdateReply::tr("Redirected from HTTPS to ") + target.scheme());
        return;
    }
    const QString refusal = refusalOf(target);
    if (!refusal.isEmpty()) {
        finish(PassUpdater::Refused, PassUpdateReply::tr("Redirected: ") + refusal);
        return;
    }
    send(target);
}

void PassUpdateReplyPrivate::judgeStatus(int status)
{
    switch (status) {
    case 200:
        judgeBody();
        return;
    case 304:
        finish(PassUpdater::NotModified, PassUpdateReply::tr("The pass is up to date"));
        return;
    case 401:
        finish(PassUpdater::Unauthorized,
            PassUpdateReply::tr("The web service refused the authentication token"));
        return;
    case 404:
        finish(
            PassUpdater::NotFound, PassUpdateReply::tr("The web service does not know the pass"));
        return;
    case 410:
        finish(
            PassUpdater::NotFound, PassUpdateReply::tr("The web service no longer has the pass"));
        return;
    default:
        break;
    }
    finish(PassUpdater::ServerError,
        PassUpdateReply::tr("The web service answered HTTP %1").arg(status));
}

void PassUpdateReplyPrivate::judgeBody()
{
    if (body == oldPackage) {
        finish(PassUpdater::NotModified, PassUpdateReply::tr("The pass is up to date"));
        return;
    }
    UpdateAcceptance acceptance = acceptUpdate(settings.checker, oldPackage, *oldPass, body);
    if (!acceptance.pass) {
        finish(PassUpdater::Refused, acceptance.refusal);
        return;
    }
    changes = PassUpdater::changeMessages(*oldPass, *acceptance.pass);
    package = body;
    acceptance.pass->setParent(q);
    pass = acceptance.pass.release();
    finish(PassUpdater::Updated, QStringLiteral("Updated"));
}

void PassUpdateReplyPrivate::finish(PassUpdater::Result outcome, const QString &text)
{
    if (done)
        return;
    done = true;
    deadline.stop();
    result = outcome;
    message = text;
    if (!token.isEmpty())
        message.replace(token, QLatin1String("[token]"));
    if (network) {
        QNetworkReply *reply = network;
        network.clear();
        reply->disconnect(q);
        reply->abort();
        reply->deleteLater();
    }
    if (settings.reportFailures && settings.manager && isReportedFailure(result) && oldPass
        && refusalOf(oldPass->webServiceUrl()).isEmpty()) {
        report();
        return;
    }
    emitFinished();
}

void PassUpdateReplyPrivate::report()
{
    const QString line = QStringLiteral("Update of pass %1 %2 failed: %3")
                             .arg(oldPass->passTypeIdentifier(), oldPass->serialNumber(), message);
    QJsonObject logs {{QStringLiteral("logs"), QJsonArray {line}}};
    QNetworkRequest request(serviceEndpoint(oldPass->webServiceUrl(), QStringLiteral("/v1/log")));
    request.setSslConfiguration(settings.ssl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(settings.timeout);
    QNetworkReply *reply
        = settings.manager->post(request, QJsonDocument(logs).toJson(QJsonDocument::Compact));
    QObject::connect(reply, &QNetworkReply::finished, q, [this, reply] {
        reply->deleteLater();
        emitFinished();
    });
}

void PassUpdateReplyPrivate::emitFinished()
{
    Q_EMIT q->finished();
}

/*!
    \class Tessary::PassUpdateReply
    \inmodule TessaryUpdate
    \inheaderfile Tessary/passupdatereply.h
    \brief One update of a pass, made by PassUpdater::update().

    The reply runs in the event loop and emits finished() once; then result() and message()
    say how it went. For PassUpdater::Updated, package() holds the new bytes, pass() the new
    pass loaded from them and changeMessages() what changed. The reply is a child of its
    updater; delete it with \c deleteLater() once it has finished.
*/

PassUpdateReply::PassUpdateReply(const UpdateSettings &settings, const QByteArray &package,
    const QDateTime &lastModified, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PassUpdateReplyPrivate>(this, settings))
{
    d->oldPackage = package;
    d->ifModifiedSince = lastModified;
    QMetaObject::invokeMethod(
        this, [this] { d->start(); }, Qt::QueuedConnection);
}

/*!
    Destroys the reply; an update still under way is abandoned without finished().
*/
PassUpdateReply::~PassUpdateReply()
{
    if (d->network) {
        d->network->disconnect(this);
        d->network->abort();
        d->network->deleteLater();
    }
}

/*!
    Returns true once finished() has been emitted or is about to be.
*/
bool PassUpdateReply::isFinished() const
{
    return d->done;
}

/*!
    Returns the outcome, or PassUpdater::Pending before the reply has finished.
*/
PassUpdater::Result PassUpdateReply::result() const
{
    return d->result;
}

/*!
    Returns a sentence in English that says what happened, fit to show to a user; for
    PassUpdater::Refused it gives the reason. It never holds the authentication token.
*/
QString PassUpdateReply::message() const
{
    return d->message;
}

/*!
    Returns the HTTP status of the last answer, or 0 when none came.
*/
int PassUpdateReply::httpStatus() const
{
    return d->httpStatus;
}

/*!
    Returns the new package's bytes for PassUpdater::Updated, and an empty array otherwise.
*/
QByteArray PassUpdateReply::package() const
{
    return d->package;
}

/*!
    Returns the new pass for PassUpdater::Updated, and \c nullptr otherwise. The reply owns
    it; take it with \c setParent() to keep it beyond the reply.
*/
Pass *PassUpdateReply::pass() const
{
    return d->pass;
}

/*!
    Returns the change messages of the update (PassUpdater::changeMessages()); empty unless
    the result is PassUpdater::Updated.
*/
QStringList PassUpdateReply::changeMessages() const
{
    return d->changes;
}

/*!
    Returns the \c Last-Modified time the web service gave with its last answer, or an
    invalid QDateTime. Give it to the next PassUpdater::update() of the same pass.
*/
QDateTime PassUpdateReply::lastModified() const
{
    return d->lastModified;
}

/*!
    Cancels the update. A reply still under way finishes at once with
    PassUpdater::NetworkError; a finished reply stays as it is.
*/
void PassUpdateReply::abort()
{
    if (d->done)
        return;
    d->cancelled = true;
    if (d->network)
        d->network->abort();
    else
        d->finish(PassUpdater::NetworkError, PassUpdateReply::tr("The update was cancelled"));
}

/*!
    \fn void Tessary::PassUpdateReply::finished()
    Emitted once, when the update has finished, whatever its result.
*/

} // namespace Tessary
