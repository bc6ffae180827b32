// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// tessary-info: shows what a pass package holds.

#include <Tessary/boardingpass.h>
#include <Tessary/pass.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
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

void printPass(const Pass &pass)
{
    printType(pass);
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
