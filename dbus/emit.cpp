// The 22 emit functions, each a forwarder to one generic emission whose
// names and formats come from the table.
#include <cstddef>

#include "table-derived.h"

using namespace qxcore::dbus;
namespace iface = qxcore::iface;

namespace {

// Emits object signal S on the object: on a skeleton its class handler puts
// it on the bus, on a proxy only connected handlers run.
template <iface::Name S, typename... A>
void emit(QXCoreDbus *object, A... args) noexcept {
  // The row is looked up at compile time and indexes kEmitNames, kSignals and object_signal_ids
  // alike, so all three must keep the table's order. "navi_focus_cb", for example, is row 4.
  constexpr std::size_t I = kSignal<S>;
  // g_signal_emit is variadic and reads its arguments by the registered types, so one of another
  // width would be misread without a word from the compiler. This check stops the build instead.
  static_assert(binds_all<A...>(kSignals[I]), "arguments do not match the interface table");
  if (!QXCORE_IS_DBUS(object)) {
    // Leaving here skips the emission that would have taken over a floating GVariant, so the
    // arguments go through release_if_floating before the return; otherwise a freshly built
    // variant would leak.
    precondition_failed(kEmitNames[I].c_str(), "QXCORE_IS_DBUS (object)");
    (release_if_floating(args), ...);
    return;
  }
  // Checks that need the argument values come just before the emission; a false result ends the
  // call and no handler runs.
  if (!arguments_ok(kEmitNames[I].c_str(), kSignals[I], nullptr, args...)) return;
  // The id stays 0 until qxcore_dbus_default_init has run. An object that passed the type check
  // has an initialised interface, so its id is set by now. The literal 0 means no signal detail,
  // and the handlers run before this call returns.
  g_signal_emit(object, object_signal_ids[I], 0, args...);
}

}  // namespace

// clang-format off

void qxcore_dbus_emit_video_focus_req_cb(QXCoreDbus *object, gint arg_focus, gint arg_reason) {
  emit<"video_focus_req_cb">(object, arg_focus, arg_reason);
}
void qxcore_dbus_emit_video_playback_cb(QXCoreDbus *object, gint arg_status) {
  emit<"video_playback_cb">(object, arg_status);
}
void qxcore_dbus_emit_audio_focus_req_cb(QXCoreDbus *object, gint arg_request) {
  emit<"audio_focus_req_cb">(object, arg_request);
}
void qxcore_dbus_emit_audio_playback_cb(QXCoreDbus *object, gint arg_audioType, gint arg_status) {
  emit<"audio_playback_cb">(object, arg_audioType, arg_status);
}
void qxcore_dbus_emit_navi_focus_cb(QXCoreDbus *object, gint arg_type) {
  emit<"navi_focus_cb">(object, arg_type);
}
void qxcore_dbus_emit_voice_session_notifi_cb(QXCoreDbus *object, gint arg_status) {
  emit<"voice_session_notifi_cb">(object, arg_status);
}
void qxcore_dbus_emit_battery_notifi_cb(QXCoreDbus *object, gint arg_batteryLevel, gint arg_timeRemainingS, gboolean arg_batteryCritical) {
  emit<"battery_notifi_cb">(object, arg_batteryLevel, arg_timeRemainingS, arg_batteryCritical);
}
// gboolean and gint are the same C type in GLib, so the type check cannot tell (bbbi) from another
// order of these four. The order has to follow the table row by hand.
void qxcore_dbus_emit_mic_req_cb(QXCoreDbus *object, gboolean arg_open, gboolean arg_ancEnabled, gboolean arg_ecEnabled, gint arg_maxUnacked) {
  emit<"mic_req_cb">(object, arg_open, arg_ancEnabled, arg_ecEnabled, arg_maxUnacked);
}
void qxcore_dbus_emit_bt_on_pair_req_cb(QXCoreDbus *object, const gchar *arg_phoneAddress, gint arg_pairingMethod) {
  emit<"bt_on_pair_req_cb">(object, arg_phoneAddress, arg_pairingMethod);
}
void qxcore_dbus_emit_bt_on_auth_result_cb(QXCoreDbus *object, gint arg_status) {
  emit<"bt_on_auth_result_cb">(object, arg_status);
}
// The row's type is "ay", which carries the variant flag, so the bytes come as one ready GVariant.
// It may be floating, as g_variant_new returns it: the emission sinks it, and a failed object
// check releases it.
void qxcore_dbus_emit_phone_status_cb(QXCoreDbus *object, GVariant *arg_status) {
  emit<"phone_status_cb">(object, arg_status);
}
void qxcore_dbus_emit_media_pb_status_cb(QXCoreDbus *object, gint arg_state, const gchar *arg_media_source, guint arg_playback_seconds, gboolean arg_shuffle, gboolean arg_repeat, gboolean arg_repeat_one) {
  emit<"media_pb_status_cb">(object, arg_state, arg_media_source, arg_playback_seconds, arg_shuffle, arg_repeat, arg_repeat_one);
}
// Five strings stand side by side in (sssssui), so swapping two of them, such as album and artist,
// would compile and deliver each under the other's name.
void qxcore_dbus_emit_media_pb_meta_cb(QXCoreDbus *object, const gchar *arg_song, const gchar *arg_album, const gchar *arg_artist, const gchar *arg_album_art, const gchar *arg_playlist, guint arg_duration_seconds, gint arg_rating) {
  emit<"media_pb_meta_cb">(object, arg_song, arg_album, arg_artist, arg_album_art, arg_playlist, arg_duration_seconds, arg_rating);
}
void qxcore_dbus_emit_navi_status_cb(QXCoreDbus *object, gint arg_naviStatus) {
  emit<"navi_status_cb">(object, arg_naviStatus);
}
void qxcore_dbus_emit_navi_next_turn_cb(QXCoreDbus *object, const gchar *arg_road, gint arg_turnSide, gint arg_event, const gchar *arg_image, gint arg_turnAngle, gint arg_turnNumber) {
  emit<"navi_next_turn_cb">(object, arg_road, arg_turnSide, arg_event, arg_image, arg_turnAngle, arg_turnNumber);
}
void qxcore_dbus_emit_navi_next_turn_distance_cb(QXCoreDbus *object, gint arg_distanceMeters, gint arg_timeSeconds, gint arg_displayDistanceE3, gint arg_displayDistanceUnit) {
  emit<"navi_next_turn_distance_cb">(object, arg_distanceMeters, arg_timeSeconds, arg_displayDistanceE3, arg_displayDistanceUnit);
}
// The period is the one 64-bit argument among the signals, "x" in the table; passed as a gint it
// would have half the width that the emission reads.
void qxcore_dbus_emit_sensor_request_cb(QXCoreDbus *object, gint arg_sensorType, gint64 arg_minUpdatePeriod) {
  emit<"sensor_request_cb">(object, arg_sensorType, arg_minUpdatePeriod);
}
void qxcore_dbus_emit_usb_connect_status_cb(QXCoreDbus *object, gint arg_status) {
  emit<"usb_connect_status_cb">(object, arg_status);
}
void qxcore_dbus_emit_core_ready_status_cb(QXCoreDbus *object, gint arg_status) {
  emit<"core_ready_status_cb">(object, arg_status);
}
void qxcore_dbus_emit_core_video_setup_cb(QXCoreDbus *object, gint arg_status) {
  emit<"core_video_setup_cb">(object, arg_status);
}
void qxcore_dbus_emit_core_share_message_cb(QXCoreDbus *object, gint arg_what, gint arg_arg1, gint arg_arg2) {
  emit<"core_share_message_cb">(object, arg_what, arg_arg1, arg_arg2);
}
void qxcore_dbus_emit_reserve_for_debug_cb(QXCoreDbus *object, gint arg_arg0, gint arg_arg1, gint arg_arg2, const gchar *arg_arg3) {
  emit<"reserve_for_debug_cb">(object, arg_arg0, arg_arg1, arg_arg2, arg_arg3);
}

// clang-format on
