// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// A pass that turns over between its front and its back.
Flipable {
    id: root

    required property Pass pass
    property bool flipped: false
    property bool animated: true
    property real radius: 14

    implicitWidth: frontSide.implicitWidth
    implicitHeight: frontSide.implicitHeight

    front: PassFront {
        id: frontSide
        width: root.width
        height: root.height
        pass: root.pass
        radius: root.radius
        onFlipRequested: root.flipped = !root.flipped
    }
    // Built when first turned over: the back lays out a pass's longest texts.
    property bool backBuilt: false
    back: Loader {
        width: root.width
        height: root.height
        active: root.flipped || root.backBuilt
        onLoaded: root.backBuilt = true
        sourceComponent: PassBack {
            radius: root.radius
            pass: root.pass
            onFlipRequested: root.flipped = !root.flipped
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
