// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// The front of a poster generic pass: the artwork behind a header field, up to four primary
// fields (the first, unlabelled, as a title), one footer field and the barcode.
Rectangle {
    id: root

    // Set by the card once it has loaded this front.
    property Pass pass: null
    property bool mirrored: Qt.application.layoutDirection === Qt.RightToLeft
        || Qt.locale().textDirection === Qt.RightToLeft
    property color backdropColor: "transparent"
    // The control that turns the card over; pictures, which cannot be clicked, leave it out.
    property bool controlsVisible: true
    readonly property var notches: []
    readonly property bool ready: true
    readonly property bool elided: title.truncated
    readonly property var poster: PassLayout.posterGeneric(pass)
    readonly property bool darkenHeader: pass !== null
        && !pass.rawValue("suppressHeaderDarkening")
    readonly property color foreground: pass && pass.foregroundColor.valid ? pass.foregroundColor
                                                                          : "white"
    readonly property color labelForeground: pass && pass.labelColor.valid ? pass.labelColor
        : Qt.rgba(foreground.r, foreground.g, foreground.b, 0.75)
    readonly property bool isExpired: pass !== null && !isNaN(pass.expirationDate.getTime())
        && pass.expirationDate.getTime() < Date.now()
    signal flipRequested()
    // The barcode was clicked or activated: show it large enough to scan.
    signal barcodeRequested()

    // Gives the keyboard focus to the control that turns the card over.
    function focusControl() {
        if (turnOver.item)
            turnOver.forceActiveFocus(Qt.TabFocusReason)
    }

    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.Grouping
    Accessible.name: pass ? PassText.plainText(pass.description) : ""
    implicitWidth: 320
    implicitHeight: 440
    radius: 14
    color: pass && pass.backgroundColor.valid ? pass.backgroundColor : "#202024"
    border.color: Qt.rgba(0, 0, 0, 0.18)
    clip: true

    component FieldText: Column {
        id: fieldText
        required property var entry
        // The widest its texts may grow before they are cut.
        property real room: 0
        property int valueSize: 17
        Accessible.role: Accessible.StaticText
        Accessible.name: [entry.label, entry.value].filter(t => t).join(", ")
        Text {
            visible: text.length > 0
            width: Math.min(implicitWidth, fieldText.room)
            text: PassText.plainText(fieldText.entry.label || "")
            textFormat: Text.PlainText
            color: root.labelForeground
            font.pixelSize: 11
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            width: Math.min(implicitWidth, fieldText.room)
            text: PassText.plainText(fieldText.entry.value || "")
            textFormat: Text.PlainText
            color: root.foreground
            font.pixelSize: fieldText.valueSize
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }

    PassImage {
        objectName: "artwork"
        anchors.fill: parent
        pass: root.pass
        name: root.pass && root.pass.hasArtwork ? "artwork" : "background"
        fillMode: PassImage.PreserveAspectCrop
        radius: root.radius
    }
    Rectangle {
        objectName: "headerDarkening"
        visible: root.darkenHeader
        width: parent.width
        height: parent.height * 0.4
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.55) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Item {
        x: 12
        y: 12
        width: parent.width - 24
        height: Math.max(logo.height, header.implicitHeight, 30)
        PassImage {
            id: logo
            objectName: "logo"
            pass: root.pass
            name: "primaryLogo"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            readonly property real scale: isNull ? 0
                : Math.min(1, 126 / implicitWidth, 30 / implicitHeight)
            width: implicitWidth * scale
            height: implicitHeight * scale
        }
        FieldText {
            id: header
            objectName: "headerField"
            visible: root.poster.header !== undefined && root.poster.header.length > 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            room: parent.width - logo.width - 12
            entry: visible ? root.poster.header[0] : ({})
            valueSize: 15
        }
    }

    Column {
        id: primary
        x: 12
        width: parent.width - 24
        anchors.bottom: barcodePanel.visible ? barcodePanel.top : footerField.top
        anchors.bottomMargin: 12
        spacing: 8
        Text {
            id: title
            objectName: "title"
            width: parent.width
            visible: text.length > 0
            text: PassText.plainText(root.poster.title || "")
            textFormat: Text.PlainText
            color: root.foreground
            font.pixelSize: 26
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: root.poster.primary || []
            delegate: FieldText {
                required property var modelData
                required property int index
                objectName: "primaryField" + index
                room: primary.width
                entry: modelData
            }
        }
    }

    Rectangle {
        id: barcodePanel
        objectName: "barcodePanel"
        visible: root.pass !== null && root.pass.hasBarcode
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: footerField.top
        anchors.bottomMargin: 10
        width: Math.min(parent.width - 24, barcodeLoader.implicitWidth + 20)
        height: visible ? Math.min(150, barcodeLoader.implicitHeight + 20) : 0
        radius: 8
        color: "white"
        Loader {
            id: barcodeLoader
            anchors.centerIn: parent
            active: barcodePanel.visible
            width: Math.min(implicitWidth, barcodePanel.width - 20)
            height: Math.min(implicitHeight, barcodePanel.height - 20)
            sourceComponent: CardBarcode {
                objectName: "barcode"
                pass: root.pass
                font.pixelSize: 12
                opacity: root.pass.isVoided ? 0.25 : 1
                onRequested: root.barcodeRequested()
            }
        }
    }

    FieldText {
        id: footerField
        objectName: "footerField"
        x: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        room: parent.width - 60
        visible: root.poster.footer !== undefined && root.poster.footer.length > 0
        height: visible ? implicitHeight : 0
        entry: visible ? root.poster.footer[0] : ({})
        valueSize: 15
    }

    Rectangle {
        objectName: "stateMark"
        visible: root.pass !== null && (root.pass.isVoided || root.isExpired)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: primary.top
        anchors.bottomMargin: 8
        width: stateText.implicitWidth + 20
        height: stateText.implicitHeight + 8
        radius: height / 2
        color: Qt.rgba(0.75, 0.08, 0.08, 0.9)
        Text {
            id: stateText
            anchors.centerIn: parent
            text: root.pass && root.pass.isVoided ? qsTr("VOID") : qsTr("EXPIRED")
            color: "white"
            font.pixelSize: 13
            font.weight: Font.Bold
            font.letterSpacing: 2
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // Loaded by name where it is shown: a picture of the card does not load its type.
    Loader {
        id: turnOver
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        active: root.controlsVisible
        source: "TurnOverButton.qml"
        onLoaded: item.clicked.connect(root.flipRequested)
    }
}
