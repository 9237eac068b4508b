"""The example applications of the reference's chapter "Using qxcore in an
application" (GApplication, Qt 5, Python) each run against qxcore-sim on a
private bus: they report, take the navigation focus the service asks for,
and end when the phone disconnects. An empty path leaves that example out
(no Qt, no typelib)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from harness import Session, main, program_args, start_sim  # noqa: E402

SCENARIO = os.path.join(os.path.dirname(__file__), "applications.scenario")


class Applications(unittest.TestCase):
    def run_app(self, argv, env=None):
        s = Session()
        self.addCleanup(s.close)
        s.env.update(env or {})
        sim = start_sim(s, SIM, "--script", SCENARIO, stdin=False)
        r = s.run(argv, timeout=30)
        out = r.stdout.decode(errors="replace")
        self.assertEqual(r.returncode, 0, out + r.stderr.decode(errors="replace"))
        self.assertIn("navi focus 2 taken", out)
        self.assertIn("phone disconnected", out)
        sim.wait_line("err", "qxcore-sim: end of commands")
        # Standard output has a reader thread of its own: wait for the line.
        sim.wait_line("out", '"method":"set_navi_focus"')

    def test_gapplication(self):
        self.run_app([GAPP])

    def test_qt5(self):
        if not QT:
            self.skipTest("built without Qt 5")
        self.run_app([QT])

    def test_python(self):
        if not TYPELIB_DIR:
            self.skipTest("built without the typelib")
        self.run_app(["/usr/bin/python3", PYTHON_APP],
                     {"GI_TYPELIB_PATH": TYPELIB_DIR, "LD_LIBRARY_PATH": LIBRARY_DIR})


if __name__ == "__main__":
    SIM, GAPP, QT, PYTHON_APP, TYPELIB_DIR, LIBRARY_DIR = program_args(
        "SIM", "GAPPLICATION", "QT5-OR-EMPTY", "PYTHON-APP", "TYPELIB-DIR-OR-EMPTY", "LIBRARY-DIR")
    main()
