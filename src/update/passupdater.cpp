// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passupdater.h"
#include "passupdatereply.h"
#include "updatesettings_p.h"

#include <Tessary/field.h>
#include <Tessary/pass.h>

#include <QtNetwork/QNetworkAccessManager>

namespace Tessary {

class PassUpdaterPrivate
{
public:
    UpdateSettings settings;
};

/*!
    \macro TESSARY_UPDATE_EXPORT
    \relates <Tessary/tessaryupdate_export.h>
    \brief Marks a class as part of the update library's exported interface.

    The update library's counterpart of TESSARY_EXPORT: Q_DECL_EXPORT while Tessary::Update is
    built, Q_DECL_IMPORT in code that uses it. Applications never need it.
*/

/*!
    \class Tessary::PassUpdater
    \inmodule TessaryUpdate
    \inheaderfile Tessary/passupdater.h
    \brief Fetches the latest version of a pass from its issuer's web service.

    A pass that names a \c webServiceURL and an \c authenticationToken can be fetched again
    from its issuer, as wallets do. update() asks
    for the pass's update URL (Pass::passUpdateRequestUrl(): the web service URL,
    \c /v1/passes/, the pass type identifier, \c / and the serial number, each of the two
    percent-encoded as one path segment) with the header \c Authorization set to
    \c ApplePass, a space and the authentication token, and returns a PassUpdateReply that
    emits PassUpdateReply::finished() once the answer is judged. Nothing
    blocks and no event loop is nested: the work runs in the caller's event loop.

    An answer is accepted as an update only when it came over HTTPS (plain HTTP only to
    \c localhost, and only after setAllowLocalHttp()), after at most maximumRedirects()
    redirects none of which leaves HTTPS, with headers of at most 64 KiB and a body of at most
    maximumSize() bytes that loads as a pass with the same pass type identifier and serial
    number. When the old pass carries a signature, the new one must verify with checker() as a
    whole (PassChecker::verifySignature(): no error about its archive, manifest or signature,
    an entry that cannot be read counting as missing) and be signed by the same team, so an
    update cannot turn a signed pass into an unsigned one or into another issuer's.

    The authentication token is sent only to the web service's own origin, is never logged
    and never appears in a message. The updater writes nothing: where the new bytes go is
    the caller's choice.

    Registration for push notifications is not offered: it needs Apple's push service,
    which desktop clients cannot reach.

    \sa PassUpdateReply
*/

/*!
    \enum Tessary::PassUpdater::Result
    The outcome of an update.
    \value Pending The reply has not finished yet.
    \value Updated The web service sent a newer pass, which was accepted.
    \value NotModified The pass is up to date: the web service answered 304, or sent the
           same bytes again.
    \value Unauthorized The web service refused the authentication token (401).
    \value NotFound The web service does not know the pass, or no longer has it (404, 410).
    \value ServerError The web service failed (5xx) or gave another unexpected answer.
    \value NetworkError No answer came: the connection failed or was cancelled.
    \value TimedOut No complete answer came within timeout().
    \value Refused The answer broke a rule and was not accepted (not HTTPS, a redirect
           away from HTTPS or too many redirects, headers or a body too large, not a pass,
           a serial number or pass type identifier of \c . or \c .., another
           pass, an unsigned or wrongly signed update of a signed pass, a server
           certificate that does not verify); the message gives the reason.
    \value NoWebService The pass names no web service or no authentication token, so there is
           nothing to ask.
    \value InvalidPass The package to update does not load as a pass.
*/

/*!
    Constructs an updater with its own network access manager and the given \a parent.
*/
PassUpdater::PassUpdater(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PassUpdaterPrivate>())
{
    d->settings.manager = new QNetworkAccessManager(this);
}

/*!
    Destroys the updater and, with it, the replies it made that are still its children.
*/
PassUpdater::~PassUpdater() = default;

/*!
    Returns the TLS settings of the requests, by default Qt's default configuration, which
    trusts the system's certificates.
*/
QSslConfiguration PassUpdater::sslConfiguration() const
{
    return d->settings.ssl;
}

/*!
    Uses \a configuration for the TLS connections of later updates.
*/
void PassUpdater::setSslConfiguration(const QSslConfiguration &configuration)
{
    d->settings.ssl = configuration;
}

/*!
    Trusts \a certificates besides those already trusted, for instance the authority of an
    issuer's test server.
*/
void PassUpdater::addCaCertificates(const QList<QSslCertificate> &certificates)
{
    d->settings.ssl.addCaCertificates(certificates);
}

/*!
    Returns true when plain HTTP is allowed for a web service on \c localhost. False by
    default.
*/
bool PassUpdater::allowsLocalHttp() const
{
    return d->settings.allowLocalHttp;
}

/*!
    Allows plain HTTP for web services on \c localhost (or a loopback address) when \a allow
    is true, for tests and development. Every other host needs HTTPS whatever this says.
*/
void PassUpdater::setAllowLocalHttp(bool allow)
{
    d->settings.allowLocalHttp = allow;
}

/*!
    Returns the time in milliseconds an update may take as a whole, redirects and the failure
    report included; 30,000 by default.
*/
int PassUpdater::timeout() const
{
    return d->settings.timeout;
}

/*!
    Sets the time an update may take as a whole to \a milliseconds; a reply that has not
    finished by then gives TimedOut.
*/
void PassUpdater::setTimeout(int milliseconds)
{
    d->settings.timeout = milliseconds;
}

/*!
    Returns the largest answer body, in bytes, that is read; 16 MiB by default.
*/
qint64 PassUpdater::maximumSize() const
{
    return d->settings.maximumSize;
}

/*!
    Sets the largest answer body that is read to \a bytes. A larger body is not read to its
    end and gives Refused.
*/
void PassUpdater::setMaximumSize(qint64 bytes)
{
    d->settings.maximumSize = bytes;
}

/*!
    Returns how many redirects an update follows; 3 by default.
*/
int PassUpdater::maximumRedirects() const
{
    return d->settings.maximumRedirects;
}

/*!
    Follows at most \a count redirects; one more gives Refused.
*/
void PassUpdater::setMaximumRedirects(int count)
{
    d->settings.maximumRedirects = count;
}

/*!
    Returns true when failures are reported to the issuer's web service. False by default.
*/
bool PassUpdater::reportsFailures() const
{
    return d->settings.reportFailures;
}

/*!
    Reports failed updates to the issuer when \a report is true, as wallets do: a
    \c POST to the web service URL followed by \c /v1/log, with a JSON object whose
    \c logs array holds one line, after an answer that was
    refused, a 401, 404 or 410 or a server error. The report carries the message of the
    reply, never the authentication token. The user should opt in to this.
*/
void PassUpdater::setReportFailures(bool report)
{
    d->settings.reportFailures = report;
}

/*!
    Returns the checker that judges the signature of an update to a signed pass.
*/
PassChecker PassUpdater::checker() const
{
    return d->settings.checker;
}

/*!
    Judges the signature of updates to signed passes with \a checker, for instance one
    given the CA file of the issuer's certificate chain.
*/
void PassUpdater::setChecker(const PassChecker &checker)
{
    d->settings.checker = checker;
}

/*!
    Returns the updater's network access manager; the updater owns it. Updates use its
    proxy(). They make connections of their own, one for each request, and read each answer
    within bounds (headers of at most 64 KiB, a body of at most maximumSize()), which Qt's
    network access does not offer for headers; its cache and its other settings do not apply.
*/
QNetworkAccessManager *PassUpdater::networkAccessManager() const
{
    return d->settings.manager;
}

/*!
    Starts an update of the pass package \a package and returns its reply, a child of the
    updater that the caller may delete once it has finished (with \c deleteLater()). When
    \a lastModified is valid it is sent as \c If-Modified-Since: give the
    PassUpdateReply::lastModified() of the previous update's reply.

    The reply always finishes later, from the event loop, also when \a package is not a pass
    or names no web service.
*/
PassUpdateReply *PassUpdater::update(const QByteArray &package, const QDateTime &lastModified)
{
    return new PassUpdateReply(d->settings, package, lastModified, this);
}

/*!
    Returns what changed from \a oldPass to \a newPass as a wallet tells it: for each field
    of \a newPass whose key \a oldPass has with another value, and that has a change
    message, that message with every \c %@ replaced by the new value as displayed
    (Field::changeMessage()). The messages come in the order of Pass::fields(); fields that
    are new, gone or without a change message give none.
*/
QStringList PassUpdater::changeMessages(const Pass &oldPass, const Pass &newPass)
{
    QStringList messages;
    for (const Field &field : newPass.fields()) {
        const Field before = oldPass.field(field.key());
        if (field.key().isEmpty() || before.key() != field.key() || before.value() == field.value())
            continue;
        const QString message = field.changeMessage();
        if (!message.isEmpty())
            messages.append(message);
    }
    return messages;
}

/*!
    Returns a short English name of \a result for output and logs, such as \c "updated" or
    \c "not modified".
*/
QString PassUpdater::resultName(Result result)
{
    switch (result) {
    case Pending:
        return QStringLiteral("pending");
    case Updated:
        return QStringLiteral("updated");
    case NotModified:
        return QStringLiteral("not modified");
    case Unauthorized:
        return QStringLiteral("unauthorized");
    case NotFound:
        return QStringLiteral("not found");
    case ServerError:
        return QStringLiteral("server error");
    case NetworkError:
        return QStringLiteral("network error");
    case TimedOut:
        return QStringLiteral("timed out");
    case Refused:
        return QStringLiteral("refused");
    case NoWebService:
        return QStringLiteral("no web service");
    case InvalidPass:
        return QStringLiteral("not a pass");
    }
    return QString();
}

} // namespace Tessary
