// The 22 requests, each with the values it is called with, the method and
// arguments the service must receive, and its trace line.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "kiv.h"

namespace qxtest {

// Holds the table that drives the request tests: a row pairs a call into the client with the
// method name and printed arguments expected at the service, and tells whether a result is replied
// and how the call is traced. The rows are built on first use and then shared by reference. A row
// can be run repeatedly, because its call captures nothing and reads only literals and static
// arrays. Flags go in as integers and are expected as booleans, while a trace line shows the
// integer as it was passed.
enum class Trace { every_call, throttled, none };

struct RequestCase {
  const char *function;
  // Hands back the client function's own result: the tests expect 0 on success and -1 on failure.
  std::function<int()> call;
  // Also the key under which a test changes the service's result for this row.
  const char *method;
  const char *args;  // the parameter tuple as g_variant_print(…, TRUE) shows it
  // True where a reply other than 0 must turn the call into -1; the test for that skips the other
  // rows.
  bool replies_result;
  // Throttled rows are expected to print nothing in the table test, which holds only while their
  // counters are short of a fiftieth call.
  Trace trace;
  // Matched exactly, so the doubled and trailing spaces in the rows are part of the text.
  const char *message;  // the trace line's text (every_call only)
};

inline const std::vector<RequestCase> &request_cases() {
  // Static, because the lambdas below use these arrays without capturing them and run long after
  // this function has returned.
  static const uint32_t ids[] = {1, 2}, xs[] = {10, 20}, ys[] = {30, 40};
  // The satellite row passes the counts 3 and 5: prns has three elements for the first, the other
  // four arrays have five for the second.
  static const int32_t prns[] = {4, 5, 6}, snrs[] = {10, 20, 30, 40, 50},
                       azimuths[] = {1, 2, 3, 4, 5}, elevations[] = {-1, -2, -3, -4, -5};
  // Any value but 0 counts as true: 1, 0, 2, 0, 255 is expected as true, false, true, false, true.
  static const uint8_t used[] = {1, 0, 2, 0, 255};
  // Both elements are sent, but the trace line of the row that uses them shows only the first, 3.
  static const int32_t methods[] = {3, 5};
  // The expected arguments follow GVariant's text form: int32 carries no type name, uint32 and
  // uint64 do, an array names its type on the first element only, and a tuple of one keeps a
  // trailing comma, as in (2,).
  static const std::vector<RequestCase> cases = {
      {"kiv_set_video_focus", [] { return kiv_set_video_focus(3, 2); }, "set_video_focus",
       "(3, true)", false, Trace::every_call, "kiv_set_video_focus  3,2 "},
      {"kiv_set_audio_focus", [] { return kiv_set_audio_focus(-4, 0); }, "set_audio_focus",
       "(-4, false)", false, Trace::every_call, "kiv_set_audio_focus  -4,0 "},
      {"kiv_send_key_event", [] { return kiv_send_key_event(uint64_t(1) << 33, 66, 2); },
       "send_key_event", "(uint64 8589934592, uint32 66, true)", true, Trace::every_call,
       "kiv_send_key_event  8589934592,66,2 "},
      {"kiv_send_key_event_lp", [] { return kiv_send_key_event_lp(UINT64_MAX, UINT32_MAX); },
       "send_key_event_long_press", "(uint64 18446744073709551615, uint32 4294967295)", true,
       Trace::every_call, "kiv_send_key_event_lp  18446744073709551615,4294967295 "},
      {"kiv_send_touch_event", [] { return kiv_send_touch_event(77, 2, ids, xs, ys, 1, 0); },
       "send_touch_event", "(uint64 77, 2, [uint32 1, 2], [uint32 10, 20], [uint32 30, 40], 1, 0)",
       true, Trace::none, nullptr},
      {"kiv_set_navi_focus", [] { return kiv_set_navi_focus(2); }, "set_navi_focus", "(2,)", false,
       Trace::every_call, "kiv_set_navi_focus  2 "},
      {"kiv_set_call_avail", [] { return kiv_set_call_avail(1); }, "set_call_availability",
       "(true,)", false, Trace::every_call, "kiv_set_call_avail  1 "},
      {"kiv_report_location",
       [] {
         // After the coordinates, flags and values alternate: the flags 1, 0, 2, 1 become true,
         // false, true, true, and 3400 is sent although its flag is 0.
         return kiv_report_location(1700000000123ull, 525200000, -134050000, 1, 5000, 0, 3400, 2,
                                    12000, 1, 90000000);
       },
       "report_location_data",
       "(uint64 1700000000123, 525200000, -134050000, true, 5000, false, 3400, true, 12000, "
       "true, 90000000)",
       true, Trace::throttled, nullptr},
      {"kiv_report_gps_satellite",
       [] { return kiv_report_gps_satellite(3, 1, 5, prns, snrs, used, azimuths, elevations); },
       "report_gps_satellite_data",
       "(3, true, 5, [4, 5, 6], [10, 20, 30, 40, 50], [true, false, true, false, true], "
       "[1, 2, 3, 4, 5], [-1, -2, -3, -4, -5])",
       true, Trace::throttled, nullptr},
      {"kiv_report_speed", [] { return kiv_report_speed(27000, 1, 0, 2, 30000); },
       "report_speed_data", "(27000, true, false, true, 30000)", true, Trace::none, nullptr},
      {"kiv_report_driving_status", [] { return kiv_report_driving_status(4); },
       "report_driving_status_data", "(4,)", true, Trace::every_call,
       "kiv_report_driving_status   4 "},
      {"kiv_report_night_mode", [] { return kiv_report_night_mode(2); }, "report_night_mode_data",
       "(true,)", true, Trace::every_call, "kiv_report_night_mode   2 "},
      {"kiv_report_sensor_err", [] { return kiv_report_sensor_err(7, -1); }, "report_sensor_error",
       "(7, -1)", true, Trace::every_call, "kiv_report_sensor_err   7,-1 "},
      {"kiv_set_bt_Info", [] { return kiv_set_bt_Info("AA:BB:CC:DD:EE:FF", methods, 2); },
       "set_bt_info", "('AA:BB:CC:DD:EE:FF', [3, 5], 2)", false, Trace::every_call,
       "kiv_set_bt_Info   AA:BB:CC:DD:EE:FF,3 "},
      {"kiv_req_bt_delayed_pair", [] { return kiv_req_bt_delayed_pair(); }, "req_bt_delayed_pair",
       "()", false, Trace::every_call, "kiv_req_bt_delayed_pair  "},
      {"kiv_bt_on_ready_for_pair", [] { return kiv_bt_on_ready_for_pair(0); },
       "bt_on_ready_for_pair", "(false,)", false, Trace::every_call,
       "kiv_bt_on_ready_for_pair  0 "},
      {"kiv_send_bt_auth_data", [] { return kiv_send_bt_auth_data("s3cr3t-PIN", 2); },
       "send_bt_auth_data", "('s3cr3t-PIN', 2)", false, Trace::every_call,
       "kiv_send_bt_auth_data  2 "},
      {"kiv_report_phone_action", [] { return kiv_report_phone_action("+4930123", "Alice", 1); },
       "report_phone_action", "('+4930123', 'Alice', 1)", true, Trace::every_call,
       "kiv_report_phone_action +4930123, Alice,1 "},
      {"kiv_report_media_pb_action", [] { return kiv_report_media_pb_action(5); },
       "report_media_pb_action", "(5,)", true, Trace::every_call, "kiv_report_media_pb_action 5 "},
      {"kiv_set_navi_status", [] { return kiv_set_navi_status(1); }, "set_navi_status", "(true,)",
       false, Trace::every_call, "kiv_set_navi_status  1 "},
      {"kiv_send_share_message", [] { return kiv_send_share_message(1, 2, 3); },
       "send_share_message", "(1, 2, 3)", false, Trace::every_call, "kiv_send_share_message "},
      {"kiv_reserve_send_for_debug", [] { return kiv_reserve_send_for_debug(9, 8, 7, "dbg"); },
       "reserve_send_for_debug", "(9, 8, 7, 'dbg')", false, Trace::every_call,
       "kiv_reserve_send_for_debug "},
  };
  return cases;
}

}  // namespace qxtest
