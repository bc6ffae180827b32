// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Tessary
import Tessary.Wallet
import "ErrorText.js" as ErrorText

// The viewer on a folder of passes: the list, newest relevant first, and the chosen pass
// beside it or above it as the width allows. Files dropped on the window are copied in.
Window {
    id: root

    required property url folder
    // Fetches passes again from their web services; see UpdateAction.
    property QtObject updates: null
    // Makes the pages of Print… in a process of its own; see WalletPrinting.
    property QtObject printing: null
    property var imports: []
    property bool screenshot: false
    property bool showBack: false
    // Opens on the barcode view of the pass at startIndex.
    property bool showBarcode: false
    // The barcode view is shown over the wallet.
    property bool presenting: false
    property int startIndex: 0
    property real margin: 24
    readonly property real cardRadius: 14
    readonly property real cardWidth: 320
    readonly property real listWidth: 300
    readonly property bool sideBySide: width >= listWidth + cardWidth + 3 * margin
    readonly property bool loaded: passes.status === PassListModel.Ready
        || passes.status === PassListModel.Error
    // Everything is listed and the card shown has drawn what it shows.
    readonly property bool ready: loaded && (!currentCard || currentCard.ready === undefined
                                             || currentCard.ready)
    // What the screenshot tool reads: each row's description, or its error.
    property var cards: []
    property var questions: []
    property bool started: false
    property string message: ""
    readonly property Item current: list.currentItem
    readonly property Item currentCard: cardLoader.item

    // Made once the model is done reading, not for every row that arrives.
    function rebuild() {
        if (passes.status !== PassListModel.Ready && passes.status !== PassListModel.Error)
            return
        // Roles only: a row's pass is read from its file when a card or a line shows it.
        const rows = []
        for (let i = 0; i < passes.count; ++i) {
            const row = passes.index(i, 0)
            const failure = passes.data(row, PassListModel.ErrorStringRole)
            const error = failure ? ErrorText.line(passes.data(row, PassListModel.FileNameRole),
                                                   passes.data(row, PassListModel.MemberNameRole),
                                                   failure)
                                  : ""
            rows.push({ description: passes.data(row, PassListModel.DescriptionRole), error: error })
        }
        cards = rows
        if (!started && passes.status === PassListModel.Ready && rows.length > 0) {
            started = true
            list.currentIndex = Math.min(startIndex, rows.length - 1)
            if (showBarcode)
                presentBarcode()
        }
    }

    function presentBarcode() {
        if (current && current.pass && current.pass.hasBarcode)
            presenting = true
    }

    function endPresentation() {
        presenting = false
        list.forceActiveFocus()
    }

    function flipCurrent() {
        if (currentCard && currentCard.turn !== undefined)
            currentCard.turn()
    }

    // Keys that act on the pass shown, from the list and from the card alike.
    function passKey(event) {
        if (event.key === Qt.Key_F)
            flipCurrent()
        else if (event.key === Qt.Key_B)
            presentBarcode()
        else if (event.key === Qt.Key_Delete)
            askToRemoveCurrent()
        else
            return false
        return true
    }

    // Enter on the list: the keyboard goes on to the controls of the card.
    function focusCard() {
        const next = currentCard ? currentCard.nextItemInFocusChain(true) : null
        if (next && next !== list)
            next.forceActiveFocus(Qt.TabFocusReason)
    }

    function importUrls(urls) {
        const results = wallet.importFiles(urls)
        const notes = []
        const asks = questions.slice()
        for (const result of results) {
            if (result.result === "failed")
                notes.push(result.message)
            else if (result.result === "samePass")
                asks.push(result)
        }
        message = notes.join("\n")
        questions = asks
    }

    function answer(replace) {
        const question = questions[0]
        questions = questions.slice(1)
        if (replace) {
            const error = wallet.replaceFile(question.source, question.target)
            if (error)
                message = error
        }
    }

    function setCurrentRow(row) {
        list.currentIndex = row
    }

    // A pass of a bundle goes with the whole bundle file, so that asks first.
    function removeCurrent() {
        if (!current)
            return
        if (current.memberName) {
            askToRemoveCurrent()
            return
        }
        trash(current.filePath, current.fileName)
    }

    // The Delete key asks before any file goes.
    function askToRemoveCurrent() {
        if (!current)
            return
        trashDialog.file = current.filePath
        trashDialog.fileName = current.fileName
        trashDialog.bundle = current.memberName.length > 0
        trashDialog.open()
    }

    function trash(file, name) {
        const error = wallet.remove(file)
        message = error ? error : qsTr("%1 is in the trash.").arg(name)
    }

    // Saves the shown pass's event and hands the file to the desktop's calendar.
    function addToCalendar(file) {
        if (!current || !current.pass)
            return
        const error = PassCalendar.save(current.pass, file)
        message = error ? error : qsTr("Saved %1").arg(ErrorText.fileName(file))
        if (!error && !screenshot)
            Qt.openUrlExternally(file)
    }

    // A backup of every file of the wallet, which dropping it back in restores.
    function exportWallet(file) {
        const result = wallet.exportBundle(file)
        const notes = result.problems.slice()
        if (result.error)
            notes.unshift(result.error)
        else if (result.bundles.length > 1)
            notes.unshift(qsTr("The wallet is larger than one bundle holds: %1 files in %2 numbered bundles, from %3")
                          .arg(result.fileCount).arg(result.bundles.length)
                          .arg(ErrorText.fileName(result.bundles[0])))
        else
            notes.unshift((result.fileCount === 1 ? qsTr("1 file exported into %1")
                                                  : qsTr("%1 files exported into %2").arg(result.fileCount))
                          .arg(ErrorText.fileName(result.bundles[0])))
        message = notes.join("\n")
    }

    // The pages of the shown pass's file: every pass of a bundle.
    function printCurrent(printer) {
        if (!current || !printing)
            return
        printing.print(current.filePath, printer)
        message = qsTr("Printing %1…").arg(current.fileName)
    }

    function savePdf(file) {
        if (!current || !printing)
            return
        printing.savePdf(current.filePath, file)
        message = qsTr("Saving %1…").arg(ErrorText.fileName(file))
    }

    width: listWidth + cardWidth + 3 * margin
    height: 660
    minimumWidth: cardWidth + 2 * margin
    visible: true
    color: "#1f1f24"
    title: current && current.pass
        ? qsTr("%1 – Tessary").arg(current.pass.description || current.pass.organizationName)
        : qsTr("Wallet – Tessary")

    Component.onCompleted: {
        // Keys go to the new window also where no window manager hands it the focus.
        if (!screenshot)
            requestActivate()
        if (imports.length > 0)
            importUrls(imports)
    }

    WalletFolder {
        id: wallet
        folder: root.folder
    }

    PassListModel {
        id: passes
        objectName: "walletModel"
        folder: root.folder
        sortOrder: PassListModel.RelevantDateOrder
        descending: true
        filter: search.text
        onCountChanged: root.rebuild()
        onStatusChanged: root.rebuild()
        onDataChanged: root.rebuild()
    }

    Item {
        id: cardArea
        // Under the barcode view neither the keyboard nor a screen reader reaches the wallet.
        visible: !root.presenting
        Keys.onPressed: event => {
            if (root.passKey(event)) {
                event.accepted = true
            } else if (event.key === Qt.Key_Escape) {
                // Back to the front, then back to the list.
                if (root.currentCard && root.currentCard.flipped)
                    root.currentCard.turn()
                else
                    list.forceActiveFocus()
                event.accepted = true
            }
        }
        x: root.sideBySide ? list.x + list.width + root.margin : root.margin
        y: root.margin
        width: root.sideBySide ? root.cardWidth : root.width - 2 * root.margin
        height: cardLoader.height

        Loader {
            id: cardLoader
            x: Math.round((cardArea.width - width) / 2)
            width: root.cardWidth
            height: item ? item.implicitHeight : 0
            active: root.current !== null
            sourceComponent: root.current && root.current.pass ? passCard : errorCard
        }
        Component {
            id: passCard
            PassCard {
                objectName: "passCard"
                radius: root.cardRadius
                pass: root.current.pass
                animated: !root.screenshot
                backdropColor: root.color
                flipped: root.showBack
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
                message: ErrorText.line(root.current.fileName, root.current.memberName,
                                       root.current.errorString)
            }
        }
    }

    // Ctrl+F; Escape empties it and goes back to the list.
    TextField {
        id: search
        objectName: "searchField"
        x: list.x
        y: root.sideBySide ? root.margin : cardArea.y + cardArea.height + root.margin
        width: list.width
        visible: !root.screenshot && !root.presenting
        placeholderText: qsTr("Search")
        Accessible.name: placeholderText
        Keys.onEscapePressed: {
            text = ""
            list.forceActiveFocus()
        }
        Keys.onDownPressed: list.forceActiveFocus()
    }

    Shortcut {
        sequences: [StandardKey.Find]
        enabled: !root.screenshot
        onActivated: {
            search.forceActiveFocus()
            search.selectAll()
        }
    }

    WalletList {
        id: list
        objectName: "walletList"
        x: root.margin
        y: search.visible ? search.y + search.height + 8
                          : root.sideBySide ? root.margin : cardArea.y + cardArea.height + root.margin
        width: root.sideBySide ? root.listWidth : root.width - 2 * root.margin
        height: root.height - y - toolbar.height - 2 * root.margin
        model: passes
        animated: !root.screenshot
        visible: !root.presenting
        currentIndex: -1
        Keys.onPressed: event => {
            if (root.passKey(event)) {
                event.accepted = true
                return
            }
            if (event.key === Qt.Key_Space) {
                root.flipCurrent()
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                root.focusCard()
            } else if (event.key === Qt.Key_Escape
                       || (event.key === Qt.Key_Q && (event.modifiers & Qt.ControlModifier))) {
                Qt.quit()
            } else {
                return
            }
            event.accepted = true
        }
    }

    Text {
        anchors.centerIn: list
        width: list.width - 20
        visible: root.loaded && passes.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: passes.status === PassListModel.Error
            ? passes.errorString
            : passes.filter ? qsTr("No pass holds “%1”.").arg(passes.filter)
                            : qsTr("No passes yet. Drop .pkpass files here to add them.")
        textFormat: Text.PlainText
        color: "#c8c8d0"
        font.pixelSize: 15
    }

    // Made only while loading: Qt's style keeps a texture of the bar to the end otherwise.
    Loader {
        anchors.horizontalCenter: list.horizontalCenter
        anchors.top: list.top
        width: list.width
        active: passes.status === PassListModel.Loading && !root.screenshot
        sourceComponent: ProgressBar {
            value: passes.progress
        }
    }

    Row {
        id: toolbar
        x: root.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.margin
        spacing: 10
        visible: !root.screenshot && !root.presenting
        Button {
            objectName: "removeButton"
            text: qsTr("Move to Trash")
            enabled: root.current !== null
            onClicked: root.removeCurrent()
        }
        Button {
            objectName: "calendarButton"
            text: qsTr("Add to Calendar")
            enabled: root.current !== null && root.current.pass !== null
                && PassCalendar.hasEvent(root.current.pass)
            onClicked: {
                calendarDialog.selectedFile = PassCalendar.fileName(root.current.pass)
                calendarDialog.open()
            }
        }
        Button {
            objectName: "exportButton"
            text: qsTr("Export Wallet…")
            enabled: passes.count > 0
            onClicked: {
                exportDialog.selectedFile = qsTr("Wallet backup") + ".pkpasses"
                exportDialog.open()
            }
        }
        Button {
            id: printButton
            objectName: "printButton"
            text: qsTr("Print…")
            enabled: root.current !== null && root.current.pass !== null && root.printing !== null
                && !root.printing.running
            onClicked: printDialog.open()
        }
        UpdateAction {
            objectName: "updateAction"
            updates: root.updates
            listModel: passes
            current: root.current
            animated: !root.screenshot
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - x - 2 * root.margin
            text: root.message
            textFormat: Text.PlainText
            elide: Text.ElideRight
            Accessible.ignored: text.length === 0
            color: "#e0c8c4"
        }
    }

    Loader {
        anchors.fill: parent
        active: root.presenting
        z: 1
        sourceComponent: BarcodeScreen {
            focus: true
            pass: root.current ? root.current.pass : null
            screenshot: root.screenshot
            onClosed: root.endPresentation()
        }
        onLoaded: item.forceActiveFocus()
    }

    // Ctrl+P asks where to print, as Print… does.
    Shortcut {
        sequence: StandardKey.Print
        enabled: printButton.enabled && !printDialog.visible
        onActivated: printDialog.open()
    }

    DropArea {
        anchors.fill: parent
        onDropped: drop => {
            if (!drop.hasUrls)
                return
            root.importUrls(drop.urls)
            drop.accept(Qt.CopyAction)
        }
    }

    FileDialog {
        id: calendarDialog
        title: qsTr("Add to Calendar")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "ics"
        nameFilters: [qsTr("Calendar files (*.ics)")]
        onAccepted: root.addToCalendar(selectedFile)
    }

    FileDialog {
        id: exportDialog
        title: qsTr("Export Wallet")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "pkpasses"
        nameFilters: [qsTr("Pass bundles (*.pkpasses)")]
        onAccepted: root.exportWallet(selectedFile)
    }

    Dialog {
        id: printDialog
        objectName: "printDialog"
        property var printers: []
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(420, root.width - 2 * root.margin)
        modal: true
        title: qsTr("Print")
        onAboutToShow: {
            printers = root.printing.printers()
            printerBox.currentIndex = Math.max(0, printers.indexOf(root.printing.defaultPrinter()))
        }
        contentItem: Column {
            spacing: 10
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: printDialog.printers.length > 0
                    ? qsTr("One page for each pass of %1, on:").arg(root.current ? root.current.fileName : "")
                    : qsTr("No printer is set up. Save the pages as a PDF file instead.")
            }
            ComboBox {
                id: printerBox
                width: parent.width
                visible: printDialog.printers.length > 0
                model: printDialog.printers
            }
        }
        footer: DialogButtonBox {
            Button {
                text: qsTr("Print")
                enabled: printDialog.printers.length > 0
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                text: qsTr("Save as PDF…")
                DialogButtonBox.buttonRole: DialogButtonBox.ApplyRole
                onClicked: {
                    printDialog.close()
                    pdfDialog.selectedFile = (root.current && root.current.pass
                        ? PassCalendar.fileName(root.current.pass).replace(/\.ics$/, "")
                        : qsTr("pass")) + ".pdf"
                    pdfDialog.open()
                }
            }
            Button {
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onAccepted: root.printCurrent(printerBox.currentText)
    }

    FileDialog {
        id: pdfDialog
        title: qsTr("Save as PDF")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "pdf"
        nameFilters: [qsTr("PDF files (*.pdf)")]
        onAccepted: root.savePdf(selectedFile)
    }

    Connections {
        target: root.printing
        function onFinished(error) {
            root.message = error ? error : qsTr("Done.")
        }
    }

    Dialog {
        id: trashDialog
        objectName: "trashDialog"
        property string file
        property string fileName
        property bool bundle: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(420, root.width - 2 * root.margin)
        modal: true
        // Answered by keyboard too: Enter or Y for yes, Escape or N for no.
        focus: true
        standardButtons: Dialog.Yes | Dialog.No
        contentItem: Label {
            focus: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            // The question is the text, not a title: a long title loops the dialog's height.
            text: trashDialog.bundle
                ? qsTr("Move the bundle %1 to the trash? This pass is one of its passes, and every pass in it goes.")
                      .arg(trashDialog.fileName)
                : qsTr("Move %1 to the trash?").arg(trashDialog.fileName)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                    || event.key === Qt.Key_Y) {
                    trashDialog.accept()
                } else if (event.key === Qt.Key_N) {
                    trashDialog.reject()
                } else {
                    return
                }
                event.accepted = true
            }
        }
        onAccepted: root.trash(file, fileName)
        onClosed: list.forceActiveFocus()
    }

    Dialog {
        id: replaceDialog
        objectName: "replaceDialog"
        readonly property var question: root.questions.length > 0 ? root.questions[0] : null
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(420, root.width - 2 * root.margin)
        modal: true
        title: qsTr("Replace the pass?")
        standardButtons: Dialog.Yes | Dialog.No
        closePolicy: Popup.NoAutoClose
        contentItem: Label {
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: replaceDialog.question
                ? qsTr("The wallet holds another copy of “%1” (%2). Replace it with the one from %3? The older copy goes to the trash.")
                      .arg(replaceDialog.question.description)
                      .arg(replaceDialog.question.target.split("/").pop())
                      .arg(replaceDialog.question.source.split("/").pop())
                : ""
        }
        // One question at a time, until every copy is answered.
        onQuestionChanged: question ? open() : close()
        onAccepted: root.answer(true)
        onRejected: root.answer(false)
    }
}
