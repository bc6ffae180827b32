// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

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
    static constexpr qsizetype maximumFileSize = 4 * 1024 * 1024;
    static constexpr qsizetype maximumCount = 65536;
    static constexpr qsizetype maximumMessageLength = 65536;

    QString message(const QString &text) const { return m_messages.value(text, text); }
    bool isEmpty() const { return m_messages.isEmpty(); }
    bool isFull() const { return m_messages.size() >= maximumCount; }
    // A later entry of a key replaces the earlier one; a full catalog takes no new key, and
    // the scanner stops there.
    void insert(QString key, QString message);

private:
    QHash<QString, QString> m_messages;
};

using SharedMessageCatalog = std::shared_ptr<const MessageCatalog>;

} // namespace Tessary
