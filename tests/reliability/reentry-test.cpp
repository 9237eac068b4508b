// Callbacks that call back into the library from the bus thread: a blocking
// request made inside a callback gets its answer (no deadlock), and a detach
// made inside a callback reconnects like any other.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>

#include "fake-service.h"
#include "figure.h"
#include "kiv.h"
#include "private-bus.h"
#include "reliability-support.h"

using namespace std::chrono_literals;

namespace {

std::atomic<int> g_calls{0};
std::atomic<int> g_last_value{-1};
std::atomic<int> g_result_b{99}, g_result_a{99};
std::atomic<int> g_detach_result{99};
std::atomic<int> g_detaches{0};

// Requests from inside a callback: one with kiv_result, one without.
void on_navi_status(int32_t value) {
  g_result_b.store(kiv_report_driving_status(value));
  g_result_a.store(kiv_set_navi_focus(value));
  g_calls.fetch_add(1);
  g_last_value.store(value);
}

void on_video_playback(int32_t) {
  g_detach_result.store(kiv_detach_dbus());
  g_detaches.fetch_add(1);
}

// Emits navi_status_cb with `value` until the callback has run for it (the
// repetition covers the wiring that follows attach and every reconnect).
bool round_trip(qxtest::FakeService &service, int value) {
  return qxtest::wait_until(
      [&] {
        qxcore_dbus_emit_navi_status_cb(service.skeleton(), value);
        return qxtest::wait_until([&] { return g_last_value.load() == value; }, 200ms);
      },
      20s);
}

TEST(Reentry, CallbacksMakeBlockingRequestsAndDetach) {
  qxtest::FakeService service;
  kiv_reg_navi_status_cb(on_navi_status);
  kiv_reg_video_playback_cb(on_video_playback);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  qxtest::keep_alive_when_bus_closes();

  constexpr int kRounds = 50;
  int answered = 0;
  for (int i = 0; i < kRounds; ++i) {
    ASSERT_TRUE(round_trip(service, i)) << "callback " << i << " did not return: deadlock?";
    EXPECT_EQ(g_result_b.load(), 0);
    EXPECT_EQ(g_result_a.load(), 0);
    if (g_result_a.load() == 0 && g_result_b.load() == 0) answered += 2;
  }
  // The answer is the service's: a kiv_result of 7 arrives as -1.
  service.set_result("report_driving_status_data", 7);
  ASSERT_TRUE(round_trip(service, 1000));
  EXPECT_EQ(g_result_b.load(), -1);
  EXPECT_EQ(g_result_a.load(), 0);
  service.set_result("report_driving_status_data", 0);

  // Detach from inside a callback: a reconnect, after which all works again.
  ASSERT_TRUE(qxtest::wait_until(
      [&] {
        qxcore_dbus_emit_video_playback_cb(service.skeleton(), 1);
        return qxtest::wait_until([] { return g_detaches.load() > 0; }, 50ms);
      },
      20s));
  EXPECT_EQ(g_detach_result.load(), 0);
  ASSERT_TRUE(qxtest::wait_until([] { return kiv_report_driving_status(1) == 0; }, 20s));
  ASSERT_TRUE(round_trip(service, 2000)) << "events stopped after a detach from a callback";
  EXPECT_EQ(g_result_b.load(), 0);

  qxtest::figure(
      "reentry: %d blocking requests from callbacks answered, %d detaches from a "
      "callback\n",
      answered, g_detaches.load());
}

}  // namespace
