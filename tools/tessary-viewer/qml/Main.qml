// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary
import "ErrorText.js" as ErrorText

// The viewer: every pass of the files given, side by side, to swipe or step through.
Window {
    id: root

    property var files: []
    // With screenshot set, loading is synchronous and nothing animates.
    property bool screenshot: false
    property bool showBack: false
    // The controls that turn a card over; a thumbnail or a printed pass has none.
    property bool controlsVisible: true
    // Opens on the barcode view of the pass at startIndex.
    property bool showBarcode: false
    // The barcode view is shown over the cards.
    property bool presenting: false
    // Prints the pass shown, once printing exists: a function of no arguments. Ctrl+P calls it.
    property var printCurrent: null
    property int startIndex: 0
    property var cards: []
    property bool loaded: false
    property real margin: 24
    // Passes read of each file; -1 for all.
    property int maximumPasses: -1
    readonly property real cardRadius: 14
    readonly property real cardWidth: 320
    readonly property Item currentCard: view.currentItem ? view.currentItem.card : null
    readonly property Pass currentPass: view.currentItem ? view.currentItem.modelData.pass : null
    // A picture of the barcode view is as large as a window a phone or laptop shows it in.
    readonly property bool barcodePicture: screenshot && showBarcode
    // Everything is loaded and the current card has drawn what it shows.
    readonly property bool ready: loaded && (!currentCard || currentCard.ready === undefined
                                             || currentCard.ready)

    function rebuild() {
        const list = []
        let pending = loaders.count < files.length
        for (let i = 0; i < loaders.count; ++i) {
            const loader = loaders.objectAt(i)
            if (!loader || loader.status === PassLoader.Loading || loader.status === PassLoader.Null) {
                pending = true
                continue
            }
            const name = ErrorText.fileName(loader.source)
            if (loader.status === PassLoader.Error) {
                list.push({ pass: null, error: ErrorText.line(name, "", loader.errorString) })
                continue
            }
            for (let j = 0; j < loader.passes.length; ++j)
                list.push({ pass: loader.passes[j], error: "" })
            for (const failed of loader.failedMembers)
                list.push({ pass: null, error: ErrorText.line(name, failed.memberName, failed.errorString) })
        }
        cards = list
        loaded = !pending
        if (loaded) {
            view.currentIndex = Math.max(0, Math.min(startIndex, list.length - 1))
            // A picture is taken right away: the card must already be in its place.
            if (screenshot && list.length > 0)
                view.positionViewAtIndex(view.currentIndex, ListView.Beginning)
            if (showBarcode)
                presentBarcode()
        }
    }

    function presentBarcode() {
        if (currentPass && currentPass.hasBarcode)
            presenting = true
    }

    function endPresentation() {
        presenting = false
        view.forceActiveFocus()
    }

    function flipCurrent() {
        if (currentCard && currentCard.turn !== undefined)
            currentCard.turn()
    }

    function step(delta) {
        view.currentIndex = Math.max(0, Math.min(view.count - 1, view.currentIndex + delta))
    }

    width: barcodePicture ? 800 : cardWidth + 2 * margin
    // A screenshot is exactly one card; the window opens tall enough for most passes.
    readonly property int pictureHeight: barcodePicture ? 600
        : Math.ceil((currentCard ? currentCard.implicitHeight : 220) + 2 * margin)
    height: screenshot ? pictureHeight : 660
    minimumWidth: cardWidth + 2 * margin
    visible: true
    color: "#1f1f24"
    title: currentCard && currentCard.pass
        ? qsTr("%1 – Tessary").arg(currentCard.pass.description || currentCard.pass.organizationName)
        : qsTr("Tessary")

    // Keys go to the new window also where no window manager hands it the focus.
    Component.onCompleted: if (!screenshot) requestActivate()

    Instantiator {
        id: loaders
        model: root.files
        delegate: PassLoader {
            required property url modelData
            source: modelData
            asynchronous: !root.screenshot
            maximumCount: root.maximumPasses
            onStatusChanged: root.rebuild()
        }
        onObjectAdded: root.rebuild()
    }

    ListView {
        id: view
        objectName: "passList"
        anchors.fill: parent
        anchors.bottomMargin: dots.visible ? dots.height : 0
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: root.screenshot ? 0 : 250
        boundsBehavior: Flickable.StopAtBounds
        focus: true
        activeFocusOnTab: true
        // Under the barcode view neither the keyboard nor a screen reader reaches the cards.
        visible: !root.presenting
        // The keys stay with the pass shown, not with a control of the one left behind.
        onCurrentIndexChanged: {
            if (!activeFocus || root.activeFocusItem === view)
                return
            root.activeFocusItem.focus = false
            forceActiveFocus()
        }
        model: root.cards
        delegate: Item {
            id: slot
            required property var modelData
            required property int index
            readonly property Item card: cardLoader.item
            width: view.width
            height: view.height
            implicitHeight: cardLoader.item ? cardLoader.item.implicitHeight : 0

            Loader {
                id: cardLoader
                x: Math.round((slot.width - width) / 2)
                y: root.screenshot ? root.margin : Math.max(root.margin, Math.round((slot.height - height) / 2))
                width: root.cardWidth
                height: item ? item.implicitHeight : 0
                sourceComponent: slot.modelData.pass ? passCard : errorCard
                // Only the card shown and, to swipe to, its neighbours are made.
                active: Math.abs(slot.index - view.currentIndex) <= (root.screenshot ? 0 : 1)
            }
            // The pass the keys act on, while they do.
            Rectangle {
                x: cardLoader.x - 4
                y: cardLoader.y - 4
                width: cardLoader.width + 8
                height: cardLoader.height + 8
                radius: root.cardRadius + 4
                visible: root.activeFocusItem === view && slot.index === view.currentIndex
                    && !root.screenshot
                color: "transparent"
                border.color: "#6aa8ff"
                border.width: 2
            }
            Component {
                id: passCard
                PassCard {
                    objectName: "passCard"
                    radius: root.cardRadius
                    pass: slot.modelData.pass
                    animated: !root.screenshot
                    backdropColor: root.color
                    controlsVisible: root.controlsVisible
                    backGrows: root.screenshot
                    flipped: root.showBack && slot.index === view.currentIndex
                    onBarcodeRequested: root.presentBarcode()
                    MouseArea {
                        anchors.fill: parent
                        z: -1
                        onDoubleClicked: parent.flipped = !parent.flipped
                    }
                }
            }
            Component {
                id: errorCard
                ErrorCard {
                    objectName: "errorCard"
                    radius: root.cardRadius
                    message: slot.modelData.error
                }
            }
        }

        Keys.onLeftPressed: root.step(-1)
        Keys.onRightPressed: root.step(1)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Home) {
                view.currentIndex = 0
            } else if (event.key === Qt.Key_End) {
                view.currentIndex = view.count - 1
            } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                       || event.key === Qt.Key_Enter || event.key === Qt.Key_F) {
                root.flipCurrent()
            } else if (event.key === Qt.Key_B) {
                root.presentBarcode()
            } else if (event.key === Qt.Key_Escape && root.currentCard && root.currentCard.flipped) {
                root.currentCard.turn()
            } else if (event.key === Qt.Key_Escape
                       || (event.key === Qt.Key_Q && (event.modifiers & Qt.ControlModifier))) {
                Qt.quit()
            } else {
                return
            }
            event.accepted = true
        }
    }

    // Loaded by name when first shown, so that a picture of a card does not load its types.
    Loader {
        anchors.fill: parent
        active: root.presenting
        z: 1
        function load() {
            if (active && !item)
                setSource("BarcodeScreen.qml",
                          { "pass": root.currentPass, "screenshot": root.screenshot })
        }
        onActiveChanged: load()
        Component.onCompleted: load()
        onLoaded: {
            item.pass = Qt.binding(() => root.currentPass)
            item.screenshot = Qt.binding(() => root.screenshot)
            item.closed.connect(root.endPresentation)
            item.focus = true
            item.forceActiveFocus()
        }
    }

    Shortcut {
        sequence: StandardKey.Print
        enabled: typeof root.printCurrent === "function"
        onActivated: root.printCurrent()
    }

    // A picture is taken once the files are loaded: it never shows this.
    Loader {
        anchors.centerIn: view
        active: !root.loaded && !root.screenshot
        sourceComponent: Text {
            text: qsTr("Loading…")
            color: "#c8c8d0"
            font.pixelSize: 16
        }
    }

    // One dot per pass; click one to go there
    Row {
        id: dots
        visible: view.count > 1 && !root.screenshot
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: 28
        spacing: 8
        Repeater {
            // None in a picture, where they are hidden anyway.
            model: root.screenshot ? 0 : view.count
            delegate: Rectangle {
                required property int index
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: index === view.currentIndex ? "#f0f0f5" : "#6a6a72"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4
                    onClicked: view.currentIndex = parent.index
                }
            }
        }
    }
}
