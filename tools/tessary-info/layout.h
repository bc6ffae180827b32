// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "layoutscheme_p.h"

#include <QtCore/QJsonObject>

namespace Tessary {
class Pass;
}

namespace TessaryInfo {

// What a pass lacks for a layout, as a short phrase.
QString shortfallText(const Tessary::SchemeShortfall &shortfall);

} // namespace TessaryInfo
