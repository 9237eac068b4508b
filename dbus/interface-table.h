// The one declaration of the com.halvern.QXCore.dbus interface.
//
// Every other part of the binding is derived from these two tables: the
// GDBusInterfaceInfo, the object signals and their class slots, the proxy's
// signal translation, the skeleton's dispatch and the g_variant formats of
// the call, emit and complete functions. Rows are in wire order; argument
// types are D-Bus signatures, and an array type ("a...") is always passed
// as a ready GVariant (the variant flag).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace qxcore::iface {

inline constexpr const char *kInterfaceName = "com.halvern.QXCore.dbus";
inline constexpr const char *kHyphenName = "qxcore-dbus";
// Where the core service serves the interface.
inline constexpr const char *kBusName = "com.core.qx";
inline constexpr const char *kObjectPath = "/com/core/qx";

struct Arg {
  const char *name;
  const char *type;             // D-Bus signature of one complete type
  const char *count = nullptr;  // arrays sent beside a count: the count's argument name
  bool secret = false;          // never shown, logged or stored by any tool
};

inline constexpr bool kSecret = true;

inline constexpr std::size_t kMaxArgs = 11;

struct Member {
  const char *name;
  std::array<Arg, kMaxArgs> args{};  // unused trailing entries have a null name
  bool replies_result = false;       // method replies "(i)" with kiv_result

  constexpr std::size_t n_args() const {
    std::size_t n = 0;
    while (n < kMaxArgs && args[n].name != nullptr) ++n;
    return n;
  }
};

inline constexpr bool kResult = true;

// clang-format off
inline constexpr Member kMethods[] = {
  {"set_video_focus", {{{"focus_mode", "i"}, {"unsolicited", "b"}}}},
  {"set_audio_focus", {{{"focus_state", "i"}, {"unsolicited", "b"}}}},
  {"send_key_event", {{{"timestamp", "t"}, {"keycode", "u"}, {"isDown", "b"}}}, kResult},
  {"send_key_event_long_press", {{{"timestamp", "t"}, {"keycode", "u"}}}, kResult},
  {"send_touch_event", {{{"timestamp", "t"}, {"numPointers", "i"},
                         {"pointerIds", "au", "numPointers"}, {"x", "au", "numPointers"},
                         {"y", "au", "numPointers"}, {"action", "i"}, {"actionIndex", "i"}}},
   kResult},
  {"set_navi_focus", {{{"type", "i"}}}},
  {"set_call_availability", {{{"callAvailable", "b"}}}},
  {"report_location_data", {{{"timestamp", "t"}, {"latitudeE7", "i"}, {"longitudeE7", "i"},
                             {"hasAccuracy", "b"}, {"accuracyE3", "i"}, {"hasAltitude", "b"},
                             {"altitudeE2", "i"}, {"hasSpeed", "b"}, {"speedE3", "i"},
                             {"hasBearing", "b"}, {"bearingE6", "i"}}},
   kResult},
  {"report_gps_satellite_data", {{{"numberInUse", "i"}, {"hasNumberInView", "b"},
                                  {"numberInView", "i"}, {"prns", "ai", "numberInUse"},
                                  {"snrsE3", "ai", "numberInView"},
                                  {"usedInFix", "ab", "numberInView"},
                                  {"azimuthsE3", "ai", "numberInView"},
                                  {"elevationsE3", "ai", "numberInView"}}},
   kResult},
  {"report_speed_data", {{{"speedE3", "i"}, {"hasCruiseEngaged", "b"}, {"cruiseEngaged", "b"},
                          {"hasCruiseSetSpeed", "b"}, {"cruiseSetSpeed", "i"}}},
   kResult},
  {"report_driving_status_data", {{{"drivingStatus", "i"}}}, kResult},
  {"report_night_mode_data", {{{"night_mode", "b"}}}, kResult},
  {"report_sensor_error", {{{"sensor_type", "i"}, {"errorType", "i"}}}, kResult},
  {"set_bt_info", {{{"BTAddress", "s"}, {"pairingMethod", "ai", "pairingMethodLen"},
                  {"pairingMethodLen", "i"}}}},
  {"req_bt_delayed_pair", {}},
  {"bt_on_ready_for_pair", {{{"alreadyPaired", "b"}}}},
  {"send_bt_auth_data", {{{"authData", "s", nullptr, kSecret}, {"pairingMethod", "i"}}}},
  {"report_phone_action", {{{"caller_number", "s"}, {"caller_id", "s"}, {"action", "i"}}},
   kResult},
  {"report_media_pb_action", {{{"action", "i"}}}, kResult},
  {"set_navi_status", {{{"start", "b"}}}},
  {"send_share_message", {{{"what", "i"}, {"arg1", "i"}, {"arg2", "i"}}}},
  {"reserve_send_for_debug", {{{"arg0", "i"}, {"arg1", "i"}, {"arg2", "i"}, {"arg3", "s"}}}},
};

inline constexpr Member kSignals[] = {
  {"video_focus_req_cb", {{{"focus", "i"}, {"reason", "i"}}}},
  {"video_playback_cb", {{{"status", "i"}}}},
  {"audio_focus_req_cb", {{{"request", "i"}}}},
  {"audio_playback_cb", {{{"audioType", "i"}, {"status", "i"}}}},
  {"navi_focus_cb", {{{"type", "i"}}}},
  {"voice_session_notifi_cb", {{{"status", "i"}}}},
  {"battery_notifi_cb", {{{"batteryLevel", "i"}, {"timeRemainingS", "i"},
                          {"batteryCritical", "b"}}}},
  {"mic_req_cb", {{{"open", "b"}, {"ancEnabled", "b"}, {"ecEnabled", "b"},
                   {"maxUnacked", "i"}}}},
  {"bt_on_pair_req_cb", {{{"phoneAddress", "s"}, {"pairingMethod", "i"}}}},
  {"bt_on_auth_result_cb", {{{"status", "i"}}}},
  {"phone_status_cb", {{{"status", "ay"}}}},
  {"media_pb_status_cb", {{{"state", "i"}, {"media_source", "s"}, {"playback_seconds", "u"},
                           {"shuffle", "b"}, {"repeat", "b"}, {"repeat_one", "b"}}}},
  {"media_pb_meta_cb", {{{"song", "s"}, {"album", "s"}, {"artist", "s"}, {"album_art", "s"},
                         {"playlist", "s"}, {"duration_seconds", "u"}, {"rating", "i"}}}},
  {"navi_status_cb", {{{"naviStatus", "i"}}}},
  {"navi_next_turn_cb", {{{"road", "s"}, {"turnSide", "i"}, {"event", "i"}, {"image", "s"},
                          {"turnAngle", "i"}, {"turnNumber", "i"}}}},
  {"navi_next_turn_distance_cb", {{{"distanceMeters", "i"}, {"timeSeconds", "i"},
                                   {"displayDistanceE3", "i"}, {"displayDistanceUnit", "i"}}}},
  {"sensor_request_cb", {{{"sensorType", "i"}, {"minUpdatePeriod", "x"}}}},
  {"usb_connect_status_cb", {{{"status", "i"}}}},
  {"core_ready_status_cb", {{{"status", "i"}}}},
  {"core_video_setup_cb", {{{"status", "i"}}}},
  {"core_share_message_cb", {{{"what", "i"}, {"arg1", "i"}, {"arg2", "i"}}}},
  {"reserve_for_debug_cb", {{{"arg0", "i"}, {"arg1", "i"}, {"arg2", "i"}, {"arg3", "s"}}}},
};
// clang-format on

inline constexpr std::size_t kMethodCount = std::size(kMethods);
inline constexpr std::size_t kSignalCount = std::size(kSignals);
static_assert(kMethodCount == 22 && kSignalCount == 22);

constexpr bool is_variant_flagged(const Arg &a) { return a.type[0] == 'a'; }

constexpr bool same(const char *a, const char *b) { return std::string_view(a) == b; }

// A count names an "i" argument of the same member and goes only with an
// array; a secret is a string.
template <std::size_t N>
constexpr bool facts_are_consistent(const Member (&table)[N]) {
  for (const Member &m : table) {
    for (std::size_t k = 0; k < m.n_args(); ++k) {
      const Arg &a = m.args[k];
      if (a.secret && !same(a.type, "s")) return false;
      if (a.count == nullptr) continue;
      if (a.type[0] != 'a') return false;
      bool found = false;
      for (std::size_t j = 0; j < m.n_args(); ++j)
        found = found || (same(m.args[j].name, a.count) && same(m.args[j].type, "i"));
      if (!found) return false;
    }
  }
  return true;
}
static_assert(facts_are_consistent(kMethods) && facts_are_consistent(kSignals));

// Deliberately not constexpr and never defined: a constant evaluation that
// reaches it fails, with this name in the compiler's message.
void no_such_member_in_the_interface_table();

// Index of a member by name, for compile-time lookups in the forwarders:
// a misspelt name is a compile error, not a runtime miss.
template <std::size_t N>
consteval std::size_t index_of(const Member (&table)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (std::string_view(table[i].name) == name) return i;
  no_such_member_in_the_interface_table();
  return N;
}

// A string literal usable as a template argument: call<"set_navi_focus">(...).
template <std::size_t N>
struct Name {
  char text[N];
  consteval Name(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

}  // namespace qxcore::iface
