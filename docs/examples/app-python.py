"""A Python client on the binding's typelib (PyGObject): a proxy of the
core service, a request, and a handler for its events on a GLib main loop.
The kiv_ functions (handlers and non-blocking requests included) have no
introspection data: Python uses the binding. Ends when the phone
disconnects, or after 10 s."""
import gi

gi.require_version("QXCore", "1.0")
from gi.repository import Gio, GLib, QXCore  # noqa: E402

loop = GLib.MainLoop()
proxy = QXCore.DbusProxy.new_for_bus_sync(Gio.BusType.SESSION, Gio.DBusProxyFlags.NONE,
                                          "com.core.qx", "/com/core/qx", None)


def on_navi_focus(proxy, focus_type):
    proxy.call_set_navi_focus_sync(focus_type, None)  # raises GLib.Error on failure
    print("navi focus %d taken" % focus_type, flush=True)


def on_usb(proxy, status):
    if status == 0:
        print("phone disconnected", flush=True)
        loop.quit()


proxy.connect("navi-focus-cb", on_navi_focus)
proxy.connect("usb-connect-status-cb", on_usb)
print("night mode: kiv_result %d" % proxy.call_report_night_mode_data_sync(False, None),
      flush=True)
GLib.timeout_add_seconds(10, loop.quit)
loop.run()
