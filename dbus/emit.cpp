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

/**
 * qxcore_dbus_emit_video_focus_req_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_focus: video focus that the service asks for: a code defined by the core service,
 *   passed on unchanged
 * @arg_reason: why the service asks for it: a code defined by the core service, passed on
 *   unchanged
 *
 * Emits the object signal `video-focus-req-cb`: the core service asks for a video focus. On
 * an exported skeleton the D-Bus signal `video_focus_req_cb` `(ii)` goes to every connection
 * the skeleton is exported on, at its object path, before this returns; an unexported
 * skeleton sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_video_focus_req_cb(QXCoreDbus *object, gint arg_focus, gint arg_reason) {
  emit<"video_focus_req_cb">(object, arg_focus, arg_reason);
}
/**
 * qxcore_dbus_emit_video_playback_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_status: video playback status: a code defined by the core service, passed on
 *   unchanged
 *
 * Emits the object signal `video-playback-cb`: the video playback status changes. On an
 * exported skeleton the D-Bus signal `video_playback_cb` `(i)` goes to every connection the
 * skeleton is exported on, at its object path, before this returns; an unexported skeleton
 * sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_video_playback_cb(QXCoreDbus *object, gint arg_status) {
  emit<"video_playback_cb">(object, arg_status);
}
/**
 * qxcore_dbus_emit_audio_focus_req_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_request: audio focus that the service asks for: a code defined by the core service,
 *   passed on unchanged
 *
 * Emits the object signal `audio-focus-req-cb`: the core service asks for an audio focus. On
 * an exported skeleton the D-Bus signal `audio_focus_req_cb` `(i)` goes to every connection
 * the skeleton is exported on, at its object path, before this returns; an unexported
 * skeleton sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_audio_focus_req_cb(QXCoreDbus *object, gint arg_request) {
  emit<"audio_focus_req_cb">(object, arg_request);
}
/**
 * qxcore_dbus_emit_audio_playback_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_audioType: the audio stream concerned: a code defined by the core service, passed on
 *   unchanged
 * @arg_status: playback status of that stream: a code defined by the core service, passed on
 *   unchanged
 *
 * Emits the object signal `audio-playback-cb`: the playback status of an audio stream
 * changes. On an exported skeleton the D-Bus signal `audio_playback_cb` `(ii)` goes to every
 * connection the skeleton is exported on, at its object path, before this returns; an
 * unexported skeleton sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_audio_playback_cb(QXCoreDbus *object, gint arg_audioType, gint arg_status) {
  emit<"audio_playback_cb">(object, arg_audioType, arg_status);
}
/**
 * qxcore_dbus_emit_navi_focus_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_type: navigation focus type: a code defined by the core service, passed on unchanged
 *
 * Emits the object signal `navi-focus-cb`: the core service asks for a navigation focus. On
 * an exported skeleton the D-Bus signal `navi_focus_cb` `(i)` goes to every connection the
 * skeleton is exported on, at its object path, before this returns; an unexported skeleton
 * sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_navi_focus_cb(QXCoreDbus *object, gint arg_type) {
  emit<"navi_focus_cb">(object, arg_type);
}
/**
 * qxcore_dbus_emit_voice_session_notifi_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_status: voice session status: a code defined by the core service, passed on unchanged
 *
 * Emits the object signal `voice-session-notifi-cb`: the voice session status changes. On an
 * exported skeleton the D-Bus signal `voice_session_notifi_cb` `(i)` goes to every
 * connection the skeleton is exported on, at its object path, before this returns; an
 * unexported skeleton sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_voice_session_notifi_cb(QXCoreDbus *object, gint arg_status) {
  emit<"voice_session_notifi_cb">(object, arg_status);
}
/**
 * qxcore_dbus_emit_battery_notifi_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_batteryLevel: the phone's battery level, as the phone reports it
 * @arg_timeRemainingS: the phone's remaining battery time, in seconds
 * @arg_batteryCritical: %TRUE when the phone's battery is critically low
 *
 * Emits the object signal `battery-notifi-cb`: the phone reports its battery. On an exported
 * skeleton the D-Bus signal `battery_notifi_cb` `(iib)` goes to every connection the
 * skeleton is exported on, at its object path, before this returns; an unexported skeleton
 * sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_battery_notifi_cb(QXCoreDbus *object, gint arg_batteryLevel, gint arg_timeRemainingS, gboolean arg_batteryCritical) {
  emit<"battery_notifi_cb">(object, arg_batteryLevel, arg_timeRemainingS, arg_batteryCritical);
}
/**
 * qxcore_dbus_emit_mic_req_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_open: %TRUE to open the microphone, %FALSE to close it
 * @arg_ancEnabled: %TRUE when noise cancellation is to be enabled
 * @arg_ecEnabled: %TRUE when echo cancellation is to be enabled
 * @arg_maxUnacked: maximum number of microphone data units the service accepts
 *   unacknowledged
 *
 * Emits the object signal `mic-req-cb`: the core service asks to open or close the
 * microphone. On an exported skeleton the D-Bus signal `mic_req_cb` `(bbbi)` goes to every
 * connection the skeleton is exported on, at its object path, before this returns; an
 * unexported skeleton sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_mic_req_cb(QXCoreDbus *object, gboolean arg_open, gboolean arg_ancEnabled, gboolean arg_ecEnabled, gint arg_maxUnacked) {
  emit<"mic_req_cb">(object, arg_open, arg_ancEnabled, arg_ecEnabled, arg_maxUnacked);
}
/**
 * qxcore_dbus_emit_bt_on_pair_req_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_phoneAddress: Bluetooth address of the phone, a UTF-8 text
 * @arg_pairingMethod: the pairing method to use (a code defined by the core service)
 *
 * Emits the object signal `bt-on-pair-req-cb`: a phone asks to pair. On an exported skeleton
 * the D-Bus signal `bt_on_pair_req_cb` `(si)` goes to every connection the skeleton is
 * exported on, at its object path, before this returns; an unexported skeleton sends
 * nothing. Runs the handlers, and sends, on the calling thread.
 *
 * The arguments stay the caller's. Strings must be valid UTF-8; otherwise a critical warning
 * and nothing is emitted.
 */
void qxcore_dbus_emit_bt_on_pair_req_cb(QXCoreDbus *object, const gchar *arg_phoneAddress, gint arg_pairingMethod) {
  emit<"bt_on_pair_req_cb">(object, arg_phoneAddress, arg_pairingMethod);
}
/**
 * qxcore_dbus_emit_bt_on_auth_result_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_status: result of the pairing authentication: a code defined by the core service,
 *   passed on unchanged
 *
 * Emits the object signal `bt-on-auth-result-cb`: the pairing authentication ends. On an
 * exported skeleton the D-Bus signal `bt_on_auth_result_cb` `(i)` goes to every connection
 * the skeleton is exported on, at its object path, before this returns; an unexported
 * skeleton sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_bt_on_auth_result_cb(QXCoreDbus *object, gint arg_status) {
  emit<"bt_on_auth_result_cb">(object, arg_status);
}
/**
 * qxcore_dbus_emit_phone_status_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_status: a #GVariant of type `ay`: the phone-status payload (layout in
 *   [the phone-status payload][phone-status-payload])
 *
 * Emits the object signal `phone-status-cb`: the phone status changes. On an exported
 * skeleton the D-Bus signal `phone_status_cb` `(ay)` goes to every connection the skeleton
 * is exported on, at its object path, before this returns; an unexported skeleton sends
 * nothing. Runs the handlers, and sends, on the calling thread.
 *
 * The arguments stay the caller's. Strings must be valid UTF-8 and @arg_status a #GVariant
 * of type `ay` (a floating one is consumed); otherwise a critical warning and nothing is
 * emitted.
 */
void qxcore_dbus_emit_phone_status_cb(QXCoreDbus *object, GVariant *arg_status) {
  emit<"phone_status_cb">(object, arg_status);
}
/**
 * qxcore_dbus_emit_media_pb_status_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_state: playback state: a code defined by the core service, passed on unchanged
 * @arg_media_source: name of the media source, UTF-8
 * @arg_playback_seconds: playback position in seconds
 * @arg_shuffle: %TRUE when shuffle is on
 * @arg_repeat: %TRUE when repeat is on
 * @arg_repeat_one: %TRUE when repeat-one is on
 *
 * Emits the object signal `media-pb-status-cb`: the media playback status changes. On an
 * exported skeleton the D-Bus signal `media_pb_status_cb` `(isubbb)` goes to every
 * connection the skeleton is exported on, at its object path, before this returns; an
 * unexported skeleton sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * The arguments stay the caller's. Strings must be valid UTF-8; otherwise a critical warning
 * and nothing is emitted.
 */
void qxcore_dbus_emit_media_pb_status_cb(QXCoreDbus *object, gint arg_state, const gchar *arg_media_source, guint arg_playback_seconds, gboolean arg_shuffle, gboolean arg_repeat, gboolean arg_repeat_one) {
  emit<"media_pb_status_cb">(object, arg_state, arg_media_source, arg_playback_seconds, arg_shuffle, arg_repeat, arg_repeat_one);
}
/**
 * qxcore_dbus_emit_media_pb_meta_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_song: song title, UTF-8 (may be empty)
 * @arg_album: album name, UTF-8 (may be empty)
 * @arg_artist: artist name, UTF-8 (may be empty)
 * @arg_album_art: album art reference, UTF-8 (may be empty)
 * @arg_playlist: playlist name, UTF-8 (may be empty)
 * @arg_duration_seconds: duration of the song in seconds
 * @arg_rating: rating of the song: a code defined by the core service, passed on unchanged
 *
 * Emits the object signal `media-pb-meta-cb`: the playing song changes. On an exported
 * skeleton the D-Bus signal `media_pb_meta_cb` `(sssssui)` goes to every connection the
 * skeleton is exported on, at its object path, before this returns; an unexported skeleton
 * sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * The arguments stay the caller's. Strings must be valid UTF-8; otherwise a critical warning
 * and nothing is emitted.
 */
void qxcore_dbus_emit_media_pb_meta_cb(QXCoreDbus *object, const gchar *arg_song, const gchar *arg_album, const gchar *arg_artist, const gchar *arg_album_art, const gchar *arg_playlist, guint arg_duration_seconds, gint arg_rating) {
  emit<"media_pb_meta_cb">(object, arg_song, arg_album, arg_artist, arg_album_art, arg_playlist, arg_duration_seconds, arg_rating);
}
/**
 * qxcore_dbus_emit_navi_status_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_naviStatus: navigation status of the phone: a code defined by the core service,
 *   passed on unchanged
 *
 * Emits the object signal `navi-status-cb`: the phone's navigation status changes. On an
 * exported skeleton the D-Bus signal `navi_status_cb` `(i)` goes to every connection the
 * skeleton is exported on, at its object path, before this returns; an unexported skeleton
 * sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_navi_status_cb(QXCoreDbus *object, gint arg_naviStatus) {
  emit<"navi_status_cb">(object, arg_naviStatus);
}
/**
 * qxcore_dbus_emit_navi_next_turn_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_road: name of the road to turn into, UTF-8
 * @arg_turnSide: side of the turn: a code defined by the core service, passed on unchanged
 * @arg_event: kind of manoeuvre: a code defined by the core service, passed on unchanged
 * @arg_image: turn image data or reference, UTF-8, as sent by the service
 * @arg_turnAngle: turn angle in degrees
 * @arg_turnNumber: exit or turn number
 *
 * Emits the object signal `navi-next-turn-cb`: the next turn of the phone's navigation
 * changes. On an exported skeleton the D-Bus signal `navi_next_turn_cb` `(siisii)` goes to
 * every connection the skeleton is exported on, at its object path, before this returns; an
 * unexported skeleton sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * The arguments stay the caller's. Strings must be valid UTF-8; otherwise a critical warning
 * and nothing is emitted.
 */
void qxcore_dbus_emit_navi_next_turn_cb(QXCoreDbus *object, const gchar *arg_road, gint arg_turnSide, gint arg_event, const gchar *arg_image, gint arg_turnAngle, gint arg_turnNumber) {
  emit<"navi_next_turn_cb">(object, arg_road, arg_turnSide, arg_event, arg_image, arg_turnAngle, arg_turnNumber);
}
/**
 * qxcore_dbus_emit_navi_next_turn_distance_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_distanceMeters: distance to the turn in metres
 * @arg_timeSeconds: time to the turn in seconds
 * @arg_displayDistanceE3: distance to show, x 10^3, in the unit of @arg_displayDistanceUnit
 * @arg_displayDistanceUnit: unit of the distance to show: a code defined by the core
 *   service, passed on unchanged
 *
 * Emits the object signal `navi-next-turn-distance-cb`: the distance to the next turn
 * changes. On an exported skeleton the D-Bus signal `navi_next_turn_distance_cb` `(iiii)`
 * goes to every connection the skeleton is exported on, at its object path, before this
 * returns; an unexported skeleton sends nothing. Runs the handlers, and sends, on the
 * calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_navi_next_turn_distance_cb(QXCoreDbus *object, gint arg_distanceMeters, gint arg_timeSeconds, gint arg_displayDistanceE3, gint arg_displayDistanceUnit) {
  emit<"navi_next_turn_distance_cb">(object, arg_distanceMeters, arg_timeSeconds, arg_displayDistanceE3, arg_displayDistanceUnit);
}
/**
 * qxcore_dbus_emit_sensor_request_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_sensorType: the sensor whose data the service asks for: a code defined by the core
 *   service, passed on unchanged
 * @arg_minUpdatePeriod: minimum update period the service asks for, a 64-bit signed value
 *   passed whole
 *
 * Emits the object signal `sensor-request-cb`: the core service asks for vehicle sensor
 * data. On an exported skeleton the D-Bus signal `sensor_request_cb` `(ix)` goes to every
 * connection the skeleton is exported on, at its object path, before this returns; an
 * unexported skeleton sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_sensor_request_cb(QXCoreDbus *object, gint arg_sensorType, gint64 arg_minUpdatePeriod) {
  emit<"sensor_request_cb">(object, arg_sensorType, arg_minUpdatePeriod);
}
/**
 * qxcore_dbus_emit_usb_connect_status_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_status: USB connection status of the phone: a code defined by the core service,
 *   passed on unchanged
 *
 * Emits the object signal `usb-connect-status-cb`: the phone's USB connection status
 * changes. On an exported skeleton the D-Bus signal `usb_connect_status_cb` `(i)` goes to
 * every connection the skeleton is exported on, at its object path, before this returns; an
 * unexported skeleton sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_usb_connect_status_cb(QXCoreDbus *object, gint arg_status) {
  emit<"usb_connect_status_cb">(object, arg_status);
}
/**
 * qxcore_dbus_emit_core_ready_status_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_status: readiness of the core service: a code defined by the core service, passed on
 *   unchanged
 *
 * Emits the object signal `core-ready-status-cb`: the core service's readiness changes. On
 * an exported skeleton the D-Bus signal `core_ready_status_cb` `(i)` goes to every
 * connection the skeleton is exported on, at its object path, before this returns; an
 * unexported skeleton sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_core_ready_status_cb(QXCoreDbus *object, gint arg_status) {
  emit<"core_ready_status_cb">(object, arg_status);
}
/**
 * qxcore_dbus_emit_core_video_setup_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_status: video set-up status: a code defined by the core service, passed on unchanged
 *
 * Emits the object signal `core-video-setup-cb`: the video set-up status changes. On an
 * exported skeleton the D-Bus signal `core_video_setup_cb` `(i)` goes to every connection
 * the skeleton is exported on, at its object path, before this returns; an unexported
 * skeleton sends nothing. Runs the handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_core_video_setup_cb(QXCoreDbus *object, gint arg_status) {
  emit<"core_video_setup_cb">(object, arg_status);
}
/**
 * qxcore_dbus_emit_core_share_message_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_what: free-form message kind, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 *
 * Emits the object signal `core-share-message-cb`: the core service sends a free-form
 * message of three integers. On an exported skeleton the D-Bus signal
 * `core_share_message_cb` `(iii)` goes to every connection the skeleton is exported on, at
 * its object path, before this returns; an unexported skeleton sends nothing. Runs the
 * handlers, and sends, on the calling thread.
 *
 * A @object that is not a #QXCoreDbus gives a critical warning and nothing else.
 */
void qxcore_dbus_emit_core_share_message_cb(QXCoreDbus *object, gint arg_what, gint arg_arg1, gint arg_arg2) {
  emit<"core_share_message_cb">(object, arg_what, arg_arg1, arg_arg2);
}
/**
 * qxcore_dbus_emit_reserve_for_debug_cb:
 * @object: a #QXCoreDbus: a #QXCoreDbusSkeleton sends the signal on the bus, a proxy only
 *   runs its connected handlers
 * @arg_arg0: free-form value, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 * @arg_arg3: free-form UTF-8 text, passed on unchanged
 *
 * Emits the object signal `reserve-for-debug-cb`: the core service sends a free-form
 * debugging message. On an exported skeleton the D-Bus signal `reserve_for_debug_cb`
 * `(iiis)` goes to every connection the skeleton is exported on, at its object path, before
 * this returns; an unexported skeleton sends nothing. Runs the handlers, and sends, on the
 * calling thread.
 *
 * The arguments stay the caller's. Strings must be valid UTF-8; otherwise a critical warning
 * and nothing is emitted.
 */
void qxcore_dbus_emit_reserve_for_debug_cb(QXCoreDbus *object, gint arg_arg0, gint arg_arg1, gint arg_arg2, const gchar *arg_arg3) {
  emit<"reserve_for_debug_cb">(object, arg_arg0, arg_arg1, arg_arg2, arg_arg3);
}

// clang-format on
