# test_headunit.py: the head unit against qxcore-sim with the fixtures of
# qxcoresim's pytest plugin, which python3-qxcoresim installs:
#   HEADUNIT=./headunit pytest-3 test_headunit.py
import os

HEADUNIT = os.environ.get("HEADUNIT", "./headunit")


def test_failing_request(qxcore_sim, qxcore_app):
    qxcore_sim.set_result("report_night_mode_data", 3)  # until the next test
    headunit = qxcore_app([HEADUNIT, "--seconds", "30"])
    assert qxcore_sim.assert_called("report_night_mode_data")["kiv_result"] == 3
    qxcore_sim.emit_signal("usb_connect_status_cb", 0)
    headunit.wait_for_line("night mode FAILED", "stdout")
    assert headunit.wait() == 1


def test_announces_itself(qxcore_sim, qxcore_app):
    headunit = qxcore_app([HEADUNIT, "--seconds", "30"])
    qxcore_sim.assert_calls_in_order([
        ("set_bt_info", {"BTAddress": "F0:99:B6:12:34:56", "pairingMethod": [1, 2],
                         "pairingMethodLen": 2}),
        ("set_call_availability", {"callAvailable": True}),
        ("set_video_focus", {"focus_mode": 1, "unsolicited": True}),
    ])
    assert qxcore_sim.assert_called("report_night_mode_data")["kiv_result"] == 0
    qxcore_sim.assert_not_called("set_navi_focus")  # nobody asked for it
    assert headunit.stop() == 0  # SIGTERM: it releases the focus and exits 0


def test_takes_the_navigation_focus(qxcore_sim, qxcore_app):
    headunit = qxcore_app([HEADUNIT, "--seconds", "30"], env=dict(os.environ, NO_COLOR="1"))
    qxcore_sim.assert_called("set_video_focus")  # attached and announced
    qxcore_sim.emit_signal("navi_focus_cb", 2)
    headunit.wait_for_line(r"navigation focus requested: 2$", "stdout", timeout=10)
    qxcore_sim.assert_called("set_navi_focus", {"type": 2}, timeout=10)
    qxcore_sim.emit_signal("usb_connect_status_cb", 0)
    assert headunit.wait() == 0
