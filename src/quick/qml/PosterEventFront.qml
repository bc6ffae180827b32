// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// The front of a poster event ticket: the artwork fills the card, the event's name, venue and
// performers lie over it, and the seats sit in a footer.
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
    readonly property bool elided: eventName.truncated || venue.truncated || performers.truncated
    readonly property var poster: PassLayout.posterEvent(pass)
    readonly property bool hasArtwork: pass !== null && pass.hasArtwork
    readonly property bool isExpired: pass !== null && !isNaN(pass.expirationDate.getTime())
        && pass.expirationDate.getTime() < Date.now()
    readonly property color automaticTop: poster.automaticColors
        ? PassLayout.automaticForeground(pass, false) : "transparent"
    readonly property color foreground: poster.automaticColors && automaticTop.a > 0 ? automaticTop
        : pass && pass.foregroundColor.valid ? pass.foregroundColor : "white"
    readonly property color labelForeground: poster.automaticColors && automaticTop.a > 0
        ? Qt.rgba(foreground.r, foreground.g, foreground.b, 0.75)
        : pass && pass.labelColor.valid ? pass.labelColor
        : Qt.rgba(foreground.r, foreground.g, foreground.b, 0.75)
    readonly property color footerColor: poster.footerBackgroundColor.valid
        ? poster.footerBackgroundColor
        : poster.seatSectionColor.valid ? poster.seatSectionColor : Qt.rgba(0, 0, 0, 0.45)
    readonly property color footerForeground: PassLayout.readableOn(
        Qt.tint(pass && pass.backgroundColor.valid ? pass.backgroundColor : "#202024", footerColor))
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

    // The artwork, or the background picture when there is none.
    PassImage {
        objectName: "artwork"
        anchors.fill: parent
        pass: root.pass
        name: root.hasArtwork ? "artwork" : "background"
        fillMode: PassImage.PreserveAspectCrop
        radius: root.radius
    }
    Rectangle {
        objectName: "headerDarkening"
        visible: root.poster.darkenHeader === true
        width: parent.width
        height: parent.height * 0.4
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.55) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Item {
        id: topBar
        x: 12
        y: 12
        width: parent.width - 24
        height: Math.max(logo.height, eventLogo.implicitHeight, dates.implicitHeight, 30)

        PassImage {
            id: logo
            objectName: "logo"
            pass: root.pass
            name: root.pass && root.pass.hasPrimaryLogo ? "primaryLogo" : "logo"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            readonly property real scale: isNull ? 0
                : Math.min(1, 126 / implicitWidth, 30 / implicitHeight)
            width: implicitWidth * scale
            height: implicitHeight * scale
        }
        Text {
            id: eventLogo
            objectName: "eventLogoText"
            anchors.left: logo.right
            anchors.leftMargin: logo.width > 0 ? 8 : 0
            anchors.right: dates.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: PassText.plainText(root.poster.eventLogoText || "")
            textFormat: Text.PlainText
            color: root.foreground
            font.pixelSize: 15
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Column {
            id: dates
            objectName: "eventDates"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Text {
                anchors.right: parent.right
                text: root.poster.day || ""
                textFormat: Text.PlainText
                color: root.foreground
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            Text {
                anchors.right: parent.right
                visible: text.length > 0
                text: root.poster.time || ""
                textFormat: Text.PlainText
                color: root.labelForeground
                font.pixelSize: 12
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: [root.poster.day, root.poster.time].filter(t => t).join(", ")
        }
    }

    // The event, its teams or performers, and where it takes place
    Column {
        id: eventBlock
        x: 12
        width: parent.width - 24
        anchors.bottom: barcodePanel.visible ? barcodePanel.top : footer.top
        anchors.bottomMargin: 12
        spacing: 2

        Text {
            objectName: "teams"
            width: parent.width
            visible: (root.poster.awayTeam || "").length > 0
            text: PassText.plainText(root.poster.awayTeam + "  ×  " + root.poster.homeTeam)
            textFormat: Text.PlainText
            color: root.foreground
            font.pixelSize: 20
            font.weight: Font.Bold
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: eventName
            objectName: "eventName"
            width: parent.width
            text: PassText.plainText(root.poster.eventName || "")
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
        Text {
            id: performers
            objectName: "performers"
            width: parent.width
            visible: text.length > 0
            text: PassText.plainText(root.poster.performers || "")
            textFormat: Text.PlainText
            color: root.foreground
            font.pixelSize: 15
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: venue
            objectName: "venue"
            width: parent.width
            text: PassText.plainText([root.poster.venueName, root.poster.venueRoom,
                                      root.poster.venueRegion].filter(t => t).join(" · "))
            textFormat: Text.PlainText
            color: root.labelForeground
            font.pixelSize: 13
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Rectangle {
        id: barcodePanel
        objectName: "barcodePanel"
        visible: root.pass !== null && root.pass.hasBarcode
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: footer.top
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

    // Seats, or the admission level, and the secondary logo
    Rectangle {
        id: footer
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 64
        color: root.footerColor
        radius: root.radius
        // Square corners where the footer meets the artwork.
        Rectangle { width: parent.width; height: parent.radius; color: parent.color }

        Row {
            id: seats
            objectName: "seats"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16
            Repeater {
                model: root.poster.seats || []
                delegate: Column {
                    required property var modelData
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.label + ", " + modelData.value
                    Text {
                        text: PassText.plainText(modelData.label).toUpperCase()
                        textFormat: Text.PlainText
                        color: root.footerForeground
                        opacity: 0.75
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                    }
                    Text {
                        text: PassText.plainText(modelData.value)
                        textFormat: Text.PlainText
                        color: root.footerForeground
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
        PassImage {
            id: secondaryLogo
            objectName: "secondaryLogo"
            pass: root.pass
            name: root.pass && root.pass.hasSecondaryLogo ? "secondaryLogo" : ""
            anchors.right: parent.right
            anchors.rightMargin: 42
            anchors.verticalCenter: parent.verticalCenter
            readonly property real scale: isNull ? 0
                : Math.min(1, 135 / implicitWidth, 24 / implicitHeight)
            width: implicitWidth * scale
            height: implicitHeight * scale
        }
    }

    Rectangle {
        objectName: "stateMark"
        visible: root.pass !== null && (root.pass.isVoided || root.isExpired)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: eventBlock.top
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
