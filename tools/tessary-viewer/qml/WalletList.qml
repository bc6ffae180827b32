// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// The passes of a wallet, one line each: icon, organisation, description and date.
ListView {
    id: root

    property bool animated: true

    clip: true
    spacing: 6
    focus: true
    activeFocusOnTab: true
    keyNavigationEnabled: true
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Passes")
    highlightMoveDuration: animated ? 150 : 0
    boundsBehavior: Flickable.StopAtBounds

    delegate: Rectangle {
        id: line

        required property int index
        required property var pass
        required property string fileName
        required property string filePath
        required property string memberName
        required property string errorString
        required property var relevantDate
        readonly property bool current: ListView.isCurrentItem
        readonly property string when: relevantDate && !isNaN(relevantDate)
            ? relevantDate.toLocaleDateString(Qt.locale(), Locale.ShortFormat) : ""
        readonly property bool expired: pass !== null && !isNaN(pass.expirationDate.getTime())
            && pass.expirationDate.getTime() < Date.now()

        width: ListView.view.width
        height: 56
        radius: 10
        color: current ? "#3a3a44" : "#2a2a31"
        // The keyboard's place in the list shows while the list has the focus.
        border.color: !current ? "transparent" : root.activeFocus ? "#6aa8ff" : "#8a8a96"
        border.width: current && root.activeFocus ? 2 : 1
        // "Organization, description, relevant date", then what keeps it from use.
        Accessible.role: Accessible.ListItem
        Accessible.name: {
            if (!pass)
                return qsTr("%1, could not be loaded: %2").arg(fileName)
                    .arg(memberName ? memberName + ": " + errorString : errorString)
            return [PassText.plainText(pass.organizationName) || fileName,
                    PassText.plainText(pass.description), when,
                    pass.isVoided ? qsTr("voided") : expired ? qsTr("expired") : ""]
                .filter(part => part.length > 0).join(", ")
        }
        Accessible.selected: current
        Accessible.selectable: true
        Accessible.onPressAction: root.currentIndex = index

        Rectangle {
            id: swatch
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 8
            color: line.pass && line.pass.backgroundColor.valid ? line.pass.backgroundColor
                                                                : "#5a5a64"
            PassImage {
                anchors.centerIn: parent
                visible: line.pass && line.pass.hasIcon
                pass: line.pass
                name: "icon"
                width: 29
                height: 29
            }
            Text {
                anchors.centerIn: parent
                visible: !line.pass
                text: "!"
                color: "#ffb4a8"
                font.pixelSize: 20
                font.weight: Font.Bold
            }
        }
        Column {
            anchors.left: swatch.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                width: parent.width
                text: line.pass ? (line.pass.organizationName || line.fileName) : line.fileName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "#f0f0f5"
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Text {
                width: parent.width
                text: {
                    if (!line.pass)
                        return line.memberName ? line.memberName + ": " + line.errorString
                                               : line.errorString
                    return line.when ? line.when + " · " + line.pass.description
                                     : line.pass.description
                }
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: line.pass ? "#b8b8c2" : "#ffb4a8"
                font.pixelSize: 12
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                root.currentIndex = line.index
                root.forceActiveFocus()
            }
        }
    }
}
