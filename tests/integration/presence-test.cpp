// Service presence: the first report after attaching, then absent and
// present in order over five restarts of the service, and again a first
// report after a reconnect.
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "figure.h"
#include "integration-support.h"
#include "kiv.h"
#include "private-bus.h"

namespace {

std::mutex g_mutex;
std::string g_reports;  // "1" present, "0" absent, in order
std::atomic<int> g_report_count{0};
std::atomic<bool> g_on_host_thread{false};
pthread_t g_host_thread;

void on_presence(uint8_t present) {
  if (pthread_equal(pthread_self(), g_host_thread)) g_on_host_thread.store(true);
  std::lock_guard<std::mutex> lock(g_mutex);
  g_reports += present ? '1' : '0';
  g_report_count.fetch_add(1);
}

std::string reports() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_reports;
}

bool wait_reports(int n) {
  return qxtest::wait_until([n] { return g_report_count.load() >= n; }, qxtest::kLong);
}

TEST(Presence, FirstStateThenEveryRestartInOrder) {
  g_host_thread = pthread_self();
  const std::string address = qxtest::shared_bus().address();
  constexpr int kRestarts = 5;
  kiv_reg_service_status_cb(on_presence);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  ASSERT_TRUE(wait_reports(1));
  EXPECT_EQ(reports(), "0") << "first report with no service";

  for (int k = 1; k <= kRestarts; ++k) {
    qxtest::Sim sim(address);
    ASSERT_TRUE(wait_reports(2 * k)) << "restart " << k;
    sim.kill();
    ASSERT_TRUE(wait_reports(2 * k + 1)) << "restart " << k;
  }
  EXPECT_EQ(reports(),
            "0101010101"
            "0");

  // A reconnect gives a first report of its own: present this time.
  qxtest::Sim sim(address);
  ASSERT_TRUE(wait_reports(2 * kRestarts + 2));
  kiv_detach_dbus();
  ASSERT_TRUE(wait_reports(2 * kRestarts + 3));
  EXPECT_EQ(reports(),
            "0101010101"
            "0"
            "1"
            "1");
  EXPECT_FALSE(g_on_host_thread.load()) << "a report ran on the host's thread";
  qxtest::figure("presence: %d service restarts, reports %s\n", kRestarts, reports().c_str());
}

}  // namespace
