// Callbacks for a few events; the phone status arrives decoded. Copy what
// must outlive the callback: texts and records are the library's.
#include <kiv.h>
#include <stdio.h>
#include <unistd.h>

static void on_mic(uint8_t open, uint8_t anc, uint8_t ec, int32_t max_unacked) {
  printf("microphone %s\n", open ? "open" : "closed");
}

static void on_phone_status(kiv_phone_status_info *info) {
  for (uint32_t i = 0; i < info->entry_count; i++)
    printf("call %u: %s (%s)\n", i, info->entries[i].text1, info->entries[i].text2);
}

static void on_media(kiv_media_pb_meta_info *info) {
  printf("now playing: %s by %s\n", info->song, info->artist);
}

int main(void) {
  kiv_reg_mic_req_cb(on_mic);
  kiv_reg_phone_status_cb(on_phone_status);
  kiv_reg_media_pb_meta_cb(on_media);
  if (kiv_attach_dbus() != 0) return 1;
  pause();  // callbacks run on the bus thread
  return 0;
}
