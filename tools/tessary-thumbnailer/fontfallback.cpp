// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "fontfallback.h"

#include <QtCore/QFileInfo>
#include <QtCore/QtGlobal>

#include <fontconfig/fontconfig.h>

namespace TessaryThumbnailer {

namespace {

// The rules are the ones a fontconfig installation turns on, from their templates under /usr:
// the hinting, the aliases and the preferred faces decide how wide a text is, and with it the
// card's layout, which must come out as it does outside the sandbox. The cache is only read:
// a sandbox's /var is read-only, and a folder without a cache is scanned, not written.
constexpr char configuration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/10-hinting-slight.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/10-scale-bitmap-fonts.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/10-yes-antialias.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/11-lcdfilter-default.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/20-unhint-small-vera.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/30-metric-aliases.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/40-nonlatin.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/45-generic.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/45-latin.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/48-spacing.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/49-sansserif.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/60-generic.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/60-latin.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/65-fonts-persian.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/65-nonlatin.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/69-unifont.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/70-no-bitmaps.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/80-delicious.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/90-synthetic.conf</include>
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
