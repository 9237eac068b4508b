"""qxcore-sim's control interface (com.halvern.QXCore.Sim at
/com/core/qx/sim) driven with `gdbus call` while the kiv_ API, through
qxcore-cli, sees the effects: emitted signals reach the host, the answers
set change what requests return, the call log reads back and clears, Quit
ends the simulator with 0, and bad control input gets D-Bus errors without
any emission. --strict rejects arrays that differ from their counts."""
import json
import sys
import time

from gi.repository import Gio, GLib

from harness import Failures, Session, gdbus_call, sim_control, start_monitor, start_sim

SIM, CLI = sys.argv[1], sys.argv[2]
F = Failures()
INVALID = "org.freedesktop.DBus.Error.InvalidArgs"


def ok(s, method, *args):
    rc, text = sim_control(s, method, *args)
    F.check(rc == 0, "%s %s: %s" % (method, args, text))
    return text


def send(s, *args):
    return s.run([CLI, "send"] + list(args)).returncode


def signals_reach_the_host():
    with Session() as s:
        start_sim(s, SIM)
        monitor = start_monitor(s, CLI, 4)
        ok(s, "EmitSignal", "mic_req_cb", "<(true, false, true, -1)>")
        ok(s, "EmitSignal", "navi_focus_cb", "<(7,)>")
        ok(s, "EmitSignalText", "battery_notifi_cb", "80, 3600, false")
        ok(s, "EmitPhoneStatus", '{"header_value": 5, "entries": [{"value1": 1, "text1": "Bob"}]}')
        F.check(monitor.wait_exit() == 0, "monitor exits after four events")
        events = [json.loads(l) for l in monitor.out]
        F.check([e["event"] for e in events] ==
                ["mic_req_cb", "navi_focus_cb", "battery_notifi_cb", "phone_status_cb"],
                "events: %s" % monitor.out)
        if len(events) == 4:
            F.check(events[0]["args"] == {"open": 1, "ancEnabled": 0, "ecEnabled": 1,
                                          "maxUnacked": -1}, "mic_req_cb: %s" % events[0])
            F.check(events[2]["args"]["batteryLevel"] == 80, "battery: %s" % events[2])
            F.check(events[3]["args"]["header_value"] == 5
                    and events[3]["args"]["entries"][0]["text2"] == "", "phone: %s" % events[3])


def answers_and_call_log():
    with Session() as s:
        sim = start_sim(s, SIM)
        F.check(send(s, "kiv_report_night_mode", "1") == 0, "default kiv_result 0")
        ok(s, "SetResult", "kiv_report_night_mode", "3")
        F.check(send(s, "kiv_report_night_mode", "1") == 1, "kiv_result 3 makes the request fail")
        ok(s, "SetResult", "report_night_mode_data", "0")
        F.check(send(s, "kiv_report_night_mode", "0") == 0, "kiv_result back to 0")
        ok(s, "SetError", "set_navi_focus", "true")
        F.check(send(s, "set_navi_focus", "2") == 1, "D-Bus error makes the request fail")
        ok(s, "SetError", "kiv_set_navi_focus", "false")
        F.check(send(s, "set_navi_focus", "2") == 0, "error switched off")
        ok(s, "SetDelay", "report_media_pb_action", "uint32 3000")
        start = time.monotonic()
        F.check(send(s, "report_media_pb_action", "1") == 0, "delayed request succeeds")
        F.check(time.monotonic() - start >= 2.5, "the answer came after the set delay")

        sim.wait_lines("out", 6)
        # gdbus prints the reply in GVariant text form: an array of the lines.
        calls = GLib.Variant.parse(None, ok(s, "GetCalls"), None, None).unpack()[0]
        F.check(calls == sim.out and len(calls) == 6,
                "GetCalls gives the logged lines:\n%s\n%s" % (calls, sim.out))
        F.check('"error":"com.core.qx.Error.Failed"' in calls[3] and '"kiv_result":3' in calls[1]
                and '"delay_ms":3000' in calls[5], "the answers are logged: %s" % calls)
        ok(s, "ClearCalls")
        F.check(ok(s, "GetCalls").strip() == "(@as [],)", "log cleared")
        send(s, "kiv_set_call_avail", "true")
        F.check("set_call_availability" in ok(s, "GetCalls"), "new calls logged after clearing")

        ok(s, "Quit")
        F.check(sim.wait_exit() == 0, "Quit ends the simulator with 0")


TOUCH = "com.halvern.QXCore.dbus.send_touch_event"


def strict_counts():
    # (arguments of send_touch_event, rejected under --strict)
    touch = [
        (["uint64 1", "2", "[uint32 1, 2]", "[uint32 1, 2]", "[uint32 1, 2]", "0", "0"], False),
        (["uint64 1", "2", "[uint32 1, 2]", "[uint32 1, 2, 3]", "[uint32 1, 2]", "0", "0"], True),
        (["uint64 1", "-1", "@au []", "@au []", "@au []", "0", "0"], False),
        (["uint64 1", "0", "[uint32 9]", "@au []", "@au []", "0", "0"], True),
    ]
    for strict in (False, True):
        with Session() as s:
            sim = start_sim(s, SIM, *(["--strict"] if strict else []))
            for n, (args, rejected) in enumerate(touch):
                rc, text = gdbus_call(s, "/com/core/qx", TOUCH, *args)
                expect_error = strict and rejected
                F.check((rc != 0) == expect_error and (not expect_error or INVALID in text),
                        "strict=%s touch %s: %s" % (strict, args, text))
                line = json.loads(sim.wait_lines("out", n + 1)[n])
                F.check(("strict" in line) == expect_error, "logged: %s" % line)
                if expect_error:
                    F.check(line["error"] == INVALID and "numPointers" in line["strict"],
                            "log says why: %s" % line)
            # The kiv_ API's own forms pass: no satellites sends one-element
            # arrays, and the CLI checks that arrays match their counts.
            F.check(send(s, "report_gps_satellite_data", "0", "0", "0", "", "", "", "", "") == 0,
                    "gps placeholder accepted")
            F.check(send(s, "kiv_report_gps_satellite", "1", "1", "2", "5", "1,2", "1,0", "3,4",
                         "5,6") == 0, "gps counts accepted")
            F.check(send(s, "kiv_set_bt_Info", "00:11:22:33:44:55", "1,2", "2") == 0,
                    "bt info accepted")
            rc, text = gdbus_call(s, "/com/core/qx", "com.halvern.QXCore.dbus.set_bt_info",
                                  "AA", "[1, 2, 3]", "2")
            F.check((rc != 0) == strict, "strict=%s bt info with 3 of 2: %s" % (strict, text))


def bad_control_input():
    # (method, arguments, text of the D-Bus error)
    table = [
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
        ("NoSuchMethod", [], "UnknownMethod"),
    ]
    with Session() as s:
        sim = start_sim(s, SIM)
        monitor = start_monitor(s, CLI, 1)
        for method, args, error in table:
            rc, text = sim_control(s, method, *args)
            F.check(rc != 0 and error in text, "%s %s: expected %r, got %s"
                    % (method, args, error, text))
        F.check(sim.running(), "the simulator survives bad control input")
        F.check(send(s, "set_navi_focus", "2") == 0, "requests still answered")
        # Nothing was emitted by the rejected calls: the first event seen is
        # the one sent now.
        ok(s, "EmitSignal", "navi_focus_cb", "<(42,)>")
        F.check(monitor.wait_exit() == 0, "monitor gets the event")
        F.check([json.loads(l)["args"] for l in monitor.out] == [{"type": 42}],
                "only the valid emission arrived: %s" % monitor.out)


def from_python():
    """The same interface through Gio (PyGObject), as a Python test would
    drive it: emit, read the log, quit."""
    with Session() as s:
        sim = start_sim(s, SIM)
        monitor = start_monitor(s, CLI, 1)
        bus = Gio.DBusConnection.new_for_address_sync(
            s.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        sim_proxy = Gio.DBusProxy.new_sync(bus, Gio.DBusProxyFlags.DO_NOT_LOAD_PROPERTIES, None,
                                           "com.core.qx", "/com/core/qx/sim",
                                           "com.halvern.QXCore.Sim", None)
        sim_proxy.EmitSignal("(sv)", "video_focus_req_cb", GLib.Variant("(ii)", (1, 2)))
        F.check(monitor.wait_exit() == 0, "monitor gets the event")
        F.check(json.loads(monitor.out[0]) == {"event": "video_focus_req_cb",
                                               "args": {"focus": 1, "reason": 2}},
                "event: %s" % monitor.out)
        send(s, "kiv_set_video_focus", "1", "0")
        F.check([json.loads(l)["method"] for l in sim_proxy.GetCalls()] == ["set_video_focus"],
                "call log from Python")
        try:
            sim_proxy.SetResult("(si)", "nothing", 1)
            F.check(False, "an unknown method name raises")
        except GLib.Error as e:
            F.check("InvalidArgs" in e.message, "error: %s" % e.message)
        # Wrong argument types, which gdbus would refuse to send.
        for method, args in [("SetError", GLib.Variant("(ss)", ("set_navi_focus", "yes"))),
                             ("EmitPhoneStatus", GLib.Variant("(ay)", (b"[]",)))]:
            try:
                bus.call_sync("com.core.qx", "/com/core/qx/sim", "com.halvern.QXCore.Sim", method,
                              args, None, Gio.DBusCallFlags.NONE, 20000, None)
                F.check(False, "%s with %s raises" % (method, args))
            except GLib.Error as e:
                F.check("InvalidArgs" in e.message, "%s: %s" % (method, e.message))
        sim_proxy.Quit()
        F.check(sim.wait_exit() == 0, "Quit from Python ends the simulator with 0")
        bus.close_sync(None)


signals_reach_the_host()
answers_and_call_log()
from_python()
strict_counts()
bad_control_input()
F.finish()
