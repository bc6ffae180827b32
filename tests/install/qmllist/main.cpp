// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// qmllist README PASS [PICTURE]: runs the README's QML list example, the ```qml block that
// uses PassListModel, over a folder "wallet" holding PASS and a file that is no pass. Prints
// what the list shows, and saves a picture of it when asked to.

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>

#include <cstdio>
#include <functional>

namespace {

QByteArray exampleOf(const QString &readme)
{
    QFile file(readme);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    // The lazy group stops at the first closing fence, so two blocks never merge into one match;
    // the option lets the dot cross line ends.
    const QRegularExpression block(
        QStringLiteral("```qml\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption);
    auto matches = block.globalMatch(text);
    while (matches.hasNext()) {
        const QString code = matches.next().captured(1);
        if (code.contains(QLatin1String("PassListModel")))
            return code.toUtf8();
    }
    return {};
}

// Delegates are children of their view's items, not of its QObject tree.
void collect(QQuickItem *item, const char *prefix, QList<QQuickItem *> *found)
{
    // Only the start of the name is compared, because QML types get a generated suffix on their
    // class name.
    if (qstrncmp(item->metaObject()->className(), prefix, qstrlen(prefix)) == 0)
        found->append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, prefix, found);
}

QList<QQuickItem *> itemsOfClass(QQuickItem *root, const char *prefix)
{
    QList<QQuickItem *> found;
    collect(root, prefix, &found);
    return found;
}

// Tests the condition before the deadline, so one that already holds returns at once. Events have
// to be processed between tests, or loading and rendering would make no progress.
bool waitFor(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(30000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QByteArray example = exampleOf(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // The order matters: the copy needs the wallet folder to exist, as QFile::copy creates no
    // folders.
    if (example.isEmpty() || !folder.mkdir(QStringLiteral("wallet"))
        || !QFile::copy(QString::fromLocal8Bit(argv[2]),
            folder.filePath(QStringLiteral("wallet/ticket.pkpass")))) {
        std::fprintf(stderr, "qmllist: no example or no folder\n");
        return 1;
    }
    QFile notes(folder.filePath(QStringLiteral("wallet/notes.pkpass")));
    QFile list(folder.filePath(QStringLiteral("List.qml")));
    if (!notes.open(QIODevice::WriteOnly) || notes.write("Just some notes") < 0
        || !list.open(QIODevice::WriteOnly) || list.write(example) != example.size()) {
        std::fprintf(stderr, "qmllist: cannot write the files\n");
        return 1;
    }
    // Closing flushes the buffered bytes, so that the QML engine and the model read complete
    // files.
    notes.close();
    list.close();

    QQuickView view;
    view.setColor(QColor(0xf4, 0xf4, 0xf6));
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl::fromLocalFile(list.fileName()));
    if (view.status() != QQuickView::Ready) {
        for (const QQmlError &error : view.errors())
            std::fprintf(stderr, "qmllist: %s\n", qPrintable(error.toString()));
        return 1;
    }
    view.show();
    QQuickItem *root = view.rootObject();
    QObject *model = root->property("model").value<QObject *>();
    // The size test has to come before first(), which must not be called on an empty list. A null
    // model keeps the condition false until the wait times out, so the later output never
    // dereferences it.
    const bool shown = waitFor([&] {
        return model && model->property("count").toInt() == 2
            && itemsOfClass(root, "PassCard").size() == 1
            && itemsOfClass(root, "ErrorCard").size() == 1
            && itemsOfClass(root, "PassCard").first()->property("ready").toBool();
    });
    if (!shown) {
        std::fprintf(stderr, "qmllist: the list never showed its two rows\n");
        return 1;
    }
    std::printf("rows: %d, cards: %lld, errors: %lld\n", model->property("count").toInt(),
        qlonglong(itemsOfClass(root, "PassCard").size()),
        qlonglong(itemsOfClass(root, "ErrorCard").size()));
    if (argc > 3 && !view.grabWindow().save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "qmllist: cannot write the picture\n");
        return 1;
    }
    return 0;
}
