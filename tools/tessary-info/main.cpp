// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// tessary-info: shows what a pass package holds.

#include <Tessary/boardingpass.h>
#include <Tessary/pass.h>
#include <Tessary/passes.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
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

void printBarcodes(const Pass &pass)
{
    for (const Barcode &barcode : pass.barcodes()) {
        out() << "Barcode: " << enumName(barcode.format()) << Qt::endl;
        out() << "  Message: " << barcode.message() << Qt::endl;
        out() << "  Encoding: " << barcode.messageEncoding() << Qt::endl;
        out() << "  Alternative text: " << barcode.alternativeText() << Qt::endl;
    }
}

QString colorName(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexRgb) : QStringLiteral("none");
}

void printColors(const Pass &pass)
{
    out() << "Background color: " << colorName(pass.backgroundColor()) << Qt::endl;
    out() << "Foreground color: " << colorName(pass.foregroundColor()) << Qt::endl;
    out() << "Label color: " << colorName(pass.labelColor()) << Qt::endl;
    const QStringList schemes = pass.preferredStyleSchemes();
    if (!schemes.isEmpty())
        out() << "Preferred style schemes: " << schemes.join(QLatin1String(", ")) << Qt::endl;
}

// All the digits the pass gives, not QTextStream's six.
QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void printLocations(const Pass &pass)
{
    const QList<Location> locations = pass.locations();
    for (const Location &location : locations) {
        out() << "Location: " << number(location.latitude()) << ", " << number(location.longitude())
              << Qt::endl;
        if (!qIsNaN(location.altitude()))
            out() << "  Altitude: " << number(location.altitude()) << Qt::endl;
        if (!location.relevantText().isEmpty())
            out() << "  Relevant text: " << location.relevantText() << Qt::endl;
    }
    if (!locations.isEmpty())
        out() << "Maximum distance: " << pass.maximumDistance() << Qt::endl;
}

void printSeats(const Pass &pass)
{
    for (const Seat &seat : pass.seats()) {
        out() << "Seat:" << Qt::endl;
        if (seat.hasSeatSection())
            out() << "  Section: " << seat.seatSection() << Qt::endl;
        if (seat.hasSeatRow())
            out() << "  Row: " << seat.seatRow() << Qt::endl;
        if (seat.hasSeatNumber())
            out() << "  Number: " << seat.seatNumber() << Qt::endl;
        if (seat.hasSeatAisle())
            out() << "  Aisle: " << seat.seatAisle() << Qt::endl;
        if (seat.hasSeatLevel())
            out() << "  Level: " << seat.seatLevel() << Qt::endl;
    }
}

void printPass(const Pass &pass)
{
    printType(pass);
    printTexts(pass);
    printFields(pass);
    printBarcodes(pass);
    printColors(pass);
    printLocations(pass);
    printSeats(pass);
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

const QLatin1String pictureNames[] = {
    QLatin1String("icon"),
    QLatin1String("logo"),
    QLatin1String("primaryLogo"),
    QLatin1String("secondaryLogo"),
    QLatin1String("strip"),
    QLatin1String("background"),
    QLatin1String("artwork"),
    QLatin1String("footer"),
    QLatin1String("thumbnail"),
};

struct ImageOptions
{
    QString directory; // empty: write no images
    uint devicePixelRatio = 1;
};

void printImages(const Pass &pass)
{
    QStringList present;
    for (const QLatin1String name : pictureNames) {
        if (pass.hasImage(name))
            present.append(name);
    }
    out() << "Images: " << (present.isEmpty() ? QStringLiteral("none") : present.join(u", "))
          << Qt::endl;
}

// Named after the picture and the ratio of the image found, never after an entry name: those
// come from the package and are not to be trusted as paths.
QString imageFilePath(const QString &directory, const QString &picture, uint devicePixelRatio)
{
    const QString ratio
        = devicePixelRatio == 1 ? QString() : u'@' + QString::number(devicePixelRatio) + u'x';
    return QDir(directory).filePath(picture + ratio + QLatin1String(".png"));
}

bool writeImages(const Pass &pass, const QString &directory, uint devicePixelRatio)
{
    if (!QDir().mkpath(directory)) {
        err() << "Cannot create folder " << directory << Qt::endl;
        return false;
    }
    bool ok = true;
    for (const QLatin1String name : pictureNames) {
        if (!pass.hasImage(name))
            continue;
        const QImage image = pass.image(name, devicePixelRatio);
        const QString path = imageFilePath(directory, name, uint(image.devicePixelRatio()));
        if (image.isNull()) {
            err() << "Image " << name << " does not decode" << Qt::endl;
            ok = false;
        } else if (!image.save(path, "PNG")) {
            err() << "Cannot write " << path << Qt::endl;
            ok = false;
        } else {
            out() << "Wrote " << path << " (" << image.width() << "x" << image.height()
                  << ", ratio " << image.devicePixelRatio() << ")" << Qt::endl;
        }
    }
    return ok;
}

bool showPass(const Pass &pass, const QString &imageDirectory, uint devicePixelRatio)
{
    printPass(pass);
    printImages(pass);
    return imageDirectory.isEmpty() || writeImages(pass, imageDirectory, devicePixelRatio);
}

bool isPassPackage(const QByteArray &data)
{
    const std::unique_ptr<Passes> archive(Passes::fromData(data));
    return archive && !archive->passData(QStringLiteral("pass.json")).isEmpty();
}

// A bundle is a ZIP archive without "pass.json" of its own that holds at least one pass
// package; anything else is read as a pass, so that its faults are reported as such.
std::unique_ptr<Passes> openBundle(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray data = file.readAll();
    std::unique_ptr<Passes> bundle(Passes::fromData(data));
    if (!bundle || isPassPackage(data))
        return nullptr;
    const QStringList members = bundle->entries();
    for (const QString &member : members) {
        if (isPassPackage(bundle->passData(member)))
            return bundle;
    }
    return nullptr;
}

// Images of member n go to the subfolder "n", never to one named after the member.
bool showBundle(const Passes &bundle, const ImageOptions &images)
{
    const QStringList members = bundle.entries();
    out() << "Bundle with " << members.size() << " members" << Qt::endl;
    bool ok = true;
    for (qsizetype i = 0; i < members.size(); ++i) {
        out() << Qt::endl << "Member " << i + 1 << ": " << members.at(i) << Qt::endl;
        const QByteArray data = bundle.passData(members.at(i));
        if (!isPassPackage(data)) {
            out() << "Not a pass package" << Qt::endl;
            continue;
        }
        const std::unique_ptr<Pass> pass(Pass::fromData(data));
        if (!pass) {
            ok = false;
            continue;
        }
        const QString directory = images.directory.isEmpty()
            ? QString()
            : QDir(images.directory).filePath(QString::number(i + 1));
        ok = showPass(*pass, directory, images.devicePixelRatio) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessary-info"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows the contents of an Apple Wallet pass or of a bundle of passes."));
    parser.addHelpOption();
    const QCommandLineOption imagesOption(QStringLiteral("images"),
        QStringLiteral("Writes the pass's images as PNG files into <dir>; for a bundle, member n "
                       "goes into <dir>/n."),
        QStringLiteral("dir"));
    const QCommandLineOption ratioOption(QStringLiteral("ratio"),
        QStringLiteral("Device pixel ratio of the images written (default 1)."),
        QStringLiteral("n"), QStringLiteral("1"));
    parser.addOption(imagesOption);
    parser.addOption(ratioOption);
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("The .pkpass file or bundle to read."));
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1)
        parser.showHelp(2);

    ImageOptions images;
    images.directory = parser.value(imagesOption);
    bool ratioOk = false;
    images.devicePixelRatio = parser.value(ratioOption).toUInt(&ratioOk);
    if (!ratioOk) {
        err() << "--ratio needs a whole number of 0 or more" << Qt::endl;
        return 2;
    }

    if (const std::unique_ptr<Passes> bundle = openBundle(arguments.first()))
        return showBundle(*bundle, images) ? 0 : 1;

    const std::unique_ptr<Pass> pass(Pass::fromFile(arguments.first()));
    if (!pass)
        return 1;
    return showPass(*pass, images.directory, images.devicePixelRatio) ? 0 : 1;
}
