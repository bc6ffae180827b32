// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "images.h"
#include "inputs.h"

#include <Tessary/fieldformatter.h>

#include <QtCore/QJsonObject>
#include <QtCore/QTextStream>

namespace Tessary {
struct ExtraField;
}

namespace TessaryInfo {

// Writes inputs as readable text; everything taken from a package is escaped for the terminal.
class TextPrinter
{
public:
    TextPrinter(QTextStream &out, const Options &options);

    // Writes the input, its passes as passText() rendered them.
    void print(const Input &input);
    // The text print() shows for one pass, its values as the formatter shows them on a card.
    static QString passText(const Tessary::Pass &pass, const QList<ImageReport> &images,
        const Options &options, const Tessary::FieldFormatter &formatter);

private:
    void printPass(const Tessary::Pass &pass, const QList<ImageReport> &images,
        const Tessary::FieldFormatter &formatter);
    void printType(const Tessary::Pass &pass);
    void printLayout(const QJsonObject &layout);
    void printTexts(const Tessary::Pass &pass);
    void printFieldGroup(const char *name, const QList<Tessary::Field> &fields,
        const Tessary::FieldFormatter &formatter);
    void printFields(const Tessary::Pass &pass, const Tessary::FieldFormatter &formatter);
    void printExtraFields(
        const Tessary::Pass &pass, const QList<Tessary::ExtraField> &fields, QStringView indent);
    void printExtras(const Tessary::Pass &pass, const QJsonObject &layout);
    void printBarcodes(const Tessary::Pass &pass);
    void printColors(const Tessary::Pass &pass);
    void printLocations(const Tessary::Pass &pass);
    void printSeats(const Tessary::Pass &pass);
    void printImages(const QList<ImageReport> &images);
    void printLine(const char *name, const QString &value);

    QTextStream &m_out;
    const Options &m_options;
    bool m_first = true;
};

} // namespace TessaryInfo
