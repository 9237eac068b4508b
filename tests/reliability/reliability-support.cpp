#include "reliability-support.h"

#include <gio/gio.h>

#include "private-bus.h"

namespace qxtest {

void keep_alive_when_bus_closes() {
  // The reference is kept: were the last one dropped (the library releases
  // its proxy on every detach), GLib would make a new shared connection,
  // with exit-on-close set again.
  static GDBusConnection *bus = nullptr;
  if (bus == nullptr) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  session_bus_survives_close();
}

}  // namespace qxtest
