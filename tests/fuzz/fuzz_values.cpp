// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Turns the input into colour strings, dates, numbers, change messages and field dictionaries
// of a pass, then reads every accessor and every meta-object property of the pass and of its
// fields, barcodes, seats and locations. Parts of the input are separated by NUL bytes.

#include "fuzzsetup.h"
#include "passbuilder.h"

#include <Tessary/pass.h>

#include <QtCore/QJsonArray>
#include <QtCore/QMetaProperty>

#include <cstring>
#include <memory>

namespace {

// Cuts the input at its NUL bytes once and hands out the parts by index as text, number or JSON
// object. The fuzzer's entry point passes them to package(), which spreads them over the pass, its
// fields and a strings file, and readPass() then reads the parsed result. An index past the last
// part yields an empty one, so short inputs still build a whole package.
class Parts
{
public:
    explicit Parts(const QByteArray &bytes)
        : m_parts(bytes.split('\0'))
    { }

    QString text(qsizetype i) const { return QString::fromUtf8(m_parts.value(i)); }

    // The raw bits when the part has eight bytes or more, so that NaNs, infinities and huge
    // values turn up; its text read as a number otherwise.
    double number(qsizetype i) const
    {
        // No part can contain a zero byte, so a double such as 1.0 never arises from raw bits,
        // only from text such as "1". Eight digits like "12345678" are taken as bits, not as that
        // number, and bytes after the eighth are ignored. Text that is no number gives 0.
        const QByteArray part = m_parts.value(i);
        if (part.size() >= qsizetype(sizeof(double))) {
            double value;
            // Copying avoids reading a double through a pointer that may not be aligned for one.
            std::memcpy(&value, part.constData(), sizeof value);
            return value;
        }
        return part.toDouble();
    }

    QJsonObject object(qsizetype i) const { return jsonObject(m_parts.value(i)); }

private:
    QList<QByteArray> m_parts;
};

// The same three fields go into both the primary and the auxiliary group, and part 10 is in the
// back fields too, so keys repeat across groups.
QJsonObject fieldsGroup(const Parts &parts)
{
    const QJsonObject dated {{QStringLiteral("key"), QStringLiteral("dated")},
        {QStringLiteral("label"), parts.text(5)}, {QStringLiteral("value"), parts.text(3)},
        {QStringLiteral("dateStyle"), parts.text(6)}, {QStringLiteral("timeStyle"), parts.text(6)},
        {QStringLiteral("changeMessage"), parts.text(7)},
        {QStringLiteral("textAlignment"), parts.text(6)}};
    const QJsonObject numbered {{QStringLiteral("key"), QStringLiteral("numbered")},
        {QStringLiteral("value"), parts.number(8)}, {QStringLiteral("currencyCode"), parts.text(9)},
        {QStringLiteral("row"), parts.number(8)}, {QStringLiteral("changeMessage"), parts.text(7)}};
    const QJsonArray fields {dated, numbered, parts.object(10)};
    return {{QStringLiteral("primaryFields"), fields}, {QStringLiteral("auxiliaryFields"), fields},
        {QStringLiteral("backFields"), QJsonArray {parts.object(10)}}};
}

// Several parts serve more than one member, sometimes with different types: part 8 is a number as
// latitude but text as altitude, and part 12 stands in as barcode, location and seat.
QByteArray package(const Parts &parts)
{
    const QJsonObject seat {
        {QStringLiteral("seatRow"), parts.text(5)}, {QStringLiteral("seatNumber"), parts.text(7)}};
    const QJsonObject location {{QStringLiteral("latitude"), parts.number(8)},
        {QStringLiteral("longitude"), parts.number(11)},
        {QStringLiteral("altitude"), parts.text(8)}};
    const QJsonObject barcode {{QStringLiteral("format"), parts.text(6)},
        {QStringLiteral("message"), parts.text(4)}, {QStringLiteral("altText"), parts.text(5)}};
    const QJsonObject pass = genericPass({{QStringLiteral("generic"), fieldsGroup(parts)},
        {QStringLiteral("backgroundColor"), parts.text(0)},
        {QStringLiteral("foregroundColor"), parts.text(1)},
        {QStringLiteral("labelColor"), parts.text(2)},
        {QStringLiteral("relevantDate"), parts.text(3)},
        {QStringLiteral("expirationDate"), parts.text(3)},
        {QStringLiteral("webServiceURL"), parts.text(4)},
        {QStringLiteral("serialNumber"), parts.text(5)},
        {QStringLiteral("maxDistance"), parts.number(11)},
        {QStringLiteral("voided"), parts.text(6)},
        {QStringLiteral("barcodes"), QJsonArray {barcode, parts.object(12)}},
        {QStringLiteral("locations"), QJsonArray {location, parts.object(12)}},
        {QStringLiteral("semantics"),
            QJsonObject {{QStringLiteral("seats"), QJsonArray {seat, parts.object(12)}}}}});
    // The label translates into the change message, which then holds the value twice.
    const QByteArray strings
        = '"' + parts.text(5).toUtf8() + "\" = \"" + parts.text(7).toUtf8() + " %@ %@\";\n";
    // With "Gate" as part 5 and "Now" as part 7, the strings entry reads "Gate" = "Now %@ %@"; and
    // since neither part is escaped, a quote in one ends the string early.
    return passPackage(pass, {{QStringLiteral("en.lproj/pass.strings"), strings}});
}

template<typename Gadget>
void readGadgets(const QList<Gadget> &values)
{
    const QMetaObject &meta = Gadget::staticMetaObject;
    for (const Gadget &value : values) {
        // Starts at the gadget's own properties, whereas readPass() counts from 0 to include
        // inherited ones.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            (void)meta.property(i).readOnGadget(&value).toString();
    }
}

void readPass(const Tessary::Pass &pass)
{
    const QMetaObject *meta = pass.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        (void)meta->property(i).read(&pass);
    readGadgets(pass.fields());
    readGadgets(pass.barcodes());
    readGadgets(pass.seats());
    readGadgets(pass.locations());
    for (const Tessary::Field &field : pass.fields())
        (void)field.value().toString();
    (void)pass.passUpdateUrl();
    (void)pass.maximumDistance();
    // The cap keeps the loop to six calls at most. It runs from -1 up to the count itself, so with
    // two rows it asks for -1, 0, 1 and 2, covering indexes outside the range at both ends.
    const int rows = qMin(pass.auxiliaryFieldsRowCount(), 4);
    for (int row = -1; row <= rows; ++row)
        (void)pass.auxiliaryFieldsInRow(row);
    (void)pass.field(QStringLiteral("numbered"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    prepareFuzzing("tessary.*=false", FuzzLocale::Fixed);
    // The raw data is not copied here, which holds because the parts do not outlive this call.
    const Parts parts(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    const std::unique_ptr<Tessary::Pass> pass(Tessary::Pass::fromData(package(parts)));
    if (pass)
        readPass(*pass);
    return 0;
}
