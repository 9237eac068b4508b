/* qxcore client API: attach to the core service, send requests, receive
 * events through registered callbacks.
 *
 * All functions return 0 on success and -1 on failure unless noted.
 * Callbacks run on the library's bus thread; everything they receive
 * (texts, records) is valid only until they return. */

/**
 * SECTION:kiv-trace-lines
 * @title: Trace lines
 * @short_description: what the library writes to standard output
 *
 * Requests and event handlers write one trace line each to the process's
 * standard output (the same stdio stream as the host's printf, with its
 * buffering; nothing is flushed), for example
 * `[QXCore][time:12:00056]\e[0;34m[kiv_set_navi_focus][0042]kiv_set_navi_focus  2 \n\e[0m`:
 * the tag, the monotonic time in seconds and milliseconds, then in blue the
 * function, the source line and the message. Each line is written whole with
 * one write, so lines of different threads never mix.
 *
 * Texts in a line (a Bluetooth address, a caller number, a pairing request's
 * phone address from the service) are written byte for byte, except that
 * each byte that is a C0 control character (0x00 to 0x1F), DEL (0x7F) or
 * part of a sequence that is not well-formed UTF-8 is written as `\xHH`
 * (backslash, x, two lower-case hex digits). A text can therefore neither
 * end a line nor send escape sequences to a terminal. Only the trace shows
 * the escaped form: requests send and callbacks receive the text unchanged.
 *
 * The environment variable `QXCORE_TRACE`, read once when the library writes
 * its first line, changes the output: `off` writes no trace lines, `plain`
 * writes them without the colour escapes (`\e[0;34m`, `\e[0m`). Unset, or
 * any other value, the lines are as shown above.
 */

#ifndef QXCORE_KIV_H
#define QXCORE_KIV_H

#include <stdint.h>
#include <glib.h>

#if defined(QXCORE_BUILDING_LIBRARY)
#define KIV_API __attribute__((visibility("default")))
#else
#define KIV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Attachment ---------------------------------------------------- */

KIV_API int kiv_attach_dbus(void);
KIV_API int kiv_detach_dbus(void);
/* The bus thread's current main loop, or NULL. */
KIV_API extern GMainLoop *loop;

/* ---- Requests -------------------------------------------------------- */
/* Flags (uint8_t): 0 is false, any other value true. */

KIV_API int kiv_set_video_focus(int32_t focus_mode, uint8_t unsolicited);
KIV_API int kiv_set_audio_focus(int32_t focus_state, uint8_t unsolicited);
KIV_API int kiv_send_key_event(uint64_t timestamp, uint32_t keycode, uint8_t isDown);
KIV_API int kiv_send_key_event_lp(uint64_t timestamp, uint32_t keycode);
KIV_API int kiv_send_touch_event(uint64_t timestamp, int32_t numPointers,
                                 const uint32_t *pointerIds, const uint32_t *x,
                                 const uint32_t *y, int32_t action, int32_t actionIndex);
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
KIV_API int kiv_reserve_send_for_debug(int32_t arg0, int32_t arg1, int32_t arg2,
                                       const char *arg3);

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

/* ---- Event records ---------------------------------------------------- */

typedef struct kiv_media_pb_status_info {
  int32_t state;
  const char *media_source;
  uint32_t playback_seconds;
  uint8_t shuffle;
  uint8_t repeat;
  uint8_t repeat_one;
} kiv_media_pb_status_info;

typedef struct kiv_media_pb_meta_info {
  const char *song;
  const char *album;
  const char *artist;
  const char *album_art;
  const char *playlist;
  uint32_t duration_seconds;
  int32_t rating;
} kiv_media_pb_meta_info;

typedef struct kiv_phone_status_entry {
  uint32_t value1;
  char *text1;
  char *text2;
  char *text3;
  uint32_t value2;
  char *text4;
} kiv_phone_status_entry;

typedef struct kiv_phone_status_info {
  kiv_phone_status_entry *entries; /* NULL when entry_count is 0 */
  uint32_t entry_count;
  uint32_t header_value;
} kiv_phone_status_info;

/* ---- Callback types ----------------------------------------------------- */

typedef void (*kiv_video_focus_req_cb)(int32_t focus, int32_t reason);
typedef void (*kiv_video_playback_cb)(int32_t status);
typedef void (*kiv_audio_focus_req_cb)(int32_t request);
typedef void (*kiv_audio_playback_cb)(int32_t audioType, int32_t status);
typedef void (*kiv_navi_focus_cb)(int32_t type);
typedef void (*kiv_voice_session_notifi_cb)(int32_t status);
typedef void (*kiv_battery_notifi_cb)(int32_t batteryLevel, int32_t timeRemainingS,
                                      uint8_t batteryCritical);
typedef void (*kiv_mic_req_cb)(uint8_t open, uint8_t ancEnabled, uint8_t ecEnabled,
                               int32_t maxUnacked);
typedef void (*kiv_bt_on_Pair_req_cb)(const char *phoneAddress, int32_t pairingMethod);
typedef void (*kiv_bt_on_auth_result_cb)(int32_t status);
typedef void (*kiv_phone_status_cb)(kiv_phone_status_info *info);
typedef void (*kiv_media_pb_status_cb)(kiv_media_pb_status_info *info);
typedef void (*kiv_media_pb_meta_cb)(kiv_media_pb_meta_info *info);
typedef void (*kiv_navi_status_cb)(int32_t naviStatus);
typedef void (*kiv_navi_next_turn_cb)(const char *road, int32_t turnSide, int32_t event,
                                      const char *image, int32_t turnAngle, int32_t turnNumber);
typedef void (*kiv_navi_next_turn_distance_cb)(int32_t distanceMeters, int32_t timeSeconds,
                                               int32_t displayDistanceE3,
                                               int32_t displayDistanceUnit);
typedef void (*kiv_sensor_request_cb)(int32_t sensorType, int64_t minUpdatePeriod);
typedef void (*kiv_usb_connect_status_cb)(int32_t status);
typedef void (*kiv_core_ready_status_cb)(int32_t status);
typedef void (*kiv_core_video_setup_cb)(int32_t status);
typedef void (*kiv_core_share_message_cb)(int32_t what, int32_t arg1, int32_t arg2);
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

/* ---- Host integration (opt-in; without these calls nothing changes) ------ */

/**
 * kiv_use_private_context:
 * @enable: non-zero: bus threads started from now on use a main context of
 *   their own; 0: they use the global default main context (the default)
 *
 * Chooses the main context of the bus threads that later kiv_attach_dbus()
 * calls start. With a private context the bus thread creates a
 * #GMainContext, makes it its thread-default context for its whole life
 * (every proxy it creates is bound to it) and runs `loop` on it: every
 * callback runs on the bus thread, and the library never touches the global
 * default main context, which stays the host's (GApplication, Qt, a GTK
 * main loop). A bus thread that is already running keeps its context.
 * Call it before kiv_attach_dbus(); any thread.
 *
 * Returns: 0.
 */
KIV_API int kiv_use_private_context(int enable);

/**
 * kiv_set_request_timeout:
 * @msec: how long a request waits for the service's answer, in
 *   milliseconds (1 to G_MAXINT, G_MAXINT meaning no timeout), or -1 for
 *   GLib's default D-Bus timeout (25 s), the initial setting
 *
 * Sets the timeout of every request: applied to the current proxy at once
 * and to every proxy the bus thread creates later. A request that gets no
 * answer within @msec returns -1 with %KIV_ERROR_TIMEOUT. Any thread.
 *
 * Returns: 0, or -1 (nothing changed) when @msec is 0 or below -1.
 */
KIV_API int kiv_set_request_timeout(int32_t msec);

/**
 * kiv_error:
 * @KIV_ERROR_NONE: no request of this thread has failed yet
 * @KIV_ERROR_NOT_ATTACHED: no attachment: kiv_attach_dbus() has not
 *   succeeded, the bus thread is reconnecting, or the bus has gone
 * @KIV_ERROR_NO_SERVICE: the bus is there, but no service owns com.core.qx
 * @KIV_ERROR_TIMEOUT: the service did not answer within the request timeout
 * @KIV_ERROR_DBUS: the call failed with a D-Bus error; the text is its name
 * @KIV_ERROR_RESULT: the service answered a non-zero kiv_result; see
 *   kiv_last_error_result()
 * @KIV_ERROR_INVALID_INPUT: an argument was refused (a NULL or non-UTF-8
 *   text, a NULL array); nothing was sent
 * @KIV_ERROR_FORKED: the process is a child forked from an attached process
 *   (see kiv_attach_dbus()); nothing was sent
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
  KIV_ERROR_FORKED = 7
} kiv_error;

/**
 * kiv_last_error:
 *
 * The reason of the calling thread's last request that returned -1. A
 * request that succeeds leaves it unchanged, as errno does. Any thread; each
 * thread has its own.
 *
 * Returns: a #kiv_error, %KIV_ERROR_NONE when no request of this thread has
 *   failed.
 */
KIV_API kiv_error kiv_last_error(void);

/**
 * kiv_last_error_text:
 *
 * The reason of the calling thread's last failed request as a short,
 * stable text: "none", "not attached", "no service owns com.core.qx",
 * "timeout", the D-Bus error name (such as "com.core.qx.Error.Failed"),
 * "kiv_result N", "invalid input" or "forked child".
 *
 * Returns: (transfer none): a NUL-terminated UTF-8 text owned by the
 *   library, valid on the calling thread until its next failed request.
 */
KIV_API const char *kiv_last_error_text(void);

/**
 * kiv_last_error_result:
 *
 * The kiv_result the service answered when the calling thread's last
 * failed request failed with %KIV_ERROR_RESULT.
 *
 * Returns: that non-zero kiv_result, or 0 when the last failure had
 *   another reason.
 */
KIV_API int32_t kiv_last_error_result(void);

/**
 * kiv_service_status_cb:
 * @present: 1 when a service owns com.core.qx, 0 when none does (or the bus
 *   has gone)
 *
 * The type of a service-presence callback.
 */
typedef void (*kiv_service_status_cb)(uint8_t present);

/**
 * kiv_reg_service_status_cb:
 * @cb: (nullable): the callback, or NULL for none
 *
 * Registers the service-presence callback. From the next connection pass
 * on, it runs on the bus thread once after each attach (and each reconnect)
 * with the state at that moment, and then each time com.core.qx gains or
 * loses an owner; with kiv_set_survive_bus_loss(), also with 0 when the bus
 * goes away. Like the other registrations it takes effect at the next
 * connection pass. Any thread.
 *
 * Returns: 0.
 */
KIV_API int kiv_reg_service_status_cb(kiv_service_status_cb cb);

/**
 * kiv_set_survive_bus_loss:
 * @enable: non-zero to outlive the session bus, 0 for the default
 *
 * Makes the bus threads started from now on outlive the session bus. Each
 * connection pass then uses a bus connection of its own, with
 * exit-on-close off, so the bus going away does not end the process. When
 * that connection closes, the bus thread releases its proxy, reports the
 * service absent (see kiv_reg_service_status_cb()) and tries to attach
 * again: first after 50 ms, then at intervals that double up to 2 s, until
 * the bus is back; it then wires the callbacks as a fresh connection pass
 * does. Meanwhile requests and kiv_attach_dbus() return -1 at once. Call it
 * before kiv_attach_dbus(); any thread.
 *
 * Returns: 0.
 */
KIV_API int kiv_set_survive_bus_loss(int enable);

#ifdef __cplusplus
}
#endif

#endif /* QXCORE_KIV_H */
