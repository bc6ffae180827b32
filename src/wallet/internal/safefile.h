// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Writing the files a user names (backups, calendar files) so that a link at that name is never
// followed and a failure leaves what was there.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

namespace TessaryFiles {

// Why path may not be written, or an empty string: it is a symbolic link, a folder or another
// file that is not a regular one, it is read-only, or its folder is missing.
QString writeRefusal(const QString &path);

// Calls write with the name of a new, empty file beside path, which it fills; then puts that
// file in the place of path with one rename, which replaces a link made there meanwhile instead
// of following it. An existing file keeps its permissions; a new one is the user's alone.
bool replaceSafely(const QString &path,
    const std::function<bool(const QString &temporary, QString *error)> &write, QString *error);
bool replaceSafely(const QString &path, const QByteArray &bytes, QString *error);
// Writes bytes to disk in a new file beside path and puts it in place as above, without the
// checks of writeRefusal(): for files the library keeps for itself.
bool replaceContents(const QString &path, const QByteArray &bytes, QString *error);

// Renames a file written by createTemporary() over path, after the same checks.
bool putInPlace(const QString &temporary, const QString &path, QString *error);
// A new, empty, hidden file in the folder of path; an empty string with the reason otherwise.
QString createTemporary(const QString &path, QString *error);

} // namespace TessaryFiles
