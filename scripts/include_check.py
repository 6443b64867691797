#!/usr/bin/env python3
"""Holds the layers: app -> dialog -> registry, settings, common -> platform. Every
project include ("folder/file.h") of a source file must come from a folder that the
table below lets the file's folder include, and so must the system headers of Windows
and POSIX; an include that runs upward or sideways fails the run with its file and line.

usage: include_check.py [--root DIR]
"""

import argparse
import os
import re
import sys

from project_files import project_files

PROJECT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Folder -> the folders whose headers its files may include. A file or an include belongs
# to the longest folder of the table that its path starts with; "platform" alone is the
# interfaces, which every implementation and every module builds on.
MODULES = ["registry", "settings", "common"]
INTERFACES = ["platform"]
PORTABLE = INTERFACES + ["platform/portable"]
MAY_INCLUDE = {
    "app/win32": ["app/win32", "dialog"] + MODULES + INTERFACES + ["platform/win32"],
    "app/headless": ["app/headless", "dialog"] + MODULES + INTERFACES,
    "dialog": ["dialog"] + MODULES + INTERFACES,
    "registry": ["registry"] + INTERFACES,
    "settings": ["settings"] + INTERFACES,
    "common": ["common"] + INTERFACES,
    "platform": INTERFACES,
    "platform/win32": INTERFACES + ["platform/win32"],
    "platform/portable": PORTABLE,
    "platform/portable/posix": PORTABLE + ["platform/portable/posix"],
    "platform/portable/world": PORTABLE + ["platform/portable/world"],
    "benchmarks": None,  # None: anything
    "fuzz": None,
    "tests": None,
}
# The system's own headers that belong to one folder of the table: what includes them
# must be allowed that folder, so that Windows and POSIX calls stay where they belong.
SYSTEM_HEADERS = {
    "platform/win32": ["windows.h", "commctrl.h", "shellapi.h", "shlobj.h", "shlwapi.h"],
    "platform/portable/posix": ["fcntl.h", "iconv.h", "unistd.h", "sys/stat.h", "sys/xattr.h"],
}
HEADER_FOLDER = {name: folder for folder, names in SYSTEM_HEADERS.items() for name in names}
SUFFIXES = (".cpp", ".h", ".rc", ".in")
INCLUDE = re.compile(r'^\s*#\s*include\s*("[^"]+"|<[^>]+>)')


def folder_of(path):
    """The longest folder of the table that holds the path, or None."""
    matches = [folder for folder in MAY_INCLUDE if path.startswith(folder + "/")]
    return max(matches, key=len) if matches else None


def folder_of_include(include):
    """The folder of the table that an include ("path" or <header>) comes from, or None."""
    name = include[1:-1]
    return folder_of(name) if include.startswith('"') else HEADER_FOLDER.get(name)


def upward_includes(root, path):
    """(line number, included path, allowed folders) for each include the table forbids."""
    allowed = MAY_INCLUDE.get(folder_of(path), [])
    if allowed is None:
        return
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as stream:
        for number, line in enumerate(stream, 1):
            match = INCLUDE.match(line)
            # Includes of no folder of the table: generated headers and the C++ library.
            included = folder_of_include(match.group(1)) if match else None
            if included is not None and included not in allowed:
                yield number, match.group(1), allowed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=PROJECT)
    root = os.path.realpath(parser.parse_args().root)
    files = list(project_files(root, SUFFIXES))
    faults = 0
    for path in files:
        for number, included, allowed in upward_includes(root, path):
            faults += 1
            folder = folder_of(path)
            rule = (f"{folder}/ may include only {', '.join(name + '/' for name in allowed)}"
                    if folder else "its folder is in no layer of the table")
            print(f"{path}:{number}: includes {included}; {rule}")
    print(f"includes: {len(files)} files, {faults} against the layers")
    return 1 if faults or not files else 0


if __name__ == "__main__":
    sys.exit(main())
