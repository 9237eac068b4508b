// Register the callbacks, attach, and keep running: events arrive on the
// library's bus thread.
#include <kiv.h>
#include <stdio.h>
#include <unistd.h>

static void on_core_ready(int32_t status) { printf("core ready: %d\n", status); }

int main(void) {
  kiv_reg_core_ready_status_cb(on_core_ready);  // before attaching
  if (kiv_attach_dbus() != 0) return 1;  // no session bus: call kiv_attach_dbus() again later
  sleep(10);                             // the application's own work
  kiv_detach_dbus();                     // reconnects, picking up callbacks registered since
  return 0;
}
