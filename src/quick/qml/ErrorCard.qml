// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick

// Stands in for a file that does not load.
Rectangle {
    id: root

    required property string message

    implicitWidth: 320
    implicitHeight: 220
    radius: 14
    color: "#fff4f2"
    border.color: "#e0a8a0"

    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 10
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("This pass cannot be shown")
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: "#8a1c12"
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "errorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.message
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: "#5a2a24"
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
