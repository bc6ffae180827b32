// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// The symbol between origin and destination of a boarding pass.
Canvas {
    id: root

    property int transitType: BoardingPass.Generic
    property color color: "black"
    // True once the symbol has been drawn.
    property bool ready: false

    implicitWidth: 34
    implicitHeight: 34
    onTransitTypeChanged: requestPaint()
    onColorChanged: requestPaint()
    onPainted: ready = true

    onPaint: {
        const ctx = getContext("2d")
        const w = width, h = height
        ctx.reset()
        ctx.fillStyle = color
        ctx.strokeStyle = color
        ctx.lineWidth = 2
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        switch (transitType) {
        case BoardingPass.Air:
            ctx.beginPath()
            ctx.moveTo(w * 0.95, h * 0.5)
            ctx.lineTo(w * 0.05, h * 0.5)
            ctx.stroke()
            ctx.beginPath() // wings
            ctx.moveTo(w * 0.55, h * 0.5); ctx.lineTo(w * 0.35, h * 0.12); ctx.lineTo(w * 0.28, h * 0.12)
            ctx.lineTo(w * 0.38, h * 0.5); ctx.lineTo(w * 0.28, h * 0.88); ctx.lineTo(w * 0.35, h * 0.88)
            ctx.closePath(); ctx.fill()
            ctx.beginPath() // tail
            ctx.moveTo(w * 0.15, h * 0.5); ctx.lineTo(w * 0.08, h * 0.3); ctx.lineTo(w * 0.04, h * 0.3)
            ctx.lineTo(w * 0.08, h * 0.5); ctx.lineTo(w * 0.04, h * 0.7); ctx.lineTo(w * 0.08, h * 0.7)
            ctx.closePath(); ctx.fill()
            break
        case BoardingPass.Train:
            ctx.beginPath()
            ctx.roundedRect(w * 0.22, h * 0.08, w * 0.56, h * 0.66, 5, 5)
            ctx.stroke()
            ctx.fillRect(w * 0.3, h * 0.18, w * 0.4, h * 0.2)
            ctx.beginPath(); ctx.arc(w * 0.35, h * 0.58, 2, 0, 2 * Math.PI); ctx.fill()
            ctx.beginPath(); ctx.arc(w * 0.65, h * 0.58, 2, 0, 2 * Math.PI); ctx.fill()
            ctx.beginPath()
            ctx.moveTo(w * 0.32, h * 0.76); ctx.lineTo(w * 0.2, h * 0.95)
            ctx.moveTo(w * 0.68, h * 0.76); ctx.lineTo(w * 0.8, h * 0.95)
            ctx.stroke()
            break
        case BoardingPass.Bus:
            ctx.beginPath()
            ctx.roundedRect(w * 0.2, h * 0.08, w * 0.6, h * 0.72, 4, 4)
            ctx.stroke()
            ctx.fillRect(w * 0.27, h * 0.18, w * 0.46, h * 0.26)
            ctx.fillRect(w * 0.26, h * 0.8, w * 0.12, h * 0.12)
            ctx.fillRect(w * 0.62, h * 0.8, w * 0.12, h * 0.12)
            break
        case BoardingPass.Boat:
            ctx.beginPath()
            ctx.moveTo(w * 0.08, h * 0.6); ctx.lineTo(w * 0.92, h * 0.6)
            ctx.lineTo(w * 0.78, h * 0.82); ctx.lineTo(w * 0.22, h * 0.82)
            ctx.closePath(); ctx.fill()
            ctx.fillRect(w * 0.32, h * 0.36, w * 0.36, h * 0.2)
            ctx.fillRect(w * 0.46, h * 0.14, w * 0.08, h * 0.2)
            break
        default:
            ctx.beginPath()
            ctx.moveTo(w * 0.1, h * 0.5); ctx.lineTo(w * 0.9, h * 0.5)
            ctx.moveTo(w * 0.65, h * 0.28); ctx.lineTo(w * 0.9, h * 0.5); ctx.lineTo(w * 0.65, h * 0.72)
            ctx.stroke()
        }
    }
}
