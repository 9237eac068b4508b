// Attachment life cycle and callback registry against the fake service.
//
// Before the attach: video_playback has two registrations; navi_focus,
// navi_status, core_ready_status and bt_on_auth_result (the end marker) one
// each; usb_connect_status none.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bus-cycle.h"
#include "client-env.h"
#include "kiv.h"
#include "trace-lines.h"

namespace {

using qxtest::emit_from;
using qxtest::reconnect;
using qxtest::Recorder;

// Never destroyed: the bus thread is never joined and may still deliver a
// callback while the process runs its exit-time destructors.
Recorder &g_events = *new Recorder;
std::unique_ptr<qxtest::FakeService> g_service;
std::vector<std::string> g_events_right_after_attach;

void first_playback(int32_t v) { g_events.add("first playback " + std::to_string(v)); }
void second_playback(int32_t v) { g_events.add("second playback " + std::to_string(v)); }
void early_focus(int32_t v) { g_events.add("early focus " + std::to_string(v)); }
void late_focus(int32_t v) { g_events.add("late focus " + std::to_string(v)); }
void captured_status(int32_t v) { g_events.add("captured status " + std::to_string(v)); }
void extra_status(int32_t v) { g_events.add("extra status " + std::to_string(v)); }
void ready(int32_t v) { g_events.add("ready " + std::to_string(v)); }
void marker(int32_t) { g_events.add("marker"); }

class AttachedWithSomeCallbacks : public ::testing::Environment {
 public:
  void SetUp() override {
    g_service = std::make_unique<qxtest::FakeService>();
    kiv_reg_video_playback_cb(first_playback);
    kiv_reg_video_playback_cb(second_playback);
    kiv_reg_navi_focus_cb(early_focus);
    kiv_reg_navi_status_cb(captured_status);
    kiv_reg_core_ready_status_cb(ready);
    kiv_reg_bt_on_auth_result_cb(marker);
    ASSERT_EQ(kiv_attach_dbus(), 0);
    // At once, while the bus thread may still be setting up its loop.
    emit_from(*g_service, [](QXCoreDbus *s) { qxcore_dbus_emit_core_ready_status_cb(s, 42); });
    g_events.wait_for(1);
    g_events_right_after_attach = g_events.events();
  }
  void TearDown() override {
    qxtest::prepare_for_exit();
    g_service.reset();
  }
};
const auto *g_environment = ::testing::AddGlobalTestEnvironment(new AttachedWithSomeCallbacks);

// Emits with `emit`, then a marker signal, and returns what arrived before
// the marker.
template <typename Emit>
std::vector<std::string> events_of(Emit emit) {
  g_events.clear();
  g_service->invoke([&] {
    emit(g_service->skeleton());
    qxcore_dbus_emit_bt_on_auth_result_cb(g_service->skeleton(), 0);
  });
  EXPECT_TRUE(qxtest::wait_until([] {
    auto events = g_events.events();
    return !events.empty() && events.back() == "marker";
  }));
  auto events = g_events.events();
  if (!events.empty()) events.pop_back();
  return events;
}

TEST(Attach, SignalEmittedRightAfterAttachReturnedIsDelivered) {
  EXPECT_EQ(g_events_right_after_attach, std::vector<std::string>{"ready 42"});
}

TEST(Registry, OnlyTheLastRegistrationBeforeAttachIsConnected) {
  EXPECT_EQ(events_of([](QXCoreDbus *s) { qxcore_dbus_emit_video_playback_cb(s, 1); }),
            std::vector<std::string>{"second playback 1"});
}

TEST(Registry, SignalWithoutCallbackStillWritesItsLine) {
  qxtest::StdoutCapture out;
  EXPECT_TRUE(
      events_of([](QXCoreDbus *s) { qxcore_dbus_emit_usb_connect_status_cb(s, 1); }).empty());
  auto lines = qxtest::trace_lines(out.text());
  ASSERT_EQ(lines.size(), 2u);  // the signal's line, then the marker's
  EXPECT_TRUE(qxtest::is_trace_line(lines[0], "on_usb_connect_status_cb",
                                    "client callback on_usb_connect_status_cb  1 "));
}

TEST(Registry, RegistrationAfterAttachWaitsForTheNextProxy) {
  auto focus = [](int v) { return [v](QXCoreDbus *s) { qxcore_dbus_emit_navi_focus_cb(s, v); }; };
  kiv_reg_navi_focus_cb(late_focus);
  EXPECT_EQ(events_of(focus(1)), std::vector<std::string>{"early focus 1"});
  kiv_reg_navi_focus_cb(nullptr);
  EXPECT_EQ(events_of(focus(2)), std::vector<std::string>{"early focus 2"});

  kiv_reg_navi_focus_cb(late_focus);
  ASSERT_TRUE(reconnect());
  EXPECT_EQ(events_of(focus(3)), std::vector<std::string>{"late focus 3"});
}

TEST(Registry, ConnectFunctionAddsOneHandlerPerCallUntilTheProxyEnds) {
  auto status = [](int v) { return [v](QXCoreDbus *s) { qxcore_dbus_emit_navi_status_cb(s, v); }; };
  kiv_connect_navi_status_cb(extra_status);
  EXPECT_EQ(events_of(status(5)),
            (std::vector<std::string>{"captured status 5", "extra status 5"}));
  kiv_connect_navi_status_cb(extra_status);
  EXPECT_EQ(events_of(status(6)),
            (std::vector<std::string>{"captured status 6", "extra status 6", "extra status 6"}));
  ASSERT_TRUE(reconnect());
  EXPECT_EQ(events_of(status(7)), std::vector<std::string>{"captured status 7"});
}

TEST(Attach, SecondAttachWhileAttachedReturnsZeroAndEventsArriveOnce) {
  EXPECT_EQ(kiv_attach_dbus(), 0);
  EXPECT_EQ(kiv_attach_dbus(), 0);
  EXPECT_EQ(events_of([](QXCoreDbus *s) { qxcore_dbus_emit_video_playback_cb(s, 8); }),
            std::vector<std::string>{"second playback 8"});
  ASSERT_TRUE(reconnect());
  EXPECT_EQ(events_of([](QXCoreDbus *s) { qxcore_dbus_emit_video_playback_cb(s, 9); }),
            std::vector<std::string>{"second playback 9"});
}

TEST(Attach, DetachWhileRunningReconnectsAndEverythingWorksAgain) {
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(reconnect());
    // At once: the new loop may not be running yet.
    EXPECT_EQ(events_of([](QXCoreDbus *s) { qxcore_dbus_emit_core_ready_status_cb(s, 1); }),
              std::vector<std::string>{"ready 1"});
    EXPECT_EQ(kiv_set_navi_focus(round), 0);
    EXPECT_EQ(kiv_report_driving_status(round), 0);
  }
}

TEST(Attach, DetachRightAfterAttachLeavesTheAttachment) {
  ASSERT_TRUE(reconnect());
  EXPECT_EQ(kiv_detach_dbus(), 0);  // may find no loop yet, or quit it
  EXPECT_EQ(kiv_detach_dbus(), 0);
  // Whichever happened, a loop runs again that no detach has quit.
  EXPECT_TRUE(qxtest::wait_until(qxtest::loop_is_running));
  EXPECT_EQ(kiv_set_navi_focus(1), 0);
  EXPECT_EQ(events_of([](QXCoreDbus *s) { qxcore_dbus_emit_core_ready_status_cb(s, 2); }),
            std::vector<std::string>{"ready 2"});
}

// The timeout of the current proxy; -2 when there is none.
gint current_timeout() {
  QXCoreDbus *proxy = proxy_acquire();
  if (proxy == nullptr) return -2;
  const gint msec = g_dbus_proxy_get_default_timeout(G_DBUS_PROXY(proxy));
  g_object_unref(proxy);
  return msec;
}

// Timeouts set from several threads while passes come and go: each proxy
// takes them in the order they were set, so the proxy in use ends with the
// last one, the one the next proxy starts with. The setters yield between
// calls, so that under valgrind (one thread at a time) the bus thread still
// gets its turn; the attachment is left without a timeout whatever happens.
TEST(Attach, RequestTimeoutsSetDuringDetachesEndTheSameOnEveryProxy) {
  struct NoTimeoutAfterwards {
    ~NoTimeoutAfterwards() { kiv_set_request_timeout(-1); }
  } restore;
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    std::atomic<bool> stop{false};
    std::vector<std::thread> setters;
    for (int32_t t = 1; t <= 4; ++t)
      setters.emplace_back([&stop, t] {
        for (int32_t i = 0; !stop; i = (i + 1) % 1000) {
          EXPECT_EQ(kiv_set_request_timeout(t * 1000 + i), 0);
          std::this_thread::yield();
        }
      });
    for (int i = 0; i < 10; ++i) {
      if (i % 3 == 0) kiv_detach_dbus();
      std::this_thread::sleep_for(std::chrono::microseconds(300 + 400 * (i % 5)));
    }
    stop = true;
    for (auto &t : setters) t.join();
    ASSERT_TRUE(qxtest::wait_until(qxtest::loop_is_running));
    const gint in_use = current_timeout();
    EXPECT_GE(in_use, 1000);
    ASSERT_TRUE(reconnect());
    EXPECT_EQ(current_timeout(), in_use);
  }
  EXPECT_EQ(kiv_set_navi_focus(1), 0);
}

}  // namespace
