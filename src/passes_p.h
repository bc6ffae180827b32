// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "ziparchive_p.h"

#include <QtCore/QBuffer>

#include <memory>
#include <mutex>

namespace Tessary {

class PassesPrivate
{
public:
    std::unique_ptr<QBuffer> device;
    std::unique_ptr<ZipArchive> archive;
    // Reading a member moves the device's position.
    std::mutex lock;
};

} // namespace Tessary
