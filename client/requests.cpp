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
    return outcome.rule_a(proxy && async->send(proxy.get(), outcome.error(), on_wire(args)...));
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
    return outcome.rule_a(proxy && async->send(proxy.get(), outcome.error(), on_wire(args)...));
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

int kiv_set_video_focus(int32_t focus_mode, uint8_t unsolicited) {
  KIV_TRACE("kiv_set_video_focus  %d,%d ", focus_mode, unsolicited);
  return rule_a_request<"set_video_focus">(focus_mode, unsolicited);
}

int kiv_set_audio_focus(int32_t focus_state, uint8_t unsolicited) {
  KIV_TRACE("kiv_set_audio_focus  %d,%d ", focus_state, unsolicited);
  return rule_a_request<"set_audio_focus">(focus_state, unsolicited);
}

int kiv_send_key_event(uint64_t timestamp, uint32_t keycode, uint8_t isDown) {
  KIV_TRACE("kiv_send_key_event  %" G_GUINT64_FORMAT ",%u,%d ", timestamp, keycode, isDown);
  return rule_b_request<"send_key_event">(timestamp, keycode, isDown);
}

int kiv_send_key_event_lp(uint64_t timestamp, uint32_t keycode) {
  KIV_TRACE("kiv_send_key_event_lp  %" G_GUINT64_FORMAT ",%u ", timestamp, keycode);
  return rule_b_request<"send_key_event_long_press">(timestamp, keycode);
}

int kiv_send_touch_event(uint64_t timestamp, int32_t numPointers, const uint32_t *pointerIds,
                         const uint32_t *x, const uint32_t *y, int32_t action,
                         int32_t actionIndex) {
  if (pointerIds == nullptr || x == nullptr || y == nullptr) return invalid_input();
  return rule_b_request<"send_touch_event">(
      timestamp, numPointers, Uint32s{pointerIds, numPointers}, Uint32s{x, numPointers},
      Uint32s{y, numPointers}, action, actionIndex);
}

int kiv_set_navi_focus(int32_t type) {
  KIV_TRACE("kiv_set_navi_focus  %d ", type);
  return rule_a_request<"set_navi_focus">(type);
}

int kiv_set_call_avail(uint8_t callAvailable) {
  KIV_TRACE("kiv_set_call_avail  %d ", callAvailable);
  return rule_a_request<"set_call_availability">(callAvailable);
}

int kiv_report_location(uint64_t timestamp, int32_t latitudeE7, int32_t longitudeE7,
                        uint8_t hasAccuracy, int32_t accuracyE3, uint8_t hasAltitude,
                        int32_t altitudeE2, uint8_t hasSpeed, int32_t speedE3, uint8_t hasBearing,
                        int32_t bearingE6) {
  if (log_throttle_step(report_location_count)) KIV_TRACE("kiv_report_location   ");
  return rule_b_request<"report_location_data">(timestamp, latitudeE7, longitudeE7, hasAccuracy,
                                                accuracyE3, hasAltitude, altitudeE2, hasSpeed,
                                                speedE3, hasBearing, bearingE6);
}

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

int kiv_report_speed(int32_t speedE3, uint8_t hasCruiseEngaged, uint8_t cruiseEngaged,
                     uint8_t hasCruiseSetSpeed, int32_t cruiseSetSpeed) {
  return rule_b_request<"report_speed_data">(speedE3, hasCruiseEngaged, cruiseEngaged,
                                             hasCruiseSetSpeed, cruiseSetSpeed);
}

int kiv_report_driving_status(int32_t drivingStatus) {
  KIV_TRACE("kiv_report_driving_status   %d ", drivingStatus);
  return rule_b_request<"report_driving_status_data">(drivingStatus);
}

int kiv_report_night_mode(uint8_t night_mode) {
  KIV_TRACE("kiv_report_night_mode   %d ", night_mode);
  return rule_b_request<"report_night_mode_data">(night_mode);
}

int kiv_report_sensor_err(int32_t sensor_type, int32_t errorType) {
  KIV_TRACE("kiv_report_sensor_err   %d,%d ", sensor_type, errorType);
  return rule_b_request<"report_sensor_error">(sensor_type, errorType);
}

int kiv_set_bt_Info(const char *BTAddress, const int32_t *pairingMethod, int32_t pairingMethodLen) {
  // The line shows the first pairing method: written only when there is one.
  if (BTAddress != nullptr && pairingMethod != nullptr && pairingMethodLen > 0)
    KIV_TRACE("kiv_set_bt_Info   %s,%d ", BTAddress, pairingMethod[0]);
  if (!valid_text(BTAddress) || pairingMethod == nullptr) return invalid_input();
  return rule_a_request<"set_bt_info">(CheckedString{BTAddress},
                                       Int32s{pairingMethod, pairingMethodLen}, pairingMethodLen);
}

int kiv_req_bt_delayed_pair(void) {
  KIV_TRACE("kiv_req_bt_delayed_pair  ");
  return rule_a_request<"req_bt_delayed_pair">();
}

int kiv_bt_on_ready_for_pair(uint8_t alreadyPaired) {
  KIV_TRACE("kiv_bt_on_ready_for_pair  %d ", alreadyPaired);
  return rule_a_request<"bt_on_ready_for_pair">(alreadyPaired);
}

int kiv_send_bt_auth_data(const char *authData, int32_t pairingMethod) {
  // The authentication data is a secret: it never appears in the log.
  KIV_TRACE("kiv_send_bt_auth_data  %d ", pairingMethod);
  if (!valid_text(authData)) return invalid_input();
  return rule_a_request<"send_bt_auth_data">(CheckedString{authData}, pairingMethod);
}

int kiv_report_phone_action(const char *caller_number, const char *caller_id, int32_t action) {
  if (caller_number != nullptr && caller_id != nullptr)
    KIV_TRACE("kiv_report_phone_action %s, %s,%d ", caller_number, caller_id, action);
  if (!valid_text(caller_number) || !valid_text(caller_id)) return invalid_input();
  return rule_b_request<"report_phone_action">(CheckedString{caller_number},
                                               CheckedString{caller_id}, action);
}

int kiv_report_media_pb_action(int32_t action) {
  KIV_TRACE("kiv_report_media_pb_action %d ", action);
  return rule_b_request<"report_media_pb_action">(action);
}

int kiv_set_navi_status(uint8_t start) {
  KIV_TRACE("kiv_set_navi_status  %d ", start);
  return rule_a_request<"set_navi_status">(start);
}

int kiv_send_share_message(int32_t what, int32_t arg1, int32_t arg2) {
  KIV_TRACE("kiv_send_share_message ");
  return rule_a_request<"send_share_message">(what, arg1, arg2);
}

int kiv_reserve_send_for_debug(int32_t arg0, int32_t arg1, int32_t arg2, const char *arg3) {
  KIV_TRACE("kiv_reserve_send_for_debug ");
  if (!valid_text(arg3)) return invalid_input();
  return rule_a_request<"reserve_send_for_debug">(arg0, arg1, arg2, CheckedString{arg3});
}

}  // extern "C"
