// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// The --check command of tessary-info, apart from main.cpp so that it can be tested alone.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

struct CheckOptions
{
    // Print one JSON document instead of text.
    bool json = false;
    // PEM file of trusted certificates for the signer's chain; empty: Apple's root certificate.
    QString caFile;
    // Off only on request; then a note says the chain was not checked.
    bool checkChain = true;
};

// Checks each file and prints its findings to out, problems with the files themselves to err.
// Returns 0 when no file has an error, 1 when one has (an unreadable file counts), and 2 for
// bad usage (no files, a CA file that cannot be used, or a CA file with chain checking off).
int runCheck(
    const QStringList &files, const CheckOptions &options, QTextStream &out, QTextStream &err);
