// A minimal core service: serves one method and emits one signal.
#include <qxcore-dbus.h>
#include <stdio.h>

static gboolean on_night_mode(QXCoreDbus *object, GDBusMethodInvocation *invocation,
                              gboolean night_mode, gpointer user_data) {
  printf("night mode %s\n", night_mode ? "on" : "off");
  // Answering uses up the invocation, so it must not be touched afterwards; the signal therefore
  // goes out after the reply, through object.
  qxcore_dbus_complete_report_night_mode_data(object, invocation, 0);  // kiv_result 0
  qxcore_dbus_emit_navi_focus_cb(object, 1);  // on the bus: the skeleton is exported
  return TRUE;                                // claimed: answered here
}

// Passed as the bus-acquired callback, so it runs once the connection exists but before the name
// is requested: a client that finds the name also finds the object.
static void on_name(GDBusConnection *connection, const gchar *name, gpointer user_data) {
  GError *error = NULL;
  if (!g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(user_data), connection,
                                        "/com/core/qx", &error)) {
    fprintf(stderr, "%s\n", error->message);
    g_error_free(error);
  }
}

int main(void) {
  QXCoreDbus *service = qxcore_dbus_skeleton_new();
  // Connected before the loop runs, hence before the export, so no call arrives without its
  // handler.
  g_signal_connect(service, "handle-report-night-mode-data", G_CALLBACK(on_night_mode), NULL);
  guint owner = g_bus_own_name(G_BUS_TYPE_SESSION, "com.core.qx", G_BUS_NAME_OWNER_FLAGS_NONE,
                               on_name, NULL, NULL, service, NULL);
  GMainLoop *main_loop = g_main_loop_new(NULL, FALSE);
  g_main_loop_run(main_loop);
  g_bus_unown_name(owner);
  g_object_unref(service);
  return 0;
}
