// The kiv_ request functions and the D-Bus methods they call, in the
// interface's method order, and the tools' one method lookup: both tools
// accept either name.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace qxtools {

struct RequestName {
  const char *kiv;     // kiv_ function
  const char *method;  // D-Bus method
};

inline constexpr RequestName kRequestNames[] = {
    {"kiv_set_video_focus", "set_video_focus"},
    {"kiv_set_audio_focus", "set_audio_focus"},
    {"kiv_send_key_event", "send_key_event"},
    {"kiv_send_key_event_lp", "send_key_event_long_press"},
    {"kiv_send_touch_event", "send_touch_event"},
    {"kiv_set_navi_focus", "set_navi_focus"},
    {"kiv_set_call_avail", "set_call_availability"},
    {"kiv_report_location", "report_location_data"},
    {"kiv_report_gps_satellite", "report_gps_satellite_data"},
    {"kiv_report_speed", "report_speed_data"},
    {"kiv_report_driving_status", "report_driving_status_data"},
    {"kiv_report_night_mode", "report_night_mode_data"},
    {"kiv_report_sensor_err", "report_sensor_error"},
    {"kiv_set_bt_Info", "set_bt_info"},
    {"kiv_req_bt_delayed_pair", "req_bt_delayed_pair"},
    {"kiv_bt_on_ready_for_pair", "bt_on_ready_for_pair"},
    {"kiv_send_bt_auth_data", "send_bt_auth_data"},
    {"kiv_report_phone_action", "report_phone_action"},
    {"kiv_report_media_pb_action", "report_media_pb_action"},
    {"kiv_set_navi_status", "set_navi_status"},
    {"kiv_send_share_message", "send_share_message"},
    {"kiv_reserve_send_for_debug", "reserve_send_for_debug"},
};

inline constexpr std::size_t kRequestCount = std::size(kRequestNames);

// Index of the request named by its kiv_ name, its kiv_ name without the
// prefix, or its D-Bus method name; -1 when there is none.
inline int find_request(std::string_view name) {
  for (std::size_t i = 0; i < kRequestCount; ++i) {
    std::string_view kiv = kRequestNames[i].kiv;
    if (name == kiv || name == kiv.substr(4) || name == kRequestNames[i].method)
      return static_cast<int>(i);
  }
  return -1;
}

// Index in qxcore_dbus_interface_info()->methods of the method named as
// find_request takes it; -1 when there is none.
int find_method(std::string_view name);

}  // namespace qxtools
