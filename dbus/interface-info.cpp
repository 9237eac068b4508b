// The interface description (static data derived from the table) and
// the interface type QXCoreDbus with its 44 object signals.
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

#include "marshal.h"
#include "table-derived.h"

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

using namespace qxcore::dbus;
namespace iface = qxcore::iface;

// A header/table mismatch in the class structure is a compile error.
static_assert(handle_slot_offset(kMethod<"bt_on_ready_for_pair">) ==
              offsetof(QXCoreDbusIface, handle_bt_on_ready_for_pair));
// Only some slots are pinned by name; the size check below covers the total count. A slot that
// moves in the header without the derived offsets following it changes one of these comparisons.
static_assert(handle_slot_offset(kMethod<"send_key_event_long_press">) ==
              offsetof(QXCoreDbusIface, handle_send_key_event_long_press));
static_assert(handle_slot_offset(kMethod<"set_video_focus">) ==
              offsetof(QXCoreDbusIface, handle_set_video_focus));
// The signal slots matter as much as the method ones: a wrong offset would make the class closure
// call a neighbouring slot with the wrong arguments.
static_assert(signal_slot_offset(kSignal<"audio_focus_req_cb">) ==
              offsetof(QXCoreDbusIface, audio_focus_req_cb));
static_assert(signal_slot_offset(kSignal<"phone_status_cb">) ==
              offsetof(QXCoreDbusIface, phone_status_cb));
static_assert(signal_slot_offset(kSignal<"sensor_request_cb">) ==
              offsetof(QXCoreDbusIface, sensor_request_cb));
static_assert(signal_slot_offset(kSignal<"voice_session_notifi_cb">) ==
              offsetof(QXCoreDbusIface, voice_session_notifi_cb));
// Catches a slot added or dropped on one side only. With a 16-byte GTypeInterface and 8-byte slots
// this is 16 + 44 * 8 = 368 bytes.
static_assert(sizeof(QXCoreDbusIface) ==
              sizeof(GTypeInterface) + (iface::kMethodCount + iface::kSignalCount) * kSlotSize);

// The views compare the text; comparing the literals themselves would compare addresses.
static_assert(std::string_view(QXCORE_DBUS_BUS_NAME) == iface::kBusName &&
              std::string_view(QXCORE_DBUS_OBJECT_PATH) == iface::kObjectPath);

namespace {

// ---- The interface description: static data, laid out by the compiler ----
// Every record is constant-initialised from the table (ref_count -1: GLib
// never counts or frees it); nothing is built or allocated at run time.

constexpr gchar *text(const char *s) { return const_cast<gchar *>(s); }

constexpr ArgInfo arg_record(const Arg &a) {
  return ArgInfo{{-1, text(a.name), text(a.type), nullptr}, iface::is_variant_flagged(a)};
}

template <bool kIsSignal, std::size_t I>
constexpr const Member &member() {
  if constexpr (kIsSignal)
    return kSignals[I];
  else
    return kMethods[I];
}

// The argument records of one member and their NULL-terminated list.
template <bool kIsSignal, std::size_t I,
          typename = std::make_index_sequence<member<kIsSignal, I>().n_args()>>
struct Args;
template <bool kIsSignal, std::size_t I, std::size_t... K>
struct Args<kIsSignal, I, std::index_sequence<K...>> {
  // The extra record keeps the array from having zero length for req_bt_delayed_pair, which has no
  // arguments. It is never listed: set_video_focus has three records, but its list holds two
  // pointers and the NULL.
  static constinit inline ArgInfo records[sizeof...(K) + 1] = {
      arg_record(member<kIsSignal, I>().args[K])...};
  static constinit inline GDBusArgInfo *list[] = {&records[K].base..., nullptr};
};

// One record serves every method that replies with a result. Sharing works because GLib neither
// counts nor frees it.
constinit ArgInfo result_arg = arg_record(Arg{"kiv_result", "i"});
constinit GDBusArgInfo *result_out_args[] = {&result_arg.base, nullptr};
constinit GDBusArgInfo *no_out_args[] = {nullptr};
constinit GDBusPropertyInfo *no_properties[] = {nullptr};

// The default argument expands to the indexes 0 to 21, which selects the specialisation below and
// gives one record per table row.
template <typename = std::make_index_sequence<iface::kMethodCount>>
struct Methods;
template <std::size_t... I>
struct Methods<std::index_sequence<I...>> {
  static constinit inline MethodInfo records[sizeof...(I)] = {
      MethodInfo{{-1, text(kMethods[I].name), Args<false, I>::list,
                  kMethods[I].replies_result ? result_out_args : no_out_args, nullptr},
                 kHandleSignalNames[I].c_str(),
                 FALSE}...};
  static constinit inline GDBusMethodInfo *list[] = {&records[I].base..., nullptr};
};

template <typename = std::make_index_sequence<iface::kSignalCount>>
struct Signals;
template <std::size_t... I>
struct Signals<std::index_sequence<I...>> {
  // Each record carries its own row number, so a record found by name leads back to kSignals and
  // object_signal_ids. The type string is that of the whole tuple, "(ii)" for video_focus_req_cb.
  static constinit inline SignalInfo records[sizeof...(I)] = {
      SignalInfo{{-1, text(kSignals[I].name), Args<true, I>::list, nullptr},
                 kObjectSignalNames[I].c_str(),
                 I,
                 kSignalTypes[I].c_str()}...};
  static constinit inline GDBusSignalInfo *list[] = {&records[I].base..., nullptr};
};

constinit InterfaceInfo interface_record = {
    {-1, text(iface::kInterfaceName), Methods<>::list, Signals<>::list, no_properties, nullptr},
    iface::kHyphenName};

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
// Installs the 22 "handle-..." signals, then the 22 signals, each bound to
// its class slot.
void qxcore_dbus_default_init(gpointer g_iface, gpointer) noexcept {
  const GType itype = G_TYPE_FROM_INTERFACE(g_iface);
  // Sized for the invocation plus 11 arguments, which report_location_data fills completely. The
  // array is reused for each signal because g_signal_newv copies the types.
  GType params[iface::kMaxArgs + 1];
  for (std::size_t i = 0; i < iface::kMethodCount; ++i) {
    const std::size_t n = kMethods[i].n_args();
    params[0] = G_TYPE_DBUS_METHOD_INVOCATION;
    for (std::size_t k = 0; k < n; ++k) params[k + 1] = gtype_of(kMethods[i].args[k]);
    // Connected handlers run before the class slot, and the accumulator stops at the first one
    // that returns TRUE. set_video_focus registers three parameters: the invocation and its two
    // arguments.
    g_signal_newv(kHandleSignalNames[i].c_str(), itype, G_SIGNAL_RUN_LAST,
                  g_signal_type_cclosure_new(itype, kHandleSlotOffsets[i]),
                  g_signal_accumulator_true_handled, nullptr, kHandleMarshallers[i], G_TYPE_BOOLEAN,
                  guint(n + 1), params);
  }
  // No invocation here, so arguments start at params[0]; with no result there is nothing to
  // accumulate. The ids are kept by row for the emit functions and the proxy.
  for (std::size_t i = 0; i < iface::kSignalCount; ++i) {
    const std::size_t n = kSignals[i].n_args();
    for (std::size_t k = 0; k < n; ++k) params[k] = gtype_of(kSignals[i].args[k]);
    object_signal_ids[i] =
        g_signal_newv(kObjectSignalNames[i].c_str(), itype, G_SIGNAL_RUN_LAST,
                      g_signal_type_cclosure_new(itype, kSignalSlotOffsets[i]), nullptr, nullptr,
                      kSignalMarshallers[i], G_TYPE_NONE, guint(n), params);
  }
}

}  // namespace

// All zero, which is no valid signal id, until the interface's default init fills it.
guint qxcore::dbus::object_signal_ids[iface::kSignalCount];

/**
 * qxcore_dbus_interface_info:
 *
 * The description of `com.halvern.QXCore.dbus`: its 22 methods and 22 signals with their
 * argument names and types, no properties. The same static record on every call. May be
 * called from any thread.
 *
 * Returns: (transfer none): the interface description; never freed, do not free or unref it
 */
GDBusInterfaceInfo *qxcore_dbus_interface_info(void) {
  // GLib's lookup cache, built once for the life of the process: method
  // and signal lookups by name are then hashed, and a proxy or skeleton
  // taking the description finds it built.
  static gsize cached = 0;
  if (g_once_init_enter(&cached)) {
    g_dbus_interface_info_cache_build(&interface_record.base);
    g_once_init_leave(&cached, 1);
  }
  return &interface_record.base;
}

namespace {

// The table row of argument @arg of method or signal @member, or NULL.
const Arg *find_arg(const gchar *member, const gchar *arg) {
  if (member == nullptr || arg == nullptr) return nullptr;
  for (const auto *table : {&kMethods, &kSignals}) {
    for (const Member &m : *table) {
      if (std::strcmp(m.name, member) != 0) continue;
      for (std::size_t k = 0; k < m.n_args(); ++k)
        if (std::strcmp(m.args[k].name, arg) == 0) return &m.args[k];
      // Member names are unique across both tables, so once the member matched, no later row can
      // hold the argument.
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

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
gboolean qxcore_dbus_arg_is_secret(const gchar *member, const gchar *arg) {
  const Arg *a = find_arg(member, arg);
  return a != nullptr && a->secret;
}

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
const gchar *qxcore_dbus_arg_get_count(const gchar *member, const gchar *arg) {
  const Arg *a = find_arg(member, arg);
  return a != nullptr ? a->count : nullptr;
}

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
guint qxcore_dbus_override_properties(GObjectClass *klass, guint property_id_begin) {
  return property_id_begin - 1;
}

/**
 * qxcore_dbus_get_type:
 *
 * The #GType of the interface #QXCoreDbus (type name "QXCoreDbus", prerequisite
 * #GObject), registered on the first call. May be called from any thread.
 *
 * Returns: the interface type
 */
GType qxcore_dbus_get_type(void) {
  static gsize type_id = 0;
  if (g_once_init_enter(&type_id)) {
    GType t = g_type_register_static_simple(G_TYPE_INTERFACE, g_intern_static_string("QXCoreDbus"),
                                            sizeof(QXCoreDbusIface), qxcore_dbus_default_init, 0,
                                            nullptr, GTypeFlags(0));
    // Limits implementers to GObject classes, and is set before the type id is published to other
    // threads.
    g_type_interface_add_prerequisite(t, G_TYPE_OBJECT);
    g_once_init_leave(&type_id, t);
  }
  return type_id;
}
