// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "fontfallback.h"

#include <QtCore/QFileInfo>
#include <QtCore/QtGlobal>

#include <fontconfig/fontconfig.h>

namespace TessaryThumbnailer {

namespace {

// The cache is only read: a sandbox's /var is read-only, and a folder without a cache is
// scanned, not written.
constexpr char configuration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/30-metric-aliases.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/45-generic.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/45-latin.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/49-sansserif.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/60-generic.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/60-latin.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/65-nonlatin.conf</include>
</fontconfig>
)";

} // namespace

void useFallbackFontConfiguration()
{
    // Asking fontconfig itself would load its default configuration, with an error.
    if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")
        || !qEnvironmentVariableIsEmpty("FONTCONFIG_PATH")
        || QFileInfo::exists(QStringLiteral("/etc/fonts/fonts.conf")))
        return;
    FcConfig *config = FcConfigCreate();
    if (!FcConfigParseAndLoadFromMemory(
            config, reinterpret_cast<const FcChar8 *>(configuration), FcTrue)
        || !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return;
    }
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
}

} // namespace TessaryThumbnailer
