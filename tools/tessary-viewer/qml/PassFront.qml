// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// The front of a pass, laid out the way a wallet app draws each style.
Rectangle {
    id: root

    required property Pass pass
    readonly property int style: pass ? pass.type : Pass.Generic
    readonly property color foreground: pass && pass.foregroundColor.valid ? pass.foregroundColor
                                                                          : "black"
    readonly property color labelForeground: pass && pass.labelColor.valid ? pass.labelColor
                                                                          : foreground
    readonly property bool hasStrip: pass && pass.hasStrip && style !== Pass.BoardingPass
        && style !== Pass.Generic
    readonly property bool blurredBackground: pass && pass.hasBackground
        && style === Pass.EventTicket && !hasStrip
    readonly property bool hasThumbnail: pass && pass.hasThumbnail && !hasStrip
        && (style === Pass.Generic || style === Pass.EventTicket)
    readonly property real padding: 14
    signal flipRequested()

    implicitWidth: 340
    implicitHeight: content.implicitHeight + 2 * padding
    radius: 14
    color: pass && pass.backgroundColor.valid ? pass.backgroundColor : "#f4f4f6"
    border.color: Qt.rgba(0, 0, 0, 0.18)
    clip: true

    PassImage {
        anchors.fill: parent
        visible: root.blurredBackground
        pass: root.pass
        name: "background"
        blurRadius: 10
        fillMode: PassImage.PreserveAspectCrop
        radius: root.radius
    }

    Column {
        id: content
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 12

        // Logo, logo text and header fields
        Item {
            width: parent.width
            height: Math.max(logo.height, logoText.implicitHeight, header.implicitHeight, 30)

            PassImage {
                id: logo
                pass: root.pass
                name: "logo"
                anchors.verticalCenter: parent.verticalCenter
                height: Math.min(implicitHeight, 40)
                // A wide logo leaves room for the logo text and the header fields.
                width: isNull ? 0 : Math.min(implicitWidth * height / Math.max(1, implicitHeight),
                                             parent.width * 0.3)
            }
            Text {
                id: logoText
                anchors.left: logo.right
                anchors.leftMargin: logo.width > 0 ? 8 : 0
                anchors.right: header.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.pass ? PassText.plainText(root.pass.logoText) : ""
                textFormat: Text.PlainText
                color: root.foreground
                font.pixelSize: 17
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                elide: Text.ElideRight
            }
            FieldRow {
                id: header
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(parent.width * 0.5, naturalWidth)
                fields: root.pass ? root.pass.headerFields : []
                labelColor: root.labelForeground
                valueColor: root.foreground
                valueSize: 15
            }
        }

        // Strip with the primary fields over it (coupon, event ticket, store card)
        Item {
            visible: root.hasStrip
            width: parent.width + 2 * root.padding
            x: -root.padding
            height: visible ? Math.max(strip.height, 60) : 0

            PassImage {
                id: strip
                pass: root.pass
                name: "strip"
                width: parent.width
                height: isNull ? 0 : width * implicitHeight / Math.max(1, implicitWidth)
            }
            FieldRow {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: root.padding
                fields: root.hasStrip && root.pass ? root.pass.primaryFields : []
                labelColor: root.labelForeground
                valueColor: root.foreground
                valueSize: 30
                shrinkToFit: true
            }
        }

        // Boarding pass: origin, transit symbol, destination
        Item {
            visible: root.style === Pass.BoardingPass
            width: parent.width
            height: visible ? Math.max(origin.implicitHeight, destination.implicitHeight) : 0
            readonly property var primary: root.pass ? root.pass.primaryFields : []

            FieldView {
                id: origin
                visible: parent.primary.length > 0
                field: parent.primary.length > 0 ? parent.primary[0] : ({})
                width: parent.width / 2 - 26
                labelColor: root.labelForeground
                valueColor: root.foreground
                valueSize: 32
                shrinkToFit: true
                horizontalAlignment: Text.AlignLeft
            }
            TransitIcon {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 6
                transitType: root.pass && root.style === Pass.BoardingPass
                    ? root.pass.transitType : BoardingPass.Generic
                color: root.foreground
            }
            FieldView {
                id: destination
                visible: parent.primary.length > 1
                anchors.right: parent.right
                field: parent.primary.length > 1 ? parent.primary[1] : ({})
                width: parent.width / 2 - 26
                labelColor: root.labelForeground
                valueColor: root.foreground
                valueSize: 32
                shrinkToFit: true
                horizontalAlignment: Text.AlignRight
            }
        }

        // Generic and event ticket without a strip: primary fields, thumbnail on the right
        Item {
            visible: root.style !== Pass.BoardingPass && !root.hasStrip
            width: parent.width
            height: visible ? Math.max(primary.implicitHeight, thumbnail.height) : 0

            FieldRow {
                id: primary
                anchors.left: parent.left
                anchors.right: thumbnail.left
                anchors.rightMargin: thumbnail.width > 0 ? 10 : 0
                anchors.verticalCenter: parent.verticalCenter
                fields: root.pass && !root.hasStrip ? root.pass.primaryFields : []
                labelColor: root.labelForeground
                valueColor: root.foreground
                valueSize: 26
                shrinkToFit: true
            }
            PassImage {
                id: thumbnail
                anchors.right: parent.right
                visible: root.hasThumbnail
                pass: root.pass
                name: "thumbnail"
                height: visible ? Math.min(implicitHeight, 90) : 0
                width: visible ? Math.min(implicitWidth, 90) : 0
            }
        }

        // Secondary and auxiliary fields; a boarding pass shows the auxiliary row first
        Repeater {
            model: {
                if (!root.pass)
                    return []
                const rows = []
                const secondary = root.pass.secondaryFields
                const auxiliary = []
                const count = Math.max(1, root.pass.auxiliaryFieldsRowCount)
                for (let row = 0; row < count; ++row) {
                    const fields = root.pass.auxiliaryFieldsInRow(row)
                    if (fields.length > 0)
                        auxiliary.push(fields)
                }
                if (root.style === Pass.BoardingPass)
                    return auxiliary.concat([secondary])
                return [secondary].concat(auxiliary)
            }
            delegate: FieldRow {
                required property var modelData
                width: content.width
                fields: modelData
                labelColor: root.labelForeground
                valueColor: root.foreground
                valueSize: 16
            }
        }

        PassImage {
            visible: root.style === Pass.BoardingPass && !isNull
            anchors.horizontalCenter: parent.horizontalCenter
            pass: root.pass
            name: "footer"
            width: Math.min(implicitWidth, parent.width)
            height: isNull ? 0 : width * implicitHeight / Math.max(1, implicitWidth)
        }

        // The barcode on its white panel
        Item {
            width: parent.width
            // Room below for the info button
            height: (barcodePanel.visible ? barcodePanel.height + 4 : 4) + 18
            Rectangle {
                id: barcodePanel
                visible: root.pass && root.pass.hasBarcode
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                width: Math.min(parent.width, barcodeLoader.implicitWidth + 24)
                height: barcodeLoader.implicitHeight + 24
                radius: 8
                color: "white"
                Loader {
                    id: barcodeLoader
                    anchors.centerIn: parent
                    active: barcodePanel.visible
                    width: Math.min(implicitWidth, barcodePanel.width - 24)
                    sourceComponent: BarcodeImage {
                        objectName: "barcode"
                        barcode: root.pass.barcodes[0]
                        font.pixelSize: 12
                        opacity: root.pass.isVoided ? 0.25 : 1
                    }
                }
            }
        }
    }

    // A voided pass keeps its content but is marked across it
    Rectangle {
        visible: root.pass && root.pass.isVoided
        anchors.centerIn: parent
        width: parent.width * 1.3
        height: 44
        rotation: -24
        color: Qt.rgba(0.75, 0.08, 0.08, 0.85)
        Text {
            anchors.centerIn: parent
            text: qsTr("VOID")
            color: "white"
            font.pixelSize: 26
            font.weight: Font.Bold
            font.letterSpacing: 6
        }
    }

    // The info button turns the pass over
    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        width: 22
        height: 22
        radius: 11
        color: "transparent"
        border.color: root.foreground
        opacity: 0.8
        Text {
            anchors.centerIn: parent
            text: "i"
            color: root.foreground
            font.pixelSize: 13
            font.italic: true
            font.weight: Font.Bold
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: root.flipRequested()
        }
    }
}
