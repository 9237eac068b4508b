// The C++ header, built as a C++17 host builds it (-std=c++17 -Wall -Wextra
// -Werror -pedantic -fno-exceptions): capturing lambdas as handlers and
// completions, typed views, subscriptions that end their handler, outcomes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cxx-attached-env.h"
#include "kiv.hpp"
#include "phone-status-payload.h"

namespace {

using qxtest::g_service;

// Counts the destructions of the callables that hold it.
struct Token {
  // Null once the token has been moved from; the destructor then counts nothing.
  int *destroyed;
  explicit Token(int *d) : destroyed(d) {}
  // Hands the counter over and clears the source, so however often a callable is moved on its way
  // into the library, one destruction is counted. With one move there are two Token objects, but
  // only the second still has a pointer and adds 1.
  Token(Token &&o) noexcept : destroyed(o.destroyed) { o.destroyed = nullptr; }
  // Without a copy constructor a lambda holding a Token is move-only, so the tests using one
  // compile only if the header takes and stores callables without copying them.
  Token(const Token &) = delete;
  ~Token() {
    if (destroyed != nullptr) ++*destroyed;
  }
};

// Runs the context on the calling thread. Each pass may block until a source is ready, so the
// bound of 10000 counts passes, not time. It returns silently when the bound is reached, so
// callers must check the result themselves.
template <typename Done>
void iterate_until(GMainContext *context, Done done) {
  for (int i = 0; i < 10000 && !done(); ++i) g_main_context_iteration(context, TRUE);
}

TEST(CxxHeader, CapturingLambdasGetTypedArgumentsOnTheirContext) {
  // Only this thread iterates the context, inside iterate_until, so the handlers can write to
  // `seen` without a lock.
  GMainContext *context = g_main_context_new();
  std::vector<std::string> seen;
  int destroyed = 0;
  // This handler carries the Token, so `destroyed` tells when the library lets go of the callable.
  kiv::Subscription share = kiv::on_core_share_message(
      [&seen, token = Token(&destroyed)](int32_t what, int32_t arg1, int32_t) {
        seen.push_back("share " + std::to_string(what) + "," + std::to_string(arg1));
      },
      context);
  kiv::Subscription debug = kiv::on_reserve_for_debug(
      [&seen](int32_t, int32_t, int32_t, std::string_view text) {
        // The text arrives as a view, so it is copied into a string before being kept.
        seen.push_back("debug " + std::string(text));
      },
      context);
  kiv::Subscription phone = kiv::on_phone_status(
      [&seen](kiv::PhoneStatus status) {
        std::string s = "phone " + std::to_string(status.header_value());
        for (kiv::PhoneStatusEntry e : status) s += "|" + std::string(e.text1());
        seen.push_back(s);
      },
      context);
  kiv::Subscription mic = kiv::on_mic_req(
      [&seen](bool open, bool, bool, int32_t) { seen.push_back(open ? "mic open" : "mic shut"); },
      context);
  ASSERT_TRUE(share && debug && phone && mic);

  // One entry and the header value 5, which the phone handler turns into "phone 5|" followed by
  // that entry's text1.
  const auto payload = qxtest::phone_payload({qxtest::numbered_entry(1)}, 5);
  qxtest::emit_from(*g_service, [&](QXCoreDbus *s) {
    qxcore_dbus_emit_core_share_message_cb(s, 1, 2, 3);
    qxcore_dbus_emit_reserve_for_debug_cb(s, 0, 0, 0, "hello");
    qxcore_dbus_emit_phone_status_cb(s, set_ay_to_v(payload.data(), int32_t(payload.size())));
    qxcore_dbus_emit_mic_req_cb(s, TRUE, FALSE, FALSE, 0);
  });
  iterate_until(context, [&] { return seen.size() == 4; });
  // Four different events on one context arrive in the order the service emitted them, so the
  // whole list is compared, not just its contents.
  const std::vector<std::string> expected{"share 1,2", "debug hello",
                                          "phone 5|" + qxtest::numbered_entry(1).text1, "mic open"};
  EXPECT_EQ(seen, expected);

  // A moved subscription still owns the handler; reset ends it and frees
  // the callable, once.
  kiv::Subscription moved = std::move(share);
  // Moving leaves the source empty, which converts to false, while the callable lives on under
  // `moved`.
  EXPECT_FALSE(share);
  EXPECT_EQ(destroyed, 0);
  moved.reset();
  // Read without waiting: no invocation is running on this thread, so reset must have destroyed
  // the callable before returning.
  EXPECT_EQ(destroyed, 1);
  { kiv::Subscription ends_here = std::move(debug); }
  qxtest::emit_from(*g_service, [&](QXCoreDbus *s) {
    qxcore_dbus_emit_core_share_message_cb(s, 9, 9, 9);
    qxcore_dbus_emit_reserve_for_debug_cb(s, 0, 0, 0, "gone");
    // Emitted last as a marker. Had either ended handler still been called, its entry would come
    // first and be the fifth, and the check for "mic shut" would fail.
    qxcore_dbus_emit_mic_req_cb(s, FALSE, FALSE, FALSE, 0);
  });
  iterate_until(context, [&] { return seen.size() == 5; });
  EXPECT_EQ(seen.back(), "mic shut");
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(destroyed, 1);
  phone.reset();
  mic.reset();
  g_main_context_unref(context);
}

TEST(CxxHeader, RequestsReturnOutcomes) {
  // The fake service now answers 3 for this one method; set_navi_focus below is unaffected and
  // still succeeds.
  g_service->set_result("report_night_mode_data", 3);
  const kiv::Outcome refused = kiv::report_night_mode(1);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error(), KIV_ERROR_RESULT);
  EXPECT_EQ(refused.kiv_result(), 3);
  EXPECT_EQ(refused.text(), "kiv_result 3");
  const kiv::Outcome ok = kiv::set_navi_focus(1);
  EXPECT_TRUE(ok.ok());
  EXPECT_EQ(ok.text(), "none");

  GMainContext *context = g_main_context_new();
  std::vector<kiv::Outcome> outcomes;
  int destroyed = 0;
  kiv::report_night_mode_async(
      1, [&outcomes, token = Token(&destroyed)](const kiv::Outcome &o) { outcomes.push_back(o); },
      context);
  // The null text makes this request invalid input, yet its completion must still arrive through
  // the context like an answered one.
  kiv::reserve_send_for_debug_async(
      0, 0, 0, nullptr, [&outcomes](const kiv::Outcome &o) { outcomes.push_back(o); }, context);
  // The context has not been iterated yet, so a completion seen here would have run inside the
  // request call or on another thread.
  EXPECT_TRUE(outcomes.empty());
  iterate_until(context, [&] { return outcomes.size() == 2; });
  ASSERT_EQ(outcomes.size(), 2u);
  // Which of the two completes first depends on how soon the answer comes
  // (under valgrind it may come before the second call is made).
  const kiv::Outcome *invalid = nullptr, *answered = nullptr;
  // Sorts by error: invalid input goes to one pointer, anything else to the other. The pointers
  // refer into `outcomes`, so they are taken only after both completions are in, as a later
  // push_back could move the elements.
  for (const kiv::Outcome &o : outcomes)
    (o.error() == KIV_ERROR_INVALID_INPUT ? invalid : answered) = &o;
  ASSERT_NE(invalid, nullptr) << "the refused request's completion";
  ASSERT_NE(answered, nullptr) << "the answered request's completion";
  EXPECT_EQ(answered->kiv_result(), 3);
  EXPECT_EQ(answered->text(), "kiv_result 3");
  EXPECT_EQ(destroyed, 1);  // the completion went with its call
  // The service is shared by the tests of this program, so the refusal must not outlast this one.
  g_service->set_result("report_night_mode_data", 0);
  // Runs whatever is still ready, without blocking, before the context is released.
  while (g_main_context_iteration(context, FALSE)) {
  }
  g_main_context_unref(context);
}

}  // namespace

// Every event and request of the header, instantiated under the strict
// flags (never called).
[[maybe_unused]] static void instantiate_everything() {
  // Accepts any number and type of arguments, so one lambda fits every event's signature.
  auto any = [](auto &&...) {};
  auto ignore = [](const kiv::Outcome &) {};
  // Keeping the results in an array satisfies the header's refusal of dropped subscriptions.
  kiv::Subscription s[] = {kiv::on_video_focus_req(any),    kiv::on_video_playback(any),
                           kiv::on_audio_focus_req(any),    kiv::on_audio_playback(any),
                           kiv::on_navi_focus(any),         kiv::on_voice_session_notifi(any),
                           kiv::on_battery_notifi(any),     kiv::on_mic_req(any),
                           kiv::on_bt_on_pair_req(any),     kiv::on_bt_on_auth_result(any),
                           kiv::on_phone_status(any),       kiv::on_media_pb_status(any),
                           kiv::on_media_pb_meta(any),      kiv::on_navi_status(any),
                           kiv::on_navi_next_turn(any),     kiv::on_navi_next_turn_distance(any),
                           kiv::on_sensor_request(any),     kiv::on_usb_connect_status(any),
                           kiv::on_core_ready_status(any),  kiv::on_core_video_setup(any),
                           kiv::on_core_share_message(any), kiv::on_reserve_for_debug(any),
                           kiv::on_service_status(any)};
  (void)s;
  // Each event object through a binder, with and without a context.
  kiv::Scope scope;
  // Takes the events as objects and calls each twice by folding over the comma operator: once with
  // the scope and handler, once with a context added.
  auto through = [&](const auto &...events) {
    (events(scope, any), ...);
    (events(scope, any, g_main_context_default()), ...);
  };
  // The same events as in the array above; a new event belongs in both lists.
  through(kiv::on_video_focus_req, kiv::on_video_playback, kiv::on_audio_focus_req,
          kiv::on_audio_playback, kiv::on_navi_focus, kiv::on_voice_session_notifi,
          kiv::on_battery_notifi, kiv::on_mic_req, kiv::on_bt_on_pair_req,
          kiv::on_bt_on_auth_result, kiv::on_phone_status, kiv::on_media_pb_status,
          kiv::on_media_pb_meta, kiv::on_navi_status, kiv::on_navi_next_turn,
          kiv::on_navi_next_turn_distance, kiv::on_sensor_request, kiv::on_usb_connect_status,
          kiv::on_core_ready_status, kiv::on_core_video_setup, kiv::on_core_share_message,
          kiv::on_reserve_for_debug, kiv::on_service_status);
  // The scope forms of a request with no values and of the one with the most, eleven, the latter
  // also passing an explicit null context.
  kiv::req_bt_delayed_pair_async(scope, ignore);
  kiv::report_location_async(scope, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ignore, nullptr);
  // From here each request appears in its blocking and its _async form. The results are dropped on
  // purpose: under -Werror this compiles only while the header lets an Outcome be ignored.
  kiv::set_video_focus(0, 0);
  kiv::set_video_focus_async(0, 0, ignore);
  kiv::set_audio_focus(0, 0);
  kiv::set_audio_focus_async(0, 0, ignore);
  kiv::send_key_event(0, 0, 0);
  kiv::send_key_event_async(0, 0, 0, ignore);
  kiv::send_key_event_lp(0, 0);
  kiv::send_key_event_lp_async(0, 0, ignore);
  kiv::send_touch_event(0, 0, nullptr, nullptr, nullptr, 0, 0);
  kiv::send_touch_event_async(0, 0, nullptr, nullptr, nullptr, 0, 0, ignore);
  kiv::set_navi_focus(0);
  kiv::set_navi_focus_async(0, ignore);
  kiv::set_call_avail(0);
  kiv::set_call_avail_async(0, ignore);
  kiv::report_location(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  kiv::report_location_async(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ignore);
  kiv::report_gps_satellite(0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
  kiv::report_gps_satellite_async(0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, ignore);
  kiv::report_speed(0, 0, 0, 0, 0);
  kiv::report_speed_async(0, 0, 0, 0, 0, ignore);
  kiv::report_driving_status(0);
  kiv::report_driving_status_async(0, ignore);
  kiv::report_night_mode(0);
  kiv::report_night_mode_async(0, ignore);
  kiv::report_sensor_err(0, 0);
  kiv::report_sensor_err_async(0, 0, ignore);
  kiv::set_bt_Info(nullptr, nullptr, 0);
  kiv::set_bt_Info_async(nullptr, nullptr, 0, ignore);
  kiv::req_bt_delayed_pair();
  // Here the callable is the first argument, where the form above takes a scope, so the overloads
  // must stay distinguishable.
  kiv::req_bt_delayed_pair_async(ignore);
  kiv::bt_on_ready_for_pair(0);
  kiv::bt_on_ready_for_pair_async(0, ignore);
  kiv::send_bt_auth_data(nullptr, 0);
  kiv::send_bt_auth_data_async(nullptr, 0, ignore);
  kiv::report_phone_action(nullptr, nullptr, 0);
  kiv::report_phone_action_async(nullptr, nullptr, 0, ignore);
  kiv::report_media_pb_action(0);
  kiv::report_media_pb_action_async(0, ignore);
  kiv::set_navi_status(0);
  kiv::set_navi_status_async(0, ignore);
  kiv::send_share_message(0, 0, 0);
  kiv::send_share_message_async(0, 0, 0, ignore);
  kiv::reserve_send_for_debug(0, 0, 0, nullptr);
  kiv::reserve_send_for_debug_async(0, 0, 0, nullptr, ignore);
}
