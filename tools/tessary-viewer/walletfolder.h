// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

// The viewer's folder of passes: files come in by copy, and leave for the trash, so that
// nothing the user had is lost.
class WalletFolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(QUrl url READ url CONSTANT)

public:
    struct Import
    {
        enum Result {
            // Copied in under target.
            Added,
            // The folder holds the same bytes already, under target.
            AlreadyThere,
            // The folder holds another copy of the same pass, in target: replace() it after
            // asking the user.
            SamePass,
            Failed,
        };
        Result result = Failed;
        QString source;
        QString target;
        QString description;
        QString message;
    };

    explicit WalletFolder(const QString &path, QObject *parent = nullptr);

    // A folder under the user's application data; wallet mode uses it when given none.
    static QString defaultPath();

    QString path() const;
    QUrl url() const;
    // Creates the folder when missing; false with the reason otherwise.
    bool create(QString *error = nullptr) const;

    Import importFile(const QString &source) const;
    // Puts source in the place of target, which goes to the trash.
    bool replace(const QString &source, const QString &target, QString *error = nullptr) const;
    bool moveToTrash(
        const QString &file, QString *error = nullptr, QString *trashed = nullptr) const;

    // For the window: each import as a map of result ("added", "alreadyThere", "samePass" or
    // "failed"), source, target, description and message. The other two return an error
    // message, empty on success.
    Q_INVOKABLE QVariantList importUrls(const QList<QUrl> &urls) const;
    Q_INVOKABLE QString replaceFile(const QString &source, const QString &target) const;
    Q_INVOKABLE QString trashFile(const QString &file) const;

    // Calendar entries for the pass shown, which desktop calendars open.
    Q_INVOKABLE bool hasCalendarEvent(QObject *pass) const;
    // Writes an .ics file with the pass's event; an error message, empty on success.
    Q_INVOKABLE QString saveCalendar(QObject *pass, const QUrl &file) const;
    // A file name for the pass's calendar file, from its description.
    Q_INVOKABLE QString calendarFileName(QObject *pass) const;

private:
    // The folder's files, each read once for all the imports of one batch.
    struct Contents;
    Import importFile(const QString &source, Contents &contents) const;

    QString m_path;
};
