// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// A pass that turns over between its front and its back, on a card of one size.
Flipable {
    id: root

    required property Pass pass
    property bool flipped: false
    property bool animated: true
    property real radius: 14
    // A right-to-left application or language mirrors the card.
    property bool mirrored: Qt.application.layoutDirection === Qt.RightToLeft
        || Qt.locale().textDirection === Qt.RightToLeft
    // The colour around the card, which shows through the notches of its top edge.
    property color backdropColor: "transparent"
    // The controls that turn the card over; pictures, which cannot be clicked, leave them out.
    property bool controlsVisible: true
    // For a picture of the back: the card grows to hold every back field instead of scrolling.
    property bool backGrows: false
    readonly property real cardWidth: 320
    readonly property real cardHeight: 440
    // The layout drawn, by the rule the checker uses: "posterEventTicket",
    // "semanticBoardingPass", "posterGeneric" or the classic style ("eventTicket", ...).
    readonly property string scheme: layout.scheme || ""
    // Why a layout the pass asks for is drawn in its classic style instead; empty otherwise.
    readonly property string schemeNote: layout.note || ""
    readonly property var layout: PassLayout.resolve(pass)
    readonly property Item frontSide: frontLoader.item
    // Circles cut out of the top edge: a list of { x, y, radius } in the card's points.
    readonly property var notches: frontSide ? frontSide.notches : []
    // True once everything on the shown side has been drawn.
    readonly property bool ready: flipped ? backLoader.status === Loader.Ready
                                          : frontSide !== null && frontSide.ready
    readonly property Item backSide: backLoader.item
    property bool backWanted: false
    // The barcode was clicked or activated: show it large enough to scan.
    signal barcodeRequested()

    onFlippedChanged: if (flipped) backWanted = true

    // Turns the card over; the keyboard focus on its control goes with it to the other side,
    // once the side has been shown.
    function turn() {
        const focused = keyboardFocus.holdsFocus()
        flipped = !flipped
        if (focused)
            Qt.callLater(keyboardFocus.moveToShownSide)
    }

    QtObject {
        id: keyboardFocus

        function holdsFocus() {
            for (let item = root.Window.activeFocusItem; item; item = item.parent) {
                if (item === root)
                    return true
            }
            return false
        }

        function moveToShownSide() {
            const side = root.flipped ? backLoader.item : root.frontSide
            if (side)
                side.focusControl()
        }
    }
    implicitWidth: cardWidth
    implicitHeight: backGrows && flipped && backLoader.item
        ? Math.max(cardHeight, backLoader.item.contentImplicitHeight) : cardHeight

    // Each layout is a front of its own; every one answers notches, ready and elided. The newer
    // layouts are loaded by name, so that a classic card does not load their types at all.
    readonly property var newerFronts: ({
        "posterEventTicket": "PosterEventFront.qml",
        "semanticBoardingPass": "SemanticBoardingFront.qml",
        "posterGeneric": "PosterGenericFront.qml"
    })
    front: Loader {
        id: frontLoader
        readonly property bool elided: item !== null && item.elided
        width: root.width
        height: Math.min(root.height, root.cardHeight)
        // The side turned away is hidden: neither the keyboard nor a screen reader reaches it.
        visible: rotation.angle < 90
        sourceComponent: root.newerFronts[root.scheme] ? undefined : classicFront
        source: root.newerFronts[root.scheme] || ""
        onLoaded: {
            if (source.toString() === "")
                return
            item.pass = Qt.binding(() => root.pass)
            item.radius = Qt.binding(() => root.radius)
            item.mirrored = Qt.binding(() => root.mirrored)
            item.backdropColor = Qt.binding(() => root.backdropColor)
            item.controlsVisible = Qt.binding(() => root.controlsVisible)
            item.flipRequested.connect(root.turn)
            item.barcodeRequested.connect(root.barcodeRequested)
        }
    }
    Component {
        id: classicFront
        PassFront {
            pass: root.pass
            radius: root.radius
            mirrored: root.mirrored
            backdropColor: root.backdropColor
            controlsVisible: root.controlsVisible
            onFlipRequested: root.turn()
            onBarcodeRequested: root.barcodeRequested()
        }
    }
    // The back is made the first time it is asked for, and loaded by name, so that a card
    // only shown from the front (a thumbnail) does not load its types.
    back: Loader {
        id: backLoader
        width: root.width
        height: root.height
        active: root.flipped || root.backWanted
        visible: rotation.angle >= 90
        function load() {
            if (active && !item)
                setSource("PassBack.qml",
                          { "pass": root.pass, "controlsVisible": root.controlsVisible })
        }
        onActiveChanged: load()
        Component.onCompleted: load()
        onLoaded: {
            item.pass = Qt.binding(() => root.pass)
            item.radius = Qt.binding(() => root.radius)
            item.mirrored = Qt.binding(() => root.mirrored)
            item.controlsVisible = Qt.binding(() => root.controlsVisible)
            item.flipRequested.connect(root.turn)
        }
    }

    transform: Rotation {
        id: rotation
        origin.x: root.width / 2
        origin.y: root.height / 2
        axis { x: 0; y: 1; z: 0 }
        angle: root.flipped ? 180 : 0
        Behavior on angle {
            enabled: root.animated
            NumberAnimation { duration: 350; easing.type: Easing.InOutQuad }
        }
    }
}
