# test_headunit_unittest.py: the same with unittest; one bus and qxcore-sim
# per test class, reset before each test:
#   HEADUNIT=./headunit python3 -m unittest -v test_headunit_unittest
import os
import unittest

import qxcoresim

HEADUNIT = os.environ.get("HEADUNIT", "./headunit")


class HeadUnitTest(qxcoresim.SimTestCase):
    def test_takes_the_navigation_focus(self):
        headunit = self.start_app([HEADUNIT, "--seconds", "30"])
        self.sim.assert_called("set_video_focus")
        self.sim.emit_signal("navi_focus_cb", 2)
        headunit.wait_for_line(r"navigation focus requested: 2$", "stdout", timeout=10)
        self.sim.assert_called("set_navi_focus", {"type": 2}, timeout=10)
        self.sim.emit_signal("usb_connect_status_cb", 0)
        self.assertEqual(headunit.wait(), 0)

    def test_a_scenario(self):
        # A whole exchange from a scenario file, run by a Sim of its own.
        with qxcoresim.Sim(scenario="pairing.scenario") as sim:
            headunit = sim.start_app([HEADUNIT, "--seconds", "30"])
            self.assertEqual(sim.wait_for_call("send_bt_auth_data")["args"],
                             {"authData": "<redacted, 6 bytes>", "pairingMethod": 2})
            self.assertEqual(headunit.wait(), 0, "the scenario unplugs the phone")


if __name__ == "__main__":
    unittest.main()
