// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
.pragma library

// The line that stands for a file or a bundle member that did not load, as its error card and
// the screenshot tool show it: "file: error" or "file, member: error".
function line(fileName, memberName, errorString) {
    return (memberName ? fileName + ", " + memberName : fileName) + ": " + errorString
}

// The last part of a file URL or path, as the user named the file.
function fileName(url) {
    return decodeURIComponent(String(url).split("/").pop())
}
