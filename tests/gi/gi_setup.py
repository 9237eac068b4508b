"""Loads QXCore from the typelib of the build tree (GI_TYPELIB_PATH) and
points GLib's session bus at a private dbus-daemon, which must be set before
anything in this process first connects to the bus."""
import os

import gi

gi.require_version("QXCore", "1.0")
from gi.repository import GLib, Gio, QXCore  # noqa: E402

from harness import WAIT  # noqa: E402


def use_session(session):
    """Makes the private bus this process's session bus. The shared
    connection must not end the process (GLib's default) when the test
    stops that bus at its end."""
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.address
    Gio.bus_get_sync(Gio.BusType.SESSION, None).set_exit_on_close(False)


def run_until(done, what):
    """Iterates the default main context until done() is true; fails after
    the harness's bound."""
    ctx = GLib.MainContext.default()
    expired = []
    source = GLib.timeout_add_seconds(int(WAIT), lambda: expired.append(True) or False)
    while not done() and not expired:
        ctx.iteration(True)
    if not expired:
        GLib.source_remove(source)
    if not done():
        raise AssertionError("no %s within %ss" % (what, WAIT))


__all__ = ["GLib", "Gio", "QXCore", "use_session", "run_until"]
