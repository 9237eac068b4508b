// The interface description (static data derived from the table) and
// the interface type QXCoreDbus with its 44 object signals.
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

#include "marshal.h"
#include "table-derived.h"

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

// The caller gets a pointer to static data, the same on each call, and must not free it.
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

// FALSE also covers an unknown member or argument, so a misspelt name reads as not secret.
gboolean qxcore_dbus_arg_is_secret(const gchar *member, const gchar *arg) {
  const Arg *a = find_arg(member, arg);
  return a != nullptr && a->secret;
}

// For send_touch_event, "x" gives "numPointers" and "timestamp" gives NULL. An array without a
// count, such as the status of phone_status_cb, gives NULL too.
const gchar *qxcore_dbus_arg_get_count(const gchar *member, const gchar *arg) {
  const Arg *a = find_arg(member, arg);
  return a != nullptr ? a->count : nullptr;
}

// Returns the last property id in use. With no properties to install that is the one before the
// start: 1 gives 0, and the caller's next free id is still 1.
guint qxcore_dbus_override_properties(GObjectClass *klass, guint property_id_begin) {
  return property_id_begin - 1;
}

// Registering does not yet create the signals: GLib runs qxcore_dbus_default_init later, when the
// interface is first needed.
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
