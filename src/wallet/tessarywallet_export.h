// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/qglobal.h>

#if defined(TESSARY_BUILD_WALLET_LIBRARY)
#define TESSARY_WALLET_EXPORT Q_DECL_EXPORT
#else
#define TESSARY_WALLET_EXPORT Q_DECL_IMPORT
#endif
