/*
 * Serves the benchmarked methods and emits the benchmarked signals from one process on one
 * session-bus connection. run_service connects, start() exports the skeleton, the raw vtable and
 * the control object and then takes the bus name, and the main loop dispatches incoming calls
 * until SIGTERM. The handlers share g_connection and g_skeleton, which are set before anything is
 * exported. Handlers run on the main loop's thread, so a burst holds up all other calls until its
 * last signal has been emitted.
 */
#include "service.h"

#include <glib-unix.h>
#include <valgrind/callgrind.h>

#include <time.h>

#include <cstdio>
#include <cstring>

#include "bus-name.h"
#include "names.h"
#include "payload.h"
#include "qxcore-dbus.h"

namespace qxbench {

namespace {

// Set once by run_service and used by the helpers below without a null check; it is kept until the
// process ends.
GDBusConnection *g_connection = nullptr;
// Created in start(); signal bursts that take the skeleton road need it.
QXCoreDbus *g_skeleton = nullptr;

// ---- skeleton service: lean handlers, no recording ----------------------

gboolean on_set_navi_focus(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint, gpointer) {
  qxcore_dbus_complete_set_navi_focus(object, invocation);
  // TRUE tells the skeleton that the call is handled. With FALSE it would answer the same
  // invocation with an unknown-method error, although the complete function has already used it
  // up.
  return TRUE;
}

gboolean on_report_location_data(QXCoreDbus *object, GDBusMethodInvocation *invocation, guint64,
                                 gint, gint, gboolean, gint, gboolean, gint, gboolean, gint,
                                 gboolean, gint, gpointer) {
  qxcore_dbus_complete_report_location_data(object, invocation, 0);
  return TRUE;
}

gboolean on_send_touch_event(QXCoreDbus *object, GDBusMethodInvocation *invocation, guint64, gint,
                             GVariant *ids, GVariant *x, GVariant *y, gint, gint, gpointer) {
  // The three arrays are read just as the raw handler reads them, so both services do this work
  // per call. The pointers and lengths are dropped; the data stays owned by the variants, so
  // nothing is freed here.
  gsize n = 0;
  g_variant_get_fixed_array(ids, &n, sizeof(guint32));
  g_variant_get_fixed_array(x, &n, sizeof(guint32));
  g_variant_get_fixed_array(y, &n, sizeof(guint32));
  qxcore_dbus_complete_send_touch_event(object, invocation, 0);
  return TRUE;
}

gboolean on_reserve_send_for_debug(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint,
                                   gint, gint, const gchar *, gpointer) {
  qxcore_dbus_complete_reserve_send_for_debug(object, invocation);
  return TRUE;
}

// ---- raw service: one vtable entry reading the arguments it answers ------

void raw_method_call(GDBusConnection *, const gchar *, const gchar *, const gchar *,
                     const gchar *method, GVariant *params, GDBusMethodInvocation *invocation,
                     gpointer) {
  // Each branch must finish the invocation exactly once. GDBus checks the argument types against
  // the registered interface before calling, so the format strings below only have to agree with
  // that description.
  if (strcmp(method, "set_navi_focus") == 0) {
    gint type;
    g_variant_get(params, "(i)", &type);
    // A null value stands for an empty reply.
    g_dbus_method_invocation_return_value(invocation, nullptr);
  } else if (strcmp(method, "report_location_data") == 0) {
    guint64 ts;
    gint i[6];
    gboolean b[4];
    // The types after the timestamp alternate, so six ints and four booleans are filled in
    // signature order rather than array by array.
    g_variant_get(params, "(tiibibibibi)", &ts, &i[0], &i[1], &b[0], &i[2], &b[1], &i[3], &b[2],
                  &i[4], &b[3], &i[5]);
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(i)", 0));
  } else if (strcmp(method, "send_touch_event") == 0) {
    guint64 ts;
    gint n, action, index;
    GVariant *ids, *x, *y;
    // "@au" hands out a new reference to each array, which is why all three are released below,
    // after the last read.
    g_variant_get(params, "(ti@au@au@auii)", &ts, &n, &ids, &x, &y, &action, &index);
    gsize len = 0;
    g_variant_get_fixed_array(ids, &len, sizeof(guint32));
    g_variant_get_fixed_array(x, &len, sizeof(guint32));
    g_variant_get_fixed_array(y, &len, sizeof(guint32));
    g_variant_unref(ids);
    g_variant_unref(x);
    g_variant_unref(y);
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(i)", 0));
  } else {
    // Reached by methods that the interface declares but this handler does not serve, such as
    // reserve_send_for_debug. Without a reply the caller would wait until its time-out.
    g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD,
                                          "not served by the benchmark: %s", method);
  }
}

const GDBusInterfaceVTable kRawVTable = {raw_method_call, nullptr, nullptr, {nullptr}};

// ---- control object: signal bursts --------------------------------------

// Burst: signals. Zero and Dump: callgrind's counters, when the service runs
// under callgrind.
const char kControlXml[] =
    "<node><interface name='org.qxbench.Control'>"
    "<method name='Burst'><arg type='s' name='what' direction='in'/>"
    "<arg type='u' name='count' direction='in'/>"
    "<arg type='u' name='entries' direction='in'/></method>"
    "<method name='Zero'/>"
    "<method name='Dump'><arg type='s' name='name' direction='in'/></method>"
    "</interface></node>";

// Emits `count` signals: "mic"/"phone" through the skeleton (the road of a
// real event), "mic-raw"/"phone-raw" with g_dbus_connection_emit_signal on
// the raw path, "mic-proxy"/"phone-proxy" likewise on the raw GDBusProxy's.
//
// "mic-paced"/"mic-proxy-paced" emit as "mic"/"mic-proxy" do, `entries`
// signals per second, each at its own time, with the time it was sent.
void paced(const char *what, guint count, guint rate) {
  const bool proxy = strcmp(what, "mic-proxy-paced") == 0;
  // A rate of 0 is treated as 1 to avoid dividing by zero. 1000 signals per second give a step of
  // 1,000,000 ns; a rate above 1,000,000,000 gives a step of 0, so there is no pause.
  const long step_ns = 1000000000L / long(rate > 0 ? rate : 1);
  timespec at;
  clock_gettime(CLOCK_MONOTONIC, &at);
  for (guint i = 0; i < count; ++i) {
    // The deadline advances from the previous deadline, not from the time of waking, so delays do
    // not add up. After a hold-up the overdue signals go out at once until the schedule is caught
    // up. The first signal is due one step after the start.
    at.tv_nsec += step_ns;
    // clock_nanosleep rejects a nanosecond field of a full second or more, so the surplus is
    // carried: 0.4 s plus a 1 s step becomes 0.4 s in the next second.
    while (at.tv_nsec >= 1000000000L) {
      at.tv_nsec -= 1000000000L;
      ++at.tv_sec;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
    // maxUnacked carries the time of sending (see sent_us in host.h).
    const gint sent = gint(g_get_monotonic_time() & 0x7fffffff);
    // The mask keeps 31 bits of the microsecond clock, so the value is never negative in a gint
    // but starts again from zero about every 36 minutes.
    if (proxy)
      g_dbus_connection_emit_signal(g_connection, nullptr, kProxySignalPath, kInterface,
                                    "mic_req_cb", g_variant_new("(bbbi)", TRUE, FALSE, TRUE, sent),
                                    nullptr);
    else
      qxcore_dbus_emit_mic_req_cb(g_skeleton, TRUE, FALSE, TRUE, sent);
  }
}

// `entries` has three meanings: signals per second for the paced kinds, payload entries for the
// phone kinds, and nothing for the other mic kinds. An unknown `what` emits nothing and is not
// reported as an error.
void burst(const char *what, guint count, guint entries) {
  if (strstr(what, "-paced") != nullptr) {
    paced(what, count, entries);
  } else if (strcmp(what, "mic") == 0) {
    for (guint i = 0; i < count; ++i) qxcore_dbus_emit_mic_req_cb(g_skeleton, TRUE, FALSE, TRUE, 7);
  } else if (strcmp(what, "mic-raw") == 0) {
    for (guint i = 0; i < count; ++i)
      g_dbus_connection_emit_signal(g_connection, nullptr, kRawSignalPath, kInterface, "mic_req_cb",
                                    g_variant_new("(bbbi)", TRUE, FALSE, TRUE, 7), nullptr);
  } else if (strcmp(what, "mic-proxy") == 0) {
    for (guint i = 0; i < count; ++i)
      g_dbus_connection_emit_signal(g_connection, nullptr, kProxySignalPath, kInterface,
                                    "mic_req_cb", g_variant_new("(bbbi)", TRUE, FALSE, TRUE, 7),
                                    nullptr);
  } else if (strncmp(what, "phone", 5) == 0) {
    // Built once and reused, so the payload's construction is not repeated per signal. As it is
    // not floating, "(@ay)" takes a reference of its own and ours lasts until the unref after the
    // loop.
    GVariant *payload = phone_status_variant(entries);
    const char *raw_path = strcmp(what, "phone-raw") == 0     ? kRawSignalPath
                           : strcmp(what, "phone-proxy") == 0 ? kProxySignalPath
                                                              : nullptr;
    for (guint i = 0; i < count; ++i) {
      // A null path selects the skeleton, which is where every phone kind other than the two named
      // above goes.
      if (raw_path != nullptr)
        g_dbus_connection_emit_signal(g_connection, nullptr, raw_path, kInterface,
                                      "phone_status_cb", g_variant_new("(@ay)", payload), nullptr);
      else
        qxcore_dbus_emit_phone_status_cb(g_skeleton, payload);
    }
    g_variant_unref(payload);
  }
}

void control_method_call(GDBusConnection *, const gchar *, const gchar *, const gchar *,
                         const gchar *method, GVariant *params, GDBusMethodInvocation *invocation,
                         gpointer) {
  if (strcmp(method, "Burst") == 0) {
    const gchar *what = nullptr;
    guint count = 0, entries = 0;
    // "&s" borrows the string from `params`, so `what` must not be freed or kept after this call.
    g_variant_get(params, "(&suu)", &what, &count, &entries);
    // Runs to its end before the reply below, so on this connection the reply follows the signals
    // of the burst.
    burst(what, count, entries);
  } else if (strcmp(method, "Zero") == 0) {
    // Does nothing outside valgrind. The counters restart before this call is answered, so the
    // reply to Zero counts towards the next phase, while the reply to Dump falls outside the dump
    // it asked for.
    CALLGRIND_ZERO_STATS;
  } else if (strcmp(method, "Dump") == 0) {
    const gchar *name = nullptr;
    g_variant_get(params, "(&s)", &name);
    // The name becomes the dump's trigger text, by which read_dumps finds the phase.
    CALLGRIND_DUMP_STATS_AT(name);
  }
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

const GDBusInterfaceVTable kControlVTable = {control_method_call, nullptr, nullptr, {nullptr}};

bool request_name(const char *name) {
  if (qxtest::request_bus_name(g_connection, name)) return true;
  fprintf(stderr, "service: could not own %s\n", name);
  return false;
}

// Takes over `error` and frees it; null is allowed and prints "failed". The result is always
// false, so a caller can report and return in one statement.
bool fail(const char *what, GError *error) {
  fprintf(stderr, "service: %s: %s\n", what, error != nullptr ? error->message : "failed");
  g_clear_error(&error);
  return false;
}

bool export_control() {
  GError *error = nullptr;
  GDBusNodeInfo *node = g_dbus_node_info_new_for_xml(kControlXml, &error);
  if (node == nullptr) return fail("control xml", error);
  guint id = g_dbus_connection_register_object(g_connection, kControlPath, node->interfaces[0],
                                               &kControlVTable, nullptr, nullptr, &error);
  // Registration keeps its own reference to the interface description, so the node can go now,
  // whether or not registering succeeded.
  g_dbus_node_info_unref(node);
  // Zero is the failure value of the registration; `error` is set only then.
  return id != 0 || fail("control object", error);
}

bool start(const char *name) {
  GError *error = nullptr;
  g_skeleton = qxcore_dbus_skeleton_new();
  // Handlers are connected before the export, so no call can reach a skeleton that has nobody to
  // answer it.
  g_signal_connect(g_skeleton, "handle-set-navi-focus", G_CALLBACK(on_set_navi_focus), nullptr);
  g_signal_connect(g_skeleton, "handle-report-location-data", G_CALLBACK(on_report_location_data),
                   nullptr);
  g_signal_connect(g_skeleton, "handle-send-touch-event", G_CALLBACK(on_send_touch_event), nullptr);
  g_signal_connect(g_skeleton, "handle-reserve-send-for-debug",
                   G_CALLBACK(on_reserve_send_for_debug), nullptr);
  if (!g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(g_skeleton), g_connection,
                                        kCorePath, &error))
    return fail("export", error);
  // Uses the generated interface description, so the raw object accepts the same signatures as the
  // skeleton.
  guint id =
      g_dbus_connection_register_object(g_connection, kRawObjectPath, qxcore_dbus_interface_info(),
                                        &kRawVTable, nullptr, nullptr, &error);
  if (id == 0) return fail("register_object", error);
  // The name comes last: a client that waits for its owner then finds all three objects in place.
  // If the control object fails, the name is not requested.
  return export_control() && request_name(name);
}

}  // namespace

int run_service(const char *name) {
  GError *error = nullptr;
  g_connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  // The comma expression prints the error, then returns exit code 1.
  if (g_connection == nullptr) return fail("connect", error), 1;
  bool ok = start(name != nullptr ? name : kCoreName);
  if (!ok) return 1;
  GMainLoop *loop = g_main_loop_new(nullptr, FALSE);
  // GLib runs this callback from the main loop, not in signal context, so it may call
  // g_main_loop_quit. A SIGTERM during a burst therefore takes effect only after the burst has
  // returned.
  g_unix_signal_add(
      SIGTERM,
      [](gpointer l) -> gboolean {
        g_main_loop_quit(static_cast<GMainLoop *>(l));
        return G_SOURCE_REMOVE;
      },
      loop);
  // Calls that arrive after the name is taken but before this point wait in the main context and
  // are dispatched here.
  g_main_loop_run(loop);
  g_main_loop_unref(loop);
  // The process ends here; the kernel reclaims the connection.
  return 0;
}

}  // namespace qxbench
