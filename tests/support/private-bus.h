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

// GLib's shared session connection ends the process (SIGTERM) when its bus
// goes away (exit-on-close); a test that stops or kills its bus turns that
// off on the connection in use now. Keeps no reference, so a later shared
// connection (after the library dropped its last proxy) is a new one, with
// exit-on-close set again. Does nothing when there is no bus.
void session_bus_survives_close();

// Points DBUS_SESSION_BUS_ADDRESS at a socket where nothing listens.
void make_session_bus_unreachable();

}  // namespace qxtest
