// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// The back of a pass: its back fields, with selectable text and clickable links.
Rectangle {
    id: root

    required property Pass pass
    // A right-to-left application or language mirrors the card.
    property bool mirrored: Qt.application.layoutDirection === Qt.RightToLeft
        || Qt.locale().textDirection === Qt.RightToLeft
    // The height that holds every back field without scrolling.
    readonly property real contentImplicitHeight: column.implicitHeight + flick.anchors.topMargin
        + flick.anchors.bottomMargin
    signal flipRequested()

    // Links leave the viewer only for the web, mail and phone; a pass must not make the
    // desktop open a local file or start a program through some other scheme.
    function openLink(link) {
        PassText.openLink(link)
    }

    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    radius: 14
    color: "#fbfbfd"
    border.color: Qt.rgba(0, 0, 0, 0.18)
    clip: true

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: 16
        anchors.bottomMargin: 40
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: flick.width
            spacing: 14

            Text {
                width: parent.width
                text: root.pass ? PassText.plainText(root.pass.organizationName) : ""
                textFormat: Text.PlainText
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: "#1c1c1e"
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                visible: text.length > 0
                text: root.pass ? PassText.plainText(root.pass.description) : ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: "#636366"
                wrapMode: Text.Wrap
            }
            Repeater {
                model: root.pass ? PassText.firstFields(root.pass.backFields) : []
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: column.width
                    spacing: 3
                    Rectangle { width: parent.width; height: 1; color: "#e0e0e6" }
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
                    TextEdit {
                        width: parent.width
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.RichText
                        font.pixelSize: 14
                        color: "#1c1c1e"
                        // Pass markup reaches rich text only as PassText made it safe;
                        // values are formatted as on the front.
                        text: PassText.backText(root.pass, index, FieldFormatter)
                        onLinkActivated: link => root.openLink(link)
                        HoverHandler {
                            enabled: parent.hoveredLink.length > 0
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }
            BackSections {
                width: column.width
                pass: root.pass
                onLinkActivated: link => root.openLink(link)
            }
        }
    }

    // Shows where the view is in a back that scrolls.
    Rectangle {
        objectName: "scrollIndicator"
        visible: flick.contentHeight > flick.height
        anchors.right: parent.right
        anchors.rightMargin: 5
        y: flick.y + flick.visibleArea.yPosition * flick.height
        width: 4
        height: Math.max(16, flick.visibleArea.heightRatio * flick.height)
        radius: 2
        color: Qt.rgba(0, 0, 0, 0.35)
    }

    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        text: qsTr("Done")
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: "#0a64d2"
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: root.flipRequested()
        }
    }
}
