// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

namespace TessaryThumbnailer {

// GNOME's thumbnailer sandbox shows /usr and fontconfig's cache, but not /etc/fonts: without
// its configuration, fontconfig knows no "sans-serif" and the card's text comes out in a serif
// face. When there is no configuration file (/etc/fonts/fonts.conf, or one that FONTCONFIG_FILE
// or FONTCONFIG_PATH name), this gives fontconfig one from memory, with the system's fonts and
// cache and the rules that choose the usual faces. Call before the application object exists.
void useFallbackFontConfiguration();

} // namespace TessaryThumbnailer
