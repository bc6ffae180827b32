// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "translators.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>

namespace TessaryTerminal {

namespace {

// Loads message catalogs for the user's locale and installs them in the application, which owns
// each translator that succeeds; one that fails to load or install is deleted at once.
bool install(const QString &catalog, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), catalog, QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

void installTranslators()
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The qtbase catalog is tried only when the qt one cannot be installed.
    if (!install(QStringLiteral("qt"), qtFolder))
        install(QStringLiteral("qtbase"), qtFolder);
    // Qt searches the latest installed translator first.
    install(QStringLiteral("tessary"), QStringLiteral(":/i18n"));
    install(QStringLiteral("tessary-tools"), QStringLiteral(":/i18n"));
}

} // namespace TessaryTerminal
