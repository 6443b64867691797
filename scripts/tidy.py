#!/usr/bin/env python3
"""Runs clang-tidy with the checks of .clang-tidy over every source file of the project
that the given builds compile, and exits non-zero on any finding.

Each file is checked once, in the first build that compiles it; the Windows build's files
are checked as MinGW code, with the cross compiler's headers. A file whose preprocessed
text, compile command and checks are unchanged since its last clean check is skipped, so
that a second run costs little more than preprocessing.

usage: tidy.py BUILD_DIR...
"""

import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CACHE = os.path.join(ROOT, "build", "tidy-cache")
MINGW = "x86_64-w64-mingw32"


def compile_entries(build_dirs):
    """(file, build dir, entry) for each project source, first build first."""
    seen = set()
    for build_dir in build_dirs:
        database = os.path.join(build_dir, "compile_commands.json")
        with open(database, encoding="utf-8") as stream:
            for entry in json.load(stream):
                path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
                inside = path.startswith(ROOT + os.sep)
                generated = path.startswith(os.path.join(ROOT, "build") + os.sep)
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


def cache_key(entry, settings):
    text = preprocessed(entry)
    if text is None:
        return None
    digest = hashlib.sha256(settings)
    digest.update(" ".join(arguments(entry)).encode())
    digest.update(text)
    return digest.hexdigest()


def check(path, build_dir, entry, settings, extra):
    key = cache_key(entry, settings)
    if key is not None and os.path.exists(os.path.join(CACHE, key)):
        return path, 0, ""
    result = subprocess.run(["clang-tidy", "-p", build_dir, "--quiet", "--warnings-as-errors=*"]
                            + extra + [path], capture_output=True, text=True)
    if result.returncode == 0 and key is not None:
        open(os.path.join(CACHE, key), "w").close()
    return path, result.returncode, result.stdout


def main(build_dirs):
    os.makedirs(CACHE, exist_ok=True)
    with open(os.path.join(ROOT, ".clang-tidy"), "rb") as stream:
        settings = stream.read()
    settings += subprocess.run(["clang-tidy", "--version"], capture_output=True).stdout
    jobs = []
    mingw = {}
    for path, build_dir, entry in compile_entries(build_dirs):
        compiler = arguments(entry)[0]
        extra = []
        if MINGW in os.path.basename(compiler):
            if compiler not in mingw:
                mingw[compiler] = mingw_arguments(compiler)
            extra = mingw[compiler]
        jobs.append((path, build_dir, entry, settings, extra))
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
        for path, code, output in pool.map(lambda job: check(*job), jobs):
            if code != 0:
                failed += 1
                print(output.strip() or "clang-tidy failed on " + path)
    print(f"tidy: {len(jobs)} files, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
