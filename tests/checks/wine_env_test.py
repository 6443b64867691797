#!/usr/bin/env python3
"""The making of the Wine prefix (scripts/wine-env.sh) never fails in silence: with stand-ins
for wine, winepath and wineserver on the PATH, a first start of Wine that fails is shown
with what Wine said and tried once more; one that fails twice, a failed import of the font
names and a prefix whose folder cannot be made end the call with a non-zero status and a
line that says so.

usage: wine_env_test.py [TestCase...]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The stand-in for wine: wineboot fails the first $BOOT_FAILURES times, regedit fails when
# $REGEDIT_FAILS is set; each start of wineboot is counted in the file $BOOT_COUNT.
WINE_STUB = """#!/bin/sh
case "$1" in
wineboot)
    n=$(($(cat "$BOOT_COUNT" 2>/dev/null || echo 0) + 1))
    echo "$n" >"$BOOT_COUNT"
    if [ "$n" -le "$BOOT_FAILURES" ]; then
        echo "stub: could not start the prefix, try $n" >&2
        exit 3
    fi
    mkdir -p "$WINEPREFIX/drive_c"
    ;;
regedit)
    if [ -n "$REGEDIT_FAILS" ]; then
        echo "stub: regedit refused the file" >&2
        exit 4
    fi
    ;;
esac
"""


class WinePrefixTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tolvex-wine-env-")
        self.addCleanup(shutil.rmtree, self.folder)
        stubs = os.path.join(self.folder, "bin")
        os.mkdir(stubs)
        for name, text in (("wine", WINE_STUB), ("winepath", "#!/bin/sh\necho \"$2\"\n"),
                           ("wineserver", "#!/bin/sh\nexit 0\n")):
            path = os.path.join(stubs, name)
            with open(path, "w", encoding="utf-8") as stream:
                stream.write(text)
            os.chmod(path, 0o755)
        self.prefix = os.path.join(self.folder, "prefix")
        self.count = os.path.join(self.folder, "boots")
        self.environment = dict(os.environ, PATH=stubs + os.pathsep + os.environ["PATH"],
                                TOLVEX_WINEPREFIX=self.prefix, BOOT_COUNT=self.count,
                                BOOT_FAILURES="0", REGEDIT_FAILS="")

    def make_prefix(self, **variables):
        self.environment.update(variables)
        script = f'source "{ROOT}/scripts/wine-env.sh" && tolvex_wine_prefix'
        return subprocess.run(["bash", "-c", script], env=self.environment,
                              capture_output=True, text=True, timeout=60)

    def boots(self):
        with open(self.count, encoding="utf-8") as stream:
            return int(stream.read())

    def ready(self):
        return os.path.isfile(os.path.join(self.prefix, ".tolvex-ready"))

    def test_a_failed_first_start_is_shown_and_tried_once_more(self):
        run = self.make_prefix(BOOT_FAILURES="1")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.boots(), 2)
        self.assertTrue(self.ready())
        self.assertIn("wineboot --init failed in " + self.prefix + " (exit 3, try 1 of 2); "
                      "Wine said:\n    stub: could not start the prefix, try 1\n", run.stderr)
        self.assertNotIn("try 2", run.stderr)

    def test_two_failed_starts_end_the_call_with_what_wine_said(self):
        run = self.make_prefix(BOOT_FAILURES="2")
        self.assertEqual(run.returncode, 3, run.stderr)
        self.assertEqual(self.boots(), 2)
        self.assertFalse(self.ready())
        for line in ("(exit 3, try 1 of 2)", "stub: could not start the prefix, try 1",
                     "(exit 3, try 2 of 2)", "stub: could not start the prefix, try 2",
                     "wine-env: no Wine prefix in " + self.prefix + " (exit 3)"):
            self.assertIn(line, run.stderr)
        # The next call starts afresh.
        self.assertEqual(self.make_prefix(BOOT_FAILURES="0").returncode, 0)
        self.assertTrue(self.ready())

    def test_a_failed_import_of_the_font_names_ends_the_call(self):
        run = self.make_prefix(REGEDIT_FAILS="1")
        self.assertEqual(run.returncode, 4, run.stderr)
        self.assertFalse(self.ready())
        self.assertIn("regedit could not import the font names into " + self.prefix +
                      " (exit 4); Wine said:\n    stub: regedit refused the file\n", run.stderr)

    def test_a_prefix_below_a_file_ends_the_call(self):
        blocker = os.path.join(self.folder, "a file")
        with open(blocker, "w", encoding="utf-8"):
            pass
        self.prefix = os.path.join(blocker, "prefix")
        run = self.make_prefix(TOLVEX_WINEPREFIX=self.prefix)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("wine-env: no Wine prefix in " + self.prefix, run.stderr)

    def test_a_made_prefix_is_not_made_again(self):
        self.assertEqual(self.make_prefix().returncode, 0)
        run = self.make_prefix(BOOT_FAILURES="5")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.boots(), 1)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:], verbosity=1)
