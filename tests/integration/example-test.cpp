// The example hosts against qxcore-sim (the GApplication one in C, the Qt 5
// one on the C++ header): each sees the service, answers a focus request
// from its main loop and quits with 0 when the phone disconnects.
#include <gtest/gtest.h>

#include "child-process.h"
#include "integration-support.h"
#include "private-bus.h"

namespace {

using namespace std::chrono_literals;

void reacts_on_its_main_loop_and_exits_zero(const char *example) {
  const std::string address = qxtest::shared_bus().address();
  qxtest::Sim sim(address);
  qxtest::ChildProcess host(qxtest::target_command({example, "--seconds", "30"}),
                            {"DBUS_SESSION_BUS_ADDRESS=" + address});
  // On "present" the host announces its call availability.
  ASSERT_TRUE(sim.wait_for_call("set_call_availability", 20s));
  ASSERT_TRUE(sim.command("emit navi_next_turn_cb ('Main Street', 1, 2, '', 90, 1)"));
  ASSERT_TRUE(sim.command("emit navi_focus_cb (2)"));
  ASSERT_TRUE(sim.wait_for_call("set_navi_focus", 20s));
  ASSERT_TRUE(sim.command("emit usb_connect_status_cb (0)"));
  EXPECT_EQ(host.wait_exit(20s), 0);
}

TEST(Examples, GlibHostReactsOnItsMainLoopAndExitsZero) {
  reacts_on_its_main_loop_and_exits_zero(QXINT_GLIB_HOST);
}

#ifdef QXINT_QT_HOST
TEST(Examples, QtHostReactsOnTheQtThreadAndExitsZero) {
  reacts_on_its_main_loop_and_exits_zero(QXINT_QT_HOST);
}
#endif

}  // namespace
