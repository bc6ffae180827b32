// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// The workloads of the benchmarks, read whole; a missing one ends the run.

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <cstdio>
#include <cstdlib>

inline QByteArray readWorkload(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n",
            qPrintable(QCoreApplication::applicationName()), qPrintable(path));
        std::exit(1);
    }
    return file.readAll();
}
