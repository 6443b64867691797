#!/usr/bin/env python3
"""The house-rule checks of ./test catch what they are there for: the tidy run a long
function, a badly named class and settings that clang-tidy cannot parse; the format check
a line laid out against .clang-format; the include check a Windows header or an upward
include in the dialog, and a machine without the MinGW-w64 headers; the skipped tests'
line a test case skipped inside an executable or as a test of its own, and a log that
cannot be read. Each runs on planted files in a folder of its own,
with the project's own settings copied beside them.

usage: checks_test.py [TestCase...]
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
CLEAN_SOURCE = "// A file without findings.\nint Answer() { return 42; }\n"


def fixture(name):
    with open(os.path.join(FIXTURES, name), encoding="utf-8") as stream:
        return stream.read()


class PlantedProject:
    """A temporary project folder with the given files and the root's settings files."""

    def __init__(self, settings):
        self.folder = tempfile.mkdtemp(prefix="tolvex-checks-")
        for name in settings:
            shutil.copy(os.path.join(ROOT, name), self.folder)

    def add(self, name, text):
        path = os.path.join(self.folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as stream:
            stream.write(text)

    def run(self, script, *arguments):
        return subprocess.run([sys.executable, os.path.join(ROOT, "scripts", script), "--root",
                               self.folder, *arguments], capture_output=True, text=True)

    def remove(self):
        shutil.rmtree(self.folder)


class TidyCheckTest(unittest.TestCase):
    def tidy(self, name, text, settings=None):
        project = PlantedProject([".clang-tidy"])
        self.addCleanup(project.remove)
        project.add(name, text)
        if settings is not None:
            project.add(".clang-tidy", settings)
        entry = {"directory": project.folder, "file": name,
                 "arguments": ["c++", "-std=c++20", "-c", name]}
        project.add("compile_commands.json", json.dumps([entry]))
        result = project.run("tidy.py", project.folder)
        return result.returncode, result.stdout + result.stderr

    def test_reports_a_long_function_and_a_class_name(self):
        code, output = self.tidy("findings.cpp", fixture("findings.cpp.planted"))
        self.assertEqual(code, 1, output)
        self.assertRegex(output, r"findings\.cpp:\d+:\d+: .*'LongFunction'.*"
                                 r"\[readability-function-size")
        self.assertRegex(output, r"findings\.cpp:4:7: .*'bad_name'.*"
                                 r"\[readability-identifier-naming")
        self.assertIn("1 with findings", output)

    def test_passes_a_clean_file(self):
        code, output = self.tidy("clean.cpp", CLEAN_SOURCE)
        self.assertEqual(code, 0, output)
        self.assertIn("tidy: 1 files, 0 with findings, 0 with errors", output)

    def test_fails_on_settings_that_do_not_parse(self):
        # The settings as clang-format would rewrite them: no longer YAML.
        with open(os.path.join(ROOT, ".clang-tidy"), encoding="utf-8") as stream:
            formatted = subprocess.run(["clang-format", "--assume-filename=settings.cpp"],
                                       input=stream.read(), capture_output=True, text=True)
        code, output = self.tidy("clean.cpp", CLEAN_SOURCE, settings=formatted.stdout)
        self.assertEqual(code, 1, output)
        self.assertIn("Error parsing", output)
        self.assertIn("1 with errors of clang-tidy", output)


class FormatCheckTest(unittest.TestCase):
    def check(self, name, text):
        project = PlantedProject([".clang-format"])
        self.addCleanup(project.remove)
        project.add(name, text)
        result = project.run("format_check.py")
        return result.returncode, result.stdout + result.stderr

    def test_reports_a_misformatted_line(self):
        code, output = self.check("misformatted.cpp", fixture("misformatted.cpp.planted"))
        self.assertEqual(code, 1, output)
        self.assertRegex(output, r"misformatted\.cpp:3:\d+: error: code should be clang-formatted")
        self.assertIn("format: 1 files, 1 differ", output)

    def test_passes_a_formatted_file(self):
        code, output = self.check("clean.h", CLEAN_SOURCE)
        self.assertEqual(code, 0, output)
        self.assertIn("format: 1 files, 0 differ", output)


class IncludeCheckTest(unittest.TestCase):
    # Includes that every folder may use, and the Windows headers where they belong.
    CLEAN = {
        "dialog/fmain.cpp": '#include "dialog/fmain.h"\n#include <cstdio>\n#include <stdio.h>\n'
                            '#include <string>\n#include "registry/key_ops.h"\n',
        "platform/win32/named.cpp": "#include <windows.h>\n#include <OleAcc.h>\n",
        "platform/portable/posix/files.cpp": "#include <unistd.h>\n#include <sys/stat.h>\n",
    }

    def check(self, files, *arguments):
        project = PlantedProject([])
        self.addCleanup(project.remove)
        for name, text in files.items():
            project.add(name, text)
        result = project.run("include_check.py", *arguments)
        return result.returncode, result.stdout + result.stderr

    def test_reports_each_include_against_the_layers(self):
        for fault in ("<windowsx.h>", "<oleacc.h>", '"app/win32/win32_form.h"'):
            with self.subTest(fault=fault):
                files = dict(self.CLEAN)
                files["dialog/fmain.cpp"] += f"#include {fault}\n"
                code, output = self.check(files)
                self.assertEqual(code, 1, output)
                self.assertIn(f"dialog/fmain.cpp:6: includes {fault}; dialog/ may include only",
                              output)
                self.assertIn("3 files, 1 against the layers", output)

    def test_passes_includes_where_they_belong(self):
        code, output = self.check(self.CLEAN)
        self.assertEqual(code, 0, output)
        self.assertIn("includes: 3 files, 0 against the layers", output)

    def test_fails_without_the_mingw_headers(self):
        code, output = self.check(self.CLEAN, "--mingw-include", "/nonexistent/include")
        self.assertEqual(code, 2, output)
        self.assertIn("no MinGW-w64 include folder at /nonexistent/include", output)


class SkippedTestsTest(unittest.TestCase):
    def skipped(self, log_text=None, path=None):
        if path is None:
            folder = tempfile.mkdtemp(prefix="tolvex-checks-")
            self.addCleanup(shutil.rmtree, folder)
            path = os.path.join(folder, "LastTest.log")
            with open(path, "w", encoding="utf-8") as stream:
                stream.write(log_text)
        result = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "skipped_tests.py"),
                                 path], capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr

    def test_names_each_skip_with_its_place_and_reason(self):
        cases = {
            "ctest-executables.log.planted":
                "skipped: contract_tests: 1 test (win32_list_box_contract_test.cpp:16: "
                "no window can be made without a display)\n",
            "ctest-test-cases.log.planted": "skipped: A.Skips: 1 test (s.cpp:2: no reason at all)\n",
        }
        for name, expected in cases.items():
            with self.subTest(log=name):
                self.assertEqual(self.skipped(fixture(name)), (0, expected))

    def test_says_none_when_nothing_skipped(self):
        log = "".join(line for line in fixture("ctest-executables.log.planted").splitlines(True)
                      if "SKIPPED" not in line and "Skipped" not in line)
        self.assertEqual(self.skipped(log), (0, "skipped: none\n"))

    def test_fails_on_a_log_without_tests(self):
        for log, path, message in (("", None, "no test in the log"),
                                   (None, "/nonexistent/LastTest.log", "cannot read the test log")):
            with self.subTest(message=message):
                code, output = self.skipped(log, path)
                self.assertEqual(code, 2, output)
                self.assertIn(message, output)


if __name__ == "__main__":
    unittest.main(verbosity=2)
