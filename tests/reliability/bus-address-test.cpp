// A bus of the host's choice (kiv_set_bus_address). Two buses, each with a
// service; DBUS_SESSION_BUS_ADDRESS names the first, the host chooses the
// second: requests, events and presence are the second's only, and survive
// mode reconnects to the second across its restart. An attach that fails
// says why.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "attach-modes.h"
#include "bus-daemon.h"
#include "figure.h"
#include "private-bus.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

bool starts_with(const char *text, const char *prefix) {
  return strncmp(text, prefix, strlen(prefix)) == 0;
}

// First in the binary: no shared session connection exists yet, which GLib
// would hand out whatever the environment says now.
TEST(BusAddress, AFailedAttachSaysWhy) {
  qxtest::make_session_bus_unreachable();
  EXPECT_EQ(kiv_attach_dbus(), -1);
  EXPECT_EQ(kiv_last_error(), KIV_ERROR_NOT_ATTACHED);
  EXPECT_TRUE(starts_with(kiv_last_error_text(), "no bus: ")) << kiv_last_error_text();

  // Refused settings change nothing; NULL restores the environment's bus.
  for (const char *bad : {"", "not an address", "unix:path", "unix:path=/tmp/\xff"}) {
    EXPECT_EQ(kiv_set_bus_address(bad), -1) << bad;
    EXPECT_EQ(kiv_last_error(), KIV_ERROR_INVALID_INPUT) << bad;
  }
  ASSERT_EQ(kiv_set_bus_address("unix:path=/nonexistent/qxcore-test-bus"), 0);
  EXPECT_EQ(kiv_attach_dbus(), -1);
  EXPECT_EQ(kiv_last_error(), KIV_ERROR_NOT_ATTACHED);
  EXPECT_TRUE(starts_with(kiv_last_error_text(), "no bus: ")) << kiv_last_error_text();
  EXPECT_EQ(kiv_set_bus_address(nullptr), 0);
  EXPECT_EQ(kiv_shutdown(), 0);
}

TEST(BusAddress, TheChosenBusOnly) {
  auto &presence = qxtest::PresenceLog::get();
  qxtest::BusDaemon first, second;
  ASSERT_TRUE(first.start());
  ASSERT_TRUE(second.start());
  g_setenv("DBUS_SESSION_BUS_ADDRESS", first.address().c_str(), TRUE);
  qxtest::ServiceProcess on_first(first.address());
  auto on_second = std::make_unique<qxtest::ServiceProcess>(second.address());
  ASSERT_TRUE(on_first.ready());
  ASSERT_TRUE(on_second->ready());
  kiv_reg_service_status_cb(qxtest::PresenceLog::on_report);
  kiv_reg_share_message_cb(qxtest::count_sync_probe);
  presence.clear();

  ASSERT_EQ(kiv_set_bus_address(second.address().c_str()), 0);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  ASSERT_TRUE(qxtest::events_and_requests_work(*on_second));
  EXPECT_TRUE(presence.wait_for("1")) << presence.text();
  const int answered = on_second->calls();
  EXPECT_GT(answered, 0);
  EXPECT_EQ(on_first.calls(), 0) << "a request reached the environment's bus";
  const int probes = qxtest::g_sync_probes.load();
  on_first.probe();
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(qxtest::g_sync_probes.load(), probes) << "an event of the environment's bus arrived";
  // The chosen bus's service goes: absent, although the other bus has one.
  on_second.reset();
  EXPECT_TRUE(presence.wait_for("10")) << presence.text();
  EXPECT_EQ(kiv_set_navi_focus(1), -1);
  EXPECT_EQ(kiv_last_error(), KIV_ERROR_NO_SERVICE);
  ASSERT_EQ(kiv_shutdown(), 0);

  // Survive mode: the chosen bus restarts; the bus thread comes back to it.
  ASSERT_EQ(kiv_set_survive_bus_loss(1), 0);
  on_second = std::make_unique<qxtest::ServiceProcess>(second.address());
  ASSERT_TRUE(on_second->ready());
  presence.clear();
  ASSERT_EQ(kiv_attach_dbus(), 0);
  ASSERT_TRUE(qxtest::events_and_requests_work(*on_second));
  EXPECT_TRUE(presence.wait_for("1")) << presence.text();
  on_second.reset();
  second.kill();
  EXPECT_TRUE(presence.wait_for("10")) << presence.text();
  ASSERT_TRUE(second.start());
  const auto restarted = Clock::now();
  on_second = std::make_unique<qxtest::ServiceProcess>(second.address());
  ASSERT_TRUE(on_second->ready());
  ASSERT_TRUE(qxtest::events_and_requests_work(*on_second));
  const long long back_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - restarted).count();
  EXPECT_TRUE(presence.wait_for("101")) << presence.text();
  EXPECT_GT(on_second->calls(), 0);
  EXPECT_EQ(on_first.calls(), 0) << "a request reached the environment's bus";
  EXPECT_EQ(kiv_shutdown(), 0);
  kiv_set_survive_bus_loss(0);
  kiv_set_bus_address(nullptr);
  qxtest::figure(
      "bus-address: the second of two buses (the environment names the first): %d requests "
      "answered there, 0 on the first; its events and presence only; survive mode back on it "
      "%lld ms after its restart\n",
      answered, back_ms);
}

}  // namespace
