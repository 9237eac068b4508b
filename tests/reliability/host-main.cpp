// qxrel-host: a head-unit process for the reliability tests, using the
// library as an application does (registration, attach, requests).
//
//   qxrel-host many THREADS REQUESTS SIGNALS
//     Attaches, prints "attached", waits for a sync probe and prints "synced",
//     then runs THREADS request threads of REQUESTS requests each while it
//     receives the broadcast of SIGNALS numbered signals. Prints
//     "result signals=.. order_errors=.. requests=.. ok=.. failed=.." and
//     exits 0 when every signal came exactly once and in order and every
//     request was answered with success.
//
//   qxrel-host startup
//     Runs its own core service on a second connection, registers a
//     callback, attaches and emits a signal the moment kiv_attach_dbus has
//     returned 0. Exits 0 when the callback got it (bounded wait).
#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "fake-service.h"
#include "kiv.h"
#include "numbered.h"
#include "reliability-support.h"

namespace {

std::atomic<int> g_synced{0};
std::atomic<int> g_next{0};          // next expected broadcast sequence number
std::atomic<int> g_order_errors{0};  // duplicates, gaps or reordering
std::atomic<int> g_startup_hits{0};

void on_share_message(int32_t what, int32_t seq, int32_t) {
  if (what == qxtest::kSyncStream) {
    g_synced.store(1);
  } else if (what == qxtest::kBroadcastStream) {
    if (seq == g_next.load())
      g_next.fetch_add(1);
    else
      g_order_errors.fetch_add(1);
  } else if (what == 7 && seq == 1) {
    g_startup_hits.fetch_add(1);
  }
}

// Lines for the test go to the original stdout (a pipe that the test reads
// only at its own pace); the library's trace lines go to /dev/null, so that
// thousands of them cannot fill that pipe and stall the process.
FILE *g_control = stdout;

void split_stdout() {
  int fd = dup(STDOUT_FILENO);
  g_control = fdopen(fd, "w");
  int null_fd = open("/dev/null", O_WRONLY);
  dup2(null_fd, STDOUT_FILENO);
  close(null_fd);
}

void say(const char *fmt, ...) G_GNUC_PRINTF(1, 2);
void say(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vfprintf(g_control, fmt, ap);
  fputc('\n', g_control);
  fflush(g_control);
  va_end(ap);
}

bool wait_for(const std::atomic<int> &value, int want, std::chrono::seconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (value.load() < want) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

int run_many(int threads, int requests, int signals) {
  kiv_reg_share_message_cb(on_share_message);
  if (kiv_attach_dbus() != 0) {
    say("attach-failed");
    return 1;
  }
  qxtest::keep_alive_when_bus_closes();
  say("attached");
  if (!wait_for(g_synced, 1, std::chrono::seconds(60))) {
    say("sync-timeout");
    return 1;
  }
  say("synced");
  std::atomic<int> ok{0}, failed{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < requests; ++i) {
        // Alternate a rule-B request (kiv_result) and a rule-A one.
        int r = (i % 2 == 0) ? kiv_report_driving_status(t * requests + i) : kiv_set_navi_focus(i);
        (r == 0 ? ok : failed).fetch_add(1);
      }
    });
  for (auto &w : workers) w.join();
  bool all = wait_for(g_next, signals, std::chrono::seconds(180));
  say("result signals=%d order_errors=%d requests=%d ok=%d failed=%d", g_next.load(),
      g_order_errors.load(), threads * requests, ok.load(), failed.load());
  return all && g_order_errors.load() == 0 && failed.load() == 0 ? 0 : 1;
}

// Whether `connection` is the owner of com.core.qx (only the owner's
// signals may reach the callbacks).
bool owns_service_name(GDBusConnection *connection) {
  GVariant *r = g_dbus_connection_call_sync(
      connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "GetNameOwner", g_variant_new("(s)", "com.core.qx"), G_VARIANT_TYPE("(s)"),
      G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
  if (r == nullptr) return false;
  const char *owner = nullptr;
  g_variant_get(r, "(&s)", &owner);
  bool mine = g_strcmp0(owner, g_dbus_connection_get_unique_name(connection)) == 0;
  g_variant_unref(r);
  return mine;
}

int run_startup() {
  const char *address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr) return 2;
  qxtest::FakeService service(address);
  if (service.connection() == nullptr) return 2;
  if (!owns_service_name(service.connection())) {
    say("startup not-the-owner");
    return 2;
  }
  kiv_reg_share_message_cb(on_share_message);
  if (kiv_attach_dbus() != 0) {
    say("attach-failed");
    return 1;
  }
  qxcore_dbus_emit_core_share_message_cb(service.skeleton(), 7, 1, 0);
  bool got = wait_for(g_startup_hits, 1, std::chrono::seconds(20));
  say("startup delivered=%d", g_startup_hits.load());
  return got && g_startup_hits.load() == 1 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  split_stdout();
  if (argc >= 5 && strcmp(argv[1], "many") == 0)
    return run_many(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]));
  if (argc >= 2 && strcmp(argv[1], "startup") == 0) return run_startup();
  fprintf(stderr, "usage: qxrel-host many THREADS REQUESTS SIGNALS | startup\n");
  return 2;
}
