"""A Python client on the typelib against the real qxcore-sim: the proxy is
made with QXCore.DbusProxy.new_for_bus_sync, calls go out blocking and
asynchronously with the arguments the sim logs, results and D-Bus errors
come back as Python values and GLib.Error, and the sim's signals arrive as
GObject signals with their GLib types (booleans, a 64-bit integer, the
phone-status bytes as a GLib.Variant)."""
import json
import subprocess
import sys

from gi_setup import GLib, Gio, QXCore, run_until, use_session
from harness import Failures, Session, start_sim

SIM = sys.argv[1]
F = Failures()


def logged(sim, method, start):
    """The sim's JSON log line for the next call of `method`, parsed."""
    i = sim.wait_line("out", lambda l: l.startswith('{"method":"%s"' % method), start=start)
    return json.loads(sim.out[i]), i + 1


def au(values):
    return GLib.Variant("au", values)


with Session() as session:
    use_session(session)
    sim = start_sim(session, SIM, "--result", "report_night_mode_data=3",
                    "--error", "set_navi_status")
    proxy = QXCore.DbusProxy.new_for_bus_sync(Gio.BusType.SESSION, Gio.DBusProxyFlags.NONE,
                                              "com.core.qx", "/com/core/qx", None)
    F.check(isinstance(proxy, QXCore.DbusProxy) and isinstance(proxy, QXCore.Dbus),
            "proxy type: %r" % type(proxy))
    at = 0

    # Blocking calls: (call, expected result, expected logged args).
    calls = [
        (lambda: proxy.call_set_navi_focus_sync(2, None), None, ("set_navi_focus", {"type": 2})),
        (lambda: proxy.call_report_night_mode_data_sync(True, None), 3,
         ("report_night_mode_data", {"night_mode": True})),
        (lambda: proxy.call_send_touch_event_sync(2**40, 2, au([7, 8]), au([100, 200]),
                                                  au([300, 400]), 0, 1, None), 0,
         ("send_touch_event", {"timestamp": 2**40, "numPointers": 2, "pointerIds": [7, 8],
                               "x": [100, 200], "y": [300, 400], "action": 0,
                               "actionIndex": 1})),
        (lambda: proxy.call_set_bt_info_sync("F0:99:B6:12:34:56", GLib.Variant("ai", [1, 2]), 2,
                                             None), None,
         ("set_bt_info", {"BTAddress": "F0:99:B6:12:34:56", "pairingMethod": [1, 2],
                          "pairingMethodLen": 2})),
    ]
    for call, want, (method, args) in calls:
        got = call()
        F.check(got == want, "%s_sync returned %r, expected %r" % (method, got, want))
        line, at = logged(sim, method, at)
        F.check(line["args"] == args, "%s logged %r" % (method, line))

    try:
        proxy.call_set_navi_status_sync(True, None)
        F.check(False, "set_navi_status_sync: no GLib.Error for the D-Bus error reply")
    except GLib.Error as e:
        F.check("com.core.qx.Error.Failed" in e.message, "set_navi_status error: %s" % e.message)
    _, at = logged(sim, "set_navi_status", at)

    # Asynchronous call: the callback gets the result to finish in the main loop.
    results = []
    proxy.call_send_key_event(2**33, 66, True, None,
                              lambda p, res, tag: results.append((p.call_send_key_event_finish(res), tag)),
                              "tag")
    run_until(lambda: results, "send_key_event reply")
    F.check(results == [(0, "tag")], "send_key_event async: %r" % results)
    line, at = logged(sim, "send_key_event", at)
    F.check(line["args"] == {"timestamp": 2**33, "keycode": 66, "isDown": True},
            "send_key_event logged %r" % line)

    # Signals from the sim as GObject signals: (sim command, object signal, check).
    received = {}

    def handler(name):
        def on_signal(obj, *args):
            received.setdefault(name, []).append((obj, args))
        return on_signal

    payload = lambda args: bytes(args[0].unpack())  # noqa: E731
    signals = [
        ("emit mic_req_cb (true, false, true, -1)", "mic-req-cb",
         lambda args: args == (True, False, True, -1)),
        ("emit sensor_request_cb (4, int64 5000000000)", "sensor-request-cb",
         lambda args: args == (4, 5000000000)),
        ("emit media_pb_meta_cb ('Song', '', 'Artist', 'art', 'list', uint32 215, 4)",
         "media-pb-meta-cb", lambda args: args == ("Song", "", "Artist", "art", "list", 215, 4)),
        ('phone-status [{"value1":1,"text1":"Alice"}]', "phone-status-cb",
         lambda args: isinstance(args[0], GLib.Variant) and args[0].get_type_string() == "ay"
         and len(payload(args)) == 1048 and payload(args)[:8] == b"\0\0\x04\x18\0\0\0\x01"
         and payload(args)[16:21] == b"Alice"),
    ]
    for _, name, _ in signals:
        proxy.connect(name, handler(name))
    for command, name, check in signals:
        sim.write(command + "\n")
        run_until(lambda: name in received, name)
        obj, args = received[name][0]
        F.check(obj is proxy and check(args), "%s delivered %r" % (name, args))
    sim.write("quit\n")
    F.check(sim.wait_exit() == 0, "qxcore-sim exit status")

print("gi client: %d blocking calls, 1 error reply, 1 asynchronous call, %d signals"
      % (len(calls), len(signals)))
F.finish()
