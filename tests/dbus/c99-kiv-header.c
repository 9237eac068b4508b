/* kiv.h alone, as strict C99: it includes what it uses (GIO's GCancellable
 * and GMainContext among them). */
#include "kiv.h"

static void on_done(const kiv_request_outcome *outcome, void *user_data) {
  (void)outcome;
  (void)user_data;
}

int main(void) {
  GCancellable *cancellable = g_cancellable_new();
  g_cancellable_cancel(cancellable);
  /* Not attached: completes later from the default context, never here. */
  kiv_set_navi_focus_async(1, g_main_context_default(), cancellable, on_done, NULL);
  while (g_main_context_iteration(NULL, FALSE)) {
  }
  g_object_unref(cancellable);
  return kiv_last_error() == KIV_ERROR_NONE ? 0 : 1;
}
