"""Test harness for the tools: a private dbus-daemon per test, processes
with captured output, bounded waits, and cleanup of everything started.
The bus and the processes are those of the shipped helper qxcoresim
(tools/python); this adds what the project's own tests need. The tests are
unittest cases; `program_args` takes the paths CTest passes on the command
line and `main` runs the module's cases."""
import json
import os
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tools", "python"))
import qxcoresim  # noqa: E402

WAIT = qxcoresim.TIMEOUT  # upper bound of every wait, in seconds
# Cross builds: the tools run behind the build's emulator (e.g. qemu-arm).
EMULATOR = os.environ.get("QXTOOLS_EMULATOR", "").split()


def target(argv):
    return EMULATOR + list(argv) if EMULATOR else list(argv)


class Proc(qxcoresim.App):
    """A started process whose stdout and stderr lines are collected (`out`
    and `err`), with the tests' index-based waits."""

    def __init__(self, argv, env, stdin=None, cwd=None):
        super().__init__(argv, env=env, stdin=stdin, cwd=cwd, timeout=WAIT)
        self.out, self.err, self.p = self.stdout, self.stderr, self.process

    def wait_line(self, stream, pred, timeout=WAIT, start=0):
        """Index of the first line of `stream` ("out"/"err") from `start`
        on that satisfies `pred` (a substring or a function)."""
        test = pred if callable(pred) else (lambda l: pred in l)
        try:
            return self._wait_index("std" + stream, test, timeout, start)[1]
        except qxcoresim.SimTimeout as e:
            raise AssertionError("%s (%r)" % (e, pred)) from None

    def wait_lines(self, stream, n, timeout=WAIT):
        lines = self.out if stream == "out" else self.err
        try:  # the Nth line, once it is there
            if n > 0:
                self._wait_index("std" + stream, lambda l: True, timeout, n - 1)
        except qxcoresim.SimTimeout:
            raise AssertionError("%s: %d %s lines expected, got %d: %s"
                                 % (self.argv[0], n, stream, len(lines), lines)) from None
        return list(lines[:n])

    def wait_exit(self, timeout=WAIT):
        try:
            return self.wait(timeout)
        except qxcoresim.SimTimeout as e:
            raise AssertionError(str(e)) from None


class Session(qxcoresim.Bus):
    """A private session bus and the processes started on it."""

    def __init__(self):
        try:
            super().__init__(WAIT)
        except qxcoresim.SimError as e:
            raise AssertionError(str(e)) from None
        self.procs = []
        self.env.pop("DISPLAY", None)

    @property
    def tmp(self):
        return self._tmp

    def start(self, argv, stdin=None, cwd=None):
        p = Proc(target(argv), self.env, stdin=stdin, cwd=cwd)
        self.procs.append(p)
        return p

    def run(self, argv, input=None, timeout=WAIT, cwd=None):
        return subprocess.run(target(argv), env=self.env, input=input, capture_output=True,
                              timeout=timeout, cwd=cwd)

    def close(self):
        for p in reversed(getattr(self, "procs", [])):
            p.stop()
        super().close()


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
