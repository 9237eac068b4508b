#include "private-bus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace qxtest {

PrivateBus::PrivateBus() {
  bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
  g_test_dbus_up(bus_);
  address_ = g_test_dbus_get_bus_address(bus_);
}

PrivateBus::~PrivateBus() {
  // The shared session connection exits the process with SIGTERM when its bus
  // goes away (exit-on-close); this process is ending on its own, so that
  // must not race its exit.
  session_bus_survives_close();
  // stop, not down: down waits for the shared session connection to be
  // finalized, and a client library may hold it for the life of the process.
  // The object is not released either: its dispose calls down (stop leaves it
  // "up") and so waits 30 s for that connection. It stays reachable, so that
  // leak checkers do not count it.
  g_test_dbus_stop(bus_);
  static auto *stopped = new std::vector<GTestDBus *>();
  stopped->push_back(bus_);
}

GDBusConnection *PrivateBus::connect() const {
  GError *error = nullptr;
  GDBusConnection *c = g_dbus_connection_new_for_address_sync(
      address_.c_str(),
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (c == nullptr) {
    ADD_FAILURE() << "cannot connect to private bus: " << error->message;
    g_error_free(error);
  }
  return c;
}

namespace {
PrivateBus *g_shared = nullptr;
}

PrivateBus &shared_bus() {
  if (g_shared == nullptr) {
    g_shared = new PrivateBus();
    std::atexit([] {
      delete g_shared;
      g_shared = nullptr;
    });
  }
  return *g_shared;
}

void session_bus_survives_close() {
  if (GDBusConnection *session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
    g_dbus_connection_set_exit_on_close(session, FALSE);
    g_object_unref(session);
  }
}

void make_session_bus_unreachable() {
  g_setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/qxcore-test-no-bus", TRUE);
}

}  // namespace qxtest
