"""`Sim`: qxcore-sim on a private bus, driven through its control interface
(com.halvern.QXCore.Sim at /com/core/qx/sim); `SimTestCase`: a unittest
base class with one Sim per test class. Needs PyGObject (python3-gi)."""
import atexit
import json
import os
import shutil
import subprocess
import time
import unittest

from gi.repository import Gio, GLib

from .process import TIMEOUT, App, Bus, SimError, SimTimeout, stop_process

BUS_NAME = "com.core.qx"
OBJECT_PATH = "/com/core/qx"
INTERFACE = "com.halvern.QXCore.dbus"
CONTROL_PATH = "/com/core/qx/sim"
CONTROL_INTERFACE = "com.halvern.QXCore.Sim"
CONTROL_TIMEOUT = 10.0  # default bound of one control call, in seconds
_POLL = 0.05  # how often the assertions read the call log while they wait
_SHOWN = 20  # calls a failure lists, the last ones

_live = set()  # started Sim objects, stopped at exit at the latest


@atexit.register
def _stop_all():
    for sim in list(_live):
        sim.stop()


def _args_text(args):
    return "any arguments" if args is None else json.dumps(args, sort_keys=True)


class Sim:
    """qxcore-sim on a private bus (its own dbus-daemon unless `bus` or
    `address` is given), optionally running a scenario script.

    sim: the program, or a list of words that starts it (e.g. behind an
        emulator); default $QXCORE_SIM, else qxcore-sim on PATH;
    args: more options, e.g. ["--result", "report_night_mode_data=3"];
    scenario: a script file of the simulator's commands;
    bus: a qxcoresim.Bus to run on (it stays when the Sim stops);
    address: an existing bus to use instead of a private one;
    timeout: the default bound of waits (start, wait_for_call, the
        assertions, quit), in seconds;
    control_timeout: the default bound of one control call, in seconds
        (each call also takes timeout=); a simulator that does not answer
        in time raises SimTimeout."""

    def __init__(self, sim=None, args=(), scenario=None, address=None, timeout=TIMEOUT,
                 bus=None, control_timeout=CONTROL_TIMEOUT):
        self.program = sim or os.environ.get("QXCORE_SIM") or shutil.which("qxcore-sim")
        if not self.program:
            raise SimError("qxcore-sim not found: set QXCORE_SIM or put it on PATH")
        self.args = list(args)
        self.scenario = scenario
        self.bus = bus
        self.address = bus.address if bus is not None else address
        self.timeout = timeout
        self.control_timeout = control_timeout
        self._own_bus = self.address is None
        self._app = None
        self._connection = None
        self._signatures = None
        self._spawned = []

    # ---- Life cycle ----

    def start(self):
        """Starts the bus (when private) and the simulator, and returns once
        the simulator owns com.core.qx. Stops everything on failure."""
        _live.add(self)
        try:
            if self._own_bus:
                self.bus = Bus(self.timeout)
                self.address = self.bus.address
            program = [self.program] if isinstance(self.program, str) else list(self.program)
            argv = program + ["--address", self.address] + self.args
            if self.scenario is not None:
                argv += ["--script", self.scenario]
            self._app = App(argv, stdin=subprocess.PIPE, timeout=self.timeout)
            try:
                self._app.wait_for_line("^qxcore-sim: ready", "stderr")
            except SimTimeout as e:
                raise SimError("qxcore-sim did not get ready: %s" % e) from None
            self._connection = Gio.DBusConnection.new_for_address_sync(
                self.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
            self._connection.set_exit_on_close(False)
        except BaseException:
            self.stop()
            raise
        return self

    def stop(self):
        """Stops the spawned processes, the simulator and the private bus.
        Safe to call more than once."""
        for p in reversed(self._spawned):
            if isinstance(p, App):
                p.stop()
            else:
                stop_process(p)
        self._spawned = []
        if self._connection is not None:
            try:
                self._connection.close_sync(None)
            except GLib.Error:
                pass
            self._connection = None
        if self._app is not None:
            self._app.stop()
        if self._own_bus and self.bus is not None:
            self.bus.close()
            self.bus = None
        _live.discard(self)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    @property
    def pid(self):
        """The simulator's process id."""
        return self._app.pid

    @property
    def env(self):
        """The environment for a head unit: this bus as its session bus."""
        return dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address)

    def spawn(self, argv, env=None, **kwargs):
        """Starts a program (a head unit) on this bus and returns its
        subprocess.Popen: `env` is its environment (default the caller's),
        with this bus as its session bus; the other keyword arguments are
        those of subprocess.Popen (standard input /dev/null unless given).
        It is stopped with the simulator."""
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        env = dict(os.environ if env is None else env, DBUS_SESSION_BUS_ADDRESS=self.address)
        p = subprocess.Popen(argv, env=env, start_new_session=True, **kwargs)
        self._spawned.append(p)
        return p

    def start_app(self, argv, env=None, stdin=subprocess.DEVNULL, cwd=None):
        """Starts a program (the application under test) on this bus and
        returns its qxcoresim.App, whose output lines can be awaited; `env`
        is its environment (default the caller's). It is stopped with the
        simulator."""
        app = App(argv, env=env, address=self.address, stdin=stdin, cwd=cwd,
                  timeout=self.timeout)
        self._spawned.append(app)
        return app

    @property
    def log(self):
        """The call log lines the simulator has written so far."""
        return list(self._app.stdout)

    def command(self, line):
        """Writes one line of the simulator's command language (without a
        scenario): e.g. "echo hello"."""
        self._app.write(line + "\n")

    def running(self):
        return self._app is not None and self._app.running()

    # ---- The control interface ----

    def _control(self, method, args=None, reply=None, timeout=None):
        if self._connection is None:
            raise SimError("the simulator is not started")
        timeout = self.control_timeout if timeout is None else timeout
        try:
            return self._connection.call_sync(
                BUS_NAME, CONTROL_PATH, CONTROL_INTERFACE, method, args,
                GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE,
                max(1, int(timeout * 1000)), None)
        except GLib.Error as e:
            if e.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT):
                raise SimTimeout("%s: no answer from qxcore-sim within %ss" % (method, timeout),
                                 "org.freedesktop.DBus.Error.Timeout") from None
            name = Gio.DBusError.get_remote_error(e)
            Gio.DBusError.strip_remote_error(e)
            raise SimError("%s: %s" % (method, e.message), name) from None

    def _signal_signature(self, name, timeout):
        if self._signatures is None:
            xml = self._connection.call_sync(
                BUS_NAME, OBJECT_PATH, "org.freedesktop.DBus.Introspectable", "Introspect",
                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                max(1, int((self.control_timeout if timeout is None else timeout) * 1000)),
                None).unpack()[0]
            iface = Gio.DBusNodeInfo.new_for_xml(xml).lookup_interface(INTERFACE)
            self._signatures = {s.name: "".join(a.signature for a in s.args)
                                for s in iface.signals}
        if name not in self._signatures:
            raise SimError("unknown signal %r; expected a signal of %s" % (name, INTERFACE),
                           "org.freedesktop.DBus.Error.InvalidArgs")
        return self._signatures[name]

    # Each control call below takes timeout=: its bound in seconds (default
    # control_timeout).

    def emit_signal(self, name, *args, timeout=None):
        """Emits signal `name` of the core service with its arguments as
        Python values, e.g. emit_signal("navi_focus_cb", 1)."""
        signature = "(%s)" % self._signal_signature(name, timeout)
        self._control("EmitSignal", GLib.Variant("(sv)", (name, GLib.Variant(signature, args))),
                      timeout=timeout)

    def emit_signal_text(self, name, text, timeout=None):
        """Emits signal `name` with arguments in the emit command's text form."""
        self._control("EmitSignalText", GLib.Variant("(ss)", (name, text)), timeout=timeout)

    def emit_phone_status(self, status, timeout=None):
        """Emits phone_status_cb from its JSON form: a list of entries, or
        {"header_value": N, "entries": [...]}, or the JSON text itself."""
        text = status if isinstance(status, str) else json.dumps(status)
        self._control("EmitPhoneStatus", GLib.Variant("(s)", (text,)), timeout=timeout)

    def set_result(self, method, kiv_result, timeout=None):
        self._control("SetResult", GLib.Variant("(si)", (method, kiv_result)), timeout=timeout)

    def set_error(self, method, fail=True, timeout=None):
        self._control("SetError", GLib.Variant("(sb)", (method, fail)), timeout=timeout)

    def set_delay(self, method, ms, timeout=None):
        self._control("SetDelay", GLib.Variant("(su)", (method, ms)), timeout=timeout)

    def reset(self, timeout=None):
        """Every answer, delay and strictness back to the start, the log
        cleared."""
        self._control("Reset", timeout=timeout)

    def clear_calls(self, timeout=None):
        self._control("ClearCalls", timeout=timeout)

    @staticmethod
    def _call(line, time_us):
        call = json.loads(line)
        call["time"] = time_us / 1e6  # seconds on the clock of time.monotonic()
        return call

    def calls(self, method=None, timeout=None):
        """The calls received (of `method` only, when given) as dicts of the
        call log (method, args, kiv_result or error, ...), each with "time"
        in seconds of time.monotonic()'s clock."""
        timed = self._control("GetTimedCalls", reply="(a(ts))", timeout=timeout).unpack()[0]
        calls = [self._call(line, t) for t, line in timed]
        return [c for c in calls if method is None or c["method"] == method]

    def wait_for_call(self, method, timeout=None):
        """The oldest call of `method` (D-Bus or kiv_ name) that no earlier
        wait took, also one received before; raises SimTimeout after
        `timeout` seconds (the call to the simulator is bounded by that
        plus control_timeout)."""
        timeout = self.timeout if timeout is None else timeout
        ms = max(1, int(timeout * 1000))
        try:
            line, t = self._control("WaitForCall", GLib.Variant("(su)", (method, ms)),
                                    reply="(st)",
                                    timeout=timeout + self.control_timeout).unpack()
        except SimError as e:
            if e.name == "com.halvern.QXCore.Sim.Error.Timeout":
                raise SimTimeout("no call of %s within %ss" % (method, timeout), e.name) from None
            raise
        return self._call(line, t)

    # ---- Assertions (each failure says what the simulator saw) ----

    @staticmethod
    def _seen(calls, method):
        """What a failure shows: the calls of METHOD, then the last calls."""
        def lines(some):
            shown = ["  %s %s" % (c["method"], _args_text(c.get("args"))) for c in some[-_SHOWN:]]
            if len(some) > _SHOWN:
                shown.insert(0, "  (%d before)" % (len(some) - _SHOWN))
            return "\n".join(shown) or "  (none)"
        return "calls of %s seen:\n%s\nall calls seen (%d):\n%s" % (
            method, lines([c for c in calls if c["method"] == method]), len(calls), lines(calls))

    def assert_called(self, method, args=None, timeout=None):
        """Waits up to `timeout` seconds for a call of `method` (its D-Bus
        name) with the arguments `args` (a dict as in the call log; None:
        any) and returns it, also one received before; else fails
        (SimTimeout, an AssertionError) listing the calls seen."""
        timeout = self.timeout if timeout is None else timeout
        deadline = time.monotonic() + timeout
        while True:
            calls = self.calls()
            for c in calls:
                if c["method"] == method and (args is None or c.get("args") == args):
                    return c
            if time.monotonic() >= deadline:
                raise SimTimeout("no call of %s with %s within %ss; %s"
                                 % (method, _args_text(args), timeout, self._seen(calls, method)))
            time.sleep(_POLL)

    def assert_not_called(self, method):
        """Fails (AssertionError) when the simulator has received a call of
        `method` (its D-Bus name), listing the calls seen. It checks the log
        as it is: assert first that a later call arrived (assert_called) to
        know that the head unit has got that far."""
        calls = self.calls()
        made = [c for c in calls if c["method"] == method]
        if made:
            raise AssertionError("%d call(s) of %s, expected none; %s"
                                 % (len(made), method, self._seen(calls, method)))

    def assert_calls_in_order(self, expected, timeout=None):
        """Waits up to `timeout` seconds until the calls include `expected`
        in that order (other calls may come between): each item a method's
        D-Bus name, or (name, args) to match its arguments too. Returns the
        matched calls; else fails (SimTimeout) listing the calls seen."""
        want = [(e, None) if isinstance(e, str) else tuple(e) for e in expected]
        timeout = self.timeout if timeout is None else timeout
        deadline = time.monotonic() + timeout
        while True:
            calls = self.calls()
            matched = []
            for c in calls:
                if len(matched) == len(want):
                    break
                method, args = want[len(matched)]
                if c["method"] == method and (args is None or c.get("args") == args):
                    matched.append(c)
            if len(matched) == len(want):
                return matched
            if time.monotonic() >= deadline:
                method, args = want[len(matched)]
                raise SimTimeout("calls not in order within %ss: matched %d of %d, then no %s "
                                 "with %s; %s" % (timeout, len(matched), len(want), method,
                                                  _args_text(args), self._seen(calls, method)))
            time.sleep(_POLL)

    def quit(self, timeout=None):
        """Ends the simulator with Quit (late calls answered as set) and
        waits for it; returns its exit status."""
        self._control("Quit", timeout=timeout)
        return self._app.wait(self.timeout if timeout is None else timeout)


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
        """Starts a head unit on the test's bus (as Sim.spawn); stopped when
        the test ends."""
        p = self.sim.spawn(argv, **kwargs)
        self.addCleanup(stop_process, p)
        return p

    def start_app(self, argv, env=None, stdin=subprocess.DEVNULL, cwd=None):
        """Starts the application under test on the test's bus (as
        Sim.start_app); stopped when the test ends."""
        app = self.sim.start_app(argv, env=env, stdin=stdin, cwd=cwd)
        self.addCleanup(app.stop)
        return app
