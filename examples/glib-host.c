/* glib-host: a head-unit application built on GApplication (as a
 * GtkApplication would be) that owns the global default main context.
 *
 * The library runs on a main context of its own (kiv_use_private_context),
 * so g_application_run can acquire the default one. Callbacks still run on
 * the library's bus thread; each copies what it got and hands it to the
 * application's main loop with g_main_context_invoke, where the reaction
 * (a request) is made. Requests are bounded (kiv_set_request_timeout), a
 * failure says why (kiv_last_error_text), and the application follows the
 * core service coming and going (kiv_reg_service_status_cb) and survives a
 * restart of the session bus (kiv_set_survive_bus_loss).
 *
 * It stops when the phone disconnects (usb_connect_status_cb with status 0),
 * on SIGINT/SIGTERM, or after --seconds N (default 60).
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

static void say(const char *text) {
  printf("glib-host: %s\n", text);
  fflush(stdout);
}

/* One event, handed from the bus thread to the main loop. Its fields are
 * written and read atomically: the hand-over itself happens under GLib's
 * internal locks, which thread checkers such as TSan cannot see. */
enum { SERVICE, NAVI_FOCUS, USB };
typedef struct {
  gint kind;
  gint value;
} Event;

static void request_done(const char *name, int result) {
  char line[256];
  if (result == 0)
    snprintf(line, sizeof line, "-> %s ok", name);
  else
    snprintf(line, sizeof line, "-> %s failed: %s", name, kiv_last_error_text());
  say(line);
}

/* The main loop's thread: the application's own state and requests. */
static gboolean handle_event(gpointer data) {
  Event *event = data;
  const gint value = g_atomic_int_get(&event->value);
  switch (g_atomic_int_get(&event->kind)) {
    case SERVICE:
      say(value ? "<- core service present" : "<- core service absent");
      if (value) request_done("kiv_set_call_avail", kiv_set_call_avail(1));
      break;
    case NAVI_FOCUS:
      say("<- navigation focus requested");
      request_done("kiv_set_navi_focus", kiv_set_navi_focus(value));
      break;
    case USB:
      say(value ? "<- phone connected" : "<- phone disconnected");
      if (!value) g_application_release(app);
      break;
  }
  return G_SOURCE_REMOVE;
}

/* The bus thread: copy, hand over, return at once. */
static void post(gint kind, gint value) {
  Event *event = g_new(Event, 1);
  g_atomic_int_set(&event->kind, kind);
  g_atomic_int_set(&event->value, value);
  g_main_context_invoke_full(NULL, G_PRIORITY_DEFAULT, handle_event, event, g_free);
}

static void on_service(uint8_t present) { post(SERVICE, present); }
static void on_navi_focus(int32_t type) { post(NAVI_FOCUS, type); }
static void on_usb(int32_t status) { post(USB, status); }

static gboolean on_stop(gpointer data) {
  say((const char *)data);
  g_application_release(app);
  return G_SOURCE_REMOVE;
}

static void on_activate(GApplication *application, gpointer data) {
  unsigned seconds = GPOINTER_TO_UINT(data);
  g_application_hold(application);
  g_unix_signal_add(SIGINT, on_stop, "interrupted");
  g_unix_signal_add(SIGTERM, on_stop, "terminated");
  g_timeout_add_seconds(seconds, on_stop, "time is up");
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

  kiv_reg_service_status_cb(on_service);
  kiv_reg_navi_focus_cb(on_navi_focus);
  kiv_reg_usb_connect_status_cb(on_usb);
  kiv_use_private_context(1);
  kiv_set_survive_bus_loss(1);
  kiv_set_request_timeout(2000);
  if (kiv_attach_dbus() != 0) {
    fprintf(stderr, "glib-host: no session bus reachable\n");
    return 1;
  }

  app = g_application_new("com.example.QxGlibHost", G_APPLICATION_NON_UNIQUE);
  g_signal_connect(app, "activate", G_CALLBACK(on_activate), GUINT_TO_POINTER(seconds));
  char *run_argv[] = {argv[0], NULL};
  int status = g_application_run(app, 1, run_argv);
  g_object_unref(app);
  return status;
}
