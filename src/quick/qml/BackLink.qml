// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick

// One link of a back text, over its words in the text: a link a screen reader can activate,
// and a stop of the Tab key that Enter or Space opens.
Item {
    id: root

    required property var modelData
    required property int index
    required property TextEdit edit
    // Every link of the text, in order.
    property var links: []
    signal activated(string href)

    // Where the link's words are in the text shown, after the links before it; -1 if not found.
    readonly property int start: {
        const shown = edit.getText(0, edit.length)
        let from = 0
        for (let i = 0; i < links.length; ++i) {
            const at = shown.indexOf(links[i].text, from)
            if (at < 0 || i === index)
                return at
            from = at + links[i].text.length
        }
        return -1
    }
    readonly property rect first: start >= 0 ? edit.positionToRectangle(start) : Qt.rect(0, 0, 0, 0)
    readonly property rect last: start >= 0 ? edit.positionToRectangle(start + modelData.text.length)
                                            : Qt.rect(0, 0, 0, 0)

    x: first.x
    y: first.y
    width: last.y === first.y ? Math.max(1, last.x - first.x) : edit.width - first.x
    height: first.height
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: modelData.text.replace(/[\u00a0\u2028]/g, " ")
    Accessible.description: modelData.href
    Accessible.onPressAction: root.activated(modelData.href)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
            || event.key === Qt.Key_Enter) {
            root.activated(modelData.href)
            event.accepted = true
        }
    }

    FocusRing {
        anchors.margins: -2
        radius: 3
        visible: root.activeFocus
    }
}
