// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// A row of fields sharing the width; the last one keeps to the right edge as in a wallet.
Item {
    id: root

    property var fields: []
    readonly property var shownFields: PassText.firstFields(fields)
    property color labelColor: "black"
    property color valueColor: "black"
    property real valueSize: 16
    property bool shrinkToFit: false
    readonly property real spacing: 10
    readonly property real naturalWidth: {
        let total = Math.max(0, repeater.count - 1) * spacing
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            total += item ? item.naturalWidth : 0
        }
        return total
    }

    visible: fields.length > 0
    implicitHeight: row.implicitHeight

    Row {
        id: row
        width: root.width
        spacing: root.spacing

        Repeater {
            id: repeater
            model: root.shownFields
            delegate: FieldView {
                required property var modelData
                required property int index
                field: modelData
                width: (root.width - root.spacing * (root.shownFields.length - 1)) / root.shownFields.length
                labelColor: root.labelColor
                valueColor: root.valueColor
                valueSize: root.valueSize
                shrinkToFit: root.shrinkToFit
                horizontalAlignment: root.shownFields.length > 1 && index === root.shownFields.length - 1
                    && (modelData.textAlignment & Qt.AlignLeft) === 0 ? Text.AlignRight
                                                                       : alignmentOf(modelData)
            }
        }
    }
}
