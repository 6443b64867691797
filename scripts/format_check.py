#!/usr/bin/env python3
"""Checks that every C++ source file of the project (*.cpp, *.h; the build tree left
out) is laid out as the root .clang-format wants, and exits non-zero on any file that
differs, showing where. Only C++ files: the settings of clang-tidy, the CMake files and
the scripts are never given to clang-format.

usage: format_check.py [--root DIR]
"""

import argparse
import os
import subprocess
import sys

from project_files import project_files

PROJECT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

SUFFIXES = (".cpp", ".h")
SHOWN_LINES = 40


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=PROJECT)
    root = os.path.realpath(parser.parse_args().root)
    files = [os.path.join(root, name) for name in project_files(root, SUFFIXES)]
    result = subprocess.run(["clang-format", "--dry-run", "-Werror"] + files,
                            capture_output=True, text=True)
    report = (result.stdout + result.stderr).splitlines()
    if report:
        print("\n".join(report[:SHOWN_LINES]))
    differing = {line.split(":", 1)[0] for line in report if ": error: " in line}
    print(f"format: {len(files)} files, {len(differing)} differ from .clang-format")
    return 1 if result.returncode != 0 or differing or not files else 0


if __name__ == "__main__":
    sys.exit(main())
