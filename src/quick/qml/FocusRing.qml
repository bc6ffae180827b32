// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick

// Marks the control that has the keyboard focus: a blue ring with a white edge, which shows
// on a card of any colour. Place it inside the control.
Rectangle {
    anchors.fill: parent
    anchors.margins: -4
    radius: parent.radius !== undefined ? parent.radius + 4 : 4
    color: "transparent"
    border.color: "white"
    border.width: 1
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: parent.radius - 1
        color: "transparent"
        border.color: "#0a64d2"
        border.width: 2
    }
}
