#!/usr/bin/env python3
"""Holds the layers: app -> dialog -> registration -> registry, settings, common ->
platform. Every project include ("folder/file.h") of a source file must come from a
folder that the table below lets the file's folder include, and so must the system
headers of Windows and POSIX; an include that runs upward or sideways fails the run
with its file and line. The Windows headers are every header of the MinGW-w64 include
folder that is neither the C library's nor POSIX's; without that folder the check
cannot tell them and fails.

usage: include_check.py [--root DIR] [--mingw-include DIR]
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
# The dialog's form logic and the registration that it starts, which the switches start too.
FORM = ["dialog", "registration"]
MAY_INCLUDE = {
    "app/win32": ["app/win32"] + FORM + MODULES + INTERFACES + ["platform/win32"],
    "app/headless": ["app/headless"] + FORM + MODULES + INTERFACES,
    "app/msi_captions": (["app/msi_captions", "registration"] + MODULES + PORTABLE
                         + ["platform/portable/world"]),
    "dialog": FORM + MODULES + INTERFACES,
    "registration": ["registration"] + MODULES + INTERFACES,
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
# The headers of the C library, which every folder may include, are those of C23.
C_LIBRARY = {
    "assert.h", "complex.h", "ctype.h", "errno.h", "fenv.h", "float.h", "inttypes.h",
    "iso646.h", "limits.h", "locale.h", "math.h", "setjmp.h", "signal.h", "stdalign.h",
    "stdarg.h", "stdatomic.h", "stdbit.h", "stdbool.h", "stdckdint.h", "stddef.h",
    "stdint.h", "stdio.h", "stdlib.h", "stdnoreturn.h", "string.h", "tgmath.h", "threads.h",
    "time.h", "uchar.h", "wchar.h", "wctype.h",
}
# The headers of POSIX beyond the C library's, and those of Linux that the build uses;
# MinGW-w64 ships some of them too (unistd.h, sys/stat.h, pthread.h), which stay POSIX's.
POSIX_HEADERS = {
    "aio.h", "arpa/inet.h", "cpio.h", "dirent.h", "dlfcn.h", "fcntl.h", "fmtmsg.h",
    "fnmatch.h", "ftw.h", "glob.h", "grp.h", "iconv.h", "langinfo.h", "libgen.h",
    "monetary.h", "mqueue.h", "ndbm.h", "net/if.h", "netdb.h", "netinet/in.h",
    "netinet/tcp.h", "nl_types.h", "poll.h", "pthread.h", "pwd.h", "regex.h", "sched.h",
    "search.h", "semaphore.h", "spawn.h", "strings.h", "stropts.h", "sys/ipc.h",
    "sys/mman.h", "sys/msg.h", "sys/resource.h", "sys/select.h", "sys/sem.h", "sys/shm.h",
    "sys/socket.h", "sys/stat.h", "sys/statvfs.h", "sys/time.h", "sys/times.h",
    "sys/types.h", "sys/uio.h", "sys/un.h", "sys/utsname.h", "sys/wait.h", "sys/xattr.h",
    "syslog.h", "tar.h", "termios.h", "trace.h", "ulimit.h", "unistd.h", "utime.h",
    "utmpx.h", "wordexp.h",
}
WINDOWS_FOLDER = "platform/win32"
POSIX_FOLDER = "platform/portable/posix"
TOOLCHAIN = os.path.join(PROJECT, "cmake", "toolchain-mingw-x86_64.cmake")
SUFFIXES = (".cpp", ".h", ".rc", ".in")
INCLUDE = re.compile(r'^\s*#\s*include\s*("[^"]+"|<[^>]+>)')


def folder_of(path):
    """The longest folder of the table that holds the path, or None."""
    matches = [folder for folder in MAY_INCLUDE if path.startswith(folder + "/")]
    return max(matches, key=len) if matches else None


def mingw_include_folder():
    """The include folder below the root of the MinGW-w64 toolchain that the build uses."""
    with open(TOOLCHAIN, encoding="utf-8") as stream:
        match = re.search(r"set\(CMAKE_FIND_ROOT_PATH\s+([^\s)]+)", stream.read())
    return os.path.join(match.group(1), "include") if match else None


def windows_headers(folder):
    """Every header below the MinGW-w64 include folder, as an include names it, in lower
    case (Windows reads <Windows.h> as <windows.h>), but for the C library's and POSIX's."""
    headers = set()
    for parent, _, files in os.walk(folder, followlinks=True):
        for name in files:
            header = os.path.relpath(os.path.join(parent, name), folder).replace(os.sep, "/")
            headers.add(header.lower())
    return headers - C_LIBRARY - POSIX_HEADERS


def folder_of_include(include, windows):
    """The folder of the table that an include ("path" or <header>) comes from, or None."""
    name = include[1:-1]
    if include.startswith('"'):
        return folder_of(name)
    if name in POSIX_HEADERS:
        return POSIX_FOLDER
    return WINDOWS_FOLDER if name.lower() in windows else None


def upward_includes(root, path, windows):
    """(line number, included path, allowed folders) for each include the table forbids."""
    allowed = MAY_INCLUDE.get(folder_of(path), [])
    if allowed is None:
        return
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as stream:
        for number, line in enumerate(stream, 1):
            match = INCLUDE.match(line)
            # Includes of no folder of the table: generated headers and the C++ library.
            included = folder_of_include(match.group(1), windows) if match else None
            if included is not None and included not in allowed:
                yield number, match.group(1), allowed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=PROJECT)
    parser.add_argument("--mingw-include", default=mingw_include_folder())
    arguments = parser.parse_args()
    root = os.path.realpath(arguments.root)
    if not arguments.mingw_include or not os.path.isdir(arguments.mingw_include):
        print(f"includes: no MinGW-w64 include folder at {arguments.mingw_include}: without "
              "it the Windows headers are unknown (scripts/setup.sh installs it)",
              file=sys.stderr)
        return 2
    windows = windows_headers(arguments.mingw_include)
    files = list(project_files(root, SUFFIXES))
    faults = 0
    for path in files:
        for number, included, allowed in upward_includes(root, path, windows):
            faults += 1
            folder = folder_of(path)
            rule = (f"{folder}/ may include only {', '.join(name + '/' for name in allowed)}"
                    if folder else "its folder is in no layer of the table")
            print(f"{path}:{number}: includes {included}; {rule}")
    print(f"includes: {len(files)} files, {faults} against the layers")
    return 1 if faults or not files else 0


if __name__ == "__main__":
    sys.exit(main())
