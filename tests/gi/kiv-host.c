/* A minimal head unit for the Python service test: attaches, makes a few
 * requests and prints their results, then prints the events it receives
 * until it has seen a microphone request and a phone status. */
#include <glib.h>
#include <inttypes.h>
#include <stdio.h>

#include <kiv.h>

static GMutex lock;
static GCond seen;
static int events;

static void event_seen(void) {
  fflush(stdout);
  g_mutex_lock(&lock);
  events++;
  g_cond_signal(&seen);
  g_mutex_unlock(&lock);
}

static void on_mic_req(uint8_t open, uint8_t anc, uint8_t ec, int32_t max_unacked) {
  printf("event mic_req_cb %u %u %u %" PRId32 "\n", open, anc, ec, max_unacked);
  event_seen();
}

static void on_phone_status(kiv_phone_status_info *info) {
  printf("event phone_status_cb %" PRIu32 " %" PRIu32, info->entry_count, info->header_value);
  for (uint32_t i = 0; i < info->entry_count; i++) {
    const kiv_phone_status_entry *e = &info->entries[i];
    printf(" [%" PRIu32 " %s|%s|%s %" PRIu32 " %s]", e->value1, e->text1, e->text2, e->text3,
           e->value2, e->text4);
  }
  printf("\n");
  event_seen();
}

int main(void) {
  kiv_reg_mic_req_cb(on_mic_req);
  kiv_reg_phone_status_cb(on_phone_status);
  if (kiv_attach_dbus() != 0) return 1;

  const uint32_t ids[] = {7, 8}, xs[] = {100, 200}, ys[] = {300, 400};
  printf("request set_navi_focus %d\n", kiv_set_navi_focus(2));
  printf("request send_touch_event %d\n", kiv_send_touch_event(1000, 2, ids, xs, ys, 0, 1));
  printf("request report_night_mode %d\n", kiv_report_night_mode(1));
  printf("request set_call_avail %d\n", kiv_set_call_avail(1));
  printf("ready\n");
  fflush(stdout);

  g_mutex_lock(&lock);
  while (events < 2) g_cond_wait(&seen, &lock);
  g_mutex_unlock(&lock);
  return 0;
}
