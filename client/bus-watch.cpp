#include "bus-watch.h"

namespace {

// How long release() waits for GLib to drop the connection at most, and
// how many ticks with nothing to dispatch end the wait sooner.
constexpr gint64 kReleaseBound = 2 * G_USEC_PER_SEC;
constexpr guint kReleaseTickMsec = 10;
constexpr int kQuietTicks = 1;

void on_closed(GDBusConnection *, gboolean, GError *, gpointer main_loop) {
  g_main_loop_quit(static_cast<GMainLoop *>(main_loop));
}

// Whether GLib has let go of a released connection. Shared with the weak
// reference notification, which may run on GDBus's worker thread; whichever
// side comes second frees it.
enum : gint { kPending, kDone, kAbandoned };
struct Finalized {
  gint state;  // atomic
};

void on_finalized(gpointer data, GObject *) {
  auto *finalized = static_cast<Finalized *>(data);
  if (!g_atomic_int_compare_and_exchange(&finalized->state, kPending, kDone)) g_free(finalized);
}

}  // namespace

GDBusConnection *BusWatch::open(const char *address, GCancellable *cancellable, GError **error) {
  gchar *session = nullptr;
  if (address == nullptr) {
    session = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, cancellable, error);
    if (session == nullptr) return nullptr;
    address = session;
  }
  connection_ = g_dbus_connection_new_for_address_sync(
      address,
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, cancellable, error);
  g_free(session);
  if (connection_ != nullptr) g_dbus_connection_set_exit_on_close(connection_, FALSE);
  return connection_;
}

bool BusWatch::quit_on_close(GMainLoop *main_loop) {
  closed_id_ = g_signal_connect(connection_, "closed", G_CALLBACK(on_closed), main_loop);
  // A connection that closed before its handler was connected is not waited for.
  return !g_dbus_connection_is_closed(connection_);
}

bool BusWatch::lost() const {
  return connection_ != nullptr && g_dbus_connection_is_closed(connection_);
}

void BusWatch::release(GMainContext *context) {
  if (connection_ == nullptr) return;
  if (closed_id_ != 0) g_signal_handler_disconnect(connection_, closed_id_);
  closed_id_ = 0;
  if (!g_dbus_connection_is_closed(connection_))
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
  GDBusConnection *connection = connection_;
  connection_ = nullptr;
  if (context == nullptr) {
    g_object_unref(connection);
    return;
  }
  // Closing failed the calls pending on the connection: those made from
  // this context hold it (and the context) until their failure is
  // dispatched here, as do the notifications of its released
  // subscriptions. Once nothing of this context is left to dispatch, a
  // holder elsewhere (a host's non-blocking request, completed on the
  // host's context) lets go when its own context runs: not waited for.
  auto *finalized = g_new0(Finalized, 1);
  g_object_weak_ref(G_OBJECT(connection), on_finalized, finalized);
  g_object_unref(connection);
  const gint64 deadline = g_get_monotonic_time() + kReleaseBound;
  int quiet_ticks = 0;
  while (g_atomic_int_get(&finalized->state) == kPending && g_get_monotonic_time() < deadline) {
    if (g_main_context_iteration(context, FALSE)) {
      quiet_ticks = 0;
      continue;
    }
    // Nothing ready: one tick more for what GDBus's worker may still be
    // handing to this context, then no longer.
    if (quiet_ticks++ == kQuietTicks) break;
    GSource *tick = g_timeout_source_new(kReleaseTickMsec);
    g_source_set_callback(
        tick, [](gpointer) { return G_SOURCE_REMOVE; }, nullptr, nullptr);
    g_source_attach(tick, context);
    g_main_context_iteration(context, TRUE);
    g_source_destroy(tick);
    g_source_unref(tick);
  }
  // Still held elsewhere: the notification frees the record.
  if (!g_atomic_int_compare_and_exchange(&finalized->state, kPending, kAbandoned))
    g_free(finalized);
  drain_context(context);
}

void drain_context(GMainContext *context) {
  if (context == nullptr) return;
  for (int i = 0; i < 1000 && g_main_context_iteration(context, FALSE); ++i) {
  }
}
