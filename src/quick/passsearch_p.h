// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Searching passes by the words people read on them, without regard to case or accents.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QStringView>

namespace Tessary {
class Pass;
}

namespace Tessary::Quick {

// The words of text folded for search: case-folded, without accents, in UTF-8.
QList<QByteArray> searchWords(QStringView text);

// The distinct folded words of the pass's organization, description and logo text, of its
// fields' labels and values and of its semantic names, one per line: small enough to keep for
// every pass of a large wallet.
QByteArray searchText(const Pass &pass);

// Whether each of words is part of a word of text.
bool matchesAll(const QByteArray &text, const QList<QByteArray> &words);

} // namespace Tessary::Quick
