// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace TessaryThumbnailer {

// Writes data into the file at path in place: an existing file keeps its inode and is
// truncated, a missing one is made. File managers such as tumbler make the output file, keep
// it open and read it back through that handle, so a new file renamed over the path would
// never reach them. A symbolic link, a folder, a FIFO or a device is refused; false with the
// reason in *error.
bool writeInPlace(const QString &path, const QByteArray &data, QString *error);

} // namespace TessaryThumbnailer
