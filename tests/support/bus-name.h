// Taking a well-known name on a raw connection, for test services that own
// it without g_bus_own_name (they must own it before their main loop runs).
#pragma once

#include <gio/gio.h>

namespace qxtest {

// RequestName with DO_NOT_QUEUE: true when the connection is the primary owner.
inline bool request_bus_name(GDBusConnection *c, const char *name) {
  GVariant *r = g_dbus_connection_call_sync(
      c, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
      g_variant_new("(su)", name, 4u /* DO_NOT_QUEUE */), G_VARIANT_TYPE("(u)"),
      G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
  guint32 reply = 0;
  if (r != nullptr) g_variant_get(r, "(u)", &reply), g_variant_unref(r);
  return reply == 1;
}

}  // namespace qxtest
