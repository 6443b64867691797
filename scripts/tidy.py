#!/usr/bin/env python3
"""Runs clang-tidy with the checks of .clang-tidy over every source file of the project
that the given builds compile, and exits non-zero on any finding and on any error of
clang-tidy's own: a settings file that it cannot parse, a file that it cannot compile.

Each file is checked once, in the first build that compiles it; the Windows build's files
are checked as MinGW code, with the cross compiler's headers. A file whose preprocessed
text, compile command and settings are unchanged since its last clean check is skipped,
so that a second run costs little more than preprocessing.

usage: tidy.py [--root DIR] BUILD_DIR...
  --root DIR  the project whose files are checked (default: this script's project); its
              build/ folder holds the stamps of clean checks and is never checked itself
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time

PROJECT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

MINGW = "x86_64-w64-mingw32"

# What clang-tidy writes to its standard error when all went well: the counts of what it
# found and suppressed. Anything else there is an error of its own.
SUMMARY_LINE = re.compile(r"\d+ warnings? (and \d+ errors? )?generated\."
                          r"|\d+ errors? generated\."
                          r"|\d+ warnings? treated as errors?"
                          r"|Suppressed \d+ warnings? .*"
                          r"|Use -header-filter=.* to display errors from all non-system headers.*")
# The first line of a message: a place and a diagnostic, or clang-tidy's own "Error ...".
DIAGNOSTIC_START = re.compile(r"\S+:\d+:\d+: |Error ")
# A diagnostic of the compiler itself: the file did not compile.
COMPILER_ERROR = re.compile(r"^.*\berror: .*\[clang-diagnostic-error\]$", re.MULTILINE)


def compile_entries(root, build_dirs):
    """(file, build dir, entry) for each project source, first build first."""
    seen = set()
    for build_dir in build_dirs:
        database = os.path.join(build_dir, "compile_commands.json")
        with open(database, encoding="utf-8") as stream:
            for entry in json.load(stream):
                path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
                inside = path.startswith(root + os.sep)
                generated = path.startswith(os.path.join(root, "build") + os.sep)
                if inside and not generated and path not in seen:
                    seen.add(path)
                    yield path, build_dir, entry


def arguments(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def mingw_arguments(compiler):
    """The target and the C++ headers of the MinGW cross compiler, for clang-tidy."""
    listing = subprocess.run([compiler, "-E", "-x", "c++", "-", "-v"], input="",
                             capture_output=True, text=True).stderr
    lines = listing.splitlines()
    start = lines.index("#include <...> search starts here:") + 1
    end = lines.index("End of search list.")
    folders = [line.strip() for line in lines[start:end]]
    # The C++ library and the Windows headers; clang brings its own compiler headers.
    wanted = [folder for folder in folders
              if "/include/c++" in folder or folder.endswith(MINGW + "/include")]
    extra = ["--target=" + MINGW, "-nostdinc++"] + ["-isystem" + folder for folder in wanted]
    return ["--extra-arg=" + value for value in extra]


def preprocessed(entry):
    """The compiler's preprocessed output of the entry: its text and every header it reads."""
    args = arguments(entry)
    command = []
    skip = False
    for arg in args:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c" and arg != entry["file"]:
            command.append(arg)
    command += ["-E", entry["file"], "-o", "-"]
    result = subprocess.run(command, cwd=entry["directory"], capture_output=True)
    return result.stdout if result.returncode == 0 else None


def settings_of(root, path):
    """The text of every .clang-tidy that applies to the file, from its folder up to root."""
    texts = []
    folder = os.path.dirname(path)
    while folder.startswith(root):
        settings = os.path.join(folder, ".clang-tidy")
        if os.path.exists(settings):
            with open(settings, "rb") as stream:
                texts.append(stream.read())
        folder = os.path.dirname(folder)
    return b"\0".join(texts)


def cache_key(entry, settings):
    text = preprocessed(entry)
    if text is None:
        return None
    digest = hashlib.sha256(settings)
    digest.update(" ".join(arguments(entry)).encode())
    digest.update(text)
    return digest.hexdigest()


def own_errors(stdout, stderr):
    """clang-tidy's errors of its own: what its standard error holds beyond the counts of
    findings, and the compiler's errors among the diagnostics."""
    lines = [line for line in stderr.splitlines() if line and not SUMMARY_LINE.fullmatch(line)]
    lines += COMPILER_ERROR.findall(stdout)
    # clang-tidy reads its settings more than once and tells each time: each message once.
    blocks = []
    for line in lines:
        if not blocks or DIAGNOSTIC_START.match(line):
            blocks.append([])
        blocks[-1].append(line)
    return "\n".join("\n".join(block) for block in dict.fromkeys(map(tuple, blocks)))


def check(job):
    """(path, the findings or "", clang-tidy's own errors or "")."""
    path, build_dir, entry, settings, extra, cache = job
    key = cache_key(entry, settings)
    if key is not None and os.path.exists(os.path.join(cache, key)):
        return path, "", ""
    result = subprocess.run(["clang-tidy", "-p", build_dir, "--quiet", "--warnings-as-errors=*"]
                            + extra + [path], capture_output=True, text=True)
    errors = own_errors(result.stdout, result.stderr)
    # The diagnostics of a file that did not compile are its errors, not findings.
    findings = "" if COMPILER_ERROR.search(result.stdout) else result.stdout.strip()
    if result.returncode != 0 and not findings and not errors:
        errors = f"clang-tidy exited with {result.returncode} on {path}"
    if not findings and not errors and key is not None:
        open(os.path.join(cache, key), "w").close()
    return path, findings, errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=PROJECT)
    parser.add_argument("build_dirs", nargs="+")
    options = parser.parse_args()
    started = time.monotonic()
    root = os.path.realpath(options.root)
    cache = os.path.join(root, "build", "tidy-cache")
    os.makedirs(cache, exist_ok=True)
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True).stdout
    jobs = []
    mingw = {}
    for path, build_dir, entry in compile_entries(root, options.build_dirs):
        compiler = arguments(entry)[0]
        extra = []
        if MINGW in os.path.basename(compiler):
            if compiler not in mingw:
                mingw[compiler] = mingw_arguments(compiler)
            extra = mingw[compiler]
        jobs.append((path, build_dir, entry, settings_of(root, path) + version, extra, cache))
    with_findings = 0
    errors_seen = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
        for path, findings, errors in pool.map(check, jobs):
            if errors:
                errors_seen.setdefault(errors, []).append(path)
            if findings:
                with_findings += 1
                print(findings)
    # One settings error comes with every file: each error is shown once.
    for errors, paths in errors_seen.items():
        more = f" and {len(paths) - 1} more files" if len(paths) > 1 else ""
        print(f"clang-tidy error on {paths[0]}{more}:\n{errors}")
    with_errors = sum(len(paths) for paths in errors_seen.values())
    print(f"tidy: {len(jobs)} files, {with_findings} with findings, "
          f"{with_errors} with errors of clang-tidy, {time.monotonic() - started:.0f} s")
    return 1 if with_findings or with_errors or not jobs else 0


if __name__ == "__main__":
    sys.exit(main())
