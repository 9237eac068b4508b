// The service-presence reports of one bus thread.
#pragma once

#include <gio/gio.h>

#include "kiv.h"

// Every presence report of the library goes through here: calls `cb` (when
// set) with `present` on the bus thread, then the presence handlers.
void report_service_presence(kiv_service_status_cb cb, uint8_t present);

// Watches com.core.qx on each pass's connection and reports each change of
// presence to the callback captured at the pass. Lives on the bus thread for
// the thread's whole life, so that a pass that follows a lost bus continues
// the reports of the one before: a bus restart reads present, absent,
// present. The reports run in the bus thread's context.
class PresenceWatch {
 public:
  PresenceWatch() = default;
  PresenceWatch(const PresenceWatch &) = delete;
  PresenceWatch &operator=(const PresenceWatch &) = delete;

  // Starts when `cb` is set or a presence handler exists. With `fresh` (the thread's first pass, or
  // one after a detach) the first report is the state now, whatever was reported before; otherwise
  // only a change is reported. With `pass_ends_on_close`, a closing connection is reported by
  // stop(true) only, once the pass has let go of its proxy.
  void start(GDBusConnection *connection, kiv_service_status_cb cb, bool fresh,
             bool pass_ends_on_close);
  // Stops watching. With `bus_lost`, reports the service absent first,
  // unless that was already the last report.
  void stop(bool bus_lost);
  // No connection could be made: the service is absent, unless that was
  // already the last report.
  void bus_unreachable(kiv_service_status_cb cb);

 private:
  static void on_appeared(GDBusConnection *, const gchar *, const gchar *, gpointer self);
  static void on_vanished(GDBusConnection *connection, const gchar *, gpointer self);
  void report(uint8_t present);

  kiv_service_status_cb cb_ = nullptr;
  bool reporting_ = false;  // a callback or a presence handler listens
  guint watch_id_ = 0;
  int last_report_ = -1;  // -1: nothing reported since the last fresh start
  bool pass_ends_on_close_ = false;
};
