// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessaryquick_export.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <QtQml/QQmlParserStatus>
#include <QtQml/qqml.h>

#include <memory>

namespace Tessary {

// Only forward-declared, so code including this header does not depend on the layout of the
// private state.
class PassListModelPrivate;

// List model that QML can instantiate and bind to directly. It is also a QQmlParserStatus, and
// Q_INTERFACES is what lets the engine find that second base through the meta-object system.
class TESSARYQUICK_EXPORT PassListModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(bool recursive READ isRecursive WRITE setRecursive NOTIFY recursiveChanged)
    Q_PROPERTY(QList<QUrl> files READ files WRITE setFiles NOTIFY filesChanged)
    Q_PROPERTY(SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(bool descending READ isDescending WRITE setDescending NOTIFY descendingChanged)
    Q_PROPERTY(bool hideExpired READ hideExpired WRITE setHideExpired NOTIFY hideExpiredChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY statusChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    QML_ELEMENT

public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    enum SortOrder { FileOrder, RelevantDateOrder, NameOrder };
    Q_ENUM(SortOrder)

    enum Role {
        // Starts above Qt::UserRole (256) to stay clear of Qt's built-in roles, so PassRole is 257
        // and the values run on to DescriptionRole at 266. Inserting a role in the middle
        // renumbers those after it.
        PassRole = Qt::UserRole + 1,
        FileNameRole,
        FilePathRole,
        MemberNameRole,
        ErrorStringRole,
        ErrorCodeRole,
        RelevantDateRole,
        TypeRole,
        OrganizationNameRole,
        DescriptionRole,
    };
    Q_ENUM(Role)

    explicit PassListModel(QObject *parent = nullptr);
    // Must be defined where PassListModelPrivate is complete, because destroying the unique_ptr
    // deletes it.
    ~PassListModel() override;

    QUrl folder() const;
    void setFolder(const QUrl &folder);
    bool isRecursive() const;
    void setRecursive(bool recursive);
    QList<QUrl> files() const;
    void setFiles(const QList<QUrl> &files);
    SortOrder sortOrder() const;
    void setSortOrder(SortOrder order);
    bool isDescending() const;
    void setDescending(bool descending);
    bool hideExpired() const;
    void setHideExpired(bool hide);
    QString filter() const;
    void setFilter(const QString &filter);
    Status status() const;
    // Shares statusChanged as its notify signal, so QML bindings to the text are only re-evaluated
    // when that signal is emitted.
    QString errorString() const;
    qreal progress() const;
    int count() const;

    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE void reload();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Delegates reach roles by the names returned here, so a new Role value also needs a name to
    // be usable from QML.
    QHash<int, QByteArray> roleNames() const override;

    // The QML engine calls this before it assigns the declared properties and componentComplete()
    // after, so setters for initial values run between the two. Plain C++ construction triggers
    // neither call.
    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void folderChanged();
    void recursiveChanged();
    void filesChanged();
    void sortOrderChanged();
    void descendingChanged();
    void hideExpiredChanged();
    void filterChanged();
    void statusChanged();
    void progressChanged();
    void countChanged();

private:
    // Gives the private class access to the protected QAbstractItemModel functions, such as
    // beginInsertRows(), through a PassListModel pointer.
    friend class PassListModelPrivate;
    std::unique_ptr<PassListModelPrivate> d;
};

} // namespace Tessary
