// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// tessary-info: shows what a pass package holds.

#include <Tessary/boardingpass.h>
#include <Tessary/pass.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QMetaEnum>
#include <QtCore/QTextStream>

#include <memory>

using namespace Tessary;

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

template<typename Enum>
QString enumName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

void printType(const Pass &pass)
{
    out() << "Type: " << enumName(pass.type()) << Qt::endl;
    if (const auto *boardingPass = qobject_cast<const BoardingPass *>(&pass))
        out() << "Transit type: " << enumName(boardingPass->transitType()) << Qt::endl;
}

void printLine(const char *name, const QString &value)
{
    if (!value.isEmpty())
        out() << name << ": " << value << Qt::endl;
}

QString dateText(const QDateTime &date)
{
    return date.isValid() ? QLocale().toString(date, QLocale::LongFormat) : QString();
}

// The authentication token is a secret between the pass and its web service: never shown.
void printTexts(const Pass &pass)
{
    printLine("Description", pass.description());
    printLine("Organization", pass.organizationName());
    printLine("Logo text", pass.logoText());
    printLine("Serial number", pass.serialNumber());
    printLine("Pass type identifier", pass.passTypeIdentifier());
    printLine("Relevant date", dateText(pass.relevantDate()));
    printLine("Expiration date", dateText(pass.expirationDate()));
    printLine("Voided", pass.isVoided() ? QStringLiteral("yes") : QStringLiteral("no"));
    printLine("Web service URL", pass.webServiceUrl().toDisplayString());
    printLine("Update URL", pass.passUpdateUrl().toDisplayString());
}

void printFieldGroup(const char *name, const QList<Field> &fields)
{
    if (fields.isEmpty())
        return;
    out() << name << ":" << Qt::endl;
    for (const Field &field : fields) {
        const QString label = field.label().isEmpty() ? field.key() : field.label();
        QString value = field.valueDisplayString();
        value.replace(QLatin1Char('\n'), QLatin1String("\n      "));
        out() << "    " << label << ": " << value << Qt::endl;
    }
}

// Front to back, as the pass shows them.
void printFields(const Pass &pass)
{
    printFieldGroup("Header fields", pass.headerFields());
    printFieldGroup("Primary fields", pass.primaryFields());
    printFieldGroup("Secondary fields", pass.secondaryFields());
    printFieldGroup("Auxiliary fields", pass.auxiliaryFields());
    printFieldGroup("Back fields", pass.backFields());
}

void printPass(const Pass &pass)
{
    printType(pass);
    printTexts(pass);
    printFields(pass);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessary-info"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the contents of an Apple Wallet pass."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("The .pkpass file to read."));
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1)
        parser.showHelp(2);

    const std::unique_ptr<Pass> pass(Pass::fromFile(arguments.first()));
    if (!pass)
        return 1;
    printPass(*pass);
    return 0;
}
