#!/usr/bin/env python3
# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
"""Lists the public symbols that qdoc's index leaves undocumented; exits with 1 if there are any.

checkreference.py --index tessary.index --clang clang++ [--header H]... [--qml-header H]...
                  [--qmltypes F]... [--qmldir F]... -- COMPILER_FLAGS...

qdoc warns about broken documentation but not about a missing one. The declarations come from
clang's syntax tree of the installed headers (--header: classes, functions, enums, type aliases
and fields in namespace Tessary, public members only, nothing a macro such as Q_OBJECT
declares), their Q_PROPERTY and #define lines, the QML types files and the qmldir files; each
must have a documented entry in the index. A property's accessors are documented by the
property, a reimplementation by its base class, and a QML property's change signal by the
property. A qmldir type marked internal needs no page.

The pages must also tell no wrong headers: every "Header:" line names an installed header, and
the classes of --qml-header, the never-installed C++ side of a QML module, have no C++ page.
"""
import argparse
import collections
import html
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

DECLARATION_KINDS = {
    "CXXMethodDecl": "function", "CXXConstructorDecl": "function",
    "CXXDestructorDecl": "function", "FunctionDecl": "function",
    "EnumDecl": "enum", "TypedefDecl": "typedef", "TypeAliasDecl": "typedef",
    "FieldDecl": "variable", "VarDecl": "variable",
}


def documented_index(index_file):
    """Counts of documented entries by (kind, full name, parameter count) and the QML names."""
    tree = ElementTree.parse(index_file)
    documented = collections.Counter()
    properties = set()
    qml = set()
    accessors = []
    for element in tree.iter():
        fullname = element.get("fullname") or element.get("name")
        is_documented = element.get("documented") == "true"
        tag = element.tag
        if tag == "property" and is_documented:
            properties.add(fullname)
        if tag.startswith("qml") and is_documented:
            qml.add((tag, qml_name(element)))
        # qdoc writes QML methods and signals as functions marked by their meta attribute.
        if tag == "function" and element.get("meta") in ("qmlmethod", "qmlsignal"):
            if is_documented:
                qml.add((element.get("meta"), qml_name(element)))
            continue
        if tag == "function":
            meta = element.get("meta", "")
            if meta.startswith("macro"):
                if is_documented:
                    documented[("macro", element.get("name"), None)] += 1
                continue
            key = ("function", fullname, len(element.findall("parameter")))
            if is_documented:
                documented[key] += 1
            elif element.get("associated-property"):
                scope = fullname.rsplit("::", 1)[0]
                accessors.append((key, scope + "::" + element.get("associated-property")))
        elif tag in ("class", "struct", "enum", "typedef", "variable", "property", "namespace"):
            if is_documented:
                kind = "class" if tag == "struct" else tag
                documented[(kind, fullname, None)] += 1
    for key, property_name in accessors:
        if property_name in properties:
            documented[key] += 1
    return documented, qml


def qml_name(element):
    """The name of a QML entry: Type for a type, Type.member for its members."""
    if element.tag == "qmlclass":
        return element.get("name")
    return ".".join(element.get("fullname", element.get("name")).split(".")[-2:])


def syntax_tree(clang, headers, flags):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as source:
        for header in headers:
            source.write('#include "%s"\n' % header)
        source.flush()
        command = [clang, "-std=c++17", "-fsyntax-only", "-Xclang", "-ast-dump=json",
                   *flags, source.name]
        result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("checkreference.py: clang cannot read the headers:\n" + result.stderr)
    return json.loads(result.stdout)


def from_macro(node):
    location = node.get("loc", {})
    return "spellingLoc" in location or "expansionLoc" in location


def parameter_count(node):
    return sum(1 for child in node.get("inner", []) if child.get("kind") == "ParmVarDecl")


def declarations(node, scope, public, found):
    """Adds (kind, full name, parameter count) of the public declarations below node."""
    access = "public" if public else "private"
    for child in node.get("inner", []):
        kind = child.get("kind")
        if kind == "AccessSpecDecl":
            access = child.get("access")
            continue
        if access != "public" or child.get("isImplicit") or from_macro(child):
            continue
        # A reimplementation is documented by the class that declares the function.
        if kind == "CXXMethodDecl" and any(attribute.get("kind") == "OverrideAttr"
                                           for attribute in child.get("inner", [])):
            continue
        name = child.get("name")
        if kind == "NamespaceDecl" and name:
            declarations(child, scope + "::" + name, True, found)
        elif kind == "CXXRecordDecl" and name and child.get("completeDefinition"):
            if name.endswith("Private"):
                continue
            found.add(("class", scope + "::" + name, None))
            declarations(child, scope + "::" + name, child.get("tagUsed") != "class", found)
        elif kind in DECLARATION_KINDS and name:
            if child.get("explicitlyDeleted"):
                continue
            category = DECLARATION_KINDS[kind]
            count = parameter_count(child) if category == "function" else None
            found.add((category, scope + "::" + name, count, child.get("loc", {}).get("line")))
        elif kind == "FriendDecl":
            for friend in child.get("inner", []):
                if friend.get("kind") == "FunctionDecl" and not from_macro(friend):
                    found.add(("function", scope.rsplit("::", 1)[0] + "::" + friend["name"],
                               parameter_count(friend), None))


def header_symbols(headers):
    """The macros and Q_PROPERTY names the headers declare."""
    found = set()
    for header in headers:
        text = open(header, encoding="utf-8").read()
        for macro in re.findall(r"^\s*#\s*define\s+([A-Za-z_]\w*)", text, re.MULTILINE):
            found.add(("macro", macro, None))
        current_class = None
        for line in text.splitlines():
            match = re.match(r"\s*class\s+(?:[A-Z_]+\s+)?(\w+)\b[^;]*$", line)
            if match:
                current_class = match.group(1)
            match = re.search(r"Q_PROPERTY\((.*?)\s+(\w+)\s+(READ|MEMBER)\b", line)
            if match and current_class:
                found.add(("property", "Tessary::%s::%s" % (current_class, match.group(2)), None))
    return found


def qml_declarations(types_file):
    """The QML types and members of a qmltypes file, leaving out the C++ types it re-exports
    from private headers and the change signals of properties."""
    found = set()
    text = open(types_file, encoding="utf-8").read()
    for component in re.split(r"\n    Component \{", text)[1:]:
        file_match = re.search(r'^\s*file: "([^"]+)"', component, re.MULTILINE)
        exports = re.findall(r'"Tessary(?:\.\w+)*/(\w+) [0-9.]+"', component)
        if not exports or not file_match or file_match.group(1).endswith("_p.h"):
            continue
        qml_type = exports[0]
        found.add(("qmlclass", qml_type))
        notifiers = set(re.findall(r'notify: "(\w+)"', component))
        for kind, name in re.findall(r"\b(Property|Signal|Method) \{\s*name: \"(\w+)\"",
                                     component):
            if kind == "Signal" and name in notifiers:
                continue
            tag = {"Property": "qmlproperty", "Signal": "qmlsignal", "Method": "qmlmethod"}[kind]
            found.add((tag, qml_type + "." + name))
    return found


def qmldir_types(qmldir):
    """The types a qmldir file lists for applications: neither internal nor directives."""
    directives = {"module", "plugin", "optional", "classname", "typeinfo", "prefer",
                  "linktarget", "import", "depends", "designersupported", "internal"}
    found = set()
    internal = set()
    for line in open(qmldir, encoding="utf-8"):
        words = line.split()
        if words and words[0] == "singleton":
            words = words[1:]
        # Qt lists an internal type twice: with its version and after "internal".
        if len(words) == 3 and words[0] == "internal":
            internal.add(words[1])
        elif len(words) == 3 and words[0] not in directives and words[2].endswith(".qml"):
            found.add(words[0])
    return {("qmlclass", name) for name in found - internal}


def wrong_headers(reference_dir, installed):
    """The pages whose "Header:" line names a header that is not installed."""
    found = []
    for page in sorted(os.listdir(reference_dir)):
        if not page.endswith(".html"):
            continue
        text = open(os.path.join(reference_dir, page), encoding="utf-8").read()
        for row in re.findall(r"Header:(.*?)</tr>", text, re.DOTALL):
            include = html.unescape(re.sub(r"<[^>]*>", "", row))
            match = re.search(r"#include\s*<([^>]*)>", include)
            if not match or match.group(1) not in installed:
                found.append("%s (Header: %s)" % (page, " ".join(include.split())))
    return found


def qml_backing_pages(index_file, qml_headers):
    """The C++ classes of QML modules' backing headers that have a page of their own."""
    paths = {os.path.realpath(header) for header in qml_headers}
    return ["%s (C++ page of a QML type)" % element.get("fullname")
            for element in ElementTree.parse(index_file).iter("class")
            if element.get("filepath") and os.path.realpath(element.get("filepath")) in paths]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--index", required=True)
    parser.add_argument("--clang", required=True)
    parser.add_argument("--header", action="append", default=[])
    parser.add_argument("--qml-header", action="append", default=[])
    parser.add_argument("--qmltypes", action="append", default=[])
    parser.add_argument("--qmldir", action="append", default=[])
    parser.add_argument("flags", nargs="*")
    arguments = parser.parse_args()

    documented, qml = documented_index(arguments.index)
    tree = syntax_tree(arguments.clang, arguments.header, arguments.flags)
    found = set()
    for node in tree.get("inner", []):
        if node.get("kind") == "NamespaceDecl" and node.get("name") == "Tessary":
            declarations(node, "Tessary", True, found)
        elif node.get("kind") == "FunctionDecl":
            pass
    declared = collections.Counter(entry[:3] for entry in found)
    declared.update(header_symbols(arguments.header))

    missing = []
    for key, count in sorted(declared.items(), key=lambda item: str(item[0])):
        if documented[key] < count:
            kind, name, parameters = key
            what = kind if parameters is None else "%s with %d parameters" % (kind, parameters)
            missing.append("%s (%s)" % (name, what))
    for types_file in arguments.qmltypes:
        for tag, name in sorted(qml_declarations(types_file)):
            if (tag, name) not in qml:
                missing.append("%s (%s)" % (name, tag))
    for qmldir in arguments.qmldir:
        for tag, name in sorted(qmldir_types(qmldir)):
            if (tag, name) not in qml:
                missing.append("%s (qmldir type)" % name)
    installed = {"Tessary/" + os.path.basename(header) for header in arguments.header}
    wrong = wrong_headers(os.path.dirname(os.path.abspath(arguments.index)), installed)
    wrong += qml_backing_pages(arguments.index, arguments.qml_header)
    for line in missing:
        print("undocumented: " + line)
    for line in wrong:
        print("wrong header: " + line)
    return 1 if missing or wrong else 0


if __name__ == "__main__":
    sys.exit(main())
