// The service-presence reports of one connection pass.
#pragma once

#include <gio/gio.h>

#include "kiv.h"

// Watches com.core.qx on the pass's connection and reports each change of
// presence to the callback captured at the pass. Lives on the bus thread;
// the reports run in the bus thread's context.
class PresenceWatch {
 public:
  PresenceWatch() = default;
  PresenceWatch(const PresenceWatch &) = delete;
  PresenceWatch &operator=(const PresenceWatch &) = delete;

  // Starts when `cb` is set or a presence handler exists (the handlers hear
  // each report right after the callback): the first report (the state now) follows as
  // soon as the bus has answered, then one per change. With
  // `pass_ends_on_close`, a closing connection is reported by stop(true)
  // only, once the pass has let go of its proxy.
  void start(GDBusConnection *connection, kiv_service_status_cb cb, bool pass_ends_on_close);
  // Stops watching. With `bus_lost`, reports the service absent first,
  // unless that was already the last report.
  void stop(bool bus_lost);

 private:
  static void on_appeared(GDBusConnection *, const gchar *, const gchar *, gpointer self);
  static void on_vanished(GDBusConnection *connection, const gchar *, gpointer self);
  void report(uint8_t present);

  kiv_service_status_cb cb_ = nullptr;
  bool reporting_ = false;  // a callback or a presence handler listens
  guint watch_id_ = 0;
  int last_report_ = -1;  // -1: nothing reported in this pass yet
  bool pass_ends_on_close_ = false;
};
