// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick

// The viewer's own control that turns a card over: chrome in its own colours, so that it shows
// on a card of any colour, a button for keyboards and screen readers.
Rectangle {
    id: root

    signal clicked()

    objectName: "flipButton"
    // Focus given to the loader that holds the control reaches the button.
    focus: true
    width: 24
    height: 24
    radius: 12
    color: "#f2f2f7"
    // Wide enough that its dark edge stands out from a white card at every angle.
    border.color: "#3a3a3c"
    border.width: 1.5
    activeFocusOnTab: true
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Show back")
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: width / 2
        visible: root.activeFocus
        color: "transparent"
        border.color: "#0a64d2"
        border.width: 2
    }
    Text {
        anchors.centerIn: parent
        text: "i"
        color: "#1c1c1e"
        font.pixelSize: 14
        font.italic: true
        font.weight: Font.Bold
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
