/* qxcore client API: attach to the core service, send requests, receive
 * events through registered callbacks.
 *
 * All functions return 0 on success and -1 on failure unless noted.
 * Callbacks run on the library's bus thread; everything they receive
 * (texts, records) is valid only until they return.
 *
 * This header lists the declarations, grouped by reference page; each
 * function is documented beside its definition (the page on trace lines,
 * what the library writes to standard output, in client/log.cpp), types
 * beside their declarations here. */

#ifndef QXCORE_KIV_H
#define QXCORE_KIV_H

/* GIO for GCancellable. Qt's `signals` keyword (a macro, unless the host
 * builds with QT_NO_KEYWORDS) would turn GIO's struct members of that name
 * into an access specifier: it is set aside while GIO is read, so kiv.h may
 * come before or after Qt's headers. */
#if defined(signals)
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")
#else
#include <gio/gio.h>
#endif
#include <stdint.h>

#if defined(QXCORE_BUILDING_LIBRARY)
#define KIV_API __attribute__((visibility("default")))
#else
#define KIV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Attachment: connecting to the core service and the library's bus thread. Documented in
 * client/attach.cpp. */

/* ---- Attachment ---------------------------------------------------- */

KIV_API int kiv_attach_dbus(void);
KIV_API int kiv_detach_dbus(void);
KIV_API int kiv_shutdown(void);
/**
 * loop:
 *
 * The main loop that the bus thread is running or about to run, or %NULL when there is
 * none. Written by the bus thread only and owned by it (it drops its reference when the
 * loop ends), so a host reads it only with an atomic load, if at all, and never unrefs it.
 */
KIV_API extern GMainLoop *loop;

/* Requests: the 22 requests a head unit sends to the core service. Documented in
 * client/requests.cpp. */

/* ---- Requests -------------------------------------------------------- */
/* Flags (uint8_t): 0 is false, any other value true. */

KIV_API int kiv_set_video_focus(int32_t focus_mode, uint8_t unsolicited);
KIV_API int kiv_set_audio_focus(int32_t focus_state, uint8_t unsolicited);
KIV_API int kiv_send_key_event(uint64_t timestamp, uint32_t keycode, uint8_t isDown);
KIV_API int kiv_send_key_event_lp(uint64_t timestamp, uint32_t keycode);
KIV_API int kiv_send_touch_event(uint64_t timestamp, int32_t numPointers,
                                 const uint32_t *pointerIds, const uint32_t *x, const uint32_t *y,
                                 int32_t action, int32_t actionIndex);
KIV_API int kiv_set_navi_focus(int32_t type);
KIV_API int kiv_set_call_avail(uint8_t callAvailable);
KIV_API int kiv_report_location(uint64_t timestamp, int32_t latitudeE7, int32_t longitudeE7,
                                uint8_t hasAccuracy, int32_t accuracyE3, uint8_t hasAltitude,
                                int32_t altitudeE2, uint8_t hasSpeed, int32_t speedE3,
                                uint8_t hasBearing, int32_t bearingE6);
KIV_API int kiv_report_gps_satellite(int32_t numberInUse, uint8_t hasNumberInView,
                                     int32_t numberInView, const int32_t *prns,
                                     const int32_t *snrsE3, const uint8_t *usedInFix,
                                     const int32_t *azimuthsE3, const int32_t *elevationsE3);
KIV_API int kiv_report_speed(int32_t speedE3, uint8_t hasCruiseEngaged, uint8_t cruiseEngaged,
                             uint8_t hasCruiseSetSpeed, int32_t cruiseSetSpeed);
KIV_API int kiv_report_driving_status(int32_t drivingStatus);
KIV_API int kiv_report_night_mode(uint8_t night_mode);
KIV_API int kiv_report_sensor_err(int32_t sensor_type, int32_t errorType);
KIV_API int kiv_set_bt_Info(const char *BTAddress, const int32_t *pairingMethod,
                            int32_t pairingMethodLen);
KIV_API int kiv_req_bt_delayed_pair(void);
KIV_API int kiv_bt_on_ready_for_pair(uint8_t alreadyPaired);
KIV_API int kiv_send_bt_auth_data(const char *authData, int32_t pairingMethod);
KIV_API int kiv_report_phone_action(const char *caller_number, const char *caller_id,
                                    int32_t action);
KIV_API int kiv_report_media_pb_action(int32_t action);
KIV_API int kiv_set_navi_status(uint8_t start);
KIV_API int kiv_send_share_message(int32_t what, int32_t arg1, int32_t arg2);
KIV_API int kiv_reserve_send_for_debug(int32_t arg0, int32_t arg1, int32_t arg2, const char *arg3);

/* Variant arrays: plain arrays to and from the array variants of the interface. Documented in
 * client/variant-helpers.cpp. */

/* ---- Variant array helpers ------------------------------------------ */
/* get_*: copy the first min(length, max_count) elements into out.
 * set_*: a new floating variant, NULL when items is NULL. */

KIV_API void get_ay_from_v(GVariant *variant, uint8_t *out, int32_t max_count);
KIV_API void get_ai_from_v(GVariant *variant, int32_t *out, int32_t max_count);
KIV_API void get_au_from_v(GVariant *variant, uint32_t *out, int32_t max_count);
KIV_API void get_ab_from_v(GVariant *variant, uint8_t *out, int32_t max_count);
KIV_API GVariant *set_ay_to_v(const uint8_t *items, int32_t count);
KIV_API GVariant *set_au_to_v(const uint32_t *items, int32_t count);
KIV_API GVariant *set_ab_to_v(const uint8_t *items, int32_t count);
KIV_API GVariant *set_ai_to_v(const int32_t *items, int32_t count);

/* Events: callbacks for the core service's signals, and the records they get. Documented in
 * client/registry.cpp. */

/* ---- Event records ---------------------------------------------------- */

/**
 * kiv_media_pb_status_info:
 * @state: playback state: a code defined by the core service, passed on unchanged
 * @media_source: name of the media source, UTF-8, never %NULL
 * @playback_seconds: playback position in seconds
 * @shuffle: 1 when shuffle is on, else 0
 * @repeat: 1 when repeat is on, else 0
 * @repeat_one: 1 when repeat-one is on, else 0
 *
 * The media playback status given to a #kiv_media_pb_status_cb callback, from the
 * arguments of the D-Bus signal `media_pb_status_cb`. The record and its text belong to
 * the library and are valid only until the callback returns.
 */
typedef struct kiv_media_pb_status_info {
  int32_t state;
  const char *media_source;
  uint32_t playback_seconds;
  uint8_t shuffle;
  uint8_t repeat;
  uint8_t repeat_one;
} kiv_media_pb_status_info;

/**
 * kiv_media_pb_meta_info:
 * @song: song title
 * @album: album name
 * @artist: artist name
 * @album_art: album art reference, as the service sends it
 * @playlist: playlist name
 * @duration_seconds: duration of the song in seconds
 * @rating: rating of the song: a code defined by the core service, passed on unchanged
 *
 * The song metadata given to a #kiv_media_pb_meta_cb callback, from the arguments of the
 * D-Bus signal `media_pb_meta_cb`. The five texts are UTF-8, never %NULL (an empty one
 * arrives as ""). The record and its texts belong to the library and are valid only until
 * the callback returns.
 */
typedef struct kiv_media_pb_meta_info {
  const char *song;
  const char *album;
  const char *artist;
  const char *album_art;
  const char *playlist;
  uint32_t duration_seconds;
  int32_t rating;
} kiv_media_pb_meta_info;

/**
 * kiv_phone_status_entry:
 * @value1: the entry's first integer, bit for bit
 * @text1: the entry's first text, NUL-terminated
 * @text2: the second text
 * @text3: the third text
 * @value2: the entry's second integer, bit for bit
 * @text4: the fourth text
 *
 * One entry of the [phone-status payload][phone-status-payload], in its order. Each entry
 * has text storage of its own. The library gives the values and texts no meaning (their
 * bytes are copied unchanged) and frees them when the callback returns: do not free or
 * keep them.
 */
typedef struct kiv_phone_status_entry {
  uint32_t value1;
  char *text1;
  char *text2;
  char *text3;
  uint32_t value2;
  char *text4;
} kiv_phone_status_entry;

/**
 * kiv_phone_status_info:
 * @entries: (array length=entry_count) (nullable): the entries in payload order; %NULL when
 *   @entry_count is 0
 * @entry_count: the number of entries
 * @header_value: the header's value, bit for bit
 *
 * The decoded [phone-status payload][phone-status-payload] given to a
 * #kiv_phone_status_cb callback. The record, the array and all texts belong to the library
 * and are freed when the callback returns.
 */
typedef struct kiv_phone_status_info {
  kiv_phone_status_entry *entries; /* NULL when entry_count is 0 */
  uint32_t entry_count;
  uint32_t header_value;
} kiv_phone_status_info;

/* ---- Callback types ----------------------------------------------------- */

/**
 * kiv_video_focus_req_cb:
 * @focus: video focus that the service asks for: a code defined by the core service, passed
 *   on unchanged
 * @reason: why the service asks for it: a code defined by the core service, passed on
 *   unchanged
 *
 * Called when the core service asks for a video focus (D-Bus signal `video_focus_req_cb`),
 * on the library's bus thread, once per signal and one event at a time; a callback that
 * blocks holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_video_focus_req_cb)(int32_t focus, int32_t reason);
/**
 * kiv_video_playback_cb:
 * @status: video playback status: a code defined by the core service, passed on unchanged
 *
 * Called when the video playback status changes (D-Bus signal `video_playback_cb`), on the
 * library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_video_playback_cb)(int32_t status);
/**
 * kiv_audio_focus_req_cb:
 * @request: audio focus that the service asks for: a code defined by the core service,
 *   passed on unchanged
 *
 * Called when the core service asks for an audio focus (D-Bus signal `audio_focus_req_cb`),
 * on the library's bus thread, once per signal and one event at a time; a callback that
 * blocks holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_audio_focus_req_cb)(int32_t request);
/**
 * kiv_audio_playback_cb:
 * @audioType: the audio stream concerned: a code defined by the core service, passed on
 *   unchanged
 * @status: playback status of that stream: a code defined by the core service, passed on
 *   unchanged
 *
 * Called when the playback status of an audio stream changes (D-Bus signal
 * `audio_playback_cb`), on the library's bus thread, once per signal and one event at a
 * time; a callback that blocks holds back every later event. The function's result, if any,
 * is ignored.
 */
typedef void (*kiv_audio_playback_cb)(int32_t audioType, int32_t status);
/**
 * kiv_navi_focus_cb:
 * @type: navigation focus type: a code defined by the core service, passed on unchanged
 *
 * Called when the core service asks for a navigation focus (D-Bus signal `navi_focus_cb`),
 * on the library's bus thread, once per signal and one event at a time; a callback that
 * blocks holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_navi_focus_cb)(int32_t type);
/**
 * kiv_voice_session_notifi_cb:
 * @status: voice session status: a code defined by the core service, passed on unchanged
 *
 * Called when the voice session status changes (D-Bus signal `voice_session_notifi_cb`), on
 * the library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_voice_session_notifi_cb)(int32_t status);
/**
 * kiv_battery_notifi_cb:
 * @batteryLevel: the phone's battery level, as the phone reports it
 * @timeRemainingS: the phone's remaining battery time, in seconds
 * @batteryCritical: flag, 1 or 0: 1 when the phone's battery is critically low
 *
 * Called when the phone reports its battery (D-Bus signal `battery_notifi_cb`), on the
 * library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_battery_notifi_cb)(int32_t batteryLevel, int32_t timeRemainingS,
                                      uint8_t batteryCritical);
/**
 * kiv_mic_req_cb:
 * @open: flag, 1 or 0: 1 to open the microphone, 0 to close it
 * @ancEnabled: flag, 1 or 0: 1 when noise cancellation is to be enabled
 * @ecEnabled: flag, 1 or 0: 1 when echo cancellation is to be enabled
 * @maxUnacked: maximum number of microphone data units the service accepts unacknowledged
 *
 * Called when the core service asks to open or close the microphone (D-Bus signal
 * `mic_req_cb`), on the library's bus thread, once per signal and one event at a time; a
 * callback that blocks holds back every later event. The function's result, if any, is
 * ignored.
 */
typedef void (*kiv_mic_req_cb)(uint8_t open, uint8_t ancEnabled, uint8_t ecEnabled,
                               int32_t maxUnacked);
/**
 * kiv_bt_on_Pair_req_cb:
 * @phoneAddress: Bluetooth address of the phone, a UTF-8 text; never %NULL, borrowed: valid
 *   only until the callback returns
 * @pairingMethod: the pairing method to use (a code defined by the core service)
 *
 * Called when a phone asks to pair (D-Bus signal `bt_on_pair_req_cb`), on the library's bus
 * thread, once per signal and one event at a time; a callback that blocks holds back every
 * later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_bt_on_Pair_req_cb)(const char *phoneAddress, int32_t pairingMethod);
/**
 * kiv_bt_on_auth_result_cb:
 * @status: result of the pairing authentication: a code defined by the core service, passed
 *   on unchanged
 *
 * Called when the pairing authentication ends (D-Bus signal `bt_on_auth_result_cb`), on the
 * library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_bt_on_auth_result_cb)(int32_t status);
/**
 * kiv_phone_status_cb:
 * @info: the decoded event as a #kiv_phone_status_info, owned by the library and valid only
 *   until the callback returns
 *
 * Called when the phone status changes (D-Bus signal `phone_status_cb`), on the library's
 * bus thread, once per signal and one event at a time; a callback that blocks holds back
 * every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_phone_status_cb)(kiv_phone_status_info *info);
/**
 * kiv_media_pb_status_cb:
 * @info: the decoded event as a #kiv_media_pb_status_info, owned by the library and valid
 *   only until the callback returns
 *
 * Called when the media playback status changes (D-Bus signal `media_pb_status_cb`), on the
 * library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_media_pb_status_cb)(kiv_media_pb_status_info *info);
/**
 * kiv_media_pb_meta_cb:
 * @info: the decoded event as a #kiv_media_pb_meta_info, owned by the library and valid only
 *   until the callback returns
 *
 * Called when the playing song changes (D-Bus signal `media_pb_meta_cb`), on the library's
 * bus thread, once per signal and one event at a time; a callback that blocks holds back
 * every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_media_pb_meta_cb)(kiv_media_pb_meta_info *info);
/**
 * kiv_navi_status_cb:
 * @naviStatus: navigation status of the phone: a code defined by the core service, passed on
 *   unchanged
 *
 * Called when the phone's navigation status changes (D-Bus signal `navi_status_cb`), on the
 * library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_navi_status_cb)(int32_t naviStatus);
/**
 * kiv_navi_next_turn_cb:
 * @road: name of the road to turn into, UTF-8; never %NULL, borrowed: valid only until the
 *   callback returns
 * @turnSide: side of the turn: a code defined by the core service, passed on unchanged
 * @event: kind of manoeuvre: a code defined by the core service, passed on unchanged
 * @image: turn image data or reference, UTF-8, as sent by the service; never %NULL,
 *   borrowed: valid only until the callback returns
 * @turnAngle: turn angle in degrees
 * @turnNumber: exit or turn number
 *
 * Called when the next turn of the phone's navigation changes (D-Bus signal
 * `navi_next_turn_cb`), on the library's bus thread, once per signal and one event at a
 * time; a callback that blocks holds back every later event. The function's result, if any,
 * is ignored.
 */
typedef void (*kiv_navi_next_turn_cb)(const char *road, int32_t turnSide, int32_t event,
                                      const char *image, int32_t turnAngle, int32_t turnNumber);
/**
 * kiv_navi_next_turn_distance_cb:
 * @distanceMeters: distance to the turn in metres
 * @timeSeconds: time to the turn in seconds
 * @displayDistanceE3: distance to show, x 10^3, in the unit of @displayDistanceUnit
 * @displayDistanceUnit: unit of the distance to show: a code defined by the core service,
 *   passed on unchanged
 *
 * Called when the distance to the next turn changes (D-Bus signal
 * `navi_next_turn_distance_cb`), on the library's bus thread, once per signal and one event
 * at a time; a callback that blocks holds back every later event. The function's result, if
 * any, is ignored.
 */
typedef void (*kiv_navi_next_turn_distance_cb)(int32_t distanceMeters, int32_t timeSeconds,
                                               int32_t displayDistanceE3,
                                               int32_t displayDistanceUnit);
/**
 * kiv_sensor_request_cb:
 * @sensorType: the sensor whose data the service asks for: a code defined by the core
 *   service, passed on unchanged
 * @minUpdatePeriod: minimum update period the service asks for, a 64-bit signed value passed
 *   whole
 *
 * Called when the core service asks for vehicle sensor data (D-Bus signal
 * `sensor_request_cb`), on the library's bus thread, once per signal and one event at a
 * time; a callback that blocks holds back every later event. The function's result, if any,
 * is ignored.
 */
typedef void (*kiv_sensor_request_cb)(int32_t sensorType, int64_t minUpdatePeriod);
/**
 * kiv_usb_connect_status_cb:
 * @status: USB connection status of the phone: a code defined by the core service, passed on
 *   unchanged
 *
 * Called when the phone's USB connection status changes (D-Bus signal
 * `usb_connect_status_cb`), on the library's bus thread, once per signal and one event at a
 * time; a callback that blocks holds back every later event. The function's result, if any,
 * is ignored.
 */
typedef void (*kiv_usb_connect_status_cb)(int32_t status);
/**
 * kiv_core_ready_status_cb:
 * @status: readiness of the core service: a code defined by the core service, passed on
 *   unchanged
 *
 * Called when the core service's readiness changes (D-Bus signal `core_ready_status_cb`), on
 * the library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_core_ready_status_cb)(int32_t status);
/**
 * kiv_core_video_setup_cb:
 * @status: video set-up status: a code defined by the core service, passed on unchanged
 *
 * Called when the video set-up status changes (D-Bus signal `core_video_setup_cb`), on the
 * library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_core_video_setup_cb)(int32_t status);
/**
 * kiv_core_share_message_cb:
 * @what: free-form message kind, passed on unchanged
 * @arg1: free-form value, passed on unchanged
 * @arg2: free-form value, passed on unchanged
 *
 * Called when the core service sends a free-form message of three integers (D-Bus signal
 * `core_share_message_cb`), on the library's bus thread, once per signal and one event at a
 * time; a callback that blocks holds back every later event. The function's result, if any,
 * is ignored.
 */
typedef void (*kiv_core_share_message_cb)(int32_t what, int32_t arg1, int32_t arg2);
/**
 * kiv_reserve_for_debug_cb:
 * @arg0: free-form value, passed on unchanged
 * @arg1: free-form value, passed on unchanged
 * @arg2: free-form value, passed on unchanged
 * @arg3: free-form UTF-8 text, passed on unchanged; never %NULL, borrowed: valid only until
 *   the callback returns
 *
 * Called when the core service sends a free-form debugging message (D-Bus signal
 * `reserve_for_debug_cb`), on the library's bus thread, once per signal and one event at a
 * time; a callback that blocks holds back every later event. The function's result, if any,
 * is ignored.
 */
typedef void (*kiv_reserve_for_debug_cb)(int32_t arg0, int32_t arg1, int32_t arg2,
                                         const char *arg3);

/* ---- Registration (takes effect at the next connection pass) ------------- */

KIV_API int kiv_reg_video_focus_req_cb(kiv_video_focus_req_cb cb);
KIV_API int kiv_reg_video_playback_cb(kiv_video_playback_cb cb);
KIV_API int kiv_reg_audio_focus_req_cb(kiv_audio_focus_req_cb cb);
KIV_API int kiv_reg_audio_playback_cb(kiv_audio_playback_cb cb);
KIV_API int kiv_reg_navi_focus_cb(kiv_navi_focus_cb cb);
KIV_API int kiv_reg_voice_session_notifi_cb(kiv_voice_session_notifi_cb cb);
KIV_API int kiv_reg_battery_notifi_cb(kiv_battery_notifi_cb cb);
KIV_API int kiv_reg_mic_req_cb(kiv_mic_req_cb cb);
KIV_API int kiv_reg_bt_on_Pair_req_cb(kiv_bt_on_Pair_req_cb cb);
KIV_API int kiv_reg_bt_on_auth_result_cb(kiv_bt_on_auth_result_cb cb);
KIV_API int kiv_reg_phone_status_cb(kiv_phone_status_cb cb);
KIV_API int kiv_reg_media_pb_status_cb(kiv_media_pb_status_cb cb);
KIV_API int kiv_reg_media_pb_meta_cb(kiv_media_pb_meta_cb cb);
KIV_API int kiv_reg_navi_status_cb(kiv_navi_status_cb cb);
KIV_API int kiv_reg_navi_next_turn_cb(kiv_navi_next_turn_cb cb);
KIV_API int kiv_reg_navi_next_turn_distance_cb(kiv_navi_next_turn_distance_cb cb);
KIV_API int kiv_reg_sensor_request_cb(kiv_sensor_request_cb cb);
KIV_API int kiv_reg_usb_connect_status_cb(kiv_usb_connect_status_cb cb);
KIV_API int kiv_reg_core_ready_status_cb(kiv_core_ready_status_cb cb);
KIV_API int kiv_reg_video_setup_cb(kiv_core_video_setup_cb cb);
KIV_API int kiv_reg_share_message_cb(kiv_core_share_message_cb cb);
KIV_API int kiv_reg_reserve_for_debug_cb(kiv_reserve_for_debug_cb cb);

/* ---- Connect functions (add one handler to the current proxy) ------------ */

KIV_API void kiv_connect_video_focus_req_cb(kiv_video_focus_req_cb cb);
KIV_API void kiv_connect_video_playback_cb(kiv_video_playback_cb cb);
KIV_API void kiv_connect_audio_focus_req_cb(kiv_audio_focus_req_cb cb);
KIV_API void kiv_connect_audio_playback_cb(kiv_audio_playback_cb cb);
KIV_API void kiv_connect_navi_focus_cb(kiv_navi_focus_cb cb);
KIV_API void kiv_connect_voice_session_notifi_cb(kiv_voice_session_notifi_cb cb);
KIV_API void kiv_connect_battery_notifi_cb(kiv_battery_notifi_cb cb);
KIV_API void kiv_connect_mic_req_cb(kiv_mic_req_cb cb);
KIV_API void kiv_connect_bt_on_pair_req_cb(kiv_bt_on_Pair_req_cb cb);
KIV_API void kiv_connect_bt_on_auth_result_cb(kiv_bt_on_auth_result_cb cb);
KIV_API void kiv_connect_phone_status_cb(kiv_phone_status_cb cb);
KIV_API void kiv_connect_media_pb_status_cb(kiv_media_pb_status_cb cb);
KIV_API void kiv_connect_media_pb_meta_cb(kiv_media_pb_meta_cb cb);
KIV_API void kiv_connect_navi_status_cb(kiv_navi_status_cb cb);
KIV_API void kiv_connect_navi_next_turn_cb(kiv_navi_next_turn_cb cb);
KIV_API void kiv_connect_navi_next_turn_distance_cb(kiv_navi_next_turn_distance_cb cb);
KIV_API void kiv_connect_sensor_request_cb(kiv_sensor_request_cb cb);
KIV_API void kiv_connect_usb_connect_status_cb(kiv_usb_connect_status_cb cb);
KIV_API void kiv_connect_core_ready_status_cb(kiv_core_ready_status_cb cb);
KIV_API void kiv_connect_video_setup_cb(kiv_core_video_setup_cb cb);
KIV_API void kiv_connect_share_message_cb(kiv_core_share_message_cb cb);
KIV_API void kiv_connect_reserve_for_debug_cb(kiv_reserve_for_debug_cb cb);
KIV_API void kiv_connect_dbus_signal(void);

/* Host integration: opt-in settings for hosts with a main loop of their own. Documented in
 * client/attach.cpp. */

/* ---- Host integration (opt-in; without these calls nothing changes) ------ */

KIV_API int kiv_use_private_context(int enable);

KIV_API int kiv_set_request_timeout(int32_t msec);

/**
 * kiv_error:
 * @KIV_ERROR_NONE: no request of this thread has failed yet
 * @KIV_ERROR_NOT_ATTACHED: no attachment: kiv_attach_dbus() has not
 *   succeeded, the bus thread is reconnecting, the bus has gone, or
 *   kiv_shutdown() ended the request
 * @KIV_ERROR_NO_SERVICE: the bus is there, but no service owns com.core.qx
 * @KIV_ERROR_TIMEOUT: the service did not answer within the request timeout
 *   (for kiv_attach_dbus(): the bus or the service; for kiv_shutdown(): the
 *   bus thread did not end in time)
 * @KIV_ERROR_DBUS: the call failed with a D-Bus error; the text is its name
 * @KIV_ERROR_RESULT: the service answered a non-zero kiv_result; see
 *   kiv_last_error_result()
 * @KIV_ERROR_INVALID_INPUT: an argument was refused (a NULL or non-UTF-8
 *   text, a NULL array); nothing was sent
 * @KIV_ERROR_FORKED: the process is a child forked from an attached process
 *   (see kiv_attach_dbus()); nothing was sent
 * @KIV_ERROR_BUS_THREAD: kiv_shutdown() was called on the bus thread
 * @KIV_ERROR_CANCELLED: a non-blocking request was cancelled through its
 *   #GCancellable (blocking requests never fail so)
 *
 * Why a request returned -1. The values are stable.
 */
typedef enum {
  KIV_ERROR_NONE = 0,
  KIV_ERROR_NOT_ATTACHED = 1,
  KIV_ERROR_NO_SERVICE = 2,
  KIV_ERROR_TIMEOUT = 3,
  KIV_ERROR_DBUS = 4,
  KIV_ERROR_RESULT = 5,
  KIV_ERROR_INVALID_INPUT = 6,
  KIV_ERROR_FORKED = 7,
  KIV_ERROR_BUS_THREAD = 8,
  KIV_ERROR_CANCELLED = 9
} kiv_error;

KIV_API kiv_error kiv_last_error(void);

KIV_API const char *kiv_last_error_text(void);

KIV_API int32_t kiv_last_error_result(void);

/**
 * kiv_service_status_cb:
 * @present: 1 when a service owns com.core.qx, 0 when none does (or the bus
 *   has gone)
 *
 * The type of a service-presence callback.
 */
typedef void (*kiv_service_status_cb)(uint8_t present);

KIV_API int kiv_reg_service_status_cb(kiv_service_status_cb cb);

KIV_API int kiv_set_survive_bus_loss(int enable);

KIV_API int kiv_set_bus_address(const char *address);

/* Handlers and non-blocking requests: events with user data on the host's own main context,
 * requests that never block. Documented in client/event-handlers.cpp. */

/* ---- Handlers and non-blocking requests (opt-in) ------------------------ */

/* GIO's GCancellable, by its tag as the prototypes below name it. */
struct _GCancellable;

/**
 * kiv_video_focus_req_handler:
 * @focus: as for #kiv_video_focus_req_cb
 * @reason: as for #kiv_video_focus_req_cb
 * @user_data: the data given to kiv_add_video_focus_req_handler()
 *
 * A handler of the event that #kiv_video_focus_req_cb reports (D-Bus signal `video_focus_req_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_video_focus_req_handler)(int32_t focus, int32_t reason, void *user_data);
/**
 * kiv_video_playback_handler:
 * @status: as for #kiv_video_playback_cb
 * @user_data: the data given to kiv_add_video_playback_handler()
 *
 * A handler of the event that #kiv_video_playback_cb reports (D-Bus signal `video_playback_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_video_playback_handler)(int32_t status, void *user_data);
/**
 * kiv_audio_focus_req_handler:
 * @request: as for #kiv_audio_focus_req_cb
 * @user_data: the data given to kiv_add_audio_focus_req_handler()
 *
 * A handler of the event that #kiv_audio_focus_req_cb reports (D-Bus signal `audio_focus_req_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_audio_focus_req_handler)(int32_t request, void *user_data);
/**
 * kiv_audio_playback_handler:
 * @audioType: as for #kiv_audio_playback_cb
 * @status: as for #kiv_audio_playback_cb
 * @user_data: the data given to kiv_add_audio_playback_handler()
 *
 * A handler of the event that #kiv_audio_playback_cb reports (D-Bus signal `audio_playback_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_audio_playback_handler)(int32_t audioType, int32_t status, void *user_data);
/**
 * kiv_navi_focus_handler:
 * @type: as for #kiv_navi_focus_cb
 * @user_data: the data given to kiv_add_navi_focus_handler()
 *
 * A handler of the event that #kiv_navi_focus_cb reports (D-Bus signal `navi_focus_cb`), with the
 * same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_navi_focus_handler)(int32_t type, void *user_data);
/**
 * kiv_voice_session_notifi_handler:
 * @status: as for #kiv_voice_session_notifi_cb
 * @user_data: the data given to kiv_add_voice_session_notifi_handler()
 *
 * A handler of the event that #kiv_voice_session_notifi_cb reports (D-Bus signal
 * `voice_session_notifi_cb`), with the same arguments. Texts are never %NULL and are valid until
 * the handler returns.
 */
typedef void (*kiv_voice_session_notifi_handler)(int32_t status, void *user_data);
/**
 * kiv_battery_notifi_handler:
 * @batteryLevel: as for #kiv_battery_notifi_cb
 * @timeRemainingS: as for #kiv_battery_notifi_cb
 * @batteryCritical: as for #kiv_battery_notifi_cb
 * @user_data: the data given to kiv_add_battery_notifi_handler()
 *
 * A handler of the event that #kiv_battery_notifi_cb reports (D-Bus signal `battery_notifi_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_battery_notifi_handler)(int32_t batteryLevel, int32_t timeRemainingS,
                                           uint8_t batteryCritical, void *user_data);
/**
 * kiv_mic_req_handler:
 * @open: as for #kiv_mic_req_cb
 * @ancEnabled: as for #kiv_mic_req_cb
 * @ecEnabled: as for #kiv_mic_req_cb
 * @maxUnacked: as for #kiv_mic_req_cb
 * @user_data: the data given to kiv_add_mic_req_handler()
 *
 * A handler of the event that #kiv_mic_req_cb reports (D-Bus signal `mic_req_cb`), with the same
 * arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_mic_req_handler)(uint8_t open, uint8_t ancEnabled, uint8_t ecEnabled,
                                    int32_t maxUnacked, void *user_data);
/**
 * kiv_bt_on_pair_req_handler:
 * @phoneAddress: as for #kiv_bt_on_Pair_req_cb
 * @pairingMethod: as for #kiv_bt_on_Pair_req_cb
 * @user_data: the data given to kiv_add_bt_on_pair_req_handler()
 *
 * A handler of the event that #kiv_bt_on_Pair_req_cb reports (D-Bus signal `bt_on_pair_req_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_bt_on_pair_req_handler)(const char *phoneAddress, int32_t pairingMethod,
                                           void *user_data);
/**
 * kiv_bt_on_auth_result_handler:
 * @status: as for #kiv_bt_on_auth_result_cb
 * @user_data: the data given to kiv_add_bt_on_auth_result_handler()
 *
 * A handler of the event that #kiv_bt_on_auth_result_cb reports (D-Bus signal
 * `bt_on_auth_result_cb`), with the same arguments. Texts are never %NULL and are valid until the
 * handler returns.
 */
typedef void (*kiv_bt_on_auth_result_handler)(int32_t status, void *user_data);
/**
 * kiv_phone_status_handler:
 * @info: the record, as #kiv_phone_status_cb gets it; the library's, valid until the handler
 * returns
 * @user_data: the data given to kiv_add_phone_status_handler()
 *
 * A handler of the event that #kiv_phone_status_cb reports (D-Bus signal `phone_status_cb`), with
 * the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_phone_status_handler)(const kiv_phone_status_info *info, void *user_data);
/**
 * kiv_media_pb_status_handler:
 * @info: the record, as #kiv_media_pb_status_cb gets it; the library's, valid until the handler
 * returns
 * @user_data: the data given to kiv_add_media_pb_status_handler()
 *
 * A handler of the event that #kiv_media_pb_status_cb reports (D-Bus signal `media_pb_status_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_media_pb_status_handler)(const kiv_media_pb_status_info *info, void *user_data);
/**
 * kiv_media_pb_meta_handler:
 * @info: the record, as #kiv_media_pb_meta_cb gets it; the library's, valid until the handler
 * returns
 * @user_data: the data given to kiv_add_media_pb_meta_handler()
 *
 * A handler of the event that #kiv_media_pb_meta_cb reports (D-Bus signal `media_pb_meta_cb`), with
 * the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_media_pb_meta_handler)(const kiv_media_pb_meta_info *info, void *user_data);
/**
 * kiv_navi_status_handler:
 * @naviStatus: as for #kiv_navi_status_cb
 * @user_data: the data given to kiv_add_navi_status_handler()
 *
 * A handler of the event that #kiv_navi_status_cb reports (D-Bus signal `navi_status_cb`), with the
 * same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_navi_status_handler)(int32_t naviStatus, void *user_data);
/**
 * kiv_navi_next_turn_handler:
 * @road: as for #kiv_navi_next_turn_cb
 * @turnSide: as for #kiv_navi_next_turn_cb
 * @event: as for #kiv_navi_next_turn_cb
 * @image: as for #kiv_navi_next_turn_cb
 * @turnAngle: as for #kiv_navi_next_turn_cb
 * @turnNumber: as for #kiv_navi_next_turn_cb
 * @user_data: the data given to kiv_add_navi_next_turn_handler()
 *
 * A handler of the event that #kiv_navi_next_turn_cb reports (D-Bus signal `navi_next_turn_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_navi_next_turn_handler)(const char *road, int32_t turnSide, int32_t event,
                                           const char *image, int32_t turnAngle, int32_t turnNumber,
                                           void *user_data);
/**
 * kiv_navi_next_turn_distance_handler:
 * @distanceMeters: as for #kiv_navi_next_turn_distance_cb
 * @timeSeconds: as for #kiv_navi_next_turn_distance_cb
 * @displayDistanceE3: as for #kiv_navi_next_turn_distance_cb
 * @displayDistanceUnit: as for #kiv_navi_next_turn_distance_cb
 * @user_data: the data given to kiv_add_navi_next_turn_distance_handler()
 *
 * A handler of the event that #kiv_navi_next_turn_distance_cb reports (D-Bus signal
 * `navi_next_turn_distance_cb`), with the same arguments. Texts are never %NULL and are valid until
 * the handler returns.
 */
typedef void (*kiv_navi_next_turn_distance_handler)(int32_t distanceMeters, int32_t timeSeconds,
                                                    int32_t displayDistanceE3,
                                                    int32_t displayDistanceUnit, void *user_data);
/**
 * kiv_sensor_request_handler:
 * @sensorType: as for #kiv_sensor_request_cb
 * @minUpdatePeriod: as for #kiv_sensor_request_cb
 * @user_data: the data given to kiv_add_sensor_request_handler()
 *
 * A handler of the event that #kiv_sensor_request_cb reports (D-Bus signal `sensor_request_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_sensor_request_handler)(int32_t sensorType, int64_t minUpdatePeriod,
                                           void *user_data);
/**
 * kiv_usb_connect_status_handler:
 * @status: as for #kiv_usb_connect_status_cb
 * @user_data: the data given to kiv_add_usb_connect_status_handler()
 *
 * A handler of the event that #kiv_usb_connect_status_cb reports (D-Bus signal
 * `usb_connect_status_cb`), with the same arguments. Texts are never %NULL and are valid until the
 * handler returns.
 */
typedef void (*kiv_usb_connect_status_handler)(int32_t status, void *user_data);
/**
 * kiv_core_ready_status_handler:
 * @status: as for #kiv_core_ready_status_cb
 * @user_data: the data given to kiv_add_core_ready_status_handler()
 *
 * A handler of the event that #kiv_core_ready_status_cb reports (D-Bus signal
 * `core_ready_status_cb`), with the same arguments. Texts are never %NULL and are valid until the
 * handler returns.
 */
typedef void (*kiv_core_ready_status_handler)(int32_t status, void *user_data);
/**
 * kiv_core_video_setup_handler:
 * @status: as for #kiv_core_video_setup_cb
 * @user_data: the data given to kiv_add_core_video_setup_handler()
 *
 * A handler of the event that #kiv_core_video_setup_cb reports (D-Bus signal
 * `core_video_setup_cb`), with the same arguments. Texts are never %NULL and are valid until the
 * handler returns.
 */
typedef void (*kiv_core_video_setup_handler)(int32_t status, void *user_data);
/**
 * kiv_core_share_message_handler:
 * @what: as for #kiv_core_share_message_cb
 * @arg1: as for #kiv_core_share_message_cb
 * @arg2: as for #kiv_core_share_message_cb
 * @user_data: the data given to kiv_add_core_share_message_handler()
 *
 * A handler of the event that #kiv_core_share_message_cb reports (D-Bus signal
 * `core_share_message_cb`), with the same arguments. Texts are never %NULL and are valid until the
 * handler returns.
 */
typedef void (*kiv_core_share_message_handler)(int32_t what, int32_t arg1, int32_t arg2,
                                               void *user_data);
/**
 * kiv_reserve_for_debug_handler:
 * @arg0: as for #kiv_reserve_for_debug_cb
 * @arg1: as for #kiv_reserve_for_debug_cb
 * @arg2: as for #kiv_reserve_for_debug_cb
 * @arg3: as for #kiv_reserve_for_debug_cb
 * @user_data: the data given to kiv_add_reserve_for_debug_handler()
 *
 * A handler of the event that #kiv_reserve_for_debug_cb reports (D-Bus signal
 * `reserve_for_debug_cb`), with the same arguments. Texts are never %NULL and are valid until the
 * handler returns.
 */
typedef void (*kiv_reserve_for_debug_handler)(int32_t arg0, int32_t arg1, int32_t arg2,
                                              const char *arg3, void *user_data);
/**
 * kiv_service_status_handler:
 * @present: as for #kiv_service_status_cb
 * @user_data: the data given to kiv_add_service_status_handler()
 *
 * A handler of the service-presence reports that #kiv_service_status_cb gets.
 */
typedef void (*kiv_service_status_handler)(uint8_t present, void *user_data);

KIV_API guint kiv_add_video_focus_req_handler(kiv_video_focus_req_handler handler, void *user_data,
                                              GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_video_playback_handler(kiv_video_playback_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_audio_focus_req_handler(kiv_audio_focus_req_handler handler, void *user_data,
                                              GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_audio_playback_handler(kiv_audio_playback_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_navi_focus_handler(kiv_navi_focus_handler handler, void *user_data,
                                         GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_voice_session_notifi_handler(kiv_voice_session_notifi_handler handler,
                                                   void *user_data, GDestroyNotify destroy,
                                                   GMainContext *context);
KIV_API guint kiv_add_battery_notifi_handler(kiv_battery_notifi_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_mic_req_handler(kiv_mic_req_handler handler, void *user_data,
                                      GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_bt_on_pair_req_handler(kiv_bt_on_pair_req_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_bt_on_auth_result_handler(kiv_bt_on_auth_result_handler handler,
                                                void *user_data, GDestroyNotify destroy,
                                                GMainContext *context);
KIV_API guint kiv_add_phone_status_handler(kiv_phone_status_handler handler, void *user_data,
                                           GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_media_pb_status_handler(kiv_media_pb_status_handler handler, void *user_data,
                                              GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_media_pb_meta_handler(kiv_media_pb_meta_handler handler, void *user_data,
                                            GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_navi_status_handler(kiv_navi_status_handler handler, void *user_data,
                                          GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_navi_next_turn_handler(kiv_navi_next_turn_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_navi_next_turn_distance_handler(kiv_navi_next_turn_distance_handler handler,
                                                      void *user_data, GDestroyNotify destroy,
                                                      GMainContext *context);
KIV_API guint kiv_add_sensor_request_handler(kiv_sensor_request_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
KIV_API guint kiv_add_usb_connect_status_handler(kiv_usb_connect_status_handler handler,
                                                 void *user_data, GDestroyNotify destroy,
                                                 GMainContext *context);
KIV_API guint kiv_add_core_ready_status_handler(kiv_core_ready_status_handler handler,
                                                void *user_data, GDestroyNotify destroy,
                                                GMainContext *context);
KIV_API guint kiv_add_core_video_setup_handler(kiv_core_video_setup_handler handler,
                                               void *user_data, GDestroyNotify destroy,
                                               GMainContext *context);
KIV_API guint kiv_add_core_share_message_handler(kiv_core_share_message_handler handler,
                                                 void *user_data, GDestroyNotify destroy,
                                                 GMainContext *context);
KIV_API guint kiv_add_reserve_for_debug_handler(kiv_reserve_for_debug_handler handler,
                                                void *user_data, GDestroyNotify destroy,
                                                GMainContext *context);
KIV_API guint kiv_add_service_status_handler(kiv_service_status_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
KIV_API int kiv_remove_handler(guint handler_id);

/**
 * kiv_request_outcome:
 * @result: 0 or -1: what the blocking request would have returned
 * @error: the reason of a -1 (as kiv_last_error() tells it), %KIV_ERROR_NONE for 0
 * @error_text: the reason as kiv_last_error_text() tells it, "none" for 0; valid while
 *   the completion runs
 * @kiv_result: the non-zero kiv_result of a %KIV_ERROR_RESULT, else 0
 *
 * How a non-blocking request ended.
 */
typedef struct kiv_request_outcome {
  int result;
  kiv_error error;
  const char *error_text;
  int32_t kiv_result;
} kiv_request_outcome;

/**
 * kiv_request_done_func:
 * @outcome: how the request ended; valid while the function runs
 * @user_data: the data given with the request
 *
 * The completion of a non-blocking request, run once from the request's context.
 */
typedef void (*kiv_request_done_func)(const kiv_request_outcome *outcome, void *user_data);

KIV_API void kiv_set_video_focus_async(int32_t focus_mode, uint8_t unsolicited,
                                       GMainContext *context, struct _GCancellable *cancellable,
                                       kiv_request_done_func done, void *user_data);
KIV_API void kiv_set_audio_focus_async(int32_t focus_state, uint8_t unsolicited,
                                       GMainContext *context, struct _GCancellable *cancellable,
                                       kiv_request_done_func done, void *user_data);
KIV_API void kiv_send_key_event_async(uint64_t timestamp, uint32_t keycode, uint8_t isDown,
                                      GMainContext *context, struct _GCancellable *cancellable,
                                      kiv_request_done_func done, void *user_data);
KIV_API void kiv_send_key_event_lp_async(uint64_t timestamp, uint32_t keycode,
                                         GMainContext *context, struct _GCancellable *cancellable,
                                         kiv_request_done_func done, void *user_data);
KIV_API void kiv_send_touch_event_async(uint64_t timestamp, int32_t numPointers,
                                        const uint32_t *pointerIds, const uint32_t *x,
                                        const uint32_t *y, int32_t action, int32_t actionIndex,
                                        GMainContext *context, struct _GCancellable *cancellable,
                                        kiv_request_done_func done, void *user_data);
KIV_API void kiv_set_navi_focus_async(int32_t type, GMainContext *context,
                                      struct _GCancellable *cancellable, kiv_request_done_func done,
                                      void *user_data);
KIV_API void kiv_set_call_avail_async(uint8_t callAvailable, GMainContext *context,
                                      struct _GCancellable *cancellable, kiv_request_done_func done,
                                      void *user_data);
KIV_API void kiv_report_location_async(uint64_t timestamp, int32_t latitudeE7, int32_t longitudeE7,
                                       uint8_t hasAccuracy, int32_t accuracyE3, uint8_t hasAltitude,
                                       int32_t altitudeE2, uint8_t hasSpeed, int32_t speedE3,
                                       uint8_t hasBearing, int32_t bearingE6, GMainContext *context,
                                       struct _GCancellable *cancellable,
                                       kiv_request_done_func done, void *user_data);
KIV_API void kiv_report_gps_satellite_async(int32_t numberInUse, uint8_t hasNumberInView,
                                            int32_t numberInView, const int32_t *prns,
                                            const int32_t *snrsE3, const uint8_t *usedInFix,
                                            const int32_t *azimuthsE3, const int32_t *elevationsE3,
                                            GMainContext *context,
                                            struct _GCancellable *cancellable,
                                            kiv_request_done_func done, void *user_data);
KIV_API void kiv_report_speed_async(int32_t speedE3, uint8_t hasCruiseEngaged,
                                    uint8_t cruiseEngaged, uint8_t hasCruiseSetSpeed,
                                    int32_t cruiseSetSpeed, GMainContext *context,
                                    struct _GCancellable *cancellable, kiv_request_done_func done,
                                    void *user_data);
KIV_API void kiv_report_driving_status_async(int32_t drivingStatus, GMainContext *context,
                                             struct _GCancellable *cancellable,
                                             kiv_request_done_func done, void *user_data);
KIV_API void kiv_report_night_mode_async(uint8_t night_mode, GMainContext *context,
                                         struct _GCancellable *cancellable,
                                         kiv_request_done_func done, void *user_data);
KIV_API void kiv_report_sensor_err_async(int32_t sensor_type, int32_t errorType,
                                         GMainContext *context, struct _GCancellable *cancellable,
                                         kiv_request_done_func done, void *user_data);
KIV_API void kiv_set_bt_Info_async(const char *BTAddress, const int32_t *pairingMethod,
                                   int32_t pairingMethodLen, GMainContext *context,
                                   struct _GCancellable *cancellable, kiv_request_done_func done,
                                   void *user_data);
KIV_API void kiv_req_bt_delayed_pair_async(GMainContext *context, struct _GCancellable *cancellable,
                                           kiv_request_done_func done, void *user_data);
KIV_API void kiv_bt_on_ready_for_pair_async(uint8_t alreadyPaired, GMainContext *context,
                                            struct _GCancellable *cancellable,
                                            kiv_request_done_func done, void *user_data);
KIV_API void kiv_send_bt_auth_data_async(const char *authData, int32_t pairingMethod,
                                         GMainContext *context, struct _GCancellable *cancellable,
                                         kiv_request_done_func done, void *user_data);
KIV_API void kiv_report_phone_action_async(const char *caller_number, const char *caller_id,
                                           int32_t action, GMainContext *context,
                                           struct _GCancellable *cancellable,
                                           kiv_request_done_func done, void *user_data);
KIV_API void kiv_report_media_pb_action_async(int32_t action, GMainContext *context,
                                              struct _GCancellable *cancellable,
                                              kiv_request_done_func done, void *user_data);
KIV_API void kiv_set_navi_status_async(uint8_t start, GMainContext *context,
                                       struct _GCancellable *cancellable,
                                       kiv_request_done_func done, void *user_data);
KIV_API void kiv_send_share_message_async(int32_t what, int32_t arg1, int32_t arg2,
                                          GMainContext *context, struct _GCancellable *cancellable,
                                          kiv_request_done_func done, void *user_data);
KIV_API void kiv_reserve_send_for_debug_async(int32_t arg0, int32_t arg1, int32_t arg2,
                                              const char *arg3, GMainContext *context,
                                              struct _GCancellable *cancellable,
                                              kiv_request_done_func done, void *user_data);

#ifdef __cplusplus
}
#endif

#endif /* QXCORE_KIV_H */
