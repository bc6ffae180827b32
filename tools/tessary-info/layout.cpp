// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "layout.h"
#include "translators.h"

#include <Tessary/pass.h>

namespace TessaryInfo {

using namespace Tessary;

// The phrase comes back unescaped. printLayout() passes this function to reasonsByScheme() and
// escapes the joined reasons itself.
QString shortfallText(const SchemeShortfall &shortfall)
{
    switch (shortfall.kind) {
    case SchemeShortfall::MissingStyle:
        return InfoText::tr("no %1 object").arg(shortfall.key);
    case SchemeShortfall::MissingTag:
        return InfoText::tr("semantics.%1 missing").arg(shortfall.key);
    case SchemeShortfall::WrongType:
        // Both strings go into one arg() call, so a "%2" inside the key stays as it is.
        return InfoText::tr("semantics.%1 not a %2").arg(shortfall.key, shortfall.expected);
    case SchemeShortfall::WrongTransit:
        return InfoText::tr("%1 not %2").arg(shortfall.key, shortfall.expected);
    }
    // Reached when kind matches none of the cases.
    return {};
}

} // namespace TessaryInfo
