"""The examples of the reference's chapter "Testing your head unit", each
run as a user runs it, in a copy of the examples' directory: the pytest
test with the plugin's fixtures (found through the package's entry point,
not named on the command line), the unittest one, the python-dbusmock one
with the template, and the record-once, replay-in-CI script with --strict
and its JUnit report. tests/install/test_packages.py runs the same on the
installed packages.

    test_testing_chapter.py EXAMPLES HEADUNIT TOOLS-DIR PYTHON-PATH TEMPLATE
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from harness import main, program_args  # noqa: E402

PYTHON = "/usr/bin/python3"  # the system's, with PyGObject, pytest and dbusmock


def has_module(name, env):
    return subprocess.run([PYTHON, "-c", "import " + name], env=env,
                          capture_output=True).returncode == 0


class Chapter:
    """The chapter's examples, run from EXAMPLES with the head unit
    HEADUNIT; ENV puts the tools on PATH and the package on python3's path;
    TEMPLATE is the dbusmock template."""

    examples = headunit = template = None
    env = {}

    def run_chapter_example(self, argv, **env):
        work = tempfile.TemporaryDirectory(prefix="qxchapter-")
        self.addCleanup(work.cleanup)
        for name in os.listdir(self.examples):
            shutil.copy(os.path.join(self.examples, name), work.name)
        run_env = dict(self.env, HEADUNIT=self.headunit, PYTHONDONTWRITEBYTECODE="1", **env)
        run_env.pop("DBUS_SESSION_BUS_ADDRESS", None)  # never the machine's bus
        r = subprocess.run(argv, cwd=work.name, env=run_env, capture_output=True, timeout=150)
        out = r.stdout.decode(errors="replace") + r.stderr.decode(errors="replace")
        return r.returncode, out, work.name

    def test_pytest_with_the_fixtures(self):
        if not has_module("pytest", self.env):
            self.skipTest("no pytest")
        rc, out, _ = self.run_chapter_example([PYTHON, "-m", "pytest", "-v",
                                               "test_headunit.py"])
        self.assertEqual(rc, 0, out)
        print("testing chapter: pytest: %s" % out.strip().splitlines()[-1].strip("= "))
        self.assertRegex(out, r"plugins: .*qxcoresim", "registered by its entry point")
        self.assertIn("3 passed", out)

    def test_unittest(self):
        rc, out, _ = self.run_chapter_example([PYTHON, "-m", "unittest", "-v",
                                               "test_headunit_unittest"])
        self.assertEqual(rc, 0, out)
        self.assertIn("Ran 2 tests", out)

    def test_dbusmock_with_the_template(self):
        if not has_module("dbusmock", self.env):
            self.skipTest("no python-dbusmock")
        rc, out, _ = self.run_chapter_example([PYTHON, "-m", "unittest", "-v",
                                               "test_headunit_dbusmock"],
                                              QXCORE_TEMPLATE=self.template)
        self.assertEqual(rc, 0, out)
        self.assertIn("Ran 1 test", out)

    def test_record_once_replay_in_ci(self):
        rc, out, work = self.run_chapter_example(["sh", "-c", "./ci.sh record && ./ci.sh replay"])
        self.assertEqual(rc, 0, out)
        junit = open(os.path.join(work, "replay.xml")).read()
        self.assertRegex(junit, r'<testsuite [^>]*failures="0"')
        self.assertGreater(len(re.findall(r"<testcase ", junit)), 5, junit)
        with open(os.path.join(work, "replay.log")) as f:
            self.assertIn("no divergence", f.read())


class BuildTree(Chapter, unittest.TestCase):
    pass


if __name__ == "__main__":
    EXAMPLES, HEADUNIT, TOOLS, PYTHON_PATH, TEMPLATE = program_args(
        "EXAMPLES", "HEADUNIT", "TOOLS-DIR", "PYTHON-PATH", "TEMPLATE")
    BuildTree.examples, BuildTree.headunit, BuildTree.template = EXAMPLES, HEADUNIT, TEMPLATE
    BuildTree.env = dict(os.environ, PATH=TOOLS + os.pathsep + os.environ["PATH"],
                         PYTHONPATH=PYTHON_PATH)
    main()
