#!/usr/bin/env python3
"""Where the bytes of Install.exe go: the sizes of the sections that each input of the
link gives the program, read from the linker's map (-Wl,-Map) and summed by part.

Usage: link_map_parts.py MAP EXE. Prints one line a part, "<part>|<bytes>", the rest of the
file (headers, alignment, what no part claims) last, and exits non-zero when the map
holds no sections or claims more bytes than the file has.
"""
import os
import re
import sys
from collections import Counter

# The parts, first match wins; an input is the file name of an object, or "lib.a(member)".
PARTS = [
    ("the program's own code (dialog, modules, platform, WinMain)", r"\.ltrans\.o$"),
    ("its resources (icon, version, manifest)", r"\.res\)?$"),
    ("libstdc++: std::string, and the copy-on-write string of its exceptions",
     r"^libstdc\+\+\.a\((cow-)?string-inst\.o\)$"),
    ("libstdc++: the demangler of type names", r"^libstdc\+\+\.a\(cp-demangle\.o\)$"),
    ("libstdc++ and libgcc: exceptions, their unwinding, thread-safe statics",
     r"^(libstdc\+\+|libsupc\+\+|libgcc|libgcc_eh)\.a\("),
    ("MinGW's printf and floating-point formatting (libmingwex)", r"^libmingwex\.a\("),
    ("winpthread: the locks and thread-local storage of the C++ library (POSIX threads)",
     r"^libpthread\.a\("),
]
REST = "start-up code, the C runtime's rest, the import tables, headers and alignment"

SECTION = re.compile(r"^(\.[\w.$]+)(\s+0x[0-9a-f]+\s+0x[0-9a-f]+)?\s*$")
INPUT = re.compile(r"^ (\S+)\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")
INPUT_NAME_ONLY = re.compile(r"^ (\S+)$")
INPUT_CONTINUED = re.compile(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")


def input_sizes(lines):
    """Bytes that each input gives the program's loaded sections (not the debug ones).
    An input line names its section, address, size and source; a long section name stands
    on a line of its own, with the rest on the next."""
    sizes = Counter()
    section = None
    name_pending = False
    for line in lines:
        found = SECTION.match(line)
        if found:
            section = found.group(1)
            continue
        found = INPUT.match(line)
        fields = found.groups()[1:] if found else None
        if not found and name_pending:
            found = INPUT_CONTINUED.match(line)
            fields = found.groups() if found else None
        name_pending = bool(INPUT_NAME_ONLY.match(line))
        if not fields or section is None or section.startswith((".debug", ".zdebug", ".stab")):
            continue
        address, size, source = int(fields[0], 16), int(fields[1], 16), fields[2]
        if address:
            sizes[os.path.basename(source)] += size
    return sizes


def part_of(source):
    for part, pattern in PARTS:
        if re.search(pattern, source):
            return part
    return REST


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: link_map_parts.py MAP EXE")
    with open(sys.argv[1], encoding="utf-8", errors="replace") as map_file:
        lines = map_file.read().splitlines()
    first = next((i for i, line in enumerate(lines) if line.startswith(".text")), None)
    if first is None:
        sys.exit(f"link_map_parts: no .text section in {sys.argv[1]}")
    sizes = input_sizes(lines[first:])
    file_size = os.path.getsize(sys.argv[2])
    parts = Counter()
    for source, size in sizes.items():
        parts[part_of(source)] += size
    claimed = sum(size for part, size in parts.items() if part != REST)
    if not claimed or claimed > file_size:
        sys.exit(f"link_map_parts: the map claims {claimed} bytes of a {file_size}-byte file")
    for part, _ in PARTS:
        print(f"{part}|{parts[part]}")
    print(f"{REST}|{file_size - claimed}")
    print(f"Install.exe|{file_size}")


if __name__ == "__main__":
    main()
