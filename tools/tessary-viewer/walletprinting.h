// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

// Print… of the wallet window: the pages are made by the viewer itself in a process of its
// own (tessary-viewer --print or --pdf), which draws the cards offscreen at print resolution
// while the window stays responsive.
class WalletPrinting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    // program makes the pages: tessary-viewer, by default this one.
    explicit WalletPrinting(const QString &program = {}, QObject *parent = nullptr);

    bool isRunning() const;

    Q_INVOKABLE QStringList printers() const;
    Q_INVOKABLE QString defaultPrinter() const;
    // Prints the passes of the file (a path) on the printer of that name.
    Q_INVOKABLE void print(const QString &file, const QString &printer);
    // Writes the pages of file into the PDF file pdf.
    Q_INVOKABLE void savePdf(const QString &file, const QUrl &pdf);

Q_SIGNALS:
    void runningChanged();
    // message is empty on success, else what went wrong.
    void finished(const QString &message);

private:
    void run(const QStringList &arguments);

    QString m_program;
    int m_running = 0;
};
