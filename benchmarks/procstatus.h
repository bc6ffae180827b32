// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// A line of /proc/self/status such as "VmHWM:", in KiB as it reports them; -1 when missing.
inline long statusValue(const char *key)
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, key, length) == 0) {
            value = std::atol(line + length + 1);
            break;
        }
    }
    std::fclose(status);
    return value;
}
