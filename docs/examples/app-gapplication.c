// A GApplication head unit: the application owns the default main context,
// the library runs on a context of its own, and each event is handed to the
// application's loop, where the request that answers it is made. Ends when
// the phone disconnects, or after 10 s.
#include <gio/gio.h>
#include <kiv.h>
#include <stdio.h>

static GApplication *app;

static gboolean on_navi_focus_in_app(gpointer data) {  // the application's thread
  gint type = GPOINTER_TO_INT(data);
  if (kiv_set_navi_focus(type) != 0) fprintf(stderr, "navi focus: %s\n", kiv_last_error_text());
  printf("navi focus %d taken\n", type);
  return G_SOURCE_REMOVE;
}

static gboolean on_disconnect_in_app(gpointer data) {
  printf("phone disconnected\n");
  g_application_release(app);  // g_application_run returns
  return G_SOURCE_REMOVE;
}

// The bus thread: copy what the callback got and hand it over.
static void on_navi_focus(int32_t type) {
  g_main_context_invoke(NULL, on_navi_focus_in_app, GINT_TO_POINTER(type));
}

static void on_usb(int32_t status) {
  if (status == 0) g_main_context_invoke(NULL, on_disconnect_in_app, NULL);
}

static void activate(GApplication *application, gpointer user_data) {
  g_application_hold(application);
  g_timeout_add_seconds(10, on_disconnect_in_app, NULL);
  if (kiv_attach_dbus() != 0) {
    fprintf(stderr, "no session bus\n");
    g_application_release(application);
  } else if (kiv_report_night_mode(0) != 0) {  // the first report: day
    fprintf(stderr, "night mode: %s\n", kiv_last_error_text());
  }
}

int main(int argc, char **argv) {
  kiv_use_private_context(1);     // before attaching: the default context stays the app's
  kiv_set_request_timeout(2000);  // a request never blocks the application for long
  kiv_reg_navi_focus_cb(on_navi_focus);
  kiv_reg_usb_connect_status_cb(on_usb);
  app = g_application_new("com.example.HeadUnit", G_APPLICATION_NON_UNIQUE);
  g_signal_connect(app, "activate", G_CALLBACK(activate), NULL);
  int status = g_application_run(app, argc, argv);
  g_object_unref(app);
  return status;
}
