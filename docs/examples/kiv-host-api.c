// Handlers on the host's own loop, and a request that never blocks it.
#include <gio/gio.h>
#include <kiv.h>
#include <stdio.h>

static void on_share_message(int32_t what, int32_t arg1, int32_t arg2, void *user_data) {
  (void)arg2;
  printf("%s: message %d,%d\n", (const char *)user_data, what, arg1);  // on the host's loop
}

static void on_sent(const kiv_request_outcome *outcome, void *user_data) {
  if (outcome->result != 0) fprintf(stderr, "request failed: %s\n", outcome->error_text);
  g_main_loop_quit(user_data);
}

int main(void) {
  kiv_use_private_context(1);     // the default context stays the host's
  kiv_set_request_timeout(2000);  // no request waits longer than 2 s
  guint id =
      kiv_add_core_share_message_handler(on_share_message, "host", NULL, g_main_context_default());
  if (kiv_attach_dbus() != 0) return 1;
  GMainLoop *main_loop = g_main_loop_new(NULL, FALSE);
  GCancellable *cancellable = g_cancellable_new();
  kiv_set_navi_focus_async(1, NULL, cancellable, on_sent, main_loop);  // returns at once
  g_main_loop_run(main_loop);                                          // on_sent runs here
  kiv_remove_handler(id);
  g_object_unref(cancellable);
  return kiv_shutdown();
}
