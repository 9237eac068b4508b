// A private dbus-daemon for one test or benchmark binary.
#pragma once

#include <gio/gio.h>

#include <string>

#include "wait.h"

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

}  // namespace qxtest
