#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every room includes only from the rooms its CMake target links, and that the
Qt-free rooms include no Qt header.

Usage: include_rules.py LINKS SOURCE_DIR   check the tree, list every wrong include, exit 1 if any
       include_rules.py --self-test        check that wrong includes in a scratch tree are caught

LINKS is the file CMake writes at configure time, a line a room:
    ROOM:ROOMS ITS TARGET LINKS:ROOMS IT PASSES ON TO THE TARGETS THAT LINK IT
A room may include from itself, from the rooms it links, and from those that they pass on.
Rooms CMake did not build (the window's in a build without it) are not checked.
"""
import pathlib
import re
import sys
import tempfile

QT_FREE = {"engine", "format", "terminal"}
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}

QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ANGLED_QT = re.compile(r"^\s*#\s*include\s+<(Q[^>]*|q[a-z_]*\.h)>")


def read_links(path):
    """Room -> (rooms its target links, rooms it passes on)."""
    links = {}
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        room, linked, passed = line.split(":")
        links[room] = (set(linked.split()), set(passed.split()))
    return links


def allowed_rooms(links):
    """Room -> rooms it may include from."""

    def usable(room):
        found = {room}
        for passed in links.get(room, (set(), set()))[1]:
            found |= usable(passed)
        return found

    allowed = {}
    for room, (linked, _) in links.items():
        allowed[room] = {room}.union(*(usable(other) for other in linked))
    return allowed


def line_faults(room, allowed, line):
    """The faults of one source line of a file in the given room."""
    quoted = QUOTED.match(line)
    if quoted:
        target = quoted.group(1).split("/")[0] if "/" in quoted.group(1) else room
        if target not in allowed:
            return [f'{room}/ may not include "{quoted.group(1)}"']
    if room in QT_FREE and ANGLED_QT.match(line):
        return [f"{room}/ is Qt-free but includes {line.strip()[len('#include'):].strip()}"]
    return []


def violations(links, root):
    root = pathlib.Path(root)
    found = []
    for room, allowed in sorted(allowed_rooms(links).items()):
        for path in sorted((root / room).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                for fault in line_faults(room, allowed, line):
                    found.append(f"{path.relative_to(root)}:{number}: {fault}")
    return found


def self_test():
    links = (
        "engine::\n"
        "format:engine:engine\n"
        "terminal:format:format\n"
        "settings:identity:identity\n"
        "dialogs:format identity:format identity\n"
        "console:format dialogs settings:format dialogs settings\n"
        "identity::\n"
    )
    wrong = {
        "engine/A.cpp": '#include "format/ValueFormat.h"\n',
        "format/B.h": "#include <QString>\n",
        "terminal/C.cpp": '#include "settings/SettingsStore.h"\n',
        "settings/D.cpp": '#include "console/MainWindow.h"\n',
        "dialogs/E.cpp": '#  include "console/ConsoleLines.h"\n',
        "console/F.cpp": '#include "app/DeferredIconStyle.h"\n',
        "terminal/J.cpp": '#include "identity/Identity.h"\n',
    }
    right = {
        "console/G.cpp": '#include "settings/SettingsStore.h"\n#include <QWidget>\n',
        "console/K.cpp": '#include "engine/Engine.h"\n#include "identity/Identity.h"\n',
        "terminal/H.cpp": '#include "format/ValueFormat.h"\n#include <string>\n',
        "app/I.cpp": '#include "console/MainWindow.h"\n',
    }
    with tempfile.TemporaryDirectory() as scratch:
        links_file = pathlib.Path(scratch, "room-links.txt")
        links_file.write_text(links)
        for name, text in {**wrong, **right}.items():
            path = pathlib.Path(scratch, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        reported = {line.split(":")[0] for line in violations(read_links(links_file), scratch)}
    expected = set(wrong)
    if reported != expected:
        print(f"expected faults in {sorted(expected)}, reported {sorted(reported)}")
        return 1
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    found = violations(read_links(argv[1]), argv[2])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
