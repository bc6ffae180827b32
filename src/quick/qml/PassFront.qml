// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// The front of a pass, laid out the way a wallet draws each style on a card of one size.
Rectangle {
    id: root

    required property Pass pass
    // A right-to-left application or language mirrors the card.
    property bool mirrored: Qt.application.layoutDirection === Qt.RightToLeft
        || Qt.locale().textDirection === Qt.RightToLeft
    // The colour around the card, which shows through the notches of its top edge.
    property color backdropColor: "transparent"
    // The control that turns the card over; pictures, which cannot be clicked, leave it out.
    property bool controlsVisible: true
    readonly property int style: pass ? pass.type : Pass.Generic
    readonly property color background: pass && pass.backgroundColor.valid ? pass.backgroundColor
        : blurredBackground ? "#3a3a40" : "#f4f4f6"
    readonly property color foreground: pass && pass.foregroundColor.valid ? pass.foregroundColor
                                                                          : readableOn(background)
    readonly property color labelForeground: pass && pass.labelColor.valid ? pass.labelColor
        : pass && pass.foregroundColor.valid ? foreground
        : Qt.rgba(foreground.r, foreground.g, foreground.b, 0.72)
    readonly property bool hasStrip: pass !== null && pass.hasStrip
        && (style === Pass.Coupon || style === Pass.StoreCard || style === Pass.EventTicket)
    readonly property bool blurredBackground: pass !== null && pass.hasBackground
        && style === Pass.EventTicket && !hasStrip
    readonly property bool hasThumbnail: pass !== null && pass.hasThumbnail && !hasStrip
        && (style === Pass.Generic || style === Pass.EventTicket)
    readonly property bool isExpired: pass !== null && !isNaN(pass.expirationDate.getTime())
        && pass.expirationDate.getTime() < Date.now()
    // Circles cut out of the top edge, in the card's points: the event ticket's notch, the
    // coupon's perforation.
    readonly property var notches: {
        if (style === Pass.EventTicket)
            return [{ x: width / 2, y: 0, radius: 16 }]
        if (style !== Pass.Coupon)
            return []
        const list = []
        const step = 12
        const count = Math.floor((width - 2 * radius) / step)
        const start = (width - (count - 1) * step) / 2
        for (let i = 0; i < count; ++i)
            list.push({ x: start + i * step, y: 0, radius: 3 })
        return list
    }
    readonly property real padding: 12
    readonly property real contentWidth: width - 2 * padding
    // Everything on the front is drawn with the scene.
    readonly property bool ready: true
    // The strip's share of the card's width, from the strip area of each style.
    readonly property real stripAspect: style === Pass.EventTicket ? 98 / 375
        : style === Pass.Coupon || style === Pass.StoreCard ? 144 / 375 : 123 / 375
    // True when some field's label or value is cut short.
    readonly property bool elided: {
        const rows = [header, primaryOnStrip, primaryBeside, secondaryBeside, secondaryRow]
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].visible && rows[i].elided)
                return true
        }
        for (let i = 0; i < auxiliaryRepeater.count; ++i) {
            const row = auxiliaryRepeater.itemAt(i)
            if (row && row.elided)
                return true
        }
        return journey.visible && (origin.elided || destination.elided)
    }
    signal flipRequested()
    // The barcode was clicked or activated: show it large enough to scan.
    signal barcodeRequested()

    // Gives the keyboard focus to the control that turns the card over.
    function focusControl() {
        if (turnOver.item)
            turnOver.forceActiveFocus(Qt.TabFocusReason)
    }

    // Black or white, whichever contrasts more with the colour (relative luminance).
    function readableOn(colour) {
        return PassLayout.readableOn(colour)
    }

    // A picture's size scaled down, never up, to fit the box.
    function fitted(image, boxWidth, boxHeight) {
        if (image.isNull || image.implicitWidth <= 0 || image.implicitHeight <= 0)
            return Qt.size(0, 0)
        const scale = Math.min(1, boxWidth / image.implicitWidth, boxHeight / image.implicitHeight)
        return Qt.size(image.implicitWidth * scale, image.implicitHeight * scale)
    }

    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.Grouping
    Accessible.name: pass ? PassText.plainText(pass.description) : ""
    implicitWidth: 320
    implicitHeight: 440
    radius: 14
    color: background
    border.color: Qt.rgba(0, 0, 0, 0.18)
    clip: true

    CardFields {
        id: fields
        pass: root.pass
    }

    PassImage {
        anchors.fill: parent
        visible: root.blurredBackground
        // Pictures the card does not show are not decoded.
        pass: root.pass
        name: root.blurredBackground ? "background" : ""
        blurRadius: 10
        fillMode: PassImage.PreserveAspectCrop
        radius: root.radius
    }

    // Logo, logo text and header fields
    Item {
        id: topBar
        x: root.padding
        y: root.padding
        width: root.contentWidth
        height: Math.max(logo.height, logoText.implicitHeight, header.implicitHeight, 30)

        PassImage {
            id: logo
            objectName: "logo"
            pass: root.pass
            name: "logo"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            readonly property size box: root.fitted(logo, 160, 50)
            width: box.width
            height: box.height
        }
        Text {
            id: logoText
            objectName: "logoText"
            anchors.left: logo.right
            anchors.leftMargin: logo.width > 0 ? 8 : 0
            anchors.right: header.left
            anchors.rightMargin: header.visible ? 8 : 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.pass ? PassText.plainText(root.pass.logoText) : ""
            textFormat: Text.PlainText
            color: root.foreground
            // A long name shrinks before it is cut. Each size a text tries loads a font of its
            // own, so the size is worked out from one measure, taken in the labels' font, which
            // the card has loaded anyway; the text still shrinks itself where that falls short.
            readonly property int fullSize: 17
            readonly property real fullWidth: logoMetrics.advanceWidth * fullSize
                / logoMetrics.font.pixelSize
            font.pixelSize: fullWidth <= width ? fullSize
                : Math.max(minimumPixelSize, Math.floor(fullSize * width / fullWidth))
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            elide: Text.ElideRight
            TextMetrics {
                id: logoMetrics
                font.family: logoText.font.family
                font.weight: logoText.font.weight
                font.pixelSize: 10
                text: logoText.text
            }
            // Says whose pass it is even when the logo alone shows it.
            Accessible.role: Accessible.Heading
            Accessible.name: text || (root.pass ? PassText.plainText(root.pass.organizationName) : "")
        }
        FieldRow {
            id: header
            objectName: "headerRow"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(naturalWidth, parent.width - logo.width - 8)
            entries: fields.header
            maximumCount: 3
            mirrored: root.mirrored
            labelColor: root.labelForeground
            valueColor: root.foreground
            valueSize: 15
            minimumValueSize: 10
            spacing: 12
        }
    }

    // The rows between the top bar and the barcode. Its clip reaches a little above the first
    // row, so that accents on capitals there are drawn whole.
    Item {
        id: middle
        readonly property real glyphRoom: 6
        y: topBar.y + topBar.height + 10 - glyphRoom
        width: root.width
        height: Math.max(0, bottomArea.y - 10 - y)
        clip: true

        Column {
            id: content
            y: middle.glyphRoom
            width: parent.width
            spacing: 10

            // Coupon, store card and event ticket: the primary field over the strip
            Item {
                id: stripArea
                objectName: "stripArea"
                // Coupons and store cards show the primary field there even without a strip.
                visible: root.hasStrip || ((root.style === Pass.Coupon || root.style === Pass.StoreCard)
                                           && fields.primary.length > 0)
                width: parent.width
                height: !visible ? 0 : root.hasStrip ? Math.round(width * root.stripAspect)
                                                     : primaryOnStrip.implicitHeight + 8

                PassImage {
                    id: strip
                    objectName: "strip"
                    anchors.fill: parent
                    visible: root.hasStrip
                    pass: root.pass
                    name: root.hasStrip ? "strip" : ""
                    fillMode: PassImage.PreserveAspectCrop
                }
                FieldRow {
                    id: primaryOnStrip
                    objectName: "primaryRow"
                    x: root.padding
                    y: 8
                    width: root.contentWidth
                    entries: stripArea.visible ? fields.primary : []
                    maximumCount: 1
                    mirrored: root.mirrored
                    labelColor: root.labelForeground
                    valueColor: root.foreground
                    valueSize: 36
                    minimumValueSize: 14
                    valueFirst: root.style !== Pass.EventTicket
                }
            }

            // Boarding pass: origin and destination at one size, the transit symbol between
            Item {
                id: journey
                objectName: "journey"
                visible: root.style === Pass.BoardingPass && fields.primary.length > 0
                x: root.padding
                width: root.contentWidth
                height: visible ? Math.max(origin.implicitHeight, destination.implicitHeight) : 0
                readonly property real sideWidth: (width - transitIcon.width - 16) / 2
                readonly property real baseSize: 34
                readonly property real minimumSize: 13
                // Whole pixels: a font takes no other size, and how a fraction is rounded
                // differs between compiled and interpreted QML.
                readonly property real valueSize: Math.max(minimumSize,
                    Math.floor(Math.min(baseSize, fitSize(origin), fitSize(destination))))
                function fitSize(view) {
                    return view.valueAdvance > 0 ? (sideWidth - 2) * 100 / view.valueAdvance : baseSize
                }

                FieldView {
                    id: origin
                    objectName: "origin"
                    anchors.left: parent.left
                    width: journey.sideWidth
                    visible: fields.primary.length > 0
                    field: fields.primary.length > 0 ? fields.primary[0].field : null
                    mirrored: root.mirrored
                    horizontalAlignment: root.mirrored ? Text.AlignRight : Text.AlignLeft
                    labelColor: root.labelForeground
                    valueColor: root.foreground
                    valueSize: journey.valueSize
                    reserveLabel: true
                    // Above the transit symbol the labels have half the row each.
                    labelRoom: journey.width / 2 - 4
                }
                TransitIcon {
                    id: transitIcon
                    objectName: "transitIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: origin.valueY + (origin.valueHeight - height) / 2
                    visible: journey.visible
                    transitType: root.pass && root.style === Pass.BoardingPass
                        ? root.pass.transitType : BoardingPass.Generic
                    color: root.foreground
                    transform: Scale {
                        origin.x: transitIcon.width / 2
                        xScale: root.mirrored ? -1 : 1
                    }
                }
                FieldView {
                    id: destination
                    objectName: "destination"
                    anchors.right: parent.right
                    width: journey.sideWidth
                    visible: fields.primary.length > 1
                    field: fields.primary.length > 1 ? fields.primary[1].field : null
                    mirrored: root.mirrored
                    horizontalAlignment: root.mirrored ? Text.AlignLeft : Text.AlignRight
                    labelColor: root.labelForeground
                    valueColor: root.foreground
                    valueSize: journey.valueSize
                    reserveLabel: true
                    labelRoom: journey.width / 2 - 4
                }
            }

            // Generic and event ticket without a strip: primary and secondary beside the thumbnail
            Item {
                id: besideThumbnail
                visible: root.style === Pass.Generic || (root.style === Pass.EventTicket && !root.hasStrip)
                x: root.padding
                width: root.contentWidth
                height: visible ? Math.max(texts.implicitHeight, thumbnail.height) : 0

                Column {
                    id: texts
                    anchors.left: parent.left
                    anchors.right: thumbnail.left
                    anchors.rightMargin: thumbnail.width > 0 ? 10 : 0
                    spacing: 10

                    FieldRow {
                        id: primaryBeside
                        objectName: besideThumbnail.visible ? "primaryRow" : ""
                        width: parent.width
                        entries: besideThumbnail.visible ? fields.primary : []
                        maximumCount: 1
                        mirrored: root.mirrored
                        labelColor: root.labelForeground
                        valueColor: root.foreground
                        valueSize: 28
                        minimumValueSize: 14
                    }
                    // Secondary fields that do not fit beside the thumbnail go below it.
                    FieldRow {
                        id: secondaryBeside
                        objectName: "secondaryRow"
                        visible: shown.length > 0 && fits
                        width: parent.width
                        entries: besideThumbnail.visible ? fields.secondary : []
                        maximumCount: 4
                        mirrored: root.mirrored
                        labelColor: root.labelForeground
                        valueColor: root.foreground
                        valueSize: 16
                    }
                }
                PassImage {
                    id: thumbnail
                    objectName: "thumbnail"
                    anchors.right: parent.right
                    visible: root.hasThumbnail
                    pass: root.pass
                    name: root.hasThumbnail ? "thumbnail" : ""
                    readonly property size box: visible ? root.fitted(thumbnail, 90, 90) : Qt.size(0, 0)
                    width: box.width
                    height: box.height
                }
            }

            // The rows below: a boarding pass shows its auxiliary rows first
            Repeater {
                id: auxiliaryRepeater
                model: root.style === Pass.BoardingPass ? fields.auxiliaryRows : []
                delegate: fieldRow
            }
            FieldRow {
                id: secondaryRow
                objectName: "secondaryRow"
                x: root.padding
                width: root.contentWidth
                entries: besideThumbnail.visible && secondaryBeside.fits ? [] : fields.secondary
                maximumCount: root.style === Pass.BoardingPass ? 5 : 4
                mirrored: root.mirrored
                labelColor: root.labelForeground
                valueColor: root.foreground
                valueSize: 16
            }
            Repeater {
                model: root.style === Pass.BoardingPass ? [] : fields.auxiliaryRows
                delegate: fieldRow
            }
        }
    }

    Component {
        id: fieldRow
        FieldRow {
            required property var modelData
            required property int index
            objectName: "auxiliaryRow" + index
            x: root.padding
            width: root.contentWidth
            entries: modelData
            maximumCount: 5
            mirrored: root.mirrored
            labelColor: root.labelForeground
            valueColor: root.foreground
            valueSize: 16
        }
    }

    // Footer picture, state and barcode at the bottom of the card
    Column {
        id: bottomArea
        x: root.padding
        width: root.contentWidth
        y: root.height - height - 34
        spacing: 8

        PassImage {
            id: footer
            objectName: "footer"
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property bool shown: root.style === Pass.BoardingPass && root.pass !== null
                && root.pass.hasFooter
            visible: shown
            pass: root.pass
            name: shown ? "footer" : ""
            readonly property size box: root.fitted(footer, 286, 15)
            width: box.width
            height: visible ? box.height : 0
        }

        // A voided or expired pass keeps its fields and says so here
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
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: "white"
                font.pixelSize: 13
                font.weight: Font.Bold
                font.letterSpacing: 2
            }
        }

        Rectangle {
            id: barcodePanel
            objectName: "barcodePanel"
            visible: root.pass !== null && root.pass.hasBarcode
            anchors.horizontalCenter: parent.horizontalCenter
            // The fields keep their room; the barcode takes what is left below them.
            readonly property real room: Math.max(60, root.height - 34 - (middle.y + content.y + content.implicitHeight + 10)
                - footer.height - stateMark.height - (footer.visible ? 8 : 0) - (stateMark.visible ? 8 : 0))
            width: Math.min(parent.width, barcodeLoader.implicitWidth + 24)
            height: visible ? Math.min(room, barcodeLoader.implicitHeight + 24) : 0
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

    Repeater {
        model: root.notches
        delegate: Rectangle {
            required property var modelData
            objectName: "notch"
            x: modelData.x - modelData.radius
            y: modelData.y - modelData.radius
            width: 2 * modelData.radius
            height: width
            radius: modelData.radius
            color: root.backdropColor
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
