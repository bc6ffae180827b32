// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import QtQuick.Controls

// Asks the issuers' web services for newer versions of the pass shown or of every pass in the
// wallet. An accepted update replaces its file, which the wallet's model reloads; the outcome
// shows in small notices at the window's top right that leave the wallet usable.
Row {
    id: action

    // The wallet's updater; without one there is nothing to offer.
    property QtObject updates: null
    property var listModel: null
    // The wallet's line shown: its pass, filePath and memberName.
    property Item current: null
    property bool animated: true
    readonly property alias notices: noticeModel
    // A pass of a bundle is not replaced on its own.
    readonly property bool canUpdateCurrent: updates !== null && current !== null
        && current.pass !== null && !current.memberName && updates.canUpdate(current.pass)
    property bool updatingAll: false
    property int upToDate: 0

    // As the wallet's list names the pass: several may share a description.
    function titleOf(pass, fileName) {
        const parts = [pass.organizationName, pass.description].filter(part => part)
        return parts.length > 0 ? parts.join(" · ") : fileName
    }

    function updateCurrent() {
        if (!canUpdateCurrent)
            return
        updates.update([{ file: current.filePath, title: titleOf(current.pass, current.fileName) }])
    }

    function updateAll() {
        if (!updates || !listModel)
            return
        const requests = []
        for (let i = 0; i < listModel.count; ++i) {
            const row = listModel.get(i)
            if (row.pass && !row.memberName && updates.canUpdate(row.pass))
                requests.push({ file: row.filePath, title: titleOf(row.pass, row.fileName) })
        }
        if (requests.length === 0) {
            notify(qsTr("Wallet"), qsTr("No pass in the wallet has a web service to update from."),
                   false)
            return
        }
        updatingAll = true
        updates.update(requests)
    }

    function notify(title, body, error) {
        // The newest few; a wallet full of failures does not cover the window.
        while (noticeModel.count >= 6)
            noticeModel.remove(0)
        noticeModel.append({ title: title, body: body, error: error })
    }

    function show(result) {
        if (result.outcome === "updated")
            notify(result.title, result.changes.length > 0 ? result.changes.join("\n")
                                                           : qsTr("Updated"), false)
        else if (result.outcome === "failed")
            notify(result.title, result.message, true)
        else if (result.outcome === "skipped")
            notify(result.title, result.message, false)
        else if (updatingAll)
            ++upToDate
        else
            notify(result.title, qsTr("Up to date"), false)
    }

    visible: updates !== null
    spacing: 10

    // F5 or Ctrl+R, as browsers and file managers reload.
    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: action.updates !== null
        onActivated: action.updateCurrent()
    }

    // A pass trashed while its update is under way stays in the trash.
    Connections {
        target: action.listModel
        function onCountChanged() {
            if (action.updates)
                action.updates.dropMissing()
        }
    }

    Connections {
        target: action.updates
        function onFileFinished(result) { action.show(result) }
        function onFinished() {
            if (action.updatingAll && action.upToDate > 0)
                action.notify(qsTr("Wallet"), action.upToDate === 1
                                  ? qsTr("1 pass is up to date.")
                                  : qsTr("%1 passes are up to date.").arg(action.upToDate), false)
            action.updatingAll = false
            action.upToDate = 0
        }
    }

    Button {
        objectName: "updateButton"
        text: qsTr("Update")
        enabled: action.canUpdateCurrent
        onClicked: action.updateCurrent()
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Ask the issuer for a newer version of this pass")
    }
    Button {
        objectName: "updateAllButton"
        text: qsTr("Update All")
        enabled: action.listModel !== null && action.listModel.count > 0
        onClicked: action.updateAll()
    }
    BusyIndicator {
        anchors.verticalCenter: parent.verticalCenter
        height: 28
        width: 28
        visible: running
        running: action.updates !== null && action.updates.running
    }

    ListModel {
        id: noticeModel
    }

    Popup {
        id: noticeArea
        objectName: "updateNotices"
        parent: Overlay.overlay
        x: parent ? parent.width - width - 16 : 0
        y: 16
        width: 300
        padding: 0
        modal: false
        focus: false
        closePolicy: Popup.NoAutoClose
        visible: noticeModel.count > 0
        background: null
        contentItem: Column {
            spacing: 8
            Repeater {
                model: noticeModel
                delegate: UpdateNotice {
                    required property int index
                    required title
                    required body
                    required error
                    objectName: "updateNotice"
                    width: noticeArea.width
                    autoDismiss: action.animated
                    onDismissed: noticeModel.remove(index)
                }
            }
        }
    }
}
