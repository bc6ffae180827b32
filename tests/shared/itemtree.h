// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Finds the parts of a card in its item tree, as the card shows them.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQuick/QQuickItem>

// The first visible item of that name below the item.
inline QQuickItem *findVisible(QQuickItem *item, const QString &name)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findVisible(child, name))
            return found;
    }
    return nullptr;
}

// The fields shown below the item: those of its rows, and a journey's origin and destination.
inline QList<QQuickItem *> fieldsOf(QQuickItem *item)
{
    QList<QQuickItem *> result;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        const QString name = child->objectName();
        if (name.startsWith(QLatin1String("field:")) || name == QLatin1String("origin")
            || name == QLatin1String("destination")) {
            if (child->isVisible())
                result.append(child);
        } else {
            result += fieldsOf(child);
        }
    }
    return result;
}
