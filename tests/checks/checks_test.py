#!/usr/bin/env python3
"""The house-rule checks of ./test catch what they are there for: the tidy run a long
function, a badly named class and settings that clang-tidy cannot parse; the format check
a line laid out against .clang-format. Each runs on planted files in a folder of its own,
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
        with open(os.path.join(self.folder, name), "w", encoding="utf-8") as stream:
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


if __name__ == "__main__":
    unittest.main(verbosity=2)
