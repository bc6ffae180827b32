// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// One front field: the small upper-case label and its value, sharing one alignment.
Item {
    id: root

    required property var field
    // The field's "textAlignment" as written; anything else is natural alignment.
    property string alignmentName
    // The card is laid out right to left; natural alignment of neutral text follows it.
    property bool mirrored: false
    property color labelColor: "black"
    property color valueColor: "black"
    property real valueSize: 16
    property real labelSize: 10
    property bool valueFirst: false
    // Keeps the label's line even when empty, so values in a row share a baseline.
    property bool reserveLabel: false
    property int horizontalAlignment: alignmentFor(alignmentName)
    // The label may reach beyond the value's width, towards its alignment's far side.
    property real labelRoom: width
    readonly property string labelText: PassText.plainText(field && field.label ? String(field.label) : "").toUpperCase()
    readonly property string valueText: displayValue(field)
    readonly property real labelWidth: labelText.length > 0 ? labelMetrics.advanceWidth : 0
    // The value's width at a pixel size of 100, from which every other size is worked out; a
    // value with line breaks is as wide as its longest line. It is measured at the size most
    // values are drawn at: each size loads a font of its own, and this one the card loads anyway.
    readonly property real valueAdvance: widestLine(valueText, valueMetrics.font) * 100
        / valueMetrics.font.pixelSize
    readonly property bool elided: label.truncated || value.truncated
    readonly property real valueY: value.y
    readonly property real valueHeight: value.height

    // Every value the card shows comes through here.
    function displayValue(f) {
        if (!f)
            return ""
        // Fields made from semantic tags carry their text ready to show.
        const text = f.fromSemantics ? f.valueDisplayString : FieldFormatter.displayValue(f)
        return PassText.plainText(text)
    }

    // The advance of the longest line of the text in the metrics' font; the font is passed so
    // that a binding follows it.
    function widestLine(text, font) {
        const lines = text.split(/\r\n|[\r\n\u2028\u2029]/)
        let widest = 0
        for (let i = 0; i < lines.length; ++i)
            widest = Math.max(widest, valueMetrics.advanceWidth(lines[i]))
        return widest
    }

    // The width the field needs with its value at the given size, which the value's font takes
    // in whole pixels.
    function widthAt(size) {
        return Math.ceil(Math.max(labelWidth, valueAdvance * Math.floor(size) / 100)) + 1
    }

    function alignmentFor(name) {
        if (name === "PKTextAlignmentLeft")
            return Text.AlignLeft
        if (name === "PKTextAlignmentCenter")
            return Text.AlignHCenter
        if (name === "PKTextAlignmentRight")
            return Text.AlignRight
        // Natural alignment is the interface's, whatever the script of the text: a Latin name
        // on an Arabic card is right-aligned, as the wallet does.
        return mirrored ? Text.AlignRight : Text.AlignLeft
    }

    // Read as its label and the value as shown: "Departure, 9:15 AM".
    Accessible.role: Accessible.StaticText
    Accessible.name: {
        const spoken = PassText.plainText(field && field.label ? String(field.label) : "").trim()
        return spoken && valueText ? qsTr("%1, %2").arg(spoken).arg(valueText) : spoken || valueText
    }
    implicitWidth: widthAt(valueSize)
    implicitHeight: labelLine + value.implicitHeight
    readonly property real labelLine: labelText.length > 0 || reserveLabel ? label.implicitHeight + 1 : 0

    TextMetrics {
        id: labelMetrics
        font: label.font
        text: root.labelText
    }
    FontMetrics {
        id: valueMetrics
        font.family: value.font.family
        font.weight: value.font.weight
        font.pixelSize: 16
    }

    // Alignments here are where the text goes on the card, already mirrored where needed.
    Text {
        id: label
        objectName: "label"
        LayoutMirroring.enabled: false
        x: root.horizontalAlignment === Text.AlignRight ? root.width - width : 0
        y: root.valueFirst ? value.implicitHeight : 0
        width: root.labelRoom
        visible: text.length > 0
        text: root.labelText
        textFormat: Text.PlainText
        color: root.labelColor
        font.pixelSize: root.labelSize
        // A long label shrinks a little before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        font.weight: Font.DemiBold
        font.letterSpacing: 0.4
        elide: Text.ElideRight
        horizontalAlignment: root.horizontalAlignment
        Accessible.ignored: true
    }
    Text {
        id: value
        objectName: "value"
        LayoutMirroring.enabled: false
        y: root.valueFirst ? 0 : root.labelLine
        width: root.width
        text: root.valueText
        textFormat: Text.PlainText
        color: root.valueColor
        font.pixelSize: Math.floor(root.valueSize)
        elide: Text.ElideRight
        horizontalAlignment: root.horizontalAlignment
        Accessible.ignored: true
    }
}
