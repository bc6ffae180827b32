// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessaryquick_export.h"

#include <Tessary/pass.h>

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariantList>
#include <QtQml/QQmlListProperty>
#include <QtQml/QQmlParserStatus>
#include <QtQml/qqml.h>

#include <memory>

namespace Tessary {

// Turns a URL into a list of Pass objects for QML. setSource() stores the URL and starts a load,
// except between classBegin() and componentComplete(), when the load waits for the latter so that
// the other initial properties are set first. A load reads at once or on the global thread pool,
// then replaces the passes, the failed members and the status, in that order. Each load takes a
// new generation number, and a queued result that carries an older one is dropped.
class PassLoaderPrivate;

class TESSARYQUICK_EXPORT PassLoader : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged)
    Q_PROPERTY(int maximumCount READ maximumCount WRITE setMaximumCount NOTIFY maximumCountChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY statusChanged)
    Q_PROPERTY(int errorCode READ errorCode NOTIFY statusChanged)
    Q_PROPERTY(QVariantList failedMembers READ failedMembers NOTIFY failedMembersChanged)
    Q_PROPERTY(QQmlListProperty<Tessary::Pass> passes READ passList NOTIFY passesChanged)
    Q_PROPERTY(Tessary::Pass *pass READ pass NOTIFY passesChanged)
    QML_ELEMENT

public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit PassLoader(QObject *parent = nullptr);
    ~PassLoader() override;

    QUrl source() const;
    void setSource(const QUrl &source);
    bool asynchronous() const;
    void setAsynchronous(bool asynchronous);
    int maximumCount() const;
    // Any negative count is stored as -1, so going from -1 to -5 changes nothing and emits no
    // signal.
    void setMaximumCount(int count);
    Status status() const;
    QString errorString() const;
    int errorCode() const;
    QVariantList failedMembers() const;
    QList<Pass *> passes() const;
    Pass *pass() const;
    QQmlListProperty<Pass> passList();

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void sourceChanged();
    void asynchronousChanged();
    void maximumCountChanged();
    void statusChanged();
    // A reload can emit this twice: once when the old passes are dropped and the list is empty,
    // and again when the new ones are in.
    void passesChanged();
    void failedMembersChanged();

private:
    friend class PassLoaderPrivate;
    std::unique_ptr<PassLoaderPrivate> d;
};

} // namespace Tessary
