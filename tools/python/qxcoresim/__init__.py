"""Test helpers for head units on qxcore: a private D-Bus bus with qxcore-sim
on it, driven through the simulator's control interface
(com.halvern.QXCore.Sim at /com/core/qx/sim), and the application under
test as a process whose output lines can be awaited.

With pytest, installing the package is enough: its plugin gives the
fixtures `qxcore_bus` (a private bus for the session), `qxcore_sim` (a Sim
on it, reset before each test) and `qxcore_app` (starts the application
under test on that bus; stopped after the test):

    def test_announces_itself(qxcore_sim, qxcore_app):
        headunit = qxcore_app(["./headunit", "--seconds", "10"])
        qxcore_sim.assert_called("set_call_availability", {"callAvailable": True})
        qxcore_sim.emit_signal("usb_connect_status_cb", 0)
        headunit.wait_for_line("phone disconnected")
        assert headunit.wait() == 0

With unittest, `SimTestCase` starts one bus and Sim per test class.
`Sim` is also a context manager of its own (`with qxcoresim.Sim() as sim:`).
Every process the helpers start (dbus-daemon, qxcore-sim, the application)
is stopped when the test, the class, the `with` block or the interpreter
ends, whether the test passed or not. Every wait is bounded, the control
calls included.

The reference manual's chapter "Testing your head unit" has complete
examples. Needs dbus-daemon; `Sim` needs PyGObject (python3-gi), `Bus` and
`App` only the standard library. The simulator is $QXCORE_SIM, else
qxcore-sim on PATH.
"""
from .process import TIMEOUT, App, Bus, SimError, SimTimeout, stop_process

__all__ = ["App", "Bus", "Sim", "SimTestCase", "SimError", "SimTimeout", "TIMEOUT",
           "stop_process"]


def __getattr__(name):
    # Sim and SimTestCase need PyGObject: imported on first use, so that
    # Bus and App work without it.
    if name in ("Sim", "SimTestCase", "_live", "CONTROL_TIMEOUT"):
        from . import sim
        return getattr(sim, name)
    raise AttributeError("module 'qxcoresim' has no attribute %r" % name)
