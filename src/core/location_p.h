// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QSharedData>

namespace Tessary {

class LocationPrivate : public QSharedData
{
public:
    QJsonObject obj;
};

} // namespace Tessary
