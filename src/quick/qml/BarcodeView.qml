// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import QtQuick.Window
import Tessary

// A barcode shown to a scanner: alone on white, as large as the item allows in whole device
// pixels per module, with its alternative text directly under it.
Rectangle {
    id: root

    property Pass pass
    // One barcode to show instead of the one the pass's card shows.
    property var barcode: undefined
    property real margin: 24
    property alias font: shown.font
    readonly property alias fits: shown.fits
    readonly property alias moduleSize: shown.moduleSize
    readonly property alias accessibleName: shown.accessibleName

    function choose() {
        if (root.barcode !== undefined && root.barcode !== null) {
            shown.barcode = root.barcode
        } else {
            // Set again even when it is the same pass: a barcode set before it is replaced.
            shown.pass = null
            shown.pass = root.pass
        }
    }

    onPassChanged: choose()
    onBarcodeChanged: choose()
    Component.onCompleted: choose()
    color: "white"
    implicitWidth: 640
    implicitHeight: 480

    BarcodeImage {
        id: shown
        objectName: "presentedBarcode"
        readonly property real ratio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
        readonly property real room: Math.max(0, root.height - 2 * root.margin)
        // Bars take any height: a band a scanner aims at easily is enough.
        readonly property real box: isValid && !isLinear ? room
                                                         : Math.min(room, Math.max(120, width / 4))
        width: Math.max(0, root.width - 2 * root.margin)
        // No taller than the symbol at its largest modules, so that the text is directly under
        // it; the height follows what it is worked out from.
        height: {
            barcode, font, maximumTextLines, ratio
            return fittedHeight(width, box)
        }
        // On whole device pixels, as the modules are.
        x: Math.round((root.width - width) / 2 * ratio) / ratio
        y: Math.round((root.height - height) / 2 * ratio) / ratio
        font.pixelSize: 18
        maximumTextLines: 3

        Accessible.role: Accessible.Graphic
        Accessible.name: accessibleName
        Accessible.description: accessibleDescription
    }
}
