"""Every command of qxcore-cli that waits on the bus gives up after its
--timeout: against a core service that does not answer a request, and
against a core service and a dbus-daemon stopped with SIGSTOP, each says
"timeout" in one line on standard error, prints no kiv_result and nothing
else of its own, and exits with 3. Without --timeout a send gives up too,
after the documented 25 s (the "default" part, run on its own for its
length)."""
import glob
import json
import os
import signal
import subprocess
import time

from figure import figure
from harness import WAIT, BusTest, main, program_args, start_sim, target

DEFAULT_TIMEOUT = 25.0


def stop(pid):
    """SIGSTOP, and wait until every thread of the process has stopped."""
    os.kill(pid, signal.SIGSTOP)
    deadline = time.monotonic() + WAIT
    while True:
        states = []
        for stat in glob.glob("/proc/%d/task/*/stat" % pid):
            try:
                with open(stat) as f:
                    states.append(f.read().rsplit(")", 1)[1].split()[0])
            except (OSError, IndexError):
                pass  # a thread that ended meanwhile
        if states and all(s == "T" for s in states):
            return
        if time.monotonic() > deadline:
            raise AssertionError("process %d did not stop: %s" % (pid, states))
        time.sleep(0.01)


def stopped(test, pid):
    """Stops PID for the rest of the test: it is resumed at its end, before
    the session's cleanup reaps it."""
    stop(pid)
    test.addCleanup(os.kill, pid, signal.SIGCONT)


def timed(s, argv):
    """Runs a command on the session; (its result, seconds it took)."""
    start = time.monotonic()
    r = subprocess.run(target(argv), env=s.env, capture_output=True, timeout=WAIT * 3,
                       stdin=subprocess.DEVNULL)
    return r, time.monotonic() - start


def record_one_call(s, path):
    """A recording of one set_navi_focus call answered by the sim."""
    rec = s.start([CLI, "record", "--output", path], stdin=subprocess.DEVNULL)
    rec.wait_line("err", "qxcore-cli: record: monitoring")
    r = s.run([CLI, "send", "set_navi_focus", "1"])
    assert r.returncode == 0, r.stderr
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        with open(path) as f:
            if any('"kind":"reply"' in l for l in f):
                break
        time.sleep(0.05)
    rec.stop()


class TimeoutTest(BusTest):
    def assert_timed_out(self, r, seconds, json_out=False):
        """Exit 3, one line of our own on stderr saying "timeout" (besides
        the library's trace lines; a replay's report comes before it; none
        for a request's outcome in JSON), no kiv_result, no blank line, and
        on stdout nothing, or the JSON outcome with reason "timeout"."""
        err = r.stderr.decode(errors="replace").split("\n")
        self.assertEqual(err[-1], "", "standard error ends with a line end")
        own = [l for l in err[:-1] if not l.startswith("[QXCore]")]
        self.assertEqual(r.returncode, 3, err)
        report = [l for l in own[:-1] if l.startswith("qxcore-cli: replay: ")]
        self.assertEqual(own[:-1], report, "one line of the tool's own: %s" % err)
        # With --json a request's outcome is only the JSON object.
        if own or not json_out:
            self.assertIn("timeout", own[-1])
        self.assertNotIn("kiv_result", r.stderr.decode(errors="replace"))
        self.assertNotIn("", err[:-1], "no blank line")
        if json_out:
            outcome = json.loads(r.stdout)
            self.assertEqual((outcome["result"], outcome["reason"], outcome["kiv_result"]),
                             (-1, "timeout", None))
            self.assertEqual(r.stdout.count(b"\n"), 1, "one line")
        else:
            self.assertEqual(r.stdout, b"", "nothing on standard output")
        self.assertLess(seconds, WAIT, "returned long before the test's bound")


class ExplicitTimeout(TimeoutTest):
    # (command line after the tool, whether it prints JSON)
    SERVICE_CASES = [
        (["send", "--timeout", "1", "set_navi_focus", "1"], False),
        (["send", "--json", "--timeout", "0.5", "report_night_mode_data", "1"], True),
        (["monitor", "--timeout", "1"], False),
        (["replay", "--timeout", "1", "{recording}"], False),
    ]
    BUS_CASES = SERVICE_CASES + [
        (["record", "--timeout", "1", "--output", "{tmp}/bus.jsonl"], False),
    ]

    def run_cases(self, s, cases, label, recording):
        figures = {}
        for args, json_out in cases:
            argv = [a.format(recording=recording, tmp=s.tmp.name) for a in args]
            with self.subTest(stopped=label, args=argv):
                r, seconds = timed(s, [CLI] + argv)
                self.assert_timed_out(r, seconds, json_out)
                figures.setdefault(args[0], seconds)
        return figures

    def test_stopped_service_and_bus(self):
        s = self.session()
        sim = start_sim(s, SIM, "--delay", "report_night_mode_data=%d" % (WAIT * 1000))
        recording = os.path.join(s.tmp.name, "one-call.jsonl")
        record_one_call(s, recording)

        # A service that attaches but does not answer the request in time.
        slow = []
        for args, json_out in [(["report_night_mode_data", "1"], False),
                               (["--json", "report_night_mode", "1"], True)]:
            with self.subTest(slow_request=args):
                r, seconds = timed(s, [CLI, "send", "--timeout", "1"] + args)
                self.assert_timed_out(r, seconds, json_out)
                slow.append(seconds)
                if not json_out:
                    self.assertIn(b"qxcore-cli: kiv_report_night_mode returned -1: timeout\n",
                                  r.stderr)

        stopped(self, sim.p.pid)
        service = self.run_cases(s, self.SERVICE_CASES, "service", recording)
        # The recorder needs no service: with the service stopped it records.
        rec = s.start([CLI, "record", "--timeout", "1"], stdin=subprocess.DEVNULL)
        rec.wait_line("err", "qxcore-cli: record: monitoring")

        stopped(self, s.pid)
        bus = self.run_cases(s, self.BUS_CASES, "bus", recording)
        figure("timeouts: --timeout 1: send to a service that does not answer %.2f s; against a "
               "stopped service: send %.2f s, monitor %.2f s, replay %.2f s; against a stopped "
               "bus: send %.2f s, monitor %.2f s, record %.2f s, replay %.2f s"
               % (slow[0], service["send"], service["monitor"], service["replay"], bus["send"],
                  bus["monitor"], bus["record"], bus["replay"]))

    def test_bad_timeouts(self):
        s = self.session()
        for value in ["0", "-1", "x", "1e9", "0.0001", ""]:
            with self.subTest(value=value):
                r = s.run([CLI, "send", "--timeout", value, "set_navi_focus", "1"])
                self.assertEqual(r.returncode, 2)
                self.assertIn(b"send --timeout", r.stderr)


class DefaultTimeout(TimeoutTest):
    def test_default_is_bounded(self):
        """Without --timeout: one send against a stopped service, one
        against a stopped bus, at once."""
        service_session, bus_session = self.session(), self.session()
        sim = start_sim(service_session, SIM)
        stopped(self, sim.p.pid)
        stopped(self, bus_session.pid)
        started = time.monotonic()
        sends = [s.start([CLI, "send", "set_navi_focus", "1"], stdin=subprocess.DEVNULL)
                 for s in (service_session, bus_session)]
        seconds = []
        for p in sends:
            rc = p.wait_exit(DEFAULT_TIMEOUT + WAIT)
            seconds.append(time.monotonic() - started)
            self.assertEqual(rc, 3, p.err)
            self.assertTrue(any("timeout" in l for l in p.err), p.err)
            self.assertEqual(p.out, [])
        for t in seconds:
            self.assertGreater(t, DEFAULT_TIMEOUT - 1, "waited the default")
        figure("timeouts: default (%g s): send against a stopped service %.2f s, a stopped bus "
               "%.2f s" % (DEFAULT_TIMEOUT, seconds[0], seconds[1]))


if __name__ == "__main__":
    SIM, CLI, PART = program_args("SIM", "CLI", "PART")
    if PART == "default":
        del ExplicitTimeout
    else:
        del DefaultTimeout
    del TimeoutTest
    main()
