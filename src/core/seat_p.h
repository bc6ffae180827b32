// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "messagecatalog_p.h"

#include <QtCore/QJsonObject>
#include <QtCore/QSharedData>

namespace Tessary {

class SeatPrivate : public QSharedData
{
public:
    // Null for a value made without a pass.
    SharedMessageCatalog catalog;
    QJsonObject obj;
};

} // namespace Tessary
