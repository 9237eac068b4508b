// Keep the library's trace lines out of a program's own output: they go
// through stdout, so turn them off (or plain) before the first one.
#include <kiv.h>
#include <stdio.h>

int main(void) {
  g_setenv("QXCORE_TRACE", "off", TRUE);  // read once, at the first trace line
  if (kiv_attach_dbus() != 0) {
    fprintf(stderr, "no session bus\n");
    return 1;
  }
  printf("navi focus: %d\n", kiv_set_navi_focus(2));  // no trace line before it
  return 0;
}
