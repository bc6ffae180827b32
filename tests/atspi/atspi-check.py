#!/usr/bin/python3
# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
"""Reads tessary-viewer through AT-SPI, as a screen reader does, and drives it by keyboard.

atspi-check.py tree                   prints the viewer's tree once it shows a card or a list
atspi-check.py keys KEY...            presses the keys one by one, printing the tree after each
atspi-check.py expect FILE            presses keys and checks the tree as FILE says: lines
                                      "key NAME", "type TEXT", "has ROLE: NAME",
                                      "lacks ROLE: NAME",
                                      "focused ROLE: NAME" and "count ROLE N"; exits with 1
                                      on the first failure

Keys go through AT-SPI's keyboard event generator (XTest), never as mouse events.
"""
import sys
import time

import pyatspi

APP = "tessary-viewer"
KEYSYMS = {"Escape": 0xFF1B, "Return": 0xFF0D, "Down": 0xFF54, "Up": 0xFF52, "Left": 0xFF51,
           "Right": 0xFF53, "Delete": 0xFFFF, "Tab": 0xFF09, "space": 0x20}


def application(timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APP and app.childCount > 0:
                return app
        time.sleep(0.2)
    sys.exit("atspi-check: no %s on the accessibility bus" % APP)


def lines(node, depth=0, out=None):
    out = [] if out is None else out
    try:
        role, name, count = node.getRoleName(), node.name, node.childCount
        state = node.getState()
        showing = state.contains(pyatspi.STATE_SHOWING)
        focused = state.contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return out
    if depth > 0 and not showing:
        return out
    out.append("%s%s: %s%s" % ("  " * depth, role, " ".join(name.split()),
                               " [focused]" if focused else ""))
    for i in range(count):
        child = node.getChildAtIndex(i)
        if child is not None:
            lines(child, depth + 1, out)
    return out


def tree(app):
    # Let the viewer settle after the last change.
    time.sleep(0.8)
    return lines(app)


def plain(line):
    return line.strip().removesuffix(" [focused]")


# The X key code of the left Control key in the server's standard keyboard map.
CONTROL = 37


def press(key):
    """Presses a key by name, a character, or "ctrl+" and either, as a user does."""
    control = key.startswith("ctrl+")
    name = key[len("ctrl+"):] if control else key
    keysym = KEYSYMS.get(name, ord(name[0]) if len(name) == 1 else None)
    if keysym is None:
        sys.exit("atspi-check: unknown key %s" % key)
    if control:
        pyatspi.Registry.generateKeyboardEvent(CONTROL, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    if control:
        pyatspi.Registry.generateKeyboardEvent(CONTROL, None, pyatspi.KEY_RELEASE)


def wait_for(app, test, timeout=10):
    deadline = time.time() + timeout
    shown = tree(app)
    while not test(shown) and time.time() < deadline:
        shown = tree(app)
    return shown


def expect(app, script):
    for number, line in enumerate(open(script, encoding="utf-8"), 1):
        line = line.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        verb, _, rest = line.partition(" ")
        if verb == "key":
            press(rest)
            print("# key", rest)
            continue
        if verb == "type":
            for character in rest:
                press(character)
            print("# type", rest)
            continue
        if verb == "count":
            role, _, count = rest.rpartition(" ")
            test = lambda shown: sum(1 for l in shown if l.strip().startswith(role + ":")) == int(count)
        elif verb == "has":
            test = lambda shown: any(plain(l) == rest for l in shown)
        elif verb == "lacks":
            test = lambda shown: all(plain(l) != rest for l in shown)
        elif verb == "focused":
            test = lambda shown: any(l.strip() == rest + " [focused]" for l in shown)
        else:
            sys.exit("%s:%d: unknown check %s" % (script, number, verb))
        shown = wait_for(app, test)
        if not test(shown):
            print("\n".join(shown))
            print("FAIL %s:%d: %s" % (script, number, line))
            return 1
        print("ok", line)
    print("\n".join(tree(app)))
    return 0


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "tree"
    app = application()
    if command == "tree":
        print("\n".join(wait_for(app, lambda shown: len(shown) > 2)))
        return 0
    if command == "keys":
        for key in sys.argv[2:]:
            press(key)
            print("# key", key)
            print("\n".join(tree(app)))
        return 0
    if command == "expect":
        wait_for(app, lambda shown: len(shown) > 2)
        return expect(app, sys.argv[2])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
