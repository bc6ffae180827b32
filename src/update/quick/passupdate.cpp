// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passupdate.h"

#include <QtCore/QDir>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtQml/QQmlContext>

namespace Tessary {

/*
    PassUpdate {
        id: update
        source: passFileUrl
        onFinished: if (status === PassUpdate.Updated) notify(changeMessages)
    }

    start() asks the pass's web service for a newer version and, once it is accepted,
    replaces the local file atomically (keeping "FILE~" with backup). The file stays as it
    was on any failure; errorString says why.
*/

PassUpdate::PassUpdate(QObject *parent)
    : QObject(parent)
{ }

PassUpdate::~PassUpdate() = default;

QUrl PassUpdate::source() const
{
    return m_source;
}

void PassUpdate::setSource(const QUrl &source)
{
    const QUrl file = resolved(source);
    if (m_source == file)
        return;
    cancel();
    m_source = file;
    Q_EMIT sourceChanged();
    setStatus(Null, QString(), QStringList());
}

bool PassUpdate::backup() const
{
    return m_backup;
}

void PassUpdate::setBackup(bool backup)
{
    if (m_backup == backup)
        return;
    m_backup = backup;
    Q_EMIT backupChanged();
}

bool PassUpdate::reportFailures() const
{
    return m_updater.reportsFailures();
}

void PassUpdate::setReportFailures(bool report)
{
    if (m_updater.reportsFailures() == report)
        return;
    m_updater.setReportFailures(report);
    Q_EMIT reportFailuresChanged();
}

int PassUpdate::timeout() const
{
    return m_updater.timeout();
}

void PassUpdate::setTimeout(int milliseconds)
{
    if (m_updater.timeout() == milliseconds)
        return;
    m_updater.setTimeout(milliseconds);
    Q_EMIT timeoutChanged();
}

QUrl PassUpdate::caFile() const
{
    return m_caFile;
}

void PassUpdate::setCaFile(const QUrl &caFile)
{
    const QUrl file = resolved(caFile);
    if (m_caFile == file)
        return;
    m_caFile = file;
    Q_EMIT caFileChanged();
}

bool PassUpdate::allowLocalHttp() const
{
    return m_updater.allowsLocalHttp();
}

void PassUpdate::setAllowLocalHttp(bool allow)
{
    if (m_updater.allowsLocalHttp() == allow)
        return;
    m_updater.setAllowLocalHttp(allow);
    Q_EMIT allowLocalHttpChanged();
}

PassUpdate::Status PassUpdate::status() const
{
    return m_status;
}

QString PassUpdate::errorString() const
{
    return m_errorString;
}

QStringList PassUpdate::changeMessages() const
{
    return m_changes;
}

void PassUpdate::start()
{
    if (m_status == Running)
        return;
    if (!m_source.isLocalFile())
        return fail(tr("The source is not a local file"));
    if (!trustCaFile())
        return;
    TessaryFiles::FileUpdate::Options options;
    options.backup = m_backup;
    m_update
        = std::make_unique<TessaryFiles::FileUpdate>(&m_updater, m_source.toLocalFile(), options);
    connect(
        m_update.get(), &TessaryFiles::FileUpdate::finished, this, &PassUpdate::fileUpdateFinished);
    setStatus(Running, QString(), QStringList());
    m_update->start();
}

// Relative to the QML file that sets it, as an Image's or a PassLoader's source.
QUrl PassUpdate::resolved(const QUrl &url) const
{
    const QQmlContext *context = qmlContext(this);
    return context && url.isRelative() ? context->resolvedUrl(url) : url;
}

// Read again at each start, so that a renewed test certificate needs no new item. The
// certificates are trusted besides the application's, as tessary-update --ca does.
bool PassUpdate::trustCaFile()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!m_caFile.isEmpty()) {
        if (!m_caFile.isLocalFile()) {
            fail(tr("The CA file is not a local file"));
            return false;
        }
        const QString path = m_caFile.toLocalFile();
        // A fixed name: a file name with wildcards must not trust a whole folder.
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(
            path, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
        if (certificates.isEmpty()) {
            fail(tr("No certificate in %1").arg(QDir::toNativeSeparators(path)));
            return false;
        }
        configuration.addCaCertificates(certificates);
    }
    m_updater.setSslConfiguration(configuration);
    return true;
}

void PassUpdate::fail(const QString &errorString)
{
    setStatus(Error, errorString, QStringList());
    Q_EMIT finished();
}

void PassUpdate::cancel()
{
    if (!m_update)
        return;
    // Dropping the file update abandons its request; the file is only written on success.
    m_update.reset();
    if (m_status == Running)
        setStatus(Null, QString(), QStringList());
}

void PassUpdate::fileUpdateFinished()
{
    const TessaryFiles::FileUpdate &update = *m_update;
    switch (update.outcome()) {
    case TessaryFiles::FileUpdate::Updated:
        setStatus(Updated, QString(), update.changeMessages());
        break;
    case TessaryFiles::FileUpdate::UpToDate:
        setStatus(UpToDate, QString(), QStringList());
        break;
    case TessaryFiles::FileUpdate::Skipped:
        setStatus(Skipped, update.message(), QStringList());
        break;
    case TessaryFiles::FileUpdate::Running:
    case TessaryFiles::FileUpdate::Failed:
        setStatus(Error, update.message(), QStringList());
        break;
    }
    Q_EMIT finished();
}

void PassUpdate::setStatus(Status status, const QString &errorString, const QStringList &changes)
{
    if (m_status == status && m_errorString == errorString && m_changes == changes)
        return;
    m_status = status;
    m_errorString = errorString;
    m_changes = changes;
    Q_EMIT statusChanged();
}

} // namespace Tessary
