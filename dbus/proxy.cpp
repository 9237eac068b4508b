// QXCoreDbusProxy: a GDBusProxy bound to the interface description that
// turns the interface's D-Bus signals into QXCoreDbus object signals.
#include <pthread.h>

#include <cstring>

#include "table-derived.h"

/**
 * SECTION:qxcore-dbus-proxy
 * @title: QXCoreDbusProxy
 * @short_description: the client proxy of the core service object
 * @include: qxcore-dbus.h
 *
 * A #GDBusProxy for `com.halvern.QXCore.dbus` that implements #QXCoreDbus. It checks
 * every signal and reply against the interface description (a signal of a declared name
 * with other argument types is dropped with a GLib warning) and turns each D-Bus signal
 * of the interface into the matching object signal, with the arguments converted to GLib
 * values; strings and variants handed to the handlers end with the emission. Only
 * signals sent by the current owner of the proxy's bus name are passed on.
 *
 * The handlers run in the thread-default main context of the thread that created the
 * proxy, so they need that context to be iterated. Method calls may be made from any
 * thread.
 *
 * From Python (PyGObject, typelib QXCore-1.0):
 * |[<!-- language="Python" -->
 * from gi.repository import Gio, QXCore
 * proxy = QXCore.DbusProxy.new_for_bus_sync(Gio.BusType.SESSION, Gio.DBusProxyFlags.NONE,
 *                                           "com.core.qx", "/com/core/qx", None)
 * proxy.call_set_navi_focus_sync(2, None)
 * result = proxy.call_report_night_mode_data_sync(True, None)  # the kiv_result
 * proxy.connect("mic-req-cb", lambda p, open_, anc, ec, max_unacked: print(open_))
 * ]|
 *
 * Array arguments cross the binding as #GVariant (the C functions take a `GVariant *` of
 * the array's type, not a C array), so PyGObject cannot convert a plain list for them: wrap
 * each list in a `GLib.Variant` of the argument's D-Bus type, and unpack array arguments of
 * signals with `.unpack()`. The phone status of `phone-status-cb` decodes with
 * qxcore_dbus_phone_status_decode():
 * |[<!-- language="Python" -->
 * from gi.repository import GLib
 * proxy.call_send_touch_event_sync(timestamp, 2, GLib.Variant("au", [0, 1]),
 *                                  GLib.Variant("au", [100, 200]),
 *                                  GLib.Variant("au", [300, 400]), 0, 0, None)
 * proxy.call_set_bt_info_sync("F0:99:B6:12:34:56", GLib.Variant("ai", [1, 2]), 2, None)
 * def on_phone_status(proxy, status):
 *     entries, header_value = QXCore.Dbus.phone_status_decode(status)
 *     for entry in entries.unpack():  # dicts: value1, text1, text2, text3, value2, text4
 *         print(entry["text2"], entry["value1"])
 * proxy.connect("phone-status-cb", on_phone_status)
 * ]|
 */

using namespace qxcore::dbus;
namespace iface = qxcore::iface;

struct _QXCoreDbusProxyPrivate {
  GData *qdata;  // per-property entries keyed by quark; the interface has none
  // The owner of the proxy's bus name as the bus announced it, kept apart
  // from GDBusProxy's own record: that one stays empty after a new owner
  // appeared until its GetAll to the new owner has been answered, and
  // every signal in between would be lost.
  // The subscription may fire in another thread than init, and the last
  // reference may go in any thread: a pthread mutex, which the thread
  // checkers see (GLib's own lock is invisible to them).
  pthread_mutex_t owner_lock;
  gchar *owner;          // unique name; NULL while nobody owns the name
  gboolean owner_known;  // a NameOwnerChanged has set `owner` already
  GDBusConnection *owner_connection;
  guint owner_subscription;
  GBusType bus_type;  // from construction, for the connection before init
};

namespace {

gpointer qxcore_dbus_proxy_parent_class = nullptr;
gint qxcore_dbus_proxy_private_offset = 0;
const GInitableIface *parent_initable_iface = nullptr;
const GAsyncInitableIface *parent_async_initable_iface = nullptr;

QXCoreDbusProxyPrivate *private_of(QXCoreDbusProxy *proxy) {
  return static_cast<QXCoreDbusProxyPrivate *>(
      G_STRUCT_MEMBER_P(proxy, qxcore_dbus_proxy_private_offset));
}

// ---- Owner tracking -------------------------------------------------------
// The bus sends NameOwnerChanged before any message of the new owner, and
// GDBus dispatches the subscriptions of one context in message order; this
// subscription is made before GDBusProxy's own (and before its GetNameOwner
// is sent), so a signal is always judged against the owner at the point
// where the bus routed it. Only the bus itself can send as
// org.freedesktop.DBus.

void set_owner(QXCoreDbusProxyPrivate *priv, const gchar *owner, bool from_bus) {
  pthread_mutex_lock(&priv->owner_lock);
  if (from_bus || !priv->owner_known) {
    g_free(priv->owner);
    priv->owner = owner != nullptr && owner[0] != '\0' ? g_strdup(owner) : nullptr;
    priv->owner_known = priv->owner_known || from_bus;
  }
  pthread_mutex_unlock(&priv->owner_lock);
}

void on_name_owner_changed(GDBusConnection *, const gchar *, const gchar *, const gchar *,
                           const gchar *, GVariant *parameters, gpointer user_data) noexcept {
  auto *proxy = static_cast<QXCoreDbusProxy *>(g_weak_ref_get(static_cast<GWeakRef *>(user_data)));
  if (proxy == nullptr) return;
  const gchar *new_owner = nullptr;
  if (g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sss)"))) {
    g_variant_get_child(parameters, 2, "&s", &new_owner);
    set_owner(proxy->priv, new_owner, true);
  }
  g_object_unref(proxy);
}

void free_weak_ref(gpointer ref) noexcept {
  g_weak_ref_clear(static_cast<GWeakRef *>(ref));
  g_free(ref);
}

// Subscribes to the bus's announcements for the proxy's name, when the
// proxy has a bus name and takes signals at all.
void watch_owner(QXCoreDbusProxy *proxy, GDBusConnection *connection) {
  GDBusProxy *base = G_DBUS_PROXY(proxy);
  const gchar *name = g_dbus_proxy_get_name(base);
  if (name == nullptr || (g_dbus_proxy_get_flags(base) & G_DBUS_PROXY_FLAGS_DO_NOT_CONNECT_SIGNALS))
    return;
  auto *ref = g_new0(GWeakRef, 1);
  g_weak_ref_init(ref, proxy);
  const guint subscription = g_dbus_connection_signal_subscribe(
      connection, "org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged",
      "/org/freedesktop/DBus", name, G_DBUS_SIGNAL_FLAGS_NONE, on_name_owner_changed, ref,
      free_weak_ref);
  pthread_mutex_lock(&proxy->priv->owner_lock);
  proxy->priv->owner_connection = G_DBUS_CONNECTION(g_object_ref(connection));
  proxy->priv->owner_subscription = subscription;
  pthread_mutex_unlock(&proxy->priv->owner_lock);
}

// After GDBusProxy's initialisation: its owner is the answer to its
// GetNameOwner, unless an announcement has already come after that.
void adopt_initial_owner(QXCoreDbusProxy *proxy) {
  gchar *owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(proxy));
  set_owner(proxy->priv, owner, false);
  g_free(owner);
}

// Only the current owner of the proxy's bus name speaks for the service.
// GLib 2.74 hands on a signal of our interface and path from any sender
// while it knows no owner, so the proxy checks it itself.
bool from_name_owner(QXCoreDbusProxy *proxy, const gchar *sender_name) {
  QXCoreDbusProxyPrivate *priv = proxy->priv;
  pthread_mutex_lock(&priv->owner_lock);
  const bool watched = priv->owner_subscription != 0;
  const bool ok =
      priv->owner != nullptr && sender_name != nullptr && strcmp(priv->owner, sender_name) == 0;
  pthread_mutex_unlock(&priv->owner_lock);
  if (watched) return ok;
  // No watch (peer connection, or signals not connected by the host's
  // choice): GDBusProxy's record is all there is.
  if (g_dbus_proxy_get_name(G_DBUS_PROXY(proxy)) == nullptr) return true;
  gchar *owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(proxy));
  const bool from_base =
      owner != nullptr && sender_name != nullptr && g_str_equal(owner, sender_name);
  g_free(owner);
  return from_base;
}

// ---- Initialisation: the watch first, then GDBusProxy's own ----------------

gboolean qxcore_dbus_proxy_init_sync(GInitable *initable, GCancellable *cancellable,
                                     GError **error) noexcept {
  auto *proxy = QXCORE_DBUS_PROXY(initable);
  GDBusConnection *connection = g_dbus_proxy_get_connection(G_DBUS_PROXY(proxy));
  if (connection != nullptr) {
    watch_owner(proxy, connection);
  } else if (proxy->priv->bus_type != G_BUS_TYPE_NONE) {
    // The same shared connection GDBusProxy is about to take.
    connection = g_bus_get_sync(proxy->priv->bus_type, cancellable, error);
    if (connection == nullptr) return FALSE;
    watch_owner(proxy, connection);
    g_object_unref(connection);
  }
  if (!parent_initable_iface->init(initable, cancellable, error)) return FALSE;
  adopt_initial_owner(proxy);
  return TRUE;
}

void parent_init_done(GObject *source, GAsyncResult *res, gpointer data) noexcept {
  GTask *task = G_TASK(data);
  GError *error = nullptr;
  if (parent_async_initable_iface->init_finish(G_ASYNC_INITABLE(source), res, &error)) {
    adopt_initial_owner(QXCORE_DBUS_PROXY(source));
    g_task_return_boolean(task, TRUE);
  } else {
    g_task_return_error(task, error);
  }
  g_object_unref(task);
}

void start_parent_init(GTask *task) {
  GAsyncInitable *initable = G_ASYNC_INITABLE(g_task_get_source_object(task));
  parent_async_initable_iface->init_async(initable, g_task_get_priority(task),
                                          g_task_get_cancellable(task), parent_init_done, task);
}

void bus_got(GObject *, GAsyncResult *res, gpointer data) noexcept {
  GTask *task = G_TASK(data);
  GError *error = nullptr;
  GDBusConnection *connection = g_bus_get_finish(res, &error);
  if (connection == nullptr) {
    g_task_return_error(task, error);
    g_object_unref(task);
    return;
  }
  watch_owner(QXCORE_DBUS_PROXY(g_task_get_source_object(task)), connection);
  g_object_unref(connection);
  start_parent_init(task);
}

void qxcore_dbus_proxy_init_async(GAsyncInitable *initable, int io_priority,
                                  GCancellable *cancellable, GAsyncReadyCallback callback,
                                  gpointer user_data) noexcept {
  auto *proxy = QXCORE_DBUS_PROXY(initable);
  GTask *task = g_task_new(initable, cancellable, callback, user_data);
  g_task_set_priority(task, io_priority);
  GDBusConnection *connection = g_dbus_proxy_get_connection(G_DBUS_PROXY(proxy));
  if (connection == nullptr && proxy->priv->bus_type != G_BUS_TYPE_NONE) {
    g_bus_get(proxy->priv->bus_type, cancellable, bus_got, task);
    return;
  }
  if (connection != nullptr) watch_owner(proxy, connection);
  start_parent_init(task);
}

gboolean qxcore_dbus_proxy_init_finish(GAsyncInitable *, GAsyncResult *res,
                                       GError **error) noexcept {
  return g_task_propagate_boolean(G_TASK(res), error);
}

void qxcore_dbus_proxy_initable_iface_init(gpointer g_iface, gpointer) noexcept {
  auto *initable = static_cast<GInitableIface *>(g_iface);
  parent_initable_iface = static_cast<GInitableIface *>(g_type_interface_peek_parent(initable));
  initable->init = qxcore_dbus_proxy_init_sync;
}

void qxcore_dbus_proxy_async_initable_iface_init(gpointer g_iface, gpointer) noexcept {
  auto *initable = static_cast<GAsyncInitableIface *>(g_iface);
  parent_async_initable_iface =
      static_cast<GAsyncInitableIface *>(g_type_interface_peek_parent(initable));
  initable->init_async = qxcore_dbus_proxy_init_async;
  initable->init_finish = qxcore_dbus_proxy_init_finish;
}

// ---- Signals ----------------------------------------------------------------

void qxcore_dbus_proxy_g_signal(GDBusProxy *proxy, const gchar *sender_name,
                                const gchar *signal_name, GVariant *parameters) noexcept {
  if (!from_name_owner(QXCORE_DBUS_PROXY(proxy), sender_name)) return;
  const std::size_t row = signal_index(signal_name);
  if (row == iface::kSignalCount) return;  // not declared: nothing to emit
  // A tuple of exactly the declared arguments. The base class checks this
  // only while its expected interface is the one the proxy was given; a
  // host may clear or replace it.
  if (strcmp(g_variant_get_type_string(parameters), kSignalTypes[row].c_str()) != 0) return;
  const Member &m = kSignals[row];
  const std::size_t n = m.n_args();
  // Zeroed: the numbers are stored into them directly.
  GValue values[1 + iface::kMaxArgs] = {};
  GVariant *children[iface::kMaxArgs];
  bool owned[iface::kMaxArgs];
  // Typed as the instance itself: GLib finds a class type's value table
  // without the interface walk the interface type would cost.
  g_value_init_from_instance(&values[0], proxy);
  for (std::size_t k = 0; k < n; ++k) {
    children[k] = g_variant_get_child_value(parameters, k);
    owned[k] = Types::read(m.args[k].type[0], children[k], &values[k + 1]);
  }
  g_signal_emitv(values, object_signal_ids[row], 0, nullptr);
  for (std::size_t k = 0; k < n; ++k) {
    if (owned[k]) g_value_unset(&values[k + 1]);
    g_variant_unref(children[k]);
  }
  g_value_unset(&values[0]);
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

void qxcore_dbus_proxy_dispose(GObject *object) noexcept {
  QXCoreDbusProxyPrivate *priv = QXCORE_DBUS_PROXY(object)->priv;
  // owner_subscription stays as it is: the signal path reads it without a
  // lock, and a proxy is disposed once.
  pthread_mutex_lock(&priv->owner_lock);
  GDBusConnection *connection = priv->owner_connection;
  priv->owner_connection = nullptr;
  const guint subscription = priv->owner_subscription;
  pthread_mutex_unlock(&priv->owner_lock);
  if (connection != nullptr) {
    g_dbus_connection_signal_unsubscribe(connection, subscription);
    g_object_unref(connection);
  }
  G_OBJECT_CLASS(qxcore_dbus_proxy_parent_class)->dispose(object);
}

void qxcore_dbus_proxy_finalize(GObject *object) noexcept {
  QXCoreDbusProxyPrivate *priv = QXCORE_DBUS_PROXY(object)->priv;
  g_datalist_clear(&priv->qdata);
  pthread_mutex_lock(&priv->owner_lock);
  g_free(priv->owner);
  pthread_mutex_unlock(&priv->owner_lock);
  pthread_mutex_destroy(&priv->owner_lock);
  G_OBJECT_CLASS(qxcore_dbus_proxy_parent_class)->finalize(object);
}

// The bus type is a write-only construct property of GDBusProxy; the watch
// needs it to take the connection before GDBusProxy's initialisation does.
GObject *qxcore_dbus_proxy_constructor(GType type, guint n_params,
                                       GObjectConstructParam *params) noexcept {
  GObject *object =
      G_OBJECT_CLASS(qxcore_dbus_proxy_parent_class)->constructor(type, n_params, params);
  for (guint i = 0; i < n_params; ++i)
    if (g_str_equal(params[i].pspec->name, "g-bus-type"))
      QXCORE_DBUS_PROXY(object)->priv->bus_type = GBusType(g_value_get_enum(params[i].value));
  return object;
}

void qxcore_dbus_proxy_init(GTypeInstance *instance, gpointer) noexcept {
  auto *proxy = reinterpret_cast<QXCoreDbusProxy *>(instance);
  proxy->priv = private_of(proxy);
  pthread_mutex_init(&proxy->priv->owner_lock, nullptr);
  proxy->priv->bus_type = G_BUS_TYPE_NONE;
  g_dbus_proxy_set_interface_info(G_DBUS_PROXY(proxy), qxcore_dbus_interface_info());
}

void qxcore_dbus_proxy_class_init(gpointer klass, gpointer) noexcept {
  qxcore_dbus_proxy_parent_class = g_type_class_peek_parent(klass);
  g_type_class_adjust_private_offset(klass, &qxcore_dbus_proxy_private_offset);
  GObjectClass *gobject_class = G_OBJECT_CLASS(klass);
  gobject_class->constructor = qxcore_dbus_proxy_constructor;
  gobject_class->dispose = qxcore_dbus_proxy_dispose;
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

/**
 * qxcore_dbus_proxy_get_type:
 *
 * The #GType of #QXCoreDbusProxy, registered on the first call. May be called from any
 * thread.
 *
 * Returns: the proxy type
 */
GType qxcore_dbus_proxy_get_type(void) {
  static gsize type_id = 0;
  if (g_once_init_enter(&type_id)) {
    GType t = g_type_register_static_simple(
        G_TYPE_DBUS_PROXY, g_intern_static_string("QXCoreDbusProxy"), sizeof(QXCoreDbusProxyClass),
        qxcore_dbus_proxy_class_init, sizeof(QXCoreDbusProxy), qxcore_dbus_proxy_init,
        GTypeFlags(0));
    qxcore_dbus_proxy_private_offset =
        g_type_add_instance_private(t, sizeof(QXCoreDbusProxyPrivate));
    const GInterfaceInfo iface_info = {qxcore_dbus_proxy_iface_init, nullptr, nullptr};
    g_type_add_interface_static(t, QXCORE_TYPE_DBUS, &iface_info);
    const GInterfaceInfo initable_info = {qxcore_dbus_proxy_initable_iface_init, nullptr, nullptr};
    g_type_add_interface_static(t, G_TYPE_INITABLE, &initable_info);
    const GInterfaceInfo async_initable_info = {qxcore_dbus_proxy_async_initable_iface_init,
                                                nullptr, nullptr};
    g_type_add_interface_static(t, G_TYPE_ASYNC_INITABLE, &async_initable_info);
    g_once_init_leave(&type_id, t);
  }
  return type_id;
}

/**
 * qxcore_dbus_proxy_new:
 * @connection: the #GDBusConnection to use
 * @flags: #GDBusProxyFlags, passed to the #GDBusProxy unchanged
 * @name: (nullable): the bus name of the service, normally "com.core.qx"
 * @object_path: the object path, normally "/com/core/qx"
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async): called once when the proxy is ready or has failed
 * @user_data: (closure callback): data passed to @callback
 *
 * Starts creating a proxy for `com.halvern.QXCore.dbus` at @object_path of @name on
 * @connection and returns at once. @callback runs in the thread-default main context of
 * the calling thread and passes its #GAsyncResult to qxcore_dbus_proxy_new_finish().
 */
void qxcore_dbus_proxy_new(GDBusConnection *connection, GDBusProxyFlags flags, const gchar *name,
                           const gchar *object_path, GCancellable *cancellable,
                           GAsyncReadyCallback callback, gpointer user_data) {
  g_async_initable_new_async(QXCORE_TYPE_DBUS_PROXY, G_PRIORITY_DEFAULT, cancellable, callback,
                             user_data, "g-flags", flags, "g-name", name, "g-connection",
                             connection, "g-object-path", object_path, "g-interface-name",
                             iface::kInterfaceName, nullptr);
}

/**
 * qxcore_dbus_proxy_new_finish:
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_proxy_new()
 * @error: return location for a #GError, or %NULL
 *
 * Completes qxcore_dbus_proxy_new().
 *
 * Returns: (transfer full) (type QXCoreDbusProxy) (nullable): a new proxy, released with
 *   g_object_unref(); %NULL with @error set when the set-up failed or was cancelled
 */
QXCoreDbus *qxcore_dbus_proxy_new_finish(GAsyncResult *res, GError **error) {
  g_return_val_if_fail(G_IS_ASYNC_RESULT(res), nullptr);
  GObject *source = g_async_result_get_source_object(res);
  GObject *object = g_async_initable_new_finish(G_ASYNC_INITABLE(source), res, error);
  g_object_unref(source);
  return as_interface(object);
}

/**
 * qxcore_dbus_proxy_new_sync: (constructor)
 * @connection: the #GDBusConnection to use
 * @flags: #GDBusProxyFlags, passed to the #GDBusProxy unchanged
 * @name: (nullable): the bus name of the service, normally "com.core.qx"
 * @object_path: the object path, normally "/com/core/qx"
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Creates a proxy for `com.halvern.QXCore.dbus` at @object_path of @name on @connection,
 * blocking the calling thread until it is set up. Signals are delivered in the calling
 * thread's thread-default main context.
 *
 * Returns: (transfer full) (type QXCoreDbusProxy) (nullable): a new proxy, released with
 *   g_object_unref(); %NULL with @error set when the set-up failed or was cancelled
 */
QXCoreDbus *qxcore_dbus_proxy_new_sync(GDBusConnection *connection, GDBusProxyFlags flags,
                                       const gchar *name, const gchar *object_path,
                                       GCancellable *cancellable, GError **error) {
  return as_interface(static_cast<GObject *>(
      g_initable_new(QXCORE_TYPE_DBUS_PROXY, cancellable, error, "g-flags", flags, "g-name", name,
                     "g-connection", connection, "g-object-path", object_path, "g-interface-name",
                     iface::kInterfaceName, nullptr)));
}

/**
 * qxcore_dbus_proxy_new_for_bus:
 * @bus_type: the #GBusType, normally %G_BUS_TYPE_SESSION
 * @flags: #GDBusProxyFlags, passed to the #GDBusProxy unchanged
 * @name: (nullable): the bus name of the service, normally "com.core.qx"
 * @object_path: the object path, normally "/com/core/qx"
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async): called once when the proxy is ready or has failed
 * @user_data: (closure callback): data passed to @callback
 *
 * Like qxcore_dbus_proxy_new(), on the bus of @bus_type (the process's shared
 * connection to it, connected if needed). Finish with qxcore_dbus_proxy_new_for_bus_finish().
 */
void qxcore_dbus_proxy_new_for_bus(GBusType bus_type, GDBusProxyFlags flags, const gchar *name,
                                   const gchar *object_path, GCancellable *cancellable,
                                   GAsyncReadyCallback callback, gpointer user_data) {
  g_async_initable_new_async(QXCORE_TYPE_DBUS_PROXY, G_PRIORITY_DEFAULT, cancellable, callback,
                             user_data, "g-flags", flags, "g-name", name, "g-bus-type", bus_type,
                             "g-object-path", object_path, "g-interface-name",
                             iface::kInterfaceName, nullptr);
}

/**
 * qxcore_dbus_proxy_new_for_bus_finish:
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_proxy_new_for_bus()
 * @error: return location for a #GError, or %NULL
 *
 * Completes qxcore_dbus_proxy_new_for_bus().
 *
 * Returns: (transfer full) (type QXCoreDbusProxy) (nullable): a new proxy, released with
 *   g_object_unref(); %NULL with @error set when the bus could not be reached, the set-up
 *   failed or was cancelled
 */
QXCoreDbus *qxcore_dbus_proxy_new_for_bus_finish(GAsyncResult *res, GError **error) {
  return qxcore_dbus_proxy_new_finish(res, error);
}

/**
 * qxcore_dbus_proxy_new_for_bus_sync: (constructor)
 * @bus_type: the #GBusType, normally %G_BUS_TYPE_SESSION
 * @flags: #GDBusProxyFlags, passed to the #GDBusProxy unchanged
 * @name: (nullable): the bus name of the service, normally "com.core.qx"
 * @object_path: the object path, normally "/com/core/qx"
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Like qxcore_dbus_proxy_new_sync(), on the bus of @bus_type (the process's shared
 * connection to it, connected if needed). This is how the kiv_ API creates its proxy.
 *
 * Returns: (transfer full) (type QXCoreDbusProxy) (nullable): a new proxy, released with
 *   g_object_unref(); %NULL with @error set when the bus could not be reached, the set-up
 *   failed or was cancelled
 */
QXCoreDbus *qxcore_dbus_proxy_new_for_bus_sync(GBusType bus_type, GDBusProxyFlags flags,
                                               const gchar *name, const gchar *object_path,
                                               GCancellable *cancellable, GError **error) {
  return as_interface(static_cast<GObject *>(g_initable_new(
      QXCORE_TYPE_DBUS_PROXY, cancellable, error, "g-flags", flags, "g-name", name, "g-bus-type",
      bus_type, "g-object-path", object_path, "g-interface-name", iface::kInterfaceName, nullptr)));
}
