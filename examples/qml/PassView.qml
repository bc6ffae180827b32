// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

Rectangle {
    width: 320
    height: 420
    color: loader.pass ? loader.pass.backgroundColor : "white"

    PassLoader {
        id: loader
        source: "ticket.pkpass"
        asynchronous: true
    }

    Column {
        anchors.centerIn: parent
        spacing: 12
        visible: loader.status === PassLoader.Ready

        PassImage { pass: loader.pass; name: "logo" }
        Repeater {
            model: loader.pass ? loader.pass.primaryFields : []
            Text {
                required property var modelData
                text: modelData.label + ": " + FieldFormatter.displayValue(modelData)
                // Pass text is untrusted: never let Qt read it as markup.
                textFormat: Text.PlainText
                color: loader.pass.foregroundColor
            }
        }
        BarcodeImage {
            visible: loader.pass && loader.pass.hasBarcode
            pass: loader.pass
        }
    }
    Text {
        anchors.centerIn: parent
        visible: loader.status === PassLoader.Error
        text: loader.errorString
        textFormat: Text.PlainText
    }
}
