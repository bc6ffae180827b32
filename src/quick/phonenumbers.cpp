// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "phonenumbers_p.h"

#include <QtCore/QDebug>

#include <dlfcn.h>

namespace Tessary::PhoneNumbers {

namespace {

// dlopen() is called from this library's own code, so that the module is looked for in the
// library's run path, where it is installed, and not in the application's.
FindFunction loadModule()
{
    void *module = ::dlopen(moduleFileName, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        qWarning("Tessary: phone numbers are not made links: %s", ::dlerror());
        return nullptr;
    }
    auto function = reinterpret_cast<FindFunction>(::dlsym(module, findFunctionName));
    if (!function)
        qWarning("Tessary: phone numbers are not made links: %s", ::dlerror());
    return function;
}

} // namespace

QList<Match> find(QStringView text, QStringView territory, int maximumMatches)
{
    static const FindFunction function = loadModule();
    QList<Match> matches;
    if (function && maximumMatches > 0)
        function(text, territory, maximumMatches, &matches);
    return matches;
}

} // namespace Tessary::PhoneNumbers
