// A skeleton on a connection of its own: the call that no handler claims
// is answered with UnknownMethod.
#include <qxcore-dbus.h>
#include <stdio.h>

static gboolean on_navi_focus(QXCoreDbus *object, GDBusMethodInvocation *invocation, gint type,
                              gpointer user_data) {
  if (type < 0) return FALSE;  // not claimed: the next handler, or UnknownMethod
  qxcore_dbus_complete_set_navi_focus(object, invocation);
  return TRUE;
}

int main(void) {
  GError *error = NULL;
  GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, NULL, &error);
  if (bus == NULL) {
    fprintf(stderr, "%s\n", error->message);
    g_error_free(error);
    return 1;
  }
  QXCoreDbus *skeleton = qxcore_dbus_skeleton_new();
  g_signal_connect(skeleton, "handle-set-navi-focus", G_CALLBACK(on_navi_focus), NULL);
  if (!g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(skeleton), bus, "/com/core/qx",
                                        &error)) {
    fprintf(stderr, "%s\n", error->message);
    g_error_free(error);
    return 1;
  }
  printf("serving %s on %s\n", qxcore_dbus_interface_info()->name,
         g_dbus_connection_get_unique_name(bus));
  g_dbus_interface_skeleton_unexport(G_DBUS_INTERFACE_SKELETON(skeleton));
  g_object_unref(skeleton);
  g_object_unref(bus);
  return 0;
}
