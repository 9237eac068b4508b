// QXCoreDbusSkeleton: the service side. Incoming method calls become
// "handle-..." object signals; the interface's signal slots hold class
// handlers that put each object signal on the bus.
#include <gio/gunixfdlist.h>

#include "table-derived.h"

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

using namespace qxcore::dbus;
namespace iface = qxcore::iface;

// Answers GDBus through one vtable and one interface description, with both directions running
// through GObject signals. A call is unpacked into GValues and emitted on the skeleton, and the
// boolean the handlers return decides whether GDBus gets an error reply. Outgoing signals take the
// reverse path: interface initialisation fills the signal slots with instances of one template,
// which build a tuple and send it on the connections. The type must be registered first, since
// that sets the private offset that instance initialisation uses to find this struct.
struct _QXCoreDbusSkeletonPrivate {
  GValue *properties;  // one per D-Bus property; the interface has none
  GList *changed_properties;
  GSource *changed_properties_idle_source;
  GMainContext *context;  // thread-default context of the constructing thread
  // Initialised in instance init and cleared in finalize.
  GMutex lock;
};

namespace {

gpointer qxcore_dbus_skeleton_parent_class = nullptr;
gint qxcore_dbus_skeleton_private_offset = 0;

// Owns the contents of orig_value, while info is only borrowed, so the free function releases just
// the value and the struct.
struct ChangedProperty {
  const GDBusPropertyInfo *info;
  GValue orig_value;
};

void _changed_property_free(gpointer data) {
  auto *cp = static_cast<ChangedProperty *>(data);
  g_value_unset(&cp->orig_value);
  g_free(cp);
}

// ---- Method dispatch ------------------------------------------------------

void _qxcore_dbus_skeleton_handle_method_call(GDBusConnection *, const gchar *, const gchar *,
                                              const gchar *interface_name, const gchar *method_name,
                                              GVariant *parameters,
                                              GDBusMethodInvocation *invocation,
                                              gpointer user_data) noexcept {
  QXCoreDbusSkeleton *skeleton = QXCORE_DBUS_SKELETON(user_data);
  const GDBusMethodInfo *info = g_dbus_method_invocation_get_method_info(invocation);
  g_assert(info != NULL);
  // The cast holds only if the GLib record is the first member of a MethodInfo, so the description
  // handed to GDBus must be built from the extended records.
  const MethodInfo *method = extended(info);
  const gsize n_args = g_variant_n_children(parameters);
  // Counts the values ahead of the D-Bus arguments: skeleton and invocation, plus the descriptor
  // list if the method takes one. A call with two arguments and a descriptor list needs 2 + 3 = 5
  // values, and its first argument lands in values[3].
  const gsize n_lead = method->pass_fdlist ? 3 : 2;
  const gsize n_values = n_args + n_lead;
  // Must be zero-filled, because both g_value_init and g_dbus_gvariant_to_gvalue expect an unset
  // GValue.
  GValue *values = g_new0(GValue, n_values);
  g_value_init(&values[0], QXCORE_TYPE_DBUS);
  g_value_set_object(&values[0], skeleton);
  g_value_init(&values[1], G_TYPE_DBUS_METHOD_INVOCATION);
  g_value_set_object(&values[1], invocation);
  if (method->pass_fdlist) {
    g_value_init(&values[2], G_TYPE_UNIX_FD_LIST);
    // A message without descriptors yields a null list, which the GValue accepts, so handlers can
    // receive NULL here.
    g_value_set_object(&values[2], g_dbus_message_get_unix_fd_list(
                                       g_dbus_method_invocation_get_message(invocation)));
  }
  GVariantIter iter;
  g_variant_iter_init(&iter, parameters);
  GVariant *child;
  for (gsize k = 0; (child = g_variant_iter_next_value(&iter)) != nullptr; ++k) {
    GValue *value = &values[n_lead + k];
    // Arguments flagged use_gvariant reach the handler as the GVariant itself; the others are
    // converted to the matching basic GValue type.
    if (extended(info->in_args[k])->use_gvariant) {
      g_value_init(value, G_TYPE_VARIANT);
      g_value_set_variant(value, child);
    } else {
      // This call initialises the value itself, choosing the type from the child, so no
      // g_value_init precedes it.
      g_dbus_gvariant_to_gvalue(child, value);
    }
    // The iterator returns a new reference for each child, and the GValue holds its own reference
    // or copy by now.
    g_variant_unref(child);
  }
  GValue handled = G_VALUE_INIT;
  // Starts as FALSE, so a method with no connected handler falls through to the error reply below.
  g_value_init(&handled, G_TYPE_BOOLEAN);
  g_signal_emitv(values, g_signal_lookup(method->signal_name, QXCORE_TYPE_DBUS), 0, &handled);
  // A handler that returns TRUE takes over the duty to complete the invocation, now or later.
  // Returning FALSE after completing it would produce a second reply.
  if (!g_value_get_boolean(&handled))
    g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD,
                                          "Method %s is not implemented on interface %s",
                                          method_name, interface_name);
  g_value_unset(&handled);
  // Drops the references the values hold on the skeleton, invocation, descriptor list and
  // arguments.
  for (gsize k = 0; k < n_values; ++k) g_value_unset(&values[k]);
  g_free(values);
}

// ---- Properties (the interface declares none) -----------------------------

GParamSpec *find_object_property(QXCoreDbusSkeleton *skeleton, const GDBusPropertyInfo *info,
                                 GError **error) {
  // Maps a D-Bus name to GObject spelling, so "a_b" is looked up as "a-b". The copy is needed
  // because g_strdelimit edits in place.
  gchar *hyphen_name = g_strdelimit(g_strdup(info->name), "_", '-');
  GParamSpec *pspec = g_object_class_find_property(G_OBJECT_GET_CLASS(skeleton), hyphen_name);
  g_free(hyphen_name);
  if (pspec == nullptr)
    g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS, "No property with name %s",
                info->name);
  return pspec;
}

// Reads the value through the GObject property and converts it to the declared D-Bus signature. A
// null return means that no such object property exists, with error set if the caller passed one.
GVariant *_qxcore_dbus_skeleton_handle_get_property(GDBusConnection *, const gchar *, const gchar *,
                                                    const gchar *, const gchar *property_name,
                                                    GError **error, gpointer user_data) noexcept {
  QXCoreDbusSkeleton *skeleton = QXCORE_DBUS_SKELETON(user_data);
  const GDBusPropertyInfo *info =
      g_dbus_interface_info_lookup_property(qxcore_dbus_interface_info(), property_name);
  g_assert(info != NULL);
  GParamSpec *pspec = find_object_property(skeleton, info, error);
  if (pspec == nullptr) return nullptr;
  GValue value = G_VALUE_INIT;
  g_value_init(&value, pspec->value_type);
  g_object_get_property(G_OBJECT(skeleton), pspec->name, &value);
  GVariant *result = g_dbus_gvalue_to_gvariant(&value, G_VARIANT_TYPE(info->signature));
  g_value_unset(&value);
  return result;
}

gboolean _qxcore_dbus_skeleton_handle_set_property(GDBusConnection *, const gchar *, const gchar *,
                                                   const gchar *, const gchar *property_name,
                                                   GVariant *variant, GError **error,
                                                   gpointer user_data) noexcept {
  QXCoreDbusSkeleton *skeleton = QXCORE_DBUS_SKELETON(user_data);
  const GDBusPropertyInfo *info =
      g_dbus_interface_info_lookup_property(qxcore_dbus_interface_info(), property_name);
  g_assert(info != NULL);
  GParamSpec *pspec = find_object_property(skeleton, info, error);
  if (pspec == nullptr) return FALSE;
  GValue value = G_VALUE_INIT;
  // Array types go to the object property whole, as a GVariant; a signature such as "as" takes
  // this branch, while "s" is converted to a string value.
  if (info->signature[0] == 'a') {
    g_value_init(&value, G_TYPE_VARIANT);
    g_value_set_variant(&value, variant);
  } else {
    g_dbus_gvariant_to_gvalue(variant, &value);
  }
  g_object_set_property(G_OBJECT(skeleton), pspec->name, &value);
  g_value_unset(&value);
  return TRUE;
}

// Needs static lifetime, since GDBus keeps using the table after get_vtable has returned it.
const GDBusInterfaceVTable _qxcore_dbus_skeleton_vtable = {
    _qxcore_dbus_skeleton_handle_method_call,
    _qxcore_dbus_skeleton_handle_get_property,
    _qxcore_dbus_skeleton_handle_set_property,
    {nullptr},
};

// ---- GDBusInterfaceSkeleton operations ------------------------------------

GDBusInterfaceInfo *qxcore_dbus_skeleton_dbus_interface_get_info(
    GDBusInterfaceSkeleton *) noexcept {
  return qxcore_dbus_interface_info();
}

GDBusInterfaceVTable *qxcore_dbus_skeleton_dbus_interface_get_vtable(
    GDBusInterfaceSkeleton *) noexcept {
  return const_cast<GDBusInterfaceVTable *>(&_qxcore_dbus_skeleton_vtable);
}

GVariant *qxcore_dbus_skeleton_dbus_interface_get_properties(
    GDBusInterfaceSkeleton *skeleton) noexcept {
  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE("a{sv}"));
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  // The array is null-terminated and may itself be null; in both empty cases the result is an
  // empty "a{sv}" dictionary.
  for (guint i = 0; info->properties != nullptr && info->properties[i] != nullptr; ++i) {
    const GDBusPropertyInfo *p = info->properties[i];
    if (!(p->flags & G_DBUS_PROPERTY_INFO_FLAGS_READABLE)) continue;
    // Passes no error location, so a property that cannot be found is left out of the dictionary
    // instead of failing the whole request.
    GVariant *value = _qxcore_dbus_skeleton_handle_get_property(
        g_dbus_interface_skeleton_get_connection(skeleton), nullptr,
        g_dbus_interface_skeleton_get_object_path(skeleton), iface::kInterfaceName, p->name,
        nullptr, skeleton);
    if (value != nullptr) {
      // Gives one owned reference whether or not the value is floating; the builder takes its own,
      // so the unref below balances this one.
      g_variant_take_ref(value);
      g_variant_builder_add(&builder, "{sv}", p->name, value);
      g_variant_unref(value);
    }
  }
  return g_variant_builder_end(&builder);
}

// No property change can be pending.
void qxcore_dbus_skeleton_dbus_interface_flush(GDBusInterfaceSkeleton *) noexcept {}

// ---- Signal class handlers ----------------------------------------------

// Sends signal S with the arguments on every connection the skeleton is
// exported on; one tuple serves all of them.
template <iface::Name S, typename... A>
void on_signal(QXCoreDbus *object, A... args) noexcept {
  constexpr std::size_t I = kSignal<S>;
  // Compares argument count and C types at compile time: a signal with format "(@ay)" needs
  // exactly one GVariant pointer. Types 'b' and 'i' share gint, so a mix-up between those two is
  // not caught.
  static_assert(binds_all<A...>(kSignals[I]), "class slot does not match the interface table");
  GDBusInterfaceSkeleton *skeleton = G_DBUS_INTERFACE_SKELETON(QXCORE_DBUS_SKELETON(object));
  GList *connections = g_dbus_interface_skeleton_get_connections(skeleton);
  // Sinking the floating reference keeps the tuple alive across the loop; otherwise the first
  // emission would consume it and the next connection would use freed memory. With no connections
  // the tuple is simply built and released.
  GVariant *tuple = g_variant_ref_sink(g_variant_new(kSignalFormats[I].c_str(), args...));
  for (GList *l = connections; l != nullptr; l = l->next)
    g_dbus_connection_emit_signal(G_DBUS_CONNECTION(l->data), nullptr,
                                  g_dbus_interface_skeleton_get_object_path(skeleton),
                                  iface::kInterfaceName, kSignals[I].name, tuple, nullptr);
  g_variant_unref(tuple);
  // The list and a reference on each connection belong to the caller.
  g_list_free_full(connections, g_object_unref);
}

// Stores the class handler of signal S in its slot; the slot's type gives
// the argument types.
template <iface::Name S, typename... A>
void install(void (*&slot)(QXCoreDbus *, A...)) noexcept {
  // S is named explicitly and A is deduced from the slot, so the compiler picks the instance with
  // the matching signature.
  slot = on_signal<S, A...>;
}

// Each string must name the same signal as its slot. The compile-time check sees argument types
// only, so swapping two names with equal signatures would compile and send the wrong D-Bus signal.
void qxcore_dbus_skeleton_iface_init(gpointer g_iface, gpointer) noexcept {
  auto *iface = static_cast<QXCoreDbusIface *>(g_iface);
  install<"video_focus_req_cb">(iface->video_focus_req_cb);
  install<"video_playback_cb">(iface->video_playback_cb);
  install<"audio_focus_req_cb">(iface->audio_focus_req_cb);
  install<"audio_playback_cb">(iface->audio_playback_cb);
  install<"navi_focus_cb">(iface->navi_focus_cb);
  install<"voice_session_notifi_cb">(iface->voice_session_notifi_cb);
  install<"battery_notifi_cb">(iface->battery_notifi_cb);
  install<"mic_req_cb">(iface->mic_req_cb);
  install<"bt_on_pair_req_cb">(iface->bt_on_pair_req_cb);
  install<"bt_on_auth_result_cb">(iface->bt_on_auth_result_cb);
  install<"phone_status_cb">(iface->phone_status_cb);
  install<"media_pb_status_cb">(iface->media_pb_status_cb);
  install<"media_pb_meta_cb">(iface->media_pb_meta_cb);
  install<"navi_status_cb">(iface->navi_status_cb);
  install<"navi_next_turn_cb">(iface->navi_next_turn_cb);
  install<"navi_next_turn_distance_cb">(iface->navi_next_turn_distance_cb);
  install<"sensor_request_cb">(iface->sensor_request_cb);
  install<"usb_connect_status_cb">(iface->usb_connect_status_cb);
  install<"core_ready_status_cb">(iface->core_ready_status_cb);
  install<"core_video_setup_cb">(iface->core_video_setup_cb);
  install<"core_share_message_cb">(iface->core_share_message_cb);
  install<"reserve_for_debug_cb">(iface->reserve_for_debug_cb);
}

// ---- Type -------------------------------------------------------------------

void qxcore_dbus_skeleton_finalize(GObject *object) noexcept {
  QXCoreDbusSkeletonPrivate *priv = QXCORE_DBUS_SKELETON(object)->priv;
  g_list_free_full(priv->changed_properties, _changed_property_free);
  if (priv->changed_properties_idle_source != nullptr)
    g_source_destroy(priv->changed_properties_idle_source);
  g_main_context_unref(priv->context);
  g_mutex_clear(&priv->lock);
  // Chaining up comes last because the private struct is part of the instance's own allocation.
  G_OBJECT_CLASS(qxcore_dbus_skeleton_parent_class)->finalize(object);
}

void qxcore_dbus_skeleton_init(GTypeInstance *instance, gpointer) noexcept {
  auto *skeleton = reinterpret_cast<QXCoreDbusSkeleton *>(instance);
  // GObject zero-fills instance memory, so the list, source and properties pointers start out null
  // and only the lock and context need setting up.
  skeleton->priv = static_cast<QXCoreDbusSkeletonPrivate *>(
      G_STRUCT_MEMBER_P(skeleton, qxcore_dbus_skeleton_private_offset));
  g_mutex_init(&skeleton->priv->lock);
  // Takes a reference that finalize drops; if the thread has pushed no context of its own, this is
  // the global default one.
  skeleton->priv->context = g_main_context_ref_thread_default();
}

void qxcore_dbus_skeleton_class_init(QXCoreDbusSkeletonClass *klass) {
  G_OBJECT_CLASS(klass)->finalize = qxcore_dbus_skeleton_finalize;
  GDBusInterfaceSkeletonClass *skeleton_class = G_DBUS_INTERFACE_SKELETON_CLASS(klass);
  skeleton_class->get_info = qxcore_dbus_skeleton_dbus_interface_get_info;
  skeleton_class->get_properties = qxcore_dbus_skeleton_dbus_interface_get_properties;
  skeleton_class->flush = qxcore_dbus_skeleton_dbus_interface_flush;
  skeleton_class->get_vtable = qxcore_dbus_skeleton_dbus_interface_get_vtable;
}

void qxcore_dbus_skeleton_class_intern_init(gpointer klass, gpointer) noexcept {
  qxcore_dbus_skeleton_parent_class = g_type_class_peek_parent(klass);
  // Turns the value stored at registration into the final offset from the instance pointer. It
  // runs in class initialisation, so it is done before the first instance is initialised.
  g_type_class_adjust_private_offset(klass, &qxcore_dbus_skeleton_private_offset);
  qxcore_dbus_skeleton_class_init(static_cast<QXCoreDbusSkeletonClass *>(klass));
}

}  // namespace

/**
 * qxcore_dbus_skeleton_get_type:
 *
 * The #GType of #QXCoreDbusSkeleton, registered on the first call. May be called from
 * any thread.
 *
 * Returns: the skeleton type
 */
GType qxcore_dbus_skeleton_get_type(void) {
  static gsize type_id = 0;
  // One thread registers the type while others wait here; later calls see a non-zero id and skip
  // the block.
  if (g_once_init_enter(&type_id)) {
    GType t = g_type_register_static_simple(
        G_TYPE_DBUS_INTERFACE_SKELETON, g_intern_static_string("QXCoreDbusSkeleton"),
        sizeof(QXCoreDbusSkeletonClass), qxcore_dbus_skeleton_class_intern_init,
        sizeof(QXCoreDbusSkeleton), qxcore_dbus_skeleton_init, GTypeFlags(0));
    qxcore_dbus_skeleton_private_offset =
        g_type_add_instance_private(t, sizeof(QXCoreDbusSkeletonPrivate));
    const GInterfaceInfo iface_info = {qxcore_dbus_skeleton_iface_init, nullptr, nullptr};
    // The interface and the private data must be added before g_once_init_leave publishes the id,
    // or another thread could create an instance of an incomplete type.
    g_type_add_interface_static(t, QXCORE_TYPE_DBUS, &iface_info);
    g_once_init_leave(&type_id, t);
  }
  return type_id;
}

/**
 * qxcore_dbus_skeleton_new: (constructor)
 *
 * Creates a skeleton, not exported anywhere. It holds a reference on the calling
 * thread's thread-default main context (or the global default one) until it is finalized.
 *
 * Returns: (transfer full) (type QXCoreDbusSkeleton): a new skeleton, released with
 *   g_object_unref() (unexport it first)
 */
QXCoreDbus *qxcore_dbus_skeleton_new(void) {
  return QXCORE_DBUS(g_object_new(QXCORE_TYPE_DBUS_SKELETON, nullptr));
}
