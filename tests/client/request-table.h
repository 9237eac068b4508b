// The 22 requests, each with the values it is called with, the method and
// arguments the service must receive, and its trace line. Each row calls
// the request in every form from one argument list: the blocking C
// function, the non-blocking C one, and the C++ wrappers of kiv.hpp, which
// must send the same call and write the same line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kiv.h"
#include "kiv.hpp"

namespace qxtest {

// Holds the table that drives the request tests: a row pairs a call into the client with the
// method name and printed arguments expected at the service, and tells whether a result is replied
// and how the call is traced. The rows are built on first use and then shared by reference. A row
// can be run repeatedly, because its call captures nothing and reads only literals and static
// arrays. Flags go in as integers and are expected as booleans, while a trace line shows the
// integer as it was passed.
enum class Trace { every_call, throttled, none };

// A non-blocking form: makes the request for `context`, to complete with
// done(outcome, data).
using AsyncForm =
    std::function<void(GMainContext *context, kiv_request_done_func done, void *data)>;

// What a kiv::Outcome says, as the C completion gets it.
inline auto as_c_completion(kiv_request_done_func done, void *data) {
  return [done, data](const kiv::Outcome &o) {
    const std::string text(o.text());
    const kiv_request_outcome outcome{o.result(), o.error(), text.c_str(), o.kiv_result()};
    done(&outcome, data);
  };
}

struct RequestCase {
  const char *function;
  std::function<int()> call;      // kiv_<name>(args)
  AsyncForm call_async;           // kiv_<name>_async(args, context, NULL, done, data)
  std::function<int()> call_cxx;  // kiv::<name>(args).result()
  AsyncForm call_cxx_async;       // kiv::<name>_async(args, done, context)
  const char *method;
  const char *args;  // the parameter tuple as g_variant_print(…, TRUE) shows it
  bool replies_result;
  Trace trace;
  const char *message;  // the trace line's text (every_call only)
};

// The function's name and its four forms, for the arguments given.
#define QXTEST_FORMS(name, ...)                                         \
  "kiv_" #name, [] { return kiv_##name(__VA_ARGS__); },                 \
      [](GMainContext *c, kiv_request_done_func done, void *data) {     \
        kiv_##name##_async(__VA_ARGS__, c, nullptr, done, data);        \
      },                                                                \
      [] { return kiv::name(__VA_ARGS__).result(); },                   \
      [](GMainContext *c, kiv_request_done_func done, void *data) {     \
        kiv::name##_async(__VA_ARGS__, as_c_completion(done, data), c); \
      }
#define QXTEST_FORMS_NO_ARGUMENTS(name)                             \
  "kiv_" #name, [] { return kiv_##name(); },                        \
      [](GMainContext *c, kiv_request_done_func done, void *data) { \
        kiv_##name##_async(c, nullptr, done, data);                 \
      },                                                            \
      [] { return kiv::name().result(); },                          \
      [](GMainContext *c, kiv_request_done_func done, void *data) { \
        kiv::name##_async(as_c_completion(done, data), c);          \
      }

inline const std::vector<RequestCase> &request_cases() {
  static const uint32_t ids[] = {1, 2}, xs[] = {10, 20}, ys[] = {30, 40};
  static const int32_t prns[] = {4, 5, 6}, snrs[] = {10, 20, 30, 40, 50},
                       azimuths[] = {1, 2, 3, 4, 5}, elevations[] = {-1, -2, -3, -4, -5};
  static const uint8_t used[] = {1, 0, 2, 0, 255};
  static const int32_t methods[] = {3, 5};
  static const std::vector<RequestCase> cases = {
      {QXTEST_FORMS(set_video_focus, 3, 2), "set_video_focus", "(3, true)", false,
       Trace::every_call, "kiv_set_video_focus  3,2 "},
      {QXTEST_FORMS(set_audio_focus, -4, 0), "set_audio_focus", "(-4, false)", false,
       Trace::every_call, "kiv_set_audio_focus  -4,0 "},
      {QXTEST_FORMS(send_key_event, uint64_t(1) << 33, 66, 2), "send_key_event",
       "(uint64 8589934592, uint32 66, true)", true, Trace::every_call,
       "kiv_send_key_event  8589934592,66,2 "},
      {QXTEST_FORMS(send_key_event_lp, UINT64_MAX, UINT32_MAX), "send_key_event_long_press",
       "(uint64 18446744073709551615, uint32 4294967295)", true, Trace::every_call,
       "kiv_send_key_event_lp  18446744073709551615,4294967295 "},
      {QXTEST_FORMS(send_touch_event, 77, 2, ids, xs, ys, 1, 0), "send_touch_event",
       "(uint64 77, 2, [uint32 1, 2], [uint32 10, 20], [uint32 30, 40], 1, 0)", true, Trace::none,
       nullptr},
      {QXTEST_FORMS(set_navi_focus, 2), "set_navi_focus", "(2,)", false, Trace::every_call,
       "kiv_set_navi_focus  2 "},
      {QXTEST_FORMS(set_call_avail, 1), "set_call_availability", "(true,)", false,
       Trace::every_call, "kiv_set_call_avail  1 "},
      {QXTEST_FORMS(report_location, 1700000000123ull, 525200000, -134050000, 1, 5000, 0, 3400, 2,
                    12000, 1, 90000000),
       "report_location_data",
       "(uint64 1700000000123, 525200000, -134050000, true, 5000, false, 3400, true, 12000, "
       "true, 90000000)",
       true, Trace::throttled, nullptr},
      {QXTEST_FORMS(report_gps_satellite, 3, 1, 5, prns, snrs, used, azimuths, elevations),
       "report_gps_satellite_data",
       "(3, true, 5, [4, 5, 6], [10, 20, 30, 40, 50], [true, false, true, false, true], "
       "[1, 2, 3, 4, 5], [-1, -2, -3, -4, -5])",
       true, Trace::throttled, nullptr},
      {QXTEST_FORMS(report_speed, 27000, 1, 0, 2, 30000), "report_speed_data",
       "(27000, true, false, true, 30000)", true, Trace::none, nullptr},
      {QXTEST_FORMS(report_driving_status, 4), "report_driving_status_data", "(4,)", true,
       Trace::every_call, "kiv_report_driving_status   4 "},
      {QXTEST_FORMS(report_night_mode, 2), "report_night_mode_data", "(true,)", true,
       Trace::every_call, "kiv_report_night_mode   2 "},
      {QXTEST_FORMS(report_sensor_err, 7, -1), "report_sensor_error", "(7, -1)", true,
       Trace::every_call, "kiv_report_sensor_err   7,-1 "},
      {QXTEST_FORMS(set_bt_Info, "AA:BB:CC:DD:EE:FF", methods, 2), "set_bt_info",
       "('AA:BB:CC:DD:EE:FF', [3, 5], 2)", false, Trace::every_call,
       "kiv_set_bt_Info   AA:BB:CC:DD:EE:FF,3 "},
      {QXTEST_FORMS_NO_ARGUMENTS(req_bt_delayed_pair), "req_bt_delayed_pair", "()", false,
       Trace::every_call, "kiv_req_bt_delayed_pair  "},
      {QXTEST_FORMS(bt_on_ready_for_pair, 0), "bt_on_ready_for_pair", "(false,)", false,
       Trace::every_call, "kiv_bt_on_ready_for_pair  0 "},
      {QXTEST_FORMS(send_bt_auth_data, "s3cr3t-PIN", 2), "send_bt_auth_data", "('s3cr3t-PIN', 2)",
       false, Trace::every_call, "kiv_send_bt_auth_data  2 "},
      {QXTEST_FORMS(report_phone_action, "+4930123", "Alice", 1), "report_phone_action",
       "('+4930123', 'Alice', 1)", true, Trace::every_call,
       "kiv_report_phone_action +4930123, Alice,1 "},
      {QXTEST_FORMS(report_media_pb_action, 5), "report_media_pb_action", "(5,)", true,
       Trace::every_call, "kiv_report_media_pb_action 5 "},
      {QXTEST_FORMS(set_navi_status, 1), "set_navi_status", "(true,)", false, Trace::every_call,
       "kiv_set_navi_status  1 "},
      {QXTEST_FORMS(send_share_message, 1, 2, 3), "send_share_message", "(1, 2, 3)", false,
       Trace::every_call, "kiv_send_share_message "},
      {QXTEST_FORMS(reserve_send_for_debug, 9, 8, 7, "dbg"), "reserve_send_for_debug",
       "(9, 8, 7, 'dbg')", false, Trace::every_call, "kiv_reserve_send_for_debug "},
  };
  return cases;
}
#undef QXTEST_FORMS
#undef QXTEST_FORMS_NO_ARGUMENTS

}  // namespace qxtest
