// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "walletupdate.h"

#include "fileupdate.h"

#include <Tessary/pass.h>

#include <QtCore/QFileInfo>

#include <algorithm>

namespace {

// Half as many as tessary-update keeps in flight: a folder never floods one issuer.
constexpr std::size_t requestsInFlight = 4;

// There is no default label, so a compiler that checks enum switches can point out a new outcome.
// Running shares the answer of Failed.
QString outcomeName(TessaryFiles::FileUpdate::Outcome outcome)
{
    switch (outcome) {
    case TessaryFiles::FileUpdate::Updated:
        return QStringLiteral("updated");
    case TessaryFiles::FileUpdate::UpToDate:
        return QStringLiteral("upToDate");
    case TessaryFiles::FileUpdate::Skipped:
        return QStringLiteral("skipped");
    case TessaryFiles::FileUpdate::Running:
    case TessaryFiles::FileUpdate::Failed:
        break;
    }
    return QStringLiteral("failed");
}

} // namespace

WalletUpdate::WalletUpdate(QObject *parent)
    : QObject(parent)
{ }

// Defined here because the header only forward-declares FileUpdate, and unique_ptr needs the
// complete type to delete it. Members go in reverse order, so the running updates are destroyed
// before m_updater, which they point to.
WalletUpdate::~WalletUpdate() = default;

void WalletUpdate::addCaCertificates(const QList<QSslCertificate> &certificates)
{
    m_updater.addCaCertificates(certificates);
}

Tessary::PassUpdater *WalletUpdate::updater()
{
    return &m_updater;
}

// Derived from both queues rather than kept as a flag, so each method that changes them has to
// emit runningChanged() itself when the answer flips.
bool WalletUpdate::isRunning() const
{
    return !m_running.empty() || !m_waiting.empty();
}

bool WalletUpdate::canUpdate(QObject *pass) const
{
    // The cast gives null for a null object or one of another type, and the answer is then false.
    const auto *shown = qobject_cast<const Tessary::Pass *>(pass);
    return shown && shown->webServiceUrl().isValid() && !shown->webServiceUrl().isEmpty()
        && !shown->authenticationToken().isEmpty();
}

void WalletUpdate::update(const QVariantList &requests)
{
    const bool wasRunning = isRunning();
    for (const QVariant &entry : requests) {
        const QVariantMap map = entry.toMap();
        Request request;
        // The absolute path is the key isKnown() compares, so a relative and an absolute spelling
        // of one path count as the same file.
        request.file = QFileInfo(map.value(QStringLiteral("file")).toString()).absoluteFilePath();
        request.title = map.value(QStringLiteral("title")).toString();
        // Earlier entries of this list are already in m_waiting, so a file listed twice is queued
        // once.
        if (request.file.isEmpty() || isKnown(request.file))
            continue;
        m_waiting.push_back(request);
    }
    // Emitted before anything starts, so that listeners see running turn true ahead of the first
    // result.
    if (isRunning() != wasRunning)
        Q_EMIT runningChanged();
    startWaiting();
    // Nothing to ask still answers, so that the window can say so.
    if (!isRunning())
        Q_EMIT finished();
}

void WalletUpdate::cancel()
{
    if (!isRunning())
        return;
    m_waiting.clear();
    // Dropping a file update abandons its request; the file is written only on success.
    m_running.clear();
    // Unlike dropMissing(), this does not emit finished(): a listener learns of a cancel from
    // runningChanged() alone.
    Q_EMIT runningChanged();
}

void WalletUpdate::dropMissing()
{
    if (!isRunning())
        return;
    const auto missing = [](const QString &file) { return !QFileInfo::exists(file); };
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                        [&](const Request &request) { return missing(request.file); }),
        m_waiting.end());
    m_running.erase(std::remove_if(m_running.begin(), m_running.end(),
                        [&](const Active &active) { return missing(active.request.file); }),
        m_running.end());
    // Erasing running entries frees their slots. With four running and three waiting, losing two
    // running files starts two of the three.
    startWaiting();
    if (!isRunning()) {
        Q_EMIT runningChanged();
        Q_EMIT finished();
    }
}

void WalletUpdate::startWaiting()
{
    // Six requests start four and leave two waiting; each one that finishes lets the next in.
    while (!m_waiting.empty() && m_running.size() < requestsInFlight) {
        Active active;
        active.request = m_waiting.front();
        m_waiting.pop_front();
        active.update = std::make_unique<TessaryFiles::FileUpdate>(
            &m_updater, active.request.file, TessaryFiles::FileUpdate::Options());
        // Taken before the move below empties active.
        TessaryFiles::FileUpdate *update = active.update.get();
        connect(update, &TessaryFiles::FileUpdate::finished, this,
            [this, update] { fileUpdateFinished(update); });
        // Stored and connected before start(), so that fileUpdateFinished() finds the entry
        // however soon the update finishes.
        m_running.push_back(std::move(active));
        update->start();
    }
}

void WalletUpdate::fileUpdateFinished(TessaryFiles::FileUpdate *update)
{
    const auto found = std::find_if(m_running.begin(), m_running.end(),
        [update](const Active &active) { return active.update.get() == update; });
    // An update no longer in the queue has nothing left to report.
    if (found == m_running.end())
        return;
    // A copy, since erasing the entry invalidates found and the request is still needed for the
    // result.
    const Request request = found->request;
    // It is still emitting: it goes once that is over.
    found->update.release()->deleteLater();
    m_running.erase(found);

    // Reading update is still valid here, because deleteLater() leaves the object alive until
    // control returns to the event loop.
    QVariantMap result {{QStringLiteral("file"), request.file},
        {QStringLiteral("title"), request.title},
        {QStringLiteral("outcome"), outcomeName(update->outcome())},
        {QStringLiteral("changes"), update->changeMessages()},
        {QStringLiteral("message"),
            update->outcome() == TessaryFiles::FileUpdate::Failed
                    || update->outcome() == TessaryFiles::FileUpdate::Skipped
                ? update->message()
                : QString()}};
    // The freed slot is refilled before the result is announced, so isRunning() below is false
    // only when nothing is left in either queue.
    startWaiting();
    Q_EMIT fileFinished(result);
    if (!isRunning()) {
        Q_EMIT runningChanged();
        Q_EMIT finished();
    }
}

bool WalletUpdate::isKnown(const QString &file) const
{
    return std::any_of(m_waiting.cbegin(), m_waiting.cend(),
               [&file](const Request &request) { return request.file == file; })
        || std::any_of(m_running.cbegin(), m_running.cend(),
            [&file](const Active &active) { return active.request.file == file; });
}
