/*
 * Sends blocking D-Bus requests along four routes and receives signals through three kinds of
 * receiver: kiv callbacks, a raw subscription and a plain proxy. host_connect() fills the link
 * that host() hands out; the binding, proxy and raw requests, RawReceiver and run_burst() all read
 * it, so it has to succeed before any of them is used. For signals, run_burst() arms a Countdown,
 * asks the service to emit, and blocks until the receiving callbacks have counted down to zero.
 * The receivers must therefore be in place before a burst starts.
 */
#include "host.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "kiv.h"
#include "names.h"
#include "process.h"

namespace qxbench {

// These strings are more than labels: request() sends them as the D-Bus member name on the proxy
// and raw paths, so they must match the interface exactly.
const char *method_name(Method m) {
  switch (m) {
    case Method::kNaviFocus: return "set_navi_focus";
    case Method::kLocation: return "report_location_data";
    case Method::kTouch: return "send_touch_event";
  }
  return "?";
}

const char *path_name(Path p) {
  switch (p) {
    case Path::kKiv: return "kiv";
    case Path::kBinding: return "binding";
    case Path::kProxy: return "proxy";
    case Path::kRaw: return "raw";
  }
  return "?";
}

HostLink &host() {
  static HostLink link;
  return link;
}

bool host_connect() {
  GError *error = nullptr;
  HostLink &h = host();
  h.connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (h.connection == nullptr) {
    g_printerr("host: cannot connect: %s\n", error->message);
    g_error_free(error);
    return false;
  }
  // The benchmark stops the bus before it exits; that must not end it.
  g_dbus_connection_set_exit_on_close(h.connection, FALSE);
  // With property loading and signal connection off, creating the proxy fetches no properties and
  // subscribes to no signals of the interface, so it only serves method calls.
  h.proxy = qxcore_dbus_proxy_new_sync(h.connection,
                                       GDBusProxyFlags(G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES |
                                                       G_DBUS_PROXY_FLAGS_DO_NOT_CONNECT_SIGNALS),
                                       kCoreName, kCorePath, nullptr, &error);
  if (h.proxy == nullptr) {
    g_printerr("host: cannot create the binding proxy: %s\n", error->message);
    g_error_free(error);
    return false;
  }
  return true;
}

namespace {

// A touch event with 10 pointers.
constexpr int32_t kPointers = 10;
const uint32_t kIds[kPointers] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const uint32_t kX[kPointers] = {100, 140, 180, 220, 260, 300, 340, 380, 420, 460};
const uint32_t kY[kPointers] = {50, 60, 70, 80, 90, 100, 110, 120, 130, 140};
constexpr guint64 kTimestamp = 123456789012ull;

// Returns a floating reference that the enclosing tuple takes over through "@au", so callers do
// not unref it.
GVariant *au(const uint32_t *items) {
  return g_variant_new_fixed_array(G_VARIANT_TYPE_UINT32, items, kPointers, sizeof(uint32_t));
}

// Builds a fresh floating tuple for each request, because the GDBus call it is passed to consumes
// it.
GVariant *params(Method m) {
  switch (m) {
    case Method::kNaviFocus: return g_variant_new("(i)", 2);
    case Method::kLocation:
      // g_variant_new reads its variable arguments by the format string: "t" needs a 64-bit value,
      // which the type of kTimestamp ensures, while "i" and "b" take plain ints.
      return g_variant_new("(tiibibibibi)", kTimestamp, 481234567, 115678901, TRUE, 5000, TRUE,
                           52000, TRUE, 13000, TRUE, 90000000);
    case Method::kTouch:
      return g_variant_new("(ti@au@au@auii)", kTimestamp, kPointers, au(kIds), au(kX), au(kY), 0,
                           0);
  }
  return nullptr;
}

// GDBus fails the raw call when the reply has another type, so reply_ok() can unpack "(i)" there
// without checking.
const GVariantType *reply_type(Method m) {
  return m == Method::kNaviFocus ? G_VARIANT_TYPE_UNIT : G_VARIANT_TYPE("(i)");
}

// The argument values repeat those in params() and binding_request(), so that every path carries
// the same request; change them together.
bool kiv_request(Method m) {
  switch (m) {
    case Method::kNaviFocus: return kiv_set_navi_focus(2) == 0;
    case Method::kLocation:
      return kiv_report_location(kTimestamp, 481234567, 115678901, 1, 5000, 1, 52000, 1, 13000, 1,
                                 90000000) == 0;
    case Method::kTouch:
      return kiv_send_touch_event(kTimestamp, kPointers, kIds, kX, kY, 0, 0) == 0;
  }
  return false;
}

bool binding_request(Method m) {
  QXCoreDbus *p = host().proxy;
  // Read only after the call has succeeded. set_navi_focus returns no value, so for it the arrival
  // of the reply is the whole test.
  gint result = -1;
  switch (m) {
    case Method::kNaviFocus: return qxcore_dbus_call_set_navi_focus_sync(p, 2, nullptr, nullptr);
    case Method::kLocation:
      return qxcore_dbus_call_report_location_data_sync(p, kTimestamp, 481234567, 115678901, TRUE,
                                                        5000, TRUE, 52000, TRUE, 13000, TRUE,
                                                        90000000, &result, nullptr, nullptr) &&
             result == 0;
    case Method::kTouch:
      return qxcore_dbus_call_send_touch_event_sync(p, kTimestamp, kPointers, au(kIds), au(kX),
                                                    au(kY), 0, 0, &result, nullptr, nullptr) &&
             result == 0;
  }
  return false;
}

// Takes ownership of the reply and releases it. Null means the call failed. For kNaviFocus nothing
// is unpacked, so result stays 0 and any reply counts as success.
bool reply_ok(GVariant *reply, Method m) {
  if (reply == nullptr) return false;
  gint result = 0;
  if (m != Method::kNaviFocus) g_variant_get(reply, "(i)", &result);
  g_variant_unref(reply);
  return result == 0;
}

}  // namespace

bool text_request(Path p, const char *text) {
  switch (p) {
    case Path::kKiv: return kiv_reserve_send_for_debug(1, 2, 3, text) == 0;
    case Path::kBinding:
      return qxcore_dbus_call_reserve_send_for_debug_sync(host().proxy, 1, 2, 3, text, nullptr,
                                                          nullptr);
    // kNaviFocus is passed to reply_ok() only to say that no result is to be read from the reply.
    case Path::kProxy:
      return reply_ok(g_dbus_proxy_call_sync(G_DBUS_PROXY(host().proxy), "reserve_send_for_debug",
                                             g_variant_new("(iiis)", 1, 2, 3, text),
                                             G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr),
                      Method::kNaviFocus);
    // The raw path is not offered for text requests: it returns false without sending anything.
    case Path::kRaw: break;
  }
  return false;
}

bool request(Method m, Path p) {
  switch (p) {
    case Path::kKiv: return kiv_request(m);
    case Path::kBinding: return binding_request(m);
    case Path::kProxy:
      return reply_ok(g_dbus_proxy_call_sync(G_DBUS_PROXY(host().proxy), method_name(m), params(m),
                                             G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr),
                      m);
    case Path::kRaw:
      return reply_ok(g_dbus_connection_call_sync(
                          host().connection, kCoreName, kCorePath, kInterface, method_name(m),
                          params(m), reply_type(m), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr),
                      m);
  }
  return false;
}

bool raw_navi_focus(const char *destination, const char *path) {
  return reply_ok(
      g_dbus_connection_call_sync(host().connection, destination, path, kInterface,
                                  "set_navi_focus", params(Method::kNaviFocus), G_VARIANT_TYPE_UNIT,
                                  G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr),
      Method::kNaviFocus);
}

// ---- events --------------------------------------------------------------

Countdown g_kiv_mic, g_kiv_phone, g_raw_mic, g_raw_phone, g_proxy_mic, g_proxy_phone;

// Call this before asking for events, with n of at least 1, and with no events of an earlier burst
// still on their way, as they would count too. After arm(3) the hits see 3, 2 and 1, and only the
// one that sees 1 sets done_; with n = 0 no hit would see 1 and wait() would run to its timeout.
void Countdown::arm(uint64_t n) {
  std::lock_guard<std::mutex> lock(mutex_);
  done_ = false;
  remaining_.store(int64_t(n), std::memory_order_release);
}

// Testing done_ covers both a last hit that comes before the wait starts and a spurious wakeup.
// Returns false on timeout.
bool Countdown::wait(int timeout_ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  return cv_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return done_; });
}

namespace {

// What a host does with a phone-status record: reads it.
std::atomic<uint32_t> g_seen_value;
// The raw receiver's floor for "decoding": one copy of the payload bytes
// (grown once, during the warm-up, to the payload's size).
std::vector<uint8_t> g_raw_copy;

void kiv_mic(uint8_t open, uint8_t, uint8_t, int32_t max_unacked) {
  g_seen_value.store(uint32_t(open + max_unacked), std::memory_order_relaxed);
  g_kiv_mic.hit();
}

void kiv_phone(kiv_phone_status_info *info) {
  // Touches both ends of the record, for 10 entries entries[9] and entries[0]. The check keeps an
  // empty record from indexing entry -1; such a record is still counted below.
  if (info->entry_count > 0)
    g_seen_value.store(
        info->entries[info->entry_count - 1].value2 + uint8_t(info->entries[0].text4[0]),
        std::memory_order_relaxed);
  g_kiv_phone.hit();
}

}  // namespace

// Called on the RawReceiver thread and read without a lock, so set it while no events are
// arriving.
void (*g_raw_mic_hook)(int32_t) = nullptr;

namespace {

// What a raw host does with an event: reads its arguments.
void raw_event(const gchar *member, GVariant *params, Countdown &mic, Countdown &phone) {
  if (strcmp(member, "mic_req_cb") == 0) {
    gboolean open, anc, ec;
    gint max_unacked;
    g_variant_get(params, "(bbbi)", &open, &anc, &ec, &max_unacked);
    g_seen_value.store(uint32_t(open + max_unacked), std::memory_order_relaxed);
    if (g_raw_mic_hook != nullptr) g_raw_mic_hook(max_unacked);
    mic.hit();
  } else if (strcmp(member, "phone_status_cb") == 0) {
    // The child is a new reference and bytes points into its data, so the copy has to be made
    // before the unref. g_raw_copy needs no lock because the raw and the proxy signals are both
    // dispatched on the RawReceiver thread.
    GVariant *status = g_variant_get_child_value(params, 0);
    gsize n = 0;
    const void *bytes = g_variant_get_fixed_array(status, &n, 1);
    if (g_raw_copy.size() < n) g_raw_copy.resize(n);
    if (n > 0) memcpy(g_raw_copy.data(), bytes, n);
    g_variant_unref(status);
    phone.hit();
  }
}

void raw_signal(GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *member,
                GVariant *params, gpointer) {
  raw_event(member, params, g_raw_mic, g_raw_phone);
}

void proxy_signal(GDBusProxy *, const gchar *, const gchar *member, GVariant *params, gpointer) {
  // Separate counters keep events for the proxy from completing a raw burst, and the reverse.
  raw_event(member, params, g_proxy_mic, g_proxy_phone);
}

}  // namespace

void register_kiv_callbacks() {
  kiv_reg_mic_req_cb(kiv_mic);
  kiv_reg_phone_status_cb(kiv_phone);
}

// Returns only once run() has set context_ and loop_ and subscribed, so the destructor can rely on
// both pointers and a burst started afterwards finds its receivers.
RawReceiver::RawReceiver() {
  thread_ = std::thread([this] { run(); });
  std::unique_lock<std::mutex> lock(mutex_);
  cv_.wait(lock, [this] { return ready_; });
}

RawReceiver::~RawReceiver() {
  // Quit from inside the loop: a quit made before the loop starts running
  // would be lost.
  GSource *quit = g_idle_source_new();
  g_source_set_callback(
      quit,
      [](gpointer l) -> gboolean {
        g_main_loop_quit(static_cast<GMainLoop *>(l));
        return G_SOURCE_REMOVE;
      },
      loop_, nullptr);
  // Once attached, the source may run at any moment and the thread may then free context_ and
  // loop_, so nothing after this line uses them. The context keeps its own reference to the
  // source.
  g_source_attach(quit, context_);
  g_source_unref(quit);
  thread_.join();
}

void RawReceiver::run() {
  context_ = g_main_context_new();
  // GDBus delivers signals to the context that is thread-default when the subscription or proxy is
  // created, so this must come before both.
  g_main_context_push_thread_default(context_);
  loop_ = g_main_loop_new(context_, FALSE);
  guint id = g_dbus_connection_signal_subscribe(host().connection, nullptr, kInterface, nullptr,
                                                kRawSignalPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                                raw_signal, nullptr, nullptr);
  proxy_ = g_dbus_proxy_new_sync(host().connection, G_DBUS_PROXY_FLAGS_NONE, nullptr, kCoreName,
                                 kProxySignalPath, kInterface, nullptr, nullptr);
  if (proxy_ != nullptr) g_signal_connect(proxy_, "g-signal", G_CALLBACK(proxy_signal), nullptr);
  {
    // Setting the flag under the mutex also publishes context_ and loop_ to the constructor's
    // thread. Signals that arrive before the loop runs wait in the context.
    std::lock_guard<std::mutex> lock(mutex_);
    ready_ = true;
  }
  cv_.notify_all();
  g_main_loop_run(loop_);
  g_dbus_connection_signal_unsubscribe(host().connection, id);
  g_clear_object(&proxy_);
  // Dispatches without blocking whatever is still queued after the unsubscribe and the proxy's
  // release, before the context goes away.
  while (g_main_context_iteration(context_, FALSE)) {
  }
  g_main_loop_unref(loop_);
  g_main_context_pop_thread_default(context_);
  g_main_context_unref(context_);
}

uint64_t run_burst(Countdown &countdown, const char *what, uint32_t count, uint32_t entries,
                   int timeout_ms) {
  countdown.arm(count);
  // The clock starts before the Burst call is sent, so the result includes the request's way to
  // the service as well as the delivery of the signals.
  uint64_t t0 = now_ns();
  // No callback: sent without expecting a reply, the service just emits.
  g_dbus_connection_call(host().connection, kCoreName, kControlPath, kControlInterface, "Burst",
                         g_variant_new("(suu)", what, count, entries), nullptr,
                         G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
  if (!countdown.wait(timeout_ms)) return 0;
  return now_ns() - t0;
}

}  // namespace qxbench
