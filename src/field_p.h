// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QSharedData>

namespace Tessary {

class Pass;

class FieldPrivate : public QSharedData
{
public:
    const Pass *pass = nullptr;
    QJsonObject obj;
};

} // namespace Tessary
