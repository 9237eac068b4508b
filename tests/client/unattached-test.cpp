// Before the first attach. The tests run in the order written: the last one
// attaches.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "bus-cycle.h"
#include "client-env.h"
#include "kiv.h"
#include "request-table.h"
#include "trace-lines.h"

namespace {

using qxtest::request_cases;
using qxtest::Trace;

// With the fake service already running but no attach made, detaching must return zero and
// requests must fail without reaching the bus. The last test registers callbacks too early,
// attaches, and emits a signal to show that the early registration was not kept. The tests share
// g_service, which the environment creates before the first test and destroys after the last.
std::unique_ptr<qxtest::FakeService> g_service;

class ServiceOnly : public ::testing::Environment {
 public:
  void SetUp() override { g_service = std::make_unique<qxtest::FakeService>(); }
  void TearDown() override {
    qxtest::prepare_for_exit();
    g_service.reset();
  }
};
// GoogleTest takes ownership of the environment, and this initializer registers it before main
// runs the tests.
const auto *g_environment = ::testing::AddGlobalTestEnvironment(new ServiceOnly);

TEST(Unattached, DetachReturnsZeroAndThereIsNoLoop) {
  EXPECT_EQ(kiv_detach_dbus(), 0);
  EXPECT_EQ(kiv_detach_dbus(), 0);
  EXPECT_EQ(std::atomic_ref<GMainLoop *>(loop).load(), nullptr);
}

TEST(Unattached, EveryRequestFailsWithoutSendingAndStillWritesItsLine) {
  for (const auto &c : request_cases()) {
    SCOPED_TRACE(c.function);
    qxtest::StdoutCapture out;
    EXPECT_EQ(c.call(), -1);
    std::string text = out.text();
    if (c.trace == Trace::every_call)
      EXPECT_TRUE(qxtest::has_one_trace_line(text, c.function, c.message));
    else
      EXPECT_EQ(text, "");
  }
  // The service's list is not cleared in the loop, so this one check covers all requests.
  EXPECT_TRUE(g_service->calls().empty());
}

std::atomic<int> g_connected_early_calls{0};
void connected_early(int32_t) { ++g_connected_early_calls; }

TEST(Unattached, ConnectingBeforeAttachConnectsNothing) {
  kiv_connect_navi_focus_cb(connected_early);
  kiv_connect_dbus_signal();
  kiv_connect_video_setup_cb(nullptr);

  ASSERT_EQ(kiv_attach_dbus(), 0);
  qxtest::StdoutCapture out;
  qxtest::emit_from(*g_service, [](QXCoreDbus *s) { qxcore_dbus_emit_navi_focus_cb(s, 3); });
  // The handler of the connection pass logs, with no callback to call.
  ASSERT_TRUE(qxtest::wait_until([&] { return !qxtest::trace_lines(out.text()).empty(); }));
  EXPECT_TRUE(qxtest::has_one_trace_line(out.text(), "on_navi_focus_cb",
                                         "client callback on_navi_focus_cb  3 "));
  // Waiting for the trace line first proves that the signal reached the client, so a zero count is
  // not just a look taken too early.
  EXPECT_EQ(g_connected_early_calls, 0);
  EXPECT_EQ(kiv_set_navi_focus(1), 0);
}

}  // namespace
