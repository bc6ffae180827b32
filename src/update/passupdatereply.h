// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/passupdater.h>
#include <Tessary/tessaryupdate_export.h>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace Tessary {

class Pass;
class PassUpdateReplyPrivate;
struct UpdateSettings;

// Construction only queues the start on the event loop, so a caller can connect to finished()
// before even an immediate refusal is emitted.
class TESSARY_UPDATE_EXPORT PassUpdateReply : public QObject
{
    Q_OBJECT

public:
    ~PassUpdateReply() override;

    bool isFinished() const;
    PassUpdater::Result result() const;
    QString message() const;
    int httpStatus() const;
    QByteArray package() const;
    Pass *pass() const;
    QStringList changeMessages() const;
    QDateTime lastModified() const;

public Q_SLOTS:
    // Has no effect while a failure report is being sent, since the outcome is already set.
    void abort();

Q_SIGNALS:
    // When a failure is reported to the web service, this waits until that post ends, though
    // isFinished() is already true.
    void finished();

private:
    friend class PassUpdater;
    PassUpdateReply(const UpdateSettings &settings, const QByteArray &package,
        const QDateTime &lastModified, QObject *parent);

    std::unique_ptr<PassUpdateReplyPrivate> d;
};

} // namespace Tessary
