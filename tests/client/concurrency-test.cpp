// Requests, registrations, connects and attaches from several threads while
// another thread detaches again and again.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "bus-cycle.h"
#include "client-env.h"
#include "kiv.h"

namespace {

// Never destroyed: the bus thread is never joined and may still deliver a
// callback while the process runs its exit-time destructors.
qxtest::Recorder &g_events = *new qxtest::Recorder;
void on_status(int32_t v) { g_events.add("status " + std::to_string(v)); }
void on_other_status(int32_t) {}
void on_ready(int32_t) { g_events.add("ready"); }

TEST(Concurrency, RequestsDuringRepeatedDetachesReturnZeroOrMinusOneAndTheLibraryRecovers) {
  qxtest::FakeService service;
  kiv_reg_navi_status_cb(on_status);
  kiv_reg_core_ready_status_cb(on_ready);
  ASSERT_EQ(kiv_attach_dbus(), 0);

  std::atomic<bool> stop{false};
  std::atomic<int> unexpected{0}, succeeded{0}, failed{0};
  auto count = [&](int result) {
    if (result == 0)
      ++succeeded;
    else if (result == -1)
      ++failed;
    else
      ++unexpected;
  };
  const uint32_t ids[] = {1, 2, 3};
  const int32_t methods[] = {1};

  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      while (!stop) {
        count(kiv_set_navi_focus(t));
        count(kiv_send_touch_event(1, 3, ids, ids, ids, 0, 0));
        count(kiv_set_bt_Info("AA", methods, 1));
        count(kiv_report_driving_status(t));
      }
    });
  }
  threads.emplace_back([&] {
    while (!stop) {
      kiv_connect_navi_status_cb(on_other_status);
      kiv_reg_navi_status_cb(on_status);
      std::this_thread::yield();
    }
  });
  threads.emplace_back([&] {
    while (!stop) {
      if (kiv_attach_dbus() != 0) ++unexpected;
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
  });
  // Detaches at varying points of the bus thread's cycle: in the gap
  // between proxies, while wiring, while running.
  for (int i = 0; i < 100; ++i) {
    kiv_detach_dbus();
    std::this_thread::sleep_for(std::chrono::microseconds(200 + 400 * (i % 10)));
  }
  stop = true;
  for (auto &t : threads) t.join();

  EXPECT_EQ(unexpected, 0);
  EXPECT_GT(succeeded, 0);
  std::printf("requests: %d succeeded, %d failed\n", succeeded.load(), failed.load());

  // Afterwards: one bus thread, one proxy, one handler per signal.
  ASSERT_TRUE(qxtest::reconnect());
  EXPECT_EQ(kiv_set_navi_focus(1), 0);
  g_events.clear();
  service.invoke([&] {
    qxcore_dbus_emit_navi_status_cb(service.skeleton(), 1);
    qxcore_dbus_emit_navi_status_cb(service.skeleton(), 2);
    qxcore_dbus_emit_core_ready_status_cb(service.skeleton(), 1);  // marks the end
  });
  ASSERT_TRUE(qxtest::wait_until([] {
    auto events = g_events.events();
    return !events.empty() && events.back() == "ready";
  }));
  EXPECT_EQ(g_events.events(), (std::vector<std::string>{"status 1", "status 2", "ready"}));
  qxtest::prepare_for_exit();
}

}  // namespace
