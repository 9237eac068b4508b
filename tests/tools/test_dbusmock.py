"""The python-dbusmock template of the core service, with Debian's
python3-dbusmock: it serves every method of the interface with success
answers, examples/headunit.c runs against it, an EmitSignal reaches the
head unit's kiv_ callback, and the calls show in GetMethodCalls; the
template's WaitForCall takes each call once, waits for one to come and
times out with its error."""
import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import dbus

from harness import WAIT, BusTest, Proc, main, program_args

MOCK_IFACE = "org.freedesktop.DBus.Mock"
IFACE = "com.halvern.QXCore.dbus"


def method_signatures(xml):
    """{method: (in signature, out signature)} of the interface in XML."""
    iface = next(i for i in ElementTree.fromstring(xml).iter("interface")
                 if i.get("name") == IFACE)
    return {m.get("name"): tuple("".join(a.get("type") for a in m.iter("arg")
                                         if a.get("direction", "in") == d) for d in ("in", "out"))
            for m in iface.iter("method")}


class Template(BusTest):
    def start_mock(self, s):
        # The mock is native Python, never behind a cross build's emulator.
        mock = Proc([sys.executable, "-m", "dbusmock", "--template", TEMPLATE], s.env)
        s.procs.append(mock)
        bus = dbus.bus.BusConnection(s.address)
        self.addCleanup(bus.close)
        deadline = time.monotonic() + WAIT
        while not bus.name_has_owner("com.core.qx"):
            self.assertTrue(mock.running() and time.monotonic() < deadline,
                            "dbusmock owns com.core.qx: %s" % "\n".join(mock.err))
            time.sleep(0.05)
        return bus, dbus.Interface(bus.get_object("com.core.qx", "/com/core/qx"), MOCK_IFACE)

    def calls(self, mock, method, n=1):
        """The calls of METHOD, once there are N (bounded)."""
        deadline = time.monotonic() + WAIT
        while True:
            calls = mock.GetMethodCalls(method)
            if len(calls) >= n or time.monotonic() > deadline:
                return calls
            time.sleep(0.05)

    def test_every_method_answers_success(self):
        s = self.session()
        bus, mock = self.start_mock(s)
        xml = bus.get_object("com.core.qx", "/com/core/qx").Introspect(
            dbus_interface="org.freedesktop.DBus.Introspectable")
        description = os.path.join(os.path.dirname(TEMPLATE), "..", "..", "dbus-1",
                                   "interfaces", IFACE + ".xml")
        self.assertEqual(method_signatures(xml), method_signatures(open(description).read()),
                         "every method with its signatures")
        r = s.run([CLI, "send", "--json", "kiv_report_night_mode", "1"])
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertIn(b'"kiv_result":0', r.stdout, "kiv_result 0")
        r = s.run([CLI, "send", "kiv_set_bt_Info", "AA", "1,2", "2"])
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        # A changed answer through AddMethod, as with any dbusmock template.
        mock.AddMethod(IFACE, "report_night_mode_data", "b", "i", "ret = 3")
        r = s.run([CLI, "send", "--json", "kiv_report_night_mode", "1"])
        self.assertEqual(r.returncode, 1)
        self.assertIn(b'"kiv_result":3', r.stdout, "the answer AddMethod set")

    def test_headunit(self):
        s = self.session()
        _, mock = self.start_mock(s)
        hu = s.start([HEADUNIT, "--seconds", "60"], stdin=subprocess.DEVNULL)
        self.assertEqual([list(args) for _, args in self.calls(mock, "set_bt_info")],
                         [["F0:99:B6:12:34:56", [1, 2], 2]], "GetMethodCalls shows the call")
        mock.EmitSignal(IFACE, "navi_focus_cb", "i", [3])
        hu.wait_line("out", "<- navigation focus requested: 3")
        self.assertEqual([list(a) for _, a in self.calls(mock, "set_navi_focus")], [[3]],
                         "the head unit reacted to the signal")
        mock.EmitSignal(IFACE, "usb_connect_status_cb", "i", [0])
        self.assertEqual(hu.wait_exit(), 0, "every request succeeded:\n%s" % "\n".join(hu.out))
        hu.wait_line("out", "headunit: <- phone disconnected")
        self.assertEqual(len(self.calls(mock, "set_video_focus", 2)), 2, "focus taken, released")
        print("dbusmock: %d calls logged" % len(mock.GetCalls()))

    def test_wait_for_call(self):
        s = self.session()
        bus, mock = self.start_mock(s)
        waits = dbus.Interface(bus.get_object("com.core.qx", "/com/core/qx"),
                               "com.halvern.QXCore.Mock")
        for value in ("1", "0"):
            r = s.run([CLI, "send", "kiv_report_night_mode", value])
            self.assertEqual(r.returncode, 0, r.stderr.decode())
        taken = [list(waits.WaitForCall("report_night_mode_data", 1000, timeout=WAIT)[1])
                 for _ in range(2)]
        self.assertEqual(taken, [[True], [False]], "each call once, the oldest first")
        with self.assertRaises(dbus.exceptions.DBusException) as e:
            waits.WaitForCall("report_night_mode_data", 100, timeout=WAIT)
        self.assertEqual(e.exception.get_dbus_name(), "com.halvern.QXCore.Mock.Error.Timeout")
        # A wait answered by a call made while it waits.
        late = s.start([CLI, "send", "kiv_set_navi_focus", "2"])
        stamp, args = waits.WaitForCall("set_navi_focus", int(WAIT * 1000), timeout=WAIT * 2)
        self.assertEqual((list(args), late.wait_exit()), ([2], 0))
        self.assertGreater(stamp, 0)


if __name__ == "__main__":
    CLI, HEADUNIT, TEMPLATE = program_args("CLI", "HEADUNIT", "TEMPLATE")
    main()
