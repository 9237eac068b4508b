"""Test helpers for head units on qxcore: a private D-Bus bus with qxcore-sim
on it, driven through the simulator's control interface
(com.halvern.QXCore.Sim at /com/core/qx/sim), for unittest suites.

    import unittest
    import qxcoresim

    class HeadUnitTest(qxcoresim.SimTestCase):
        def test_announces_itself(self):
            headunit = self.spawn(["./headunit", "--seconds", "10"])
            call = self.sim.wait_for_call("set_call_availability")
            self.assertEqual(call["args"], {"callAvailable": True})
            self.sim.emit_signal("usb_connect_status_cb", 0)
            self.assertEqual(headunit.wait(10), 0)

    if __name__ == "__main__":
        unittest.main()

`Sim` is also a context manager of its own (`with qxcoresim.Sim() as sim:`).
Every process the helpers start (dbus-daemon, qxcore-sim, spawned head
units) is stopped when the test class, the `with` block or the interpreter
ends, whether the test passed or not. Every wait is bounded.

Needs dbus-daemon and PyGObject (Debian: dbus-daemon, python3-gi). The
simulator is $QXCORE_SIM, else qxcore-sim on PATH.
"""
import atexit
import json
import os
import select
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import unittest

from gi.repository import Gio, GLib

__all__ = ["Sim", "SimTestCase", "SimError", "SimTimeout"]

BUS_NAME = "com.core.qx"
OBJECT_PATH = "/com/core/qx"
INTERFACE = "com.halvern.QXCore.dbus"
CONTROL_PATH = "/com/core/qx/sim"
CONTROL_INTERFACE = "com.halvern.QXCore.Sim"
TIMEOUT = 20.0  # default bound of every wait, in seconds

_live = set()  # started Sim objects, stopped at exit at the latest


@atexit.register
def _stop_all():
    for sim in list(_live):
        sim.stop()


class SimError(Exception):
    """A control call refused (name: the D-Bus error name, e.g.
    org.freedesktop.DBus.Error.InvalidArgs) or the simulator failing."""

    def __init__(self, message, name=None):
        super().__init__(message)
        self.name = name


class SimTimeout(SimError, AssertionError):
    """A wait that ran out: a test failure rather than an error."""


def _stop_process(p, timeout=5.0):
    if p.poll() is None:
        try:
            os.killpg(p.pid, signal.SIGTERM)
        except (ProcessLookupError, PermissionError):
            p.terminate()
        try:
            p.wait(timeout)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                p.kill()
            p.wait(timeout)
    for stream in (p.stdin, p.stdout, p.stderr):
        if stream is not None:
            try:
                stream.close()
            except OSError:
                pass


class _Lines:
    """The lines a process writes on one stream, read by a thread."""

    def __init__(self, stream):
        self.lines = []
        self.cond = threading.Condition()
        self.thread = threading.Thread(target=self._read, args=(stream,), daemon=True)
        self.thread.start()

    def _read(self, stream):
        for raw in iter(stream.readline, b""):
            with self.cond:
                self.lines.append(raw.decode("utf-8", "replace").rstrip("\n"))
                self.cond.notify_all()
        with self.cond:
            self.lines.append(None)  # end of stream
            self.cond.notify_all()

    def wait_for(self, text, timeout):
        deadline = time.monotonic() + timeout
        with self.cond:
            while True:
                if any(l is not None and text in l for l in self.lines):
                    return True
                left = deadline - time.monotonic()
                if left <= 0 or (self.lines and self.lines[-1] is None):
                    return False
                self.cond.wait(min(left, 0.5))

    def text(self):
        with self.cond:
            return "\n".join(l for l in self.lines if l is not None)


class Sim:
    """qxcore-sim on a private bus (its own dbus-daemon unless `address` is
    given), optionally running a scenario script.

    sim: the program, or a list of words that starts it (e.g. behind an
        emulator); default $QXCORE_SIM, else qxcore-sim on PATH;
    args: more options, e.g. ["--result", "report_night_mode_data=3"];
    scenario: a script file of the simulator's commands;
    address: an existing bus to use instead of a private one."""

    def __init__(self, sim=None, args=(), scenario=None, address=None, timeout=TIMEOUT):
        self.program = sim or os.environ.get("QXCORE_SIM") or shutil.which("qxcore-sim")
        if not self.program:
            raise SimError("qxcore-sim not found: set QXCORE_SIM or put it on PATH")
        self.args = list(args)
        self.scenario = scenario
        self.address = address
        self.timeout = timeout
        self._own_bus = address is None
        self._tmp = None
        self._daemon = None
        self._process = None
        self._stdout = self._stderr = None
        self._bus = None
        self._signatures = None
        self._spawned = []

    # ---- Life cycle ----

    def start(self):
        """Starts the bus (when private) and the simulator, and returns once
        the simulator owns com.core.qx. Stops everything on failure."""
        _live.add(self)
        try:
            if self._own_bus:
                self._start_bus()
            program = [self.program] if isinstance(self.program, str) else list(self.program)
            argv = program + ["--address", self.address] + self.args
            if self.scenario is not None:
                argv += ["--script", self.scenario]
            self._process = subprocess.Popen(argv, stdin=subprocess.PIPE,
                                             stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                             start_new_session=True)
            self._stdout = _Lines(self._process.stdout)
            self._stderr = _Lines(self._process.stderr)
            if not self._stderr.wait_for("qxcore-sim: ready", self.timeout):
                raise SimError("qxcore-sim did not get ready within %ss:\n%s"
                               % (self.timeout, self._stderr.text()))
            self._bus = Gio.DBusConnection.new_for_address_sync(
                self.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
            self._bus.set_exit_on_close(False)
        except BaseException:
            self.stop()
            raise
        return self

    def _start_bus(self):
        self._tmp = tempfile.TemporaryDirectory(prefix="qxcoresim-")
        self._daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address",
             "--address=unix:dir=" + self._tmp.name],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
        ready, _, _ = select.select([self._daemon.stdout], [], [], self.timeout)
        if not ready:
            raise SimError("dbus-daemon did not start within %ss" % self.timeout)
        self.address = self._daemon.stdout.readline().decode().strip()
        if not self.address:
            raise SimError("dbus-daemon gave no address")

    def stop(self):
        """Stops the spawned processes, the simulator and the private bus.
        Safe to call more than once."""
        for p in reversed(self._spawned):
            _stop_process(p)
        self._spawned = []
        if self._bus is not None:
            try:
                self._bus.close_sync(None)
            except GLib.Error:
                pass
            self._bus = None
        if self._process is not None:
            _stop_process(self._process)
        if self._daemon is not None:
            _stop_process(self._daemon)
            self._daemon = None
        if self._tmp is not None:
            self._tmp.cleanup()
            self._tmp = None
        _live.discard(self)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    @property
    def env(self):
        """The environment for a head unit: this bus as its session bus."""
        env = dict(os.environ)
        env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        return env

    def spawn(self, argv, **kwargs):
        """Starts a program (a head unit) on this bus with the keyword
        arguments of subprocess.Popen (standard input /dev/null unless
        given); it is stopped with the simulator."""
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        p = subprocess.Popen(argv, env=self.env, start_new_session=True, **kwargs)
        self._spawned.append(p)
        return p

    @property
    def log(self):
        """The call log lines the simulator has written so far."""
        return [l for l in list(self._stdout.lines) if l is not None]

    def command(self, line):
        """Writes one line of the simulator's command language (without a
        scenario): e.g. "echo hello"."""
        self._process.stdin.write(line.encode() + b"\n")
        self._process.stdin.flush()

    def running(self):
        return self._process is not None and self._process.poll() is None

    # ---- The control interface ----

    def _control(self, method, args=None, reply=None, timeout=None):
        if self._bus is None:
            raise SimError("the simulator is not started")
        try:
            return self._bus.call_sync(
                BUS_NAME, CONTROL_PATH, CONTROL_INTERFACE, method, args,
                GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE,
                int((timeout or self.timeout) * 1000), None)
        except GLib.Error as e:
            name = Gio.DBusError.get_remote_error(e)
            Gio.DBusError.strip_remote_error(e)
            raise SimError("%s: %s" % (method, e.message), name) from None

    def _signal_signature(self, name):
        if self._signatures is None:
            xml = self._bus.call_sync(BUS_NAME, OBJECT_PATH, "org.freedesktop.DBus.Introspectable",
                                      "Introspect", None, GLib.VariantType("(s)"),
                                      Gio.DBusCallFlags.NONE, int(self.timeout * 1000),
                                      None).unpack()[0]
            iface = Gio.DBusNodeInfo.new_for_xml(xml).lookup_interface(INTERFACE)
            self._signatures = {s.name: "".join(a.signature for a in s.args)
                                for s in iface.signals}
        if name not in self._signatures:
            raise SimError("unknown signal %r; expected a signal of %s" % (name, INTERFACE),
                           "org.freedesktop.DBus.Error.InvalidArgs")
        return self._signatures[name]

    def emit_signal(self, name, *args):
        """Emits signal `name` of the core service with its arguments as
        Python values, e.g. emit_signal("navi_focus_cb", 1)."""
        signature = "(%s)" % self._signal_signature(name)
        self._control("EmitSignal", GLib.Variant("(sv)", (name, GLib.Variant(signature, args))))

    def emit_signal_text(self, name, text):
        """Emits signal `name` with arguments in the emit command's text form."""
        self._control("EmitSignalText", GLib.Variant("(ss)", (name, text)))

    def emit_phone_status(self, status):
        """Emits phone_status_cb from its JSON form: a list of entries, or
        {"header_value": N, "entries": [...]}, or the JSON text itself."""
        text = status if isinstance(status, str) else json.dumps(status)
        self._control("EmitPhoneStatus", GLib.Variant("(s)", (text,)))

    def set_result(self, method, kiv_result):
        self._control("SetResult", GLib.Variant("(si)", (method, kiv_result)))

    def set_error(self, method, fail=True):
        self._control("SetError", GLib.Variant("(sb)", (method, fail)))

    def set_delay(self, method, ms):
        self._control("SetDelay", GLib.Variant("(su)", (method, ms)))

    def reset(self):
        """Every answer, delay and strictness back to the start, the log
        cleared."""
        self._control("Reset")

    def clear_calls(self):
        self._control("ClearCalls")

    @staticmethod
    def _call(line, time_us):
        call = json.loads(line)
        call["time"] = time_us / 1e6  # seconds on the clock of time.monotonic()
        return call

    def calls(self, method=None):
        """The calls received (of `method` only, when given) as dicts of the
        call log (method, args, kiv_result or error, ...), each with "time"
        in seconds of time.monotonic()'s clock."""
        timed = self._control("GetTimedCalls", reply="(a(ts))").unpack()[0]
        calls = [self._call(line, t) for t, line in timed]
        return [c for c in calls if method is None or c["method"] == method]

    def wait_for_call(self, method, timeout=None):
        """The oldest call of `method` (D-Bus or kiv_ name) that no earlier
        wait took, also one received before; raises SimTimeout after
        `timeout` seconds."""
        timeout = self.timeout if timeout is None else timeout
        ms = max(1, int(timeout * 1000))
        try:
            line, t = self._control("WaitForCall", GLib.Variant("(su)", (method, ms)),
                                    reply="(st)", timeout=timeout + 5).unpack()
        except SimError as e:
            if e.name == "com.halvern.QXCore.Sim.Error.Timeout":
                raise SimTimeout("no call of %s within %ss" % (method, timeout), e.name) from None
            raise
        return self._call(line, t)

    def quit(self):
        """Ends the simulator with Quit (late calls answered as set) and
        waits for it; returns its exit status."""
        self._control("Quit")
        try:
            return self._process.wait(self.timeout)
        except subprocess.TimeoutExpired:
            raise SimTimeout("qxcore-sim did not exit within %ss" % self.timeout) from None


class SimTestCase(unittest.TestCase):
    """A unittest base class: one private bus and simulator per test class,
    started in setUpClass and stopped in a class cleanup (also when a test
    or the set-up fails), reset before each test. Set `sim_args`,
    `scenario` or `sim_program` in the subclass to change how it starts."""

    sim_program = None
    sim_args = ()
    scenario = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.sim = Sim(cls.sim_program, cls.sim_args, cls.scenario)
        cls.addClassCleanup(cls.sim.stop)
        cls.sim.start()

    def setUp(self):
        super().setUp()
        self.sim.reset()

    def spawn(self, argv, **kwargs):
        """Starts a head unit on the test's bus; stopped when the test ends."""
        p = self.sim.spawn(argv, **kwargs)
        self.addCleanup(_stop_process, p)
        return p
