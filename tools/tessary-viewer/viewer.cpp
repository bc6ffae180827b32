// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "viewer.h"

#include "terminal.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlNetworkAccessManagerFactory>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>

Q_IMPORT_QML_PLUGIN(TessaryViewerPlugin)

namespace {

// Pass texts may be rich text: an <img> with a web address must not make the viewer fetch it
// (a tracking pixel). Only local and resource files are read.
class OfflineNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(
        Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        const QString scheme = request.url().scheme();
        if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc"))
            return QNetworkAccessManager::createRequest(operation, request, data);
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest(), data);
    }
};

class OfflineNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override
    {
        return new OfflineNetworkAccessManager(parent);
    }
};

void writeMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString name = QCoreApplication::applicationName();
    const QString prefix = name.isEmpty() ? QString() : name + QLatin1String(": ");
    const QString line = qFormatLogMessage(type, context, message);
    const QByteArray text
        = (prefix + TessaryTerminal::terminalSafeLines(line, u"  ") + QLatin1Char('\n'))
              .toLocal8Bit();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
    std::fflush(stderr);
}

// The Tessary module sits beside the binaries as it does after installation.
QString qmlImportDir()
{
    return QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QLatin1String("/" TESSARY_QML_RELATIVE_DIR));
}

// The plugin the engine loads for "import Tessary": the one beside the binaries, which comes
// first in the engine's import path. The library stays loaded, as QML plugins do.
void loadQmlPlugin(const QString &path)
{
    if (QFileInfo::exists(path))
        ::dlopen(QFile::encodeName(path).constData(), RTLD_LAZY);
}

// The card without the window around its rounded corners and the notches of its top edge.
QImage roundedCard(const QImage &picture, qreal ratio, qreal radius, const QVariantList &notches)
{
    QImage card(picture.size(), QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scaledRadius = radius * ratio;
    QPainterPath path;
    path.addRoundedRect(QRectF(card.rect()), scaledRadius, scaledRadius);
    for (const QVariant &value : notches) {
        const QVariantMap notch = value.toMap();
        const qreal notchRadius = notch.value(QStringLiteral("radius")).toReal() * ratio;
        QPainterPath circle;
        circle.addEllipse(QPointF(notch.value(QStringLiteral("x")).toReal() * ratio,
                              notch.value(QStringLiteral("y")).toReal() * ratio),
            notchRadius, notchRadius);
        path = path.subtracted(circle);
    }
    painter.fillPath(path, QBrush(picture));
    painter.end();
    return card;
}

} // namespace

TessaryViewer::Preload::Preload(ImageWriters writers)
{
    const QString plugin = qmlImportDir() + QLatin1String("/Tessary/" TESSARY_QML_PLUGIN);
    m_thread = std::thread([plugin, writers] {
        loadQmlPlugin(plugin);
        // Reads the font configuration and the list of fonts, which the first text needs.
        QFontDatabase::families();
        // The fonts that stand in for the default font's missing characters, which the first
        // layout of every text asks for. The list is kept for the process, while the fonts
        // themselves are made again by each thread that draws with them.
        QFontMetricsF(QFont()).height();
        // Writing a PNG asks every image plugin whether it writes PNG; this loads them.
        if (writers == ImageWriters::Load)
            QImageWriter::supportedImageFormats();
    });
}

TessaryViewer::Preload::~Preload()
{
    m_thread.join();
}

TessaryViewer::TessaryViewer(const Options &options)
    : m_options(options)
{ }

// The engine goes before the factory it uses.
TessaryViewer::~TessaryViewer()
{
    destroyWindow();
}

void TessaryViewer::destroyWindow()
{
    m_window = nullptr;
    m_engine.reset();
}

const TessaryViewer::Options &TessaryViewer::options() const
{
    return m_options;
}

bool TessaryViewer::hasOption(int argc, char **argv, const char *name)
{
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strncmp(argument, "--", 2) == 0 && std::strncmp(argument + 2, name, length) == 0
            && (argument[2 + length] == '\0' || argument[2 + length] == '='))
            return true;
    }
    return false;
}

void TessaryViewer::prepareOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The software renderer needs no GPU and gives the same pixels everywhere.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void TessaryViewer::installMessageHandler()
{
    qInstallMessageHandler(writeMessage);
}

bool TessaryViewer::parseCommandLine(QCommandLineParser &parser)
{
    TessaryTerminal::hideRoutineWarnings();
    if (!parser.parse(QCoreApplication::arguments()))
        return false;
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    return true;
}

bool TessaryViewer::create()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_networkFactory = std::make_unique<OfflineNetworkAccessManagerFactory>();
    m_engine->setNetworkAccessManagerFactory(m_networkFactory.get());
    m_engine->addImportPath(qmlImportDir());
    const QString root = prepareRoot(*m_engine);
    QStringList warnings;
    const QMetaObject::Connection collecting
        = QObject::connect(m_engine.get(), &QQmlApplicationEngine::warnings, m_engine.get(),
            [&warnings](const QList<QQmlError> &errors) {
                for (const QQmlError &error : errors)
                    warnings.append(error.toString());
            });
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/TessaryViewer/") + root));
    QObject::disconnect(collecting);
    const QList<QObject *> roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window) {
        m_error = tr("cannot create the window: %1").arg(warnings.join(QLatin1Char('\n')));
        return false;
    }
    return true;
}

bool TessaryViewer::waitUntil(
    const std::function<bool()> &condition, const QDeadlineTimer &deadline)
{
    // The timer only bounds how long one wait for events may block.
    QTimer wakeUp;
    wakeUp.start(100);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

QVariantMap TessaryViewer::windowProperties() const
{
    return {
        {QStringLiteral("screenshot"), m_options.screenshot},
        {QStringLiteral("showBack"), m_options.back},
        {QStringLiteral("showBarcode"), m_options.barcode},
        {QStringLiteral("startIndex"), m_options.memberIndex},
        {QStringLiteral("margin"), m_options.margin},
        {QStringLiteral("color"), m_options.backdrop},
    };
}

QString TessaryViewer::prepareRoot(QQmlApplicationEngine &engine)
{
    QVariantList files;
    for (const QUrl &file : m_options.files)
        files.append(file);
    QVariantMap properties = windowProperties();
    properties.insert(QStringLiteral("files"), files);
    properties.insert(QStringLiteral("maximumPasses"), m_options.maximumPasses);
    properties.insert(QStringLiteral("controlsVisible"), m_options.controls);
    engine.setInitialProperties(properties);
    return QStringLiteral("Main.qml");
}

bool TessaryViewer::waitUntilLoaded()
{
    const QDeadlineTimer deadline(30000);
    if (!waitUntil([this] { return m_window->property("loaded").toBool(); }, deadline)) {
        m_error = tr("loading the files took too long");
        return false;
    }
    return true;
}

QImage TessaryViewer::grab()
{
    if (!m_window || !waitUntilLoaded())
        return {};
    const int count = m_window->property("cards").toList().size();
    // A wallet may be empty; its picture shows so.
    if (m_options.folder.isEmpty() && m_options.memberIndex >= count) {
        m_error = tr("there is no pass %1; the files hold %2")
                      .arg(m_options.memberIndex + 1)
                      .arg(count);
        return {};
    }
    // Rendering a first frame lays the scene out: positioners settle their sizes then, and with
    // them the height of a picture of the back. Once the window has taken that height and the
    // card has drawn what it shows, the picture is rendered at the window's size, which the
    // scene takes at once rather than when the window system reports it.
    m_window->contentItem()->setSize(m_window->size());
    const QImage first = m_window->grabWindow();
    const QDeadlineTimer deadline(30000);
    // A window that says nothing of either (the wallet) is drawn as it stands.
    const auto drawn = [this] {
        const QVariant ready = m_window->property("ready");
        const QVariant height = m_window->property("pictureHeight");
        return (!ready.isValid() || ready.toBool())
            && (!height.isValid() || m_window->height() == height.toInt());
    };
    // Where the first frame changed neither what is drawn nor the window's height (a front
    // always), it is the picture.
    if (drawn() && first.deviceIndependentSize().toSize() == m_window->size())
        return first;
    if (!waitUntil(drawn, deadline)) {
        m_error = tr("drawing the pass took too long");
        return {};
    }
    m_window->contentItem()->setSize(m_window->size());
    return m_window->grabWindow();
}

bool TessaryViewer::hasError() const
{
    return !m_window || !loadErrors().isEmpty();
}

QStringList TessaryViewer::loadErrors() const
{
    QStringList errors;
    const QVariantList cards = m_window ? m_window->property("cards").toList() : QVariantList();
    for (const QVariant &card : cards) {
        const QString error = card.toMap().value(QStringLiteral("error")).toString();
        if (!error.isEmpty())
            errors.append(error);
    }
    return errors;
}

QString TessaryViewer::errorString() const
{
    return m_error;
}

QImage TessaryViewer::cardPicture(const QImage &picture) const
{
    const auto *card = m_window
        ? qobject_cast<QQuickItem *>(m_window->property("currentCard").value<QObject *>())
        : nullptr;
    if (!card)
        return picture;
    // The window may be a pixel taller than the card, which it rounds up to whole pixels. The
    // ratio is measured, since the picture of a scaled window need not say it.
    const qreal ratio = qreal(picture.width()) / std::max(1, m_window->width());
    const QRectF scene = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    const QRect pixels = QRect(QPoint(qRound(scene.left() * ratio), qRound(scene.top() * ratio)),
        QPoint(int(scene.right() * ratio) - 1, int(scene.bottom() * ratio) - 1))
                             .intersected(picture.rect());
    QImage cropped = picture.copy(pixels);
    // Drawn pixel for pixel as the brush of the card's shape.
    cropped.setDevicePixelRatio(1);
    return roundedCard(cropped, ratio, m_window->property("cardRadius").toReal(),
        card->property("notches").toList());
}

QQuickWindow *TessaryViewer::window() const
{
    return m_window;
}
