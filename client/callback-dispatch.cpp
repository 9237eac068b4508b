// The proxy's signal handlers for the kiv_ callbacks: write the trace line
// where there is one, then call the callback captured at connection time
// (none: nothing is called).
#include "callback-dispatch.h"

#include "event-records.h"
#include "log.h"
#include "phone-status.h"

namespace {

// Bridges GObject signals of the proxy to the plain C callbacks of the host. The callback travels
// in the signal connection itself, as user data, so the handlers share no state and take no lock;
// the pointer is cast back to its function type and called synchronously on the thread that emits
// the signal. Scalars and strings mostly pass straight through, boolean flags are narrowed by
// flag8, and phone and media events are first gathered into a record that lives only for the call.
// The phone, media, navigation status and next-turn handlers write no trace line.
template <typename Callback>
Callback captured(gpointer user_data) {
  // The cast checks nothing at run time: Callback must be the exact type of the function stored at
  // connection, or the call goes through a wrong signature. A null pointer stays null, which is
  // what the handlers test for.
  return reinterpret_cast<Callback>(user_data);
}

}  // namespace

void on_video_focus_req_cb(QXCoreDbus *, gint focus, gint reason, gpointer user_data) {
  // Traced before the callback is looked at, so the event shows in the trace even when no callback
  // was captured.
  KIV_TRACE("client callback on_video_focus_req_cb  %d,%d ", focus, reason);
  if (auto cb = captured<kiv_video_focus_req_cb>(user_data)) cb(focus, reason);
}

void on_video_playback_cb(QXCoreDbus *, gint status, gpointer user_data) {
  KIV_TRACE("client callback on_video_playback_cb  %d ", status);
  if (auto cb = captured<kiv_video_playback_cb>(user_data)) cb(status);
}

void on_audio_focus_req_cb(QXCoreDbus *, gint request, gpointer user_data) {
  KIV_TRACE("client callback on_audio_focus_req_cb  %d ", request);
  if (auto cb = captured<kiv_audio_focus_req_cb>(user_data)) cb(request);
}

void on_audio_playback_cb(QXCoreDbus *, gint audioType, gint status, gpointer user_data) {
  KIV_TRACE("client callback on_audio_playback_cb  %d,%d ", audioType, status);
  if (auto cb = captured<kiv_audio_playback_cb>(user_data)) cb(audioType, status);
}

void on_navi_focus_cb(QXCoreDbus *, gint type, gpointer user_data) {
  KIV_TRACE("client callback on_navi_focus_cb  %d ", type);
  if (auto cb = captured<kiv_navi_focus_cb>(user_data)) cb(type);
}

void on_voice_session_notifi_cb(QXCoreDbus *, gint status, gpointer user_data) {
  KIV_TRACE("client callback on_voice_session_notifi_cb  %d ", status);
  if (auto cb = captured<kiv_voice_session_notifi_cb>(user_data)) cb(status);
}

void on_battery_notifi_cb(QXCoreDbus *, gint batteryLevel, gint timeRemainingS,
                          gboolean batteryCritical, gpointer user_data) {
  // The trace prints the flag as the gboolean that arrived, while the callback below gets the
  // result of flag8.
  KIV_TRACE("client callback on_battery_notifi_cb  %d,%d,%d ", batteryLevel, timeRemainingS,
            batteryCritical);
  // A gboolean is a full int, and a plain cast to one byte would turn a value such as 256 into 0;
  // flag8 gives the 0/1 form instead.
  if (auto cb = captured<kiv_battery_notifi_cb>(user_data))
    cb(batteryLevel, timeRemainingS, flag8(batteryCritical));
}

void on_mic_req_cb(QXCoreDbus *, gboolean open, gboolean ancEnabled, gboolean ecEnabled,
                   gint maxUnacked, gpointer user_data) {
  KIV_TRACE("client callback on_mic_req_cb  %d,%d,%d,%d ", open, ancEnabled, ecEnabled, maxUnacked);
  // The three flags go through flag8 one by one; maxUnacked is a number and is passed as it is.
  if (auto cb = captured<kiv_mic_req_cb>(user_data))
    cb(flag8(open), flag8(ancEnabled), flag8(ecEnabled), maxUnacked);
}

void on_bt_on_pair_req_cb(QXCoreDbus *, const gchar *phoneAddress, gint pairingMethod,
                          gpointer user_data) {
  KIV_TRACE("client callback on_bt_on_pair_req_cb  %s,%d ", phoneAddress, pairingMethod);
  // phoneAddress is handed on without a copy, so a callback that needs it after returning has to
  // duplicate it. The callback type spells Pair with a capital P, unlike this handler.
  if (auto cb = captured<kiv_bt_on_Pair_req_cb>(user_data)) cb(phoneAddress, pairingMethod);
}

void on_bt_on_auth_result_cb(QXCoreDbus *, gint status, gpointer user_data) {
  KIV_TRACE("client callback on_bt_on_auth_result_cb  %d ", status);
  if (auto cb = captured<kiv_bt_on_auth_result_cb>(user_data)) cb(status);
}

void on_phone_status_cb(QXCoreDbus *, GVariant *status, gpointer user_data) {
  // Fetched first, so that without a callback the variant is not decoded at all.
  auto cb = captured<kiv_phone_status_cb>(user_data);
  if (cb == nullptr) return;  // nothing would see the record
  // This decoded record belongs to this call alone. The event handlers with user data decode the
  // same signal again for themselves, so neither side depends on the other's record.
  kiv_phone_status_info *info = phone_status_from_variant(status);
  // A status that does not decode is dropped here; the callback is never called with a null
  // record.
  if (info == nullptr) return;
  cb(info);
  // Must come after the callback, which reads the record. Once it has returned, the pointer it was
  // given is dead, so it has to copy whatever it wants to keep.
  phone_status_free(info);
}

void on_media_pb_status_cb(QXCoreDbus *, gint state, const gchar *media_source,
                           guint playback_seconds, gboolean shuffle, gboolean repeat,
                           gboolean repeat_one, gpointer user_data) {
  auto cb = captured<kiv_media_pb_status_cb>(user_data);
  if (cb == nullptr) return;
  // The record is a local value, so unlike the phone status there is nothing to free, but its
  // address is valid only until the callback returns.
  kiv_media_pb_status_info info =
      media_pb_status_record(state, media_source, playback_seconds, shuffle, repeat, repeat_one);
  cb(&info);
}

void on_media_pb_meta_cb(QXCoreDbus *, const gchar *song, const gchar *album, const gchar *artist,
                         const gchar *album_art, const gchar *playlist, guint duration_seconds,
                         gint rating, gpointer user_data) {
  auto cb = captured<kiv_media_pb_meta_cb>(user_data);
  if (cb == nullptr) return;
  // Argument order matters: five neighbouring strings share one type, so swapping two of them
  // would compile and mislabel the texts.
  kiv_media_pb_meta_info info =
      media_pb_meta_record(song, album, artist, album_art, playlist, duration_seconds, rating);
  cb(&info);
}

void on_navi_status_cb(QXCoreDbus *, gint naviStatus, gpointer user_data) {
  if (auto cb = captured<kiv_navi_status_cb>(user_data)) cb(naviStatus);
}

void on_navi_next_turn_cb(QXCoreDbus *, const gchar *road, gint turnSide, gint event,
                          const gchar *image, gint turnAngle, gint turnNumber, gpointer user_data) {
  // road and image are passed as the signal delivered them, without a copy.
  if (auto cb = captured<kiv_navi_next_turn_cb>(user_data))
    cb(road, turnSide, event, image, turnAngle, turnNumber);
}

void on_navi_next_turn_distance_cb(QXCoreDbus *, gint distanceMeters, gint timeSeconds,
                                   gint displayDistanceE3, gint displayDistanceUnit,
                                   gpointer user_data) {
  if (auto cb = captured<kiv_navi_next_turn_distance_cb>(user_data))
    cb(distanceMeters, timeSeconds, displayDistanceE3, displayDistanceUnit);
}

void on_sensor_request_cb(QXCoreDbus *, gint sensorType, gint64 minUpdatePeriod,
                          gpointer user_data) {
  // G_GINT64_FORMAT supplies the length modifier and conversion for gint64, whose underlying C
  // type differs between platforms; a plain %d would misread the argument.
  KIV_TRACE("client callback on_sensor_request_cb  %d,%" G_GINT64_FORMAT " ", sensorType,
            minUpdatePeriod);
  if (auto cb = captured<kiv_sensor_request_cb>(user_data)) cb(sensorType, minUpdatePeriod);
}

void on_usb_connect_status_cb(QXCoreDbus *, gint status, gpointer user_data) {
  KIV_TRACE("client callback on_usb_connect_status_cb  %d ", status);
  if (auto cb = captured<kiv_usb_connect_status_cb>(user_data)) cb(status);
}

void on_core_ready_status_cb(QXCoreDbus *, gint status, gpointer user_data) {
  KIV_TRACE("client callback on_core_ready_status_cb  %d ", status);
  if (auto cb = captured<kiv_core_ready_status_cb>(user_data)) cb(status);
}

void on_video_setup_cb(QXCoreDbus *, gint status, gpointer user_data) {
  KIV_TRACE("client callback on_video_setup_cb  %d ", status);
  // The callback type carries core_ in its name although the handler does not; the same holds for
  // the share-message handler below.
  if (auto cb = captured<kiv_core_video_setup_cb>(user_data)) cb(status);
}

void on_share_message_cb(QXCoreDbus *, gint what, gint arg1, gint arg2, gpointer user_data) {
  KIV_TRACE("client callback  kiv_core_share_message_cb %d,%d,%d,", what, arg1, arg2);
  if (auto cb = captured<kiv_core_share_message_cb>(user_data)) cb(what, arg1, arg2);
}

void on_reserve_for_debug_cb(QXCoreDbus *, gint arg0, gint arg1, gint arg2, const gchar *arg3,
                             gpointer user_data) {
  // Only the event's name is traced; the four arguments reach the callback alone.
  KIV_TRACE("client callback  on_reserve_for_debug_cb  ");
  if (auto cb = captured<kiv_reserve_for_debug_cb>(user_data)) cb(arg0, arg1, arg2, arg3);
}
