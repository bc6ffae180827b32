// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "ziparchive_p.h"

#include <QtCore/QIODevice>

#include <memory>
#include <mutex>

namespace Tessary {

class LoadError;
class Passes;

class PassesPrivate
{
public:
    // Takes the device when the archive opens; otherwise leaves it with the caller.
    static Passes *fromDevice(
        std::unique_ptr<QIODevice> &device, LoadError *error, qint64 readAheadSize = 0);

    // A QBuffer with a shared copy of the bytes, or the QFile of Passes::fromFile().
    std::unique_ptr<QIODevice> device;
    std::unique_ptr<ZipArchive> archive;
    // Reading a member moves the device's position.
    std::mutex lock;
};

} // namespace Tessary
