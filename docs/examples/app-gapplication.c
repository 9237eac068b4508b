// A GApplication head unit: the application owns the default main context,
// the library runs on a context of its own and calls the application's
// handlers from the application's loop, where the requests that answer the
// events are made without blocking it. Ends when the phone disconnects, or
// after 10 s.
#include <gio/gio.h>
#include <kiv.h>
#include <stdio.h>

// Completions run on the loop of the thread that made the request.
static void on_focus_taken(const kiv_request_outcome *outcome, void *user_data) {
  if (outcome->result != 0)
    fprintf(stderr, "navi focus: %s\n", outcome->error_text);
  else
    printf("navi focus %d taken\n", GPOINTER_TO_INT(user_data));
}

static void on_reported(const kiv_request_outcome *outcome, void *user_data) {
  if (outcome->result != 0) fprintf(stderr, "night mode: %s\n", outcome->error_text);
}

// Handlers run on the application's loop, with the library's copy of the event.
static void on_navi_focus(int32_t type, void *user_data) {
  kiv_set_navi_focus_async(type, NULL, NULL, on_focus_taken, GINT_TO_POINTER(type));
}

static void on_usb(int32_t status, void *app) {
  if (status != 0) return;
  printf("phone disconnected\n");
  g_application_release(app);  // g_application_run returns
}

static gboolean on_time_up(gpointer app) {
  g_application_release(app);
  return G_SOURCE_REMOVE;
}

static void activate(GApplication *app, gpointer user_data) {
  g_application_hold(app);
  g_timeout_add_seconds(10, on_time_up, app);
  if (kiv_attach_dbus() != 0) {
    fprintf(stderr, "no session bus\n");
    g_application_release(app);
    return;
  }
  kiv_report_night_mode_async(0, NULL, NULL, on_reported, NULL);  // the first report: day
}

int main(int argc, char **argv) {
  GApplication *app = g_application_new("com.example.HeadUnit", G_APPLICATION_NON_UNIQUE);
  GMainContext *ui = g_main_context_default();  // the context g_application_run iterates
  kiv_use_private_context(1);     // before attaching: the bus thread keeps off the app's context
  kiv_set_request_timeout(2000);  // no request waits longer than 2 s
  kiv_add_navi_focus_handler(on_navi_focus, NULL, NULL, ui);
  kiv_add_usb_connect_status_handler(on_usb, app, NULL, ui);
  g_signal_connect(app, "activate", G_CALLBACK(activate), NULL);
  int status = g_application_run(app, argc, argv);
  if (kiv_shutdown() != 0) status = 1;  // joins the bus thread, removes the handlers
  g_object_unref(app);
  return status;
}
