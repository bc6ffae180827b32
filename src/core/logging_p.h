// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QLoggingCategory>

namespace Tessary {
Q_DECLARE_LOGGING_CATEGORY(lcPass)
}
