// kiv_shutdown ends the attachment for good in every mode: the bus thread is
// joined (no thread of the library left in /proc/self/task), requests fail,
// no callback runs afterwards, and a later attach works again. On the bus
// thread it refuses; while survive mode retries with no bus it ends at once.
// Under valgrind (memcheck label) the library holds no memory at exit.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "attach-modes.h"
#include "figure.h"
#include "private-bus.h"
#include "process-usage.h"
#include "reliability-support.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// The thread count once it has settled at `expected` (bounded): under an
// emulator a joined thread may stay listed for a moment.
int thread_count_settled(int expected) {
  qxtest::wait_until([expected] { return qxtest::thread_count() == expected; },
                     std::chrono::seconds(5));
  return qxtest::thread_count();
}

struct Mode {
  const char *name;
  int private_context;
  int survive;
};
constexpr Mode kModes[] = {{"default", 0, 0},
                           {"private context", 1, 0},
                           {"survive", 0, 1},
                           {"survive + private context", 1, 1}};

class Shutdown : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    address_ = qxtest::shared_bus().address();
    // GLib's shared connection and its worker thread exist before the
    // first count.
    qxtest::start_suite_service(address_, service_);
  }
  static void TearDownTestSuite() { delete service_; }
  void TearDown() override {
    kiv_use_private_context(0);
    kiv_set_survive_bus_loss(0);
    g_setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), TRUE);
  }
  static std::string address_;
  static qxtest::ServiceProcess *service_;
};
std::string Shutdown::address_;
qxtest::ServiceProcess *Shutdown::service_ = nullptr;

TEST_F(Shutdown, EndsTheBusThreadInEveryModeAndAttachWorksAgain) {
  const int baseline = qxtest::settled_thread_count();
  long long longest_us = 0;
  for (const Mode &mode : kModes) {
    SCOPED_TRACE(mode.name);
    kiv_use_private_context(mode.private_context);
    kiv_set_survive_bus_loss(mode.survive);
    ASSERT_EQ(kiv_attach_dbus(), 0);
    EXPECT_EQ(thread_count_settled(baseline + 1), baseline + 1);
    ASSERT_TRUE(qxtest::events_and_requests_work(*service_));

    const auto start = Clock::now();
    EXPECT_EQ(kiv_shutdown(), 0);
    longest_us = std::max<long long>(
        longest_us,
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
    EXPECT_EQ(thread_count_settled(baseline), baseline) << "a thread of the library is left";
    EXPECT_EQ(kiv_set_navi_focus(1), -1);
    EXPECT_EQ(kiv_last_error(), KIV_ERROR_NOT_ATTACHED);
    EXPECT_EQ(std::atomic_ref<GMainLoop *>(loop).load(), nullptr);
    const int probes = qxtest::g_sync_probes.load();
    service_->probe();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(qxtest::g_sync_probes.load(), probes) << "a callback ran after shutdown";
  }
  // Twice in a row, and with nothing attached: nothing to end.
  EXPECT_EQ(kiv_shutdown(), 0);
  EXPECT_EQ(thread_count_settled(baseline), baseline);
  qxtest::figure("shutdown: %zu modes, bus thread joined within %lld us, threads back to %d\n",
                 std::size(kModes), longest_us, baseline);
}

std::atomic<int> g_shutdown_result{0};
std::atomic<int> g_shutdown_reason{KIV_ERROR_NONE};
void shutdown_from_callback(int32_t what, int32_t, int32_t) {
  if (what != qxtest::kSyncStream) return;
  g_shutdown_result.store(kiv_shutdown());
  g_shutdown_reason.store(kiv_last_error());
  qxtest::count_sync_probe(what, 0, 0);
}

TEST_F(Shutdown, RefusesOnTheBusThread) {
  kiv_reg_share_message_cb(shutdown_from_callback);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  ASSERT_TRUE(qxtest::events_and_requests_work(*service_));
  EXPECT_EQ(g_shutdown_result.load(), -1);
  EXPECT_EQ(g_shutdown_reason.load(), KIV_ERROR_BUS_THREAD);
  EXPECT_EQ(kiv_set_navi_focus(1), 0) << "the refused shutdown ended the attachment";
  kiv_reg_share_message_cb(qxtest::count_sync_probe);
  EXPECT_EQ(kiv_shutdown(), 0);
}

TEST_F(Shutdown, EndsSurviveModeRetriesWithNoBus) {
  const int baseline = qxtest::settled_thread_count();
  kiv_set_survive_bus_loss(1);
  qxtest::make_session_bus_unreachable();
  EXPECT_EQ(kiv_attach_dbus(), -1);
  std::this_thread::sleep_for(300ms);  // a few retries
  const auto start = Clock::now();
  EXPECT_EQ(kiv_shutdown(), 0);
  EXPECT_LT(Clock::now() - start, 5s);
  EXPECT_EQ(thread_count_settled(baseline), baseline);
  // And back: attach works again in the default mode.
  kiv_set_survive_bus_loss(0);
  g_setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), TRUE);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  EXPECT_TRUE(qxtest::events_and_requests_work(*service_));
  EXPECT_EQ(kiv_shutdown(), 0);
}

}  // namespace
