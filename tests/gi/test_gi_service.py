"""A core service written in Python on the library's skeleton, through the
typelib, serving a C head unit that uses the kiv_ API: the service's
handle-... handlers receive the host's requests with their arguments and
complete them (one with a kiv_result the host turns into -1), each answered
invocation is freed (no reference is left behind by the binding), a method
without a handler is refused, and the signals the service emits reach the
host's callbacks, the phone status decoded from its byte layout."""
import re
import struct
import threading
import unittest

from gi_setup import GLib, Gio, QXCore, use_session
from figure import figure
from harness import WAIT, Session, main, program_args

received = {}
freed = []  # methods whose invocation was finalized after its completion


def plain(line):
    """The line without colour codes: the library's trace lines end with a
    reset code that lands at the start of the host's next line."""
    return re.sub(r"\x1b\[[0-9;]*m", "", line)


def host_lines(host, prefix):
    return [plain(l) for l in host.out if plain(l).startswith(prefix)]


def serve(skeleton, method, kiv_result=None, unpack=lambda args: args):
    """Connects a handle-METHOD handler that records the call's arguments
    and completes it (with kiv_result when the method replies one)."""
    complete = getattr(skeleton, "complete_" + method.replace("-", "_"))

    def on_call(obj, invocation, *args):
        received[method] = unpack(args)
        invocation.weak_ref(freed.append, method)
        complete(invocation) if kiv_result is None else complete(invocation, kiv_result)
        return True
    skeleton.connect("handle-" + method, on_call)


def phone_status_payload(header_value, entries):
    """The phone-status byte layout: a 12-byte header, then 1036-byte entries."""
    body = b"".join(struct.pack(">I257s257s257sI257s", v1, t1.encode(), t2.encode(), t3.encode(),
                                v2, t4.encode()) for v1, t1, t2, t3, v2, t4 in entries)
    return struct.pack(">III", 12 + len(body), len(entries), header_value) + body


class Service(unittest.TestCase):
    """The Python service and the C host, started once: the host makes its
    requests, prints "ready", then waits for the two signals."""

    @classmethod
    def setUpClass(cls):
        session = Session()
        cls.addClassCleanup(session.close)
        use_session(session)
        conn = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        cls.skeleton = skeleton = QXCore.DbusSkeleton.new()
        serve(skeleton, "set-navi-focus")
        serve(skeleton, "send-touch-event", 0,
              lambda a: (a[0], a[1], a[2].unpack(), a[3].unpack(), a[4].unpack(), a[5], a[6]))
        serve(skeleton, "report-night-mode-data", 3)
        skeleton.export(conn, "/com/core/qx")
        cls.addClassCleanup(skeleton.unexport)
        cls.owner = conn.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                   "org.freedesktop.DBus", "RequestName",
                                   GLib.Variant("(su)", ("com.core.qx", 4)),
                                   GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, -1, None)
        # The skeleton dispatches in the default main context: run it beside
        # the test's own waiting on the host.
        loop = GLib.MainLoop()
        runner = threading.Thread(target=loop.run, daemon=True)
        runner.start()
        cls.addClassCleanup(runner.join, 5)
        cls.addClassCleanup(loop.quit)
        cls.host = session.start([HOST])
        cls.host.wait_line("out", lambda l: plain(l) == "ready")

    def test_1_requests_served(self):
        self.assertEqual(self.owner.unpack(), (1,), "RequestName")
        self.assertEqual(host_lines(self.host, "request "),
                         ["request set_navi_focus 0", "request send_touch_event 0",
                          "request report_night_mode -1", "request set_call_avail -1"],
                         "request results")
        # An idle source runs once the dispatch of the last call has returned.
        dispatched = threading.Event()
        GLib.idle_add(lambda: dispatched.set() and False)
        self.assertTrue(dispatched.wait(WAIT), "the service's main loop did not come round")
        self.assertEqual(sorted(freed), sorted(received), "invocations freed after completion")
        self.assertEqual(received, {"set-navi-focus": (2,),
                                    "send-touch-event": (1000, 2, [7, 8], [100, 200],
                                                         [300, 400], 0, 1),
                                    "report-night-mode-data": (True,)}, "calls served")

    def test_2_signals_reach_the_host(self):
        host, skeleton = self.host, self.skeleton
        skeleton.emit_mic_req_cb(True, False, True, -1)
        host.wait_line("out", lambda l: plain(l).startswith("event mic_req_cb"))
        skeleton.emit_phone_status_cb(GLib.Variant("ay", phone_status_payload(
            9, [(0xFFFFFFFE, "Alice", "", "+49 30 1", 7, "x"), (1, "Bob", "b", "", 0, "")])))
        host.wait_line("out", lambda l: plain(l).startswith("event phone_status_cb"))
        self.assertEqual(host.wait_exit(), 0, "host exit status")
        self.assertEqual(host_lines(host, "event "),
                         ["event mic_req_cb 1 0 1 -1",
                          "event phone_status_cb 2 9 [4294967294 Alice||+49 30 1 7 x]"
                          " [1 Bob|b| 0 ]"], "events")


if __name__ == "__main__":
    HOST, = program_args("HOST")
    try:
        main()
    finally:
        figure("gi service: %d calls served, 1 refused, 2 signals delivered to the C host"
               % len(received))
