// The host attaches first; then core services take com.core.qx and signal
// at once, as a service does at start-up. Each signal that the owner sends
// after it took the name reaches the callback, in order, also while the
// new owner does not yet answer GDBusProxy's GetAll; a connection that does
// not own the name reaches the callback in that window neither broadcast
// nor sent straight to this process.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "child-process.h"
#include "kiv.h"
#include "private-bus.h"
#include "reliability-support.h"

using namespace std::chrono_literals;

namespace {

constexpr int kImpostor = 666;

std::mutex g_mutex;
std::vector<std::pair<int, int>> g_seen;  // (what, arg1) in arrival order

void on_share_message(int32_t what, int32_t arg1, int32_t) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_seen.emplace_back(what, arg1);
}

std::vector<int> seen_of(int what) {
  std::lock_guard<std::mutex> lock(g_mutex);
  std::vector<int> out;
  for (auto [w, a] : g_seen)
    if (w == what) out.push_back(a);
  return out;
}

class OwnerWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = "DBUS_SESSION_BUS_ADDRESS=" + qxtest::shared_bus().address();
    kiv_reg_share_message_cb(on_share_message);
    ASSERT_EQ(kiv_attach_dbus(), 0);  // no service exists yet
    qxtest::keep_alive_when_bus_closes();
  }
  static std::unique_ptr<qxtest::ChildProcess> start_service(int instance, int count,
                                                             int spacing_ms) {
    return std::make_unique<qxtest::ChildProcess>(
        qxtest::helper_command(
            "qxrel-early-service",
            {std::to_string(instance), std::to_string(count), std::to_string(spacing_ms)}),
        std::vector<std::string>{env_});
  }
  static std::string env_;
};
std::string OwnerWindow::env_;

TEST_F(OwnerWindow, FirstSignalOfEveryNewOwnerArrives) {
  constexpr int kCycles = 20;
  int delivered = 0;
  for (int cycle = 1; cycle <= kCycles; ++cycle) {
    auto service = start_service(cycle, 1, 0);
    std::string line;
    ASSERT_TRUE(service->wait_for_line("emitted", line, 30s)) << "cycle " << cycle;
    if (qxtest::wait_until([&] { return !seen_of(cycle).empty(); }, 10s))
      ++delivered;
    else
      ADD_FAILURE() << "cycle " << cycle << ": its first signal was lost";
    service->kill_and_reap();
  }
  printf("owner-window: %d restarts, %d first signals delivered\n", kCycles, delivered);
  EXPECT_EQ(delivered, kCycles);
}

TEST_F(OwnerWindow, SignalsDuringSlowStartUpArriveAndImpostorsDoNot) {
  constexpr int kInstance = 100, kCount = 20, kSpacingMs = 100;  // GetAll waits 2 s
  auto service = start_service(kInstance, kCount, kSpacingMs);
  std::string line;
  ASSERT_TRUE(service->wait_for_line("owned", line, 30s));
  // In the window: broadcast, and straight to this process.
  GDBusConnection *impostor = qxtest::shared_bus().connect();
  GDBusConnection *host = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  for (const char *destination :
       {static_cast<const char *>(nullptr), g_dbus_connection_get_unique_name(host)})
    g_dbus_connection_emit_signal(impostor, destination, "/com/core/qx", "com.halvern.QXCore.dbus",
                                  "core_share_message_cb", g_variant_new("(iii)", kImpostor, 0, 0),
                                  nullptr);
  g_dbus_connection_flush_sync(impostor, nullptr, nullptr);
  ASSERT_TRUE(service->wait_for_line("emitted", line, 30s));
  std::vector<int> expected;
  for (int i = 0; i < kCount; ++i) expected.push_back(i);
  EXPECT_TRUE(qxtest::wait_until([&] { return seen_of(kInstance).size() >= size_t(kCount); }, 10s));
  const std::vector<int> got = seen_of(kInstance);
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(seen_of(kImpostor).empty());
  printf(
      "owner-window: slow start-up, %zu of %d signals delivered in order, %zu from the "
      "impostor\n",
      got.size(), kCount, seen_of(kImpostor).size());
  g_dbus_connection_close_sync(impostor, nullptr, nullptr);
  g_object_unref(impostor);
  g_object_unref(host);
}

}  // namespace
