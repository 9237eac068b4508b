// Survive mode with a private context, attached once. The bus cannot be
// reached right when the host detaches: the next pass finds no bus, which is
// a lost bus (absent, retries until the bus is back), not a failed attach.
// Then 30 bus kills while two threads detach and attach every 20 ms: every
// bus thread and pass that ends leaves no context, connection or source
// behind, so descriptors and threads come back to where they started.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "attach-modes.h"
#include "bus-daemon.h"
#include "capture.h"
#include "figure.h"
#include "private-bus.h"
#include "process-usage.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kBusKills = 30;
constexpr int kStormThreads = 2;

class SurviveStorm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bus_ = new qxtest::BusDaemon;
    ASSERT_TRUE(bus_->start());
    g_setenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().c_str(), TRUE);
    service_ = new qxtest::ServiceProcess(bus_->address());
    ASSERT_TRUE(service_->ready());
    kiv_reg_service_status_cb(qxtest::PresenceLog::on_report);
    kiv_reg_share_message_cb(qxtest::count_sync_probe);
    ASSERT_EQ(kiv_set_survive_bus_loss(1), 0);
    ASSERT_EQ(kiv_use_private_context(1), 0);
    ASSERT_EQ(kiv_attach_dbus(), 0);
    ASSERT_TRUE(qxtest::events_and_requests_work(*service_));
  }
  static void TearDownTestSuite() {
    delete service_;
    delete bus_;
  }
  static void restart_bus() {
    delete service_;
    service_ = nullptr;
    bus_->kill();
    ASSERT_TRUE(bus_->start());
    service_ = new qxtest::ServiceProcess(bus_->address());
    ASSERT_TRUE(service_->ready());
  }
  static qxtest::BusDaemon *bus_;
  static qxtest::ServiceProcess *service_;
};
qxtest::BusDaemon *SurviveStorm::bus_ = nullptr;
qxtest::ServiceProcess *SurviveStorm::service_ = nullptr;

TEST_F(SurviveStorm, DetachWhileTheBusIsUnreachableRetriesUntilItIsBack) {
  auto &presence = qxtest::PresenceLog::get();
  ASSERT_TRUE(presence.wait_for("1")) << presence.text();
  presence.clear();
  {
    qxtest::StdoutCapture out;
    qxtest::make_session_bus_unreachable();
    EXPECT_EQ(kiv_detach_dbus(), 0);
    ASSERT_TRUE(presence.wait_for("0")) << presence.text();
    EXPECT_EQ(kiv_set_navi_focus(1), -1);
    EXPECT_EQ(kiv_last_error(), KIV_ERROR_NOT_ATTACHED);
    std::this_thread::sleep_for(1s);  // unreachable for a second
    EXPECT_EQ(out.text().find("Proxy_qx == NULL"), std::string::npos) << out.text();
  }
  g_setenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().c_str(), TRUE);
  const auto reachable = Clock::now();
  ASSERT_TRUE(qxtest::events_and_requests_work(*service_));
  const auto back =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - reachable).count();
  ASSERT_TRUE(presence.wait_for("01")) << presence.text();
  EXPECT_EQ(kiv_attach_dbus(), 0);
  qxtest::figure(
      "survive-detach: bus unreachable for 1 s around a detach: presence 1%s, no failure "
      "text, events and requests back %lld ms after it was reachable, no attach call\n",
      presence.text().c_str(), (long long)back);
}

TEST_F(SurviveStorm, BusKillsUnderADetachAttachStormLeaveNothingBehind) {
  ASSERT_TRUE(qxtest::events_and_requests_work(*service_));
  const int fds_before = qxtest::settled_open_fd_count();
  const int threads_before = qxtest::settled_thread_count();

  std::atomic<bool> stop{false};
  std::atomic<long> detaches{0}, attaches{0};
  std::vector<std::thread> storm;
  for (int t = 0; t < kStormThreads; ++t)
    storm.emplace_back([&] {
      while (!stop.load()) {
        kiv_detach_dbus();
        detaches.fetch_add(1);
        std::this_thread::sleep_for(20ms);
        kiv_attach_dbus();
        attaches.fetch_add(1);
        std::this_thread::sleep_for(20ms);
      }
    });
  int peak_fds = fds_before;
  for (int kill = 0; kill < kBusKills; ++kill) {
    restart_bus();
    if (HasFatalFailure()) break;
    std::this_thread::sleep_for(100ms);
    peak_fds = std::max(peak_fds, qxtest::open_fd_count());
  }
  stop.store(true);
  for (auto &t : storm) t.join();
  ASSERT_FALSE(HasFatalFailure());

  // Attached again with no further call, and nothing of the storm left.
  const bool working = qxtest::events_and_requests_work(*service_);
  qxtest::wait_until(
      [&] {
        return qxtest::open_fd_count() <= fds_before && qxtest::thread_count() <= threads_before;
      },
      qxtest::kModeWait);
  const int fds_after = qxtest::open_fd_count();
  const int threads_after = qxtest::thread_count();
  qxtest::figure(
      "survive-storm: %d bus kills, %ld detaches, %ld attaches from %d threads: fds %d -> %d "
      "(peak %d), threads %d -> %d\n",
      kBusKills, detaches.load(), attaches.load(), kStormThreads, fds_before, fds_after, peak_fds,
      threads_before, threads_after);
  EXPECT_TRUE(working);
  EXPECT_LE(fds_after, fds_before);
  EXPECT_LE(threads_after, threads_before);
}

}  // namespace
