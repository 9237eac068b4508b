"""Test harness for the tools: a private dbus-daemon per test, processes
with captured output, bounded waits, and cleanup of everything started.
The tests are unittest cases; `program_args` takes the paths CTest passes
on the command line and `main` runs the module's cases."""
import json
import os
import select
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

WAIT = 20.0  # upper bound of every wait, in seconds
# Cross builds: the tools run behind the build's emulator (e.g. qemu-arm).
EMULATOR = os.environ.get("QXTOOLS_EMULATOR", "").split()


def target(argv):
    return EMULATOR + list(argv) if EMULATOR else list(argv)


class Proc:
    """A started process whose stdout and stderr lines are collected."""

    def __init__(self, argv, env, stdin=None, cwd=None):
        self.argv = argv
        self.p = subprocess.Popen(argv, env=env, cwd=cwd, stdin=stdin,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  start_new_session=True)
        self.out, self.err = [], []
        self.cond = threading.Condition()
        self.threads = [threading.Thread(target=self._read, args=(self.p.stdout, self.out), daemon=True),
                        threading.Thread(target=self._read, args=(self.p.stderr, self.err), daemon=True)]
        for t in self.threads:
            t.start()

    def _read(self, stream, lines):
        for raw in iter(stream.readline, b""):
            with self.cond:
                lines.append(raw.decode("utf-8", "replace").rstrip("\n"))
                self.cond.notify_all()
        with self.cond:
            self.cond.notify_all()

    def write(self, text):
        self.p.stdin.write(text.encode())
        self.p.stdin.flush()

    def close_stdin(self):
        self.p.stdin.close()

    def wait_line(self, stream, pred, timeout=WAIT, start=0):
        """Index of the first line of `stream` ("out"/"err") from `start`
        on that satisfies `pred` (a substring or a function)."""
        lines = self.out if stream == "out" else self.err
        test = pred if callable(pred) else (lambda l: pred in l)
        deadline = time.monotonic() + timeout
        with self.cond:
            while True:
                for i in range(start, len(lines)):
                    if test(lines[i]):
                        return i
                left = deadline - time.monotonic()
                if left <= 0:
                    raise AssertionError("%s: no %s line matching %r within %ss;\nstdout: %s\nstderr: %s"
                                         % (self.argv[0], stream, pred, timeout,
                                            "\n".join(self.out[-20:]), "\n".join(self.err[-20:])))
                self.cond.wait(min(left, 0.5))

    def wait_lines(self, stream, n, timeout=WAIT):
        lines = self.out if stream == "out" else self.err
        deadline = time.monotonic() + timeout
        with self.cond:
            while len(lines) < n:
                left = deadline - time.monotonic()
                if left <= 0:
                    raise AssertionError("%s: %d %s lines expected, got %d: %s"
                                         % (self.argv[0], n, stream, len(lines), lines))
                self.cond.wait(min(left, 0.5))
            return list(lines[:n])

    def wait_exit(self, timeout=WAIT):
        try:
            rc = self.p.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("%s did not exit within %ss; stderr: %s"
                                 % (self.argv, timeout, "\n".join(self.err[-20:])))
        for t in self.threads:
            t.join(WAIT)
        return rc

    def running(self):
        return self.p.poll() is None

    def stop(self):
        if self.p.poll() is None:
            try:
                os.killpg(self.p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.p.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.p.pid, signal.SIGKILL)
                self.p.wait(5)
        for s in (self.p.stdin, self.p.stdout, self.p.stderr):
            if s is not None:
                try:
                    s.close()
                except OSError:
                    pass


class Session:
    """A private session bus and the processes started on it."""

    def __init__(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="qxtools-")
        self.procs = []
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address",
             "--address=unix:dir=" + self.tmp.name],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
        ready, _, _ = select.select([self.daemon.stdout], [], [], WAIT)
        if not ready:
            self.close()
            raise AssertionError("dbus-daemon did not start")
        self.address = self.daemon.stdout.readline().decode().strip()
        self.env = dict(os.environ)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        self.env.pop("DISPLAY", None)

    def start(self, argv, stdin=None, cwd=None):
        p = Proc(target(argv), self.env, stdin=stdin, cwd=cwd)
        self.procs.append(p)
        return p

    def run(self, argv, input=None, timeout=WAIT, cwd=None):
        return subprocess.run(target(argv), env=self.env, input=input, capture_output=True,
                              timeout=timeout, cwd=cwd)

    def close(self):
        for p in reversed(self.procs):
            p.stop()
        if self.daemon.poll() is None:
            self.daemon.terminate()
            try:
                self.daemon.wait(5)
            except subprocess.TimeoutExpired:
                self.daemon.kill()
                self.daemon.wait(5)
        self.daemon.stdout.close()
        self.tmp.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def start_sim(session, sim, *args, stdin=True):
    """Starts qxcore-sim and waits until it owns its name."""
    p = session.start([sim] + list(args), stdin=subprocess.PIPE if stdin else subprocess.DEVNULL)
    p.wait_line("err", "qxcore-sim: ready")
    return p


def start_monitor(session, cli, count):
    p = session.start([cli, "monitor", "--count", str(count)], stdin=subprocess.DEVNULL)
    p.wait_line("err", "qxcore-cli: monitor: attached")
    return p


def parse_json_lines(lines):
    return [json.loads(l) for l in lines]


class BusTest(unittest.TestCase):
    """A test case whose sessions are closed (their processes stopped, the
    bus ended) when the test ends, whether it passed or not."""

    def session(self):
        s = Session()
        self.addCleanup(s.close)
        return s


def program_args(*names, rest=False):
    """The command-line arguments CTest passes, one per NAME (with REST, the
    remaining ones as a list at the end)."""
    args = sys.argv[1:]
    if len(args) < len(names) or (not rest and len(args) > len(names)):
        sys.exit("usage: %s %s%s" % (sys.argv[0], " ".join(names), " ..." if rest else ""))
    values = args[:len(names)]
    return values + [args[len(names):]] if rest else values


class _Result(unittest.TextTestResult):
    """Counts the subtests too, so that the summary tells how many rows ran."""
    subtests = 0

    def addSubTest(self, test, subtest, outcome):
        _Result.subtests += 1
        super().addSubTest(test, subtest, outcome)


def main():
    """Runs the test cases of the __main__ module (after its program_args);
    exits 1 when one failed."""
    runner = unittest.TextTestRunner(resultclass=_Result, verbosity=2)
    program = unittest.main(argv=[sys.argv[0]], testRunner=runner, exit=False)
    print("%s: %d tests, %d subtests" % (os.path.basename(sys.argv[0]),
                                         program.result.testsRun, _Result.subtests))
    sys.exit(0 if program.result.wasSuccessful() else 1)


def chromium(binary, profile, *args, bound=120):
    """Runs headless Chromium with a fresh profile, away from every D-Bus;
    returns (exit status, standard output)."""
    argv = [binary, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + profile] + (["--no-sandbox"] if os.geteuid() == 0 else [])
    env = dict(os.environ, HOME=profile, XDG_CONFIG_HOME=profile, XDG_CACHE_HOME=profile,
               DBUS_SESSION_BUS_ADDRESS="disabled:", DBUS_SYSTEM_BUS_ADDRESS="disabled:")
    p = subprocess.Popen(argv + list(args), env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, start_new_session=True)
    try:
        out, _ = p.communicate(timeout=bound)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        p.communicate()
        raise AssertionError("chromium %s did not finish within %ss" % (args, bound))
    finally:
        try:
            os.killpg(p.pid, signal.SIGKILL)  # helpers left behind, if any
        except ProcessLookupError:
            pass
    return p.returncode, out.decode("utf-8", "replace")


def gdbus_call(session, path, method, *args, dest="com.core.qx"):
    """Calls METHOD ("interface.Name") with gdbus call on the session's
    bus; returns (exit status, reply or error text)."""
    r = subprocess.run(["gdbus", "call", "--address", session.address, "--dest", dest,
                        "--object-path", path, "--method", method, "--"] + list(args),
                       capture_output=True, timeout=WAIT)
    return r.returncode, (r.stdout if r.returncode == 0 else r.stderr).decode("utf-8", "replace")


def sim_control(session, method, *args):
    """Calls METHOD of qxcore-sim's control interface through gdbus."""
    return gdbus_call(session, "/com/core/qx/sim", "com.halvern.QXCore.Sim." + method, *args)
