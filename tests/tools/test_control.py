"""qxcore-sim's control interface (com.halvern.QXCore.Sim at
/com/core/qx/sim) driven with `gdbus call` while the kiv_ API, through
qxcore-cli, sees the effects: emitted signals reach the host, the answers
set change what requests return, the call log reads back and clears, Quit
ends the simulator with 0, and bad control input gets D-Bus errors without
any emission. --strict rejects arrays that differ from their counts.
Reset, WaitForCall, MethodCalled and the call times serve a unittest suite;
a stop (SIGTERM) releases the name first and refuses the late calls."""
import json
import os
import signal
import threading
import time

from gi.repository import Gio, GLib

from harness import (WAIT, BusTest, Proc, Session, gdbus_call, main, program_args,
                     sim_control, start_monitor, start_sim)

INVALID = "org.freedesktop.DBus.Error.InvalidArgs"
TOUCH = "com.halvern.QXCore.dbus.send_touch_event"

# (arguments of send_touch_event, rejected under --strict)
STRICT_TOUCH = [
    (["uint64 1", "2", "[uint32 1, 2]", "[uint32 1, 2]", "[uint32 1, 2]", "0", "0"], False),
    (["uint64 1", "2", "[uint32 1, 2]", "[uint32 1, 2, 3]", "[uint32 1, 2]", "0", "0"], True),
    (["uint64 1", "-1", "@au []", "@au []", "@au []", "0", "0"], False),
    (["uint64 1", "0", "[uint32 9]", "@au []", "@au []", "0", "0"], True),
]

# (method, arguments, text of the D-Bus error)
BAD_CONTROL = [
    ("EmitSignal", ["no_such_cb", "<(1,)>"], "unknown signal \"no_such_cb\""),
    ("EmitSignal", ["mic_req_cb", "<(1, 2)>"], "takes arguments of type (bbbi), not (ii)"),
    ("EmitSignal", ["navi_focus_cb", "<7>"], "not i"),
    ("EmitSignalText", ["mic_req_cb extra", "1"], "unknown signal"),
    ("EmitSignalText", ["mic_req_cb", "(true, false"], "arguments do not match (bbbi)"),
    ("EmitSignalText", ["navi_focus_cb", "7; quit"], "arguments do not match (i)"),
    ("EmitPhoneStatus", ["[{"], "invalid JSON"),
    ("EmitPhoneStatus", ['[{"value1": -1}]'], "value1"),
    ("SetResult", ["no_such_method", "1"], "unknown method \"no_such_method\""),
    ("SetResult", ["set_navi_focus", "1"], "has no kiv_result"),
    ("SetError", ["kiv_nothing", "true"], "unknown method"),
    ("SetDelay", ["set_navi_focus", "uint32 4294967295"], "expected 0 to 86400000"),
    ("SetResult", ["set_navi_focus"], "does not match expected type"),
    ("WaitForCall", ["no_such_method", "uint32 1"], "unknown method \"no_such_method\""),
    ("WaitForCall", ["set_navi_focus", "uint32 86400001"], "expected 0 (none) to 86400000"),
    ("NoSuchMethod", [], "UnknownMethod"),
]


class ControlTest(BusTest):
    def ok(self, s, method, *args):
        rc, text = sim_control(s, method, *args)
        self.assertEqual(rc, 0, "%s %s: %s" % (method, args, text))
        return text

    def send(self, s, *args):
        return s.run([CLI, "send"] + list(args)).returncode


class Signals(ControlTest):
    def test_signals_reach_the_host(self):
        s = self.session()
        start_sim(s, SIM)
        monitor = start_monitor(s, CLI, 4)
        self.ok(s, "EmitSignal", "mic_req_cb", "<(true, false, true, -1)>")
        self.ok(s, "EmitSignal", "navi_focus_cb", "<(7,)>")
        self.ok(s, "EmitSignalText", "battery_notifi_cb", "80, 3600, false")
        self.ok(s, "EmitPhoneStatus",
                '{"header_value": 5, "entries": [{"value1": 1, "text1": "Bob"}]}')
        self.assertEqual(monitor.wait_exit(), 0, "monitor exits after four events")
        events = [json.loads(l) for l in monitor.out]
        self.assertEqual([e["event"] for e in events],
                         ["mic_req_cb", "navi_focus_cb", "battery_notifi_cb", "phone_status_cb"])
        self.assertEqual(events[0]["args"], {"open": 1, "ancEnabled": 0, "ecEnabled": 1,
                                             "maxUnacked": -1}, "mic_req_cb")
        self.assertEqual(events[2]["args"]["batteryLevel"], 80, "battery")
        self.assertEqual(events[3]["args"]["header_value"], 5, "phone")
        self.assertEqual(events[3]["args"]["entries"][0]["text2"], "", "phone")


class Answers(ControlTest):
    def test_answers_and_call_log(self):
        s = self.session()
        sim = start_sim(s, SIM)
        self.assertEqual(self.send(s, "kiv_report_night_mode", "1"), 0, "default kiv_result 0")
        self.ok(s, "SetResult", "kiv_report_night_mode", "3")
        self.assertEqual(self.send(s, "kiv_report_night_mode", "1"), 1,
                         "kiv_result 3 makes the request fail")
        self.ok(s, "SetResult", "report_night_mode_data", "0")
        self.assertEqual(self.send(s, "kiv_report_night_mode", "0"), 0, "kiv_result back to 0")
        self.ok(s, "SetError", "set_navi_focus", "true")
        self.assertEqual(self.send(s, "set_navi_focus", "2"), 1,
                         "D-Bus error makes the request fail")
        self.ok(s, "SetError", "kiv_set_navi_focus", "false")
        self.assertEqual(self.send(s, "set_navi_focus", "2"), 0, "error switched off")
        self.ok(s, "SetDelay", "report_media_pb_action", "uint32 3000")
        start = time.monotonic()
        self.assertEqual(self.send(s, "report_media_pb_action", "1"), 0,
                         "delayed request succeeds")
        self.assertGreaterEqual(time.monotonic() - start, 2.5,
                                "the answer came after the set delay")

        sim.wait_lines("out", 6)
        # gdbus prints the reply in GVariant text form: an array of the lines.
        calls = GLib.Variant.parse(None, self.ok(s, "GetCalls"), None, None).unpack()[0]
        self.assertEqual(calls, sim.out, "GetCalls gives the logged lines")
        self.assertEqual(len(calls), 6)
        self.assertIn('"error":"com.core.qx.Error.Failed"', calls[3], "the answers are logged")
        self.assertIn('"kiv_result":3', calls[1], "the answers are logged")
        self.assertIn('"delay_ms":3000', calls[5], "the answers are logged")
        self.ok(s, "ClearCalls")
        self.assertEqual(self.ok(s, "GetCalls").strip(), "(@as [],)", "log cleared")
        self.send(s, "kiv_set_call_avail", "true")
        self.assertIn("set_call_availability", self.ok(s, "GetCalls"),
                      "new calls logged after clearing")

        self.ok(s, "Quit")
        self.assertEqual(sim.wait_exit(), 0, "Quit ends the simulator with 0")


class FromPython(ControlTest):
    def test_through_gio(self):
        """The same interface through Gio (PyGObject), as a Python test would
        drive it: emit, read the log, quit."""
        s = self.session()
        sim = start_sim(s, SIM)
        monitor = start_monitor(s, CLI, 1)
        bus = Gio.DBusConnection.new_for_address_sync(
            s.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.addCleanup(bus.close_sync, None)
        sim_proxy = Gio.DBusProxy.new_sync(bus, Gio.DBusProxyFlags.DO_NOT_LOAD_PROPERTIES, None,
                                           "com.core.qx", "/com/core/qx/sim",
                                           "com.halvern.QXCore.Sim", None)
        sim_proxy.EmitSignal("(sv)", "video_focus_req_cb", GLib.Variant("(ii)", (1, 2)))
        self.assertEqual(monitor.wait_exit(), 0, "monitor gets the event")
        self.assertEqual(json.loads(monitor.out[0]), {"event": "video_focus_req_cb",
                                                      "args": {"focus": 1, "reason": 2}})
        self.send(s, "kiv_set_video_focus", "1", "0")
        self.assertEqual([json.loads(l)["method"] for l in sim_proxy.GetCalls()],
                         ["set_video_focus"], "call log from Python")
        with self.assertRaises(GLib.Error, msg="an unknown method name raises") as e:
            sim_proxy.SetResult("(si)", "nothing", 1)
        self.assertIn("InvalidArgs", e.exception.message)
        # Wrong argument types, which gdbus would refuse to send.
        for method, args in [("SetError", GLib.Variant("(ss)", ("set_navi_focus", "yes"))),
                             ("EmitPhoneStatus", GLib.Variant("(ay)", (b"[]",)))]:
            with self.subTest(method=method, args=args.print_(True)):
                with self.assertRaises(GLib.Error) as e:
                    bus.call_sync("com.core.qx", "/com/core/qx/sim", "com.halvern.QXCore.Sim",
                                  method, args, None, Gio.DBusCallFlags.NONE, 20000, None)
                self.assertIn("InvalidArgs", e.exception.message)
        sim_proxy.Quit()
        self.assertEqual(sim.wait_exit(), 0, "Quit from Python ends the simulator with 0")

    def test_oversized_text(self):
        """Text longer than a script line (1 MiB) is refused by its size
        before it is parsed."""
        s = self.session()
        sim = start_sim(s, SIM)
        bus = bus_connection(s)
        self.addCleanup(bus.close_sync, None)
        entry = '{"value1":1,"text1":"%s"},' % ("x" * 200)
        huge = "[" + entry * ((32 << 20) // len(entry)) + entry[:-1] + "]"
        before = peak_rss_kib(sim.p.pid)
        for method, args in [("EmitPhoneStatus", ("[" + " " * (1 << 20) + "]",)),
                             ("EmitPhoneStatus", (huge,)),
                             ("EmitSignalText", ("navi_focus_cb", "1" + " " * (1 << 20)))]:
            with self.subTest(method=method, size=len(args[-1])):
                with self.assertRaises(GLib.Error) as e:
                    bus.call_sync("com.core.qx", "/com/core/qx/sim", "com.halvern.QXCore.Sim",
                                  method, GLib.Variant("(%s)" % ("s" * len(args)), args), None,
                                  Gio.DBusCallFlags.NONE, int(WAIT * 1000), None)
                self.assertIn("InvalidArgs", e.exception.message)
                self.assertIn("%d bytes; expected at most 1048576" % len(args[-1]),
                              e.exception.message)
        after = peak_rss_kib(sim.p.pid)
        print("oversized: %d MiB phone status, sim peak RSS %d -> %d KiB"
              % (len(huge) >> 20, before, after))
        # The size in the error shows the refusal came before parsing (which
        # would have counted the entries); the peak RSS is a figure only, as
        # the sanitizers' allocators change it.
        self.assertEqual(self.send(s, "set_navi_focus", "2"), 0, "requests still answered")


class StrictCounts(ControlTest):
    def test_strict(self):
        for strict in (False, True):
            with self.subTest(strict=strict), Session() as s:
                sim = start_sim(s, SIM, *(["--strict"] if strict else []))
                for n, (args, rejected) in enumerate(STRICT_TOUCH):
                    with self.subTest(touch=args):
                        rc, text = gdbus_call(s, "/com/core/qx", TOUCH, *args)
                        expect_error = strict and rejected
                        self.assertEqual(rc != 0, expect_error, text)
                        if expect_error:
                            self.assertIn(INVALID, text)
                        line = json.loads(sim.wait_lines("out", n + 1)[n])
                        self.assertEqual("strict" in line, expect_error, "logged: %s" % line)
                        if expect_error:
                            self.assertEqual(line["error"], INVALID, "log says why")
                            self.assertIn("numPointers", line["strict"], "log says why")
                # The kiv_ API's own forms pass: no satellites sends one-element
                # arrays, and the CLI checks that arrays match their counts.
                self.assertEqual(self.send(s, "report_gps_satellite_data", "0", "0", "0", "", "",
                                           "", "", ""), 0, "gps placeholder accepted")
                self.assertEqual(self.send(s, "kiv_report_gps_satellite", "1", "1", "2", "5",
                                           "1,2", "1,0", "3,4", "5,6"), 0, "gps counts accepted")
                self.assertEqual(self.send(s, "kiv_set_bt_Info", "00:11:22:33:44:55", "1,2", "2"),
                                 0, "bt info accepted")
                rc, text = gdbus_call(s, "/com/core/qx", "com.halvern.QXCore.dbus.set_bt_info",
                                      "AA", "[1, 2, 3]", "2")
                self.assertEqual(rc != 0, strict, "bt info with 3 of 2: %s" % text)


class BadControlInput(ControlTest):
    def test_rejected_without_emission(self):
        s = self.session()
        sim = start_sim(s, SIM)
        monitor = start_monitor(s, CLI, 1)
        for method, args, error in BAD_CONTROL:
            with self.subTest(method=method, args=args):
                rc, text = sim_control(s, method, *args)
                self.assertNotEqual(rc, 0, text)
                self.assertIn(error, text)
        self.assertTrue(sim.running(), "the simulator survives bad control input")
        self.assertEqual(self.send(s, "set_navi_focus", "2"), 0, "requests still answered")
        # Nothing was emitted by the rejected calls: the first event seen is
        # the one sent now.
        self.ok(s, "EmitSignal", "navi_focus_cb", "<(42,)>")
        self.assertEqual(monitor.wait_exit(), 0, "monitor gets the event")
        self.assertEqual([json.loads(l)["args"] for l in monitor.out], [{"type": 42}],
                         "only the valid emission arrived")


def peak_rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        return next(int(l.split()[1]) for l in f if l.startswith("VmHWM:"))


def bus_connection(s):
    return Gio.DBusConnection.new_for_address_sync(
        s.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


STOPPING = "com.core.qx.Error.Stopping"


class Stopping(ControlTest):
    def test_sigterm_refuses_late_calls(self):
        """SIGTERM answers a delayed call with an error at once, not with a
        success before its time; quit keeps answering it as set."""
        for how in ("SIGTERM", "quit"):
            with self.subTest(stop=how), Session() as s:
                sim = start_sim(s, SIM, "--delay", "send_key_event=60000")
                slow = Proc(["gdbus", "call", "--address", s.address, "--dest", "com.core.qx",
                             "--object-path", "/com/core/qx", "--method",
                             "com.halvern.QXCore.dbus.send_key_event", "1", "2", "true"], s.env)
                s.procs.append(slow)
                sim.wait_line("out", '"delay_ms":60000')
                if how == "SIGTERM":
                    sim.p.send_signal(signal.SIGTERM)
                else:
                    sim.write("quit\n")
                rc = slow.wait_exit()
                self.assertEqual(sim.wait_exit(), 0, "the sim exits 0")
                if how == "SIGTERM":
                    self.assertNotEqual(rc, 0, "no success before its time: %s" % slow.out)
                    self.assertIn(STOPPING, "\n".join(slow.err))
                else:
                    self.assertEqual((rc, slow.out), (0, ["(0,)"]), "quit answers as set")

    def test_no_unknown_method_while_stopping(self):
        """Calls in flight when SIGTERM comes get their answer, the stopping
        error, or the bus's errors for a name that has gone; never
        UnknownMethod. Half the callers address the well-known name, half
        the owner's unique name as a proxy (and the kiv_ library) does; a
        call to the unique name that reaches the sim as it disconnects gets
        the bus's NoReply."""
        s = self.session()
        sim = start_sim(s, SIM, "--delay", "report_night_mode_data=50")
        outcomes = {}
        lock = threading.Lock()

        def caller(method, args, unique):
            bus = bus_connection(s)
            proxy = Gio.DBusProxy.new_sync(
                bus, Gio.DBusProxyFlags.DO_NOT_LOAD_PROPERTIES
                | Gio.DBusProxyFlags.DO_NOT_CONNECT_SIGNALS, None, "com.core.qx", "/com/core/qx",
                "com.halvern.QXCore.dbus", None)
            while sim.running():
                try:
                    if unique:
                        proxy.call_sync(method, args, Gio.DBusCallFlags.NONE, int(WAIT * 1000),
                                        None)
                    else:
                        bus.call_sync("com.core.qx", "/com/core/qx", "com.halvern.QXCore.dbus",
                                      method, args, None, Gio.DBusCallFlags.NONE,
                                      int(WAIT * 1000), None)
                    outcome = "answered"
                except GLib.Error as e:
                    outcome = Gio.DBusError.get_remote_error(e) or e.message
                with lock:
                    outcomes[outcome] = outcomes.get(outcome, 0) + 1
            bus.close_sync(None)

        threads = [threading.Thread(target=caller, args=(m, a, unique), daemon=True)
                   for m, a in [("set_navi_focus", GLib.Variant("(i)", (1,))),
                                ("report_night_mode_data", GLib.Variant("(b)", (True,)))] * 2
                   for unique in (False, True)]
        for t in threads:
            t.start()
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline and outcomes.get("answered", 0) < 200:
            time.sleep(0.01)
        sim.p.send_signal(signal.SIGTERM)
        self.assertEqual(sim.wait_exit(), 0, "the sim exits 0")
        for t in threads:
            t.join(WAIT)
        print("stopping: %s" % sorted(outcomes.items()))
        self.assertGreaterEqual(outcomes.get("answered", 0), 200)
        allowed = {"answered", STOPPING, "org.freedesktop.DBus.Error.ServiceUnknown",
                   "org.freedesktop.DBus.Error.NameHasNoOwner",
                   "org.freedesktop.DBus.Error.NoReply"}
        self.assertEqual(set(outcomes) - allowed, set(), "outcomes: %s" % outcomes)


SIM_IFACE = "com.halvern.QXCore.Sim"
TIMEOUT = "com.halvern.QXCore.Sim.Error.Timeout"


class ForTests(ControlTest):
    """Reset, WaitForCall, MethodCalled and the call times: what a unittest
    suite needs instead of polling GetCalls."""

    def control(self, s):
        bus = bus_connection(s)
        self.addCleanup(bus.close_sync, None)
        return bus, Gio.DBusProxy.new_sync(bus, Gio.DBusProxyFlags.DO_NOT_LOAD_PROPERTIES, None,
                                           "com.core.qx", "/com/core/qx/sim", SIM_IFACE, None)

    def remote_error(self, call, *args):
        with self.assertRaises(GLib.Error) as e:
            call(*args)
        return Gio.DBusError.get_remote_error(e.exception)

    def test_reset(self):
        s = self.session()
        sim = start_sim(s, SIM, "--result", "report_night_mode_data=3", "--error",
                        "set_navi_focus", "--delay", "report_media_pb_action=1")
        _, sim_proxy = self.control(s)
        sim_proxy.SetResult("(si)", "report_night_mode_data", 0)
        sim_proxy.SetResult("(si)", "report_speed_data", 5)
        sim_proxy.SetError("(sb)", "set_navi_focus", False)
        sim_proxy.SetError("(sb)", "report_phone_action", True)
        sim_proxy.SetDelay("(su)", "report_media_pb_action", 60000)
        self.send(s, "set_navi_focus", "1")
        self.assertEqual(len(sim_proxy.GetCalls()), 1)
        sim_proxy.Reset()
        self.assertEqual(sim_proxy.GetCalls(), [], "the log is cleared")
        for args, status in [(["kiv_report_night_mode", "1"], 1),
                             (["kiv_report_speed", "1", "0", "0", "0", "0"], 0),
                             (["set_navi_focus", "1"], 1),
                             (["kiv_report_phone_action", "1", "a", "2"], 0),
                             (["kiv_report_media_pb_action", "1"], 0)]:
            with self.subTest(args=args):
                self.assertEqual(self.send(s, *args), status, "as the options set it")
        lines = [json.loads(l) for l in sim.wait_lines("out", 6)[1:]]
        self.assertEqual([l.get("kiv_result", l.get("error")) for l in lines],
                         [3, 0, "com.core.qx.Error.Failed", 0, 0])
        self.assertEqual(lines[-1]["delay_ms"], 1, "the delay set by the options")

    def test_wait_for_call(self):
        s = self.session()
        start_sim(s, SIM)
        bus, sim_proxy = self.control(s)
        wait = sim_proxy.WaitForCall
        before = int(time.monotonic() * 1e6)
        self.send(s, "set_navi_focus", "1")
        self.send(s, "set_navi_focus", "2")
        after = int(time.monotonic() * 1e6)
        first, t1 = wait("(su)", "set_navi_focus", 1000)
        second, t2 = wait("(su)", "kiv_set_navi_focus", 1000)
        self.assertEqual([json.loads(l)["args"] for l in (first, second)],
                         [{"type": 1}, {"type": 2}], "calls made before the waits, oldest first")
        self.assertTrue(before <= t1 <= t2 <= after, "monotonic times of the calls")
        self.assertEqual(sim_proxy.GetTimedCalls(), [(t1, first), (t2, second)],
                         "GetTimedCalls gives the same times and lines")
        self.assertEqual(self.remote_error(wait, "(su)", "set_navi_focus", 100), TIMEOUT,
                         "each call satisfies one wait")
        # A wait made before the call.
        results = []
        bus.call(
            "com.core.qx", "/com/core/qx/sim", SIM_IFACE, "WaitForCall",
            GLib.Variant("(su)", ("report_night_mode_data", 0)), None, Gio.DBusCallFlags.NONE,
            int(WAIT * 1000), None, lambda c, r: results.append(c.call_finish(r).unpack()))
        ctx = GLib.MainContext.default()
        while ctx.iteration(False):
            pass
        self.send(s, "kiv_report_night_mode", "1")
        deadline = time.monotonic() + WAIT
        while not results and time.monotonic() < deadline:
            ctx.iteration(False) or time.sleep(0.01)
        self.assertEqual(json.loads(results[0][0])["method"], "report_night_mode_data")
        sim_proxy.ClearCalls()
        self.send(s, "set_navi_focus", "3")
        sim_proxy.ClearCalls()
        self.assertEqual(self.remote_error(wait, "(su)", "set_navi_focus", 100), TIMEOUT,
                         "ClearCalls forgets the calls no wait took")

    def test_method_called(self):
        s = self.session()
        start_sim(s, SIM)
        bus, sim_proxy = self.control(s)
        got = []
        sub = bus.signal_subscribe("com.core.qx", SIM_IFACE, "MethodCalled", "/com/core/qx/sim",
                                   None, Gio.DBusSignalFlags.NONE,
                                   lambda *a: got.append(a[5].unpack()))
        self.addCleanup(bus.signal_unsubscribe, sub)
        ctx = GLib.MainContext.default()
        bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "GetId", None, None, Gio.DBusCallFlags.NONE, -1, None)  # the match rule is in place
        self.send(s, "kiv_set_video_focus", "1", "0")
        self.send(s, "send_bt_auth_data", "123456", "2")
        deadline = time.monotonic() + WAIT
        while len(got) < 2 and time.monotonic() < deadline:
            ctx.iteration(False) or time.sleep(0.01)
        timed = sim_proxy.GetTimedCalls()
        self.assertEqual([(m, json.loads(a), t) for m, a, t in got],
                         [(json.loads(l)["method"], json.loads(l)["args"], t) for t, l in timed],
                         "method, the log's arguments and the time of every call")
        self.assertNotIn("123456", repr(got), "the secret stays redacted")

    def test_wait_open_at_stop(self):
        s = self.session()
        sim = start_sim(s, SIM)
        bus, sim_proxy = self.control(s)
        errors = []

        def done(c, r):
            try:
                c.call_finish(r)
                errors.append(None)
            except GLib.Error as e:
                errors.append(Gio.DBusError.get_remote_error(e))

        bus.call("com.core.qx", "/com/core/qx/sim", SIM_IFACE, "WaitForCall",
                 GLib.Variant("(su)", ("set_navi_focus", 0)), None, Gio.DBusCallFlags.NONE,
                 int(WAIT * 1000), None, done)
        # Served in order on one connection: once GetCalls returns, the wait is open.
        sim_proxy.GetCalls()
        sim.p.send_signal(signal.SIGTERM)
        ctx = GLib.MainContext.default()
        deadline = time.monotonic() + WAIT
        while not errors and time.monotonic() < deadline:
            ctx.iteration(False) or time.sleep(0.01)
        self.assertEqual(errors, [STOPPING], "an open wait is ended at the stop")
        self.assertEqual(sim.wait_exit(), 0)

if __name__ == "__main__":
    SIM, CLI = program_args("SIM", "CLI")
    main()
