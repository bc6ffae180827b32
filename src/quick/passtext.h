// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "tessaryquick_export.h"

#include <Tessary/fieldformatter.h>
#include <Tessary/pass.h>

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtQml/qqml.h>

namespace Tessary {

// Holds no data members: the limits and the rules for markup and links come from PassMarkup, so
// the const methods depend on their arguments alone, apart from the formatter.
class TESSARYQUICK_EXPORT PassText : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int maximumFields READ maximumFields CONSTANT)
    Q_PROPERTY(int maximumLength READ maximumLength CONSTANT)
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PassText(QObject *parent = nullptr);
    ~PassText() override;

    int maximumFields() const;
    int maximumLength() const;

    Q_INVOKABLE QString plainText(const QString &text) const;
    // A list of fields stays one; other input comes back as a QVariantList, empty when it converts
    // to no list.
    Q_INVOKABLE QVariant firstFields(const QVariant &fields) const;
    Q_INVOKABLE QString backText(
        Tessary::Pass *pass, int index, Tessary::FieldFormatter *formatter = nullptr) const;
    Q_INVOKABLE QString safeLink(const QString &link) const;
    // Checks the link itself, so callers need not call safeLink() first.
    Q_INVOKABLE bool openLink(const QString &link) const;
};

} // namespace Tessary
