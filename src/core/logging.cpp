// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "logging_p.h"

namespace Tessary {
Q_LOGGING_CATEGORY(lcPass, "tessary.pass", QtInfoMsg)
}
