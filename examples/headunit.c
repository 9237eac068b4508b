/* headunit: a small head-unit application on qxcore.
 *
 * It registers its callbacks, attaches to the core service, announces
 * itself (Bluetooth identity, call availability, driving status, night
 * mode, video focus), then drives along a short route: a location report
 * every 100 ms, speed and satellite reports now and then, a few key and
 * touch events. It reacts to the core service: it grants the focus the
 * phone asks for, accepts an incoming call, skips to the next song once,
 * and answers a pairing request. It stops when the phone disconnects
 * (usb_connect_status_cb with status 0), on SIGINT/SIGTERM, or after
 * --seconds N (default 60).
 *
 * Callbacks run on the library's bus thread and must not block, so they
 * only queue a reaction; the main thread makes the requests.
 *
 * Build against the installed package:
 *   cc headunit.c $(pkg-config --cflags --libs qxcore) -o headunit */
#define _POSIX_C_SOURCE 200809L

#include <kiv.h>

#include <glib.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Values as this application and the qxcore-sim scenarios use them. */
enum { PHONE_RINGING = 1, PHONE_ACTIVE = 2 };
enum { PHONE_ACTION_ACCEPT = 1 };
enum { MEDIA_ACTION_NEXT = 3 };
enum { KEYCODE_SEARCH = 84, KEYCODE_MEDIA_PLAY_PAUSE = 85 };
enum { TOUCH_DOWN = 0, TOUCH_UP = 1 };

typedef enum {
  REACT_VIDEO_FOCUS,
  REACT_AUDIO_FOCUS,
  REACT_NAVI_FOCUS,
  REACT_ACCEPT_CALL,
  REACT_NEXT_SONG,
  REACT_PAIR,
  REACT_STOP
} reaction_kind;

typedef struct {
  reaction_kind kind;
  int32_t value;
  char text1[64];
  char text2[64];
} reaction;

static GAsyncQueue *reactions;
static volatile sig_atomic_t interrupted;
static gint skipped_song; /* atomic: the "next" button is pressed once */

static void say(const char *format, ...) G_GNUC_PRINTF(1, 2);
static void say(const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  fputs("headunit: ", stdout);
  vprintf(format, ap);
  fputc('\n', stdout);
  fflush(stdout);
  va_end(ap);
}

static void queue_reaction(reaction_kind kind, int32_t value, const char *t1, const char *t2) {
  reaction *r = g_new0(reaction, 1);
  r->kind = kind;
  r->value = value;
  if (t1 != NULL) g_strlcpy(r->text1, t1, sizeof r->text1);
  if (t2 != NULL) g_strlcpy(r->text2, t2, sizeof r->text2);
  g_async_queue_push(reactions, r);
}

/* ---- Callbacks (bus thread): print, and queue what to do ------------- */

static void on_video_focus_req(int32_t focus, int32_t reason) {
  say("<- video focus requested: %d (reason %d)", focus, reason);
  queue_reaction(REACT_VIDEO_FOCUS, focus, NULL, NULL);
}

static void on_audio_focus_req(int32_t request) {
  say("<- audio focus requested: %d", request);
  queue_reaction(REACT_AUDIO_FOCUS, request, NULL, NULL);
}

static void on_navi_focus(int32_t type) {
  say("<- navigation focus requested: %d", type);
  queue_reaction(REACT_NAVI_FOCUS, type, NULL, NULL);
}

static void on_audio_playback(int32_t audio_type, int32_t status) {
  say("<- audio playback: type %d, status %d", audio_type, status);
}

static void on_mic_req(uint8_t open, uint8_t anc, uint8_t ec, int32_t max_unacked) {
  say("<- microphone %s (noise cancelling %d, echo cancelling %d, max unacked %d)",
      open ? "open" : "closed", anc, ec, max_unacked);
}

static void on_phone_status(kiv_phone_status_info *info) {
  if (info->entry_count == 0) {
    say("<- phone status: no call (signal %u)", info->header_value);
    return;
  }
  for (uint32_t i = 0; i < info->entry_count; ++i) {
    const kiv_phone_status_entry *e = &info->entries[i];
    const char *state = e->value1 == PHONE_RINGING  ? "ringing"
                        : e->value1 == PHONE_ACTIVE ? "active"
                                                    : "ended";
    say("<- phone status: %s (%s) %s, %u s", e->text2, e->text1, state, e->value2);
    if (e->value1 == PHONE_RINGING)
      queue_reaction(REACT_ACCEPT_CALL, PHONE_ACTION_ACCEPT, e->text1, e->text2);
  }
}

static void on_media_status(kiv_media_pb_status_info *info) {
  say("<- media: state %d from %s at %u s%s%s", info->state, info->media_source,
      info->playback_seconds, info->shuffle ? ", shuffle" : "", info->repeat ? ", repeat" : "");
}

static void on_media_meta(kiv_media_pb_meta_info *info) {
  say("<- now playing: \"%s\" by %s from \"%s\" (%u s)", info->song, info->artist, info->album,
      info->duration_seconds);
  if (g_atomic_int_compare_and_exchange(&skipped_song, 0, 1))
    queue_reaction(REACT_NEXT_SONG, MEDIA_ACTION_NEXT, NULL, NULL);
}

static void on_navi_status(int32_t status) { say("<- navigation %s", status ? "active" : "ended"); }

static void on_next_turn(const char *road, int32_t side, int32_t event, const char *image,
                         int32_t angle, int32_t number) {
  (void)image;
  say("<- next turn: %s (side %d, event %d, angle %d, exit %d)", road, side, event, angle, number);
}

static void on_next_turn_distance(int32_t meters, int32_t seconds, int32_t display_e3,
                                  int32_t unit) {
  say("<- next turn in %d m, %d s (display %d.%03d, unit %d)", meters, seconds, display_e3 / 1000,
      display_e3 % 1000, unit);
}

static void on_pair_req(const char *address, int32_t method) {
  say("<- pairing requested by %s (method %d)", address, method);
  queue_reaction(REACT_PAIR, method, address, NULL);
}

static void on_auth_result(int32_t status) {
  say("<- pairing %s (status %d)", status == 0 ? "succeeded" : "failed", status);
}

static void on_battery(int32_t level, int32_t remaining, uint8_t critical) {
  say("<- phone battery %d%%, %d s left%s", level, remaining, critical ? ", critical" : "");
}

static void on_sensor_request(int32_t type, int64_t period) {
  say("<- sensor %d requested every %" G_GINT64_FORMAT " ns", type, period);
}

static void on_usb(int32_t status) {
  say("<- phone %s", status ? "connected" : "disconnected");
  if (status == 0) queue_reaction(REACT_STOP, 0, NULL, NULL);
}

static void on_core_ready(int32_t status) { say("<- core service ready: %d", status); }

/* ---- Requests (main thread) ---------------------------------------- */

static int failures;

static void check(int result, const char *what) {
  if (result != 0) {
    ++failures;
    say("-> %s FAILED", what);
  }
}

static uint64_t now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u;
}

static void react(const reaction *r) {
  switch (r->kind) {
    case REACT_VIDEO_FOCUS:
      say("-> take video focus %d", r->value);
      check(kiv_set_video_focus(r->value, 0), "set video focus");
      break;
    case REACT_AUDIO_FOCUS:
      say("-> grant audio focus %d", r->value);
      check(kiv_set_audio_focus(r->value, 0), "set audio focus");
      break;
    case REACT_NAVI_FOCUS:
      say("-> grant navigation focus %d", r->value);
      check(kiv_set_navi_focus(r->value), "set navigation focus");
      break;
    case REACT_ACCEPT_CALL:
      say("-> accept the call from %s", r->text2);
      check(kiv_report_phone_action(r->text1, r->text2, r->value), "accept call");
      break;
    case REACT_NEXT_SONG:
      say("-> next song");
      check(kiv_report_media_pb_action(r->value), "next song");
      break;
    case REACT_PAIR:
      say("-> ready to pair with %s, confirm the code", r->text1);
      check(kiv_bt_on_ready_for_pair(0), "ready for pairing");
      /* The pairing code is sent, never printed. */
      check(kiv_send_bt_auth_data("493817", r->value), "send pairing code");
      break;
    case REACT_STOP: break;
  }
}

/* One step along the route: location every tick, the rest now and then. */
static void drive(unsigned tick) {
  uint64_t t = now_ms();
  int32_t lat = 525200000 + (int32_t)tick * 900; /* heading north-east */
  int32_t lon = 134050000 + (int32_t)tick * 1400;
  check(kiv_report_location(t, lat, lon, 1, 5000, 1, 3400, 1, 13900, 1, 45000000),
        "location report");
  if (tick % 5 == 0) check(kiv_report_speed(13900, 1, 0, 0, 0), "speed report");
  if (tick % 10 == 0) {
    int32_t prns[3] = {5, 12, 29};
    int32_t snrs[4] = {38000, 41000, 35000, 22000};
    uint8_t used[4] = {1, 1, 1, 0};
    int32_t azimuths[4] = {45000, 130000, 250000, 310000};
    int32_t elevations[4] = {60000, 35000, 20000, 10000};
    check(kiv_report_gps_satellite(3, 1, 4, prns, snrs, used, azimuths, elevations),
          "satellite report");
  }
  if (tick == 5) {
    say("-> press and release SEARCH");
    check(kiv_send_key_event(t, KEYCODE_SEARCH, 1), "key down");
    check(kiv_send_key_event(t + 80, KEYCODE_SEARCH, 0), "key up");
  }
  if (tick == 8) {
    uint32_t ids[1] = {0}, x[1] = {400}, y[1] = {240};
    say("-> tap the screen at 400,240");
    check(kiv_send_touch_event(t, 1, ids, x, y, TOUCH_DOWN, 0), "touch down");
    check(kiv_send_touch_event(t + 60, 1, ids, x, y, TOUCH_UP, 0), "touch up");
  }
  if (tick == 12) {
    say("-> long-press PLAY/PAUSE");
    check(kiv_send_key_event_lp(t, KEYCODE_MEDIA_PLAY_PAUSE), "long press");
  }
}

static void on_signal(int sig) {
  (void)sig;
  interrupted = 1;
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
  setvbuf(stdout, NULL, _IOLBF, 0);
  signal(SIGINT, on_signal);
  signal(SIGTERM, on_signal);
  reactions = g_async_queue_new_full(g_free);

  /* Callbacks are wired when attaching: register them first. */
  kiv_reg_video_focus_req_cb(on_video_focus_req);
  kiv_reg_audio_focus_req_cb(on_audio_focus_req);
  kiv_reg_audio_playback_cb(on_audio_playback);
  kiv_reg_navi_focus_cb(on_navi_focus);
  kiv_reg_mic_req_cb(on_mic_req);
  kiv_reg_phone_status_cb(on_phone_status);
  kiv_reg_media_pb_status_cb(on_media_status);
  kiv_reg_media_pb_meta_cb(on_media_meta);
  kiv_reg_navi_status_cb(on_navi_status);
  kiv_reg_navi_next_turn_cb(on_next_turn);
  kiv_reg_navi_next_turn_distance_cb(on_next_turn_distance);
  kiv_reg_bt_on_Pair_req_cb(on_pair_req);
  kiv_reg_bt_on_auth_result_cb(on_auth_result);
  kiv_reg_battery_notifi_cb(on_battery);
  kiv_reg_sensor_request_cb(on_sensor_request);
  kiv_reg_usb_connect_status_cb(on_usb);
  kiv_reg_core_ready_status_cb(on_core_ready);

  if (kiv_attach_dbus() != 0) {
    fprintf(stderr, "\nheadunit: cannot attach: no session bus reachable\n");
    return 1;
  }
  say("attached");

  /* Announce the head unit. */
  int32_t pairing_methods[2] = {1, 2};
  say("-> Bluetooth identity, call availability, driving status, night mode");
  check(kiv_set_bt_Info("F0:99:B6:12:34:56", pairing_methods, 2), "Bluetooth identity");
  check(kiv_set_call_avail(1), "call availability");
  check(kiv_report_driving_status(0), "driving status");
  check(kiv_report_night_mode(0), "night mode");
  say("-> take video focus (projection on screen)");
  check(kiv_set_video_focus(1, 1), "video focus");

  uint64_t deadline = now_ms() + (uint64_t)seconds * 1000u;
  unsigned tick = 0;
  int stop = 0;
  while (!stop && !interrupted) {
    if (now_ms() >= deadline) {
      say("time is up after %u s", seconds);
      break;
    }
    drive(tick++);
    /* Wait for the next tick, reacting to what the callbacks queued. */
    uint64_t next = now_ms() + 100;
    for (;;) {
      uint64_t now = now_ms();
      if (now >= next) break;
      reaction *r = g_async_queue_timeout_pop(reactions, (guint64)(next - now) * 1000u);
      if (r == NULL) break;
      if (r->kind == REACT_STOP) stop = 1;
      react(r);
      g_free(r);
      if (stop) break;
    }
  }
  say("-> release video focus");
  check(kiv_set_video_focus(0, 1), "release video focus");
  say("done: %u location reports, %d failed requests", tick, failures);
  fflush(stdout);
  /* The library keeps its bus thread to the end of the process. */
  return failures == 0 ? 0 : 1;
}
