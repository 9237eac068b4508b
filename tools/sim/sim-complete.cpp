// Answers calls through the binding's qxcore_dbus_complete_* functions, so
// the simulator exercises the same completion path as a real service.
#include <cstring>

#include "sim-service.h"

namespace qxsim {

namespace {

using Plain = void (*)(QXCoreDbus *, GDBusMethodInvocation *);
using WithResult = void (*)(QXCoreDbus *, GDBusMethodInvocation *, gint);

// Each row fills exactly one of the two function pointers and leaves the other null: with_result
// for a completion that takes a gint, plain for one that takes only the invocation. complete_call
// relies on this, because it calls plain unchecked whenever with_result is null.
struct Completion {
  const char *method;
  Plain plain;
  WithResult with_result;
};

// Rows are found by name, so their order is free, but each name must match the interface's
// spelling with underscores. A method without a row is still answered, through the fallback in
// SimService::answer.
constexpr Completion kCompletions[] = {
    {"set_video_focus", qxcore_dbus_complete_set_video_focus, nullptr},
    {"set_audio_focus", qxcore_dbus_complete_set_audio_focus, nullptr},
    {"send_key_event", nullptr, qxcore_dbus_complete_send_key_event},
    {"send_key_event_long_press", nullptr, qxcore_dbus_complete_send_key_event_long_press},
    {"send_touch_event", nullptr, qxcore_dbus_complete_send_touch_event},
    {"set_navi_focus", qxcore_dbus_complete_set_navi_focus, nullptr},
    {"set_call_availability", qxcore_dbus_complete_set_call_availability, nullptr},
    {"report_location_data", nullptr, qxcore_dbus_complete_report_location_data},
    {"report_gps_satellite_data", nullptr, qxcore_dbus_complete_report_gps_satellite_data},
    {"report_speed_data", nullptr, qxcore_dbus_complete_report_speed_data},
    {"report_driving_status_data", nullptr, qxcore_dbus_complete_report_driving_status_data},
    {"report_night_mode_data", nullptr, qxcore_dbus_complete_report_night_mode_data},
    {"report_sensor_error", nullptr, qxcore_dbus_complete_report_sensor_error},
    {"set_bt_info", qxcore_dbus_complete_set_bt_info, nullptr},
    {"req_bt_delayed_pair", qxcore_dbus_complete_req_bt_delayed_pair, nullptr},
    {"bt_on_ready_for_pair", qxcore_dbus_complete_bt_on_ready_for_pair, nullptr},
    {"send_bt_auth_data", qxcore_dbus_complete_send_bt_auth_data, nullptr},
    {"report_phone_action", nullptr, qxcore_dbus_complete_report_phone_action},
    {"report_media_pb_action", nullptr, qxcore_dbus_complete_report_media_pb_action},
    {"set_navi_status", qxcore_dbus_complete_set_navi_status, nullptr},
    {"send_share_message", qxcore_dbus_complete_send_share_message, nullptr},
    {"reserve_send_for_debug", qxcore_dbus_complete_reserve_send_for_debug, nullptr},
};

}  // namespace

// Walks the table until the name matches. For a plain row the code is dropped, since such a reply
// has no room for it.
bool complete_call(QXCoreDbus *skeleton, GDBusMethodInvocation *invocation, const char *method,
                   int32_t code) {
  for (const Completion &c : kCompletions) {
    if (std::strcmp(c.method, method) != 0) continue;
    if (c.with_result != nullptr)
      c.with_result(skeleton, invocation, code);
    else
      c.plain(skeleton, invocation);
    return true;
  }
  // The invocation has not been touched at this point, so the caller still owes it a reply.
  return false;
}

}  // namespace qxsim
