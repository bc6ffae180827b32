// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passupdate.h"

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
    if (m_source == source)
        return;
    cancel();
    m_source = source;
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
    if (!m_source.isLocalFile()) {
        setStatus(Error, tr("The source is not a local file"), QStringList());
        Q_EMIT finished();
        return;
    }
    TessaryFiles::FileUpdate::Options options;
    options.backup = m_backup;
    m_update
        = std::make_unique<TessaryFiles::FileUpdate>(&m_updater, m_source.toLocalFile(), options);
    connect(
        m_update.get(), &TessaryFiles::FileUpdate::finished, this, &PassUpdate::fileUpdateFinished);
    setStatus(Running, QString(), QStringList());
    m_update->start();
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
