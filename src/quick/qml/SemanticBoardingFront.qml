// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// The front of a boarding pass drawn from its flight's semantic tags: the flight and its day,
// the two airports with their times in their own zones, boarding, the passenger and the seat.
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
    readonly property bool elided: departureCity.truncated || destinationCity.truncated
        || passenger.truncated
    readonly property var flight: PassLayout.semanticBoarding(pass)
    readonly property color foreground: pass && pass.foregroundColor.valid ? pass.foregroundColor
                                                                          : "black"
    readonly property color labelForeground: pass && pass.labelColor.valid ? pass.labelColor
        : Qt.rgba(foreground.r, foreground.g, foreground.b, 0.65)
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
    color: pass && pass.backgroundColor.valid ? pass.backgroundColor : "#f4f4f6"
    border.color: Qt.rgba(0, 0, 0, 0.18)
    clip: true

    component Caption: Text {
        textFormat: Text.PlainText
        color: root.labelForeground
        font.pixelSize: 10
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
    }
    component Value: Text {
        textFormat: Text.PlainText
        color: root.foreground
        font.pixelSize: 15
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    Column {
        id: content
        x: 14
        y: 12
        width: parent.width - 28
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(logo.height, flightBox.implicitHeight, 30)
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
            Column {
                id: flightBox
                objectName: "flight"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Accessible.Heading
                Accessible.name: [root.flight.flight, root.flight.day].filter(t => t).join(", ")
                Value { anchors.right: parent.right; text: PassText.plainText(root.flight.flight || "") }
                Caption { anchors.right: parent.right; text: root.flight.day || "" }
            }
        }

        // The two airports, the plane between them
        Item {
            id: journey
            objectName: "journey"
            width: parent.width
            height: Math.max(departureBox.implicitHeight, destinationBox.implicitHeight)
            Column {
                id: departureBox
                objectName: "departure"
                anchors.left: parent.left
                width: (parent.width - plane.width) / 2 - 8
                Accessible.role: Accessible.StaticText
                Accessible.name: [root.flight.departure.city, root.flight.departure.code,
                                  root.flight.departure.time].filter(t => t).join(", ")
                Text {
                    text: PassText.plainText(root.flight.departure.code || "")
                    textFormat: Text.PlainText
                    color: root.foreground
                    font.pixelSize: 34
                    font.weight: Font.Bold
                }
                Text {
                    id: departureCity
                    width: parent.width
                    text: PassText.plainText(root.flight.departure.city || "")
                    textFormat: Text.PlainText
                    color: root.labelForeground
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
                Value { objectName: "departureTime"; text: root.flight.departure.time || "" }
            }
            TransitIcon {
                id: plane
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                transitType: BoardingPass.Air
                color: root.foreground
                transform: Scale { origin.x: plane.width / 2; xScale: root.mirrored ? -1 : 1 }
            }
            Column {
                id: destinationBox
                objectName: "destination"
                anchors.right: parent.right
                width: (parent.width - plane.width) / 2 - 8
                Accessible.role: Accessible.StaticText
                Accessible.name: [root.flight.destination.city, root.flight.destination.code,
                                  root.flight.destination.time].filter(t => t).join(", ")
                Text {
                    anchors.right: parent.right
                    text: PassText.plainText(root.flight.destination.code || "")
                    textFormat: Text.PlainText
                    color: root.foreground
                    font.pixelSize: 34
                    font.weight: Font.Bold
                }
                Text {
                    id: destinationCity
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: PassText.plainText(root.flight.destination.city || "")
                    textFormat: Text.PlainText
                    color: root.labelForeground
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
                Value {
                    objectName: "arrivalTime"
                    anchors.right: parent.right
                    text: root.flight.destination.time || ""
                }
            }
        }

        // Boarding, gate, seat and group
        Row {
            objectName: "boardingRow"
            spacing: 18
            Repeater {
                model: [
                    { label: qsTr("Boarding"), value: root.flight.boardingTime, name: "boardingTime" },
                    { label: qsTr("Gate"), value: root.flight.departure.gate, name: "gate" },
                    { label: qsTr("Terminal"), value: root.flight.departure.terminal, name: "terminal" },
                    { label: qsTr("Group"), value: root.flight.group, name: "group" },
                    { label: qsTr("Seat"), value: root.flight.seat, name: "seat" }
                ].filter(entry => entry.value)
                delegate: Column {
                    required property var modelData
                    objectName: modelData.name
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.label + ", " + modelData.value
                    Caption { text: modelData.label }
                    Value {
                        text: PassText.plainText(modelData.value)
                        font.pixelSize: modelData.name === "boardingTime" ? 20 : 15
                    }
                }
            }
        }

        // The passenger, with the badges of fare class, status and service requests
        Column {
            width: parent.width
            spacing: 6
            Caption { text: qsTr("Passenger") }
            Value {
                id: passenger
                objectName: "passenger"
                width: parent.width
                text: PassText.plainText(root.flight.passenger || "")
                font.pixelSize: 17
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Passenger") + ", " + text
            }
            Flow {
                objectName: "badges"
                width: parent.width
                spacing: 6
                Repeater {
                    model: root.flight.badges || []
                    delegate: Rectangle {
                        required property string modelData
                        width: badgeText.implicitWidth + 14
                        height: badgeText.implicitHeight + 6
                        radius: height / 2
                        color: "transparent"
                        border.color: root.labelForeground
                        Accessible.role: Accessible.StaticText
                        Accessible.name: badgeText.text
                        Text {
                            id: badgeText
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, content.width - 14)
                            text: PassText.plainText(parent.modelData)
                            textFormat: Text.PlainText
                            color: root.foreground
                            font.pixelSize: 11
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    // The turn-over control sits in the corner, beside the barcode rather than under it.
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Rectangle {
            id: stateMark
            objectName: "stateMark"
            visible: root.pass !== null && (root.pass.isVoided || root.isExpired)
            anchors.horizontalCenter: parent.horizontalCenter
            width: stateText.implicitWidth + 20
            height: visible ? stateText.implicitHeight + 8 : 0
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
        Rectangle {
            id: barcodePanel
            objectName: "barcodePanel"
            visible: root.pass !== null && root.pass.hasBarcode
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property real room: root.height - 12 - (content.y + content.height + 10)
                - (stateMark.visible ? stateMark.height + 8 : 0)
            width: Math.min(root.width - 28, barcodeLoader.implicitWidth + 24)
            height: visible ? Math.max(0, Math.min(room, barcodeLoader.implicitHeight + 24)) : 0
            radius: 8
            color: "white"
            Loader {
                id: barcodeLoader
                anchors.centerIn: parent
                active: barcodePanel.visible
                width: Math.min(implicitWidth, barcodePanel.width - 24)
                height: Math.min(implicitHeight, barcodePanel.height - 24)
                sourceComponent: CardBarcode {
                    objectName: "barcode"
                    pass: root.pass
                    font.pixelSize: 12
                    opacity: root.pass.isVoided ? 0.25 : 1
                    onRequested: root.barcodeRequested()
                }
            }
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
