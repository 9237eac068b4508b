// The callbacks' signal handlers: one per object signal of the proxy. Each
// takes the proxy, the signal's arguments with their binding types and, as
// user data, the callback captured when it was connected.
#pragma once

#include "kiv.h"
#include "qxcore-dbus.h"

// Declares functions with the shape GObject expects of a signal handler: the emitting instance
// first, the signal's arguments in order, user data last. GObject passes these by position, so a
// signature here must change together with its signal. The user data is cast to the callback type
// that belongs to the handler, so each function may be connected only with a callback of that
// type, or with null. Strings and variants are borrowed for the duration of the emission.
void on_video_focus_req_cb(QXCoreDbus *proxy, gint focus, gint reason, gpointer user_data);
void on_video_playback_cb(QXCoreDbus *proxy, gint status, gpointer user_data);
void on_audio_focus_req_cb(QXCoreDbus *proxy, gint request, gpointer user_data);
void on_audio_playback_cb(QXCoreDbus *proxy, gint audioType, gint status, gpointer user_data);
void on_navi_focus_cb(QXCoreDbus *proxy, gint type, gpointer user_data);
void on_voice_session_notifi_cb(QXCoreDbus *proxy, gint status, gpointer user_data);
// batteryCritical stays a gboolean here, as the signal delivers it; the narrowing to the
// callback's flag happens inside the handler.
void on_battery_notifi_cb(QXCoreDbus *proxy, gint batteryLevel, gint timeRemainingS,
                          gboolean batteryCritical, gpointer user_data);
void on_mic_req_cb(QXCoreDbus *proxy, gboolean open, gboolean ancEnabled, gboolean ecEnabled,
                   gint maxUnacked, gpointer user_data);
void on_bt_on_pair_req_cb(QXCoreDbus *proxy, const gchar *phoneAddress, gint pairingMethod,
                          gpointer user_data);
void on_bt_on_auth_result_cb(QXCoreDbus *proxy, gint status, gpointer user_data);
// status is only read; the handler takes no reference and releases none.
void on_phone_status_cb(QXCoreDbus *proxy, GVariant *status, gpointer user_data);
// The six separate values become one record before the callback sees them, as do the seven of the
// metadata handler.
void on_media_pb_status_cb(QXCoreDbus *proxy, gint state, const gchar *media_source,
                           guint playback_seconds, gboolean shuffle, gboolean repeat,
                           gboolean repeat_one, gpointer user_data);
void on_media_pb_meta_cb(QXCoreDbus *proxy, const gchar *song, const gchar *album,
                         const gchar *artist, const gchar *album_art, const gchar *playlist,
                         guint duration_seconds, gint rating, gpointer user_data);
void on_navi_status_cb(QXCoreDbus *proxy, gint naviStatus, gpointer user_data);
void on_navi_next_turn_cb(QXCoreDbus *proxy, const gchar *road, gint turnSide, gint event,
                          const gchar *image, gint turnAngle, gint turnNumber, gpointer user_data);
void on_navi_next_turn_distance_cb(QXCoreDbus *proxy, gint distanceMeters, gint timeSeconds,
                                   gint displayDistanceE3, gint displayDistanceUnit,
                                   gpointer user_data);
// minUpdatePeriod is 64 bits wide here and stays so up to the callback; declaring it gint would
// break the argument layout.
void on_sensor_request_cb(QXCoreDbus *proxy, gint sensorType, gint64 minUpdatePeriod,
                          gpointer user_data);
void on_usb_connect_status_cb(QXCoreDbus *proxy, gint status, gpointer user_data);
void on_core_ready_status_cb(QXCoreDbus *proxy, gint status, gpointer user_data);
void on_video_setup_cb(QXCoreDbus *proxy, gint status, gpointer user_data);
void on_share_message_cb(QXCoreDbus *proxy, gint what, gint arg1, gint arg2, gpointer user_data);
void on_reserve_for_debug_cb(QXCoreDbus *proxy, gint arg0, gint arg1, gint arg2, const gchar *arg3,
                             gpointer user_data);
