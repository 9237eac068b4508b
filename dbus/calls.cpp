// The 66 method-call functions: each forwards to one of three generic
// calls, which take the method's formats and name from the interface table
// and check the forwarder's argument types against it at compile time.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "table-derived.h"

using namespace qxcore::dbus;
namespace iface = qxcore::iface;

namespace {

// The out parameter is a gint* exactly for the methods that reply kiv_result;
// the others pass nullptr.
template <typename Out>
constexpr bool out_matches(const Member &m) {
  // A literal nullptr is deduced as std::nullptr_t, while a gint* variable stays a gint* even when
  // it holds NULL. So a caller may leave the value out at run time, but a forwarder cannot:
  // nullptr for send_key_event would stop the build.
  return m.replies_result ? std::is_same_v<Out, gint *> : std::is_same_v<Out, std::nullptr_t>;
}

// The proxy through GLib's type-verifying cast, which warns about an object
// that is not a GDBusProxy; any GDBusProxy will do, not only ours. NULL
// when the proxy or an argument is refused: the floating arguments are
// consumed all the same, and a refused argument sets `error` if given.
template <std::size_t I, typename... A>
GDBusProxy *accepted(const char *func, QXCoreDbus *proxy, GError **error, A... args) noexcept {
  // The cast hands back the same pointer even after it has warned, and it lets NULL through
  // silently, so the check on the next line decides.
  GDBusProxy *base = G_DBUS_PROXY(proxy);
  // Holds for NULL as well as for an object of another type. No tuple is built on this path, so
  // floating array arguments would leak if they were not released here; for a method without
  // arguments the fold expands to nothing.
  if (!G_IS_DBUS_PROXY(base)) {
    (release_if_floating(args), ...);
    return nullptr;
  }
  // A refused string or array is reported through error here, while a refused proxy has returned
  // earlier with error unset. That is why call and call_sync test the proxy a second time: to tell
  // the two cases apart.
  return arguments_ok(func, kMethods[I], error, args...) ? base : nullptr;
}

// Reads the reply into `out` and releases it. The reply must be of the
// method's reply type: a proxy with our description has had GDBus check
// it, any other GDBusProxy has not, and a wrong type fails as GDBus fails
// it (G_IO_ERROR_INVALID_ARGUMENT, `out` untouched). A reply "(i)" gives
// its child (a NULL `out` skips it), as g_variant_get with "(i)" would.
template <std::size_t I, typename Out>
gboolean take_reply(GVariant *reply, Out out, GError **error) noexcept {
  // When a call failed, GLib has already filled error. A refused proxy in call_finish also ends
  // here, but with error unset, so a caller must go by the return value and not by error.
  if (reply == nullptr) return FALSE;
  // The string belongs to the reply, so the error message below has to be formatted before the
  // reply is released.
  const char *type = g_variant_get_type_string(reply);
  // This applies also to methods whose reply carries nothing to read: if set_navi_focus, which
  // expects "()", is answered with "(i)", the call returns FALSE although the service did reply.
  if (kReplyFormats[I].view() != type) {
    g_set_error(error, G_IO_ERROR, G_IO_ERROR_INVALID_ARGUMENT,
                "Method '%s' returned type '%s', but expected '%s'", kMethods[I].name, type,
                kReplyFormats[I].c_str());
    g_variant_unref(reply);
    return FALSE;
  }
  // The branch has to be discarded at compile time: without a result Out is std::nullptr_t, and
  // the assignment through out would not compile.
  if constexpr (kMethods[I].replies_result) {
    if (out != nullptr) {
      // The child comes with a reference of its own, separate from the reply's, so both are
      // released. A reply "(i)" holding 5 stores 5 in out. Index 0 and the int32 read rely on the
      // type check above.
      GVariant *result = g_variant_get_child_value(reply, 0);
      *out = g_variant_get_int32(result);
      g_variant_unref(result);
    }
  }
  g_variant_unref(reply);
  // TRUE means that a reply of the right type came, not that the service accepted the request: a
  // kiv_result of 5 is stored in out and still returns TRUE. Judging the value is left to the
  // caller.
  return TRUE;
}

// Sends the request and returns without waiting; the reply is collected in callback through the
// matching finish function. After a refused proxy or argument callback is not run, so user_data
// that it would have freed stays with the caller.
template <iface::Name M, typename... A>
void call(QXCoreDbus *proxy, GCancellable *cancellable, GAsyncReadyCallback callback,
          gpointer user_data, A... args) noexcept {
  // One index, fixed at compile time from the method name, picks the row in kMethods and in the
  // tables of function names and reply formats, so those must all keep the same order.
  constexpr std::size_t I = kMethod<M>;
  // gboolean is a typedef of gint, so the two look alike to this check: exchanging a flag and an
  // integer in a forwarder still compiles, and their order has to be checked by eye.
  static_assert(binds_all<A...>(kMethods[I]), "arguments do not match the interface table");
  // The checks come before new_tuple, so no message is built from a refused argument. The error is
  // nullptr because this form has no parameter to return one.
  GDBusProxy *base = accepted<I>(kCallNames[I].c_str(), proxy, nullptr, args...);
  if (base == nullptr) {
    // GLib's own warning for a refused proxy (none for a refused argument).
    if (!G_IS_DBUS_PROXY(proxy))
      g_dbus_proxy_call(nullptr, kMethods[I].name, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, cancellable,
                        callback, user_data);
    return;
  }
  // The arguments move into one tuple, and the call takes over that tuple while it is floating, so
  // nothing is released here. The timeout -1 stands for the proxy's own default.
  g_dbus_proxy_call(base, kMethods[I].name, new_tuple(kMethods[I], args...), G_DBUS_CALL_FLAGS_NONE,
                    -1, cancellable, callback, user_data);
}

// Second half of call: turns the GAsyncResult given to the callback into the reply. It passes no
// request arguments, so accepted has just the proxy to check, which must be the one the call was
// started on.
template <iface::Name M, typename Out>
gboolean call_finish(QXCoreDbus *proxy, Out out, GAsyncResult *res, GError **error) noexcept {
  constexpr std::size_t I = kMethod<M>;
  static_assert(out_matches<Out>(kMethods[I]), "out parameter does not match the table");
  // A refused proxy: GLib's own warning, and no reply.
  return take_reply<I>(
      g_dbus_proxy_call_finish(accepted<I>(kFinishNames[I].c_str(), proxy, nullptr), res, error),
      out, error);
}

// Blocks the calling thread until a reply, an error, a cancellation or the timeout. Unlike call,
// it reports a refused argument through error. The pack stands last because the template deduces
// it from the trailing arguments.
template <iface::Name M, typename Out, typename... A>
gboolean call_sync(QXCoreDbus *proxy, Out out, GCancellable *cancellable, GError **error,
                   A... args) noexcept {
  constexpr std::size_t I = kMethod<M>;
  static_assert(binds_all<A...>(kMethods[I]), "arguments do not match the interface table");
  static_assert(out_matches<Out>(kMethods[I]), "out parameter does not match the table");
  GDBusProxy *base = accepted<I>(kSyncNames[I].c_str(), proxy, error, args...);
  if (base == nullptr) {
    // GLib's own warning for a refused proxy (a refused argument has had
    // its warning and its error).
    if (!G_IS_DBUS_PROXY(proxy))
      g_dbus_proxy_call_sync(nullptr, kMethods[I].name, nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
                             cancellable, error);
    // Both refusals end here with out untouched. After a refused argument error is set; after a
    // refused proxy it is not, since GLib's precondition check returns before setting it.
    return FALSE;
  }
  // A failed call and a reply of the wrong type both come back as FALSE, with error set by GLib in
  // the first case and by take_reply in the second.
  return take_reply<I>(
      g_dbus_proxy_call_sync(base, kMethods[I].name, new_tuple(kMethods[I], args...),
                             G_DBUS_CALL_FLAGS_NONE, -1, cancellable, error),
      out, error);
}

}  // namespace

// clang-format off

// set_video_focus
void qxcore_dbus_call_set_video_focus(QXCoreDbus *proxy, gint arg_focus_mode, gboolean arg_unsolicited, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // The D-Bus arguments move from behind the proxy to the end, where the template collects them as
  // its pack. Both are gint to the compiler, so writing them in the other order would compile and
  // send the values exchanged.
  call<"set_video_focus">(proxy, cancellable, callback, user_data, arg_focus_mode, arg_unsolicited);
}
gboolean qxcore_dbus_call_set_video_focus_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  // The literal nullptr tells the template that this reply carries no value; the return value is
  // all there is to learn.
  return call_finish<"set_video_focus">(proxy, nullptr, res, error);
}
gboolean qxcore_dbus_call_set_video_focus_sync(QXCoreDbus *proxy, gint arg_focus_mode, gboolean arg_unsolicited, GCancellable *cancellable, GError **error) {
  return call_sync<"set_video_focus">(proxy, nullptr, cancellable, error, arg_focus_mode, arg_unsolicited);
}

// set_audio_focus
void qxcore_dbus_call_set_audio_focus(QXCoreDbus *proxy, gint arg_focus_state, gboolean arg_unsolicited, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // The method name alone ties this function to its row: set_video_focus takes the same two types,
  // so its name would pass the compile-time check here and send the request to the wrong method.
  call<"set_audio_focus">(proxy, cancellable, callback, user_data, arg_focus_state, arg_unsolicited);
}
gboolean qxcore_dbus_call_set_audio_focus_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"set_audio_focus">(proxy, nullptr, res, error);
}
gboolean qxcore_dbus_call_set_audio_focus_sync(QXCoreDbus *proxy, gint arg_focus_state, gboolean arg_unsolicited, GCancellable *cancellable, GError **error) {
  return call_sync<"set_audio_focus">(proxy, nullptr, cancellable, error, arg_focus_state, arg_unsolicited);
}

// send_key_event
void qxcore_dbus_call_send_key_event(QXCoreDbus *proxy, guint64 arg_timestamp, guint arg_keycode, gboolean arg_isDown, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // The types differ here (guint64, guint, gint), so an exchanged pair changes the pack that is
  // compared with the row, unlike in the two focus methods above.
  call<"send_key_event">(proxy, cancellable, callback, user_data, arg_timestamp, arg_keycode, arg_isDown);
}
gboolean qxcore_dbus_call_send_key_event_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  // out_kiv_result may be NULL: the reply is still checked and released, and the value is skipped.
  return call_finish<"send_key_event">(proxy, out_kiv_result, res, error);
}
gboolean qxcore_dbus_call_send_key_event_sync(QXCoreDbus *proxy, guint64 arg_timestamp, guint arg_keycode, gboolean arg_isDown, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  // The C signature places out_kiv_result after the inputs, but the template takes it second; it
  // is not part of the pack and is not sent.
  return call_sync<"send_key_event">(proxy, out_kiv_result, cancellable, error, arg_timestamp, arg_keycode, arg_isDown);
}

// send_key_event_long_press
void qxcore_dbus_call_send_key_event_long_press(QXCoreDbus *proxy, guint64 arg_timestamp, guint arg_keycode, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"send_key_event_long_press">(proxy, cancellable, callback, user_data, arg_timestamp, arg_keycode);
}
gboolean qxcore_dbus_call_send_key_event_long_press_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"send_key_event_long_press">(proxy, out_kiv_result, res, error);
}
gboolean qxcore_dbus_call_send_key_event_long_press_sync(QXCoreDbus *proxy, guint64 arg_timestamp, guint arg_keycode, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  return call_sync<"send_key_event_long_press">(proxy, out_kiv_result, cancellable, error, arg_timestamp, arg_keycode);
}

// send_touch_event
void qxcore_dbus_call_send_touch_event(QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_numPointers, GVariant *arg_pointerIds, GVariant *arg_x, GVariant *arg_y, gint arg_action, gint arg_actionIndex, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // The arrays are checked for their type, not for their length against arg_numPointers, which
  // travels as a value of its own. Callers keep them equal, as kiv_send_touch_event does by
  // building all three from the same numPointers.
  call<"send_touch_event">(proxy, cancellable, callback, user_data, arg_timestamp, arg_numPointers, arg_pointerIds, arg_x, arg_y, arg_action, arg_actionIndex);
}
gboolean qxcore_dbus_call_send_touch_event_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"send_touch_event">(proxy, out_kiv_result, res, error);
}
gboolean qxcore_dbus_call_send_touch_event_sync(QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_numPointers, GVariant *arg_pointerIds, GVariant *arg_x, GVariant *arg_y, gint arg_action, gint arg_actionIndex, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  // pointerIds, x and y share one C++ type and one array type, so neither the build nor the
  // run-time check notices an exchange; the order in this line is what keeps them apart.
  return call_sync<"send_touch_event">(proxy, out_kiv_result, cancellable, error, arg_timestamp, arg_numPointers, arg_pointerIds, arg_x, arg_y, arg_action, arg_actionIndex);
}

// set_navi_focus
void qxcore_dbus_call_set_navi_focus(QXCoreDbus *proxy, gint arg_type, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"set_navi_focus">(proxy, cancellable, callback, user_data, arg_type);
}
gboolean qxcore_dbus_call_set_navi_focus_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"set_navi_focus">(proxy, nullptr, res, error);
}
gboolean qxcore_dbus_call_set_navi_focus_sync(QXCoreDbus *proxy, gint arg_type, GCancellable *cancellable, GError **error) {
  return call_sync<"set_navi_focus">(proxy, nullptr, cancellable, error, arg_type);
}

// set_call_availability
void qxcore_dbus_call_set_call_availability(QXCoreDbus *proxy, gboolean arg_callAvailable, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"set_call_availability">(proxy, cancellable, callback, user_data, arg_callAvailable);
}
gboolean qxcore_dbus_call_set_call_availability_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"set_call_availability">(proxy, nullptr, res, error);
}
gboolean qxcore_dbus_call_set_call_availability_sync(QXCoreDbus *proxy, gboolean arg_callAvailable, GCancellable *cancellable, GError **error) {
  return call_sync<"set_call_availability">(proxy, nullptr, cancellable, error, arg_callAvailable);
}

// report_location_data
void qxcore_dbus_call_report_location_data(QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_latitudeE7, gint arg_longitudeE7, gboolean arg_hasAccuracy, gint arg_accuracyE3, gboolean arg_hasAltitude, gint arg_altitudeE2, gboolean arg_hasSpeed, gint arg_speedE3, gboolean arg_hasBearing, gint arg_bearingE6, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // Each has flag stands directly before its value. Nothing here looks at the flags: with
  // arg_hasSpeed FALSE, arg_speedE3 is still sent, so the tuple keeps its eleven members.
  call<"report_location_data">(proxy, cancellable, callback, user_data, arg_timestamp, arg_latitudeE7, arg_longitudeE7, arg_hasAccuracy, arg_accuracyE3, arg_hasAltitude, arg_altitudeE2, arg_hasSpeed, arg_speedE3, arg_hasBearing, arg_bearingE6);
}
gboolean qxcore_dbus_call_report_location_data_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_location_data">(proxy, out_kiv_result, res, error);
}
gboolean qxcore_dbus_call_report_location_data_sync(QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_latitudeE7, gint arg_longitudeE7, gboolean arg_hasAccuracy, gint arg_accuracyE3, gboolean arg_hasAltitude, gint arg_altitudeE2, gboolean arg_hasSpeed, gint arg_speedE3, gboolean arg_hasBearing, gint arg_bearingE6, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  return call_sync<"report_location_data">(proxy, out_kiv_result, cancellable, error, arg_timestamp, arg_latitudeE7, arg_longitudeE7, arg_hasAccuracy, arg_accuracyE3, arg_hasAltitude, arg_altitudeE2, arg_hasSpeed, arg_speedE3, arg_hasBearing, arg_bearingE6);
}

// report_gps_satellite_data
void qxcore_dbus_call_report_gps_satellite_data(QXCoreDbus *proxy, gint arg_numberInUse, gboolean arg_hasNumberInView, gint arg_numberInView, GVariant *arg_prns, GVariant *arg_snrsE3, GVariant *arg_usedInFix, GVariant *arg_azimuthsE3, GVariant *arg_elevationsE3, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // arg_prns goes with arg_numberInUse, the other four arrays with arg_numberInView. For a count
  // of 0 kiv_report_gps_satellite sends one element holding 0, so an array may be longer than its
  // count; nothing here compares the two.
  call<"report_gps_satellite_data">(proxy, cancellable, callback, user_data, arg_numberInUse, arg_hasNumberInView, arg_numberInView, arg_prns, arg_snrsE3, arg_usedInFix, arg_azimuthsE3, arg_elevationsE3);
}
gboolean qxcore_dbus_call_report_gps_satellite_data_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_gps_satellite_data">(proxy, out_kiv_result, res, error);
}
gboolean qxcore_dbus_call_report_gps_satellite_data_sync(QXCoreDbus *proxy, gint arg_numberInUse, gboolean arg_hasNumberInView, gint arg_numberInView, GVariant *arg_prns, GVariant *arg_snrsE3, GVariant *arg_usedInFix, GVariant *arg_azimuthsE3, GVariant *arg_elevationsE3, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  // arg_usedInFix is an array of booleans among arrays of int32: in a neighbour's place it would
  // be refused at run time for its type, while arg_snrsE3 and arg_azimuthsE3 could change places
  // unnoticed.
  return call_sync<"report_gps_satellite_data">(proxy, out_kiv_result, cancellable, error, arg_numberInUse, arg_hasNumberInView, arg_numberInView, arg_prns, arg_snrsE3, arg_usedInFix, arg_azimuthsE3, arg_elevationsE3);
}

// report_speed_data
void qxcore_dbus_call_report_speed_data(QXCoreDbus *proxy, gint arg_speedE3, gboolean arg_hasCruiseEngaged, gboolean arg_cruiseEngaged, gboolean arg_hasCruiseSetSpeed, gint arg_cruiseSetSpeed, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // To the compiler this pack is five times int, so the match with the row confirms the number of
  // arguments but not their order.
  call<"report_speed_data">(proxy, cancellable, callback, user_data, arg_speedE3, arg_hasCruiseEngaged, arg_cruiseEngaged, arg_hasCruiseSetSpeed, arg_cruiseSetSpeed);
}
gboolean qxcore_dbus_call_report_speed_data_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_speed_data">(proxy, out_kiv_result, res, error);
}
gboolean qxcore_dbus_call_report_speed_data_sync(QXCoreDbus *proxy, gint arg_speedE3, gboolean arg_hasCruiseEngaged, gboolean arg_cruiseEngaged, gboolean arg_hasCruiseSetSpeed, gint arg_cruiseSetSpeed, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  return call_sync<"report_speed_data">(proxy, out_kiv_result, cancellable, error, arg_speedE3, arg_hasCruiseEngaged, arg_cruiseEngaged, arg_hasCruiseSetSpeed, arg_cruiseSetSpeed);
}

// report_driving_status_data
void qxcore_dbus_call_report_driving_status_data(QXCoreDbus *proxy, gint arg_drivingStatus, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"report_driving_status_data">(proxy, cancellable, callback, user_data, arg_drivingStatus);
}
gboolean qxcore_dbus_call_report_driving_status_data_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_driving_status_data">(proxy, out_kiv_result, res, error);
}
gboolean qxcore_dbus_call_report_driving_status_data_sync(QXCoreDbus *proxy, gint arg_drivingStatus, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  // FALSE leaves out_kiv_result as it was. A caller that starts it at 0 must look at the return
  // value first, or a failed call reads like an accepted one.
  return call_sync<"report_driving_status_data">(proxy, out_kiv_result, cancellable, error, arg_drivingStatus);
}

// report_night_mode_data
void qxcore_dbus_call_report_night_mode_data(QXCoreDbus *proxy, gboolean arg_night_mode, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"report_night_mode_data">(proxy, cancellable, callback, user_data, arg_night_mode);
}
gboolean qxcore_dbus_call_report_night_mode_data_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_night_mode_data">(proxy, out_kiv_result, res, error);
}
gboolean qxcore_dbus_call_report_night_mode_data_sync(QXCoreDbus *proxy, gboolean arg_night_mode, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  return call_sync<"report_night_mode_data">(proxy, out_kiv_result, cancellable, error, arg_night_mode);
}

// report_sensor_error
void qxcore_dbus_call_report_sensor_error(QXCoreDbus *proxy, gint arg_sensor_type, gint arg_errorType, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"report_sensor_error">(proxy, cancellable, callback, user_data, arg_sensor_type, arg_errorType);
}
gboolean qxcore_dbus_call_report_sensor_error_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_sensor_error">(proxy, out_kiv_result, res, error);
}
gboolean qxcore_dbus_call_report_sensor_error_sync(QXCoreDbus *proxy, gint arg_sensor_type, gint arg_errorType, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  return call_sync<"report_sensor_error">(proxy, out_kiv_result, cancellable, error, arg_sensor_type, arg_errorType);
}

// set_bt_info
void qxcore_dbus_call_set_bt_info(QXCoreDbus *proxy, const gchar *arg_BTAddress, GVariant *arg_pairingMethod, gint arg_pairingMethodLen, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // A floating array is given away even when the address is refused and nothing is sent, so the
  // caller must not use or release it afterwards.
  call<"set_bt_info">(proxy, cancellable, callback, user_data, arg_BTAddress, arg_pairingMethod, arg_pairingMethodLen);
}
gboolean qxcore_dbus_call_set_bt_info_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"set_bt_info">(proxy, nullptr, res, error);
}
gboolean qxcore_dbus_call_set_bt_info_sync(QXCoreDbus *proxy, const gchar *arg_BTAddress, GVariant *arg_pairingMethod, gint arg_pairingMethodLen, GCancellable *cancellable, GError **error) {
  // The length is not compared with the array. kiv_set_bt_Info makes both from one number, so a
  // length of -1 gives an empty array and is still sent as -1.
  return call_sync<"set_bt_info">(proxy, nullptr, cancellable, error, arg_BTAddress, arg_pairingMethod, arg_pairingMethodLen);
}

// req_bt_delayed_pair
void qxcore_dbus_call_req_bt_delayed_pair(QXCoreDbus *proxy, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // With an empty pack accepted can refuse the proxy alone, and the compile-time check makes sure
  // that the row expects no argument either.
  call<"req_bt_delayed_pair">(proxy, cancellable, callback, user_data);
}
gboolean qxcore_dbus_call_req_bt_delayed_pair_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"req_bt_delayed_pair">(proxy, nullptr, res, error);
}
gboolean qxcore_dbus_call_req_bt_delayed_pair_sync(QXCoreDbus *proxy, GCancellable *cancellable, GError **error) {
  return call_sync<"req_bt_delayed_pair">(proxy, nullptr, cancellable, error);
}

// bt_on_ready_for_pair
void qxcore_dbus_call_bt_on_ready_for_pair(QXCoreDbus *proxy, gboolean arg_alreadyPaired, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"bt_on_ready_for_pair">(proxy, cancellable, callback, user_data, arg_alreadyPaired);
}
gboolean qxcore_dbus_call_bt_on_ready_for_pair_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"bt_on_ready_for_pair">(proxy, nullptr, res, error);
}
gboolean qxcore_dbus_call_bt_on_ready_for_pair_sync(QXCoreDbus *proxy, gboolean arg_alreadyPaired, GCancellable *cancellable, GError **error) {
  return call_sync<"bt_on_ready_for_pair">(proxy, nullptr, cancellable, error, arg_alreadyPaired);
}

// send_bt_auth_data
void qxcore_dbus_call_send_bt_auth_data(QXCoreDbus *proxy, const gchar *arg_authData, gint arg_pairingMethod, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // A refused string is reported by the argument's name, without its value, so the authentication
  // data does not reach the warning or the error text.
  call<"send_bt_auth_data">(proxy, cancellable, callback, user_data, arg_authData, arg_pairingMethod);
}
gboolean qxcore_dbus_call_send_bt_auth_data_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"send_bt_auth_data">(proxy, nullptr, res, error);
}
gboolean qxcore_dbus_call_send_bt_auth_data_sync(QXCoreDbus *proxy, const gchar *arg_authData, gint arg_pairingMethod, GCancellable *cancellable, GError **error) {
  return call_sync<"send_bt_auth_data">(proxy, nullptr, cancellable, error, arg_authData, arg_pairingMethod);
}

// report_phone_action
void qxcore_dbus_call_report_phone_action(QXCoreDbus *proxy, const gchar *arg_caller_number, const gchar *arg_caller_id, gint arg_action, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // Two strings of the same type stand side by side, number first and id second; an exchange would
  // pass both the build and the UTF-8 check.
  call<"report_phone_action">(proxy, cancellable, callback, user_data, arg_caller_number, arg_caller_id, arg_action);
}
gboolean qxcore_dbus_call_report_phone_action_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_phone_action">(proxy, out_kiv_result, res, error);
}
gboolean qxcore_dbus_call_report_phone_action_sync(QXCoreDbus *proxy, const gchar *arg_caller_number, const gchar *arg_caller_id, gint arg_action, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  return call_sync<"report_phone_action">(proxy, out_kiv_result, cancellable, error, arg_caller_number, arg_caller_id, arg_action);
}

// report_media_pb_action
void qxcore_dbus_call_report_media_pb_action(QXCoreDbus *proxy, gint arg_action, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"report_media_pb_action">(proxy, cancellable, callback, user_data, arg_action);
}
gboolean qxcore_dbus_call_report_media_pb_action_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_media_pb_action">(proxy, out_kiv_result, res, error);
}
gboolean qxcore_dbus_call_report_media_pb_action_sync(QXCoreDbus *proxy, gint arg_action, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  // The service's answer is passed on unjudged; in the client, result rule B takes 0 as success
  // and any other value as failure.
  return call_sync<"report_media_pb_action">(proxy, out_kiv_result, cancellable, error, arg_action);
}

// set_navi_status
void qxcore_dbus_call_set_navi_status(QXCoreDbus *proxy, gboolean arg_start, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"set_navi_status">(proxy, cancellable, callback, user_data, arg_start);
}
gboolean qxcore_dbus_call_set_navi_status_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"set_navi_status">(proxy, nullptr, res, error);
}
gboolean qxcore_dbus_call_set_navi_status_sync(QXCoreDbus *proxy, gboolean arg_start, GCancellable *cancellable, GError **error) {
  return call_sync<"set_navi_status">(proxy, nullptr, cancellable, error, arg_start);
}

// send_share_message
void qxcore_dbus_call_send_share_message(QXCoreDbus *proxy, gint arg_what, gint arg_arg1, gint arg_arg2, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // All three are gint, so no check notices a changed order; kiv_send_share_message uses the same
  // one: what, arg1, arg2.
  call<"send_share_message">(proxy, cancellable, callback, user_data, arg_what, arg_arg1, arg_arg2);
}
gboolean qxcore_dbus_call_send_share_message_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"send_share_message">(proxy, nullptr, res, error);
}
gboolean qxcore_dbus_call_send_share_message_sync(QXCoreDbus *proxy, gint arg_what, gint arg_arg1, gint arg_arg2, GCancellable *cancellable, GError **error) {
  return call_sync<"send_share_message">(proxy, nullptr, cancellable, error, arg_what, arg_arg1, arg_arg2);
}

// reserve_send_for_debug
void qxcore_dbus_call_reserve_send_for_debug(QXCoreDbus *proxy, gint arg_arg0, gint arg_arg1, gint arg_arg2, const gchar *arg_arg3, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // The string is the one argument here that is checked at run time; the integers go out with any
  // value.
  call<"reserve_send_for_debug">(proxy, cancellable, callback, user_data, arg_arg0, arg_arg1, arg_arg2, arg_arg3);
}
gboolean qxcore_dbus_call_reserve_send_for_debug_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"reserve_send_for_debug">(proxy, nullptr, res, error);
}
gboolean qxcore_dbus_call_reserve_send_for_debug_sync(QXCoreDbus *proxy, gint arg_arg0, gint arg_arg1, gint arg_arg2, const gchar *arg_arg3, GCancellable *cancellable, GError **error) {
  // A fifth argument would need a matching member in the interface table as well, since the
  // comparison of the pack with the row fails without it.
  return call_sync<"reserve_send_for_debug">(proxy, nullptr, cancellable, error, arg_arg0, arg_arg1, arg_arg2, arg_arg3);
}

// clang-format on
