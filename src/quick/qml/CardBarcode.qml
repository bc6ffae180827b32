// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// The barcode on a card. A screen reader names it by its kind and alternative text, never by
// its message, which is for the scanner; a click, or Enter or Space while it has the focus,
// asks for the barcode view, also when the card shows that it is too large in its place.
BarcodeImage {
    id: root

    signal requested()

    activeFocusOnTab: true
    Accessible.role: Accessible.Graphic
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
    Accessible.onPressAction: root.requested()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
            || event.key === Qt.Key_Enter) {
            root.requested()
            event.accepted = true
        }
    }

    TapHandler {
        onTapped: root.requested()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    FocusRing {
        anchors.margins: -6
        visible: root.activeFocus
    }
}
