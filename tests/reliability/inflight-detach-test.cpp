// A request still waiting on the old proxy across a detach: once the new
// pass is wired, a signal reaches only the callback of the new pass (not the
// old pass's, nor one a host added through a connect function), with one
// trace line, and the waiting request completes normally.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "capture.h"
#include "figure.h"
#include "integration-support.h"
#include "kiv.h"
#include "private-bus.h"

namespace {

using namespace std::chrono_literals;

std::atomic<int> g_old{0}, g_added{0}, g_new{0}, g_reports{0};
void on_old(int32_t what, int32_t, int32_t) { g_old.fetch_add(what == 7); }
void on_added(int32_t what, int32_t, int32_t) { g_added.fetch_add(what == 7); }
void on_new(int32_t what, int32_t, int32_t) { g_new.fetch_add(what == 7); }
void on_presence(uint8_t) { g_reports.fetch_add(1); }

size_t count_of(const std::string &text, const std::string &what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(InflightDetach, OnlyTheNewPassIsCalled) {
  qxtest::Sim sim(qxtest::shared_bus().address(), {"--delay", "set_navi_focus=4000"});
  kiv_reg_share_message_cb(on_old);
  kiv_reg_service_status_cb(on_presence);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  ASSERT_TRUE(qxtest::wait_until([] { return g_reports.load() == 1; }));
  kiv_connect_share_message_cb(on_added);

  std::atomic<int> request_result{1};
  std::thread request([&] { request_result.store(kiv_set_navi_focus(1)); });
  // The call has reached the service (it logs each call as a JSON line).
  std::string line;
  ASSERT_TRUE(sim.wait_for_call("set_navi_focus", 20s));

  kiv_reg_share_message_cb(on_new);
  kiv_detach_dbus();
  // The new pass has been wired when it reports presence.
  ASSERT_TRUE(qxtest::wait_until([] { return g_reports.load() == 2; }));
  {
    qxtest::StdoutCapture capture;
    sim.emit_share_message(7, 1);
    EXPECT_TRUE(qxtest::wait_until([] { return g_new.load() == 1; }));
    // Give a stray delivery on the old proxy the time to show up.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(request_result.load(), 1) << "the request was no longer in flight";
    EXPECT_EQ(count_of(capture.text(), "kiv_core_share_message_cb 7,1,0,"), 1u);
  }
  EXPECT_EQ(g_old.load(), 0);
  EXPECT_EQ(g_added.load(), 0);
  request.join();
  EXPECT_EQ(request_result.load(), 0) << "the request on the old proxy did not complete";
  qxtest::figure(
      "inflight-detach: signal after the new pass reached the new callback %d time(s), "
      "the old ones %d, the held request returned %d\n",
      g_new.load(), g_old.load() + g_added.load(), request_result.load());
}

}  // namespace
