// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick

// A row of fields, each as wide as its text needs, spread from edge to edge as in a wallet.
// Values that do not fit shrink together down to a minimum size; past that they are elided.
Item {
    id: root

    // Entries of { field, alignment }: a field and its "textAlignment" as written.
    property var entries: []
    property int maximumCount: 5
    property bool mirrored: false
    property color labelColor: "black"
    property color valueColor: "black"
    property real valueSize: 16
    property real minimumValueSize: 10
    property real spacing: 10
    property bool valueFirst: false
    readonly property var shown: entries ? entries.slice(0, maximumCount) : []
    readonly property real naturalWidth: totalAt(valueSize, items())
    readonly property real fittedSize: fit(items())
    // Whether every field fits whole at the smallest size.
    readonly property bool fits: totalAt(minimumValueSize, items()) <= width
    readonly property bool elided: {
        const list = items()
        for (let i = 0; i < list.length; ++i) {
            if (list[i].elided)
                return true
        }
        return false
    }
    readonly property bool anyLabel: {
        for (let i = 0; i < shown.length; ++i) {
            if (shown[i].field && shown[i].field.label)
                return true
        }
        return false
    }

    function items() {
        const list = []
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            if (item)
                list.push(item)
        }
        return list
    }

    function totalAt(size, list) {
        let total = Math.max(0, list.length - 1) * spacing
        for (let i = 0; i < list.length; ++i)
            total += list[i].widthAt(size)
        return total
    }

    function fit(list) {
        if (list.length === 0 || totalAt(valueSize, list) <= width)
            return valueSize
        if (totalAt(minimumValueSize, list) > width)
            return minimumValueSize
        // Whole pixel sizes: a font takes no other.
        let low = Math.ceil(minimumValueSize), high = Math.floor(valueSize)
        while (high - low > 1) {
            const middle = Math.floor((low + high) / 2)
            if (totalAt(middle, list) <= width)
                low = middle
            else
                high = middle
        }
        return totalAt(high, list) <= width ? high : low
    }

    function widthOf(item) {
        const list = items()
        if (!item)
            return 0
        if (list.length === 1)
            return Math.max(width, 0)
        const total = totalAt(fittedSize, list)
        const needed = item.widthAt(fittedSize)
        if (total <= width)
            return needed
        // Even at the smallest size: each gives up room in proportion to what it needs.
        const room = width - Math.max(0, list.length - 1) * spacing
        return Math.max(0, needed * room / (total - Math.max(0, list.length - 1) * spacing))
    }

    readonly property real gap: {
        const list = items()
        if (list.length < 2)
            return spacing
        let used = 0
        for (let i = 0; i < list.length; ++i)
            used += widthOf(list[i])
        return Math.max(spacing, (width - used) / (list.length - 1))
    }

    visible: shown.length > 0
    implicitWidth: naturalWidth
    implicitHeight: visible ? row.implicitHeight : 0

    Row {
        id: row
        width: root.width
        spacing: root.gap

        Repeater {
            id: repeater
            model: root.shown
            delegate: FieldView {
                id: fieldView
                required property var modelData
                objectName: "field:" + (modelData.field && modelData.field.key ? modelData.field.key : "")
                field: modelData.field
                alignmentName: modelData.alignment || ""
                mirrored: root.mirrored
                width: root.widthOf(fieldView)
                labelColor: root.labelColor
                valueColor: root.valueColor
                valueSize: root.fittedSize
                valueFirst: root.valueFirst
                reserveLabel: root.anyLabel
            }
        }
    }
}
