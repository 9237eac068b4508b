// A private dbus-daemon for one test binary, and bounded waiting helpers.
#pragma once

#include <gio/gio.h>

#include <chrono>
#include <functional>
#include <string>

namespace qxtest {

// Starts a private session bus (GTestDBus) and points DBUS_SESSION_BUS_ADDRESS
// at it. The daemon is killed in the destructor, and by GTestDBus's watcher
// process if the test binary dies.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus &) = delete;
  PrivateBus &operator=(const PrivateBus &) = delete;

  const std::string &address() const { return address_; }
  // A new private (non-shared) connection to the bus.
  GDBusConnection *connect() const;

 private:
  GTestDBus *bus_ = nullptr;
  std::string address_;
};

// The bus that every test of this binary shares; started on first use.
PrivateBus &shared_bus();

// Points DBUS_SESSION_BUS_ADDRESS at a socket where nothing listens.
void make_session_bus_unreachable();

// Polls `done` until it is true or `timeout` passes; iterates `context`
// (when given) between polls. Returns the final value of `done`.
bool wait_until(const std::function<bool()> &done,
                std::chrono::milliseconds timeout = std::chrono::seconds(10),
                GMainContext *context = nullptr);

}  // namespace qxtest
