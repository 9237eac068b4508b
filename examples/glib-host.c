/* glib-host: a head-unit application built on GApplication (as a
 * GtkApplication would be) that owns the global default main context.
 *
 * The library runs on a main context of its own (kiv_use_private_context),
 * so g_application_run can acquire the default one. The application's
 * handlers are added for the default context: the library copies each event
 * and calls them from the application's main loop, where the reaction (a
 * non-blocking request) is made; its completion runs on the same loop. The
 * requests are bounded (kiv_set_request_timeout), a failure says why, and
 * the application follows the core service coming and going and survives a
 * restart of the session bus (kiv_set_survive_bus_loss).
 *
 * It reports the night mode once it runs, announces its call availability
 * whenever the service appears, takes the navigation focus the service asks
 * for, and stops when the phone disconnects (usb_connect_status_cb with
 * status 0) and its requests have ended, on SIGINT/SIGTERM, or after
 * --seconds N (default 60).
 *
 * Build against the installed package:
 *   cc glib-host.c $(pkg-config --cflags --libs qxcore) -o glib-host */
#include <kiv.h>

#include <gio/gio.h>
#include <glib-unix.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static GApplication *app;
static unsigned requests_in_flight; /* main loop only */
static gboolean leaving;            /* the phone disconnected: quit once idle */

static void say(const char *text) {
  printf("glib-host: %s\n", text);
  fflush(stdout);
}

/* The phone has gone and no request is still on its way: quit. A completion
 * and a later event reach the loop by different paths, so a completion may
 * come after the disconnect that follows it on the bus. */
static void quit(void) {
  static gboolean released;
  if (!released) g_application_release(app); /* g_application_run returns */
  released = TRUE;
}

static void leave_when_idle(void) {
  if (leaving && requests_in_flight == 0) quit();
}

/* Completions run on the main loop; user_data names the request. */
static void request_done(const kiv_request_outcome *outcome, void *user_data) {
  char line[256];
  if (outcome->result == 0)
    snprintf(line, sizeof line, "-> %s ok", (const char *)user_data);
  else
    snprintf(line, sizeof line, "-> %s failed: %s", (const char *)user_data, outcome->error_text);
  say(line);
  --requests_in_flight;
  leave_when_idle();
}

static void focus_taken(const kiv_request_outcome *outcome, void *user_data) {
  char line[64];
  if (outcome->result == 0) {
    snprintf(line, sizeof line, "navi focus %d taken", GPOINTER_TO_INT(user_data));
    say(line);
  }
  request_done(outcome, (void *)"kiv_set_navi_focus");
}

/* The handlers: on the main loop's thread, with the application as user data. */
static void on_service(uint8_t present, void *user_data) {
  (void)user_data;
  say(present ? "<- core service present" : "<- core service absent");
  if (!present) return;
  ++requests_in_flight;
  kiv_set_call_avail_async(1, NULL, NULL, request_done, (void *)"kiv_set_call_avail");
}

static void on_navi_focus(int32_t type, void *user_data) {
  (void)user_data;
  say("<- navigation focus requested");
  ++requests_in_flight;
  kiv_set_navi_focus_async(type, NULL, NULL, focus_taken, GINT_TO_POINTER(type));
}

static void on_usb(int32_t status, void *user_data) {
  (void)user_data;
  say(status ? "<- phone connected" : "<- phone disconnected");
  if (status != 0 || leaving) return;
  leaving = TRUE;
  leave_when_idle();
}

static gboolean on_stop(gpointer data) {
  say((const char *)data);
  quit();
  return G_SOURCE_REMOVE;
}

static void on_activate(GApplication *application, gpointer data) {
  unsigned seconds = GPOINTER_TO_UINT(data);
  g_application_hold(application);
  g_unix_signal_add(SIGINT, on_stop, (gpointer) "interrupted");
  g_unix_signal_add(SIGTERM, on_stop, (gpointer) "terminated");
  g_timeout_add_seconds(seconds, on_stop, (gpointer) "time is up");
  /* The first report: day. */
  ++requests_in_flight;
  kiv_report_night_mode_async(0, NULL, NULL, request_done, (void *)"kiv_report_night_mode");
}

int main(int argc, char **argv) {
  unsigned seconds = 60;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      seconds = (unsigned)strtoul(argv[++i], NULL, 10);
    } else {
      fprintf(stderr, "usage: %s [--seconds N]\n", argv[0]);
      return 2;
    }
  }

  app = g_application_new("com.example.QxGlibHost", G_APPLICATION_NON_UNIQUE);
  /* The default context: the one g_application_run iterates. */
  GMainContext *ui = g_main_context_default();
  kiv_add_service_status_handler(on_service, app, NULL, ui);
  kiv_add_navi_focus_handler(on_navi_focus, app, NULL, ui);
  kiv_add_usb_connect_status_handler(on_usb, app, NULL, ui);
  kiv_use_private_context(1);
  kiv_set_survive_bus_loss(1);
  kiv_set_request_timeout(2000);
  if (kiv_attach_dbus() != 0) {
    fprintf(stderr, "glib-host: no session bus reachable\n");
    g_object_unref(app);
    return 1;
  }

  g_signal_connect(app, "activate", G_CALLBACK(on_activate), GUINT_TO_POINTER(seconds));
  char *run_argv[] = {argv[0], NULL};
  int status = g_application_run(app, 1, run_argv);
  /* Joins the bus thread and removes the handlers: nothing of the library
   * runs once the application object is gone. */
  kiv_shutdown();
  g_object_unref(app);
  return status;
}
