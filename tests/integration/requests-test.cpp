// Bounded requests and the reason of each failure, every reason produced by
// a real case: a request before attaching, a refused argument, no service,
// a service that answers too late, a D-Bus error, a refusing kiv_result.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "figure.h"
#include "integration-support.h"
#include "kiv.h"
#include "private-bus.h"

namespace {

using Clock = std::chrono::steady_clock;

struct ReasonCase {
  const char *name;
  std::vector<std::string> sim_options;  // none: no service runs
  std::function<int()> request;
  kiv_error code;
  const char *text;
  int32_t result;
};

TEST(Requests, EachFailureHasItsReason) {
  const std::string address = qxtest::shared_bus().address();
  // Before any attach.
  EXPECT_EQ(kiv_set_navi_focus(1), -1);
  EXPECT_EQ(kiv_last_error(), KIV_ERROR_NOT_ATTACHED);
  EXPECT_STREQ(kiv_last_error_text(), "not attached");

  ASSERT_EQ(kiv_attach_dbus(), 0);
  ASSERT_EQ(kiv_set_request_timeout(500), 0);
  const ReasonCase cases[] = {
      {"invalid input",
       {},
       [] { return kiv_reserve_send_for_debug(0, 0, 0, nullptr); },
       KIV_ERROR_INVALID_INPUT,
       "invalid input",
       0},
      {"no service",
       {},
       [] { return kiv_set_navi_focus(1); },
       KIV_ERROR_NO_SERVICE,
       "no service owns com.core.qx",
       0},
      {"timeout",
       {"--delay", "set_navi_focus=5000"},
       [] { return kiv_set_navi_focus(1); },
       KIV_ERROR_TIMEOUT,
       "timeout",
       0},
      {"D-Bus error",
       {"--error", "set_navi_status"},
       [] { return kiv_set_navi_status(1); },
       KIV_ERROR_DBUS,
       "com.core.qx.Error.Failed",
       0},
      {"kiv_result",
       {"--result", "report_night_mode_data=3"},
       [] { return kiv_report_night_mode(1); },
       KIV_ERROR_RESULT,
       "kiv_result 3",
       3},
  };
  for (const ReasonCase &c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<qxtest::Sim> sim;
    if (!c.sim_options.empty()) sim = std::make_unique<qxtest::Sim>(address, c.sim_options);
    EXPECT_EQ(c.request(), -1);
    EXPECT_EQ(kiv_last_error(), c.code);
    EXPECT_STREQ(kiv_last_error_text(), c.text);
    EXPECT_EQ(kiv_last_error_result(), c.result);
    // A success leaves the reason as it is.
    if (sim) {
      EXPECT_EQ(kiv_report_driving_status(1), 0);
      EXPECT_EQ(kiv_last_error(), c.code);
    }
  }
  // Each thread has its own reason.
  kiv_error other = KIV_ERROR_DBUS;
  std::thread([&] { other = kiv_last_error(); }).join();
  EXPECT_EQ(other, KIV_ERROR_NONE);
  EXPECT_EQ(kiv_set_request_timeout(0), -1);
  EXPECT_EQ(kiv_set_request_timeout(-2), -1);
  ASSERT_EQ(kiv_set_request_timeout(-1), 0);
}

TEST(Requests, TimeoutBoundsARequestToAHungService) {
  qxtest::Sim sim(qxtest::shared_bus().address(), {"--delay", "report_driving_status_data=20000"});
  ASSERT_EQ(kiv_attach_dbus(), 0);
  // Set while attached: the existing proxy takes it.
  ASSERT_EQ(kiv_set_request_timeout(200), 0);
  auto start = Clock::now();
  EXPECT_EQ(kiv_report_driving_status(1), -1);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  EXPECT_EQ(kiv_last_error(), KIV_ERROR_TIMEOUT);
  // Long before GLib's 25 s (and the service's 20 s).
  EXPECT_LT(ms, 10000);
  // The proxy of the next pass has the timeout as well. That pass has been
  // wired when it reports presence.
  static std::atomic<int> reports{0};
  kiv_reg_service_status_cb([](uint8_t) { reports.fetch_add(1); });
  kiv_detach_dbus();
  ASSERT_TRUE(qxtest::wait_until([] { return reports.load() > 0; }));
  start = Clock::now();
  EXPECT_EQ(kiv_report_driving_status(1), -1);
  const auto ms_after_detach =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  EXPECT_EQ(kiv_last_error(), KIV_ERROR_TIMEOUT);
  EXPECT_LT(ms_after_detach, 10000);
  qxtest::figure(
      "request-timeout: 200 ms timeout, service delaying 20 s: returned -1 after %lld ms, "
      "%lld ms after a reconnect\n",
      (long long)ms, (long long)ms_after_detach);
  kiv_set_request_timeout(-1);
}

}  // namespace
