// A proxy of the service with a handler for one of its signals.
#include <qxcore-dbus.h>
#include <stdio.h>

static void on_mic_req(QXCoreDbus *proxy, gboolean open, gboolean anc, gboolean ec,
                       gint max_unacked, gpointer user_data) {
  printf("microphone %s\n", open ? "open" : "closed");
}

static void on_proxy(GObject *source, GAsyncResult *res, gpointer user_data) {
  GError *error = NULL;
  QXCoreDbus *proxy = qxcore_dbus_proxy_new_for_bus_finish(res, &error);
  if (proxy == NULL) {
    fprintf(stderr, "%s\n", error->message);
    g_error_free(error);
    g_main_loop_quit(user_data);
    return;
  }
  g_signal_connect(proxy, "mic-req-cb", G_CALLBACK(on_mic_req), NULL);  // kept till exit
}

int main(void) {
  GMainLoop *main_loop = g_main_loop_new(NULL, FALSE);
  qxcore_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE, "com.core.qx",
                                "/com/core/qx", NULL, on_proxy, main_loop);
  g_main_loop_run(main_loop);  // the handlers run in this thread's main context
  g_main_loop_unref(main_loop);
  return 0;
}
