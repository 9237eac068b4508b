// The 22 complete functions, each a forwarder to one generic completion
// whose names and reply come from the table.
#include <cstddef>
#include <type_traits>

#include "table-derived.h"

using namespace qxcore::dbus;
namespace iface = qxcore::iface;

namespace {

// Answers a claimed invocation of method M with its reply; the object is
// not read.
template <iface::Name M, typename... R>
void complete(QXCoreDbus *, GDBusMethodInvocation *invocation, R... result) noexcept {
  // The index is a compile-time constant taken from the method name, so the checks below run
  // during the build and nothing is looked up by name when a reply is sent.
  constexpr std::size_t I = kMethod<M>;
  // A method that replies with a result needs exactly one gint, and the others need none. With an
  // empty pack the && fold is true, so the count alone decides. is_same_v allows no conversion: a
  // bool or a guint stops the build.
  static_assert(
      sizeof...(R) == (kMethods[I].replies_result ? 1 : 0) && (std::is_same_v<R, gint> && ...),
      "the reply does not match the interface table");
  // Tested before the reply is built, so the early return has no floating variant to release. NULL
  // fails this test too.
  if (!G_IS_DBUS_METHOD_INVOCATION(invocation)) {
    // The name comes from the table because __func__ would read "complete" for every method.
    precondition_failed(kCompleteNames[I].c_str(), "G_IS_DBUS_METHOD_INVOCATION (invocation)");
    return;
  }
  // The reply tuple "()" or "(i)" is built from its children: the same
  // value as g_variant_new with the reply format, without parsing the
  // format on every call.
  GVariant *children[] = {g_variant_new_int32(result)..., nullptr};
  // For a result of 5 the array is {int32 5, nullptr} with count 1, which gives "(i)"; with no
  // result it is {nullptr} with count 0, which gives "()". The nullptr is never counted; it keeps
  // the array from being empty. The tuple takes over the floating child, and the call takes over
  // both the tuple and the invocation, so the caller must not answer or use that invocation again.
  g_dbus_method_invocation_return_value(invocation, g_variant_new_tuple(children, sizeof...(R)));
}

}  // namespace

// clang-format off

void qxcore_dbus_complete_set_video_focus(QXCoreDbus *object, GDBusMethodInvocation *invocation) {
  // No result is passed, so the pack is empty and the reply is "()".
  complete<"set_video_focus">(object, invocation);
}
void qxcore_dbus_complete_set_audio_focus(QXCoreDbus *object, GDBusMethodInvocation *invocation) {
  complete<"set_audio_focus">(object, invocation);
}
void qxcore_dbus_complete_send_key_event(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint kiv_result) {
  // The value goes out unchanged and without a range check.
  complete<"send_key_event">(object, invocation, kiv_result);
}
void qxcore_dbus_complete_send_key_event_long_press(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint kiv_result) {
  // The build check compares only the reply's shape, so the name of another method that replies
  // with a gint would compile here too.
  complete<"send_key_event_long_press">(object, invocation, kiv_result);
}
void qxcore_dbus_complete_send_touch_event(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint kiv_result) {
  complete<"send_touch_event">(object, invocation, kiv_result);
}
void qxcore_dbus_complete_set_navi_focus(QXCoreDbus *object, GDBusMethodInvocation *invocation) {
  complete<"set_navi_focus">(object, invocation);
}
void qxcore_dbus_complete_set_call_availability(QXCoreDbus *object, GDBusMethodInvocation *invocation) {
  complete<"set_call_availability">(object, invocation);
}
void qxcore_dbus_complete_report_location_data(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint kiv_result) {
  complete<"report_location_data">(object, invocation, kiv_result);
}
void qxcore_dbus_complete_report_gps_satellite_data(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint kiv_result) {
  complete<"report_gps_satellite_data">(object, invocation, kiv_result);
}
void qxcore_dbus_complete_report_speed_data(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint kiv_result) {
  complete<"report_speed_data">(object, invocation, kiv_result);
}
void qxcore_dbus_complete_report_driving_status_data(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint kiv_result) {
  // A negative value is still a normal reply: take_reply on the calling side stores it in `out`
  // and returns TRUE, with no GError.
  complete<"report_driving_status_data">(object, invocation, kiv_result);
}
void qxcore_dbus_complete_report_night_mode_data(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint kiv_result) {
  complete<"report_night_mode_data">(object, invocation, kiv_result);
}
void qxcore_dbus_complete_report_sensor_error(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint kiv_result) {
  complete<"report_sensor_error">(object, invocation, kiv_result);
}
void qxcore_dbus_complete_set_bt_info(QXCoreDbus *object, GDBusMethodInvocation *invocation) {
  complete<"set_bt_info">(object, invocation);
}
void qxcore_dbus_complete_req_bt_delayed_pair(QXCoreDbus *object, GDBusMethodInvocation *invocation) {
  complete<"req_bt_delayed_pair">(object, invocation);
}
void qxcore_dbus_complete_bt_on_ready_for_pair(QXCoreDbus *object, GDBusMethodInvocation *invocation) {
  complete<"bt_on_ready_for_pair">(object, invocation);
}
void qxcore_dbus_complete_send_bt_auth_data(QXCoreDbus *object, GDBusMethodInvocation *invocation) {
  // The table decides whether there is a result, not the name's prefix: send_touch_event carries a
  // gint, this one does not.
  complete<"send_bt_auth_data">(object, invocation);
}
void qxcore_dbus_complete_report_phone_action(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint kiv_result) {
  complete<"report_phone_action">(object, invocation, kiv_result);
}
void qxcore_dbus_complete_report_media_pb_action(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint kiv_result) {
  complete<"report_media_pb_action">(object, invocation, kiv_result);
}
void qxcore_dbus_complete_set_navi_status(QXCoreDbus *object, GDBusMethodInvocation *invocation) {
  complete<"set_navi_status">(object, invocation);
}
void qxcore_dbus_complete_send_share_message(QXCoreDbus *object, GDBusMethodInvocation *invocation) {
  complete<"send_share_message">(object, invocation);
}
void qxcore_dbus_complete_reserve_send_for_debug(QXCoreDbus *object, GDBusMethodInvocation *invocation) {
  // Even an empty reply has to be sent, since the calling side's take_reply returns TRUE only once
  // it has a "()" to check.
  complete<"reserve_send_for_debug">(object, invocation);
}

// clang-format on
