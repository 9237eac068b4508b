#include "presence.h"

#include "host-api.h"
#include "qxcore-dbus.h"

void report_service_presence(kiv_service_status_cb cb, uint8_t present) {
  if (cb != nullptr) cb(present);
  // The presence handlers hear each report right after the callback.
  dispatch_presence(present);
}

void PresenceWatch::start(GDBusConnection *connection, kiv_service_status_cb cb, bool fresh,
                          bool pass_ends_on_close) {
  cb_ = cb;
  if (fresh) last_report_ = -1;
  pass_ends_on_close_ = pass_ends_on_close;
  // The pass has published its proxy: handlers added while it was being
  // wired are connected now.
  catch_up_event_dispatch();
  // No listener, no watch: the pass sends exactly what it sends without one.
  reporting_ = cb_ != nullptr || presence_handlers_exist();
  if (!reporting_) return;
  watch_id_ = g_bus_watch_name_on_connection(connection, QXCORE_DBUS_BUS_NAME,
                                             G_BUS_NAME_WATCHER_FLAGS_NONE, on_appeared,
                                             on_vanished, this, nullptr);
}

void PresenceWatch::stop(bool bus_lost) {
  if (watch_id_ != 0) g_bus_unwatch_name(watch_id_);
  watch_id_ = 0;
  if (bus_lost) report(0);
  cb_ = nullptr;
  reporting_ = false;
}

void PresenceWatch::bus_unreachable(kiv_service_status_cb cb) {
  cb_ = cb;
  reporting_ = cb_ != nullptr || presence_handlers_exist();
  report(0);
  cb_ = nullptr;
  reporting_ = false;
}

void PresenceWatch::on_appeared(GDBusConnection *, const gchar *, const gchar *, gpointer self) {
  static_cast<PresenceWatch *>(self)->report(1);
}

void PresenceWatch::on_vanished(GDBusConnection *connection, const gchar *, gpointer self) {
  auto *watch = static_cast<PresenceWatch *>(self);
  // GLib passes no connection when it has closed.
  const bool closed = connection == nullptr || g_dbus_connection_is_closed(connection);
  if (watch->pass_ends_on_close_ && closed) return;
  watch->report(0);
}

void PresenceWatch::report(uint8_t present) {
  if (!reporting_ || last_report_ == present) return;
  last_report_ = present;
  report_service_presence(cb_, present);
}
