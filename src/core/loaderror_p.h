// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "loaderror.h"
#include "ziparchive_p.h"

#include <QtCore/QSharedData>

namespace Tessary {

class LoadErrorPrivate : public QSharedData
{
public:
    LoadError::Code code = LoadError::NoError;
    QString detail;
};

// Stores the outcome where the caller asked for it; a null target is allowed.
inline void setLoadError(LoadError *target, LoadError::Code code, const QString &detail = {})
{
    if (target)
        *target = LoadError(code, detail);
}

// Why an archive did not open: a device that cannot seek, or data libzip does not accept.
inline void setArchiveOpenError(
    LoadError *target, const QIODevice &device, const ZipArchive &archive)
{
    if (device.isSequential())
        setLoadError(target, LoadError::SequentialDevice);
    else
        setLoadError(target, LoadError::NotZipArchive, archive.errorString());
}

// Why an entry could not be read whole; the entry's name is the detail.
inline void setEntryReadError(LoadError *target, const ZipFile &entry)
{
    const bool tooLarge = entry.size() > ZipArchive::maximumEntrySize;
    setLoadError(
        target, tooLarge ? LoadError::EntryTooLarge : LoadError::DamagedEntry, entry.name());
}

} // namespace Tessary
