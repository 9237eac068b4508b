// A method call, blocking and asynchronous, on a proxy of the service.
#include <qxcore-dbus.h>
#include <stdio.h>

// Runs inside g_main_loop_run in main, which passes its loop as user_data; quitting on success and
// failure alike is what lets main finish.
static void on_reply(GObject *source, GAsyncResult *res, gpointer user_data) {
  GError *error = NULL;
  gint result = 0;
  // FALSE can come with error still NULL, hence the fallback text and g_clear_error, which accepts
  // NULL.
  if (!qxcore_dbus_call_report_night_mode_data_finish(QXCORE_DBUS(source), &result, res, &error)) {
    fprintf(stderr, "night mode: %s\n", error ? error->message : "invalid");
    g_clear_error(&error);
  } else {
    printf("night mode: kiv_result %d\n", result);
  }
  g_main_loop_quit(user_data);
}

int main(void) {
  GError *error = NULL;
  QXCoreDbus *proxy = qxcore_dbus_proxy_new_for_bus_sync(
      G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE, "com.core.qx", "/com/core/qx", NULL, &error);
  if (proxy == NULL) {
    fprintf(stderr, "%s\n", error->message);
    g_error_free(error);
    return 1;
  }
  // Blocks until the reply; a failure is printed, and clearing error leaves the program free to go
  // on.
  if (!qxcore_dbus_call_set_navi_focus_sync(proxy, 2, NULL, &error)) {
    fprintf(stderr, "navi focus: %s\n", error ? error->message : "invalid");
    g_clear_error(&error);
  }
  GMainLoop *main_loop = g_main_loop_new(NULL, FALSE);
  // The reply is dispatched only once the loop runs, so it cannot be missed here.
  qxcore_dbus_call_report_night_mode_data(proxy, TRUE, NULL, on_reply, main_loop);
  g_main_loop_run(main_loop);
  g_main_loop_unref(main_loop);
  g_object_unref(proxy);
  return 0;
}
