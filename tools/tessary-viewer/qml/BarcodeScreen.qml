// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// The shown pass's barcode over the whole window, for the scanner at the gate. Escape, B or
// Done goes back to the card.
FocusScope {
    id: root

    property Pass pass
    property bool screenshot: false
    signal closed()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_B) {
            root.closed()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }
    BarcodeView {
        id: view
        objectName: "barcodeView"
        anchors.fill: parent
        anchors.bottomMargin: root.screenshot ? 0 : done.height + 16
        pass: root.pass
    }

    Text {
        id: done
        objectName: "barcodeDone"
        visible: !root.screenshot
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        focus: true
        activeFocusOnTab: true
        text: qsTr("Done")
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: "#0a64d2"
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: root.closed()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                || event.key === Qt.Key_Enter) {
                root.closed()
                event.accepted = true
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -5
            radius: 4
            color: "transparent"
            border.color: "#0a64d2"
            border.width: 2
            visible: done.activeFocus
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: root.closed()
        }
    }
}
