# test_headunit_dbusmock.py: the same with python-dbusmock and the template
# of the core service; WaitForCall waits for a call as qxcore-sim's does:
#   HEADUNIT=./headunit python3 -m unittest -v test_headunit_dbusmock
import os
import subprocess
import unittest

import dbus
import dbusmock

import qxcoresim

HEADUNIT = os.environ.get("HEADUNIT", "./headunit")
TEMPLATE = os.environ.get("QXCORE_TEMPLATE", "/usr/share/qxcore/dbusmock/qxcore.py")


class HeadUnitMockTest(dbusmock.DBusTestCase):
    @classmethod
    def setUpClass(cls):
        cls.start_session_bus()  # private; in DBUS_SESSION_BUS_ADDRESS

    def setUp(self):
        server, obj = self.spawn_server_template(TEMPLATE, stdout=subprocess.DEVNULL)
        self.addCleanup(server.wait, 10)
        self.addCleanup(server.terminate)
        self.mock = dbus.Interface(obj, dbusmock.MOCK_IFACE)
        self.calls = dbus.Interface(obj, "com.halvern.QXCore.Mock")

    def test_pairing(self):
        headunit = qxcoresim.App([HEADUNIT, "--seconds", "30"])  # on that bus
        self.addCleanup(headunit.stop)
        self.calls.WaitForCall("set_video_focus", 10000, timeout=20)
        self.mock.EmitSignal("com.halvern.QXCore.dbus", "bt_on_pair_req_cb", "si",
                             ["AA:BB:CC:DD:EE:FF", 2])
        _, args = self.calls.WaitForCall("send_bt_auth_data", 10000, timeout=20)
        # python-dbusmock's call log keeps the pairing secret as sent.
        self.assertEqual(len(args[0]), 6)
        self.assertEqual(args[1], 2)
        self.mock.EmitSignal("com.halvern.QXCore.dbus", "usb_connect_status_cb", "i", [0])
        self.assertEqual(headunit.wait(), 0)


if __name__ == "__main__":
    unittest.main()
