"""The Python test helper qxcoresim as a head-unit team would use it:
examples/headunit.c against the helper's simulator, its calls asserted and
its events driven through the control interface; the application handle
(its own environment, its lines awaited, its exit status); the assertions
and what their failures show; a scenario in the context manager; refusals
and timeouts as exceptions, control calls to a stopped simulator bounded;
every process gone after a failure inside the helper."""
import glob
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from harness import WAIT, main, program_args, target

SIM_PATH, HEADUNIT_PATH, SCENARIOS, PYTHON_DIR, DIST_INFO_DIR = program_args(
    "SIM", "HEADUNIT", "SCENARIOS", "PYTHON_DIR", "DIST_INFO_DIR")
# Cross builds: both programs behind the build's emulator.
SIM, HEADUNIT = target([SIM_PATH]), target([HEADUNIT_PATH])
sys.path.insert(0, PYTHON_DIR)
import qxcoresim  # noqa: E402


def gone(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return True
    return False


class HeadUnit(qxcoresim.SimTestCase):
    sim_program = SIM

    def start_headunit(self):
        hu = self.spawn(HEADUNIT + ["--seconds", "60"], stdout=subprocess.PIPE)
        # Its first request comes after it attached and wired its callbacks.
        call = self.sim.wait_for_call("set_bt_info")
        self.assertEqual(call["args"], {"BTAddress": "F0:99:B6:12:34:56",
                                        "pairingMethod": [1, 2], "pairingMethodLen": 2})
        return hu

    def test_announces_itself_and_reacts(self):
        hu = self.start_headunit()
        for method, args in [("kiv_set_call_avail", {"callAvailable": True}),
                             ("report_driving_status_data", {"drivingStatus": 0}),
                             ("report_night_mode_data", {"night_mode": False}),
                             ("set_video_focus", {"focus_mode": 1, "unsolicited": True})]:
            with self.subTest(method=method):
                self.assertEqual(self.sim.wait_for_call(method)["args"], args)

        self.sim.emit_signal("navi_focus_cb", 3)
        self.assertEqual(self.sim.wait_for_call("set_navi_focus")["args"], {"type": 3})
        self.sim.emit_signal("bt_on_pair_req_cb", "AA:BB:CC:DD:EE:FF", 2)
        self.assertEqual(self.sim.wait_for_call("bt_on_ready_for_pair")["args"],
                         {"alreadyPaired": False})
        self.assertEqual(self.sim.wait_for_call("send_bt_auth_data")["args"],
                         {"authData": "<redacted, 6 bytes>", "pairingMethod": 2},
                         "the secret stays out of the log")
        self.sim.emit_phone_status({"header_value": 4, "entries": [
            {"value1": 1, "text1": "+4930123", "text2": "Alice"}]})
        self.assertEqual(self.sim.wait_for_call("report_phone_action")["args"],
                         {"caller_number": "+4930123", "caller_id": "Alice", "action": 1})

        self.sim.emit_signal("usb_connect_status_cb", 0)
        out, _ = hu.communicate(timeout=WAIT)
        self.assertEqual(hu.returncode, 0, out.decode())
        self.assertIn(b"done:", out)
        last = self.sim.wait_for_call("set_video_focus")
        self.assertEqual(last["args"], {"focus_mode": 0, "unsolicited": True}, "focus released")
        times = [c["time"] for c in self.sim.calls()]
        self.assertEqual(times, sorted(times), "calls in the order of their times")
        print("helper: %d calls of the head unit, %d location reports"
              % (len(times), len(self.sim.calls("report_location_data"))))

    def test_failure_answers_after_reset(self):
        self.assertEqual(self.sim.calls(), [], "the log is reset before each test")
        self.sim.set_result("kiv_report_night_mode", 3)
        hu = self.start_headunit()
        self.assertEqual(self.sim.wait_for_call("report_night_mode_data")["kiv_result"], 3)
        self.sim.emit_signal("usb_connect_status_cb", 0)
        out, _ = hu.communicate(timeout=WAIT)
        self.assertEqual(hu.returncode, 1, "the head unit saw the failure")
        self.assertIn(b"night mode FAILED", out)

    def test_refusals_and_timeouts(self):
        for call in (lambda: self.sim.set_result("no_such_method", 1),
                     lambda: self.sim.set_result("set_navi_focus", 1),
                     lambda: self.sim.emit_signal("no_such_cb", 1),
                     lambda: self.sim.emit_phone_status("[{")):
            with self.assertRaises(qxcoresim.SimError) as e:
                call()
            self.assertEqual(e.exception.name, "org.freedesktop.DBus.Error.InvalidArgs")
        with self.assertRaises(qxcoresim.SimTimeout):
            self.sim.wait_for_call("set_navi_focus", timeout=0.2)
        self.assertTrue(issubclass(qxcoresim.SimTimeout, AssertionError), "a test failure")


    def test_spawn_with_its_own_environment(self):
        p = self.spawn(["/bin/sh", "-c", 'echo "$QX_OWN $DBUS_SESSION_BUS_ADDRESS"'],
                       env={"QX_OWN": "own", "PATH": os.environ["PATH"]}, stdout=subprocess.PIPE)
        out, _ = p.communicate(timeout=WAIT)
        self.assertEqual(out.decode().split(), ["own", self.sim.address], "env and the bus")

    def test_application_handle(self):
        hu = self.start_app(HEADUNIT + ["--seconds", "60"], env=dict(os.environ, NO_COLOR="1"))
        self.assertEqual(hu.wait_for_line(r"attached$", "stdout"), "headunit: attached")
        self.sim.emit_signal("navi_focus_cb", 3)
        hu.wait_for_line("navigation focus requested: 3")  # either stream
        with self.assertRaises(qxcoresim.SimTimeout) as e:
            hu.wait_for_line("no such line", "stdout", timeout=0.2)
        self.assertIn("headunit: attached", str(e.exception), "the lines seen")
        self.assertEqual(hu.stop(), 0, "SIGTERM: the head unit ends cleanly")
        self.assertRegex(hu.stdout[-1], r"^headunit: done: ", "its output read to the end")

        ended = qxcoresim.App(["/bin/sh", "-c", "echo one; echo two >&2; exit 3"])
        self.assertEqual(ended.wait_for_line("^two$", "stderr"), "two")
        with self.assertRaises(qxcoresim.SimTimeout) as e:
            ended.wait_for_line("two", "stdout", timeout=WAIT)  # fails at the end of it
        self.assertIn("before the end of its output", str(e.exception))
        self.assertEqual(ended.wait(), 3)
        deaf = qxcoresim.App(["/bin/sh", "-c",
                              "trap '' TERM; echo ready; while :; do sleep 1; done"])
        deaf.wait_for_line("^ready$", "stdout")
        self.assertEqual(deaf.stop(timeout=0.5), -signal.SIGKILL, "killed after SIGTERM")
        self.assertFalse(deaf.running())

    def test_assertions_show_what_was_seen(self):
        hu = self.start_app(HEADUNIT + ["--seconds", "60"])
        call = self.sim.assert_called("set_bt_info", {"BTAddress": "F0:99:B6:12:34:56",
                                                      "pairingMethod": [1, 2],
                                                      "pairingMethodLen": 2})
        self.assertIn("time", call)
        self.assertEqual(len(self.sim.assert_calls_in_order(
            ["set_bt_info", ("set_video_focus", {"focus_mode": 1, "unsolicited": True})])), 2)
        self.sim.assert_not_called("set_navi_focus")
        failures = [
            (lambda: self.sim.assert_called("set_bt_info", {"BTAddress": "x"}, timeout=0.2),
             'no call of set_bt_info with {"BTAddress": "x"}'),
            (lambda: self.sim.assert_not_called("set_bt_info"), "1 call(s) of set_bt_info"),
            (lambda: self.sim.assert_calls_in_order(["set_video_focus", "set_bt_info"],
                                                    timeout=0.2),
             "matched 1 of 2, then no set_bt_info"),
        ]
        for check, message in failures:
            with self.subTest(message=message), self.assertRaises(AssertionError) as e:
                check()
            self.assertIn(message, str(e.exception))
            self.assertIn('set_bt_info {"BTAddress": "F0:99:B6:12:34:56"', str(e.exception),
                          "the calls of the method seen")
            self.assertRegex(str(e.exception),
                             r"all calls seen \(\d+\):\n  (\(\d+ before\)|set_bt_info )",
                             "and the others")
        self.assertEqual(hu.stop(), 0)


def stopped(pid):
    """Whether every thread of PID is stopped (state T in its stat)."""
    states = []
    for stat in glob.glob("/proc/%d/task/*/stat" % pid):
        try:
            states.append(open(stat).read().rsplit(")", 1)[1].split()[0])
        except (OSError, IndexError):
            pass
    return bool(states) and all(s == "T" for s in states)


# The plugin's fixtures across tests: the application stopped after its
# test, the sim reset before each and started again after one ended it.
PLUGIN_TESTS = """
import os
HEADUNIT = os.environ["HEADUNIT"].split()


def test_app_left_running(qxcore_sim, qxcore_app):
    qxcore_sim.set_result("report_night_mode_data", 3)
    qxcore_app(HEADUNIT + ["--seconds", "60"])
    assert qxcore_sim.assert_called("report_night_mode_data")["kiv_result"] == 3


def test_reset_and_quit(qxcore_sim, qxcore_bus):
    assert qxcore_sim.calls() == [], "the last test's app is stopped, the log reset"
    assert qxcore_sim.address == qxcore_bus.address
    assert qxcore_sim.quit() == 0


def test_started_again(qxcore_sim, qxcore_app):
    assert qxcore_sim.running()
    qxcore_app(HEADUNIT + ["--seconds", "60"])
    assert qxcore_sim.assert_called("report_night_mode_data")["kiv_result"] == 0
"""


class PytestPlugin(unittest.TestCase):
    def test_fixtures_across_tests(self):
        if subprocess.run([sys.executable, "-c", "import pytest"]).returncode != 0:
            self.skipTest("no pytest")
        if len(SIM) > 1:
            self.skipTest("the simulator runs behind an emulator")
        work = tempfile.TemporaryDirectory(prefix="qxplugin-")
        self.addCleanup(work.cleanup)
        with open(os.path.join(work.name, "test_plugin.py"), "w") as f:
            f.write(PLUGIN_TESTS)
        env = dict(os.environ, HEADUNIT=" ".join(HEADUNIT),
                   PYTHONPATH=os.pathsep.join([PYTHON_DIR, DIST_INFO_DIR]))
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        r = subprocess.run([sys.executable, "-m", "pytest", "-v", "-p", "no:cacheprovider",
                            "--qxcore-sim", SIM[0], "test_plugin.py"], cwd=work.name, env=env,
                           capture_output=True, timeout=WAIT * 4)
        out = r.stdout.decode(errors="replace") + r.stderr.decode(errors="replace")
        self.assertEqual(r.returncode, 0, out)
        self.assertIn("3 passed", out)


class ContextManager(unittest.TestCase):
    def test_control_calls_to_a_stopped_sim_are_bounded(self):
        with qxcoresim.Sim(SIM, control_timeout=0.5) as sim:
            os.kill(sim.pid, signal.SIGSTOP)
            try:
                deadline = time.monotonic() + WAIT
                while not stopped(sim.pid):
                    self.assertLess(time.monotonic(), deadline, "qxcore-sim stopped")
                    time.sleep(0.01)
                for name, call in [
                        ("the default bound", lambda: sim.set_result("set_navi_focus", 0)),
                        ("timeout=", lambda: sim.emit_signal_text("navi_focus_cb", "(1,)",
                                                                  timeout=0.2)),
                        ("wait_for_call", lambda: sim.wait_for_call("set_bt_info", 0.2))]:
                    with self.subTest(name):
                        start = time.monotonic()
                        with self.assertRaises(qxcoresim.SimTimeout) as e:
                            call()
                        self.assertLess(time.monotonic() - start, WAIT, "well before the bound")
                        self.assertIn("no answer from qxcore-sim", str(e.exception))
            finally:
                os.kill(sim.pid, signal.SIGCONT)
            sim.reset()  # answered again once it runs
        self.assertIsNotNone(sim._app.returncode, "reaped")


    def test_scenario(self):
        with qxcoresim.Sim(SIM, scenario=os.path.join(SCENARIOS, "incoming-call.scenario")) as sim:
            hu = sim.spawn(HEADUNIT + ["--seconds", "60"], stdout=subprocess.PIPE)
            self.assertEqual(sim.wait_for_call("report_phone_action")["args"],
                             {"caller_number": "+49301234567", "caller_id": "Alice Example",
                              "action": 1}, "the head unit accepts the scenario's call")
            out, _ = hu.communicate(timeout=WAIT)
            self.assertEqual(hu.returncode, 0, "the scenario unplugs the phone: %s" % out)

    def test_cleanup_after_failure(self):
        pids = []
        with self.assertRaises(RuntimeError):
            with qxcoresim.Sim(SIM) as sim:
                hu = sim.spawn(HEADUNIT + ["--seconds", "60"], stdout=subprocess.DEVNULL)
                sim.wait_for_call("set_bt_info")
                pids = [sim.bus.pid, sim.pid, hu.pid]
                raise RuntimeError("a failing test")
        self.assertEqual(len(pids), 3)
        self.assertEqual([p for p in pids if not gone(p)], [], "bus, sim and head unit stopped")
        with self.assertRaises(qxcoresim.SimError):
            qxcoresim.Sim(SIM, args=["--bogus"]).start()
        self.assertEqual(qxcoresim._live, set(), "a failed start leaves nothing running")


if __name__ == "__main__":
    main()
