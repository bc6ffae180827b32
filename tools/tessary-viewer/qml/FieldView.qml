// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// One front field: the small upper-case label over its value.
Column {
    id: root

    required property var field
    property color labelColor: "black"
    property color valueColor: "black"
    property real valueSize: 16
    property int horizontalAlignment: alignmentOf(field)
    // Large values shrink to fit instead of being cut off.
    property bool shrinkToFit: false
    readonly property real naturalWidth: Math.max(label.implicitWidth, value.implicitWidth)

    function alignmentOf(f) {
        if (f.textAlignment & Qt.AlignRight)
            return Text.AlignRight
        if (f.textAlignment & Qt.AlignHCenter)
            return Text.AlignHCenter
        return Text.AlignLeft
    }

    spacing: 1

    Text {
        id: label
        width: root.width
        visible: text.length > 0
        text: PassText.plainText(root.field.label || "").toUpperCase()
        textFormat: Text.PlainText
        color: root.labelColor
        font.pixelSize: 10
        font.weight: Font.DemiBold
        font.letterSpacing: 0.4
        elide: Text.ElideRight
        horizontalAlignment: root.horizontalAlignment
    }
    Text {
        id: value
        width: root.width
        text: PassText.plainText(root.field.valueDisplayString || "")
        fontSizeMode: root.shrinkToFit ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 12
        color: root.valueColor
        font.pixelSize: root.valueSize
        elide: Text.ElideRight
        textFormat: Text.PlainText
        horizontalAlignment: root.horizontalAlignment
    }
}
