// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessarywallet_export.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace Tessary {

// Declares a QObject that holds one folder path and offers file operations on it in two forms. C++
// callers get typed results, bools and optional error strings, while QML calls the Q_INVOKABLE
// methods with URLs and variants. These operations are const, so they leave m_path alone, and
// setFolder is the public method that is free to change it.
class TESSARY_WALLET_EXPORT WalletFolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)

public:
    struct Import
    {
        enum Result {
            Added,
            AlreadyThere,
            SamePass,
            Failed,
        };
        // Starts as Failed, so an Import that is never filled in does not read as Added, the
        // enumerator with the value 0.
        Result result = Failed;
        QString source;
        QString target;
        QString description;
        QString message;
    };

    struct Export
    {
        QStringList bundles;
        int fileCount = 0;
        QStringList problems;
        QString error;
    };

    explicit WalletFolder(QObject *parent = nullptr);
    explicit WalletFolder(const QString &path, QObject *parent = nullptr);
    ~WalletFolder() override;

    static QString defaultPath();

    QString path() const;
    QUrl folder() const;
    void setFolder(const QUrl &folder);
    bool create(QString *error = nullptr) const;

    QList<Import> importFiles(const QStringList &sources) const;
    bool replace(const QString &source, const QString &target, QString *error = nullptr) const;
    bool moveToTrash(
        const QString &file, QString *error = nullptr, QString *trashed = nullptr) const;
    Export exportFiles(const QString &target, const QStringList &sources = {}) const;

    // Of the two importFiles overloads, this is the one QML can reach, since the other is not
    // invokable.
    Q_INVOKABLE QVariantList importFiles(const QList<QUrl> &urls) const;
    Q_INVOKABLE QString replaceFile(const QString &source, const QString &target) const;
    Q_INVOKABLE QString remove(const QVariant &row) const;
    Q_INVOKABLE QVariantMap exportBundle(const QUrl &target) const;

Q_SIGNALS:
    void folderChanged();

private:
    QString m_path;
};

} // namespace Tessary
