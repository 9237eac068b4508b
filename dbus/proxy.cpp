// QXCoreDbusProxy: a GDBusProxy bound to the interface description that
// turns the interface's D-Bus signals into QXCoreDbus object signals.
#include "binding.h"

using namespace qxcore::dbus;
namespace iface = qxcore::iface;

struct _QXCoreDbusProxyPrivate {
  GData *qdata;  // per-property entries keyed by quark; the interface has none
};

namespace {

gpointer qxcore_dbus_proxy_parent_class = nullptr;
gint qxcore_dbus_proxy_private_offset = 0;

QXCoreDbusProxyPrivate *private_of(QXCoreDbusProxy *proxy) {
  return static_cast<QXCoreDbusProxyPrivate *>(
      G_STRUCT_MEMBER_P(proxy, qxcore_dbus_proxy_private_offset));
}

// Whether `parameters` is a tuple of exactly the declared arguments. The
// base class checks this only while its expected interface is the one the
// proxy was given; a host may clear or replace it.
bool matches_declaration(const GDBusSignalInfo *info, GVariant *parameters) {
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE_TUPLE)) return false;
  const GVariantType *type = g_variant_type_first(g_variant_get_type(parameters));
  for (gsize k = 0;; ++k, type = g_variant_type_next(type)) {
    const GDBusArgInfo *arg = info->args[k];
    if (type == nullptr || arg == nullptr) return type == nullptr && arg == nullptr;
    if (!g_variant_type_equal(type, G_VARIANT_TYPE(arg->signature))) return false;
  }
}

// Only the current owner of the proxy's bus name speaks for the service.
// Recent GLib releases drop other senders inside GDBusProxy already; older
// ones hand on a signal of our interface and path from any connection that
// sends it to us, so the proxy checks it itself.
bool from_name_owner(GDBusProxy *proxy, const gchar *sender_name) {
  if (g_dbus_proxy_get_name(proxy) == nullptr) return true;  // peer connection: no bus names
  gchar *owner = g_dbus_proxy_get_name_owner(proxy);
  const bool ok = owner != nullptr && sender_name != nullptr && g_str_equal(owner, sender_name);
  g_free(owner);
  return ok;
}

void qxcore_dbus_proxy_g_signal(GDBusProxy *proxy, const gchar *sender_name,
                                const gchar *signal_name, GVariant *parameters) noexcept {
  if (!from_name_owner(proxy, sender_name)) return;
  const GDBusSignalInfo *found =
      g_dbus_interface_info_lookup_signal(qxcore_dbus_interface_info(), signal_name);
  if (found == nullptr) return;  // not declared: nothing to emit
  if (!matches_declaration(found, parameters)) return;
  const SignalInfo *info = extended(found);
  const gsize n = g_variant_n_children(parameters);
  GValue *values = g_new0(GValue, n + 1);
  g_value_init(&values[0], QXCORE_TYPE_DBUS);
  g_value_set_object(&values[0], proxy);
  GVariantIter iter;
  g_variant_iter_init(&iter, parameters);
  GVariant *child;
  for (gsize k = 1; (child = g_variant_iter_next_value(&iter)) != nullptr; ++k) {
    if (extended(info->base.args[k - 1])->use_gvariant) {
      g_value_init(&values[k], G_TYPE_VARIANT);
      g_value_set_variant(&values[k], child);
    } else {
      g_dbus_gvariant_to_gvalue(child, &values[k]);
    }
    g_variant_unref(child);
  }
  g_signal_emitv(values, g_signal_lookup(info->signal_name, QXCORE_TYPE_DBUS), 0, nullptr);
  for (gsize k = 0; k < n + 1; ++k) g_value_unset(&values[k]);
  g_free(values);
}

// Drops the cached entry of a changed property and notifies it, if the
// interface declares it (it declares none).
void property_changed(QXCoreDbusProxy *proxy, const gchar *name) {
  const GDBusPropertyInfo *info =
      g_dbus_interface_info_lookup_property(qxcore_dbus_interface_info(), name);
  g_datalist_id_set_data_full(&proxy->priv->qdata, g_quark_try_string(name), nullptr, nullptr);
  if (info != nullptr) {
    gchar *hyphen_name = g_strdelimit(g_strdup(info->name), "_", '-');
    g_object_notify(G_OBJECT(proxy), hyphen_name);
    g_free(hyphen_name);
  }
}

void qxcore_dbus_proxy_g_properties_changed(GDBusProxy *proxy, GVariant *changed_properties,
                                            const gchar *const *invalidated_properties) noexcept {
  auto *self = QXCORE_DBUS_PROXY(proxy);
  GVariantIter *iter;
  const gchar *key;
  g_variant_get(changed_properties, "a{sv}", &iter);
  while (g_variant_iter_next(iter, "{&sv}", &key, nullptr)) property_changed(self, key);
  g_variant_iter_free(iter);
  for (guint i = 0; invalidated_properties[i] != nullptr; ++i)
    property_changed(self, invalidated_properties[i]);
}

void qxcore_dbus_proxy_get_property(GObject *, guint, GValue *, GParamSpec *) noexcept {}
void qxcore_dbus_proxy_set_property(GObject *, guint, const GValue *, GParamSpec *) noexcept {}

void qxcore_dbus_proxy_finalize(GObject *object) noexcept {
  g_datalist_clear(&QXCORE_DBUS_PROXY(object)->priv->qdata);
  G_OBJECT_CLASS(qxcore_dbus_proxy_parent_class)->finalize(object);
}

void qxcore_dbus_proxy_init(GTypeInstance *instance, gpointer) noexcept {
  auto *proxy = reinterpret_cast<QXCoreDbusProxy *>(instance);
  proxy->priv = private_of(proxy);
  g_dbus_proxy_set_interface_info(G_DBUS_PROXY(proxy), qxcore_dbus_interface_info());
}

void qxcore_dbus_proxy_class_init(gpointer klass, gpointer) noexcept {
  qxcore_dbus_proxy_parent_class = g_type_class_peek_parent(klass);
  g_type_class_adjust_private_offset(klass, &qxcore_dbus_proxy_private_offset);
  GObjectClass *gobject_class = G_OBJECT_CLASS(klass);
  gobject_class->finalize = qxcore_dbus_proxy_finalize;
  gobject_class->get_property = qxcore_dbus_proxy_get_property;
  gobject_class->set_property = qxcore_dbus_proxy_set_property;
  GDBusProxyClass *proxy_class = G_DBUS_PROXY_CLASS(klass);
  proxy_class->g_signal = qxcore_dbus_proxy_g_signal;
  proxy_class->g_properties_changed = qxcore_dbus_proxy_g_properties_changed;
}

// The proxy fills no slot of the interface: its object signals only run
// connected handlers.
void qxcore_dbus_proxy_iface_init(gpointer, gpointer) noexcept {}

QXCoreDbus *as_interface(GObject *object) {
  return object != nullptr ? QXCORE_DBUS(object) : nullptr;
}

}  // namespace

GType qxcore_dbus_proxy_get_type(void) {
  static gsize type_id = 0;
  if (g_once_init_enter(&type_id)) {
    GType t = g_type_register_static_simple(
        G_TYPE_DBUS_PROXY, g_intern_static_string("QXCoreDbusProxy"),
        sizeof(QXCoreDbusProxyClass), qxcore_dbus_proxy_class_init, sizeof(QXCoreDbusProxy),
        qxcore_dbus_proxy_init, GTypeFlags(0));
    qxcore_dbus_proxy_private_offset =
        g_type_add_instance_private(t, sizeof(QXCoreDbusProxyPrivate));
    const GInterfaceInfo iface_info = {qxcore_dbus_proxy_iface_init, nullptr, nullptr};
    g_type_add_interface_static(t, QXCORE_TYPE_DBUS, &iface_info);
    g_once_init_leave(&type_id, t);
  }
  return type_id;
}

void qxcore_dbus_proxy_new(GDBusConnection *connection, GDBusProxyFlags flags, const gchar *name,
                           const gchar *object_path, GCancellable *cancellable,
                           GAsyncReadyCallback callback, gpointer user_data) {
  g_async_initable_new_async(QXCORE_TYPE_DBUS_PROXY, G_PRIORITY_DEFAULT, cancellable, callback,
                             user_data, "g-flags", flags, "g-name", name, "g-connection",
                             connection, "g-object-path", object_path, "g-interface-name",
                             iface::kInterfaceName, nullptr);
}

QXCoreDbus *qxcore_dbus_proxy_new_finish(GAsyncResult *res, GError **error) {
  g_return_val_if_fail(G_IS_ASYNC_RESULT(res), nullptr);
  GObject *source = g_async_result_get_source_object(res);
  GObject *object = g_async_initable_new_finish(G_ASYNC_INITABLE(source), res, error);
  g_object_unref(source);
  return as_interface(object);
}

QXCoreDbus *qxcore_dbus_proxy_new_sync(GDBusConnection *connection, GDBusProxyFlags flags,
                                       const gchar *name, const gchar *object_path,
                                       GCancellable *cancellable, GError **error) {
  return as_interface(static_cast<GObject *>(g_initable_new(
      QXCORE_TYPE_DBUS_PROXY, cancellable, error, "g-flags", flags, "g-name", name,
      "g-connection", connection, "g-object-path", object_path, "g-interface-name",
      iface::kInterfaceName, nullptr)));
}

void qxcore_dbus_proxy_new_for_bus(GBusType bus_type, GDBusProxyFlags flags, const gchar *name,
                                   const gchar *object_path, GCancellable *cancellable,
                                   GAsyncReadyCallback callback, gpointer user_data) {
  g_async_initable_new_async(QXCORE_TYPE_DBUS_PROXY, G_PRIORITY_DEFAULT, cancellable, callback,
                             user_data, "g-flags", flags, "g-name", name, "g-bus-type", bus_type,
                             "g-object-path", object_path, "g-interface-name",
                             iface::kInterfaceName, nullptr);
}

QXCoreDbus *qxcore_dbus_proxy_new_for_bus_finish(GAsyncResult *res, GError **error) {
  return qxcore_dbus_proxy_new_finish(res, error);
}

QXCoreDbus *qxcore_dbus_proxy_new_for_bus_sync(GBusType bus_type, GDBusProxyFlags flags,
                                               const gchar *name, const gchar *object_path,
                                               GCancellable *cancellable, GError **error) {
  return as_interface(static_cast<GObject *>(g_initable_new(
      QXCORE_TYPE_DBUS_PROXY, cancellable, error, "g-flags", flags, "g-name", name,
      "g-bus-type", bus_type, "g-object-path", object_path, "g-interface-name",
      iface::kInterfaceName, nullptr)));
}
