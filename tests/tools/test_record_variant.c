/* The two requests that the variant head unit makes differently. */
#include <kiv.h>

int qxtest_skipped_night_mode(uint8_t night_mode);
int qxtest_changed_call_avail(uint8_t available);

int qxtest_skipped_night_mode(uint8_t night_mode) {
  (void)night_mode;
  return 0;
}

int qxtest_changed_call_avail(uint8_t available) { return kiv_set_call_avail(!available); }
