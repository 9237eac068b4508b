// QXCORE_TRACE=off: the library writes nothing at all, the failure text of
// an attach with no bus included.
#include <gtest/gtest.h>

#include "capture.h"
#include "kiv.h"
#include "private-bus.h"

namespace {

TEST(TraceOff, SilencesEveryByte) {
  // Read once, at the library's first line: set before anything is traced.
  g_setenv("QXCORE_TRACE", "off", TRUE);
  qxtest::make_session_bus_unreachable();
  qxtest::StdoutCapture out;
  EXPECT_EQ(kiv_attach_dbus(), -1);
  EXPECT_EQ(kiv_set_navi_focus(1), -1);
  EXPECT_EQ(kiv_send_share_message(1, 2, 3), -1);
  EXPECT_EQ(out.text(), "");
}

}  // namespace
