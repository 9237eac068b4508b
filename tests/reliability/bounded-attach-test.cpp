// A bounded attach: with a request timeout set, kiv_attach_dbus returns -1
// with the timeout reason within about that time when the bus does not
// answer (a stopped dbus-daemon) or the service does not (a stopped
// service). The bus thread goes on and attaches once they answer, with no
// new attach call.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>

#include "attach-modes.h"
#include "bus-daemon.h"
#include "figure.h"
#include "reliability-support.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int32_t kTimeoutMsec = 300;

long long timed_attach(int &result) {
  const auto start = Clock::now();
  result = kiv_attach_dbus();
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

TEST(BoundedAttach, StoppedBusThenStoppedServiceTimeOutAndAttachLater) {
  qxtest::BusDaemon bus;
  ASSERT_TRUE(bus.start());
  g_setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), TRUE);
  kiv_reg_share_message_cb(qxtest::count_sync_probe);
  ASSERT_EQ(kiv_set_request_timeout(kTimeoutMsec), 0);

  // The bus holds its socket and answers nothing.
  bus.pause();
  int result = 0;
  const long long stopped_bus_ms = timed_attach(result);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(kiv_last_error(), KIV_ERROR_TIMEOUT);
  EXPECT_LT(stopped_bus_ms, 5000);
  EXPECT_EQ(kiv_set_navi_focus(1), -1);
  bus.resume();
  // The bus thread goes on by itself; a later attach gets its outcome.
  ASSERT_TRUE(qxtest::wait_until([] { return kiv_attach_dbus() == 0; }, qxtest::kModeWait));
  qxtest::keep_alive_when_bus_closes();
  auto service = std::make_unique<qxtest::ServiceProcess>(bus.address());
  ASSERT_TRUE(service->ready());
  EXPECT_TRUE(qxtest::events_and_requests_work(*service));
  ASSERT_EQ(kiv_shutdown(), 0);

  // The service owns the name and answers nothing: the proxy's first call
  // to it hangs. Every thread of it has stopped before the attach begins.
  ASSERT_GT(service->pid(), 0);
  ASSERT_TRUE(qxtest::stop_process(service->pid()));
  const long long stopped_service_ms = timed_attach(result);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(kiv_last_error(), KIV_ERROR_TIMEOUT);
  EXPECT_LT(stopped_service_ms, 5000);
  ASSERT_EQ(kill(service->pid(), SIGCONT), 0);
  ASSERT_TRUE(qxtest::wait_until([] { return kiv_attach_dbus() == 0; }, qxtest::kModeWait));
  EXPECT_TRUE(qxtest::events_and_requests_work(*service));
  EXPECT_EQ(kiv_shutdown(), 0);
  qxtest::figure(
      "bounded-attach: timeout %d ms: stopped dbus-daemon -1 (timeout) after %lld ms, stopped "
      "service -1 (timeout) after %lld ms; attached by itself once each answered\n",
      kTimeoutMsec, stopped_bus_ms, stopped_service_ms);
  service.reset();
}

}  // namespace
