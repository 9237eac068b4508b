// The host side of the benchmark: the process's session connection (the one
// the library uses), a binding proxy on it, one round trip per request path,
// and counters that event callbacks count down.
#pragma once

#include <gio/gio.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "qxcore-dbus.h"

namespace qxbench {

enum class Method { kNaviFocus, kLocation, kTouch };
enum class Path {
  kKiv,      // kiv_ request function through the library's own proxy
  kBinding,  // qxcore_dbus_call_<m>_sync on a binding proxy
  kProxy,    // g_dbus_proxy_call_sync on that proxy (no binding code)
  kRaw,      // g_dbus_connection_call_sync on the same connection
};

const char *method_name(Method m);
const char *path_name(Path p);

// Connection and binding proxy, created after the private bus is up.
struct HostLink {
  GDBusConnection *connection = nullptr;  // g_bus_get_sync(SESSION): the library's too
  QXCoreDbus *proxy = nullptr;            // signals not connected: it takes no events
};
HostLink &host();
bool host_connect();

// One blocking round trip of `m` through `p` to the skeleton service.
bool request(Method m, Path p);
// One blocking reserve_send_for_debug with `text` through `p` (kKiv,
// kBinding or kProxy) to the skeleton service.
bool text_request(Path p, const char *text);
// set_navi_focus to `destination` and `path` through
// g_dbus_connection_call_sync.
bool raw_navi_focus(const char *destination, const char *path);

// Counts down events; the last one wakes the waiter. The decrement is the
// only per-event cost.
class Countdown {
 public:
  void arm(uint64_t n);
  void hit() {
    if (remaining_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
      cv_.notify_all();
    }
  }
  bool wait(int timeout_ms);

 private:
  std::atomic<int64_t> remaining_{0};
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
};

extern Countdown g_kiv_mic, g_kiv_phone, g_raw_mic, g_raw_phone, g_proxy_mic, g_proxy_phone;

// A paced mic_req_cb carries in maxUnacked the low 31 bits of the
// service's g_get_monotonic_time() when it sent it (one clock for every
// process): the microseconds since then.
inline int32_t since_sent_us(int32_t sent) {
  return int32_t((g_get_monotonic_time() - sent) & 0x7fffffff);
}
// Called with maxUnacked of each mic_req_cb the raw receiver reads, when set.
extern void (*g_raw_mic_hook)(int32_t max_unacked);

// Registers the kiv_ mic and phone-status callbacks (before kiv_attach_dbus).
void register_kiv_callbacks();

// A g_dbus_connection_signal_subscribe receiver on its own main-loop thread,
// on the host connection, for the raw signal path; beside it, on the same
// thread, a raw GDBusProxy host: a plain GDBusProxy for the proxy path with
// its "g-signal" connected.
class RawReceiver {
 public:
  RawReceiver();
  ~RawReceiver();

 private:
  void run();
  GMainContext *context_ = nullptr;
  GMainLoop *loop_ = nullptr;
  GDBusProxy *proxy_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool ready_ = false;
};

// Asks the skeleton service to emit `count` signals (what: mic, mic-raw,
// mic-proxy, phone, phone-raw, phone-proxy) and waits until `countdown` has seen all of them.
// Returns the elapsed nanoseconds, or 0 on timeout.
uint64_t run_burst(Countdown &countdown, const char *what, uint32_t count, uint32_t entries,
                   int timeout_ms = 60000);

}  // namespace qxbench
