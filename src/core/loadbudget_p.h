// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "loadlimits_p.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Tessary {

// What is left of the parsed bytes that the passes of one bundle may cost together; each
// pass.json and strings file is charged by its declared size before it is inflated.
class LoadBudget
{
public:
    bool take(quint64 size)
    {
        if (size > quint64(m_parsedBytes)) {
            m_exceeded = true;
            return false;
        }
        m_parsedBytes -= qint64(size);
        return true;
    }
    bool isExceeded() const { return m_exceeded; }

private:
    qint64 m_parsedBytes = Internal::maximumBundleParsedBytes;
    bool m_exceeded = false;
};

// The detail of the LoadError given when a budget runs out.
QString parsedLimitDetail();

} // namespace Tessary
