// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/qglobal.h>

// The module's classes are linked into its QML plugin only, so the plugin exports none of them.
#define TESSARYQUICK_EXPORT
