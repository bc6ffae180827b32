// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/qglobal.h>

#if defined(TESSARYQUICK_BUILD_LIBRARY)
#define TESSARYQUICK_EXPORT Q_DECL_EXPORT
#else
#define TESSARYQUICK_EXPORT Q_DECL_IMPORT
#endif
