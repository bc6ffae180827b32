// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers

// Reads arbitrary bytes as a web service's answer, the way the updater takes them from its
// connection. The first byte sets the size of the pieces the rest comes in (1 to 256 bytes),
// so that every line and chunk boundary gets split somewhere; the second sets the body bound.
// Whatever the bytes, the answer keeps to its bounds.

#include "httpanswer_p.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const qsizetype piece = qsizetype(data[0]) + 1;
    const qint64 bound = qint64(data[1]) * 64;
    Tessary::HttpAnswer answer(bound);
    const char *bytes = reinterpret_cast<const char *>(data) + 2;
    const qsizetype length = qsizetype(size - 2);
    for (qsizetype at = 0; at < length && !answer.isDone(); at += piece)
        answer.feed(QByteArrayView(bytes + at, std::min(piece, length - at)));
    answer.endOfInput();
    if (!answer.isDone() || answer.body().size() > bound
        || (answer.error() == Tessary::HttpAnswer::NoError && answer.status() < 200))
        std::abort();
    return 0;
}
