// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QMetaEnum>
#include <QtCore/QString>

namespace TessaryInfo {

// The enumerator's name as the library's meta-object gives it, such as "BoardingPass".
template<typename Enum>
QString enumName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

} // namespace TessaryInfo
