// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "walletprinting.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtPrintSupport/QPrinterInfo>

// The fallback asks for the application's own path, so the application object must exist first.
WalletPrinting::WalletPrinting(const QString &program, QObject *parent)
    : QObject(parent)
    , m_program(program.isEmpty() ? QCoreApplication::applicationFilePath() : program)
{ }

bool WalletPrinting::isRunning() const
{
    // A count and not a flag, since a second job may start before the first has ended.
    return m_running > 0;
}

QStringList WalletPrinting::printers() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString WalletPrinting::defaultPrinter() const
{
    return QPrinterInfo::defaultPrinterName();
}

void WalletPrinting::print(const QString &file, const QString &printer)
{
    run({QStringLiteral("--print"), QStringLiteral("--printer"), printer, QStringLiteral("--"),
        file});
}

void WalletPrinting::savePdf(const QString &file, const QUrl &pdf)
{
    if (!pdf.isLocalFile()) {
        // No process was started, so finished() comes without runningChanged().
        Q_EMIT finished(tr("%1: only local files can be written").arg(pdf.toDisplayString()));
        return;
    }
    run({QStringLiteral("--pdf"), pdf.toLocalFile(), QStringLiteral("--"), file});
}

// The arguments go to the program as they are, through no shell.
void WalletPrinting::run(const QStringList &arguments)
{
    auto *process = new QProcess(this);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    const auto done = [this, process](const QString &message) {
        // Deleted later because this runs inside one of the process's own signals. The count drops
        // before the signals, so their receivers read the new state.
        process->deleteLater();
        --m_running;
        Q_EMIT runningChanged();
        Q_EMIT finished(message);
    };
    connect(process, &QProcess::finished, this,
        [process, done](int exitCode, QProcess::ExitStatus status) {
            const QString errors
                = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
            const bool ok = status == QProcess::NormalExit && exitCode == 0;
            // On success, anything written to standard error is dropped. A failure with blank
            // output still gets a message, since an empty one means success.
            done(ok ? QString() : errors.isEmpty() ? tr("Printing failed.") : errors);
        });
    connect(process, &QProcess::errorOccurred, this, [process, done](QProcess::ProcessError error) {
        // A program that does not start never emits finished(). Other errors are left out: a crash
        // emits both signals, and would be counted down twice.
        if (error == QProcess::FailedToStart)
            done(tr("Printing failed: %1").arg(process->errorString()));
    });
    // Counted before start(), which may report a failed start at once; done() would otherwise take
    // the count to -1.
    ++m_running;
    Q_EMIT runningChanged();
    process->start(m_program, arguments);
}
