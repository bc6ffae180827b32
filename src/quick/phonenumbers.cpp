// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "phonenumbers_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>
#include <QtCore/QFile>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <memory>

namespace Tessary::PhoneNumbers {

namespace {

// The folders the dynamic linker searches for the libraries of the object this code is linked
// into (the plugin, or a program that links the module's code), its run path first. They are
// read and searched here: a dlopen() made through an interposer, such as a sanitizer's, would
// search the interposer's run path instead.
QByteArrayList searchPath()
{
    Dl_info info;
    void *object = nullptr;
    if (!::dladdr1(reinterpret_cast<const void *>(&searchPath), &info, &object, RTLD_DL_LINKMAP)
        || !object)
        return {};
    Dl_serinfo size;
    if (::dlinfo(object, RTLD_DI_SERINFOSIZE, &size) != 0 || size.dls_size < sizeof(Dl_serinfo))
        return {};
    const std::unique_ptr<Dl_serinfo, decltype(&std::free)> list(
        static_cast<Dl_serinfo *>(std::malloc(size.dls_size)), &std::free);
    if (!list)
        return {};
    *list = size;
    if (::dlinfo(object, RTLD_DI_SERINFO, list.get()) != 0)
        return {};
    QByteArrayList folders;
    for (unsigned int i = 0; i < list->dls_cnt; ++i)
        folders.append(QByteArray(list->dls_serpath[i].dls_name));
    return folders;
}

void *openModule()
{
    for (const QByteArray &folder : searchPath()) {
        const QByteArray path = folder + '/' + moduleFileName;
        if (QFile::exists(QFile::decodeName(path)))
            return ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    }
    return ::dlopen(moduleFileName, RTLD_NOW | RTLD_LOCAL);
}

FindFunction loadModule()
{
    void *module = openModule();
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
