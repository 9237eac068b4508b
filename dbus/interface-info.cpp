// The interface description (built once from the table, never freed) and
// the interface type QXCoreDbus with its 44 object signals.
#include <cstddef>

#include "binding.h"
#include "marshal.h"

using namespace qxcore::dbus;
namespace iface = qxcore::iface;

// A header/table mismatch in the class structure is a compile error.
static_assert(handle_slot_offset(kMethod<"bt_on_ready_for_pair">) ==
              offsetof(QXCoreDbusIface, handle_bt_on_ready_for_pair));
static_assert(handle_slot_offset(kMethod<"send_key_event_long_press">) ==
              offsetof(QXCoreDbusIface, handle_send_key_event_long_press));
static_assert(handle_slot_offset(kMethod<"set_video_focus">) ==
              offsetof(QXCoreDbusIface, handle_set_video_focus));
static_assert(signal_slot_offset(kSignal<"audio_focus_req_cb">) ==
              offsetof(QXCoreDbusIface, audio_focus_req_cb));
static_assert(signal_slot_offset(kSignal<"phone_status_cb">) ==
              offsetof(QXCoreDbusIface, phone_status_cb));
static_assert(signal_slot_offset(kSignal<"sensor_request_cb">) ==
              offsetof(QXCoreDbusIface, sensor_request_cb));
static_assert(signal_slot_offset(kSignal<"voice_session_notifi_cb">) ==
              offsetof(QXCoreDbusIface, voice_session_notifi_cb));
static_assert(sizeof(QXCoreDbusIface) ==
              sizeof(GTypeInterface) + (iface::kMethodCount + iface::kSignalCount) * kSlotSize);

namespace {

gchar *text(const char *s) { return const_cast<gchar *>(s); }

GDBusArgInfo *new_arg(const char *name, const char *type) {
  auto *a = g_new0(ArgInfo, 1);
  a->base.ref_count = -1;
  a->base.name = text(name);
  a->base.signature = text(type);
  a->use_gvariant = iface::is_variant_flagged(Arg{name, type});
  return &a->base;
}

// NULL-terminated argument list of a member.
GDBusArgInfo **new_args(const Member &m) {
  const std::size_t n = m.n_args();
  auto **args = g_new0(GDBusArgInfo *, n + 1);
  for (std::size_t i = 0; i < n; ++i) args[i] = new_arg(m.args[i].name, m.args[i].type);
  return args;
}

GDBusArgInfo **new_out_args(const Member &m) {
  auto **args = g_new0(GDBusArgInfo *, 2);
  if (m.replies_result) args[0] = new_arg("kiv_result", "i");
  return args;
}

GDBusInterfaceInfo *build_interface_info() {
  auto **methods = g_new0(GDBusMethodInfo *, iface::kMethodCount + 1);
  for (std::size_t i = 0; i < iface::kMethodCount; ++i) {
    auto *m = g_new0(MethodInfo, 1);
    m->base.ref_count = -1;
    m->base.name = text(kMethods[i].name);
    m->base.in_args = new_args(kMethods[i]);
    m->base.out_args = new_out_args(kMethods[i]);
    m->signal_name = kHandleSignalNames[i].c_str();
    m->pass_fdlist = FALSE;
    methods[i] = &m->base;
  }
  auto **signals = g_new0(GDBusSignalInfo *, iface::kSignalCount + 1);
  for (std::size_t i = 0; i < iface::kSignalCount; ++i) {
    auto *s = g_new0(SignalInfo, 1);
    s->base.ref_count = -1;
    s->base.name = text(kSignals[i].name);
    s->base.args = new_args(kSignals[i]);
    s->signal_name = kObjectSignalNames[i].c_str();
    s->index = i;
    s->type_string = kSignalTypes[i].c_str();
    signals[i] = &s->base;
  }
  auto *info = g_new0(InterfaceInfo, 1);
  info->base.ref_count = -1;
  info->base.name = text(iface::kInterfaceName);
  info->base.methods = methods;
  info->base.signals = signals;
  info->base.properties = g_new0(GDBusPropertyInfo *, 1);  // empty list
  info->hyphen_name = iface::kHyphenName;
  // GLib's lookup cache, built once for the life of the process: signal
  // and method lookups by name are then hashed.
  g_dbus_interface_info_cache_build(&info->base);
  return &info->base;
}

// Installs the 22 "handle-..." signals, then the 22 signals, each bound to
// its class slot.
void qxcore_dbus_default_init(gpointer g_iface, gpointer) noexcept {
  const GType itype = G_TYPE_FROM_INTERFACE(g_iface);
  GType params[iface::kMaxArgs + 1];
  for (std::size_t i = 0; i < iface::kMethodCount; ++i) {
    const std::size_t n = kMethods[i].n_args();
    params[0] = G_TYPE_DBUS_METHOD_INVOCATION;
    for (std::size_t k = 0; k < n; ++k) params[k + 1] = gtype_of(kMethods[i].args[k]);
    g_signal_newv(kHandleSignalNames[i].c_str(), itype, G_SIGNAL_RUN_LAST,
                  g_signal_type_cclosure_new(itype, kHandleSlotOffsets[i]),
                  g_signal_accumulator_true_handled, nullptr, kHandleMarshallers[i],
                  G_TYPE_BOOLEAN, guint(n + 1), params);
  }
  for (std::size_t i = 0; i < iface::kSignalCount; ++i) {
    const std::size_t n = kSignals[i].n_args();
    for (std::size_t k = 0; k < n; ++k) params[k] = gtype_of(kSignals[i].args[k]);
    g_signal_newv(kObjectSignalNames[i].c_str(), itype, G_SIGNAL_RUN_LAST,
                  g_signal_type_cclosure_new(itype, kSignalSlotOffsets[i]), nullptr,
                  nullptr, kSignalMarshallers[i], G_TYPE_NONE, guint(n), params);
  }
}

}  // namespace

GDBusInterfaceInfo *qxcore_dbus_interface_info(void) {
  static gsize info = 0;
  if (g_once_init_enter(&info)) g_once_init_leave(&info, gsize(build_interface_info()));
  return reinterpret_cast<GDBusInterfaceInfo *>(info);
}

guint qxcore_dbus_override_properties(GObjectClass *klass, guint property_id_begin) {
  return property_id_begin - 1;
}

GType qxcore_dbus_get_type(void) {
  static gsize type_id = 0;
  if (g_once_init_enter(&type_id)) {
    GType t = g_type_register_static_simple(G_TYPE_INTERFACE, g_intern_static_string("QXCoreDbus"),
                                            sizeof(QXCoreDbusIface), qxcore_dbus_default_init, 0,
                                            nullptr, GTypeFlags(0));
    g_type_interface_add_prerequisite(t, G_TYPE_OBJECT);
    g_once_init_leave(&type_id, t);
  }
  return type_id;
}
