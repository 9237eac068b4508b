// The 22 request functions: trace line, then one blocking method call
// through the current proxy, its result read by the method's result rule.
//
// Every request takes its own reference on the current proxy (no lock is
// held across the call), so it never uses a proxy that the bus thread is
// releasing. Invalid input (a NULL or non-UTF-8 string, a NULL array that
// would be converted) gives -1 without sending anything; the trace line is
// written unless writing it would read the invalid input. Called by a
// non-blocking request (async-requests.h), a request sends and returns.
// A blocking call passes the cancellable of kiv_shutdown, which ends it at
// once with "not attached".
#include "async-requests.h"
#include "attach.h"
#include "calls.h"
#include "kiv.h"
#include "last-error.h"
#include "log.h"

/**
 * SECTION:kiv-requests
 * @title: Requests
 * @short_description: the 22 requests a head unit sends to the core service
 * @include: kiv.h
 *
 * Each request makes one blocking D-Bus method call to the core service through the
 * library's proxy and returns 0 for success or -1 for any failure, whose cause
 * kiv_last_error() gives.
 * Nothing is retried, and a request never waits for an attachment: before
 * kiv_attach_dbus(), or while the bus thread reconnects, it returns -1 without sending
 * anything (its trace line is written all the same). Eleven methods reply a `kiv_result`
 * code of the service; any value but 0 makes the request return -1 as well.
 *
 * Requests may be made from any thread, several at once; each blocks only its caller, until
 * the reply or GLib's D-Bus timeout (25 s). Two requests made at once by different threads
 * may reach the service in either order. A request made inside a callback holds back the
 * events behind it for as long. kiv_set_request_timeout() changes the timeout, and
 * kiv_last_error() tells the calling thread why its last request returned -1.
 *
 * A request goes to the owner of `com.core.qx` that the bus thread last heard of: when the
 * service is restarted, requests fail with %KIV_ERROR_NO_SERVICE until the bus thread has
 * dispatched the change of owner, later when it is busy or a callback blocks it. The
 * service-presence report (kiv_reg_service_status_cb()) comes after that change.
 *
 * Values: flags are `uint8_t`, 0 for false and any other value for true (the trace line
 * shows the byte's value); 64-bit values are passed whole; arrays are a pointer plus a
 * separate count; strings are NUL-terminated UTF-8 and not %NULL. Strings and arrays are
 * borrowed for the duration of the call. Every number is passed on unchanged, with no
 * range check: the codes (focus modes and states, actions, statuses, pairing methods) are
 * defined by the core service, and the fixed-point values carry their scale in their name,
 * `E7` meaning x 10^7 (so `latitudeE7` 525200000 is 52.52 degrees), `E6` x 10^6, `E3` x 10^3,
 * `E2` x 10^2. The units given for them are the usual ones for such reports.
 */

namespace {

int not_attached() {
  return fail_request(in_forked_child() ? KIV_ERROR_FORKED : KIV_ERROR_NOT_ATTACHED);
}

int invalid_input() { return fail_request(KIV_ERROR_INVALID_INPUT); }

// The one check of a host string: the request passes it on as a
// CheckedString, which the binding's argument check does not walk again.
bool valid_text(const char *text) { return text != nullptr && g_utf8_validate(text, -1, nullptr); }
using qxcore::dbus::CheckedString;

// The result of one request and, when it fails, the calling thread's
// reason (see kiv_last_error). Holds the call's GError.
class Outcome {
 public:
  Outcome() = default;
  Outcome(const Outcome &) = delete;
  Outcome &operator=(const Outcome &) = delete;
  ~Outcome() { g_clear_error(&error_); }

  GError **error() { return &error_; }

  // Result rule A: the call succeeded. Not called: there was no proxy.
  int rule_a(bool called) { return called ? 0 : failed(); }
  // Result rule B: the call succeeded and the service answered kiv_result 0.
  // The call must be complete before kiv_result is read: callers store the
  // call's result first.
  int rule_b(bool called, gint kiv_result) {
    if (!called) return failed();
    return kiv_result == 0 ? 0 : fail_request(KIV_ERROR_RESULT, kiv_result);
  }

 private:
  // A blocking call is cancelled only by kiv_shutdown: it is not attached.
  int failed() {
    if (error_ == nullptr || g_error_matches(error_, G_IO_ERROR, G_IO_ERROR_CANCELLED))
      return not_attached();
    return fail_from_error(error_);
  }

  GError *error_ = nullptr;
};

// A host array that goes on the wire as a floating GVariant. It is
// converted only once there is a proxy to call, so a request that cannot
// be made builds (and leaks) no variant; the call consumes it.
template <typename T, GVariant *(*Convert)(const T *, int32_t)>
struct HostArray {
  const T *items;
  int32_t count;
};
using Int32s = HostArray<int32_t, set_ai_to_v>;
using Uint32s = HostArray<uint32_t, set_au_to_v>;
using Flags = HostArray<uint8_t, set_ab_to_v>;

// Each kiv_ argument as the binding call takes it: flags become gboolean,
// arrays GVariants, everything else passes unchanged.
template <typename T>
T on_wire(T value) {
  return value;
}
gboolean on_wire(uint8_t flag) { return flag != 0; }
template <typename T, GVariant *(*Convert)(const T *, int32_t)>
GVariant *on_wire(HostArray<T, Convert> array) {
  return Convert(array.items, array.count);
}

// Requests of result rule A: method M replies "()". The call is the
// binding's generic _sync call (the one behind qxcore_dbus_call_M_sync),
// with the strings the request has checked passed as CheckedString.
template <qxcore::iface::Name M, typename... A>
int rule_a_request(A... args) {
  ProxyRef proxy;
  Outcome outcome;
  if (AsyncRequest *async = async_request_starting())
    return outcome.rule_a(proxy && async->send<M>(proxy.get(), outcome.error(), on_wire(args)...));
  return outcome.rule_a(proxy &&
                        qxcore::dbus::call_sync<M>(proxy.get(), nullptr, proxy.cancellable(),
                                                   outcome.error(), on_wire(args)...));
}

// Requests of result rule B: the method replies "(i)" with kiv_result.
template <qxcore::iface::Name M, typename... A>
int rule_b_request(A... args) {
  ProxyRef proxy;
  Outcome outcome;
  if (AsyncRequest *async = async_request_starting())
    return outcome.rule_a(proxy && async->send<M>(proxy.get(), outcome.error(), on_wire(args)...));
  gint kiv_result = 0;
  const bool called =
      proxy && qxcore::dbus::call_sync<M>(proxy.get(), &kiv_result, proxy.cancellable(),
                                          outcome.error(), on_wire(args)...);
  return outcome.rule_b(called, kiv_result);
}

const int32_t kZeroInt = 0;
const uint8_t kFalseFlag = 0;

}  // namespace

extern "C" {

/**
 * kiv_set_video_focus:
 * @focus_mode: video focus mode requested by the head unit: a code defined by the core
 *   service, passed on unchanged
 * @unsolicited: flag: non-zero when the head unit changes focus on its own, 0 when it
 *   answers a focus request of the service
 *
 * Tells the core service which video focus the head unit takes. Calls the method
 * `set_video_focus` of the core service through the library's proxy and blocks the calling
 * thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
int kiv_set_video_focus(int32_t focus_mode, uint8_t unsolicited) {
  KIV_TRACE("kiv_set_video_focus  %d,%d ", focus_mode, unsolicited);
  return rule_a_request<"set_video_focus">(focus_mode, unsolicited);
}

/**
 * kiv_set_audio_focus:
 * @focus_state: audio focus state of the head unit: a code defined by the core service,
 *   passed on unchanged
 * @unsolicited: flag: non-zero when the head unit changes focus on its own, 0 when it
 *   answers a focus request of the service
 *
 * Tells the core service the head unit's audio focus state. Calls the method
 * `set_audio_focus` of the core service through the library's proxy and blocks the calling
 * thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
int kiv_set_audio_focus(int32_t focus_state, uint8_t unsolicited) {
  KIV_TRACE("kiv_set_audio_focus  %d,%d ", focus_state, unsolicited);
  return rule_a_request<"set_audio_focus">(focus_state, unsolicited);
}

/**
 * kiv_send_key_event:
 * @timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1; clock
 *   and unit as agreed with the core service)
 * @keycode: key code (0 to 2^32 - 1), passed on unchanged
 * @isDown: flag: non-zero for a key press, 0 for its release
 *
 * Sends a key press or release. Calls the method `send_key_event` of the core service
 * through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
int kiv_send_key_event(uint64_t timestamp, uint32_t keycode, uint8_t isDown) {
  KIV_TRACE("kiv_send_key_event  %" G_GUINT64_FORMAT ",%u,%d ", timestamp, keycode, isDown);
  return rule_b_request<"send_key_event">(timestamp, keycode, isDown);
}

/**
 * kiv_send_key_event_lp:
 * @timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1; clock
 *   and unit as agreed with the core service)
 * @keycode: key code (0 to 2^32 - 1), passed on unchanged
 *
 * Sends a long press of a key. Calls the method `send_key_event_long_press` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
int kiv_send_key_event_lp(uint64_t timestamp, uint32_t keycode) {
  KIV_TRACE("kiv_send_key_event_lp  %" G_GUINT64_FORMAT ",%u ", timestamp, keycode);
  return rule_b_request<"send_key_event_long_press">(timestamp, keycode);
}

/**
 * kiv_send_touch_event:
 * @timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1; clock
 *   and unit as agreed with the core service)
 * @numPointers: number of pointers in the event, which is also the length the three arrays
 *   should have
 * @pointerIds: (array length=numPointers): the id of each pointer
 * @x: (array length=numPointers): the horizontal position of each pointer, in the service's
 *   touch coordinates
 * @y: (array length=numPointers): the vertical position of each pointer, in the service's
 *   touch coordinates
 * @action: touch action: a code defined by the core service, passed on unchanged
 * @actionIndex: index into the arrays of the pointer that the action concerns
 *
 * Sends a touch event with the positions of its pointers. Calls the method
 * `send_touch_event` of the core service through the library's proxy and blocks the calling
 * thread until the reply.
 *
 * A @numPointers of 0 or less sends three empty arrays. Writes no trace line. May be called
 * from any thread, also from several at once; strings and arrays are borrowed for the call
 * only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s), a reply of the wrong type, or
 *   invalid input (a %NULL or non-UTF-8 string, a %NULL array that would be read: nothing is
 *   sent)
 */
int kiv_send_touch_event(uint64_t timestamp, int32_t numPointers, const uint32_t *pointerIds,
                         const uint32_t *x, const uint32_t *y, int32_t action,
                         int32_t actionIndex) {
  if (pointerIds == nullptr || x == nullptr || y == nullptr) return invalid_input();
  return rule_b_request<"send_touch_event">(
      timestamp, numPointers, Uint32s{pointerIds, numPointers}, Uint32s{x, numPointers},
      Uint32s{y, numPointers}, action, actionIndex);
}

/**
 * kiv_set_navi_focus:
 * @type: navigation focus type: a code defined by the core service, passed on unchanged
 *
 * Tells the core service which navigation focus the head unit takes. Calls the method
 * `set_navi_focus` of the core service through the library's proxy and blocks the calling
 * thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
int kiv_set_navi_focus(int32_t type) {
  KIV_TRACE("kiv_set_navi_focus  %d ", type);
  return rule_a_request<"set_navi_focus">(type);
}

/**
 * kiv_set_call_avail:
 * @callAvailable: flag: non-zero when the head unit can take phone calls
 *
 * Tells the core service whether the head unit can take calls. Calls the method
 * `set_call_availability` of the core service through the library's proxy and blocks the
 * calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
int kiv_set_call_avail(uint8_t callAvailable) {
  KIV_TRACE("kiv_set_call_avail  %d ", callAvailable);
  return rule_a_request<"set_call_availability">(callAvailable);
}

/**
 * kiv_report_location:
 * @timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1; clock
 *   and unit as agreed with the core service)
 * @latitudeE7: latitude in degrees x 10^7 (-900000000 to 900000000)
 * @longitudeE7: longitude in degrees x 10^7 (-1800000000 to 1800000000)
 * @hasAccuracy: flag: non-zero when @accuracyE3 holds a value
 * @accuracyE3: horizontal accuracy in metres x 10^3
 * @hasAltitude: flag: non-zero when @altitudeE2 holds a value
 * @altitudeE2: altitude in metres x 10^2
 * @hasSpeed: flag: non-zero when @speedE3 holds a value
 * @speedE3: speed in metres per second x 10^3
 * @hasBearing: flag: non-zero when @bearingE6 holds a value
 * @bearingE6: bearing in degrees x 10^6 (0 to 360000000)
 *
 * Reports the vehicle's location. Calls the method `report_location_data` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on every 50th call only (a counter of its own, shared by all threads).
 * May be called from any thread, also from several at once; strings and arrays are borrowed
 * for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
int kiv_report_location(uint64_t timestamp, int32_t latitudeE7, int32_t longitudeE7,
                        uint8_t hasAccuracy, int32_t accuracyE3, uint8_t hasAltitude,
                        int32_t altitudeE2, uint8_t hasSpeed, int32_t speedE3, uint8_t hasBearing,
                        int32_t bearingE6) {
  if (log_throttle_step(report_location_count)) KIV_TRACE("kiv_report_location   ");
  return rule_b_request<"report_location_data">(timestamp, latitudeE7, longitudeE7, hasAccuracy,
                                                accuracyE3, hasAltitude, altitudeE2, hasSpeed,
                                                speedE3, hasBearing, bearingE6);
}

/**
 * kiv_report_gps_satellite:
 * @numberInUse: number of satellites used in the fix, the length of @prns
 * @hasNumberInView: flag: non-zero when @numberInView holds a value
 * @numberInView: number of satellites in view, the length of the other four arrays
 * @prns: (array length=numberInUse) (nullable): the PRN number of each satellite in use;
 *   read only when @numberInUse > 0 (may then be %NULL)
 * @snrsE3: (array length=numberInView) (nullable): the signal-to-noise ratio of each
 *   satellite in view, in dB x 10^3; read only when @numberInView > 0
 * @usedInFix: (array length=numberInView) (nullable): for each satellite in view, non-zero
 *   when it is used in the fix; read only when @numberInView > 0
 * @azimuthsE3: (array length=numberInView) (nullable): the azimuth of each satellite in
 *   view, in degrees x 10^3; read only when @numberInView > 0
 * @elevationsE3: (array length=numberInView) (nullable): the elevation of each satellite in
 *   view, in degrees x 10^3; read only when @numberInView > 0
 *
 * Reports the satellites in use and in view. Calls the method `report_gps_satellite_data` of
 * the core service through the library's proxy and blocks the calling thread until the
 * reply.
 *
 * With @numberInUse 0 or less the `prns` array is sent as the one element 0, and with
 * @numberInView 0 or less the other four arrays as one element each (0, or false for
 * `usedInFix`); the counts themselves are sent unchanged. Writes a trace line on every 50th
 * call only (a counter of its own, shared by all threads). May be called from any thread,
 * also from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s), a reply of the wrong type, or
 *   invalid input (a %NULL or non-UTF-8 string, a %NULL array that would be read: nothing is
 *   sent)
 */
int kiv_report_gps_satellite(int32_t numberInUse, uint8_t hasNumberInView, int32_t numberInView,
                             const int32_t *prns, const int32_t *snrsE3, const uint8_t *usedInFix,
                             const int32_t *azimuthsE3, const int32_t *elevationsE3) {
  if (log_throttle_step(report_gps_satellite_count))
    KIV_TRACE("client kiv_report_gps_satellite   ");
  const bool in_use = numberInUse > 0;
  const bool in_view = numberInView > 0;
  if (in_use && prns == nullptr) return invalid_input();
  if (in_view && (snrsE3 == nullptr || usedInFix == nullptr || azimuthsE3 == nullptr ||
                  elevationsE3 == nullptr))
    return invalid_input();
  // No satellites: one-element arrays holding 0 (false), the caller's
  // arrays are not read.
  const int32_t use_count = in_use ? numberInUse : 1;
  const int32_t view_count = in_view ? numberInView : 1;
  return rule_b_request<"report_gps_satellite_data">(
      numberInUse, hasNumberInView, numberInView, Int32s{in_use ? prns : &kZeroInt, use_count},
      Int32s{in_view ? snrsE3 : &kZeroInt, view_count},
      Flags{in_view ? usedInFix : &kFalseFlag, view_count},
      Int32s{in_view ? azimuthsE3 : &kZeroInt, view_count},
      Int32s{in_view ? elevationsE3 : &kZeroInt, view_count});
}

/**
 * kiv_report_speed:
 * @speedE3: speed in metres per second x 10^3
 * @hasCruiseEngaged: flag: non-zero when @cruiseEngaged holds a value
 * @cruiseEngaged: flag: non-zero when cruise control is engaged
 * @hasCruiseSetSpeed: flag: non-zero when @cruiseSetSpeed holds a value
 * @cruiseSetSpeed: speed set in the cruise control, passed on unchanged
 *
 * Reports the vehicle's speed and cruise control. Calls the method `report_speed_data` of
 * the core service through the library's proxy and blocks the calling thread until the
 * reply.
 *
 * Writes no trace line. May be called from any thread, also from several at once; strings
 * and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
int kiv_report_speed(int32_t speedE3, uint8_t hasCruiseEngaged, uint8_t cruiseEngaged,
                     uint8_t hasCruiseSetSpeed, int32_t cruiseSetSpeed) {
  return rule_b_request<"report_speed_data">(speedE3, hasCruiseEngaged, cruiseEngaged,
                                             hasCruiseSetSpeed, cruiseSetSpeed);
}

/**
 * kiv_report_driving_status:
 * @drivingStatus: driving status: a code defined by the core service, passed on unchanged
 *
 * Reports the driving status. Calls the method `report_driving_status_data` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
int kiv_report_driving_status(int32_t drivingStatus) {
  KIV_TRACE("kiv_report_driving_status   %d ", drivingStatus);
  return rule_b_request<"report_driving_status_data">(drivingStatus);
}

/**
 * kiv_report_night_mode:
 * @night_mode: flag: non-zero for night mode, 0 for day mode
 *
 * Reports day or night mode. Calls the method `report_night_mode_data` of the core service
 * through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
int kiv_report_night_mode(uint8_t night_mode) {
  KIV_TRACE("kiv_report_night_mode   %d ", night_mode);
  return rule_b_request<"report_night_mode_data">(night_mode);
}

/**
 * kiv_report_sensor_err:
 * @sensor_type: the sensor that failed: a code defined by the core service, passed on unchanged
 * @errorType: the kind of error: a code defined by the core service, passed on unchanged
 *
 * Reports a failed vehicle sensor. Calls the method `report_sensor_error` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
int kiv_report_sensor_err(int32_t sensor_type, int32_t errorType) {
  KIV_TRACE("kiv_report_sensor_err   %d,%d ", sensor_type, errorType);
  return rule_b_request<"report_sensor_error">(sensor_type, errorType);
}

/**
 * kiv_set_bt_Info:
 * @BTAddress: Bluetooth address of the head unit, a UTF-8 text such as "F0:99:B6:12:34:56";
 *   not %NULL, borrowed for the call
 * @pairingMethod: (array length=pairingMethodLen): the pairing methods the head unit
 *   supports (codes defined by the core service); at least one element, the first is shown
 *   in the trace line
 * @pairingMethodLen: number of pairing methods, sent as its own argument (normally the
 *   length of @pairingMethod)
 *
 * Gives the core service the head unit's Bluetooth address and pairing methods. Calls the
 * method `set_bt_info` of the core service through the library's proxy and blocks the
 * calling thread until the reply.
 *
 * @pairingMethodLen elements of @pairingMethod are sent as an `ai` array, and
 * @pairingMethodLen itself as its own argument. Writes a trace line on standard output on
 * every call. May be called from any thread, also from several at once; strings and arrays
 * are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s), a reply of
 *   the wrong type, or invalid input (a %NULL or non-UTF-8 string, a %NULL array that would
 *   be read: nothing is sent)
 */
int kiv_set_bt_Info(const char *BTAddress, const int32_t *pairingMethod, int32_t pairingMethodLen) {
  // The line shows the first pairing method: written only when there is one.
  if (BTAddress != nullptr && pairingMethod != nullptr && pairingMethodLen > 0)
    KIV_TRACE("kiv_set_bt_Info   %s,%d ", BTAddress, pairingMethod[0]);
  if (!valid_text(BTAddress) || pairingMethod == nullptr) return invalid_input();
  return rule_a_request<"set_bt_info">(CheckedString{BTAddress},
                                       Int32s{pairingMethod, pairingMethodLen}, pairingMethodLen);
}

/**
 * kiv_req_bt_delayed_pair:
 *
 * Asks the core service to pair later. Calls the method `req_bt_delayed_pair` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
int kiv_req_bt_delayed_pair(void) {
  KIV_TRACE("kiv_req_bt_delayed_pair  ");
  return rule_a_request<"req_bt_delayed_pair">();
}

/**
 * kiv_bt_on_ready_for_pair:
 * @alreadyPaired: flag: non-zero when the phone is already paired with the head unit
 *
 * Tells the core service that the head unit is ready to pair. Calls the method
 * `bt_on_ready_for_pair` of the core service through the library's proxy and blocks the
 * calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
int kiv_bt_on_ready_for_pair(uint8_t alreadyPaired) {
  KIV_TRACE("kiv_bt_on_ready_for_pair  %d ", alreadyPaired);
  return rule_a_request<"bt_on_ready_for_pair">(alreadyPaired);
}

/**
 * kiv_send_bt_auth_data:
 * @authData: the pairing authentication data (a secret: the library never writes it to its
 *   log); not %NULL, borrowed for the call
 * @pairingMethod: the pairing method the data belongs to (a code defined by the core
 *   service)
 *
 * Sends the pairing authentication data. Calls the method `send_bt_auth_data` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * @authData never appears in the trace line. Writes a trace line with the pairing method on
 * every call. May be called from any thread, also from several at once; strings and arrays
 * are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s), a reply of
 *   the wrong type, or invalid input (a %NULL or non-UTF-8 string, a %NULL array that would
 *   be read: nothing is sent)
 */
int kiv_send_bt_auth_data(const char *authData, int32_t pairingMethod) {
  // The authentication data is a secret: it never appears in the log.
  KIV_TRACE("kiv_send_bt_auth_data  %d ", pairingMethod);
  if (!valid_text(authData)) return invalid_input();
  return rule_a_request<"send_bt_auth_data">(CheckedString{authData}, pairingMethod);
}

/**
 * kiv_report_phone_action:
 * @caller_number: the number of the caller or callee, UTF-8; not %NULL, borrowed for the
 *   call
 * @caller_id: the name shown for that number, UTF-8; not %NULL, borrowed for the call
 * @action: phone action: a code defined by the core service, passed on unchanged
 *
 * Reports a phone action of the user (for a call with the given number). Calls the method
 * `report_phone_action` of the core service through the library's proxy and blocks the
 * calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s), a reply of the wrong type, or
 *   invalid input (a %NULL or non-UTF-8 string, a %NULL array that would be read: nothing is
 *   sent)
 */
int kiv_report_phone_action(const char *caller_number, const char *caller_id, int32_t action) {
  if (caller_number != nullptr && caller_id != nullptr)
    KIV_TRACE("kiv_report_phone_action %s, %s,%d ", caller_number, caller_id, action);
  if (!valid_text(caller_number) || !valid_text(caller_id)) return invalid_input();
  return rule_b_request<"report_phone_action">(CheckedString{caller_number},
                                               CheckedString{caller_id}, action);
}

/**
 * kiv_report_media_pb_action:
 * @action: media playback action: a code defined by the core service, passed on unchanged
 *
 * Reports a media playback action of the user. Calls the method `report_media_pb_action` of
 * the core service through the library's proxy and blocks the calling thread until the
 * reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
int kiv_report_media_pb_action(int32_t action) {
  KIV_TRACE("kiv_report_media_pb_action %d ", action);
  return rule_b_request<"report_media_pb_action">(action);
}

/**
 * kiv_set_navi_status:
 * @start: flag: non-zero when the head unit's own navigation starts, 0 when it stops
 *
 * Tells the core service that the head unit's navigation starts or stops. Calls the method
 * `set_navi_status` of the core service through the library's proxy and blocks the calling
 * thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
int kiv_set_navi_status(uint8_t start) {
  KIV_TRACE("kiv_set_navi_status  %d ", start);
  return rule_a_request<"set_navi_status">(start);
}

/**
 * kiv_send_share_message:
 * @what: free-form message kind, passed on unchanged
 * @arg1: free-form value, passed on unchanged
 * @arg2: free-form value, passed on unchanged
 *
 * Sends a free-form message of three integers. Calls the method `send_share_message` of the
 * core service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
int kiv_send_share_message(int32_t what, int32_t arg1, int32_t arg2) {
  KIV_TRACE("kiv_send_share_message ");
  return rule_a_request<"send_share_message">(what, arg1, arg2);
}

/**
 * kiv_reserve_send_for_debug:
 * @arg0: free-form value, passed on unchanged
 * @arg1: free-form value, passed on unchanged
 * @arg2: free-form value, passed on unchanged
 * @arg3: free-form UTF-8 text, passed on unchanged; not %NULL, borrowed for the call
 *
 * Sends a free-form debugging message. Calls the method `reserve_send_for_debug` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s), a reply of
 *   the wrong type, or invalid input (a %NULL or non-UTF-8 string, a %NULL array that would
 *   be read: nothing is sent)
 */
int kiv_reserve_send_for_debug(int32_t arg0, int32_t arg1, int32_t arg2, const char *arg3) {
  KIV_TRACE("kiv_reserve_send_for_debug ");
  if (!valid_text(arg3)) return invalid_input();
  return rule_a_request<"reserve_send_for_debug">(arg0, arg1, arg2, CheckedString{arg3});
}

}  // extern "C"
