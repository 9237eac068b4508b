"""A Python client on the typelib against the real qxcore-sim: the proxy is
made with QXCore.DbusProxy.new_for_bus_sync, calls go out blocking and
asynchronously with the arguments the sim logs, results and D-Bus errors
come back as Python values and GLib.Error, and the sim's signals arrive as
GObject signals with their GLib types (booleans, a 64-bit integer, the
phone-status bytes as a GLib.Variant, decoded by
QXCore.Dbus.phone_status_decode as the kiv_ path decodes them)."""
import json
import struct
import unittest

from gi_setup import GLib, Gio, QXCore, run_until, use_session
from figure import figure
from harness import Session, main, program_args, start_sim


def logged(sim, method):
    """The sim's JSON log line for the call of `method` (each is called once), parsed."""
    i = sim.wait_line("out", lambda l: l.startswith('{"method":"%s"' % method))
    return json.loads(sim.out[i])


def au(values):
    return GLib.Variant("au", values)


payload = lambda args: bytes(args[0].unpack())  # noqa: E731

# Signals from the sim as GObject signals: (sim command, object signal, check).
SIGNALS = [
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


class Client(unittest.TestCase):
    """One sim for the whole case: GLib's shared session connection is made
    once per process, on the private bus."""

    @classmethod
    def setUpClass(cls):
        session = Session()
        cls.addClassCleanup(session.close)
        use_session(session)
        cls.sim = start_sim(session, SIM, "--result", "report_night_mode_data=3",
                            "--error", "set_navi_status")
        cls.proxy = QXCore.DbusProxy.new_for_bus_sync(Gio.BusType.SESSION, Gio.DBusProxyFlags.NONE,
                                                      "com.core.qx", "/com/core/qx", None)

    @classmethod
    def tearDownClass(cls):
        cls.sim.write("quit\n")
        rc = cls.sim.wait_exit()
        if rc != 0:
            raise AssertionError("qxcore-sim exit status %d" % rc)

    def test_proxy_type(self):
        self.assertIsInstance(self.proxy, QXCore.DbusProxy)
        self.assertIsInstance(self.proxy, QXCore.Dbus)

    def test_blocking_calls(self):
        proxy = self.proxy
        # (call, expected result, expected logged args)
        calls = [
            (lambda: proxy.call_set_navi_focus_sync(2, None), None,
             ("set_navi_focus", {"type": 2})),
            (lambda: proxy.call_report_night_mode_data_sync(True, None), 3,
             ("report_night_mode_data", {"night_mode": True})),
            (lambda: proxy.call_send_touch_event_sync(2**40, 2, au([7, 8]), au([100, 200]),
                                                      au([300, 400]), 0, 1, None), 0,
             ("send_touch_event", {"timestamp": 2**40, "numPointers": 2, "pointerIds": [7, 8],
                                   "x": [100, 200], "y": [300, 400], "action": 0,
                                   "actionIndex": 1})),
            (lambda: proxy.call_set_bt_info_sync("F0:99:B6:12:34:56", GLib.Variant("ai", [1, 2]),
                                                 2, None), None,
             ("set_bt_info", {"BTAddress": "F0:99:B6:12:34:56", "pairingMethod": [1, 2],
                              "pairingMethodLen": 2})),
        ]
        for call, want, (method, args) in calls:
            with self.subTest(method=method):
                self.assertEqual(call(), want, "%s_sync returned" % method)
                self.assertEqual(logged(self.sim, method)["args"], args, "logged")
        type(self).figures["blocking calls"] = len(calls)

    def test_error_reply(self):
        with self.assertRaises(GLib.Error,
                               msg="set_navi_status_sync: no GLib.Error for the D-Bus error") as e:
            self.proxy.call_set_navi_status_sync(True, None)
        self.assertIn("com.core.qx.Error.Failed", e.exception.message)
        logged(self.sim, "set_navi_status")

    def test_refused_argument(self):
        """An 'as' array where 'au' is declared: GLib warns, nothing is sent,
        and Python gets the error."""
        touches = lambda: sum(l.startswith('{"method":"send_touch_event"')  # noqa: E731
                              for l in self.sim.out)
        before = touches()
        with self.assertRaises(GLib.Error, msg="send_touch_event_sync: no GLib.Error") as e:
            self.proxy.call_send_touch_event_sync(1, 1, GLib.Variant("as", ["a"]), au([1]), au([2]),
                                                  0, 0, None)
        self.assertTrue(e.exception.matches(Gio.io_error_quark(), Gio.IOErrorEnum.INVALID_ARGUMENT),
                        e.exception)
        self.assertIn("arg_pointerIds is a GVariant of type au", e.exception.message)
        # A call after it arrives; the refused one never did.
        self.proxy.call_send_key_event_long_press_sync(5, 6, None)
        logged(self.sim, "send_key_event_long_press")
        self.assertEqual(touches(), before)

    def test_async_call(self):
        """The callback gets the result to finish in the main loop."""
        results = []
        self.proxy.call_send_key_event(
            2**33, 66, True, None,
            lambda p, res, tag: results.append((p.call_send_key_event_finish(res), tag)), "tag")
        run_until(lambda: results, "send_key_event reply")
        self.assertEqual(results, [(0, "tag")], "send_key_event async")
        self.assertEqual(logged(self.sim, "send_key_event")["args"],
                         {"timestamp": 2**33, "keycode": 66, "isDown": True})

    def test_signals(self):
        received = {}

        def handler(name):
            def on_signal(obj, *args):
                received.setdefault(name, []).append((obj, args))
            return on_signal

        for _, name, _ in SIGNALS:
            self.proxy.connect(name, handler(name))
        for command, name, check in SIGNALS:
            with self.subTest(signal=name):
                self.sim.write(command + "\n")
                run_until(lambda: name in received, name)
                obj, args = received[name][0]
                self.assertIs(obj, self.proxy)
                self.assertTrue(check(args), "%s delivered %r" % (name, args))
        type(self).figures["signals"] = len(SIGNALS)

    def test_phone_status_decoded(self):
        """The phone status of the sim's signal, decoded through the typelib
        as the kiv_ callback would get it; bad payloads raise GLib.Error."""
        received = []
        handler = self.proxy.connect("phone-status-cb", lambda obj, status: received.append(status))
        self.addCleanup(self.proxy.disconnect, handler)
        self.sim.write('phone-status {"header_value": 4, "entries": [{"value1": 1, "text1": '
                       '"+4930123", "text2": "Alice \u00e9", "value2": 42, "text4": "mobile"}, '
                       '{"value1": 4294967295}]}\n')
        run_until(lambda: received, "phone-status-cb")
        entries, header = QXCore.Dbus.phone_status_decode(received[0])
        self.assertEqual(header, 4)
        self.assertEqual(entries.unpack(), [
            {"value1": 1, "text1": "+4930123", "text2": "Alice \u00e9", "text3": "",
             "value2": 42, "text4": "mobile"},
            {"value1": 4294967295, "text1": "", "text2": "", "text3": "", "value2": 0,
             "text4": ""}])

        # Built here: what the sim would not send.
        def payload(entries, total=None, count=None):
            body = b"".join(struct.pack(">I", v1) + t1.ljust(257, b"\0") + b"\0" * 514
                            + struct.pack(">I", 0) + b"\0" * 257 for v1, t1 in entries)
            return struct.pack(">III", 12 + len(body) if total is None else total,
                               len(entries) if count is None else count, 9) + body

        entries, header = QXCore.Dbus.phone_status_decode(
            GLib.Variant("ay", payload([(1, b"Al\xffce"), (2, b"x" * 257)])))
        self.assertEqual(header, 9)
        self.assertEqual([(e["text1"]) for e in entries.unpack()],
                         [list(b"Al\xffce"), "x" * 257],
                         "bytes unchanged when not UTF-8; a text without a NUL keeps 257 bytes")
        empty, _ = QXCore.Dbus.phone_status_decode(GLib.Variant("ay", payload([])))
        self.assertEqual(empty.unpack(), [], "no entries")
        bad = [(None, Gio.IOErrorEnum.INVALID_ARGUMENT),
               (GLib.Variant("s", "[]"), Gio.IOErrorEnum.INVALID_ARGUMENT),
               (GLib.Variant("ay", b""), Gio.IOErrorEnum.INVALID_DATA),
               (GLib.Variant("ay", payload([])[:11]), Gio.IOErrorEnum.INVALID_DATA),
               (GLib.Variant("ay", payload([], total=0)), Gio.IOErrorEnum.INVALID_DATA),
               (GLib.Variant("ay", payload([(1, b"a")], total=2000)), Gio.IOErrorEnum.INVALID_DATA),
               (GLib.Variant("ay", payload([(1, b"a")], count=2)), Gio.IOErrorEnum.INVALID_DATA),
               (GLib.Variant("ay", payload([], count=2**32 - 1)), Gio.IOErrorEnum.INVALID_DATA)]
        for value, code in bad:
            with self.subTest(payload=value and value.print_(True)[:60]):
                with self.assertRaises(GLib.Error) as e:
                    QXCore.Dbus.phone_status_decode(value)
                self.assertEqual((e.exception.domain, e.exception.code),
                                 (GLib.quark_to_string(Gio.io_error_quark()), int(code)))
        type(self).figures["phone status"] = 1 + len(bad)


Client.figures = {"blocking calls": 0, "signals": 0, "phone status": 0}

if __name__ == "__main__":
    SIM, = program_args("SIM")
    try:
        main()
    finally:
        figure("gi client: %d blocking calls, 1 error reply, 1 refused call, 1 asynchronous call,"
               " %d signals, %d phone-status decodes" % (Client.figures["blocking calls"],
                                                         Client.figures["signals"],
                                                         Client.figures["phone status"]))
