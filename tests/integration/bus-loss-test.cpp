// Surviving the bus: the dbus-daemon is killed and a new one started at the
// same unix socket address. The host lives, sees the service absent, then
// present again, and events and requests work again shortly after the new
// bus is up, with no action by the host.
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "figure.h"
#include "integration-support.h"
#include "kiv.h"
#include "private-bus.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long recovery may take: 3 s, more where a sanitizer, valgrind or an
// emulator slows the host down.
std::chrono::milliseconds recovery_bound() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(QXCORE_TEST_EMULATOR)
  return 10s;
#else
  return g_getenv("QXINT_SLOW") != nullptr ? 15s : 3s;
#endif
}

std::mutex g_mutex;
std::string g_reports;
qxtest::ShareEvents g_events;

void on_presence(uint8_t present) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_reports += present ? '1' : '0';
}
std::string reports() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_reports;
}
void on_share_message(int32_t what, int32_t, int32_t) { g_events.record(what); }

// Emits and requests until both get through; the time that took.
std::chrono::milliseconds until_events_and_requests_work(qxtest::Sim &sim, int what) {
  auto start = Clock::now();
  bool event = false, request = false;
  while (Clock::now() - start < qxtest::kLong && !(event && request)) {
    const int before = g_events.count.load();
    if (!event) sim.emit_share_message(what, 0);
    request = request || kiv_set_navi_focus(1) == 0;
    std::this_thread::sleep_for(20ms);
    event = event || (g_events.count.load() > before && g_events.last_what.load() == what);
  }
  EXPECT_TRUE(event && request) << "event " << event << ", request " << request;
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

TEST(BusLoss, HostLivesAndRecoversWhenTheBusComesBack) {
  {
    qxtest::BusDaemon daemon;
    ASSERT_TRUE(daemon.start());
    g_setenv("DBUS_SESSION_BUS_ADDRESS", daemon.address().c_str(), TRUE);
    auto sim = std::make_unique<qxtest::Sim>(daemon.address());

    kiv_reg_service_status_cb(on_presence);
    kiv_reg_share_message_cb(on_share_message);
    ASSERT_EQ(kiv_set_survive_bus_loss(1), 0);
    ASSERT_EQ(kiv_attach_dbus(), 0);
    ASSERT_TRUE(qxtest::wait_until([] { return reports() == "1"; }, qxtest::kLong)) << reports();
    until_events_and_requests_work(*sim, 1);

    daemon.kill();
    sim.reset();
    ASSERT_TRUE(qxtest::wait_until([] { return reports() == "10"; }, qxtest::kLong)) << reports();
    // Meanwhile nothing blocks: requests and attach fail at once.
    auto start = Clock::now();
    EXPECT_EQ(kiv_set_navi_focus(1), -1);
    EXPECT_EQ(kiv_last_error(), KIV_ERROR_NOT_ATTACHED);
    EXPECT_EQ(kiv_attach_dbus(), -1);
    EXPECT_LT(Clock::now() - start, 5s);

    ASSERT_TRUE(daemon.start());
    const auto bus_up = Clock::now();
    sim = std::make_unique<qxtest::Sim>(daemon.address());
    ASSERT_TRUE(sim->ready());
    until_events_and_requests_work(*sim, 2);
    const auto recovery =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - bus_up);
    EXPECT_LT(recovery, recovery_bound());
    // The new pass's first report is "absent" when it connects before the
    // service is back.
    EXPECT_TRUE(
        qxtest::wait_until([] { return reports() == "101" || reports() == "1001"; }, qxtest::kLong))
        << reports();
    EXPECT_EQ(kiv_attach_dbus(), 0);
    qxtest::figure(
        "bus-loss: host survived the bus restart, presence %s, events and requests back "
        "%lld ms after the new bus was up\n",
        reports().c_str(), (long long)recovery.count());
    sim.reset();
  }
}

}  // namespace
