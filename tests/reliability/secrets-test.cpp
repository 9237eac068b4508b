// The Bluetooth authentication data is a secret: it never appears in any
// output of the library (trace lines, GLib messages, errors), whether the
// service takes it, refuses it or is not there. The service does receive it.
#include <gtest/gtest.h>

#include <string>

#include "fake-service.h"
#include "kiv.h"
#include "private-bus.h"
#include "reliability-support.h"

namespace {

const char *const kSecret = "PIN-7Xq93-secret-481516";

TEST(Secrets, AuthDataNeverInLibraryOutput) {
  // Every GLib debug message would be printed too.
  g_setenv("G_MESSAGES_DEBUG", "all", TRUE);
  qxtest::shared_bus();
  auto service = std::make_unique<qxtest::FakeService>();
  std::string out, err;
  {
    qxrel::FdCapture capture_out(1), capture_err(2);
    ASSERT_EQ(kiv_attach_dbus(), 0);
    qxrel::keep_alive_when_bus_closes();
    EXPECT_EQ(kiv_send_bt_auth_data(kSecret, 3), 0);  // taken
    service->set_error("send_bt_auth_data");
    EXPECT_EQ(kiv_send_bt_auth_data(kSecret, 3), -1);  // refused
    service.reset();
    EXPECT_EQ(kiv_send_bt_auth_data(kSecret, 3), -1);  // nobody there
    kiv_detach_dbus();
    EXPECT_EQ(kiv_send_bt_auth_data(kSecret, 3), -1);  // between two proxies, maybe
    out = capture_out.text();
    err = capture_err.text();
  }
  EXPECT_NE(out.find("kiv_send_bt_auth_data"), std::string::npos) << "no trace line at all?";
  EXPECT_EQ(out.find(kSecret), std::string::npos) << "secret on stdout:\n" << out;
  EXPECT_EQ(err.find(kSecret), std::string::npos) << "secret on stderr:\n" << err;
}

TEST(Secrets, ServiceReceivesAuthData) {
  // The secret does travel to the service: the test above is not passing
  // because nothing was sent.
  qxtest::FakeService service;
  ASSERT_TRUE(qxtest::wait_until([] { return kiv_send_bt_auth_data(kSecret, 4) == 0; }));
  auto calls = service.calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().method, "send_bt_auth_data");
  EXPECT_NE(calls.back().args.find(kSecret), std::string::npos);
}

}  // namespace
