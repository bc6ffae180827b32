// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import QtQuick.Controls

// One notice of an update, as a wallet shows a pass's changes: the pass, then what changed,
// that it is up to date, or why the update failed. Errors stay until dismissed.
Rectangle {
    id: notice

    property string title
    property string body
    property bool error: false
    // Off for pictures, which show the notice as it is.
    property bool autoDismiss: true

    signal dismissed()

    implicitHeight: content.implicitHeight + 20
    radius: 10
    color: "#34343d"
    border.color: error ? "#c8705e" : "#5a5a66"
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title
    Accessible.description: body

    Column {
        id: content
        x: 12
        y: 10
        width: parent.width - x - closeButton.width - 8
        spacing: 3
        Label {
            width: parent.width
            text: notice.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "#f0f0f5"
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        Label {
            width: parent.width
            text: notice.body
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 8
            elide: Text.ElideRight
            color: notice.error ? "#ffb4a8" : "#c8c8d0"
            font.pixelSize: 13
        }
    }

    ToolButton {
        id: closeButton
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        text: "\u2715"
        Accessible.name: qsTr("Dismiss")
        onClicked: notice.dismissed()
    }

    HoverHandler {
        id: hover
    }

    Timer {
        interval: 8000
        running: notice.autoDismiss && !notice.error && !hover.hovered
        onTriggered: notice.dismissed()
    }
}
