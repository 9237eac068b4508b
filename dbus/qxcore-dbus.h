/* qxcore D-Bus binding: interface com.halvern.QXCore.dbus.
 *
 * QXCoreDbus is the GObject interface type of the D-Bus interface;
 * QXCoreDbusProxy is the client side (a GDBusProxy), QXCoreDbusSkeleton the
 * service side (a GDBusInterfaceSkeleton). Array arguments cross the binding
 * as ready GVariants of type ay, ai, au or ab. */
#ifndef QXCORE_DBUS_H
#define QXCORE_DBUS_H

#include <gio/gio.h>

#if defined(QXCORE_BUILDING_LIBRARY)
#define QXCORE_API __attribute__((visibility("default")))
#else
#define QXCORE_API
#endif

G_BEGIN_DECLS

/**
 * SECTION:qxcore-dbus
 * @title: QXCoreDbus
 * @short_description: the D-Bus interface com.halvern.QXCore.dbus as a GObject interface
 * @include: qxcore-dbus.h
 *
 * The binding of the D-Bus interface `com.halvern.QXCore.dbus`: 22 methods that a head unit
 * calls on the core service and 22 signals that the service emits. The service owns the
 * name `com.core.qx` on the session bus and serves the object `/com/core/qx`.
 *
 * #QXCoreDbus is the GObject interface type that both sides implement: the client proxy
 * #QXCoreDbusProxy and the service skeleton #QXCoreDbusSkeleton. Its object signals are
 * the D-Bus names with every `_` turned into `-`:
 *
 * - one `handle-<method>` signal per method, emitted on a skeleton for each incoming call
 *   with the #GDBusMethodInvocation and the call's arguments (for example
 *   `handle-set-navi-focus`); a handler that returns %TRUE has claimed the call and
 *   answers it with the matching `qxcore_dbus_complete_` function;
 * - one signal per D-Bus signal (for example `mic-req-cb`), emitted on a proxy for each
 *   D-Bus signal received from the service, and on a skeleton by the `qxcore_dbus_emit_`
 *   functions.
 *
 * Argument types: `i` is #gint, `u` #guint, `b` #gboolean, `t` #guint64, `x` #gint64,
 * `s` a UTF-8 string, and the arrays `ay`, `ai`, `au`, `ab` cross the binding as a
 * #GVariant of that type, never as native arrays (set_ai_to_v() and the other array
 * helpers convert plain arrays). The interface has no properties.
 *
 * The binding writes nothing of its own to standard output; invalid arguments (a %NULL or
 * non-UTF-8 string, a variant of the wrong type, an object of the wrong type) give a
 * GLib critical warning and the call does nothing (the `_finish` and `_sync` functions
 * then return %FALSE; a `_sync` call refused for a string or array argument also sets its
 * #GError, %G_IO_ERROR_INVALID_ARGUMENT, so that bindings see the failure). A reply is
 * checked against the method's reply type on any #GDBusProxy, also on one without the
 * interface description: another type fails with %G_IO_ERROR_INVALID_ARGUMENT.
 */

/* ------------------------------------------------------------------ */
/* Interface type                                                      */

#define QXCORE_TYPE_DBUS (qxcore_dbus_get_type())
#define QXCORE_DBUS(o) (G_TYPE_CHECK_INSTANCE_CAST((o), QXCORE_TYPE_DBUS, QXCoreDbus))
#define QXCORE_IS_DBUS(o) (G_TYPE_CHECK_INSTANCE_TYPE((o), QXCORE_TYPE_DBUS))
#define QXCORE_DBUS_GET_IFACE(o) \
  (G_TYPE_INSTANCE_GET_INTERFACE((o), QXCORE_TYPE_DBUS, QXCoreDbusIface))

typedef struct _QXCoreDbus QXCoreDbus;
typedef struct _QXCoreDbusIface QXCoreDbusIface;

/**
 * QXCoreDbus:
 *
 * An object that implements the interface `com.halvern.QXCore.dbus`: a #QXCoreDbusProxy or
 * a #QXCoreDbusSkeleton. The structure is opaque.
 */

/* Method-handler slots, then signal slots, each group in alphabetical order. */
/**
 * QXCoreDbusIface:
 * @parent_iface: the parent interface
 * @handle_bt_on_ready_for_pair: class handler of the `handle-bt-on-ready-for-pair` signal
 * @handle_report_driving_status_data: class handler of the `handle-report-driving-status-
 *   data` signal
 * @handle_report_gps_satellite_data: class handler of the `handle-report-gps-satellite-data`
 *   signal
 * @handle_report_location_data: class handler of the `handle-report-location-data` signal
 * @handle_report_media_pb_action: class handler of the `handle-report-media-pb-action` signal
 * @handle_report_night_mode_data: class handler of the `handle-report-night-mode-data` signal
 * @handle_report_phone_action: class handler of the `handle-report-phone-action` signal
 * @handle_report_sensor_error: class handler of the `handle-report-sensor-error` signal
 * @handle_report_speed_data: class handler of the `handle-report-speed-data` signal
 * @handle_req_bt_delayed_pair: class handler of the `handle-req-bt-delayed-pair` signal
 * @handle_reserve_send_for_debug: class handler of the `handle-reserve-send-for-debug` signal
 * @handle_send_bt_auth_data: class handler of the `handle-send-bt-auth-data` signal
 * @handle_send_key_event: class handler of the `handle-send-key-event` signal
 * @handle_send_key_event_long_press: class handler of the `handle-send-key-event-long-press`
 *   signal
 * @handle_send_share_message: class handler of the `handle-send-share-message` signal
 * @handle_send_touch_event: class handler of the `handle-send-touch-event` signal
 * @handle_set_audio_focus: class handler of the `handle-set-audio-focus` signal
 * @handle_set_bt_info: class handler of the `handle-set-bt-info` signal
 * @handle_set_call_availability: class handler of the `handle-set-call-availability` signal
 * @handle_set_navi_focus: class handler of the `handle-set-navi-focus` signal
 * @handle_set_navi_status: class handler of the `handle-set-navi-status` signal
 * @handle_set_video_focus: class handler of the `handle-set-video-focus` signal
 * @audio_focus_req_cb: class handler of the `audio-focus-req-cb` signal
 * @audio_playback_cb: class handler of the `audio-playback-cb` signal
 * @battery_notifi_cb: class handler of the `battery-notifi-cb` signal
 * @bt_on_auth_result_cb: class handler of the `bt-on-auth-result-cb` signal
 * @bt_on_pair_req_cb: class handler of the `bt-on-pair-req-cb` signal
 * @core_ready_status_cb: class handler of the `core-ready-status-cb` signal
 * @core_share_message_cb: class handler of the `core-share-message-cb` signal
 * @core_video_setup_cb: class handler of the `core-video-setup-cb` signal
 * @media_pb_meta_cb: class handler of the `media-pb-meta-cb` signal
 * @media_pb_status_cb: class handler of the `media-pb-status-cb` signal
 * @mic_req_cb: class handler of the `mic-req-cb` signal
 * @navi_focus_cb: class handler of the `navi-focus-cb` signal
 * @navi_next_turn_cb: class handler of the `navi-next-turn-cb` signal
 * @navi_next_turn_distance_cb: class handler of the `navi-next-turn-distance-cb` signal
 * @navi_status_cb: class handler of the `navi-status-cb` signal
 * @phone_status_cb: class handler of the `phone-status-cb` signal
 * @reserve_for_debug_cb: class handler of the `reserve-for-debug-cb` signal
 * @sensor_request_cb: class handler of the `sensor-request-cb` signal
 * @usb_connect_status_cb: class handler of the `usb-connect-status-cb` signal
 * @video_focus_req_cb: class handler of the `video-focus-req-cb` signal
 * @video_playback_cb: class handler of the `video-playback-cb` signal
 * @voice_session_notifi_cb: class handler of the `voice-session-notifi-cb` signal
 *
 * The virtual table of #QXCoreDbus. The `handle_` slots are the class handlers of the
 * `handle-<method>` signals (empty in both the proxy and the skeleton: a method is served
 * only by connected handlers); the other slots are the class handlers of the signals,
 * which the skeleton fills with the functions that send the D-Bus signal.
 */
struct _QXCoreDbusIface {
  GTypeInterface parent_iface;

  gboolean (*handle_bt_on_ready_for_pair)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                          gboolean arg_alreadyPaired);
  gboolean (*handle_report_driving_status_data)(QXCoreDbus *object,
                                                GDBusMethodInvocation *invocation,
                                                gint arg_drivingStatus);
  gboolean (*handle_report_gps_satellite_data)(
      QXCoreDbus *object, GDBusMethodInvocation *invocation, gint arg_numberInUse,
      gboolean arg_hasNumberInView, gint arg_numberInView, GVariant *arg_prns, GVariant *arg_snrsE3,
      GVariant *arg_usedInFix, GVariant *arg_azimuthsE3, GVariant *arg_elevationsE3);
  gboolean (*handle_report_location_data)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                          guint64 arg_timestamp, gint arg_latitudeE7,
                                          gint arg_longitudeE7, gboolean arg_hasAccuracy,
                                          gint arg_accuracyE3, gboolean arg_hasAltitude,
                                          gint arg_altitudeE2, gboolean arg_hasSpeed,
                                          gint arg_speedE3, gboolean arg_hasBearing,
                                          gint arg_bearingE6);
  gboolean (*handle_report_media_pb_action)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                            gint arg_action);
  gboolean (*handle_report_night_mode_data)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                            gboolean arg_night_mode);
  gboolean (*handle_report_phone_action)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                         const gchar *arg_caller_number, const gchar *arg_caller_id,
                                         gint arg_action);
  gboolean (*handle_report_sensor_error)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                         gint arg_sensor_type, gint arg_errorType);
  gboolean (*handle_report_speed_data)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                       gint arg_speedE3, gboolean arg_hasCruiseEngaged,
                                       gboolean arg_cruiseEngaged, gboolean arg_hasCruiseSetSpeed,
                                       gint arg_cruiseSetSpeed);
  gboolean (*handle_req_bt_delayed_pair)(QXCoreDbus *object, GDBusMethodInvocation *invocation);
  gboolean (*handle_reserve_send_for_debug)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                            gint arg_arg0, gint arg_arg1, gint arg_arg2,
                                            const gchar *arg_arg3);
  gboolean (*handle_send_bt_auth_data)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                       const gchar *arg_authData, gint arg_pairingMethod);
  gboolean (*handle_send_key_event)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                    guint64 arg_timestamp, guint arg_keycode, gboolean arg_isDown);
  gboolean (*handle_send_key_event_long_press)(QXCoreDbus *object,
                                               GDBusMethodInvocation *invocation,
                                               guint64 arg_timestamp, guint arg_keycode);
  gboolean (*handle_send_share_message)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                        gint arg_what, gint arg_arg1, gint arg_arg2);
  gboolean (*handle_send_touch_event)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                      guint64 arg_timestamp, gint arg_numPointers,
                                      GVariant *arg_pointerIds, GVariant *arg_x, GVariant *arg_y,
                                      gint arg_action, gint arg_actionIndex);
  gboolean (*handle_set_audio_focus)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                     gint arg_focus_state, gboolean arg_unsolicited);
  gboolean (*handle_set_bt_info)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                 const gchar *arg_BTAddress, GVariant *arg_pairingMethod,
                                 gint arg_pairingMethodLen);
  gboolean (*handle_set_call_availability)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                           gboolean arg_callAvailable);
  gboolean (*handle_set_navi_focus)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                    gint arg_type);
  gboolean (*handle_set_navi_status)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                     gboolean arg_start);
  gboolean (*handle_set_video_focus)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                     gint arg_focus_mode, gboolean arg_unsolicited);

  void (*audio_focus_req_cb)(QXCoreDbus *object, gint arg_request);
  void (*audio_playback_cb)(QXCoreDbus *object, gint arg_audioType, gint arg_status);
  void (*battery_notifi_cb)(QXCoreDbus *object, gint arg_batteryLevel, gint arg_timeRemainingS,
                            gboolean arg_batteryCritical);
  void (*bt_on_auth_result_cb)(QXCoreDbus *object, gint arg_status);
  void (*bt_on_pair_req_cb)(QXCoreDbus *object, const gchar *arg_phoneAddress,
                            gint arg_pairingMethod);
  void (*core_ready_status_cb)(QXCoreDbus *object, gint arg_status);
  void (*core_share_message_cb)(QXCoreDbus *object, gint arg_what, gint arg_arg1, gint arg_arg2);
  void (*core_video_setup_cb)(QXCoreDbus *object, gint arg_status);
  void (*media_pb_meta_cb)(QXCoreDbus *object, const gchar *arg_song, const gchar *arg_album,
                           const gchar *arg_artist, const gchar *arg_album_art,
                           const gchar *arg_playlist, guint arg_duration_seconds, gint arg_rating);
  void (*media_pb_status_cb)(QXCoreDbus *object, gint arg_state, const gchar *arg_media_source,
                             guint arg_playback_seconds, gboolean arg_shuffle, gboolean arg_repeat,
                             gboolean arg_repeat_one);
  void (*mic_req_cb)(QXCoreDbus *object, gboolean arg_open, gboolean arg_ancEnabled,
                     gboolean arg_ecEnabled, gint arg_maxUnacked);
  void (*navi_focus_cb)(QXCoreDbus *object, gint arg_type);
  void (*navi_next_turn_cb)(QXCoreDbus *object, const gchar *arg_road, gint arg_turnSide,
                            gint arg_event, const gchar *arg_image, gint arg_turnAngle,
                            gint arg_turnNumber);
  void (*navi_next_turn_distance_cb)(QXCoreDbus *object, gint arg_distanceMeters,
                                     gint arg_timeSeconds, gint arg_displayDistanceE3,
                                     gint arg_displayDistanceUnit);
  void (*navi_status_cb)(QXCoreDbus *object, gint arg_naviStatus);
  void (*phone_status_cb)(QXCoreDbus *object, GVariant *arg_status);
  void (*reserve_for_debug_cb)(QXCoreDbus *object, gint arg_arg0, gint arg_arg1, gint arg_arg2,
                               const gchar *arg_arg3);
  void (*sensor_request_cb)(QXCoreDbus *object, gint arg_sensorType, gint64 arg_minUpdatePeriod);
  void (*usb_connect_status_cb)(QXCoreDbus *object, gint arg_status);
  void (*video_focus_req_cb)(QXCoreDbus *object, gint arg_focus, gint arg_reason);
  void (*video_playback_cb)(QXCoreDbus *object, gint arg_status);
  void (*voice_session_notifi_cb)(QXCoreDbus *object, gint arg_status);
};

/**
 * QXCoreDbus::handle-set-video-focus:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_focus_mode: video focus mode requested by the head unit: a code defined by the core
 *   service, passed on unchanged
 * @arg_unsolicited: %TRUE when the head unit changes focus on its own, %FALSE when it
 *   answers a focus request of the service
 *
 * Emitted on a skeleton for each call of the method `set_video_focus` (tells the core
 * service which video focus the head unit takes), where GDBus dispatches the exported
 * object's calls. A handler that serves it answers @invocation exactly once, at once or
 * later, with qxcore_dbus_complete_set_video_focus() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-set-audio-focus:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_focus_state: audio focus state of the head unit: a code defined by the core service,
 *   passed on unchanged
 * @arg_unsolicited: %TRUE when the head unit changes focus on its own, %FALSE when it
 *   answers a focus request of the service
 *
 * Emitted on a skeleton for each call of the method `set_audio_focus` (tells the core
 * service the head unit's audio focus state), where GDBus dispatches the exported object's
 * calls. A handler that serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_set_audio_focus() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-send-key-event:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_keycode: key code (0 to 2^32 - 1), passed on unchanged
 * @arg_isDown: %TRUE for a key press, %FALSE for its release
 *
 * Emitted on a skeleton for each call of the method `send_key_event` (sends a key press or
 * release), where GDBus dispatches the exported object's calls. A handler that serves it
 * answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_send_key_event() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-send-key-event-long-press:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_keycode: key code (0 to 2^32 - 1), passed on unchanged
 *
 * Emitted on a skeleton for each call of the method `send_key_event_long_press` (sends a
 * long press of a key), where GDBus dispatches the exported object's calls. A handler that
 * serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_send_key_event_long_press() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-send-touch-event:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_numPointers: number of pointers in the event, which is also the length the three
 *   arrays should have
 * @arg_pointerIds: a #GVariant of type `au`: the id of each pointer
 * @arg_x: a #GVariant of type `au`: the horizontal position of each pointer, in the
 *   service's touch coordinates
 * @arg_y: a #GVariant of type `au`: the vertical position of each pointer, in the service's
 *   touch coordinates
 * @arg_action: touch action: a code defined by the core service, passed on unchanged
 * @arg_actionIndex: index into the arrays of the pointer that the action concerns
 *
 * Emitted on a skeleton for each call of the method `send_touch_event` (sends a touch event
 * with the positions of its pointers), where GDBus dispatches the exported object's calls. A
 * handler that serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_send_touch_event() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-set-navi-focus:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_type: navigation focus type: a code defined by the core service, passed on unchanged
 *
 * Emitted on a skeleton for each call of the method `set_navi_focus` (tells the core service
 * which navigation focus the head unit takes), where GDBus dispatches the exported object's
 * calls. A handler that serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_set_navi_focus() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-set-call-availability:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_callAvailable: %TRUE when the head unit can take phone calls
 *
 * Emitted on a skeleton for each call of the method `set_call_availability` (tells the core
 * service whether the head unit can take calls), where GDBus dispatches the exported
 * object's calls. A handler that serves it answers @invocation exactly once, at once or
 * later, with qxcore_dbus_complete_set_call_availability() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-report-location-data:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_latitudeE7: latitude in degrees x 10^7 (-900000000 to 900000000)
 * @arg_longitudeE7: longitude in degrees x 10^7 (-1800000000 to 1800000000)
 * @arg_hasAccuracy: %TRUE when @arg_accuracyE3 holds a value
 * @arg_accuracyE3: horizontal accuracy in metres x 10^3
 * @arg_hasAltitude: %TRUE when @arg_altitudeE2 holds a value
 * @arg_altitudeE2: altitude in metres x 10^2
 * @arg_hasSpeed: %TRUE when @arg_speedE3 holds a value
 * @arg_speedE3: speed in metres per second x 10^3
 * @arg_hasBearing: %TRUE when @arg_bearingE6 holds a value
 * @arg_bearingE6: bearing in degrees x 10^6 (0 to 360000000)
 *
 * Emitted on a skeleton for each call of the method `report_location_data` (reports the
 * vehicle's location), where GDBus dispatches the exported object's calls. A handler that
 * serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_report_location_data() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-report-gps-satellite-data:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_numberInUse: number of satellites used in the fix, the length of @arg_prns
 * @arg_hasNumberInView: %TRUE when @arg_numberInView holds a value
 * @arg_numberInView: number of satellites in view, the length of the other four arrays
 * @arg_prns: a #GVariant of type `ai`: the PRN number of each satellite in use
 * @arg_snrsE3: a #GVariant of type `ai`: the signal-to-noise ratio of each satellite in
 *   view, in dB x 10^3
 * @arg_usedInFix: a #GVariant of type `ab`: for each satellite in view, whether it is used
 *   in the fix
 * @arg_azimuthsE3: a #GVariant of type `ai`: the azimuth of each satellite in view, in
 *   degrees x 10^3
 * @arg_elevationsE3: a #GVariant of type `ai`: the elevation of each satellite in view, in
 *   degrees x 10^3
 *
 * Emitted on a skeleton for each call of the method `report_gps_satellite_data` (reports the
 * satellites in use and in view), where GDBus dispatches the exported object's calls. A
 * handler that serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_report_gps_satellite_data() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-report-speed-data:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_speedE3: speed in metres per second x 10^3
 * @arg_hasCruiseEngaged: %TRUE when @arg_cruiseEngaged holds a value
 * @arg_cruiseEngaged: %TRUE when cruise control is engaged
 * @arg_hasCruiseSetSpeed: %TRUE when @arg_cruiseSetSpeed holds a value
 * @arg_cruiseSetSpeed: speed set in the cruise control, passed on unchanged
 *
 * Emitted on a skeleton for each call of the method `report_speed_data` (reports the
 * vehicle's speed and cruise control), where GDBus dispatches the exported object's calls. A
 * handler that serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_report_speed_data() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-report-driving-status-data:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_drivingStatus: driving status: a code defined by the core service, passed on
 *   unchanged
 *
 * Emitted on a skeleton for each call of the method `report_driving_status_data` (reports
 * the driving status), where GDBus dispatches the exported object's calls. A handler that
 * serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_report_driving_status_data() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-report-night-mode-data:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_night_mode: %TRUE for night mode, %FALSE for day mode
 *
 * Emitted on a skeleton for each call of the method `report_night_mode_data` (reports day or
 * night mode), where GDBus dispatches the exported object's calls. A handler that serves it
 * answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_report_night_mode_data() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-report-sensor-error:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_sensor_type: the sensor that failed: a code defined by the core service, passed on
 *   unchanged
 * @arg_errorType: the kind of error: a code defined by the core service, passed on unchanged
 *
 * Emitted on a skeleton for each call of the method `report_sensor_error` (reports a failed
 * vehicle sensor), where GDBus dispatches the exported object's calls. A handler that serves
 * it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_report_sensor_error() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-set-bt-info:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_BTAddress: Bluetooth address of the head unit, a UTF-8 text such as
 *   "F0:99:B6:12:34:56"
 * @arg_pairingMethod: a #GVariant of type `ai`: the pairing methods the head unit supports
 *   (codes defined by the core service)
 * @arg_pairingMethodLen: number of pairing methods, sent as its own argument (normally the
 *   length of @arg_pairingMethod)
 *
 * Emitted on a skeleton for each call of the method `set_bt_info` (gives the core service
 * the head unit's bluetooth address and pairing methods), where GDBus dispatches the
 * exported object's calls. A handler that serves it answers @invocation exactly once, at
 * once or later, with qxcore_dbus_complete_set_bt_info() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-req-bt-delayed-pair:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 *
 * Emitted on a skeleton for each call of the method `req_bt_delayed_pair` (asks the core
 * service to pair later), where GDBus dispatches the exported object's calls. A handler that
 * serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_req_bt_delayed_pair() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-bt-on-ready-for-pair:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_alreadyPaired: %TRUE when the phone is already paired with the head unit
 *
 * Emitted on a skeleton for each call of the method `bt_on_ready_for_pair` (tells the core
 * service that the head unit is ready to pair), where GDBus dispatches the exported object's
 * calls. A handler that serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_bt_on_ready_for_pair() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-send-bt-auth-data:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_authData: the pairing authentication data (a secret: the library never writes it to
 *   its log)
 * @arg_pairingMethod: the pairing method the data belongs to (a code defined by the core
 *   service)
 *
 * Emitted on a skeleton for each call of the method `send_bt_auth_data` (sends the pairing
 * authentication data), where GDBus dispatches the exported object's calls. A handler that
 * serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_send_bt_auth_data() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-report-phone-action:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_caller_number: the number of the caller or callee, UTF-8
 * @arg_caller_id: the name shown for that number, UTF-8
 * @arg_action: phone action: a code defined by the core service, passed on unchanged
 *
 * Emitted on a skeleton for each call of the method `report_phone_action` (reports a phone
 * action of the user (for a call with the given number)), where GDBus dispatches the
 * exported object's calls. A handler that serves it answers @invocation exactly once, at
 * once or later, with qxcore_dbus_complete_report_phone_action() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-report-media-pb-action:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_action: media playback action: a code defined by the core service, passed on
 *   unchanged
 *
 * Emitted on a skeleton for each call of the method `report_media_pb_action` (reports a
 * media playback action of the user), where GDBus dispatches the exported object's calls. A
 * handler that serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_report_media_pb_action() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-set-navi-status:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_start: %TRUE when the head unit's own navigation starts, %FALSE when it stops
 *
 * Emitted on a skeleton for each call of the method `set_navi_status` (tells the core
 * service that the head unit's navigation starts or stops), where GDBus dispatches the
 * exported object's calls. A handler that serves it answers @invocation exactly once, at
 * once or later, with qxcore_dbus_complete_set_navi_status() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-send-share-message:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_what: free-form message kind, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 *
 * Emitted on a skeleton for each call of the method `send_share_message` (sends a free-form
 * message of three integers), where GDBus dispatches the exported object's calls. A handler
 * that serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_send_share_message() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::handle-reserve-send-for-debug:
 * @object: the #QXCoreDbusSkeleton that received the call
 * @invocation: the #GDBusMethodInvocation of the call
 * @arg_arg0: free-form value, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 * @arg_arg3: free-form UTF-8 text, passed on unchanged
 *
 * Emitted on a skeleton for each call of the method `reserve_send_for_debug` (sends a free-
 * form debugging message), where GDBus dispatches the exported object's calls. A handler
 * that serves it answers @invocation exactly once, at once or later, with
 * qxcore_dbus_complete_reserve_send_for_debug() or a D-Bus error
 * (g_dbus_method_invocation_return_error()), and returns %TRUE. The arguments end with the
 * emission: a handler that keeps a variant takes its own reference.
 *
 * Returns: %TRUE when the handler has claimed the call, which ends the emission; %FALSE to
 *   leave it to the next handler. A call that no handler claims is answered with the error
 *   `org.freedesktop.DBus.Error.UnknownMethod`.
 */

/**
 * QXCoreDbus::video-focus-req-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_focus: video focus that the service asks for: a code defined by the core service,
 *   passed on unchanged
 * @arg_reason: why the service asks for it: a code defined by the core service, passed on
 *   unchanged
 *
 * Emitted when the core service asks for a video focus: on a proxy for each D-Bus signal
 * `video_focus_req_cb` from the service, in the thread-default main context of the thread
 * that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_video_focus_req_cb(), where
 * the skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::video-playback-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_status: video playback status: a code defined by the core service, passed on
 *   unchanged
 *
 * Emitted when the video playback status changes: on a proxy for each D-Bus signal
 * `video_playback_cb` from the service, in the thread-default main context of the thread
 * that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_video_playback_cb(), where
 * the skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::audio-focus-req-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_request: audio focus that the service asks for: a code defined by the core service,
 *   passed on unchanged
 *
 * Emitted when the core service asks for an audio focus: on a proxy for each D-Bus signal
 * `audio_focus_req_cb` from the service, in the thread-default main context of the thread
 * that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_audio_focus_req_cb(), where
 * the skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::audio-playback-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_audioType: the audio stream concerned: a code defined by the core service, passed on
 *   unchanged
 * @arg_status: playback status of that stream: a code defined by the core service, passed on
 *   unchanged
 *
 * Emitted when the playback status of an audio stream changes: on a proxy for each D-Bus
 * signal `audio_playback_cb` from the service, in the thread-default main context of the
 * thread that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_audio_playback_cb(),
 * where the skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::navi-focus-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_type: navigation focus type: a code defined by the core service, passed on unchanged
 *
 * Emitted when the core service asks for a navigation focus: on a proxy for each D-Bus
 * signal `navi_focus_cb` from the service, in the thread-default main context of the thread
 * that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_navi_focus_cb(), where the
 * skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::voice-session-notifi-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_status: voice session status: a code defined by the core service, passed on unchanged
 *
 * Emitted when the voice session status changes: on a proxy for each D-Bus signal
 * `voice_session_notifi_cb` from the service, in the thread-default main context of the
 * thread that created the proxy; on any #QXCoreDbus by
 * qxcore_dbus_emit_voice_session_notifi_cb(), where the skeleton's class handler sends the
 * D-Bus signal.
 */

/**
 * QXCoreDbus::battery-notifi-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_batteryLevel: the phone's battery level, as the phone reports it
 * @arg_timeRemainingS: the phone's remaining battery time, in seconds
 * @arg_batteryCritical: %TRUE when the phone's battery is critically low
 *
 * Emitted when the phone reports its battery: on a proxy for each D-Bus signal
 * `battery_notifi_cb` from the service, in the thread-default main context of the thread
 * that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_battery_notifi_cb(), where
 * the skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::mic-req-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_open: %TRUE to open the microphone, %FALSE to close it
 * @arg_ancEnabled: %TRUE when noise cancellation is to be enabled
 * @arg_ecEnabled: %TRUE when echo cancellation is to be enabled
 * @arg_maxUnacked: maximum number of microphone data units the service accepts
 *   unacknowledged
 *
 * Emitted when the core service asks to open or close the microphone: on a proxy for each
 * D-Bus signal `mic_req_cb` from the service, in the thread-default main context of the
 * thread that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_mic_req_cb(), where
 * the skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::bt-on-pair-req-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_phoneAddress: Bluetooth address of the phone, a UTF-8 text
 * @arg_pairingMethod: the pairing method to use (a code defined by the core service)
 *
 * Emitted when a phone asks to pair: on a proxy for each D-Bus signal `bt_on_pair_req_cb`
 * from the service, in the thread-default main context of the thread that created the proxy;
 * on any #QXCoreDbus by qxcore_dbus_emit_bt_on_pair_req_cb(), where the skeleton's class
 * handler sends the D-Bus signal. Strings and variants end with the emission.
 */

/**
 * QXCoreDbus::bt-on-auth-result-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_status: result of the pairing authentication: a code defined by the core service,
 *   passed on unchanged
 *
 * Emitted when the pairing authentication ends: on a proxy for each D-Bus signal
 * `bt_on_auth_result_cb` from the service, in the thread-default main context of the thread
 * that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_bt_on_auth_result_cb(),
 * where the skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::phone-status-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_status: a #GVariant of type `ay`: the phone-status payload (layout in the kiv-events
 *   section)
 *
 * Emitted when the phone status changes: on a proxy for each D-Bus signal `phone_status_cb`
 * from the service, in the thread-default main context of the thread that created the proxy;
 * on any #QXCoreDbus by qxcore_dbus_emit_phone_status_cb(), where the skeleton's class
 * handler sends the D-Bus signal. Strings and variants end with the emission.
 */

/**
 * QXCoreDbus::media-pb-status-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_state: playback state: a code defined by the core service, passed on unchanged
 * @arg_media_source: name of the media source, UTF-8
 * @arg_playback_seconds: playback position in seconds
 * @arg_shuffle: %TRUE when shuffle is on
 * @arg_repeat: %TRUE when repeat is on
 * @arg_repeat_one: %TRUE when repeat-one is on
 *
 * Emitted when the media playback status changes: on a proxy for each D-Bus signal
 * `media_pb_status_cb` from the service, in the thread-default main context of the thread
 * that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_media_pb_status_cb(), where
 * the skeleton's class handler sends the D-Bus signal. Strings and variants end with the
 * emission.
 */

/**
 * QXCoreDbus::media-pb-meta-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_song: song title, UTF-8 (may be empty)
 * @arg_album: album name, UTF-8 (may be empty)
 * @arg_artist: artist name, UTF-8 (may be empty)
 * @arg_album_art: album art reference, UTF-8 (may be empty)
 * @arg_playlist: playlist name, UTF-8 (may be empty)
 * @arg_duration_seconds: duration of the song in seconds
 * @arg_rating: rating of the song: a code defined by the core service, passed on unchanged
 *
 * Emitted when the playing song changes: on a proxy for each D-Bus signal `media_pb_meta_cb`
 * from the service, in the thread-default main context of the thread that created the proxy;
 * on any #QXCoreDbus by qxcore_dbus_emit_media_pb_meta_cb(), where the skeleton's class
 * handler sends the D-Bus signal. Strings and variants end with the emission.
 */

/**
 * QXCoreDbus::navi-status-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_naviStatus: navigation status of the phone: a code defined by the core service,
 *   passed on unchanged
 *
 * Emitted when the phone's navigation status changes: on a proxy for each D-Bus signal
 * `navi_status_cb` from the service, in the thread-default main context of the thread that
 * created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_navi_status_cb(), where the
 * skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::navi-next-turn-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_road: name of the road to turn into, UTF-8
 * @arg_turnSide: side of the turn: a code defined by the core service, passed on unchanged
 * @arg_event: kind of manoeuvre: a code defined by the core service, passed on unchanged
 * @arg_image: turn image data or reference, UTF-8, as sent by the service
 * @arg_turnAngle: turn angle in degrees
 * @arg_turnNumber: exit or turn number
 *
 * Emitted when the next turn of the phone's navigation changes: on a proxy for each D-Bus
 * signal `navi_next_turn_cb` from the service, in the thread-default main context of the
 * thread that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_navi_next_turn_cb(),
 * where the skeleton's class handler sends the D-Bus signal. Strings and variants end with
 * the emission.
 */

/**
 * QXCoreDbus::navi-next-turn-distance-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_distanceMeters: distance to the turn in metres
 * @arg_timeSeconds: time to the turn in seconds
 * @arg_displayDistanceE3: distance to show, x 10^3, in the unit of @arg_displayDistanceUnit
 * @arg_displayDistanceUnit: unit of the distance to show: a code defined by the core
 *   service, passed on unchanged
 *
 * Emitted when the distance to the next turn changes: on a proxy for each D-Bus signal
 * `navi_next_turn_distance_cb` from the service, in the thread-default main context of the
 * thread that created the proxy; on any #QXCoreDbus by
 * qxcore_dbus_emit_navi_next_turn_distance_cb(), where the skeleton's class handler sends
 * the D-Bus signal.
 */

/**
 * QXCoreDbus::sensor-request-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_sensorType: the sensor whose data the service asks for: a code defined by the core
 *   service, passed on unchanged
 * @arg_minUpdatePeriod: minimum update period the service asks for, a 64-bit signed value
 *   passed whole
 *
 * Emitted when the core service asks for vehicle sensor data: on a proxy for each D-Bus
 * signal `sensor_request_cb` from the service, in the thread-default main context of the
 * thread that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_sensor_request_cb(),
 * where the skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::usb-connect-status-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_status: USB connection status of the phone: a code defined by the core service,
 *   passed on unchanged
 *
 * Emitted when the phone's USB connection status changes: on a proxy for each D-Bus signal
 * `usb_connect_status_cb` from the service, in the thread-default main context of the thread
 * that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_usb_connect_status_cb(),
 * where the skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::core-ready-status-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_status: readiness of the core service: a code defined by the core service, passed on
 *   unchanged
 *
 * Emitted when the core service's readiness changes: on a proxy for each D-Bus signal
 * `core_ready_status_cb` from the service, in the thread-default main context of the thread
 * that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_core_ready_status_cb(),
 * where the skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::core-video-setup-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_status: video set-up status: a code defined by the core service, passed on unchanged
 *
 * Emitted when the video set-up status changes: on a proxy for each D-Bus signal
 * `core_video_setup_cb` from the service, in the thread-default main context of the thread
 * that created the proxy; on any #QXCoreDbus by qxcore_dbus_emit_core_video_setup_cb(),
 * where the skeleton's class handler sends the D-Bus signal.
 */

/**
 * QXCoreDbus::core-share-message-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_what: free-form message kind, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 *
 * Emitted when the core service sends a free-form message of three integers: on a proxy for
 * each D-Bus signal `core_share_message_cb` from the service, in the thread-default main
 * context of the thread that created the proxy; on any #QXCoreDbus by
 * qxcore_dbus_emit_core_share_message_cb(), where the skeleton's class handler sends the
 * D-Bus signal.
 */

/**
 * QXCoreDbus::reserve-for-debug-cb:
 * @object: the #QXCoreDbus: a #QXCoreDbusProxy or a #QXCoreDbusSkeleton
 * @arg_arg0: free-form value, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 * @arg_arg3: free-form UTF-8 text, passed on unchanged
 *
 * Emitted when the core service sends a free-form debugging message: on a proxy for each
 * D-Bus signal `reserve_for_debug_cb` from the service, in the thread-default main context
 * of the thread that created the proxy; on any #QXCoreDbus by
 * qxcore_dbus_emit_reserve_for_debug_cb(), where the skeleton's class handler sends the
 * D-Bus signal. Strings and variants end with the emission.
 */

/**
 * qxcore_dbus_get_type:
 *
 * The #GType of the interface #QXCoreDbus (type name "QXCoreDbus", prerequisite
 * #GObject), registered on the first call. May be called from any thread.
 *
 * Returns: the interface type
 */
QXCORE_API GType qxcore_dbus_get_type(void) G_GNUC_CONST;
/**
 * qxcore_dbus_interface_info:
 *
 * The description of `com.halvern.QXCore.dbus`: its 22 methods and 22 signals with their
 * argument names and types, no properties. The same static record on every call. May be
 * called from any thread.
 *
 * Returns: (transfer none): the interface description; never freed, do not free or unref it
 */
QXCORE_API GDBusInterfaceInfo *qxcore_dbus_interface_info(void);
/**
 * QXCORE_DBUS_BUS_NAME:
 *
 * The well-known bus name under which the core service serves the interface: "com.core.qx".
 */
#define QXCORE_DBUS_BUS_NAME "com.core.qx"
/**
 * QXCORE_DBUS_OBJECT_PATH:
 *
 * The object path at which the core service serves the interface: "/com/core/qx".
 */
#define QXCORE_DBUS_OBJECT_PATH "/com/core/qx"
/**
 * qxcore_dbus_arg_is_secret:
 * @member: (nullable): the name of a method or signal of the interface
 * @arg: (nullable): the name of one of its arguments
 *
 * Whether the argument carries a secret (the `authData` of `send_bt_auth_data`, a Bluetooth
 * pairing secret) that a tool must never show, log or store: only its type and length. May
 * be called from any thread.
 *
 * Returns: %TRUE for a secret argument; %FALSE otherwise, also for %NULL or unknown names
 */
QXCORE_API gboolean qxcore_dbus_arg_is_secret(const gchar *member, const gchar *arg);
/**
 * qxcore_dbus_arg_get_count:
 * @member: (nullable): the name of a method or signal of the interface
 * @arg: (nullable): the name of one of its array arguments
 *
 * The argument that gives the number of elements of an array sent beside a separate count,
 * such as `numPointers` for the `pointerIds`, `x` and `y` of `send_touch_event`. May be called
 * from any thread.
 *
 * Returns: (nullable): the count argument's name (static, never freed), or %NULL when the
 *   argument has no separate count, and for %NULL or unknown names
 */
QXCORE_API const gchar *qxcore_dbus_arg_get_count(const gchar *member, const gchar *arg);
/**
 * qxcore_dbus_phone_status_decode:
 * @payload: (nullable): the `ay` argument of the signal `phone_status_cb`, as the object
 *   signal #QXCoreDbus::phone-status-cb gives it
 * @header_value: (out) (optional): where to store the header's value, bit for bit
 * @error: return location for a #GError, or %NULL
 *
 * Decodes the phone-status payload as the `kiv_` callback #kiv_phone_status_cb receives it:
 * the same layout, the same texts (each up to its first NUL, all 257 bytes when it has
 * none) and the same refusals, for hosts that read the signal through the binding, such as
 * Python through the typelib. Each entry is a dictionary `a{sv}` of its six fields in payload
 * order: `value1` and `value2` (`u`), `text1` to `text4` (`s`, or `ay` for a text that is
 * not valid UTF-8, its bytes unchanged without the NUL). From Python,
 * `entries, header = QXCore.Dbus.phone_status_decode(status)`, and `entries.unpack()` is
 * a list of dicts (a text that is not UTF-8 as a list of byte values). May be called from
 * any thread.
 *
 * Returns: (transfer full) (nullable): a new #GVariant of type `aa{sv}` with the entries;
 *   %NULL with @error set (%G_IO_ERROR_INVALID_ARGUMENT) for a @payload that is %NULL or not
 *   of type `ay`, and (%G_IO_ERROR_INVALID_DATA) for a payload the `kiv_` path does not
 *   deliver: fewer than 12 bytes, a total length of 0, larger than the payload or smaller
 *   than its entries need
 */
QXCORE_API GVariant *qxcore_dbus_phone_status_decode(GVariant *payload, guint32 *header_value,
                                                     GError **error);
/**
 * qxcore_dbus_override_properties:
 * @klass: the class structure of a #GObject type that implements #QXCoreDbus
 * @property_id_begin: the first property id that is free in @klass
 *
 * Overrides the interface's properties in @klass. The interface has none, so nothing is
 * installed.
 *
 * Returns: the last property id used: @property_id_begin - 1
 */
QXCORE_API guint qxcore_dbus_override_properties(GObjectClass *klass, guint property_id_begin);

/**
 * SECTION:qxcore-dbus-calls
 * @title: Method calls
 * @short_description: calling the core service's methods through a proxy
 * @include: qxcore-dbus.h
 *
 * Three functions per method `m` of the interface, 66 in all:
 * `qxcore_dbus_call_<m>()` starts the call and returns at once,
 * `qxcore_dbus_call_<m>_finish()` completes it in the callback, and
 * `qxcore_dbus_call_<m>_sync()` blocks until the reply. All take a #QXCoreDbusProxy.
 *
 * Eleven methods reply `kiv_result` "(i)", a result code of the service (0 for success);
 * the others reply "()". The functions return %TRUE when the service answered with a
 * reply of the declared type; the value of `kiv_result` is not judged here. A reply of
 * another type is a failure (the proxy checks it against the interface description).
 * Every call uses GLib's default D-Bus timeout.
 *
 * Scalars and strings are copied into the message; a #GVariant argument goes in as it is:
 * a floating one (as set_au_to_v() and the other helpers return) is consumed, one the
 * caller owns gains a reference and stays the caller's.
 */

/* ------------------------------------------------------------------ */
/* Method calls (client side). The _sync and _finish functions return  */
/* TRUE when the service answered with a reply of the declared type;   */
/* out locations are written only then. The proxy may be any           */
/* GDBusProxy for the interface; anything else (NULL included) is      */
/* refused with GLib's warning and no message is sent.                 */

/**
 * qxcore_dbus_call_set_video_focus:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_focus_mode: video focus mode requested by the head unit: a code defined by the core
 *   service, passed on unchanged
 * @arg_unsolicited: %TRUE when the head unit changes focus on its own, %FALSE when it
 *   answers a focus request of the service
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Tells the core service which video focus the head unit takes. Calls the method
 * `set_video_focus` `(ib)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_set_video_focus_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_set_video_focus(QXCoreDbus *proxy, gint arg_focus_mode,
                                                 gboolean arg_unsolicited,
                                                 GCancellable *cancellable,
                                                 GAsyncReadyCallback callback, gpointer user_data);
/**
 * qxcore_dbus_call_set_video_focus_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_set_video_focus()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_set_video_focus(), on the thread that runs
 * its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_set_video_focus_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                            GError **error);
/**
 * qxcore_dbus_call_set_video_focus_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_focus_mode: video focus mode requested by the head unit: a code defined by the core
 *   service, passed on unchanged
 * @arg_unsolicited: %TRUE when the head unit changes focus on its own, %FALSE when it
 *   answers a focus request of the service
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Tells the core service which video focus the head unit takes. Calls the method
 * `set_video_focus` `(ib)` of the core service and blocks the calling thread until the reply
 * "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_set_video_focus_sync(QXCoreDbus *proxy, gint arg_focus_mode,
                                                          gboolean arg_unsolicited,
                                                          GCancellable *cancellable,
                                                          GError **error);

/**
 * qxcore_dbus_call_set_audio_focus:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_focus_state: audio focus state of the head unit: a code defined by the core service,
 *   passed on unchanged
 * @arg_unsolicited: %TRUE when the head unit changes focus on its own, %FALSE when it
 *   answers a focus request of the service
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Tells the core service the head unit's audio focus state. Calls the method
 * `set_audio_focus` `(ib)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_set_audio_focus_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_set_audio_focus(QXCoreDbus *proxy, gint arg_focus_state,
                                                 gboolean arg_unsolicited,
                                                 GCancellable *cancellable,
                                                 GAsyncReadyCallback callback, gpointer user_data);
/**
 * qxcore_dbus_call_set_audio_focus_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_set_audio_focus()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_set_audio_focus(), on the thread that runs
 * its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_set_audio_focus_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                            GError **error);
/**
 * qxcore_dbus_call_set_audio_focus_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_focus_state: audio focus state of the head unit: a code defined by the core service,
 *   passed on unchanged
 * @arg_unsolicited: %TRUE when the head unit changes focus on its own, %FALSE when it
 *   answers a focus request of the service
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Tells the core service the head unit's audio focus state. Calls the method
 * `set_audio_focus` `(ib)` of the core service and blocks the calling thread until the reply
 * "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_set_audio_focus_sync(QXCoreDbus *proxy, gint arg_focus_state,
                                                          gboolean arg_unsolicited,
                                                          GCancellable *cancellable,
                                                          GError **error);

/**
 * qxcore_dbus_call_send_key_event:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_keycode: key code (0 to 2^32 - 1), passed on unchanged
 * @arg_isDown: %TRUE for a key press, %FALSE for its release
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Sends a key press or release. Calls the method `send_key_event` `(tub)` of the core
 * service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_send_key_event_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_send_key_event(QXCoreDbus *proxy, guint64 arg_timestamp,
                                                guint arg_keycode, gboolean arg_isDown,
                                                GCancellable *cancellable,
                                                GAsyncReadyCallback callback, gpointer user_data);
/**
 * qxcore_dbus_call_send_key_event_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_send_key_event()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_send_key_event(), on the thread that runs
 * its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
QXCORE_API gboolean qxcore_dbus_call_send_key_event_finish(QXCoreDbus *proxy, gint *out_kiv_result,
                                                           GAsyncResult *res, GError **error);
/**
 * qxcore_dbus_call_send_key_event_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_keycode: key code (0 to 2^32 - 1), passed on unchanged
 * @arg_isDown: %TRUE for a key press, %FALSE for its release
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Sends a key press or release. Calls the method `send_key_event` `(tub)` of the core
 * service and blocks the calling thread until the reply "(i)" carrying `kiv_result`, an
 * error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_send_key_event_sync(QXCoreDbus *proxy, guint64 arg_timestamp,
                                                         guint arg_keycode, gboolean arg_isDown,
                                                         gint *out_kiv_result,
                                                         GCancellable *cancellable, GError **error);

/**
 * qxcore_dbus_call_send_key_event_long_press:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_keycode: key code (0 to 2^32 - 1), passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Sends a long press of a key. Calls the method `send_key_event_long_press` `(tu)` of the
 * core service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_send_key_event_long_press_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_send_key_event_long_press(QXCoreDbus *proxy, guint64 arg_timestamp,
                                                           guint arg_keycode,
                                                           GCancellable *cancellable,
                                                           GAsyncReadyCallback callback,
                                                           gpointer user_data);
/**
 * qxcore_dbus_call_send_key_event_long_press_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of
 *   qxcore_dbus_call_send_key_event_long_press()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_send_key_event_long_press(), on the thread
 * that runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
QXCORE_API gboolean qxcore_dbus_call_send_key_event_long_press_finish(QXCoreDbus *proxy,
                                                                      gint *out_kiv_result,
                                                                      GAsyncResult *res,
                                                                      GError **error);
/**
 * qxcore_dbus_call_send_key_event_long_press_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_keycode: key code (0 to 2^32 - 1), passed on unchanged
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Sends a long press of a key. Calls the method `send_key_event_long_press` `(tu)` of the
 * core service and blocks the calling thread until the reply "(i)" carrying `kiv_result`, an
 * error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_send_key_event_long_press_sync(
    QXCoreDbus *proxy, guint64 arg_timestamp, guint arg_keycode, gint *out_kiv_result,
    GCancellable *cancellable, GError **error);

/**
 * qxcore_dbus_call_send_touch_event:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_numPointers: number of pointers in the event, which is also the length the three
 *   arrays should have
 * @arg_pointerIds: a #GVariant of type `au`: the id of each pointer
 * @arg_x: a #GVariant of type `au`: the horizontal position of each pointer, in the
 *   service's touch coordinates
 * @arg_y: a #GVariant of type `au`: the vertical position of each pointer, in the service's
 *   touch coordinates
 * @arg_action: touch action: a code defined by the core service, passed on unchanged
 * @arg_actionIndex: index into the arrays of the pointer that the action concerns
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Sends a touch event with the positions of its pointers. Calls the method
 * `send_touch_event` `(tiauauauii)` of the core service without waiting for the reply "(i)"
 * carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_send_touch_event_finish(). String arguments must be valid UTF-8 and array
 * variants of exactly the type given; they stay the caller's (a floating variant is
 * consumed). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_send_touch_event(QXCoreDbus *proxy, guint64 arg_timestamp,
                                                  gint arg_numPointers, GVariant *arg_pointerIds,
                                                  GVariant *arg_x, GVariant *arg_y, gint arg_action,
                                                  gint arg_actionIndex, GCancellable *cancellable,
                                                  GAsyncReadyCallback callback, gpointer user_data);
/**
 * qxcore_dbus_call_send_touch_event_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_send_touch_event()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_send_touch_event(), on the thread that runs
 * its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
QXCORE_API gboolean qxcore_dbus_call_send_touch_event_finish(QXCoreDbus *proxy,
                                                             gint *out_kiv_result,
                                                             GAsyncResult *res, GError **error);
/**
 * qxcore_dbus_call_send_touch_event_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_numPointers: number of pointers in the event, which is also the length the three
 *   arrays should have
 * @arg_pointerIds: a #GVariant of type `au`: the id of each pointer
 * @arg_x: a #GVariant of type `au`: the horizontal position of each pointer, in the
 *   service's touch coordinates
 * @arg_y: a #GVariant of type `au`: the vertical position of each pointer, in the service's
 *   touch coordinates
 * @arg_action: touch action: a code defined by the core service, passed on unchanged
 * @arg_actionIndex: index into the arrays of the pointer that the action concerns
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Sends a touch event with the positions of its pointers. Calls the method
 * `send_touch_event` `(tiauauauii)` of the core service and blocks the calling thread until
 * the reply "(i)" carrying `kiv_result`, an error or the proxy's default timeout (GLib's
 * D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 * String arguments must be valid UTF-8 and array variants of exactly the type given; they
 * stay the caller's (a floating variant is consumed).
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_send_touch_event_sync(
    QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_numPointers, GVariant *arg_pointerIds,
    GVariant *arg_x, GVariant *arg_y, gint arg_action, gint arg_actionIndex, gint *out_kiv_result,
    GCancellable *cancellable, GError **error);

/**
 * qxcore_dbus_call_set_navi_focus:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_type: navigation focus type: a code defined by the core service, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Tells the core service which navigation focus the head unit takes. Calls the method
 * `set_navi_focus` `(i)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_set_navi_focus_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_set_navi_focus(QXCoreDbus *proxy, gint arg_type,
                                                GCancellable *cancellable,
                                                GAsyncReadyCallback callback, gpointer user_data);
/**
 * qxcore_dbus_call_set_navi_focus_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_set_navi_focus()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_set_navi_focus(), on the thread that runs
 * its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_set_navi_focus_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                           GError **error);
/**
 * qxcore_dbus_call_set_navi_focus_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_type: navigation focus type: a code defined by the core service, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Tells the core service which navigation focus the head unit takes. Calls the method
 * `set_navi_focus` `(i)` of the core service and blocks the calling thread until the reply
 * "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_set_navi_focus_sync(QXCoreDbus *proxy, gint arg_type,
                                                         GCancellable *cancellable, GError **error);

/**
 * qxcore_dbus_call_set_call_availability:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_callAvailable: %TRUE when the head unit can take phone calls
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Tells the core service whether the head unit can take calls. Calls the method
 * `set_call_availability` `(b)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_set_call_availability_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_set_call_availability(QXCoreDbus *proxy,
                                                       gboolean arg_callAvailable,
                                                       GCancellable *cancellable,
                                                       GAsyncReadyCallback callback,
                                                       gpointer user_data);
/**
 * qxcore_dbus_call_set_call_availability_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_set_call_availability()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_set_call_availability(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_set_call_availability_finish(QXCoreDbus *proxy,
                                                                  GAsyncResult *res,
                                                                  GError **error);
/**
 * qxcore_dbus_call_set_call_availability_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_callAvailable: %TRUE when the head unit can take phone calls
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Tells the core service whether the head unit can take calls. Calls the method
 * `set_call_availability` `(b)` of the core service and blocks the calling thread until the
 * reply "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_set_call_availability_sync(QXCoreDbus *proxy,
                                                                gboolean arg_callAvailable,
                                                                GCancellable *cancellable,
                                                                GError **error);

/**
 * qxcore_dbus_call_report_location_data:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_latitudeE7: latitude in degrees x 10^7 (-900000000 to 900000000)
 * @arg_longitudeE7: longitude in degrees x 10^7 (-1800000000 to 1800000000)
 * @arg_hasAccuracy: %TRUE when @arg_accuracyE3 holds a value
 * @arg_accuracyE3: horizontal accuracy in metres x 10^3
 * @arg_hasAltitude: %TRUE when @arg_altitudeE2 holds a value
 * @arg_altitudeE2: altitude in metres x 10^2
 * @arg_hasSpeed: %TRUE when @arg_speedE3 holds a value
 * @arg_speedE3: speed in metres per second x 10^3
 * @arg_hasBearing: %TRUE when @arg_bearingE6 holds a value
 * @arg_bearingE6: bearing in degrees x 10^6 (0 to 360000000)
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports the vehicle's location. Calls the method `report_location_data` `(tiibibibibi)` of
 * the core service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_location_data_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_report_location_data(
    QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_latitudeE7, gint arg_longitudeE7,
    gboolean arg_hasAccuracy, gint arg_accuracyE3, gboolean arg_hasAltitude, gint arg_altitudeE2,
    gboolean arg_hasSpeed, gint arg_speedE3, gboolean arg_hasBearing, gint arg_bearingE6,
    GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data);
/**
 * qxcore_dbus_call_report_location_data_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_report_location_data()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_location_data(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_location_data_finish(QXCoreDbus *proxy,
                                                                 gint *out_kiv_result,
                                                                 GAsyncResult *res, GError **error);
/**
 * qxcore_dbus_call_report_location_data_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_latitudeE7: latitude in degrees x 10^7 (-900000000 to 900000000)
 * @arg_longitudeE7: longitude in degrees x 10^7 (-1800000000 to 1800000000)
 * @arg_hasAccuracy: %TRUE when @arg_accuracyE3 holds a value
 * @arg_accuracyE3: horizontal accuracy in metres x 10^3
 * @arg_hasAltitude: %TRUE when @arg_altitudeE2 holds a value
 * @arg_altitudeE2: altitude in metres x 10^2
 * @arg_hasSpeed: %TRUE when @arg_speedE3 holds a value
 * @arg_speedE3: speed in metres per second x 10^3
 * @arg_hasBearing: %TRUE when @arg_bearingE6 holds a value
 * @arg_bearingE6: bearing in degrees x 10^6 (0 to 360000000)
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports the vehicle's location. Calls the method `report_location_data` `(tiibibibibi)` of
 * the core service and blocks the calling thread until the reply "(i)" carrying
 * `kiv_result`, an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_location_data_sync(
    QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_latitudeE7, gint arg_longitudeE7,
    gboolean arg_hasAccuracy, gint arg_accuracyE3, gboolean arg_hasAltitude, gint arg_altitudeE2,
    gboolean arg_hasSpeed, gint arg_speedE3, gboolean arg_hasBearing, gint arg_bearingE6,
    gint *out_kiv_result, GCancellable *cancellable, GError **error);

/**
 * qxcore_dbus_call_report_gps_satellite_data:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_numberInUse: number of satellites used in the fix, the length of @arg_prns
 * @arg_hasNumberInView: %TRUE when @arg_numberInView holds a value
 * @arg_numberInView: number of satellites in view, the length of the other four arrays
 * @arg_prns: a #GVariant of type `ai`: the PRN number of each satellite in use
 * @arg_snrsE3: a #GVariant of type `ai`: the signal-to-noise ratio of each satellite in
 *   view, in dB x 10^3
 * @arg_usedInFix: a #GVariant of type `ab`: for each satellite in view, whether it is used
 *   in the fix
 * @arg_azimuthsE3: a #GVariant of type `ai`: the azimuth of each satellite in view, in
 *   degrees x 10^3
 * @arg_elevationsE3: a #GVariant of type `ai`: the elevation of each satellite in view, in
 *   degrees x 10^3
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports the satellites in use and in view. Calls the method `report_gps_satellite_data`
 * `(ibiaiaiabaiai)` of the core service without waiting for the reply "(i)" carrying
 * `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_gps_satellite_data_finish(). String arguments must be valid UTF-8
 * and array variants of exactly the type given; they stay the caller's (a floating variant
 * is consumed). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_report_gps_satellite_data(
    QXCoreDbus *proxy, gint arg_numberInUse, gboolean arg_hasNumberInView, gint arg_numberInView,
    GVariant *arg_prns, GVariant *arg_snrsE3, GVariant *arg_usedInFix, GVariant *arg_azimuthsE3,
    GVariant *arg_elevationsE3, GCancellable *cancellable, GAsyncReadyCallback callback,
    gpointer user_data);
/**
 * qxcore_dbus_call_report_gps_satellite_data_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of
 *   qxcore_dbus_call_report_gps_satellite_data()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_gps_satellite_data(), on the thread
 * that runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_gps_satellite_data_finish(QXCoreDbus *proxy,
                                                                      gint *out_kiv_result,
                                                                      GAsyncResult *res,
                                                                      GError **error);
/**
 * qxcore_dbus_call_report_gps_satellite_data_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_numberInUse: number of satellites used in the fix, the length of @arg_prns
 * @arg_hasNumberInView: %TRUE when @arg_numberInView holds a value
 * @arg_numberInView: number of satellites in view, the length of the other four arrays
 * @arg_prns: a #GVariant of type `ai`: the PRN number of each satellite in use
 * @arg_snrsE3: a #GVariant of type `ai`: the signal-to-noise ratio of each satellite in
 *   view, in dB x 10^3
 * @arg_usedInFix: a #GVariant of type `ab`: for each satellite in view, whether it is used
 *   in the fix
 * @arg_azimuthsE3: a #GVariant of type `ai`: the azimuth of each satellite in view, in
 *   degrees x 10^3
 * @arg_elevationsE3: a #GVariant of type `ai`: the elevation of each satellite in view, in
 *   degrees x 10^3
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports the satellites in use and in view. Calls the method `report_gps_satellite_data`
 * `(ibiaiaiabaiai)` of the core service and blocks the calling thread until the reply "(i)"
 * carrying `kiv_result`, an error or the proxy's default timeout (GLib's D-Bus default, 25
 * s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 * String arguments must be valid UTF-8 and array variants of exactly the type given; they
 * stay the caller's (a floating variant is consumed).
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_gps_satellite_data_sync(
    QXCoreDbus *proxy, gint arg_numberInUse, gboolean arg_hasNumberInView, gint arg_numberInView,
    GVariant *arg_prns, GVariant *arg_snrsE3, GVariant *arg_usedInFix, GVariant *arg_azimuthsE3,
    GVariant *arg_elevationsE3, gint *out_kiv_result, GCancellable *cancellable, GError **error);

/**
 * qxcore_dbus_call_report_speed_data:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_speedE3: speed in metres per second x 10^3
 * @arg_hasCruiseEngaged: %TRUE when @arg_cruiseEngaged holds a value
 * @arg_cruiseEngaged: %TRUE when cruise control is engaged
 * @arg_hasCruiseSetSpeed: %TRUE when @arg_cruiseSetSpeed holds a value
 * @arg_cruiseSetSpeed: speed set in the cruise control, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports the vehicle's speed and cruise control. Calls the method `report_speed_data`
 * `(ibbbi)` of the core service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_speed_data_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_report_speed_data(
    QXCoreDbus *proxy, gint arg_speedE3, gboolean arg_hasCruiseEngaged, gboolean arg_cruiseEngaged,
    gboolean arg_hasCruiseSetSpeed, gint arg_cruiseSetSpeed, GCancellable *cancellable,
    GAsyncReadyCallback callback, gpointer user_data);
/**
 * qxcore_dbus_call_report_speed_data_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_report_speed_data()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_speed_data(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_speed_data_finish(QXCoreDbus *proxy,
                                                              gint *out_kiv_result,
                                                              GAsyncResult *res, GError **error);
/**
 * qxcore_dbus_call_report_speed_data_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_speedE3: speed in metres per second x 10^3
 * @arg_hasCruiseEngaged: %TRUE when @arg_cruiseEngaged holds a value
 * @arg_cruiseEngaged: %TRUE when cruise control is engaged
 * @arg_hasCruiseSetSpeed: %TRUE when @arg_cruiseSetSpeed holds a value
 * @arg_cruiseSetSpeed: speed set in the cruise control, passed on unchanged
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports the vehicle's speed and cruise control. Calls the method `report_speed_data`
 * `(ibbbi)` of the core service and blocks the calling thread until the reply "(i)" carrying
 * `kiv_result`, an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_speed_data_sync(
    QXCoreDbus *proxy, gint arg_speedE3, gboolean arg_hasCruiseEngaged, gboolean arg_cruiseEngaged,
    gboolean arg_hasCruiseSetSpeed, gint arg_cruiseSetSpeed, gint *out_kiv_result,
    GCancellable *cancellable, GError **error);

/**
 * qxcore_dbus_call_report_driving_status_data:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_drivingStatus: driving status: a code defined by the core service, passed on
 *   unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports the driving status. Calls the method `report_driving_status_data` `(i)` of the
 * core service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_driving_status_data_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_report_driving_status_data(QXCoreDbus *proxy,
                                                            gint arg_drivingStatus,
                                                            GCancellable *cancellable,
                                                            GAsyncReadyCallback callback,
                                                            gpointer user_data);
/**
 * qxcore_dbus_call_report_driving_status_data_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of
 *   qxcore_dbus_call_report_driving_status_data()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_driving_status_data(), on the thread
 * that runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_driving_status_data_finish(QXCoreDbus *proxy,
                                                                       gint *out_kiv_result,
                                                                       GAsyncResult *res,
                                                                       GError **error);
/**
 * qxcore_dbus_call_report_driving_status_data_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_drivingStatus: driving status: a code defined by the core service, passed on
 *   unchanged
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports the driving status. Calls the method `report_driving_status_data` `(i)` of the
 * core service and blocks the calling thread until the reply "(i)" carrying `kiv_result`, an
 * error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_driving_status_data_sync(QXCoreDbus *proxy,
                                                                     gint arg_drivingStatus,
                                                                     gint *out_kiv_result,
                                                                     GCancellable *cancellable,
                                                                     GError **error);

/**
 * qxcore_dbus_call_report_night_mode_data:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_night_mode: %TRUE for night mode, %FALSE for day mode
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports day or night mode. Calls the method `report_night_mode_data` `(b)` of the core
 * service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_night_mode_data_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_report_night_mode_data(QXCoreDbus *proxy, gboolean arg_night_mode,
                                                        GCancellable *cancellable,
                                                        GAsyncReadyCallback callback,
                                                        gpointer user_data);
/**
 * qxcore_dbus_call_report_night_mode_data_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of
 *   qxcore_dbus_call_report_night_mode_data()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_night_mode_data(), on the thread
 * that runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_night_mode_data_finish(QXCoreDbus *proxy,
                                                                   gint *out_kiv_result,
                                                                   GAsyncResult *res,
                                                                   GError **error);
/**
 * qxcore_dbus_call_report_night_mode_data_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_night_mode: %TRUE for night mode, %FALSE for day mode
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports day or night mode. Calls the method `report_night_mode_data` `(b)` of the core
 * service and blocks the calling thread until the reply "(i)" carrying `kiv_result`, an
 * error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_night_mode_data_sync(QXCoreDbus *proxy,
                                                                 gboolean arg_night_mode,
                                                                 gint *out_kiv_result,
                                                                 GCancellable *cancellable,
                                                                 GError **error);

/**
 * qxcore_dbus_call_report_sensor_error:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_sensor_type: the sensor that failed: a code defined by the core service, passed on
 *   unchanged
 * @arg_errorType: the kind of error: a code defined by the core service, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports a failed vehicle sensor. Calls the method `report_sensor_error` `(ii)` of the core
 * service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_sensor_error_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_report_sensor_error(QXCoreDbus *proxy, gint arg_sensor_type,
                                                     gint arg_errorType, GCancellable *cancellable,
                                                     GAsyncReadyCallback callback,
                                                     gpointer user_data);
/**
 * qxcore_dbus_call_report_sensor_error_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_report_sensor_error()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_sensor_error(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_sensor_error_finish(QXCoreDbus *proxy,
                                                                gint *out_kiv_result,
                                                                GAsyncResult *res, GError **error);
/**
 * qxcore_dbus_call_report_sensor_error_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_sensor_type: the sensor that failed: a code defined by the core service, passed on
 *   unchanged
 * @arg_errorType: the kind of error: a code defined by the core service, passed on unchanged
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports a failed vehicle sensor. Calls the method `report_sensor_error` `(ii)` of the core
 * service and blocks the calling thread until the reply "(i)" carrying `kiv_result`, an
 * error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_sensor_error_sync(
    QXCoreDbus *proxy, gint arg_sensor_type, gint arg_errorType, gint *out_kiv_result,
    GCancellable *cancellable, GError **error);

/**
 * qxcore_dbus_call_set_bt_info:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_BTAddress: Bluetooth address of the head unit, a UTF-8 text such as
 *   "F0:99:B6:12:34:56"
 * @arg_pairingMethod: a #GVariant of type `ai`: the pairing methods the head unit supports
 *   (codes defined by the core service)
 * @arg_pairingMethodLen: number of pairing methods, sent as its own argument (normally the
 *   length of @arg_pairingMethod)
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Gives the core service the head unit's Bluetooth address and pairing methods. Calls the
 * method `set_bt_info` `(saii)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_set_bt_info_finish(). String arguments must be valid UTF-8 and array
 * variants of exactly the type given; they stay the caller's (a floating variant is
 * consumed). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_set_bt_info(QXCoreDbus *proxy, const gchar *arg_BTAddress,
                                             GVariant *arg_pairingMethod, gint arg_pairingMethodLen,
                                             GCancellable *cancellable,
                                             GAsyncReadyCallback callback, gpointer user_data);
/**
 * qxcore_dbus_call_set_bt_info_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_set_bt_info()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_set_bt_info(), on the thread that runs its
 * callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_set_bt_info_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                        GError **error);
/**
 * qxcore_dbus_call_set_bt_info_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_BTAddress: Bluetooth address of the head unit, a UTF-8 text such as
 *   "F0:99:B6:12:34:56"
 * @arg_pairingMethod: a #GVariant of type `ai`: the pairing methods the head unit supports
 *   (codes defined by the core service)
 * @arg_pairingMethodLen: number of pairing methods, sent as its own argument (normally the
 *   length of @arg_pairingMethod)
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Gives the core service the head unit's Bluetooth address and pairing methods. Calls the
 * method `set_bt_info` `(saii)` of the core service and blocks the calling thread until the
 * reply "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 * String arguments must be valid UTF-8 and array variants of exactly the type given; they
 * stay the caller's (a floating variant is consumed).
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_set_bt_info_sync(QXCoreDbus *proxy, const gchar *arg_BTAddress,
                                                      GVariant *arg_pairingMethod,
                                                      gint arg_pairingMethodLen,
                                                      GCancellable *cancellable, GError **error);

/**
 * qxcore_dbus_call_req_bt_delayed_pair:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Asks the core service to pair later. Calls the method `req_bt_delayed_pair` `()` of the
 * core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_req_bt_delayed_pair_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_req_bt_delayed_pair(QXCoreDbus *proxy, GCancellable *cancellable,
                                                     GAsyncReadyCallback callback,
                                                     gpointer user_data);
/**
 * qxcore_dbus_call_req_bt_delayed_pair_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_req_bt_delayed_pair()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_req_bt_delayed_pair(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_req_bt_delayed_pair_finish(QXCoreDbus *proxy,
                                                                GAsyncResult *res, GError **error);
/**
 * qxcore_dbus_call_req_bt_delayed_pair_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Asks the core service to pair later. Calls the method `req_bt_delayed_pair` `()` of the
 * core service and blocks the calling thread until the reply "()", an error or the proxy's
 * default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_req_bt_delayed_pair_sync(QXCoreDbus *proxy,
                                                              GCancellable *cancellable,
                                                              GError **error);

/**
 * qxcore_dbus_call_bt_on_ready_for_pair:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_alreadyPaired: %TRUE when the phone is already paired with the head unit
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Tells the core service that the head unit is ready to pair. Calls the method
 * `bt_on_ready_for_pair` `(b)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_bt_on_ready_for_pair_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_bt_on_ready_for_pair(QXCoreDbus *proxy, gboolean arg_alreadyPaired,
                                                      GCancellable *cancellable,
                                                      GAsyncReadyCallback callback,
                                                      gpointer user_data);
/**
 * qxcore_dbus_call_bt_on_ready_for_pair_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_bt_on_ready_for_pair()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_bt_on_ready_for_pair(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_bt_on_ready_for_pair_finish(QXCoreDbus *proxy,
                                                                 GAsyncResult *res, GError **error);
/**
 * qxcore_dbus_call_bt_on_ready_for_pair_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_alreadyPaired: %TRUE when the phone is already paired with the head unit
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Tells the core service that the head unit is ready to pair. Calls the method
 * `bt_on_ready_for_pair` `(b)` of the core service and blocks the calling thread until the
 * reply "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_bt_on_ready_for_pair_sync(QXCoreDbus *proxy,
                                                               gboolean arg_alreadyPaired,
                                                               GCancellable *cancellable,
                                                               GError **error);

/**
 * qxcore_dbus_call_send_bt_auth_data:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_authData: the pairing authentication data (a secret: the library never writes it to
 *   its log)
 * @arg_pairingMethod: the pairing method the data belongs to (a code defined by the core
 *   service)
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Sends the pairing authentication data. Calls the method `send_bt_auth_data` `(si)` of the
 * core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_send_bt_auth_data_finish(). String arguments must be valid UTF-8 and
 * array variants of exactly the type given; they stay the caller's (a floating variant is
 * consumed). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_send_bt_auth_data(QXCoreDbus *proxy, const gchar *arg_authData,
                                                   gint arg_pairingMethod,
                                                   GCancellable *cancellable,
                                                   GAsyncReadyCallback callback,
                                                   gpointer user_data);
/**
 * qxcore_dbus_call_send_bt_auth_data_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_send_bt_auth_data()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_send_bt_auth_data(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_send_bt_auth_data_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                              GError **error);
/**
 * qxcore_dbus_call_send_bt_auth_data_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_authData: the pairing authentication data (a secret: the library never writes it to
 *   its log)
 * @arg_pairingMethod: the pairing method the data belongs to (a code defined by the core
 *   service)
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Sends the pairing authentication data. Calls the method `send_bt_auth_data` `(si)` of the
 * core service and blocks the calling thread until the reply "()", an error or the proxy's
 * default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 * String arguments must be valid UTF-8 and array variants of exactly the type given; they
 * stay the caller's (a floating variant is consumed).
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_send_bt_auth_data_sync(QXCoreDbus *proxy,
                                                            const gchar *arg_authData,
                                                            gint arg_pairingMethod,
                                                            GCancellable *cancellable,
                                                            GError **error);

/**
 * qxcore_dbus_call_report_phone_action:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_caller_number: the number of the caller or callee, UTF-8
 * @arg_caller_id: the name shown for that number, UTF-8
 * @arg_action: phone action: a code defined by the core service, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports a phone action of the user (for a call with the given number). Calls the method
 * `report_phone_action` `(ssi)` of the core service without waiting for the reply "(i)"
 * carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_phone_action_finish(). String arguments must be valid UTF-8 and
 * array variants of exactly the type given; they stay the caller's (a floating variant is
 * consumed). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_report_phone_action(
    QXCoreDbus *proxy, const gchar *arg_caller_number, const gchar *arg_caller_id, gint arg_action,
    GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data);
/**
 * qxcore_dbus_call_report_phone_action_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_report_phone_action()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_phone_action(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_phone_action_finish(QXCoreDbus *proxy,
                                                                gint *out_kiv_result,
                                                                GAsyncResult *res, GError **error);
/**
 * qxcore_dbus_call_report_phone_action_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_caller_number: the number of the caller or callee, UTF-8
 * @arg_caller_id: the name shown for that number, UTF-8
 * @arg_action: phone action: a code defined by the core service, passed on unchanged
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports a phone action of the user (for a call with the given number). Calls the method
 * `report_phone_action` `(ssi)` of the core service and blocks the calling thread until the
 * reply "(i)" carrying `kiv_result`, an error or the proxy's default timeout (GLib's D-Bus
 * default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 * String arguments must be valid UTF-8 and array variants of exactly the type given; they
 * stay the caller's (a floating variant is consumed).
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_phone_action_sync(
    QXCoreDbus *proxy, const gchar *arg_caller_number, const gchar *arg_caller_id, gint arg_action,
    gint *out_kiv_result, GCancellable *cancellable, GError **error);

/**
 * qxcore_dbus_call_report_media_pb_action:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_action: media playback action: a code defined by the core service, passed on
 *   unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports a media playback action of the user. Calls the method `report_media_pb_action`
 * `(i)` of the core service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_media_pb_action_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_report_media_pb_action(QXCoreDbus *proxy, gint arg_action,
                                                        GCancellable *cancellable,
                                                        GAsyncReadyCallback callback,
                                                        gpointer user_data);
/**
 * qxcore_dbus_call_report_media_pb_action_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of
 *   qxcore_dbus_call_report_media_pb_action()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_media_pb_action(), on the thread
 * that runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_media_pb_action_finish(QXCoreDbus *proxy,
                                                                   gint *out_kiv_result,
                                                                   GAsyncResult *res,
                                                                   GError **error);
/**
 * qxcore_dbus_call_report_media_pb_action_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_action: media playback action: a code defined by the core service, passed on
 *   unchanged
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports a media playback action of the user. Calls the method `report_media_pb_action`
 * `(i)` of the core service and blocks the calling thread until the reply "(i)" carrying
 * `kiv_result`, an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_report_media_pb_action_sync(QXCoreDbus *proxy, gint arg_action,
                                                                 gint *out_kiv_result,
                                                                 GCancellable *cancellable,
                                                                 GError **error);

/**
 * qxcore_dbus_call_set_navi_status:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_start: %TRUE when the head unit's own navigation starts, %FALSE when it stops
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Tells the core service that the head unit's navigation starts or stops. Calls the method
 * `set_navi_status` `(b)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_set_navi_status_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_set_navi_status(QXCoreDbus *proxy, gboolean arg_start,
                                                 GCancellable *cancellable,
                                                 GAsyncReadyCallback callback, gpointer user_data);
/**
 * qxcore_dbus_call_set_navi_status_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_set_navi_status()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_set_navi_status(), on the thread that runs
 * its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_set_navi_status_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                            GError **error);
/**
 * qxcore_dbus_call_set_navi_status_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_start: %TRUE when the head unit's own navigation starts, %FALSE when it stops
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Tells the core service that the head unit's navigation starts or stops. Calls the method
 * `set_navi_status` `(b)` of the core service and blocks the calling thread until the reply
 * "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_set_navi_status_sync(QXCoreDbus *proxy, gboolean arg_start,
                                                          GCancellable *cancellable,
                                                          GError **error);

/**
 * qxcore_dbus_call_send_share_message:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_what: free-form message kind, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Sends a free-form message of three integers. Calls the method `send_share_message` `(iii)`
 * of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_send_share_message_finish(). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_send_share_message(QXCoreDbus *proxy, gint arg_what, gint arg_arg1,
                                                    gint arg_arg2, GCancellable *cancellable,
                                                    GAsyncReadyCallback callback,
                                                    gpointer user_data);
/**
 * qxcore_dbus_call_send_share_message_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_send_share_message()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_send_share_message(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_send_share_message_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                               GError **error);
/**
 * qxcore_dbus_call_send_share_message_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_what: free-form message kind, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Sends a free-form message of three integers. Calls the method `send_share_message` `(iii)`
 * of the core service and blocks the calling thread until the reply "()", an error or the
 * proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_send_share_message_sync(QXCoreDbus *proxy, gint arg_what,
                                                             gint arg_arg1, gint arg_arg2,
                                                             GCancellable *cancellable,
                                                             GError **error);

/**
 * qxcore_dbus_call_reserve_send_for_debug:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_arg0: free-form value, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 * @arg_arg3: free-form UTF-8 text, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Sends a free-form debugging message. Calls the method `reserve_send_for_debug` `(iiis)` of
 * the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_reserve_send_for_debug_finish(). String arguments must be valid UTF-8 and
 * array variants of exactly the type given; they stay the caller's (a floating variant is
 * consumed). May be called from any thread.
 */
QXCORE_API void qxcore_dbus_call_reserve_send_for_debug(
    QXCoreDbus *proxy, gint arg_arg0, gint arg_arg1, gint arg_arg2, const gchar *arg_arg3,
    GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data);
/**
 * qxcore_dbus_call_reserve_send_for_debug_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of
 *   qxcore_dbus_call_reserve_send_for_debug()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_reserve_send_for_debug(), on the thread
 * that runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_reserve_send_for_debug_finish(QXCoreDbus *proxy,
                                                                   GAsyncResult *res,
                                                                   GError **error);
/**
 * qxcore_dbus_call_reserve_send_for_debug_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_arg0: free-form value, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 * @arg_arg3: free-form UTF-8 text, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Sends a free-form debugging message. Calls the method `reserve_send_for_debug` `(iiis)` of
 * the core service and blocks the calling thread until the reply "()", an error or the
 * proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 * String arguments must be valid UTF-8 and array variants of exactly the type given; they
 * stay the caller's (a floating variant is consumed).
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
QXCORE_API gboolean qxcore_dbus_call_reserve_send_for_debug_sync(QXCoreDbus *proxy, gint arg_arg0,
                                                                 gint arg_arg1, gint arg_arg2,
                                                                 const gchar *arg_arg3,
                                                                 GCancellable *cancellable,
                                                                 GError **error);

/**
 * SECTION:qxcore-dbus-service
 * @title: Signals and replies
 * @short_description: emitting the service's signals and answering method calls
 * @include: qxcore-dbus.h
 *
 * The service side of the binding: `qxcore_dbus_complete_<m>()` answers a call of method
 * `m` that a `handle-<m>` handler of a #QXCoreDbusSkeleton has claimed, and
 * `qxcore_dbus_emit_<s>()` emits signal `s`: on a skeleton it goes on the bus, on a
 * proxy only the handlers connected to the object signal run. None of them reports an
 * error; a connection that refuses a signal is skipped.
 */

/* ------------------------------------------------------------------ */
/* Method completion (service side). Each consumes the invocation.     */

/**
 * qxcore_dbus_complete_set_video_focus:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-set-video-focus` handler
 *   claimed
 *
 * Answers a claimed call of the method `set_video_focus` with the empty reply "()". Gives up
 * the reference to @invocation that the handler received with the call (so a binding such as
 * PyGObject, which does not count that reference as its own, sees the argument as not
 * transferred): the call must not be answered again, and @invocation must not be used
 * afterwards unless the caller holds a reference of its own. May be called from any thread,
 * at once in the handler or later. A @invocation that is not a #GDBusMethodInvocation gives
 * a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_set_video_focus(QXCoreDbus *object,
                                                     GDBusMethodInvocation *invocation);
/**
 * qxcore_dbus_complete_set_audio_focus:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-set-audio-focus` handler
 *   claimed
 *
 * Answers a claimed call of the method `set_audio_focus` with the empty reply "()". Gives up
 * the reference to @invocation that the handler received with the call (so a binding such as
 * PyGObject, which does not count that reference as its own, sees the argument as not
 * transferred): the call must not be answered again, and @invocation must not be used
 * afterwards unless the caller holds a reference of its own. May be called from any thread,
 * at once in the handler or later. A @invocation that is not a #GDBusMethodInvocation gives
 * a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_set_audio_focus(QXCoreDbus *object,
                                                     GDBusMethodInvocation *invocation);
/**
 * qxcore_dbus_complete_send_key_event:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-send-key-event` handler
 *   claimed
 * @kiv_result: result code for the client: 0 for success; any other value makes the client's
 *   request report failure (-1 in the kiv_ API)
 *
 * Answers a claimed call of the method `send_key_event` with "(i)" carrying @kiv_result.
 * Gives up the reference to @invocation that the handler received with the call (so a
 * binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_send_key_event(QXCoreDbus *object,
                                                    GDBusMethodInvocation *invocation,
                                                    gint kiv_result);
/**
 * qxcore_dbus_complete_send_key_event_long_press:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-send-key-event-long-press`
 *   handler claimed
 * @kiv_result: result code for the client: 0 for success; any other value makes the client's
 *   request report failure (-1 in the kiv_ API)
 *
 * Answers a claimed call of the method `send_key_event_long_press` with "(i)" carrying
 * @kiv_result. Gives up the reference to @invocation that the handler received with the call
 * (so a binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_send_key_event_long_press(QXCoreDbus *object,
                                                               GDBusMethodInvocation *invocation,
                                                               gint kiv_result);
/**
 * qxcore_dbus_complete_send_touch_event:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-send-touch-event` handler
 *   claimed
 * @kiv_result: result code for the client: 0 for success; any other value makes the client's
 *   request report failure (-1 in the kiv_ API)
 *
 * Answers a claimed call of the method `send_touch_event` with "(i)" carrying @kiv_result.
 * Gives up the reference to @invocation that the handler received with the call (so a
 * binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_send_touch_event(QXCoreDbus *object,
                                                      GDBusMethodInvocation *invocation,
                                                      gint kiv_result);
/**
 * qxcore_dbus_complete_set_navi_focus:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-set-navi-focus` handler
 *   claimed
 *
 * Answers a claimed call of the method `set_navi_focus` with the empty reply "()". Gives up
 * the reference to @invocation that the handler received with the call (so a binding such as
 * PyGObject, which does not count that reference as its own, sees the argument as not
 * transferred): the call must not be answered again, and @invocation must not be used
 * afterwards unless the caller holds a reference of its own. May be called from any thread,
 * at once in the handler or later. A @invocation that is not a #GDBusMethodInvocation gives
 * a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_set_navi_focus(QXCoreDbus *object,
                                                    GDBusMethodInvocation *invocation);
/**
 * qxcore_dbus_complete_set_call_availability:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-set-call-availability` handler
 *   claimed
 *
 * Answers a claimed call of the method `set_call_availability` with the empty reply "()".
 * Gives up the reference to @invocation that the handler received with the call (so a
 * binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_set_call_availability(QXCoreDbus *object,
                                                           GDBusMethodInvocation *invocation);
/**
 * qxcore_dbus_complete_report_location_data:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-report-location-data` handler
 *   claimed
 * @kiv_result: result code for the client: 0 for success; any other value makes the client's
 *   request report failure (-1 in the kiv_ API)
 *
 * Answers a claimed call of the method `report_location_data` with "(i)" carrying
 * @kiv_result. Gives up the reference to @invocation that the handler received with the call
 * (so a binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_report_location_data(QXCoreDbus *object,
                                                          GDBusMethodInvocation *invocation,
                                                          gint kiv_result);
/**
 * qxcore_dbus_complete_report_gps_satellite_data:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-report-gps-satellite-data`
 *   handler claimed
 * @kiv_result: result code for the client: 0 for success; any other value makes the client's
 *   request report failure (-1 in the kiv_ API)
 *
 * Answers a claimed call of the method `report_gps_satellite_data` with "(i)" carrying
 * @kiv_result. Gives up the reference to @invocation that the handler received with the call
 * (so a binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_report_gps_satellite_data(QXCoreDbus *object,
                                                               GDBusMethodInvocation *invocation,
                                                               gint kiv_result);
/**
 * qxcore_dbus_complete_report_speed_data:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-report-speed-data` handler
 *   claimed
 * @kiv_result: result code for the client: 0 for success; any other value makes the client's
 *   request report failure (-1 in the kiv_ API)
 *
 * Answers a claimed call of the method `report_speed_data` with "(i)" carrying @kiv_result.
 * Gives up the reference to @invocation that the handler received with the call (so a
 * binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_report_speed_data(QXCoreDbus *object,
                                                       GDBusMethodInvocation *invocation,
                                                       gint kiv_result);
/**
 * qxcore_dbus_complete_report_driving_status_data:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-report-driving-status-data`
 *   handler claimed
 * @kiv_result: result code for the client: 0 for success; any other value makes the client's
 *   request report failure (-1 in the kiv_ API)
 *
 * Answers a claimed call of the method `report_driving_status_data` with "(i)" carrying
 * @kiv_result. Gives up the reference to @invocation that the handler received with the call
 * (so a binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_report_driving_status_data(QXCoreDbus *object,
                                                                GDBusMethodInvocation *invocation,
                                                                gint kiv_result);
/**
 * qxcore_dbus_complete_report_night_mode_data:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-report-night-mode-data`
 *   handler claimed
 * @kiv_result: result code for the client: 0 for success; any other value makes the client's
 *   request report failure (-1 in the kiv_ API)
 *
 * Answers a claimed call of the method `report_night_mode_data` with "(i)" carrying
 * @kiv_result. Gives up the reference to @invocation that the handler received with the call
 * (so a binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_report_night_mode_data(QXCoreDbus *object,
                                                            GDBusMethodInvocation *invocation,
                                                            gint kiv_result);
/**
 * qxcore_dbus_complete_report_sensor_error:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-report-sensor-error` handler
 *   claimed
 * @kiv_result: result code for the client: 0 for success; any other value makes the client's
 *   request report failure (-1 in the kiv_ API)
 *
 * Answers a claimed call of the method `report_sensor_error` with "(i)" carrying
 * @kiv_result. Gives up the reference to @invocation that the handler received with the call
 * (so a binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_report_sensor_error(QXCoreDbus *object,
                                                         GDBusMethodInvocation *invocation,
                                                         gint kiv_result);
/**
 * qxcore_dbus_complete_set_bt_info:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-set-bt-info` handler claimed
 *
 * Answers a claimed call of the method `set_bt_info` with the empty reply "()". Gives up the
 * reference to @invocation that the handler received with the call (so a binding such as
 * PyGObject, which does not count that reference as its own, sees the argument as not
 * transferred): the call must not be answered again, and @invocation must not be used
 * afterwards unless the caller holds a reference of its own. May be called from any thread,
 * at once in the handler or later. A @invocation that is not a #GDBusMethodInvocation gives
 * a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_set_bt_info(QXCoreDbus *object,
                                                 GDBusMethodInvocation *invocation);
/**
 * qxcore_dbus_complete_req_bt_delayed_pair:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-req-bt-delayed-pair` handler
 *   claimed
 *
 * Answers a claimed call of the method `req_bt_delayed_pair` with the empty reply "()".
 * Gives up the reference to @invocation that the handler received with the call (so a
 * binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_req_bt_delayed_pair(QXCoreDbus *object,
                                                         GDBusMethodInvocation *invocation);
/**
 * qxcore_dbus_complete_bt_on_ready_for_pair:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-bt-on-ready-for-pair` handler
 *   claimed
 *
 * Answers a claimed call of the method `bt_on_ready_for_pair` with the empty reply "()".
 * Gives up the reference to @invocation that the handler received with the call (so a
 * binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_bt_on_ready_for_pair(QXCoreDbus *object,
                                                          GDBusMethodInvocation *invocation);
/**
 * qxcore_dbus_complete_send_bt_auth_data:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-send-bt-auth-data` handler
 *   claimed
 *
 * Answers a claimed call of the method `send_bt_auth_data` with the empty reply "()". Gives
 * up the reference to @invocation that the handler received with the call (so a binding such
 * as PyGObject, which does not count that reference as its own, sees the argument as not
 * transferred): the call must not be answered again, and @invocation must not be used
 * afterwards unless the caller holds a reference of its own. May be called from any thread,
 * at once in the handler or later. A @invocation that is not a #GDBusMethodInvocation gives
 * a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_send_bt_auth_data(QXCoreDbus *object,
                                                       GDBusMethodInvocation *invocation);
/**
 * qxcore_dbus_complete_report_phone_action:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-report-phone-action` handler
 *   claimed
 * @kiv_result: result code for the client: 0 for success; any other value makes the client's
 *   request report failure (-1 in the kiv_ API)
 *
 * Answers a claimed call of the method `report_phone_action` with "(i)" carrying
 * @kiv_result. Gives up the reference to @invocation that the handler received with the call
 * (so a binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_report_phone_action(QXCoreDbus *object,
                                                         GDBusMethodInvocation *invocation,
                                                         gint kiv_result);
/**
 * qxcore_dbus_complete_report_media_pb_action:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-report-media-pb-action`
 *   handler claimed
 * @kiv_result: result code for the client: 0 for success; any other value makes the client's
 *   request report failure (-1 in the kiv_ API)
 *
 * Answers a claimed call of the method `report_media_pb_action` with "(i)" carrying
 * @kiv_result. Gives up the reference to @invocation that the handler received with the call
 * (so a binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_report_media_pb_action(QXCoreDbus *object,
                                                            GDBusMethodInvocation *invocation,
                                                            gint kiv_result);
/**
 * qxcore_dbus_complete_set_navi_status:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-set-navi-status` handler
 *   claimed
 *
 * Answers a claimed call of the method `set_navi_status` with the empty reply "()". Gives up
 * the reference to @invocation that the handler received with the call (so a binding such as
 * PyGObject, which does not count that reference as its own, sees the argument as not
 * transferred): the call must not be answered again, and @invocation must not be used
 * afterwards unless the caller holds a reference of its own. May be called from any thread,
 * at once in the handler or later. A @invocation that is not a #GDBusMethodInvocation gives
 * a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_set_navi_status(QXCoreDbus *object,
                                                     GDBusMethodInvocation *invocation);
/**
 * qxcore_dbus_complete_send_share_message:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-send-share-message` handler
 *   claimed
 *
 * Answers a claimed call of the method `send_share_message` with the empty reply "()". Gives
 * up the reference to @invocation that the handler received with the call (so a binding such
 * as PyGObject, which does not count that reference as its own, sees the argument as not
 * transferred): the call must not be answered again, and @invocation must not be used
 * afterwards unless the caller holds a reference of its own. May be called from any thread,
 * at once in the handler or later. A @invocation that is not a #GDBusMethodInvocation gives
 * a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_send_share_message(QXCoreDbus *object,
                                                        GDBusMethodInvocation *invocation);
/**
 * qxcore_dbus_complete_reserve_send_for_debug:
 * @object: (nullable): the #QXCoreDbus that served the call; not read, may be %NULL
 * @invocation: (transfer none): the invocation that a `handle-reserve-send-for-debug`
 *   handler claimed
 *
 * Answers a claimed call of the method `reserve_send_for_debug` with the empty reply "()".
 * Gives up the reference to @invocation that the handler received with the call (so a
 * binding such as PyGObject, which does not count that reference as its own, sees the
 * argument as not transferred): the call must not be answered again, and @invocation must
 * not be used afterwards unless the caller holds a reference of its own. May be called from
 * any thread, at once in the handler or later. A @invocation that is not a
 * #GDBusMethodInvocation gives a critical warning and nothing else.
 */
QXCORE_API void qxcore_dbus_complete_reserve_send_for_debug(QXCoreDbus *object,
                                                            GDBusMethodInvocation *invocation);

/* ------------------------------------------------------------------ */
/* Signal emission (service side: on a skeleton it goes on the bus).   */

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
QXCORE_API void qxcore_dbus_emit_video_focus_req_cb(QXCoreDbus *object, gint arg_focus,
                                                    gint arg_reason);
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
QXCORE_API void qxcore_dbus_emit_video_playback_cb(QXCoreDbus *object, gint arg_status);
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
QXCORE_API void qxcore_dbus_emit_audio_focus_req_cb(QXCoreDbus *object, gint arg_request);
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
QXCORE_API void qxcore_dbus_emit_audio_playback_cb(QXCoreDbus *object, gint arg_audioType,
                                                   gint arg_status);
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
QXCORE_API void qxcore_dbus_emit_navi_focus_cb(QXCoreDbus *object, gint arg_type);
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
QXCORE_API void qxcore_dbus_emit_voice_session_notifi_cb(QXCoreDbus *object, gint arg_status);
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
QXCORE_API void qxcore_dbus_emit_battery_notifi_cb(QXCoreDbus *object, gint arg_batteryLevel,
                                                   gint arg_timeRemainingS,
                                                   gboolean arg_batteryCritical);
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
QXCORE_API void qxcore_dbus_emit_mic_req_cb(QXCoreDbus *object, gboolean arg_open,
                                            gboolean arg_ancEnabled, gboolean arg_ecEnabled,
                                            gint arg_maxUnacked);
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
QXCORE_API void qxcore_dbus_emit_bt_on_pair_req_cb(QXCoreDbus *object,
                                                   const gchar *arg_phoneAddress,
                                                   gint arg_pairingMethod);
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
QXCORE_API void qxcore_dbus_emit_bt_on_auth_result_cb(QXCoreDbus *object, gint arg_status);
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
QXCORE_API void qxcore_dbus_emit_phone_status_cb(QXCoreDbus *object, GVariant *arg_status);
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
QXCORE_API void qxcore_dbus_emit_media_pb_status_cb(QXCoreDbus *object, gint arg_state,
                                                    const gchar *arg_media_source,
                                                    guint arg_playback_seconds,
                                                    gboolean arg_shuffle, gboolean arg_repeat,
                                                    gboolean arg_repeat_one);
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
QXCORE_API void qxcore_dbus_emit_media_pb_meta_cb(QXCoreDbus *object, const gchar *arg_song,
                                                  const gchar *arg_album, const gchar *arg_artist,
                                                  const gchar *arg_album_art,
                                                  const gchar *arg_playlist,
                                                  guint arg_duration_seconds, gint arg_rating);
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
QXCORE_API void qxcore_dbus_emit_navi_status_cb(QXCoreDbus *object, gint arg_naviStatus);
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
QXCORE_API void qxcore_dbus_emit_navi_next_turn_cb(QXCoreDbus *object, const gchar *arg_road,
                                                   gint arg_turnSide, gint arg_event,
                                                   const gchar *arg_image, gint arg_turnAngle,
                                                   gint arg_turnNumber);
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
QXCORE_API void qxcore_dbus_emit_navi_next_turn_distance_cb(QXCoreDbus *object,
                                                            gint arg_distanceMeters,
                                                            gint arg_timeSeconds,
                                                            gint arg_displayDistanceE3,
                                                            gint arg_displayDistanceUnit);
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
QXCORE_API void qxcore_dbus_emit_sensor_request_cb(QXCoreDbus *object, gint arg_sensorType,
                                                   gint64 arg_minUpdatePeriod);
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
QXCORE_API void qxcore_dbus_emit_usb_connect_status_cb(QXCoreDbus *object, gint arg_status);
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
QXCORE_API void qxcore_dbus_emit_core_ready_status_cb(QXCoreDbus *object, gint arg_status);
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
QXCORE_API void qxcore_dbus_emit_core_video_setup_cb(QXCoreDbus *object, gint arg_status);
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
QXCORE_API void qxcore_dbus_emit_core_share_message_cb(QXCoreDbus *object, gint arg_what,
                                                       gint arg_arg1, gint arg_arg2);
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
QXCORE_API void qxcore_dbus_emit_reserve_for_debug_cb(QXCoreDbus *object, gint arg_arg0,
                                                      gint arg_arg1, gint arg_arg2,
                                                      const gchar *arg_arg3);

/**
 * SECTION:qxcore-dbus-proxy
 * @title: QXCoreDbusProxy
 * @short_description: the client proxy of the core service object
 * @include: qxcore-dbus.h
 *
 * A #GDBusProxy for `com.halvern.QXCore.dbus` that implements #QXCoreDbus. It checks
 * every signal and reply against the interface description (a signal of a declared name
 * with other argument types is dropped with a GLib warning) and turns each D-Bus signal
 * of the interface into the matching object signal, with the arguments converted to GLib
 * values; strings and variants handed to the handlers end with the emission. Only
 * signals sent by the current owner of the proxy's bus name are passed on.
 *
 * The handlers run in the thread-default main context of the thread that created the
 * proxy, so they need that context to be iterated. Method calls may be made from any
 * thread.
 *
 * From Python (PyGObject, typelib QXCore-1.0):
 * |[<!-- language="Python" -->
 * from gi.repository import Gio, QXCore
 * proxy = QXCore.DbusProxy.new_for_bus_sync(Gio.BusType.SESSION, Gio.DBusProxyFlags.NONE,
 *                                           "com.core.qx", "/com/core/qx", None)
 * proxy.call_set_navi_focus_sync(2, None)
 * result = proxy.call_report_night_mode_data_sync(True, None)  # the kiv_result
 * proxy.connect("mic-req-cb", lambda p, open_, anc, ec, max_unacked: print(open_))
 * ]|
 *
 * Array arguments cross the binding as #GVariant (the C functions take a `GVariant *` of
 * the array's type, not a C array), so PyGObject cannot convert a plain list for them: wrap
 * each list in a `GLib.Variant` of the argument's D-Bus type, and unpack array arguments of
 * signals with `.unpack()`. The phone status of `phone-status-cb` decodes with
 * qxcore_dbus_phone_status_decode():
 * |[<!-- language="Python" -->
 * from gi.repository import GLib
 * proxy.call_send_touch_event_sync(timestamp, 2, GLib.Variant("au", [0, 1]),
 *                                  GLib.Variant("au", [100, 200]),
 *                                  GLib.Variant("au", [300, 400]), 0, 0, None)
 * proxy.call_set_bt_info_sync("F0:99:B6:12:34:56", GLib.Variant("ai", [1, 2]), 2, None)
 * def on_phone_status(proxy, status):
 *     entries, header_value = QXCore.Dbus.phone_status_decode(status)
 *     for entry in entries.unpack():  # dicts: value1, text1, text2, text3, value2, text4
 *         print(entry["text2"], entry["value1"])
 * proxy.connect("phone-status-cb", on_phone_status)
 * ]|
 */

/* ------------------------------------------------------------------ */
/* Client proxy                                                        */

#define QXCORE_TYPE_DBUS_PROXY (qxcore_dbus_proxy_get_type())
#define QXCORE_DBUS_PROXY(o) \
  (G_TYPE_CHECK_INSTANCE_CAST((o), QXCORE_TYPE_DBUS_PROXY, QXCoreDbusProxy))
#define QXCORE_DBUS_PROXY_CLASS(k) \
  (G_TYPE_CHECK_CLASS_CAST((k), QXCORE_TYPE_DBUS_PROXY, QXCoreDbusProxyClass))
#define QXCORE_DBUS_PROXY_GET_CLASS(o) \
  (G_TYPE_INSTANCE_GET_CLASS((o), QXCORE_TYPE_DBUS_PROXY, QXCoreDbusProxyClass))
#define QXCORE_IS_DBUS_PROXY(o) (G_TYPE_CHECK_INSTANCE_TYPE((o), QXCORE_TYPE_DBUS_PROXY))
#define QXCORE_IS_DBUS_PROXY_CLASS(k) (G_TYPE_CHECK_CLASS_TYPE((k), QXCORE_TYPE_DBUS_PROXY))

typedef struct _QXCoreDbusProxy QXCoreDbusProxy;
typedef struct _QXCoreDbusProxyClass QXCoreDbusProxyClass;
typedef struct _QXCoreDbusProxyPrivate QXCoreDbusProxyPrivate;

/**
 * QXCoreDbusProxy:
 *
 * The client proxy; all fields are private.
 */
struct _QXCoreDbusProxy {
  /*< private >*/
  GDBusProxy parent_instance;
  QXCoreDbusProxyPrivate *priv;
};

/**
 * QXCoreDbusProxyClass:
 * @parent_class: the parent class
 *
 * Class structure of #QXCoreDbusProxy.
 */
struct _QXCoreDbusProxyClass {
  GDBusProxyClass parent_class;
};

/**
 * qxcore_dbus_proxy_get_type:
 *
 * The #GType of #QXCoreDbusProxy, registered on the first call. May be called from any
 * thread.
 *
 * Returns: the proxy type
 */
QXCORE_API GType qxcore_dbus_proxy_get_type(void) G_GNUC_CONST;

/**
 * qxcore_dbus_proxy_new:
 * @connection: the #GDBusConnection to use
 * @flags: #GDBusProxyFlags, passed to the #GDBusProxy unchanged
 * @name: (nullable): the bus name of the service, normally "com.core.qx"
 * @object_path: the object path, normally "/com/core/qx"
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async): called once when the proxy is ready or has failed
 * @user_data: (closure callback): data passed to @callback
 *
 * Starts creating a proxy for `com.halvern.QXCore.dbus` at @object_path of @name on
 * @connection and returns at once. @callback runs in the thread-default main context of
 * the calling thread and passes its #GAsyncResult to qxcore_dbus_proxy_new_finish().
 */
QXCORE_API void qxcore_dbus_proxy_new(GDBusConnection *connection, GDBusProxyFlags flags,
                                      const gchar *name, const gchar *object_path,
                                      GCancellable *cancellable, GAsyncReadyCallback callback,
                                      gpointer user_data);
/**
 * qxcore_dbus_proxy_new_finish:
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_proxy_new()
 * @error: return location for a #GError, or %NULL
 *
 * Completes qxcore_dbus_proxy_new().
 *
 * Returns: (transfer full) (type QXCoreDbusProxy) (nullable): a new proxy, released with
 *   g_object_unref(); %NULL with @error set when the set-up failed or was cancelled
 */
QXCORE_API QXCoreDbus *qxcore_dbus_proxy_new_finish(GAsyncResult *res, GError **error);
/**
 * qxcore_dbus_proxy_new_sync: (constructor)
 * @connection: the #GDBusConnection to use
 * @flags: #GDBusProxyFlags, passed to the #GDBusProxy unchanged
 * @name: (nullable): the bus name of the service, normally "com.core.qx"
 * @object_path: the object path, normally "/com/core/qx"
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Creates a proxy for `com.halvern.QXCore.dbus` at @object_path of @name on @connection,
 * blocking the calling thread until it is set up. Signals are delivered in the calling
 * thread's thread-default main context.
 *
 * Returns: (transfer full) (type QXCoreDbusProxy) (nullable): a new proxy, released with
 *   g_object_unref(); %NULL with @error set when the set-up failed or was cancelled
 */
QXCORE_API QXCoreDbus *qxcore_dbus_proxy_new_sync(GDBusConnection *connection,
                                                  GDBusProxyFlags flags, const gchar *name,
                                                  const gchar *object_path,
                                                  GCancellable *cancellable, GError **error);

/**
 * qxcore_dbus_proxy_new_for_bus:
 * @bus_type: the #GBusType, normally %G_BUS_TYPE_SESSION
 * @flags: #GDBusProxyFlags, passed to the #GDBusProxy unchanged
 * @name: (nullable): the bus name of the service, normally "com.core.qx"
 * @object_path: the object path, normally "/com/core/qx"
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async): called once when the proxy is ready or has failed
 * @user_data: (closure callback): data passed to @callback
 *
 * Like qxcore_dbus_proxy_new(), on the bus of @bus_type (the process's shared
 * connection to it, connected if needed). Finish with qxcore_dbus_proxy_new_for_bus_finish().
 */
QXCORE_API void qxcore_dbus_proxy_new_for_bus(GBusType bus_type, GDBusProxyFlags flags,
                                              const gchar *name, const gchar *object_path,
                                              GCancellable *cancellable,
                                              GAsyncReadyCallback callback, gpointer user_data);
/**
 * qxcore_dbus_proxy_new_for_bus_finish:
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_proxy_new_for_bus()
 * @error: return location for a #GError, or %NULL
 *
 * Completes qxcore_dbus_proxy_new_for_bus().
 *
 * Returns: (transfer full) (type QXCoreDbusProxy) (nullable): a new proxy, released with
 *   g_object_unref(); %NULL with @error set when the bus could not be reached, the set-up
 *   failed or was cancelled
 */
QXCORE_API QXCoreDbus *qxcore_dbus_proxy_new_for_bus_finish(GAsyncResult *res, GError **error);
/**
 * qxcore_dbus_proxy_new_for_bus_sync: (constructor)
 * @bus_type: the #GBusType, normally %G_BUS_TYPE_SESSION
 * @flags: #GDBusProxyFlags, passed to the #GDBusProxy unchanged
 * @name: (nullable): the bus name of the service, normally "com.core.qx"
 * @object_path: the object path, normally "/com/core/qx"
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Like qxcore_dbus_proxy_new_sync(), on the bus of @bus_type (the process's shared
 * connection to it, connected if needed). This is how the kiv_ API creates its proxy.
 *
 * Returns: (transfer full) (type QXCoreDbusProxy) (nullable): a new proxy, released with
 *   g_object_unref(); %NULL with @error set when the bus could not be reached, the set-up
 *   failed or was cancelled
 */
QXCORE_API QXCoreDbus *qxcore_dbus_proxy_new_for_bus_sync(GBusType bus_type, GDBusProxyFlags flags,
                                                          const gchar *name,
                                                          const gchar *object_path,
                                                          GCancellable *cancellable,
                                                          GError **error);

/**
 * SECTION:qxcore-dbus-skeleton
 * @title: QXCoreDbusSkeleton
 * @short_description: the service side: serving com.halvern.QXCore.dbus
 * @include: qxcore-dbus.h
 *
 * A #GDBusInterfaceSkeleton that implements #QXCoreDbus. A core service creates one with
 * qxcore_dbus_skeleton_new(), connects a handler to the `handle-<method>` signal of each
 * method it serves, exports it with g_dbus_interface_skeleton_export() at `/com/core/qx`
 * on a connection that owns `com.core.qx`, answers the claimed calls with the
 * `qxcore_dbus_complete_` functions and sends signals with the `qxcore_dbus_emit_` ones.
 *
 * A call that no handler claims (all return %FALSE, or none is connected) is answered
 * with the error `org.freedesktop.DBus.Error.UnknownMethod`, "Method m is not implemented
 * on interface com.halvern.QXCore.dbus". The handlers run where GDBus dispatches the
 * calls: in the thread-default main context of the thread that exported the skeleton,
 * which must be iterated.
 *
 * From Python (PyGObject, typelib QXCore-1.0):
 * |[<!-- language="Python" -->
 * skeleton = QXCore.DbusSkeleton.new()
 * def on_navi_focus(skeleton, invocation, focus_type):
 *     skeleton.complete_set_navi_focus(invocation)
 *     return True
 * skeleton.connect("handle-set-navi-focus", on_navi_focus)
 * skeleton.export(connection, "/com/core/qx")
 * skeleton.emit_mic_req_cb(True, False, True, -1)
 * ]|
 */

/* ------------------------------------------------------------------ */
/* Server skeleton                                                     */

#define QXCORE_TYPE_DBUS_SKELETON (qxcore_dbus_skeleton_get_type())
#define QXCORE_DBUS_SKELETON(o) \
  (G_TYPE_CHECK_INSTANCE_CAST((o), QXCORE_TYPE_DBUS_SKELETON, QXCoreDbusSkeleton))
#define QXCORE_DBUS_SKELETON_CLASS(k) \
  (G_TYPE_CHECK_CLASS_CAST((k), QXCORE_TYPE_DBUS_SKELETON, QXCoreDbusSkeletonClass))
#define QXCORE_DBUS_SKELETON_GET_CLASS(o) \
  (G_TYPE_INSTANCE_GET_CLASS((o), QXCORE_TYPE_DBUS_SKELETON, QXCoreDbusSkeletonClass))
#define QXCORE_IS_DBUS_SKELETON(o) (G_TYPE_CHECK_INSTANCE_TYPE((o), QXCORE_TYPE_DBUS_SKELETON))
#define QXCORE_IS_DBUS_SKELETON_CLASS(k) (G_TYPE_CHECK_CLASS_TYPE((k), QXCORE_TYPE_DBUS_SKELETON))

typedef struct _QXCoreDbusSkeleton QXCoreDbusSkeleton;
typedef struct _QXCoreDbusSkeletonClass QXCoreDbusSkeletonClass;
typedef struct _QXCoreDbusSkeletonPrivate QXCoreDbusSkeletonPrivate;

/**
 * QXCoreDbusSkeleton:
 *
 * The service skeleton; all fields are private.
 */
struct _QXCoreDbusSkeleton {
  /*< private >*/
  GDBusInterfaceSkeleton parent_instance;
  QXCoreDbusSkeletonPrivate *priv;
};

/**
 * QXCoreDbusSkeletonClass:
 * @parent_class: the parent class
 *
 * Class structure of #QXCoreDbusSkeleton.
 */
struct _QXCoreDbusSkeletonClass {
  GDBusInterfaceSkeletonClass parent_class;
};

/**
 * qxcore_dbus_skeleton_get_type:
 *
 * The #GType of #QXCoreDbusSkeleton, registered on the first call. May be called from
 * any thread.
 *
 * Returns: the skeleton type
 */
QXCORE_API GType qxcore_dbus_skeleton_get_type(void) G_GNUC_CONST;
/**
 * qxcore_dbus_skeleton_new: (constructor)
 *
 * Creates a skeleton, not exported anywhere. It holds a reference on the calling
 * thread's thread-default main context (or the global default one) until it is finalized.
 *
 * Returns: (transfer full) (type QXCoreDbusSkeleton): a new skeleton, released with
 *   g_object_unref() (unexport it first)
 */
QXCORE_API QXCoreDbus *qxcore_dbus_skeleton_new(void);

G_DEFINE_AUTOPTR_CLEANUP_FUNC(QXCoreDbus, g_object_unref)
G_DEFINE_AUTOPTR_CLEANUP_FUNC(QXCoreDbusProxy, g_object_unref)
G_DEFINE_AUTOPTR_CLEANUP_FUNC(QXCoreDbusSkeleton, g_object_unref)

G_END_DECLS

#endif /* QXCORE_DBUS_H */
