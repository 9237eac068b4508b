// Attaching while no session bus is reachable, then once one is.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "bus-cycle.h"
#include "client-env.h"
#include "kiv.h"

namespace {

// Attaches twice with the bus out of reach, expecting the same failure text, then starts a service
// and expects the same process to attach and send.
TEST(AttachWithoutBus, FailsWithOneTextAndWorksOnceABusIsReachable) {
  qxtest::make_session_bus_unreachable();
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    qxtest::StdoutCapture out;
    EXPECT_EQ(kiv_attach_dbus(), -1);
    EXPECT_EQ(out.text(), "Proxy_qx == NULL ");
  }
  // Without an attachment the senders report failure, while detaching still succeeds and leaves no
  // main loop behind.
  EXPECT_EQ(kiv_set_navi_focus(1), -1);
  EXPECT_EQ(kiv_report_driving_status(1), -1);
  EXPECT_EQ(kiv_detach_dbus(), 0);
  EXPECT_EQ(std::atomic_ref<GMainLoop *>(loop).load(), nullptr);

  auto service = std::make_unique<qxtest::FakeService>();  // starts the private bus
  EXPECT_EQ(kiv_attach_dbus(), 0);
  EXPECT_EQ(kiv_set_navi_focus(1), 0);
  EXPECT_EQ(kiv_report_driving_status(1), 0);
  qxtest::prepare_for_exit();
}

}  // namespace
