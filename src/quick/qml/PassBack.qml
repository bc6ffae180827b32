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
    // The control that turns the card over; pictures, which cannot be clicked, leave it out.
    property bool controlsVisible: true
    // The height that holds every back field without scrolling.
    readonly property real contentImplicitHeight: column.implicitHeight + flick.anchors.topMargin
        + flick.anchors.bottomMargin
    signal flipRequested()

    // Gives the keyboard focus to the control that turns the card over.
    function focusControl() {
        doneButton.forceActiveFocus(Qt.TabFocusReason)
    }

    // Links leave the viewer only for the web, mail and phone; a pass must not make the
    // desktop open a local file or start a program through some other scheme.
    function openLink(link) {
        PassText.openLink(link)
    }

    // The links of a back text as PassText made it, for screen readers and the keyboard.
    QtObject {
        id: links

        function decoded(html) {
            // As the text shows them: a line break and a kept space are characters of their own.
            return html.replace(/<br>/g, "\u2028").replace(/<[^>]*>/g, "")
                .replace(/&nbsp;/g, "\u00a0").replace(/&lt;/g, "<").replace(/&gt;/g, ">")
                .replace(/&quot;/g, "\"").replace(/&amp;/g, "&")
        }

        // Each link with its address and its text.
        function of(html) {
            const found = []
            const pattern = /<a href="([^"]*)">([\s\S]*?)<\/a>/g
            let match
            while ((match = pattern.exec(html)) !== null)
                found.push({ href: decoded(match[1]), text: decoded(match[2]) })
            return found
        }
    }

    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.Grouping
    Accessible.name: pass ? PassText.plainText(pass.description) : ""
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
        // A region of its own that scrolls with the arrow and page keys once it has the focus.
        activeFocusOnTab: true
        Accessible.role: Accessible.Pane
        Accessible.name: qsTr("Back of the pass")
        Keys.onUpPressed: scrollBy(-40)
        Keys.onDownPressed: scrollBy(40)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_PageUp)
                scrollBy(-height + 20)
            else if (event.key === Qt.Key_PageDown)
                scrollBy(height - 20)
            else if (event.key === Qt.Key_Home)
                scrollBy(-contentHeight)
            else if (event.key === Qt.Key_End)
                scrollBy(contentHeight)
            else
                return
            event.accepted = true
        }

        // Scrolls by a step of points, within the content.
        function scrollBy(step) {
            contentY = Math.max(0, Math.min(contentHeight - height, contentY + step))
        }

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
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                width: parent.width
                visible: text.length > 0
                text: root.pass ? PassText.plainText(root.pass.description) : ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: "#636366"
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Repeater {
                model: root.pass ? PassText.firstFields(root.pass.backFields) : []
                delegate: Column {
                    id: backField
                    required property var modelData
                    required property int index
                    readonly property string label: PassText.plainText(modelData.label).trim()
                    // Pass markup reaches rich text only as PassText made it safe; values are
                    // formatted as on the front.
                    readonly property string richText: PassText.backText(root.pass, index,
                                                                         FieldFormatter)
                    // The value as the back shows it, without its markup.
                    readonly property string valueText: valueEdit.length > 0
                        ? valueEdit.getText(0, valueEdit.length).replace(/[\u2028\u2029]/g, "\n") : ""
                    objectName: "backField:" + (modelData.key || "")
                    width: column.width
                    spacing: 3
                    // Read as its label and its value; its links follow it, each one a link.
                    Accessible.role: Accessible.StaticText
                    Accessible.name: label && valueText ? qsTr("%1, %2").arg(label).arg(valueText)
                                                        : label || valueText
                    Rectangle { width: parent.width; height: 1; color: "#e0e0e6" }
                    Text {
                        Accessible.ignored: true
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
                        id: valueEdit
                        Accessible.ignored: true
                        width: parent.width
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.RichText
                        font.pixelSize: 14
                        color: "#1c1c1e"
                        text: backField.richText
                        onLinkActivated: link => root.openLink(link)
                        HoverHandler {
                            enabled: parent.hoveredLink.length > 0
                            cursorShape: Qt.PointingHandCursor
                        }
                        Repeater {
                            id: backLinks
                            model: links.of(backField.richText)
                            delegate: BackLink {
                                edit: valueEdit
                                links: backLinks.model
                                onActivated: href => root.openLink(href)
                            }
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

    FocusRing {
        anchors.fill: flick
        anchors.margins: -4
        radius: 6
        visible: flick.activeFocus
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
        id: doneButton
        objectName: "doneButton"
        visible: root.controlsVisible
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        text: qsTr("Done")
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: "#0a64d2"
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Show front")
        Accessible.onPressAction: root.flipRequested()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                || event.key === Qt.Key_Enter) {
                root.flipRequested()
                event.accepted = true
            }
        }
        FocusRing {
            anchors.margins: -3
            visible: doneButton.activeFocus
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: root.flipRequested()
        }
    }
}
