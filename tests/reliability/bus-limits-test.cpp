// What the bus and GDBus leave to the host, measured for the README's
// security and limits section: whether a reply from a connection other
// than the one called is taken, where the event backlog of a slow callback
// is held and how it grows, and what GLib does when no descriptor is left.
// Each test prints its figure ("bus-limits: ...").
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "fake-service.h"
#include "figure.h"
#include "kiv.h"
#include "private-bus.h"
#include "process-usage.h"
#include "reliability-support.h"
#include "wait.h"

using namespace std::chrono_literals;

namespace {

constexpr const char *kPath = "/com/core/qx";
constexpr const char *kInterface = "com.halvern.QXCore.dbus";

bool pump_until(const std::function<bool()> &done) {
  return qxtest::wait_until(done, 10s, g_main_context_default());
}

// A third connection answers a pending call with the caller's serial
// before the called service does. Which answer does the caller get?
TEST(BusLimits, AReplyFromAnotherConnectionThanTheCalledOne) {
  qxtest::PrivateBus &bus = qxtest::shared_bus();
  GDBusConnection *caller = bus.connect();
  GDBusConnection *service = bus.connect();
  GDBusConnection *forger = bus.connect();

  // The service keeps the call unanswered until the forger has spoken.
  GDBusMethodInvocation *held = nullptr;
  static const GDBusInterfaceVTable vtable = {
      [](GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *, GVariant *,
         GDBusMethodInvocation *invocation,
         gpointer slot) { *static_cast<GDBusMethodInvocation **>(slot) = invocation; },
      nullptr,
      nullptr,
      {nullptr}};
  const guint id = g_dbus_connection_register_object(service, kPath, qxcore_dbus_interface_info(),
                                                     &vtable, &held, nullptr, nullptr);
  ASSERT_NE(id, 0u);

  GVariant *answer = nullptr;
  GError *error = nullptr;
  struct Outcome {
    GVariant **answer;
    GError **error;
  } outcome{&answer, &error};
  g_dbus_connection_call(
      caller, g_dbus_connection_get_unique_name(service), kPath, kInterface,
      "report_driving_status_data", g_variant_new("(i)", 1), nullptr, G_DBUS_CALL_FLAGS_NONE, 10000,
      nullptr,
      [](GObject *source, GAsyncResult *res, gpointer data) {
        auto *o = static_cast<Outcome *>(data);
        *o->answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), res, o->error);
      },
      &outcome);
  const guint32 serial = g_dbus_connection_get_last_serial(caller);
  ASSERT_TRUE(pump_until([&] { return held != nullptr; }));

  GDBusMessage *forged = g_dbus_message_new();
  g_dbus_message_set_message_type(forged, G_DBUS_MESSAGE_TYPE_METHOD_RETURN);
  g_dbus_message_set_flags(forged, G_DBUS_MESSAGE_FLAGS_NO_REPLY_EXPECTED);
  g_dbus_message_set_reply_serial(forged, serial);
  g_dbus_message_set_destination(forged, g_dbus_connection_get_unique_name(caller));
  g_dbus_message_set_body(forged, g_variant_new("(i)", 666));
  ASSERT_TRUE(g_dbus_connection_send_message(forger, forged, G_DBUS_SEND_MESSAGE_FLAGS_NONE,
                                             nullptr, nullptr));
  g_object_unref(forged);
  ASSERT_TRUE(pump_until([&] { return answer != nullptr || error != nullptr; }));
  ASSERT_NE(answer, nullptr) << (error != nullptr ? error->message : "");
  gint32 result = -1;
  g_variant_get(answer, "(i)", &result);
  g_variant_unref(answer);
  // The service's own answer comes too late: the call is over.
  g_dbus_method_invocation_return_value(held, g_variant_new("(i)", 0));
  qxtest::figure(
      "bus-limits: a reply from a third connection with the call's serial: the caller got "
      "%d (the forger's %d, the service's %d)\n",
      result, 666, 0);
  // Neither the bus nor GDBus ties a reply to the connection called.
  EXPECT_EQ(result, 666);

  g_dbus_connection_unregister_object(service, id);
  for (GDBusConnection *c : {caller, service, forger}) {
    g_dbus_connection_close_sync(c, nullptr, nullptr);
    g_object_unref(c);
  }
}

// The callback of the first event blocks until released; meanwhile the
// service emits signals of 1 MB each. They wait in this process, queued by
// GDBus for the bus thread's context.
std::mutex g_gate_lock;
std::condition_variable g_gate_changed;
bool g_gate_open = false;
std::atomic<int> g_delivered{0};

void on_debug(int32_t, int32_t, int32_t, const char *) {
  if (g_delivered.fetch_add(1) == 0) {
    std::unique_lock<std::mutex> hold(g_gate_lock);
    g_gate_changed.wait_for(hold, 60s, [] { return g_gate_open; });
  }
}

TEST(BusLimits, TheBacklogOfASlowCallbackIsHeldInTheHost) {
  constexpr int kQueued = 16;
  constexpr size_t kSignalBytes = 1 << 20;
  setenv("QXCORE_TRACE", "off", 0);  // 17 lines of 4 KB say nothing here
  qxtest::shared_bus();
  qxtest::FakeService service;
  kiv_reg_reserve_for_debug_cb(on_debug);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  qxtest::keep_alive_when_bus_closes();
  const std::string text(kSignalBytes, 'p');
  auto emit = [&] {
    service.invoke(
        [&] { qxcore_dbus_emit_reserve_for_debug_cb(service.skeleton(), 0, 0, 0, text.c_str()); });
  };
  emit();
  ASSERT_TRUE(qxtest::wait_until([] { return g_delivered.load() == 1; }));
  const size_t before = qxtest::live_heap_bytes();
  for (int i = 0; i < kQueued; ++i) emit();
  // Until the host has read them all: the heap stops growing.
  size_t last = 0, now = qxtest::live_heap_bytes();
  for (int rounds = 0; rounds < 100 && (now != last || now < before + kSignalBytes); ++rounds) {
    std::this_thread::sleep_for(100ms);
    last = now;
    now = qxtest::live_heap_bytes();
  }
  const double per_signal = double(now - before) / kQueued / double(kSignalBytes);
  {
    std::lock_guard<std::mutex> hold(g_gate_lock);
    g_gate_open = true;
  }
  g_gate_changed.notify_all();
  EXPECT_TRUE(qxtest::wait_until([] { return g_delivered.load() == 1 + kQueued; }, 30s));
  qxtest::figure(
      "bus-limits: backlog of %d signals of 1 MB behind a blocked callback: %.2f MB of host "
      "heap each\n",
      kQueued, per_signal);
  EXPECT_GE(per_signal, 0.9);  // the whole message waits in the host, not in the bus
  kiv_detach_dbus();
}

// With every descriptor in use, GLib cannot make a main context's wakeup
// and ends the process (g_error), so a host cannot recover from it.
TEST(BusLimits, NoDescriptorLeftEndsTheProcessInGLib) {
  fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Every descriptor below the limit taken.
    const struct rlimit limit = {64, 64};
    setrlimit(RLIMIT_NOFILE, &limit);
    while (dup(0) >= 0) {
    }
    GMainContext *context = g_main_context_new();
    g_main_context_unref(context);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  qxtest::figure("bus-limits: no descriptor left: GLib ended the process with signal %d (%s)\n",
                 WTERMSIG(status), strsignal(WTERMSIG(status)));
  EXPECT_TRUE(WTERMSIG(status) == SIGTRAP || WTERMSIG(status) == SIGABRT);
}

}  // namespace
