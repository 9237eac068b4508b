// Make requests, and ask why one failed.
#include <kiv.h>
#include <stdio.h>

int main(void) {
  if (kiv_attach_dbus() != 0) return 1;
  if (kiv_set_video_focus(1, 0) != 0) fprintf(stderr, "video focus: %s\n", kiv_last_error_text());
  // 52.52 N, 13.405 E, 34 m up, 5 m accuracy: fixed point as the names say.
  if (kiv_report_location(1700000000000ull, 525200000, 134050000, 1, 34000, 0, 0, 0, 0, 1, 5000) !=
      0)
    fprintf(stderr, "location: %s\n", kiv_last_error_text());
  uint32_t ids[] = {0, 1}, x[] = {100, 200}, y[] = {300, 400};
  if (kiv_send_touch_event(1700000000000ull, 2, ids, x, y, 0, 0) != 0)
    fprintf(stderr, "touch: %s\n", kiv_last_error_text());
  return 0;
}
