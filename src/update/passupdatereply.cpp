// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passupdatereply.h"
#include "httpexchange_p.h"
#include "updateacceptance_p.h"
#include "updatesettings_p.h"

#include <Tessary/loaderror.h>
#include <Tessary/pass.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkAccessManager>

#include <algorithm>
#include <memory>

namespace Tessary {

namespace {

// RFC 9110's IMF-fixdate, the form HTTP dates are sent in.
const QString httpDateFormat = QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'");

QByteArray httpDate(const QDateTime &date)
{
    return QLocale::c().toString(date.toUTC(), httpDateFormat).toLatin1();
}

// Read as UTC from the start: parsed as local time first, a moment in the local zone's summer
// time gap would move or be lost.
QDateTime parseHttpDate(const QByteArray &text)
{
    const QString fields = QString::fromLatin1(text.trimmed());
    // "Sun, 06 Nov 1994 08:49:37 GMT": the date, the time, the zone.
    static const QRegularExpression format(
        QStringLiteral(R"(^[A-Za-z]{3}, (\d{2} [A-Za-z]{3} \d{4}) (\d{2}:\d{2}:\d{2}) GMT$)"));
    const QRegularExpressionMatch match = format.match(fields);
    if (!match.hasMatch())
        return {};
    const QDate date = QLocale::c().toDate(match.captured(1), QStringLiteral("dd MMM yyyy"));
    const QTime time = QTime::fromString(match.captured(2), QStringLiteral("HH:mm:ss"));
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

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

// The web service URL's path extended as Pass::passUpdateRequestUrl() extends it: kept as
// encoded, so that a "%2F" in it stays within its segment.
QUrl serviceEndpoint(const QUrl &webService, const QString &path)
{
    QUrl url = webService;
    url.setPath(webService.path(QUrl::FullyEncoded) + path, QUrl::StrictMode);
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
    QNetworkProxy proxy() const;
    void exchangeFinished();
    void deadlinePassed();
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
    QPointer<HttpExchange> exchange;
    QPointer<HttpExchange> failureReport;
    QByteArray body;
    // One for the whole update: connections, redirects, the failure report.
    QTimer deadline;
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
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, q, [this] { deadlinePassed(); });
    deadline.start(settings.timeout);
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
    // The identifier and serial each stay one path segment, so that the pass cannot steer the
    // request, token and all, to another path of the service.
    firstUrl = oldPass->passUpdateRequestUrl();
    if (firstUrl.isEmpty()) {
        finish(PassUpdater::Refused,
            PassUpdateReply::tr("The pass type identifier or serial number is . or .., which no "
                                "request path can hold"));
        return;
    }
    const QString refusal = refusalOf(firstUrl);
    if (!refusal.isEmpty()) {
        finish(PassUpdater::Refused, refusal);
        return;
    }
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
    currentUrl = url;
    visited.append(url);
    body.clear();
    HttpExchange::Request request {"GET", url, {{"Accept", "application/vnd.apple.pkpass"}}, {}};
    // A redirect to another origin must not carry the issuer's token there.
    if (sameOrigin(url, firstUrl))
        request.headers.append({"Authorization", "ApplePass " + token.toUtf8()});
    if (ifModifiedSince.isValid())
        request.headers.append({"If-Modified-Since", httpDate(ifModifiedSince)});
    exchange = new HttpExchange(std::move(request), settings.ssl, proxy(), settings.maximumSize, q);
    QObject::connect(exchange, &HttpExchange::finished, q, [this] { exchangeFinished(); });
    exchange->start();
}

// The proxy the updater's network access manager would use.
QNetworkProxy PassUpdateReplyPrivate::proxy() const
{
    return settings.manager ? settings.manager->proxy() : QNetworkProxy();
}

void PassUpdateReplyPrivate::deadlinePassed()
{
    if (failureReport) {
        failureReport->abort();
        failureReport->deleteLater();
        emitFinished();
        return;
    }
    finish(PassUpdater::TimedOut,
        PassUpdateReply::tr("No complete answer within %1 ms").arg(settings.timeout));
}

void PassUpdateReplyPrivate::exchangeFinished()
{
    HttpExchange *answer = exchange;
    if (!answer)
        return;
    answer->deleteLater();
    exchange.clear();
    if (done)
        return;
    switch (answer->error()) {
    case HttpExchange::NoError:
        break;
    case HttpExchange::HeadersTooLarge:
    case HttpExchange::BodyTooLarge:
        finish(PassUpdater::Refused, answer->errorString());
        return;
    case HttpExchange::TlsError:
        finish(PassUpdater::Refused,
            PassUpdateReply::tr("The server's TLS certificate does not verify: ")
                + answer->errorString());
        return;
    case HttpExchange::Malformed:
        finish(PassUpdater::ServerError, answer->errorString());
        return;
    case HttpExchange::ConnectionError:
        finish(PassUpdater::NetworkError, answer->errorString());
        return;
    }
    httpStatus = answer->status();
    lastModified = parseHttpDate(answer->header("last-modified"));
    body = answer->body();
    if (isRedirect(httpStatus)) {
        followRedirect(QUrl::fromEncoded(answer->header("location")));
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
    result = outcome;
    message = text;
    if (!token.isEmpty())
        message.replace(token, QLatin1String("[token]"));
    if (exchange) {
        exchange->abort();
        exchange->deleteLater();
        exchange.clear();
    }
    // The report has what is left of the update's time, and no more.
    if (settings.reportFailures && deadline.isActive() && isReportedFailure(result) && oldPass
        && refusalOf(oldPass->webServiceUrl()).isEmpty()) {
        report();
        return;
    }
    deadline.stop();
    emitFinished();
}

void PassUpdateReplyPrivate::report()
{
    const QString line = QStringLiteral("Update of pass %1 %2 failed: %3")
                             .arg(oldPass->passTypeIdentifier(), oldPass->serialNumber(), message);
    const QJsonObject logs {{QStringLiteral("logs"), QJsonArray {line}}};
    HttpExchange::Request request {"POST",
        serviceEndpoint(oldPass->webServiceUrl(), QStringLiteral("/v1/log")),
        {{"Content-Type", "application/json"}}, QJsonDocument(logs).toJson(QJsonDocument::Compact)};
    // The answer is not read; a small bound keeps the service from sending more.
    failureReport = new HttpExchange(std::move(request), settings.ssl, proxy(), 64 * 1024, q);
    QObject::connect(failureReport, &HttpExchange::finished, q, [this] {
        failureReport->deleteLater();
        deadline.stop();
        emitFinished();
    });
    failureReport->start();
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
PassUpdateReply::~PassUpdateReply() = default;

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
    d->finish(PassUpdater::NetworkError, PassUpdateReply::tr("The update was cancelled"));
}

/*!
    \fn void Tessary::PassUpdateReply::finished()
    Emitted once, when the update has finished, whatever its result.
*/

} // namespace Tessary
