// The recommended settings for a host with a main loop of its own.
#include <kiv.h>
#include <stdio.h>

static void on_service(uint8_t present) { printf("core service %s\n", present ? "there" : "gone"); }

int main(void) {
  kiv_use_private_context(1);     // the bus thread keeps off the default context
  kiv_set_request_timeout(2000);  // no request blocks longer than 2 s
  kiv_set_survive_bus_loss(1);    // outlive a restart of the session bus
  kiv_reg_service_status_cb(on_service);
  if (kiv_attach_dbus() != 0) return 1;
  if (kiv_set_navi_focus(1) != 0 && kiv_last_error() == KIV_ERROR_TIMEOUT)
    fprintf(stderr, "the service did not answer in time\n");
  GMainLoop *main_loop = g_main_loop_new(NULL, FALSE);  // the host's own loop
  g_main_loop_run(main_loop);
  return 0;
}
