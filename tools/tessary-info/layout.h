// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "layoutscheme_p.h"

#include <QtCore/QJsonObject>

namespace Tessary {
class Pass;
}

namespace TessaryInfo {

// The top-level values of the pass that the layout rule and the readers of the newer keys take.
QJsonObject layoutObject(const Tessary::Pass &pass);
// What a pass lacks for a layout, as a short phrase.
QString shortfallText(const Tessary::SchemeShortfall &shortfall);

} // namespace TessaryInfo
