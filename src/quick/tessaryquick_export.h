// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/qglobal.h>

// The classes are built into the plugin and into the tests that use them, never shared.
#define TESSARYQUICK_EXPORT
