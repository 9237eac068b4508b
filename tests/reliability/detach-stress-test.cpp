// 8 host threads make requests while one thread calls kiv_detach_dbus in a
// loop, another re-registers a callback, and the service emits signals at a
// high rate. No crash, no hang, every request returns 0 or -1; afterwards the
// library is attached, every request succeeds and events flow.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "fake-service.h"
#include "figure.h"
#include "kiv.h"
#include "private-bus.h"
#include "reliability-support.h"

using namespace std::chrono_literals;

namespace {

constexpr int kRequestThreads = 8;
constexpr auto kStormTime = 3s;
constexpr long kMaxRequestsPerThread = 50000;

std::atomic<long> g_signals{0};
std::atomic<int> g_marker{0};

void on_share_message(int32_t what, int32_t, int32_t) {
  g_signals.fetch_add(1);
  if (what == 2) g_marker.store(1);
}
void on_navi_status_a(int32_t) {}
void on_navi_status_b(int32_t) {}

// One request of every shape, by index: scalars, strings, arrays.
int request(int i) {
  static const uint32_t ids[2] = {1, 2}, xs[2] = {10, 20}, ys[2] = {30, 40};
  static const int32_t methods[1] = {3}, ints[3] = {1, 2, 3};
  static const uint8_t flags[3] = {1, 0, 1};
  switch (i % 6) {
    case 0: return kiv_report_driving_status(i);
    case 1: return kiv_set_navi_focus(i);
    case 2: return kiv_send_touch_event(uint64_t(i), 2, ids, xs, ys, 0, 0);
    case 3: return kiv_set_bt_Info("00:11:22:33:44:55", methods, 1);
    case 4: return kiv_report_gps_satellite(3, 1, 3, ints, ints, flags, ints, ints);
    default: return kiv_report_phone_action("+490000", "caller", i);
  }
}

TEST(DetachStress, RequestsDuringDetachLoopAndSignalStorm) {
  qxtest::FakeService service;
  kiv_reg_share_message_cb(on_share_message);
  kiv_reg_navi_status_cb(on_navi_status_a);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  qxtest::keep_alive_when_bus_closes();

  std::atomic<bool> stop{false};
  std::atomic<long> ok{0}, failed{0}, other{0}, detaches{0}, emitted{0}, registrations{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kRequestThreads; ++t)
    threads.emplace_back([&, t] {
      for (long i = 0; !stop.load() && i < kMaxRequestsPerThread; ++i) {
        int r = request(int(t + i));
        (r == 0 ? ok : r == -1 ? failed : other).fetch_add(1);
        // A failed request returns at once; pause so that eight threads do
        // not spin through their bound while the library reconnects.
        if (r != 0) std::this_thread::sleep_for(50us);
      }
    });
  // Detaches in bursts of one to three (quick succession included). Before
  // each burst it waits (at most 50 ms) for a request to succeed on the new
  // proxy, then up to 5 ms more, so that requests meet live proxies that
  // are released under them in every build, however slow reconnecting is.
  threads.emplace_back([&] {
    std::minstd_rand rng(42);
    while (!stop.load()) {
      const long ok_before = ok.load();
      const auto limit = std::chrono::steady_clock::now() + 50ms;
      while (ok.load() == ok_before && !stop.load() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(100us);
      std::this_thread::sleep_for(std::chrono::microseconds(rng() % 5000));
      for (int n = int(rng() % 3) + 1; n > 0; --n) {
        if (kiv_detach_dbus() != 0) other.fetch_add(1);
        detaches.fetch_add(1);
      }
    }
  });
  threads.emplace_back([&] {
    for (long i = 0; !stop.load(); ++i) {
      kiv_reg_navi_status_cb(i % 2 ? on_navi_status_a : on_navi_status_b);
      registrations.fetch_add(1);
      std::this_thread::sleep_for(100us);
    }
  });
  threads.emplace_back([&] {
    for (int seq = 0; !stop.load(); ++seq) {
      qxcore_dbus_emit_core_share_message_cb(service.skeleton(), 1, seq, 0);
      qxcore_dbus_emit_navi_status_cb(service.skeleton(), seq);
      emitted.fetch_add(2);
      if (seq % 1000 == 0) service.clear_calls();  // keeps the recording small
      std::this_thread::sleep_for(50us);
    }
  });
  std::this_thread::sleep_for(kStormTime);
  stop.store(true);
  for (auto &t : threads) t.join();

  EXPECT_EQ(other.load(), 0) << "a request returned neither 0 nor -1";
  const long during_ok = ok.load(), during_failed = failed.load();

  // Afterwards: attached again, every request succeeds, events flow. The
  // last detach may still cause one reconnect (its quit can be pending when
  // a request already succeeds on the old proxy), so the first round of
  // requests may see that one gap; the next round must not fail at all.
  int settle_failed = 0, after_failed = 0;
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(qxtest::wait_until([] { return kiv_report_driving_status(0) == 0; }, 20s))
        << "the library did not reattach after the detach loop";
    after_failed = 0;
    for (int i = 0; i < 120; ++i)
      if (request(i) != 0) ++after_failed;
    if (after_failed == 0) break;
    settle_failed = after_failed;
  }
  EXPECT_EQ(after_failed, 0) << "requests keep failing after the detach loop";
  // `loop` is a plain exported pointer that the bus thread writes: a host
  // reads it atomically too.
  EXPECT_NE(__atomic_load_n(&loop, __ATOMIC_ACQUIRE), nullptr);
  ASSERT_TRUE(qxtest::wait_until(
      [&] {
        qxcore_dbus_emit_core_share_message_cb(service.skeleton(), 2, 0, 0);
        return g_marker.load() == 1;
      },
      20s))
      << "events do not flow after the detach loop";

  qxtest::figure(
      "detach-stress: %d threads, %ld requests (%ld ok, %ld failed), %ld detaches, "
      "%ld registrations, %ld signals emitted, %ld delivered; afterwards 120 of 120 "
      "requests ok (%d failed while settling)\n",
      kRequestThreads, during_ok + during_failed, during_ok, during_failed, detaches.load(),
      registrations.load(), emitted.load(), g_signals.load(), settle_failed);
}

}  // namespace
