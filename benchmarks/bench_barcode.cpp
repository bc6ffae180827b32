// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// How long drawing a barcode's symbol takes at each symbology's capacity, and refusing a
// message beyond it (100,000 bytes of Aztec used to take 26 s).

#include "barcodesymbol_p.h"

#include <Tessary/barcode.h>

#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Tessary;

// Times BarcodeSymbol::encode() on messages from a few dozen characters up to far beyond what a
// symbology holds. Qt Test calls encode() for the rows that encode_data() adds; a row carries the
// format, the message and whether a symbol is expected. The expectation is compared after the
// timed loop, so a row that is quick only because its message was refused by mistake fails instead
// of looking like a good time.
class bench_Barcode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encode_data();
    void encode();
};

void bench_Barcode::encode_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("drawn");

    // Both helpers repeat one ASCII character, so the count is the message's length in characters
    // and in UTF-8 bytes alike.
    const auto digits = [](int count) { return QString(count, QLatin1Char('7')); };
    const auto bytes = [](int count) { return QString(count, QLatin1Char('x')); };
    QTest::newRow("QR, 7089 digits") << QStringLiteral("PKBarcodeFormatQR") << digits(7089) << true;
    QTest::newRow("QR, 2300 bytes") << QStringLiteral("PKBarcodeFormatQR") << bytes(2300) << true;
    // Expects a refusal, though its name does not say so; the 3000 digits below are drawn.
    QTest::newRow("Aztec, 3832 digits")
        << QStringLiteral("PKBarcodeFormatAztec") << digits(3832) << false;
    QTest::newRow("Aztec, 3000 digits")
        << QStringLiteral("PKBarcodeFormatAztec") << digits(3000) << true;
    QTest::newRow("Aztec, 1900 bytes")
        << QStringLiteral("PKBarcodeFormatAztec") << bytes(1900) << true;
    // Past what zxing's error correction leaves room for: refused by the encoder.
    QTest::newRow("PDF417, 2710 digits")
        << QStringLiteral("PKBarcodeFormatPDF417") << digits(2710) << false;
    QTest::newRow("PDF417, 1500 digits")
        << QStringLiteral("PKBarcodeFormatPDF417") << digits(1500) << true;
    QTest::newRow("PDF417, 1100 bytes")
        << QStringLiteral("PKBarcodeFormatPDF417") << bytes(1100) << true;
    QTest::newRow("Code 128, 80 letters")
        << QStringLiteral("PKBarcodeFormatCode128") << bytes(80) << true;
    QTest::newRow("Aztec, 100000 bytes refused")
        << QStringLiteral("PKBarcodeFormatAztec") << bytes(100000) << false;
    QTest::newRow("QR, 10 MB refused")
        << QStringLiteral("PKBarcodeFormatQR") << bytes(10'000'000) << false;
}

void bench_Barcode::encode()
{
    QFETCH(QString, format);
    QFETCH(QString, message);
    QFETCH(bool, drawn);
    // Built ahead of the loop, so that only the encoding is timed.
    const Barcode barcode(
        QJsonObject {{QStringLiteral("format"), format}, {QStringLiteral("message"), message}},
        nullptr);
    BarcodeSymbol symbol;
    QBENCHMARK
    {
        symbol = BarcodeSymbol::encode(barcode);
    }
    // Only the last iteration's symbol is left to compare. A refused message leaves a null symbol,
    // so the 100,000 byte row compares false with false and passes.
    QCOMPARE(!symbol.isNull(), drawn);
}

QTEST_GUILESS_MAIN(bench_Barcode)
#include "bench_barcode.moc"
