/* qxcore D-Bus binding: interface com.halvern.QXCore.dbus.
 *
 * QXCoreDbus is the GObject interface type of the D-Bus interface;
 * QXCoreDbusProxy is the client side (a GDBusProxy), QXCoreDbusSkeleton the
 * service side (a GDBusInterfaceSkeleton). Array arguments cross the binding
 * as ready GVariants of type ay, ai, au or ab.
 *
 * This header lists the declarations, grouped by reference page; the
 * functions, the object signals and the pages are documented in the
 * sources that define them (dbus/), types beside their declarations here. */
#ifndef QXCORE_DBUS_H
#define QXCORE_DBUS_H

#include <gio/gio.h>

#if defined(QXCORE_BUILDING_LIBRARY)
/* Default visibility exports the symbol even when the library is compiled with
   -fvisibility=hidden. In such a build a declaration without QXCORE_API still compiles, but
   programs outside the library fail to link against it, so a new public function needs the macro
   too. Code that merely uses the library gets the empty variant. */
#define QXCORE_API __attribute__((visibility("default")))
#else
#define QXCORE_API
#endif

/* Gives the declarations C linkage when a C++ compiler reads them. The sources that define the
   functions are .cpp files, so they have to see these declarations before their definitions;
   otherwise the names would be mangled and C callers could not link to them. */
G_BEGIN_DECLS

/* QXCoreDbus: the D-Bus interface com.halvern.QXCore.dbus as a GObject interface. Documented in
 * dbus/interface-info.cpp. */

/* ------------------------------------------------------------------ */
/* Interface type                                                      */

#define QXCORE_TYPE_DBUS (qxcore_dbus_get_type())
#define QXCORE_DBUS(o) (G_TYPE_CHECK_INSTANCE_CAST((o), QXCORE_TYPE_DBUS, QXCoreDbus))
#define QXCORE_IS_DBUS(o) (G_TYPE_CHECK_INSTANCE_TYPE((o), QXCORE_TYPE_DBUS))
#define QXCORE_DBUS_GET_IFACE(o) \
  (G_TYPE_INSTANCE_GET_INTERFACE((o), QXCORE_TYPE_DBUS, QXCoreDbusIface))

typedef struct _QXCoreDbus QXCoreDbus;
/* Declared ahead of its body because QXCORE_DBUS_GET_IFACE casts to it. QXCoreDbus itself gets no
   body in this header, so code can hold and pass a QXCoreDbus pointer but cannot take its size,
   copy it or embed it by value. */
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
  /* Has to stay the first member: GObject handles the table through a GTypeInterface pointer,
     which is the same address only while this field sits at offset 0. */
  GTypeInterface parent_iface;

  /* The gboolean result follows the GDBus handler convention: TRUE means that the handler has
     taken over the invocation and will answer it, now or later; FALSE leaves it to someone else.
     Returning TRUE and then losing the invocation leaves the caller waiting until its call times
     out. A slot added in alphabetical order shifts the slots behind it, so code that reads this
     table must be rebuilt together with the library. */
  gboolean (*handle_bt_on_ready_for_pair)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                          gboolean arg_alreadyPaired);
  /* The handler's result does not travel to the caller. The integer that the client receives is
     the kiv_result given to qxcore_dbus_complete_report_driving_status_data, so a handler that
     only returns TRUE has not replied yet. */
  gboolean (*handle_report_driving_status_data)(QXCoreDbus *object,
                                                GDBusMethodInvocation *invocation,
                                                gint arg_drivingStatus);
  /* The five arrays and the two counts are independent arguments, and the prototype does not force
     them to agree. A handler that walks the arrays in step should take its bound from
     g_variant_n_children on each one rather than from arg_numberInUse or arg_numberInView. */
  gboolean (*handle_report_gps_satellite_data)(
      QXCoreDbus *object, GDBusMethodInvocation *invocation, gint arg_numberInUse,
      gboolean arg_hasNumberInView, gint arg_numberInView, GVariant *arg_prns, GVariant *arg_snrsE3,
      GVariant *arg_usedInFix, GVariant *arg_azimuthsE3, GVariant *arg_elevationsE3);
  /* D-Bus integers have no value for "absent", so a reading that may be missing comes as a has
     flag followed by its number. When the flag is FALSE the number is still there, because the
     signature is fixed, but it carries no reading. Latitude and longitude have no flag and so
     count as present in each report. */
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
  /* Strings and GVariants given to a handler belong to the signal emission. A handler that answers
     later, from a timer for example, has to copy the strings with g_strdup and take a reference on
     the variants, as the pointers may be dead once it has returned. */
  gboolean (*handle_report_phone_action)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                         const gchar *arg_caller_number, const gchar *arg_caller_id,
                                         gint arg_action);
  gboolean (*handle_report_sensor_error)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                         gint arg_sensor_type, gint arg_errorType);
  gboolean (*handle_report_speed_data)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                       gint arg_speedE3, gboolean arg_hasCruiseEngaged,
                                       gboolean arg_cruiseEngaged, gboolean arg_hasCruiseSetSpeed,
                                       gint arg_cruiseSetSpeed);
  /* With no arguments in the call, the invocation is all that a handler gets; the sender's bus
     name can be read from it with g_dbus_method_invocation_get_sender. */
  gboolean (*handle_req_bt_delayed_pair)(QXCoreDbus *object, GDBusMethodInvocation *invocation);
  gboolean (*handle_reserve_send_for_debug)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                            gint arg_arg0, gint arg_arg1, gint arg_arg2,
                                            const gchar *arg_arg3);
  /* Here arg_pairingMethod is a single integer, while the argument of the same name in
     handle_set_bt_info is an array held in a GVariant. Handler code cannot be shared between the
     two without converting. */
  gboolean (*handle_send_bt_auth_data)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                       const gchar *arg_authData, gint arg_pairingMethod);
  /* Key presses and releases share one method and differ in arg_isDown, so a complete key stroke
     takes two invocations, each with its own reply. The long-press variant below has no such flag
     and is a single call. */
  gboolean (*handle_send_key_event)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                    guint64 arg_timestamp, guint arg_keycode, gboolean arg_isDown);
  gboolean (*handle_send_key_event_long_press)(QXCoreDbus *object,
                                               GDBusMethodInvocation *invocation,
                                               guint64 arg_timestamp, guint arg_keycode);
  gboolean (*handle_send_share_message)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                        gint arg_what, gint arg_arg1, gint arg_arg2);
  /* The pointer count travels beside three separate arrays. A handler has to check that
     arg_pointerIds, arg_x and arg_y hold at least arg_numPointers elements before it indexes them:
     with a count of 2 and an arg_y of one element, reading index 1 is out of range. */
  gboolean (*handle_send_touch_event)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                      guint64 arg_timestamp, gint arg_numPointers,
                                      GVariant *arg_pointerIds, GVariant *arg_x, GVariant *arg_y,
                                      gint arg_action, gint arg_actionIndex);
  gboolean (*handle_set_audio_focus)(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                                     gint arg_focus_state, gboolean arg_unsolicited);
  /* A GVariant array knows its own length, so arg_pairingMethodLen is a second figure supplied by
     the caller. g_variant_n_children gives the real bound for reading; the separate length cannot
     extend it. */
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

  /* From here on the slots return void, since a D-Bus signal has no reply. They run as part of the
     signal emission, so a class that overrides one replaces what the skeleton installed there and
     must chain up to the previous function if the signal is still to reach the bus. */
  void (*audio_focus_req_cb)(QXCoreDbus *object, gint arg_request);
  void (*audio_playback_cb)(QXCoreDbus *object, gint arg_audioType, gint arg_status);
  void (*battery_notifi_cb)(QXCoreDbus *object, gint arg_batteryLevel, gint arg_timeRemainingS,
                            gboolean arg_batteryCritical);
  void (*bt_on_auth_result_cb)(QXCoreDbus *object, gint arg_status);
  /* The address is lent for the duration of the emission; a receiver that pairs asynchronously
     needs its own copy. */
  void (*bt_on_pair_req_cb)(QXCoreDbus *object, const gchar *arg_phoneAddress,
                            gint arg_pairingMethod);
  void (*core_ready_status_cb)(QXCoreDbus *object, gint arg_status);
  void (*core_share_message_cb)(QXCoreDbus *object, gint arg_what, gint arg_arg1, gint arg_arg2);
  void (*core_video_setup_cb)(QXCoreDbus *object, gint arg_status);
  /* Five string arguments of one type stand in a row, so the compiler cannot notice two of them
     swapped. The order to follow is song, album, artist, album art, playlist, the same as in
     qxcore_dbus_emit_media_pb_meta_cb. */
  void (*media_pb_meta_cb)(QXCoreDbus *object, const gchar *arg_song, const gchar *arg_album,
                           const gchar *arg_artist, const gchar *arg_album_art,
                           const gchar *arg_playlist, guint arg_duration_seconds, gint arg_rating);
  void (*media_pb_status_cb)(QXCoreDbus *object, gint arg_state, const gchar *arg_media_source,
                             guint arg_playback_seconds, gboolean arg_shuffle, gboolean arg_repeat,
                             gboolean arg_repeat_one);
  /* gboolean is a typedef of gint, so the three flags and arg_maxUnacked are interchangeable to
     the compiler. An argument in the wrong position gives no warning and simply arrives under
     another name. */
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
  /* Unlike the other status signals, which carry an integer, this one hands over an array in a
     GVariant. The receiver has to unpack it; qxcore_dbus_phone_status_decode takes such a payload
     as a GVariant. */
  void (*phone_status_cb)(QXCoreDbus *object, GVariant *arg_status);
  void (*reserve_for_debug_cb)(QXCoreDbus *object, gint arg_arg0, gint arg_arg1, gint arg_arg2,
                               const gchar *arg_arg3);
  /* The period is 64 bits wide while the sensor type is 32. A handler connected with
     g_signal_connect must use exactly these parameter types, because GObject calls it through an
     untyped GCallback and the compiler cannot check the match. */
  void (*sensor_request_cb)(QXCoreDbus *object, gint arg_sensorType, gint64 arg_minUpdatePeriod);
  void (*usb_connect_status_cb)(QXCoreDbus *object, gint arg_status);
  void (*video_focus_req_cb)(QXCoreDbus *object, gint arg_focus, gint arg_reason);
  void (*video_playback_cb)(QXCoreDbus *object, gint arg_status);
  void (*voice_session_notifi_cb)(QXCoreDbus *object, gint arg_status);
};

/* Registers the type on first use and returns the same GType afterwards. G_GNUC_CONST allows the
   compiler to merge repeated calls and to drop one whose result is unused, so a bare call is no
   dependable way to force registration; g_type_ensure(QXCORE_TYPE_DBUS) is. */
QXCORE_API GType qxcore_dbus_get_type(void) G_GNUC_CONST;
/* A GDBusInterfaceInfo is GIO's description of an interface's methods, signals and properties with
   their signatures. A GDBusProxy that has been given one checks replies and incoming signals
   against it, so the description and the typed functions below must change together. */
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
/* Both names are needed for the lookup because an argument name alone is ambiguous: arg_status,
   for instance, occurs in many signals and is an integer in most of them but an array in
   phone_status_cb. The answer is only a flag; the two strings are const and are not altered. */
QXCORE_API gboolean qxcore_dbus_arg_is_secret(const gchar *member, const gchar *arg);
/* Returns a string, not a number, in spite of the word count in its name. The result is const, so
   the caller must neither change nor free it. */
QXCORE_API const gchar *qxcore_dbus_arg_get_count(const gchar *member, const gchar *arg);
/* Results come back through two routes, the returned GVariant and *header_value, with failures
   reported through *error. By GLib's convention a GError location must be NULL or point to a
   pointer that is itself NULL on entry, so a variable reused after a failure has to be cleared
   first. */
QXCORE_API GVariant *qxcore_dbus_phone_status_decode(GVariant *payload, guint32 *header_value,
                                                     GError **error);
/* Serves classes that implement QXCoreDbus themselves; it works on the GObjectClass, so its place
   is in class_init, before any instance exists. property_id_begin is the first id that the class
   has not used. It has to be at least 1, as GObject does not accept 0 as a property id. */
QXCORE_API guint qxcore_dbus_override_properties(GObjectClass *klass, guint property_id_begin);

/* Method calls: calling the core service's methods through a proxy. Documented in
 * dbus/calls.cpp. */

/* ------------------------------------------------------------------ */
/* Method calls (client side). The _sync and _finish functions return  */
/* TRUE when the service answered with a reply of the declared type;   */
/* out locations are written only then. The proxy may be any           */
/* GDBusProxy for the interface; anything else (NULL included) is      */
/* refused with GLib's warning and no message is sent.                 */

QXCORE_API void qxcore_dbus_call_set_video_focus(QXCoreDbus *proxy, gint arg_focus_mode,
                                                 gboolean arg_unsolicited,
                                                 GCancellable *cancellable,
                                                 GAsyncReadyCallback callback, gpointer user_data);
/* Call it from the GAsyncReadyCallback with the result that was passed in there. This method
   returns no value, so the gboolean is the whole outcome: FALSE covers a refusal by the service as
   well as a lost connection or a cancelled call, and *error tells them apart. */
QXCORE_API gboolean qxcore_dbus_call_set_video_focus_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                            GError **error);
/* Blocks the calling thread until the reply, an error or cancellation. If the service's handlers
   run in the main context of that same thread, they cannot be dispatched while it waits, and the
   call cannot be answered; use the asynchronous form there. */
QXCORE_API gboolean qxcore_dbus_call_set_video_focus_sync(QXCoreDbus *proxy, gint arg_focus_mode,
                                                          gboolean arg_unsolicited,
                                                          GCancellable *cancellable,
                                                          GError **error);

/* Returns before the service has answered. The callback runs later in the main context that was
   the thread's default when the call was started, so that context must keep running and user_data
   must stay valid until then. */
QXCORE_API void qxcore_dbus_call_set_audio_focus(QXCoreDbus *proxy, gint arg_focus_state,
                                                 gboolean arg_unsolicited,
                                                 GCancellable *cancellable,
                                                 GAsyncReadyCallback callback, gpointer user_data);
/* Cancelling ends only the client's wait. A request that has already left may still be carried
   out, so after a cancelled call the caller cannot assume that the focus is unchanged. */
QXCORE_API gboolean qxcore_dbus_call_set_audio_focus_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                            GError **error);
QXCORE_API gboolean qxcore_dbus_call_set_audio_focus_sync(QXCoreDbus *proxy, gint arg_focus_state,
                                                          gboolean arg_unsolicited,
                                                          GCancellable *cancellable,
                                                          GError **error);

/* Messages sent on one connection to one receiver arrive in the order of sending, so a press with
   arg_isDown TRUE followed at once by a release with FALSE keeps its order without waiting for the
   first reply. Sending the two over different connections loses that guarantee. */
QXCORE_API void qxcore_dbus_call_send_key_event(QXCoreDbus *proxy, guint64 arg_timestamp,
                                                guint arg_keycode, gboolean arg_isDown,
                                                GCancellable *cancellable,
                                                GAsyncReadyCallback callback, gpointer user_data);
/* In the _finish functions the out location comes before the GAsyncResult; in the _sync ones it
   stands after the inputs and before the cancellable. The proxy is the same object on which the
   call was started. */
QXCORE_API gboolean qxcore_dbus_call_send_key_event_finish(QXCoreDbus *proxy, gint *out_kiv_result,
                                                           GAsyncResult *res, GError **error);
/* TRUE says only that a reply arrived. What the service made of the event is in *out_kiv_result,
   so a caller that cares has to look at both. After FALSE the location holds whatever it held
   before, so initialise it if it is read without testing the return value. */
QXCORE_API gboolean qxcore_dbus_call_send_key_event_sync(QXCoreDbus *proxy, guint64 arg_timestamp,
                                                         guint arg_keycode, gboolean arg_isDown,
                                                         gint *out_kiv_result,
                                                         GCancellable *cancellable, GError **error);

/* The whole gesture is one message: there is no arg_isDown, and no matching release is expected by
   the signature. Its reply must be finished with the long-press _finish function, not with that of
   the plain key event. */
QXCORE_API void qxcore_dbus_call_send_key_event_long_press(QXCoreDbus *proxy, guint64 arg_timestamp,
                                                           guint arg_keycode,
                                                           GCancellable *cancellable,
                                                           GAsyncReadyCallback callback,
                                                           gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_send_key_event_long_press_finish(QXCoreDbus *proxy,
                                                                      gint *out_kiv_result,
                                                                      GAsyncResult *res,
                                                                      GError **error);
/* Same contract as the plain key event's _sync form, with one input fewer: the out location moves
   up to directly after the key code. */
QXCORE_API gboolean qxcore_dbus_call_send_key_event_long_press_sync(
    QXCoreDbus *proxy, guint64 arg_timestamp, guint arg_keycode, gint *out_kiv_result,
    GCancellable *cancellable, GError **error);

/* Build the arrays with g_variant_new_fixed_array, which takes a number of elements and not of
   bytes: two gint32 values are passed as count 2 with element size 4, giving 8 bytes of data. The
   three arrays should have one element per pointer so that equal indices describe the same
   pointer. */
QXCORE_API void qxcore_dbus_call_send_touch_event(QXCoreDbus *proxy, guint64 arg_timestamp,
                                                  gint arg_numPointers, GVariant *arg_pointerIds,
                                                  GVariant *arg_x, GVariant *arg_y, gint arg_action,
                                                  gint arg_actionIndex, GCancellable *cancellable,
                                                  GAsyncReadyCallback callback, gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_send_touch_event_finish(QXCoreDbus *proxy,
                                                             gint *out_kiv_result,
                                                             GAsyncResult *res, GError **error);
/* An empty array still needs its element type. g_variant_new_array(G_VARIANT_TYPE_INT32, NULL, 0)
   gives an empty ai, whereas with no child type and no children GLib has nothing to derive the
   type from. */
QXCORE_API gboolean qxcore_dbus_call_send_touch_event_sync(
    QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_numPointers, GVariant *arg_pointerIds,
    GVariant *arg_x, GVariant *arg_y, gint arg_action, gint arg_actionIndex, gint *out_kiv_result,
    GCancellable *cancellable, GError **error);

/* One of the methods whose reply is empty: success shows that the service handled the request,
   without any statement about the resulting focus. The service has a separate signal,
   navi_focus_cb, that carries a type of its own. */
QXCORE_API void qxcore_dbus_call_set_navi_focus(QXCoreDbus *proxy, gint arg_type,
                                                GCancellable *cancellable,
                                                GAsyncReadyCallback callback, gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_set_navi_focus_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                           GError **error);
QXCORE_API gboolean qxcore_dbus_call_set_navi_focus_sync(QXCoreDbus *proxy, gint arg_type,
                                                         GCancellable *cancellable, GError **error);

/* Takes a state, not an event: both TRUE and FALSE are meaningful values to send, so a change back
   to unavailable needs its own call. */
QXCORE_API void qxcore_dbus_call_set_call_availability(QXCoreDbus *proxy,
                                                       gboolean arg_callAvailable,
                                                       GCancellable *cancellable,
                                                       GAsyncReadyCallback callback,
                                                       gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_set_call_availability_finish(QXCoreDbus *proxy,
                                                                  GAsyncResult *res,
                                                                  GError **error);
QXCORE_API gboolean qxcore_dbus_call_set_call_availability_sync(QXCoreDbus *proxy,
                                                                gboolean arg_callAvailable,
                                                                GCancellable *cancellable,
                                                                GError **error);

/* Each optional reading needs both its flag and its number. To send a position without altitude,
   pass FALSE and then a filler such as 0 for arg_altitudeE2; leaving the argument out is not
   possible. The filler alone would not do, since 0 is also a valid altitude. Readings are plain
   integers, so any scaling must be done before the call, and the scaled figure must fit into 32
   bits. */
QXCORE_API void qxcore_dbus_call_report_location_data(
    QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_latitudeE7, gint arg_longitudeE7,
    gboolean arg_hasAccuracy, gint arg_accuracyE3, gboolean arg_hasAltitude, gint arg_altitudeE2,
    gboolean arg_hasSpeed, gint arg_speedE3, gboolean arg_hasBearing, gint arg_bearingE6,
    GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_report_location_data_finish(QXCoreDbus *proxy,
                                                                 gint *out_kiv_result,
                                                                 GAsyncResult *res, GError **error);
/* Waits for one reply per position. Code that reports at a steady rate from its main loop is
   better served by the asynchronous form, as each call here holds up the loop for a full round
   trip. */
QXCORE_API gboolean qxcore_dbus_call_report_location_data_sync(
    QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_latitudeE7, gint arg_longitudeE7,
    gboolean arg_hasAccuracy, gint arg_accuracyE3, gboolean arg_hasAltitude, gint arg_altitudeE2,
    gboolean arg_hasSpeed, gint arg_speedE3, gboolean arg_hasBearing, gint arg_bearingE6,
    gint *out_kiv_result, GCancellable *cancellable, GError **error);

/* Element sizes differ by array type: 1 byte for ay and 4 for ai and au. For ab it is also 1,
   because GVariant stores a boolean in one byte, while a gboolean in C has 4. A gboolean array
   therefore cannot be handed to g_variant_new_fixed_array as it is; copy it into guchar values
   first. */
QXCORE_API void qxcore_dbus_call_report_gps_satellite_data(
    QXCoreDbus *proxy, gint arg_numberInUse, gboolean arg_hasNumberInView, gint arg_numberInView,
    GVariant *arg_prns, GVariant *arg_snrsE3, GVariant *arg_usedInFix, GVariant *arg_azimuthsE3,
    GVariant *arg_elevationsE3, GCancellable *cancellable, GAsyncReadyCallback callback,
    gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_report_gps_satellite_data_finish(QXCoreDbus *proxy,
                                                                      gint *out_kiv_result,
                                                                      GAsyncResult *res,
                                                                      GError **error);
/* The count arguments are sent as given, next to arrays that carry their own lengths. Deriving
   both from the same list keeps them consistent for the receiver. */
QXCORE_API gboolean qxcore_dbus_call_report_gps_satellite_data_sync(
    QXCoreDbus *proxy, gint arg_numberInUse, gboolean arg_hasNumberInView, gint arg_numberInView,
    GVariant *arg_prns, GVariant *arg_snrsE3, GVariant *arg_usedInFix, GVariant *arg_azimuthsE3,
    GVariant *arg_elevationsE3, gint *out_kiv_result, GCancellable *cancellable, GError **error);

/* The two cruise booleans together express three states: FALSE with either value for "not known",
   TRUE with FALSE for "known to be off", TRUE with TRUE for "known to be on". Sending FALSE, FALSE
   to mean "off" would therefore tell the service that there is no information. The set speed
   follows the same pattern with an integer. */
QXCORE_API void qxcore_dbus_call_report_speed_data(
    QXCoreDbus *proxy, gint arg_speedE3, gboolean arg_hasCruiseEngaged, gboolean arg_cruiseEngaged,
    gboolean arg_hasCruiseSetSpeed, gint arg_cruiseSetSpeed, GCancellable *cancellable,
    GAsyncReadyCallback callback, gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_report_speed_data_finish(QXCoreDbus *proxy,
                                                              gint *out_kiv_result,
                                                              GAsyncResult *res, GError **error);
QXCORE_API gboolean qxcore_dbus_call_report_speed_data_sync(
    QXCoreDbus *proxy, gint arg_speedE3, gboolean arg_hasCruiseEngaged, gboolean arg_cruiseEngaged,
    gboolean arg_hasCruiseSetSpeed, gint arg_cruiseSetSpeed, gint *out_kiv_result,
    GCancellable *cancellable, GError **error);

/* The status is a bare gint, so the type system accepts any number; which values mean something is
   an agreement between client and service. */
QXCORE_API void qxcore_dbus_call_report_driving_status_data(QXCoreDbus *proxy,
                                                            gint arg_drivingStatus,
                                                            GCancellable *cancellable,
                                                            GAsyncReadyCallback callback,
                                                            gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_report_driving_status_data_finish(QXCoreDbus *proxy,
                                                                       gint *out_kiv_result,
                                                                       GAsyncResult *res,
                                                                       GError **error);
QXCORE_API gboolean qxcore_dbus_call_report_driving_status_data_sync(QXCoreDbus *proxy,
                                                                     gint arg_drivingStatus,
                                                                     gint *out_kiv_result,
                                                                     GCancellable *cancellable,
                                                                     GError **error);

/* As with other gboolean arguments, use TRUE or FALSE. The result of a mask such as flags & 8 is 8
   rather than 1, and comparing it with TRUE elsewhere would fail; write (flags & 8) != 0. */
QXCORE_API void qxcore_dbus_call_report_night_mode_data(QXCoreDbus *proxy, gboolean arg_night_mode,
                                                        GCancellable *cancellable,
                                                        GAsyncReadyCallback callback,
                                                        gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_report_night_mode_data_finish(QXCoreDbus *proxy,
                                                                   gint *out_kiv_result,
                                                                   GAsyncResult *res,
                                                                   GError **error);
QXCORE_API gboolean qxcore_dbus_call_report_night_mode_data_sync(QXCoreDbus *proxy,
                                                                 gboolean arg_night_mode,
                                                                 gint *out_kiv_result,
                                                                 GCancellable *cancellable,
                                                                 GError **error);

/* The sensor comes first and the error second. Both are gint, so a swapped pair compiles and is
   sent without complaint. */
QXCORE_API void qxcore_dbus_call_report_sensor_error(QXCoreDbus *proxy, gint arg_sensor_type,
                                                     gint arg_errorType, GCancellable *cancellable,
                                                     GAsyncReadyCallback callback,
                                                     gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_report_sensor_error_finish(QXCoreDbus *proxy,
                                                                gint *out_kiv_result,
                                                                GAsyncResult *res, GError **error);
QXCORE_API gboolean qxcore_dbus_call_report_sensor_error_sync(
    QXCoreDbus *proxy, gint arg_sensor_type, gint arg_errorType, gint *out_kiv_result,
    GCancellable *cancellable, GError **error);

/* The list is passed as a GVariant array and its length once more as an integer. The length counts
   elements: three methods held as 4-byte integers give 3, not 12. */
QXCORE_API void qxcore_dbus_call_set_bt_info(QXCoreDbus *proxy, const gchar *arg_BTAddress,
                                             GVariant *arg_pairingMethod, gint arg_pairingMethodLen,
                                             GCancellable *cancellable,
                                             GAsyncReadyCallback callback, gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_set_bt_info_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                        GError **error);
QXCORE_API gboolean qxcore_dbus_call_set_bt_info_sync(QXCoreDbus *proxy, const gchar *arg_BTAddress,
                                                      GVariant *arg_pairingMethod,
                                                      gint arg_pairingMethodLen,
                                                      GCancellable *cancellable, GError **error);

/* Carries no data, so the answer confirms just the request itself. Bluetooth results that the
   service announces later come as signals such as bt_on_pair_req_cb and bt_on_auth_result_cb, and
   a client should have connected to them before it makes this call. */
QXCORE_API void qxcore_dbus_call_req_bt_delayed_pair(QXCoreDbus *proxy, GCancellable *cancellable,
                                                     GAsyncReadyCallback callback,
                                                     gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_req_bt_delayed_pair_finish(QXCoreDbus *proxy,
                                                                GAsyncResult *res, GError **error);
QXCORE_API gboolean qxcore_dbus_call_req_bt_delayed_pair_sync(QXCoreDbus *proxy,
                                                              GCancellable *cancellable,
                                                              GError **error);

/* The flag must be given in both cases: a device that is not yet paired sends FALSE rather than
   omitting the call's argument. */
QXCORE_API void qxcore_dbus_call_bt_on_ready_for_pair(QXCoreDbus *proxy, gboolean arg_alreadyPaired,
                                                      GCancellable *cancellable,
                                                      GAsyncReadyCallback callback,
                                                      gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_bt_on_ready_for_pair_finish(QXCoreDbus *proxy,
                                                                 GAsyncResult *res, GError **error);
QXCORE_API gboolean qxcore_dbus_call_bt_on_ready_for_pair_sync(QXCoreDbus *proxy,
                                                               gboolean arg_alreadyPaired,
                                                               GCancellable *cancellable,
                                                               GError **error);

/* D-Bus strings have no null value and must be valid UTF-8 without embedded zero bytes. Raw binary
   data therefore cannot be passed in arg_authData directly; it would first need a text form that
   both sides know. */
QXCORE_API void qxcore_dbus_call_send_bt_auth_data(QXCoreDbus *proxy, const gchar *arg_authData,
                                                   gint arg_pairingMethod,
                                                   GCancellable *cancellable,
                                                   GAsyncReadyCallback callback,
                                                   gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_send_bt_auth_data_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                              GError **error);
QXCORE_API gboolean qxcore_dbus_call_send_bt_auth_data_sync(QXCoreDbus *proxy,
                                                            const gchar *arg_authData,
                                                            gint arg_pairingMethod,
                                                            GCancellable *cancellable,
                                                            GError **error);

/* Number and caller id are two adjacent strings, with the number first. Text from outside, such as
   a contact name, should be valid UTF-8 before it gets here (g_utf8_validate checks it), because a
   D-Bus message cannot carry other encodings. */
QXCORE_API void qxcore_dbus_call_report_phone_action(
    QXCoreDbus *proxy, const gchar *arg_caller_number, const gchar *arg_caller_id, gint arg_action,
    GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_report_phone_action_finish(QXCoreDbus *proxy,
                                                                gint *out_kiv_result,
                                                                GAsyncResult *res, GError **error);
QXCORE_API gboolean qxcore_dbus_call_report_phone_action_sync(
    QXCoreDbus *proxy, const gchar *arg_caller_number, const gchar *arg_caller_id, gint arg_action,
    gint *out_kiv_result, GCancellable *cancellable, GError **error);

/* arg_action has the same name and type as in the phone call above, but it belongs to another
   method; the shared name does not make the values interchangeable. */
QXCORE_API void qxcore_dbus_call_report_media_pb_action(QXCoreDbus *proxy, gint arg_action,
                                                        GCancellable *cancellable,
                                                        GAsyncReadyCallback callback,
                                                        gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_report_media_pb_action_finish(QXCoreDbus *proxy,
                                                                   gint *out_kiv_result,
                                                                   GAsyncResult *res,
                                                                   GError **error);
QXCORE_API gboolean qxcore_dbus_call_report_media_pb_action_sync(QXCoreDbus *proxy, gint arg_action,
                                                                 gint *out_kiv_result,
                                                                 GCancellable *cancellable,
                                                                 GError **error);

/* One method covers both directions, with arg_start telling start from stop, so ending navigation
   is a second call with FALSE. */
QXCORE_API void qxcore_dbus_call_set_navi_status(QXCoreDbus *proxy, gboolean arg_start,
                                                 GCancellable *cancellable,
                                                 GAsyncReadyCallback callback, gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_set_navi_status_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                            GError **error);
QXCORE_API gboolean qxcore_dbus_call_set_navi_status_sync(QXCoreDbus *proxy, gboolean arg_start,
                                                          GCancellable *cancellable,
                                                          GError **error);

/* The argument list mirrors that of the signal core_share_message_cb: the same three integers in
   the same order. The call goes to the service and the signal comes from it, and no argument links
   one message to the other, so a client cannot match an answer to its request from the types
   alone. */
QXCORE_API void qxcore_dbus_call_send_share_message(QXCoreDbus *proxy, gint arg_what, gint arg_arg1,
                                                    gint arg_arg2, GCancellable *cancellable,
                                                    GAsyncReadyCallback callback,
                                                    gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_send_share_message_finish(QXCoreDbus *proxy, GAsyncResult *res,
                                                               GError **error);
QXCORE_API gboolean qxcore_dbus_call_send_share_message_sync(QXCoreDbus *proxy, gint arg_what,
                                                             gint arg_arg1, gint arg_arg2,
                                                             GCancellable *cancellable,
                                                             GError **error);

/* Has the same four arguments as the signal reserve_for_debug_cb, which goes the other way. The
   string is a required argument like the integers. */
QXCORE_API void qxcore_dbus_call_reserve_send_for_debug(
    QXCoreDbus *proxy, gint arg_arg0, gint arg_arg1, gint arg_arg2, const gchar *arg_arg3,
    GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data);
QXCORE_API gboolean qxcore_dbus_call_reserve_send_for_debug_finish(QXCoreDbus *proxy,
                                                                   GAsyncResult *res,
                                                                   GError **error);
QXCORE_API gboolean qxcore_dbus_call_reserve_send_for_debug_sync(QXCoreDbus *proxy, gint arg_arg0,
                                                                 gint arg_arg1, gint arg_arg2,
                                                                 const gchar *arg_arg3,
                                                                 GCancellable *cancellable,
                                                                 GError **error);

/* Signals and replies: emitting the service's signals and answering method calls. Documented in
 * dbus/complete.cpp. */

/* ------------------------------------------------------------------ */
/* Method completion (service side). Each consumes the invocation.     */

QXCORE_API void qxcore_dbus_complete_set_video_focus(QXCoreDbus *object,
                                                     GDBusMethodInvocation *invocation);
/* An invocation takes exactly one answer. After this call the handler must not touch it again, nor
   also send an error; to refuse a request, use g_dbus_method_invocation_return_error in place of
   the completion function. */
QXCORE_API void qxcore_dbus_complete_set_audio_focus(QXCoreDbus *object,
                                                     GDBusMethodInvocation *invocation);
/* The value given here is what the client finds in *out_kiv_result: completing with 3 makes the
   client's _sync call return TRUE and store 3. A nonzero kiv_result is thus still a successful
   D-Bus reply; only a D-Bus error makes the client's function return FALSE. */
QXCORE_API void qxcore_dbus_complete_send_key_event(QXCoreDbus *object,
                                                    GDBusMethodInvocation *invocation,
                                                    gint kiv_result);
QXCORE_API void qxcore_dbus_complete_send_key_event_long_press(QXCoreDbus *object,
                                                               GDBusMethodInvocation *invocation,
                                                               gint kiv_result);
/* Use the completion function that belongs to the method being answered. Those with a kiv_result
   send an integer and the others an empty reply; if the kind is wrong, the reply does not have the
   declared type and the client reports a failure although the work was done. */
QXCORE_API void qxcore_dbus_complete_send_touch_event(QXCoreDbus *object,
                                                      GDBusMethodInvocation *invocation,
                                                      gint kiv_result);
/* Completing may happen after the handler has returned TRUE, for instance once a longer operation
   has finished, as long as the invocation pointer has been kept until then. */
QXCORE_API void qxcore_dbus_complete_set_navi_focus(QXCoreDbus *object,
                                                    GDBusMethodInvocation *invocation);
QXCORE_API void qxcore_dbus_complete_set_call_availability(QXCoreDbus *object,
                                                           GDBusMethodInvocation *invocation);
QXCORE_API void qxcore_dbus_complete_report_location_data(QXCoreDbus *object,
                                                          GDBusMethodInvocation *invocation,
                                                          gint kiv_result);
QXCORE_API void qxcore_dbus_complete_report_gps_satellite_data(QXCoreDbus *object,
                                                               GDBusMethodInvocation *invocation,
                                                               gint kiv_result);
QXCORE_API void qxcore_dbus_complete_report_speed_data(QXCoreDbus *object,
                                                       GDBusMethodInvocation *invocation,
                                                       gint kiv_result);
QXCORE_API void qxcore_dbus_complete_report_driving_status_data(QXCoreDbus *object,
                                                                GDBusMethodInvocation *invocation,
                                                                gint kiv_result);
QXCORE_API void qxcore_dbus_complete_report_night_mode_data(QXCoreDbus *object,
                                                            GDBusMethodInvocation *invocation,
                                                            gint kiv_result);
QXCORE_API void qxcore_dbus_complete_report_sensor_error(QXCoreDbus *object,
                                                         GDBusMethodInvocation *invocation,
                                                         gint kiv_result);
/* Finish reading the call's arguments before answering. Completion gives up the invocation, and
   data borrowed from its parameters may go with it. */
QXCORE_API void qxcore_dbus_complete_set_bt_info(QXCoreDbus *object,
                                                 GDBusMethodInvocation *invocation);
QXCORE_API void qxcore_dbus_complete_req_bt_delayed_pair(QXCoreDbus *object,
                                                         GDBusMethodInvocation *invocation);
QXCORE_API void qxcore_dbus_complete_bt_on_ready_for_pair(QXCoreDbus *object,
                                                          GDBusMethodInvocation *invocation);
QXCORE_API void qxcore_dbus_complete_send_bt_auth_data(QXCoreDbus *object,
                                                       GDBusMethodInvocation *invocation);
QXCORE_API void qxcore_dbus_complete_report_phone_action(QXCoreDbus *object,
                                                         GDBusMethodInvocation *invocation,
                                                         gint kiv_result);
QXCORE_API void qxcore_dbus_complete_report_media_pb_action(QXCoreDbus *object,
                                                            GDBusMethodInvocation *invocation,
                                                            gint kiv_result);
QXCORE_API void qxcore_dbus_complete_set_navi_status(QXCoreDbus *object,
                                                     GDBusMethodInvocation *invocation);
QXCORE_API void qxcore_dbus_complete_send_share_message(QXCoreDbus *object,
                                                        GDBusMethodInvocation *invocation);
/* Answers with no value even though the call has four arguments; anything to be returned has to go
   out as a signal. */
QXCORE_API void qxcore_dbus_complete_reserve_send_for_debug(QXCoreDbus *object,
                                                            GDBusMethodInvocation *invocation);

/* ------------------------------------------------------------------ */
/* Signal emission (service side: on a skeleton it goes on the bus).   */

QXCORE_API void qxcore_dbus_emit_video_focus_req_cb(QXCoreDbus *object, gint arg_focus,
                                                    gint arg_reason);
/* Emission goes through the object's signal, so locally connected handlers run as well. On a proxy
   the same call would reach only those local handlers, because it is the skeleton that puts the
   sending functions into the signal slots. */
QXCORE_API void qxcore_dbus_emit_video_playback_cb(QXCoreDbus *object, gint arg_status);
QXCORE_API void qxcore_dbus_emit_audio_focus_req_cb(QXCoreDbus *object, gint arg_request);
/* Two integers of equal type: the audio type first, then the status. Unlike the video version, a
   status here says nothing without the stream it belongs to. */
QXCORE_API void qxcore_dbus_emit_audio_playback_cb(QXCoreDbus *object, gint arg_audioType,
                                                   gint arg_status);
QXCORE_API void qxcore_dbus_emit_navi_focus_cb(QXCoreDbus *object, gint arg_type);
QXCORE_API void qxcore_dbus_emit_voice_session_notifi_cb(QXCoreDbus *object, gint arg_status);
QXCORE_API void qxcore_dbus_emit_battery_notifi_cb(QXCoreDbus *object, gint arg_batteryLevel,
                                                   gint arg_timeRemainingS,
                                                   gboolean arg_batteryCritical);
/* The settings for opening are part of the signal even when arg_open is FALSE, as its signature is
   fixed; a receiver should look at arg_open before it reads the rest. */
QXCORE_API void qxcore_dbus_emit_mic_req_cb(QXCoreDbus *object, gboolean arg_open,
                                            gboolean arg_ancEnabled, gboolean arg_ecEnabled,
                                            gint arg_maxUnacked);
QXCORE_API void qxcore_dbus_emit_bt_on_pair_req_cb(QXCoreDbus *object,
                                                   const gchar *arg_phoneAddress,
                                                   gint arg_pairingMethod);
QXCORE_API void qxcore_dbus_emit_bt_on_auth_result_cb(QXCoreDbus *object, gint arg_status);
/* The caller supplies the array already built, and its type must be the one declared for the
   signal. Receivers get the GVariant as it is, not a decoded structure. */
QXCORE_API void qxcore_dbus_emit_phone_status_cb(QXCoreDbus *object, GVariant *arg_status);
/* Carries the complete playback state at once, so the emitter has to supply the unchanged values
   too. Sending FALSE for arg_shuffle because only the position moved would tell clients that
   shuffle was switched off. */
QXCORE_API void qxcore_dbus_emit_media_pb_status_cb(QXCoreDbus *object, gint arg_state,
                                                    const gchar *arg_media_source,
                                                    guint arg_playback_seconds,
                                                    gboolean arg_shuffle, gboolean arg_repeat,
                                                    gboolean arg_repeat_one);
/* The strings must be non-NULL valid UTF-8, as D-Bus cannot express a missing string. A track
   without some detail still needs a string in that position. */
QXCORE_API void qxcore_dbus_emit_media_pb_meta_cb(QXCoreDbus *object, const gchar *arg_song,
                                                  const gchar *arg_album, const gchar *arg_artist,
                                                  const gchar *arg_album_art,
                                                  const gchar *arg_playlist,
                                                  guint arg_duration_seconds, gint arg_rating);
QXCORE_API void qxcore_dbus_emit_navi_status_cb(QXCoreDbus *object, gint arg_naviStatus);
QXCORE_API void qxcore_dbus_emit_navi_next_turn_cb(QXCoreDbus *object, const gchar *arg_road,
                                                   gint arg_turnSide, gint arg_event,
                                                   const gchar *arg_image, gint arg_turnAngle,
                                                   gint arg_turnNumber);
/* Sent apart from navi_next_turn_cb, and neither signal carries an identifier for the turn. A
   receiver can only combine a distance with the turn it heard of last, so announce a new turn
   before its first distance. */
QXCORE_API void qxcore_dbus_emit_navi_next_turn_distance_cb(QXCoreDbus *object,
                                                            gint arg_distanceMeters,
                                                            gint arg_timeSeconds,
                                                            gint arg_displayDistanceE3,
                                                            gint arg_displayDistanceUnit);
/* Calling this typed function with a plain int for the period is fine, since the prototype widens
   it to 64 bits. A direct g_signal_emit_by_name goes through variable arguments, where no such
   conversion happens and a gint64 cast is required. */
QXCORE_API void qxcore_dbus_emit_sensor_request_cb(QXCoreDbus *object, gint arg_sensorType,
                                                   gint64 arg_minUpdatePeriod);
QXCORE_API void qxcore_dbus_emit_usb_connect_status_cb(QXCoreDbus *object, gint arg_status);
/* D-Bus does not store signals: a client that subscribes after the emission does not receive it
   and has no sign that it missed one. A client must therefore connect before the moment it wants
   to observe. */
QXCORE_API void qxcore_dbus_emit_core_ready_status_cb(QXCoreDbus *object, gint arg_status);
QXCORE_API void qxcore_dbus_emit_core_video_setup_cb(QXCoreDbus *object, gint arg_status);
QXCORE_API void qxcore_dbus_emit_core_share_message_cb(QXCoreDbus *object, gint arg_what,
                                                       gint arg_arg1, gint arg_arg2);
QXCORE_API void qxcore_dbus_emit_reserve_for_debug_cb(QXCoreDbus *object, gint arg_arg0,
                                                      gint arg_arg1, gint arg_arg2,
                                                      const gchar *arg_arg3);

/* QXCoreDbusProxy: the client proxy of the core service object. Documented in dbus/proxy.cpp. */

/* ------------------------------------------------------------------ */
/* Client proxy                                                        */

#define QXCORE_TYPE_DBUS_PROXY (qxcore_dbus_proxy_get_type())
/* Casts are checked at run time: a wrong type produces a GLib warning, but the pointer is still
   returned, so the cast is no substitute for testing with QXCORE_IS_DBUS_PROXY. Builds with
   G_DISABLE_CAST_CHECKS drop the check altogether. */
#define QXCORE_DBUS_PROXY(o) \
  (G_TYPE_CHECK_INSTANCE_CAST((o), QXCORE_TYPE_DBUS_PROXY, QXCoreDbusProxy))
#define QXCORE_DBUS_PROXY_CLASS(k) \
  (G_TYPE_CHECK_CLASS_CAST((k), QXCORE_TYPE_DBUS_PROXY, QXCoreDbusProxyClass))
/* Reads the class from the instance, so for an object of a derived type it yields the derived
   class. The instance must be valid and not NULL, as the macro dereferences it. */
#define QXCORE_DBUS_PROXY_GET_CLASS(o) \
  (G_TYPE_INSTANCE_GET_CLASS((o), QXCORE_TYPE_DBUS_PROXY, QXCoreDbusProxyClass))
/* Gives FALSE for NULL, so it can serve as the only guard. QXCORE_IS_DBUS is wider: it accepts a
   skeleton as well, and is the wrong test before code that needs a GDBusProxy. */
#define QXCORE_IS_DBUS_PROXY(o) (G_TYPE_CHECK_INSTANCE_TYPE((o), QXCORE_TYPE_DBUS_PROXY))
#define QXCORE_IS_DBUS_PROXY_CLASS(k) (G_TYPE_CHECK_CLASS_TYPE((k), QXCORE_TYPE_DBUS_PROXY))

typedef struct _QXCoreDbusProxy QXCoreDbusProxy;
typedef struct _QXCoreDbusProxyClass QXCoreDbusProxyClass;
/* Stays an incomplete type for users of the header, so its contents can change without a rebuild
   of their code. */
typedef struct _QXCoreDbusProxyPrivate QXCoreDbusProxyPrivate;

/**
 * QXCoreDbusProxy:
 *
 * The client proxy; all fields are private.
 */
struct _QXCoreDbusProxy {
  /*< private >*/
  GDBusProxy parent_instance;
  /* Keeping the state behind a pointer fixes the size of the public structure, on which derived
     types rely for the offset of their own fields. parent_instance has to remain in front of it,
     because a QXCoreDbusProxy pointer is also used as a GDBusProxy and a GObject pointer. */
  QXCoreDbusProxyPrivate *priv;
};

/**
 * QXCoreDbusProxyClass:
 * @parent_class: the parent class
 *
 * Class structure of #QXCoreDbusProxy.
 */
struct _QXCoreDbusProxyClass {
  /* Must come first, for the same reason as in the instance structure. The class adds no slots of
     its own; the signal slots live in QXCoreDbusIface. */
  GDBusProxyClass parent_class;
};

/* A type derived from GDBusProxy that also implements QXCORE_TYPE_DBUS, which is why one object
   can be passed both to the typed call functions and to GIO functions such as
   g_dbus_proxy_set_default_timeout. */
QXCORE_API GType qxcore_dbus_proxy_get_type(void) G_GNUC_CONST;

/* The interface name is not an argument, since the type stands for one interface. For the core
   service, name and object_path are QXCORE_DBUS_BUS_NAME and QXCORE_DBUS_OBJECT_PATH. The proxy
   arrives through the callback, so connect to its signals there; those sent earlier are missed. */
QXCORE_API void qxcore_dbus_proxy_new(GDBusConnection *connection, GDBusProxyFlags flags,
                                      const gchar *name, const gchar *object_path,
                                      GCancellable *cancellable, GAsyncReadyCallback callback,
                                      gpointer user_data);
/* The caller owns the returned object and releases it with g_object_unref; NULL means failure,
   with *error set. Having a proxy does not prove that the service is running: GDBus also creates
   one for a name without an owner, which g_dbus_proxy_get_name_owner shows by returning NULL. */
QXCORE_API QXCoreDbus *qxcore_dbus_proxy_new_finish(GAsyncResult *res, GError **error);
QXCORE_API QXCoreDbus *qxcore_dbus_proxy_new_sync(GDBusConnection *connection,
                                                  GDBusProxyFlags flags, const gchar *name,
                                                  const gchar *object_path,
                                                  GCancellable *cancellable, GError **error);

/* Saves the step of obtaining a connection by naming the bus instead. The bus type must be the one
   on which the service owns its name, since the session and system buses have separate sets of
   names. */
QXCORE_API void qxcore_dbus_proxy_new_for_bus(GBusType bus_type, GDBusProxyFlags flags,
                                              const gchar *name, const gchar *object_path,
                                              GCancellable *cancellable,
                                              GAsyncReadyCallback callback, gpointer user_data);
/* Pairs with qxcore_dbus_proxy_new_for_bus, as qxcore_dbus_proxy_new_finish does with
   qxcore_dbus_proxy_new. The return type is the interface; apply G_DBUS_PROXY or QXCORE_DBUS_PROXY
   to the result where a function wants the object as a proxy. */
QXCORE_API QXCoreDbus *qxcore_dbus_proxy_new_for_bus_finish(GAsyncResult *res, GError **error);
/* Blocks both for connecting to the bus and for setting up the proxy, so it fits start-up code or
   a worker thread better than a running main loop. */
QXCORE_API QXCoreDbus *qxcore_dbus_proxy_new_for_bus_sync(GBusType bus_type, GDBusProxyFlags flags,
                                                          const gchar *name,
                                                          const gchar *object_path,
                                                          GCancellable *cancellable,
                                                          GError **error);

/* QXCoreDbusSkeleton: the service side: serving com.halvern.QXCore.dbus. Documented in
 * dbus/skeleton.cpp. */

/* ------------------------------------------------------------------ */
/* Server skeleton                                                     */

#define QXCORE_TYPE_DBUS_SKELETON (qxcore_dbus_skeleton_get_type())
/* The object is handed around as QXCoreDbus, so this cast, or G_DBUS_INTERFACE_SKELETON for GIO's
   own functions, is needed before skeleton-specific calls. */
#define QXCORE_DBUS_SKELETON(o) \
  (G_TYPE_CHECK_INSTANCE_CAST((o), QXCORE_TYPE_DBUS_SKELETON, QXCoreDbusSkeleton))
#define QXCORE_DBUS_SKELETON_CLASS(k) \
  (G_TYPE_CHECK_CLASS_CAST((k), QXCORE_TYPE_DBUS_SKELETON, QXCoreDbusSkeletonClass))
#define QXCORE_DBUS_SKELETON_GET_CLASS(o) \
  (G_TYPE_INSTANCE_GET_CLASS((o), QXCORE_TYPE_DBUS_SKELETON, QXCoreDbusSkeletonClass))
/* Tells the service side from the client side when code holds only a QXCoreDbus pointer: emitting
   is useful on a skeleton, while the call functions need a proxy. */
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
  /* As in the proxy, the private part is reached by pointer, and the parent instance in front of
     it must keep its place at offset 0. */
  QXCoreDbusSkeletonPrivate *priv;
};

/**
 * QXCoreDbusSkeletonClass:
 * @parent_class: the parent class
 *
 * Class structure of #QXCoreDbusSkeleton.
 */
struct _QXCoreDbusSkeletonClass {
  /* First member by GObject's rule for class structures. A derived service can override the
     GDBusInterfaceSkeletonClass functions through it and must chain up where it extends rather
     than replaces them. */
  GDBusInterfaceSkeletonClass parent_class;
};

QXCORE_API GType qxcore_dbus_skeleton_get_type(void) G_GNUC_CONST;
/* Takes no connection or path, so the new object is not yet visible on the bus. Connect the
   handle- signals first, then export it with g_dbus_interface_skeleton_export, and request
   QXCORE_DBUS_BUS_NAME last. With the name taken earlier, a client could see the service and call
   an object that is not there yet. The caller owns the result. */
QXCORE_API QXCoreDbus *qxcore_dbus_skeleton_new(void);

/* Enables g_autoptr for the three types, which drops one reference when the variable leaves its
   scope and does nothing for NULL. Each type needs its own entry because g_autoptr works by type
   name and knows nothing of inheritance. To return such an object, pass it through
   g_steal_pointer; otherwise the reference is gone before the caller gets it. */
G_DEFINE_AUTOPTR_CLEANUP_FUNC(QXCoreDbus, g_object_unref)
G_DEFINE_AUTOPTR_CLEANUP_FUNC(QXCoreDbusProxy, g_object_unref)
G_DEFINE_AUTOPTR_CLEANUP_FUNC(QXCoreDbusSkeleton, g_object_unref)

G_END_DECLS

#endif /* QXCORE_DBUS_H */
