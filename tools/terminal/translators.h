// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QCoreApplication>

namespace TessaryTerminal {

// Installs the translations of Qt, of the Tessary libraries and of the tools for the user's
// language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Tessary's catalogs are built into the tools;
// Qt's come from its translations folder when they are installed. Needs the application object.
void installTranslators();

} // namespace TessaryTerminal

namespace TessaryInfo {

// The contexts of the tools' own messages.
struct InfoText
{
    Q_DECLARE_TR_FUNCTIONS(TessaryInfo)
};

struct UpdateText
{
    Q_DECLARE_TR_FUNCTIONS(TessaryUpdate)
};

} // namespace TessaryInfo
