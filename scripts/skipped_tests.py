#!/usr/bin/env python3
"""The tests that a CTest run skipped, from its log (Testing/Temporary/LastTest.log), in
one line for the summary of ./test. A test that CTest runs as a whole executable, as the
windows preset does, passes when a test case inside it skips; the case's own "Skipped"
lines in the output tell it. Prints "skipped: none" when nothing skipped; fails with a
message when the log cannot be read or holds no test.

usage: skipped_tests.py LOG
"""

import os
import re
import sys

TEST = re.compile(r"^\d+/\d+ Test: (.+)$")
# GoogleTest's line before a skip's message, and its count at the end of a run.
SKIP = re.compile(r"^(.+):(\d+): Skipped$")
COUNT = re.compile(r"^\[  SKIPPED \] (\d+) tests?[.,]")


def skips_by_test(lines):
    """Test name -> (number of cases skipped, their places and reasons). A test that ran
    twice keeps its last run."""
    skips = {}
    name = None
    for index, line in enumerate(lines):
        test = TEST.match(line)
        if test:
            name = test.group(1)
            skips[name] = [0, []]
        elif name is None:
            continue
        elif skip := SKIP.match(line):
            reason = lines[index + 1] if index + 1 < len(lines) else ""
            skips[name][1].append(f"{os.path.basename(skip.group(1))}:{skip.group(2)}: {reason}")
        elif count := COUNT.match(line):
            skips[name][0] = int(count.group(1))
    return skips


def summary(skips):
    parts = []
    for name, (count, reasons) in skips.items():
        count = max(count, len(reasons))
        if count > 0:
            plural = "s" if count > 1 else ""
            parts.append(f"{name}: {count} test{plural} ({'; '.join(reasons)})")
    return "skipped: " + (", ".join(parts) if parts else "none")


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        with open(sys.argv[1], encoding="utf-8", errors="replace") as stream:
            lines = stream.read().splitlines()
    except OSError as error:
        print(f"skipped: cannot read the test log: {error}", file=sys.stderr)
        return 2
    skips = skips_by_test(lines)
    if not skips:
        print(f"skipped: no test in the log {sys.argv[1]}", file=sys.stderr)
        return 2
    print(summary(skips))
    return 0


if __name__ == "__main__":
    sys.exit(main())
