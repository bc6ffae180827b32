// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include "loadlimits_p.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <memory>

namespace Tessary {

// The translations of one pass. Filled once while the pass loads and never changed after, so
// the pass and every value taken from it share one catalog, from any thread, for as long as
// any of them lives.
class MessageCatalog
{
public:
    // Bounds on what one strings file may cost; a longer translation is cut off.
    static constexpr qsizetype maximumFileSize = Internal::maximumStringsSize;
    static constexpr qsizetype maximumCount = 65536;
    static constexpr qsizetype maximumMessageLength = 65536;

    MessageCatalog() = default;
    // The entries of a decoded strings file. A later entry of a key replaces the earlier one;
    // reading stops once the catalog holds maximumCount keys.
    explicit MessageCatalog(QString text);
    Q_DISABLE_COPY_MOVE(MessageCatalog)

    QString message(const QString &text) const
    {
        const auto it = m_messages.constFind(QStringView(text));
        return it == m_messages.cend() ? text : it->toString();
    }
    bool isEmpty() const { return m_messages.isEmpty(); }

private:
    void keepOnlyTexts(qsizetype size);

    // Every key and translation, unescaped, one after the other; the catalog points into it
    // instead of holding a string of its own for each.
    QString m_texts;
    QHash<QStringView, QStringView> m_messages;
};

using SharedMessageCatalog = std::shared_ptr<const MessageCatalog>;

} // namespace Tessary
