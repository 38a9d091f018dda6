#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every room includes only from the rooms its CMake target links, and that the
Qt-free rooms include no Qt header.

Usage: include_rules.py SOURCE_DIR     check the tree, list every wrong include, exit 1 if any
       include_rules.py --self-test    check that wrong includes in a scratch tree are caught
"""
import pathlib
import re
import sys
import tempfile

# Room -> rooms it may include from (its own included). app/ may include anything.
ALLOWED = {
    "engine": {"engine"},
    "format": {"engine", "format"},
    "terminal": {"engine", "format", "terminal", "identity"},
    "settings": {"engine", "format", "settings", "identity"},
    "dialogs": {"engine", "format", "dialogs", "identity"},
    "console": {"engine", "format", "settings", "dialogs", "console", "identity"},
}
QT_FREE = {"engine", "format", "terminal"}
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}

QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ANGLED_QT = re.compile(r"^\s*#\s*include\s+<(Q[^>]*|q[a-z_]*\.h)>")


def line_faults(room, line):
    """The faults of one source line of a file in the given room."""
    quoted = QUOTED.match(line)
    if quoted:
        target = quoted.group(1).split("/")[0] if "/" in quoted.group(1) else room
        if target not in ALLOWED[room]:
            return [f'{room}/ may not include "{quoted.group(1)}"']
    if room in QT_FREE and ANGLED_QT.match(line):
        return [f"{room}/ is Qt-free but includes {line.strip()[len('#include'):].strip()}"]
    return []


def violations(root):
    root = pathlib.Path(root)
    found = []
    for room in sorted(ALLOWED):
        for path in sorted((root / room).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                for fault in line_faults(room, line):
                    found.append(f"{path.relative_to(root)}:{number}: {fault}")
    return found


def self_test():
    wrong = {
        "engine/A.cpp": '#include "format/ValueFormat.h"\n',
        "format/B.h": "#include <QString>\n",
        "terminal/C.cpp": '#include "settings/SettingsStore.h"\n',
        "settings/D.cpp": '#include "console/MainWindow.h"\n',
        "dialogs/E.cpp": '#  include "console/ConsoleLines.h"\n',
        "console/F.cpp": '#include "app/DeferredIconStyle.h"\n',
    }
    right = {
        "console/G.cpp": '#include "settings/SettingsStore.h"\n#include <QWidget>\n',
        "terminal/H.cpp": '#include "format/ValueFormat.h"\n#include <string>\n',
        "app/I.cpp": '#include "console/MainWindow.h"\n',
    }
    with tempfile.TemporaryDirectory() as scratch:
        for name, text in {**wrong, **right}.items():
            path = pathlib.Path(scratch, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        reported = {line.split(":")[0] for line in violations(scratch)}
    expected = set(wrong)
    if reported != expected:
        print(f"expected faults in {sorted(expected)}, reported {sorted(reported)}")
        return 1
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    found = violations(argv[1])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
