// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "pass.h"
#include "imagecache_p.h"
#include "imagelookup_p.h"
#include "messagecatalog_p.h"
#include "passkeys_p.h"
#include "ziparchive_p.h"

#include <QtCore/QIODevice>
#include <QtCore/QJsonObject>
#include <QtCore/QLatin1String>
#include <QtGui/QImage>

#include <memory>
#include <mutex>

namespace Tessary {

// Rows above the last one here are counted as the last one, so that a hostile row number never
// gives a UI billions of rows to lay out.
inline constexpr int maximumAuxiliaryRowCount = 100;

class LoadBudget;

class PassPrivate
{
public:
    explicit PassPrivate(Pass::Type type)
        : passType(type)
    { }

    static PassPrivate *get(const Pass *pass) { return pass->d.get(); }
    // A readAheadSize above 0 serves the loading's small reads from memory (for files); a
    // budget, when given, is charged with the parsed files.
    static Pass *fromDevice(std::unique_ptr<QIODevice> &device, QObject *parent, LoadError *error,
        qint64 readAheadSize = 0, LoadBudget *budget = nullptr);
    // The archive on the device, or null with the error set and a warning when it is none.
    static std::unique_ptr<ZipArchive> openArchive(
        QIODevice &device, LoadError *error, qint64 readAheadSize = 0);
    // Loads the pass from an archive opened on the device; the pass takes over both, and on
    // failure both stay with the caller.
    static Pass *fromArchive(std::unique_ptr<ZipArchive> &archive,
        std::unique_ptr<QIODevice> &device, QObject *parent, LoadError *error,
        LoadBudget *budget = nullptr);

    QJsonObject styleObject() const;
    QString message(const QString &text) const { return catalog->message(text); }
    void loadMessages(LoadBudget *budget = nullptr);
    // The language folders a catalog is looked for in, best first.
    static QStringList languageFolderCandidates();
    // Callers of these hold the lock.
    QImage imageIn(const PictureFolder &folder, const QString &name, uint devicePixelRatio);
    const ZipDirectory *pictureLanguageFolder(const QString &name) const;
    bool parseMessages(const QString &folderName, LoadBudget *budget);

    QList<Field> fieldGroup(QLatin1String groupKey, const Pass *pass, int row) const;
    // As fieldGroup(), for callers that walk several groups of one style object.
    static void appendFieldGroup(QList<Field> &fields, const QJsonObject &style,
        QLatin1String groupKey, const Pass *pass, int row);

    std::unique_ptr<QIODevice> device;
    std::unique_ptr<ZipArchive> archive;
    QJsonObject passObj;
    SharedMessageCatalog catalog = std::make_shared<const MessageCatalog>();
    // The language folder the catalog was read from, else the best-matching one there is, as a
    // folder holding only pictures still belongs to its language; empty when there is none.
    QString languageFolder;
    Pass::Type passType;
    // Guards the image cache, the archive and the device: reading an entry moves the device.
    std::mutex lock;
    ImageCache images;
};

} // namespace Tessary
