#!/usr/bin/env python3
# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
"""Writes the benchmark packages into a folder, byte for byte the same on every run.

typical.pkpass      4 KB pass.json, 20 fields, 3 languages of 50 strings, 9 pictures (ratios 1-3)
bare.pkpass         typical.pkpass without its language folders (prices the catalog)
large.pkpass        1 MB pass.json, 10,000 strings per language
bundle-N.pkpasses   N typical passes with their own serial numbers (N = 10, 100, 1000)
members/NNNN.pkpass the members of the bundle of 1000 as single files
json-K.pkpass       pass.json of K KiB (scaling series)
strings-N.pkpass    N strings per language (scaling series)
"""

import io
import json
import os
import struct
import sys
import zipfile
import zlib

LANGUAGES = ("de", "en", "fr")
STAMP = (2026, 1, 1, 0, 0, 0)
PICTURES = {"icon": (29, 29), "logo": (160, 50), "strip": (375, 123)}


def png(width, height, seed):
    """Horizontal bands with a short pattern: small files, yet every row is decoded."""
    rows = bytearray()
    for y in range(height):
        colour = bytes(((y * 5 + seed) & 0xFF, (y * 3) & 0xFF, (seed * 40) & 0xFF))
        rows += b"\x00" + (colour * 7 + bytes((x * 9 & 0xFF for x in range(3)))) * (width // 8)
        rows += colour * (width % 8)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))


def field(key, label, value, **extra):
    return dict({"key": key, "label": label, "value": value}, **extra)


def typical_fields(back_count=8):
    date = "2026-12-24T19:30:00+01:00"
    groups = {
        "headerFields": [field("gate", "Gate", "B12"), field("seat", "Seat", "14C")],
        "primaryFields": [field("event", "Event", "Event name 1"),
                          field("starts", "Starts", date, dateStyle="PKDateStyleMedium",
                                timeStyle="PKDateStyleShort")],
        "secondaryFields": [field("venue", "Venue", "Venue name 2"),
                            field("row", "Row", 7),
                            field("block", "Block", "North"),
                            field("price", "Price", 49.5, currencyCode="EUR")],
        "auxiliaryFields": [field("door", "Door", "Door 3", row=0),
                            field("level", "Level", "Upper", row=0),
                            field("entry", "Entry", date, dateStyle="PKDateStyleShort", row=1),
                            field("ticket", "Ticket", "Adult", row=1)],
    }
    groups["backFields"] = [field("back%d" % i, "Term %d" % (i % 30), "Term text %d " % (i % 30) * 4)
                            for i in range(back_count)]
    return groups


def pass_json(serial, back_count=8):
    return {
        "formatVersion": 1,
        "passTypeIdentifier": "pass.org.example.benchmark",
        "serialNumber": "serial-%06d" % serial,
        "teamIdentifier": "TEAM000001",
        "organizationName": "Organizer",
        "description": "Event ticket",
        "logoText": "Logo text",
        "relevantDate": "2026-12-24T18:00:00+01:00",
        "expirationDate": "2026-12-25T02:00:00+01:00",
        "webServiceURL": "https://passes.example.org/service",
        "authenticationToken": "0123456789abcdef0123456789abcdef",
        "backgroundColor": "rgb(23, 45, 67)",
        "foregroundColor": "rgb(255, 255, 255)",
        "labelColor": "rgba(200, 200, 200, 0.8)",
        "barcodes": [
            {"format": "PKBarcodeFormatQR", "message": "TICKET-%06d" % serial,
             "messageEncoding": "iso-8859-1", "altText": "Ticket"},
            {"format": "PKBarcodeFormatPDF417", "message": "TICKET-%06d" % serial,
             "messageEncoding": "iso-8859-1"},
        ],
        "locations": [{"latitude": 52.52, "longitude": 13.405, "relevantText": "Near the venue"},
                      {"latitude": 48.137, "longitude": 11.575}],
        "semantics": {"seats": [{"seatSection": "North", "seatRow": "7", "seatNumber": "14",
                                 "seatType": "Adult"}]},
        "eventTicket": typical_fields(back_count),
    }


def source_texts():
    texts = ["Event ticket", "Organizer", "Logo text", "Ticket", "Near the venue", "North",
             "Upper", "Adult"]
    texts += ["Gate", "Seat", "Event", "Starts", "Venue", "Row", "Block", "Price", "Door",
              "Level", "Entry"]
    texts += ["Term %d" % i for i in range(30)]
    return texts


def strings_file(language, count):
    """Apple's layout: a comment line over every entry; escapes in some values."""
    texts = source_texts()
    lines = []
    for i in range(count):
        key = texts[i] if i < len(texts) else "Text %d" % i
        lines.append("/* Entry %d, shown on the pass */\n\"%s\" = \"%s: %s\\n(%d)\";\n"
                     % (i, key, language, key, i))
    return "".join(lines).encode("utf-8")


def write_zip(path_or_file, members):
    with zipfile.ZipFile(path_or_file, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, data in members:
            info = zipfile.ZipInfo(name, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            archive.writestr(info, data)


_pictures = None


def pictures():
    global _pictures
    if _pictures is None:
        _pictures = []
        for seed, (name, (width, height)) in enumerate(PICTURES.items()):
            for ratio in (1, 2, 3):
                suffix = ".png" if ratio == 1 else "@%dx.png" % ratio
                _pictures.append((name + suffix, png(width * ratio, height * ratio, seed)))
    return _pictures


def package(serial, back_count=8, string_count=50, languages=LANGUAGES, images=True):
    members = [("pass.json", json.dumps(pass_json(serial, back_count), indent=2).encode())]
    for language in languages:
        members.append(("%s.lproj/pass.strings" % language, strings_file(language, string_count)))
    if images:
        members += pictures()
    buffer = io.BytesIO()
    write_zip(buffer, members)
    return buffer.getvalue()


def back_fields_for(kib):
    """The number of back fields that brings pass.json to about kib KiB."""
    base = len(json.dumps(pass_json(0, 0), indent=2))
    one = len(json.dumps(pass_json(0, 1), indent=2)) - base
    return max(1, (kib * 1024 - base) // one)


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "workloads"
    os.makedirs(os.path.join(folder, "members"), exist_ok=True)
    write(folder, "typical.pkpass", package(0))
    write(folder, "bare.pkpass", package(0, languages=()))
    write(folder, "large.pkpass", package(0, back_fields_for(1024), 10000))
    members = [package(i + 1) for i in range(1000)]
    for i, data in enumerate(members):
        write(os.path.join(folder, "members"), "%04d.pkpass" % i, data)
    for count in (10, 100, 1000):
        buffer = io.BytesIO()
        write_zip(buffer, [("%04d.pkpass" % i, members[i]) for i in range(count)])
        write(folder, "bundle-%d.pkpasses" % count, buffer.getvalue())
    for kib in (64, 128, 256, 512, 1024):
        write(folder, "json-%d.pkpass" % kib, package(0, back_fields_for(kib), 50, images=False))
    for count in (1250, 2500, 5000, 10000, 20000):
        write(folder, "strings-%d.pkpass" % count, package(0, 8, count, images=False))


if __name__ == "__main__":
    main()
