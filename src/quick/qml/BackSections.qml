// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// What newer wallets show below a pass's back fields: additional info, upcoming events,
// featured actions, the event guide, the venue and the airline's services, each a section of
// label and value rows, some of them links.
Column {
    id: root

    required property Pass pass
    signal linkActivated(string link)

    spacing: 14

    PassImage {
        objectName: "venueMap"
        visible: !isNull
        width: parent.width
        height: visible ? Math.min(width * implicitHeight / Math.max(1, implicitWidth), 240) : 0
        pass: root.pass
        name: root.pass && root.pass.type === Pass.EventTicket ? "venueMap" : ""
        fillMode: PassImage.PreserveAspectFit
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Venue map")
    }

    Repeater {
        model: PassLayout.backSections(root.pass)
        delegate: Column {
            required property var modelData
            objectName: "section:" + modelData.title
            width: root.width
            spacing: 6
            Rectangle { width: parent.width; height: 1; color: "#e0e0e6" }
            Text {
                width: parent.width
                text: PassText.plainText(modelData.title)
                textFormat: Text.PlainText
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: "#1c1c1e"
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: modelData.rows
                delegate: Column {
                    required property var modelData
                    width: root.width
                    spacing: 1
                    Accessible.role: modelData.link ? Accessible.Link : Accessible.StaticText
                    Accessible.name: [modelData.label, modelData.value].filter(t => t).join(", ")
                    Accessible.onPressAction: if (modelData.link) root.linkActivated(modelData.link)
                    // A link is a stop of the Tab key too, opened with Enter or Space.
                    activeFocusOnTab: modelData.link.length > 0
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                            || event.key === Qt.Key_Enter) {
                            root.linkActivated(modelData.link)
                            event.accepted = true
                        }
                    }
                    Text {
                        width: parent.width
                        visible: text.length > 0
                        text: PassText.plainText(modelData.label)
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: "#636366"
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        text: PassText.plainText(modelData.value)
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.underline: modelData.link.length > 0
                        color: modelData.link ? "#0a64d2" : "#1c1c1e"
                        wrapMode: Text.Wrap
                        // On the value: the row itself is laid out by its column.
                        FocusRing {
                            anchors.margins: -3
                            radius: 4
                            visible: parent.parent.activeFocus
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: parent.parent.modelData.link.length > 0
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.linkActivated(parent.parent.modelData.link)
                        }
                    }
                }
            }
        }
    }
}
