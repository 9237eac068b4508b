// Survive mode from boot on: the head unit attaches before the session bus
// exists, then the bus comes up and restarts. The bus thread keeps retrying
// and attaches with no new attach call; presence reports only changes; no
// failure text.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "attach-modes.h"
#include "bus-daemon.h"
#include "capture.h"
#include "figure.h"
#include "private-bus.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

long long ms_since(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// The presence log stays as it is for a moment: nothing doubled.
void expect_presence_settled(const std::string &expected) {
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(qxtest::PresenceLog::get().text(), expected);
}

TEST(Survive, AttachesAtBootAndAcrossBusRestarts) {
  auto &presence = qxtest::PresenceLog::get();
  qxtest::BusDaemon bus;
  g_setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), TRUE);
  kiv_reg_service_status_cb(qxtest::PresenceLog::on_report);
  kiv_reg_share_message_cb(qxtest::count_sync_probe);
  ASSERT_EQ(kiv_set_survive_bus_loss(1), 0);

  // Boot: no bus yet.
  {
    qxtest::StdoutCapture out;
    EXPECT_EQ(kiv_attach_dbus(), -1);
    EXPECT_EQ(kiv_last_error(), KIV_ERROR_NOT_ATTACHED);
    ASSERT_TRUE(presence.wait_for("0")) << presence.text();
    EXPECT_EQ(kiv_set_navi_focus(1), -1);
    EXPECT_EQ(out.text().find("Proxy_qx == NULL"), std::string::npos) << out.text();
  }
  std::this_thread::sleep_for(200ms);  // a few retries with no bus
  ASSERT_TRUE(bus.start());
  const auto bus_up = Clock::now();
  auto service = std::make_unique<qxtest::ServiceProcess>(bus.address());
  ASSERT_TRUE(service->ready());
  ASSERT_TRUE(qxtest::events_and_requests_work(*service));
  const long long boot_ms = ms_since(bus_up);
  ASSERT_TRUE(presence.wait_for("01")) << presence.text();
  expect_presence_settled("01");
  EXPECT_EQ(kiv_attach_dbus(), 0);

  // Bus restart: present, absent, present, nothing more.
  service.reset();
  ASSERT_TRUE(presence.wait_for("010")) << presence.text();
  bus.kill();
  ASSERT_TRUE(bus.start());
  service = std::make_unique<qxtest::ServiceProcess>(bus.address());
  ASSERT_TRUE(service->ready());
  ASSERT_TRUE(qxtest::events_and_requests_work(*service));
  ASSERT_TRUE(presence.wait_for("0101")) << presence.text();
  expect_presence_settled("0101");
  presence.clear();
  bus.kill();  // the service's connection closes with it
  service.reset();
  ASSERT_TRUE(presence.wait_for("0")) << presence.text();
  ASSERT_TRUE(bus.start());
  service = std::make_unique<qxtest::ServiceProcess>(bus.address());
  ASSERT_TRUE(service->ready());
  ASSERT_TRUE(qxtest::events_and_requests_work(*service));
  ASSERT_TRUE(presence.wait_for("01")) << presence.text();
  expect_presence_settled("01");
  const std::string restart_reports = "1" + presence.text();

  qxtest::figure(
      "survive: boot attach -1 (not attached, no failure text), presence 0 then 1, attached "
      "%lld ms after the bus came up; bus restarts: presence %s\n",
      boot_ms, restart_reports.c_str());
  service.reset();
}

}  // namespace
