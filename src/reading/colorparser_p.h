// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>

namespace Tessary {

// A colour as pass.json writes it: "rgb(r, g, b)", "rgba(r, g, b, a)" or any name QColor knows;
// an invalid colour when the text is none of them.
QColor parseColor(const QString &text);

} // namespace Tessary
