// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// A class whose documentation has one gap of each kind; the docs-selftest test expects the
// reference check to report exactly these gaps.
#include <Tessary/tessary_export.h>

#include <QtCore/QObject>

#define TESSARY_WIDGET_UNDOCUMENTED_MACRO 1

namespace Tessary {

class TESSARY_EXPORT Widget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int undocumentedProperty READ undocumentedProperty CONSTANT)

public:
    enum Kind : uint { DocumentedKind, UndocumentedKind };
    Q_ENUM(Kind)

    explicit Widget(QObject *parent = nullptr);
    ~Widget() override;

    QString title() const;
    int undocumentedProperty() const;
    Q_INVOKABLE int undocumentedFunction(uint devicePixelRatio = 1) const;
};

int undocumentedFreeFunction();

} // namespace Tessary
