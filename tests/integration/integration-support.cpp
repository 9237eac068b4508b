/*
 * Runs the simulator as a child process: startup polls the bus until com.core.qx has an owner,
 * then commands go in as text lines and calls are found in its output. Event recording is
 * separate, using atomics that other threads can read.
 */
#include "integration-support.h"

#include <gtest/gtest.h>

#include "child-process.h"
#include "private-bus.h"

namespace qxtest {

Sim::Sim(const std::string &address, const std::vector<std::string> &options) {
  std::vector<std::string> argv{QXINT_SIM, "--address", address};
  argv.insert(argv.end(), options.begin(), options.end());
  process_ = std::make_unique<qxtest::ChildProcess>(qxtest::target_command(argv));
  ready_ = qxtest::wait_until([&] { return service_owned(address); }, kLong);
  EXPECT_TRUE(ready_) << "qxcore-sim did not take com.core.qx";
}

bool Sim::emit_share_message(int what, int arg1) {
  return command("emit core_share_message_cb (" + std::to_string(what) + ", " +
                 std::to_string(arg1) + ", 0)");
}

bool Sim::wait_for_call(const std::string &method, std::chrono::milliseconds timeout) {
  // With the quotes, "set_navi" does not match a logged "set_navi_focus".
  const std::string quoted = "\"" + method + "\"";
  // Each read gets the full timeout, so unrelated lines can extend the total wait; lines passed
  // over are not searched again.
  for (std::string line; process_->read_line(line, timeout);)
    if (line.find(quoted) != std::string::npos) return true;
  return false;
}

bool service_owned(const std::string &address) {
  GDBusConnection *c = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  if (c == nullptr) return false;
  GVariant *r = g_dbus_connection_call_sync(
      c, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", "com.core.qx"), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 5000,
      nullptr, nullptr);
  // Stays FALSE if the call fails or exceeds its 5000 ms.
  gboolean owned = FALSE;
  if (r != nullptr) {
    g_variant_get(r, "(b)", &owned);
    g_variant_unref(r);
  }
  g_dbus_connection_close_sync(c, nullptr, nullptr);
  g_object_unref(c);
  return owned;
}

void ShareEvents::record(int32_t what) {
  pthread_t self = pthread_self();
  // The first event's thread becomes the reference for later ones.
  if (count.load() == 0) first_thread.store(self);
  if (!pthread_equal(self, first_thread.load())) off_bus_thread.store(true);
  last_what.store(what);
  // Raised last, so a reader seeing the new count also sees this event's other fields.
  count.fetch_add(1);
}

}  // namespace qxtest
