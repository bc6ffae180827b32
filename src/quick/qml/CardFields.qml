// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
import QtQuick
import Tessary

// What the front of a pass shows in each area, within the limits a wallet keeps per style.
// A pass whose content is only in its semantic tags gets fields made from those tags.
QtObject {
    id: root

    property Pass pass
    readonly property int style: pass ? pass.type : Pass.Generic
    readonly property bool fromSemantics: pass !== null && !hasFrontFields() && hasSemantics()
    // Every area even when unused: while a new pass arrives, bindings that still see the old
    // fromSemantics read it.
    readonly property var semantic: fromSemantics ? semanticEntries()
        : ({ header: [], primary: [], secondary: [], auxiliary: [] })
    // The four front groups, each read once.
    readonly property var groups: {
        if (!pass)
            return { header: [], primary: [], secondary: [], auxiliary: [] }
        return {
            header: entries(pass.headerFields),
            primary: entries(pass.primaryFields),
            secondary: entries(pass.secondaryFields),
            auxiliary: entries(pass.auxiliaryFields)
        }
    }

    readonly property var header: fromSemantics ? semantic.header : groups.header.slice(0, 3)
    readonly property var primary: fromSemantics ? semantic.primary
        : groups.primary.slice(0, style === Pass.BoardingPass ? 2 : 1)
    readonly property var secondary: {
        if (fromSemantics)
            return semantic.secondary
        if (style === Pass.Coupon || style === Pass.StoreCard)
            return groups.secondary.concat(groups.auxiliary).slice(0, 4)
        return groups.secondary.slice(0, style === Pass.BoardingPass ? 5 : 4)
    }
    // Rows of auxiliary fields; a boarding pass may have two.
    readonly property var auxiliaryRows: {
        if (fromSemantics)
            return semantic.auxiliary.length > 0 ? [semantic.auxiliary] : []
        if (style === Pass.Coupon || style === Pass.StoreCard)
            return []
        const all = groups.auxiliary
        if (style !== Pass.BoardingPass)
            return all.length > 0 ? [all.slice(0, 4)] : []
        const rows = []
        for (let row = 0; row < 2; ++row) {
            const inRow = all.filter(entry => (entry.field.row || 0) === row)
            if (inRow.length > 0)
                rows.push(inRow.slice(0, 5))
        }
        return rows
    }

    // The fields of a group, each with its "textAlignment" as written. The group is passed as
    // read once and bounded: indexing the property itself would read it again each time.
    function entries(group) {
        const fields = PassText.firstFields(group)
        const result = []
        for (let i = 0; i < fields.length; ++i)
            result.push({ field: fields[i], alignment: FieldLayout.alignmentName(fields[i]) })
        return result
    }

    function hasFrontFields() {
        return groups.header.length + groups.primary.length + groups.secondary.length
            + groups.auxiliary.length > 0
    }

    function hasSemantics() {
        const tags = pass.semanticTags
        return tags !== undefined && tags !== null && Object.keys(tags).length > 0
    }

    function made(key, label, value) {
        return { field: { key: key, label: label, valueDisplayString: value, fromSemantics: true },
                 alignment: "" }
    }

    function text(value) {
        if (value === undefined || value === null)
            return ""
        if (typeof value === "object")
            return ""
        return String(value).trim()
    }

    function time(value) {
        const date = new Date(text(value))
        return isNaN(date.getTime()) ? "" : date.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
    }

    function dateAndTime(value) {
        const date = new Date(text(value))
        return isNaN(date.getTime()) ? "" : date.toLocaleString(Qt.locale(), Locale.ShortFormat)
    }

    function personName(value) {
        if (!value || typeof value !== "object")
            return text(value)
        return [text(value.givenName), text(value.familyName)].filter(part => part.length > 0).join(" ")
    }

    function seatText(seats) {
        if (!Array.isArray(seats) || seats.length === 0 || !seats[0] || typeof seats[0] !== "object")
            return ""
        const seat = seats[0]
        return text(seat.seatRow) + text(seat.seatNumber) || text(seat.seatIdentifier)
            || text(seat.seatDescription)
    }

    function keep(list) {
        return list.filter(entry => entry.field.valueDisplayString.length > 0)
    }

    function semanticEntries() {
        const tags = pass.semanticTags
        const first = (...keys) => {
            for (const key of keys) {
                const value = text(tags[key])
                if (value.length > 0)
                    return value
            }
            return ""
        }
        if (style === Pass.BoardingPass || first("departureAirportCode", "departureStationName").length > 0) {
            const originCode = first("departureAirportCode")
            const destinationCode = first("destinationAirportCode")
            const originName = first("departureCityName", "departureAirportName", "departureStationName",
                                     "departureLocationDescription")
            const destinationName = first("destinationCityName", "destinationAirportName",
                                          "destinationStationName", "destinationLocationDescription")
            const flight = first("flightCode")
                || (first("airlineCode") + first("flightNumber"))
                || first("transitProvider") + " " + first("vehicleNumber")
            return {
                header: keep([made("gate", qsTr("Gate"), first("departureGate")),
                              made("flight", qsTr("Flight"), flight.trim())]),
                primary: keep([made("origin", originCode ? originName : "", originCode || originName),
                               made("destination", destinationCode ? destinationName : "",
                                    destinationCode || destinationName)]),
                auxiliary: keep([made("boarding", qsTr("Boarding"), time(tags.currentBoardingDate || tags.originalBoardingDate)),
                                 made("departs", qsTr("Departs"), time(tags.currentDepartureDate || tags.originalDepartureDate)),
                                 made("arrives", qsTr("Arrives"), time(tags.currentArrivalDate || tags.originalArrivalDate)),
                                 made("platform", qsTr("Platform"), first("departurePlatform"))]),
                secondary: keep([made("passenger", qsTr("Passenger"), personName(tags.passengerName)),
                                 made("seat", qsTr("Seat"), seatText(tags.seats)),
                                 made("group", qsTr("Group"), first("boardingGroup"))])
            }
        }
        return {
            header: keep([made("seat", qsTr("Seat"), seatText(tags.seats))]),
            primary: keep([made("event", "", first("eventName", "venueName"))]),
            secondary: keep([made("venue", qsTr("Venue"), first("venueName")),
                             made("date", qsTr("Date"), dateAndTime(tags.eventStartDate))]),
            auxiliary: keep([made("attendee", qsTr("Attendee"), personName(tags.attendeeName)),
                             made("admission", qsTr("Admission"), first("admissionLevel"))])
        }
    }
}
