/*
 * Turns the library's callbacks into JSON lines on one stream. monitor_register stores the stream,
 * the limit and the limit callback, then registers one handler per callback; a handler builds an
 * Event from its arguments and prints it. Printing and closing share one mutex, so lines stay
 * whole whichever thread delivers them. Once the limit is reached or monitor_close has run,
 * further events are dropped. The caller owns the stream and must call monitor_close before
 * closing it.
 */
#include "monitor.h"

#include <mutex>
#include <string>

#include "json.h"
#include "kiv.h"

namespace qxcli {

namespace {

std::mutex g_mutex;  // guards everything below
FILE *g_out = nullptr;
// Set by monitor_close and not cleared by monitor_register, so closing is final for the process.
bool g_closed = false;
// Zero means no limit.
uint64_t g_limit = 0;
// Counts written lines only; dropped events do not add to it.
uint64_t g_printed = 0;
std::function<void()> g_on_limit;

// Builds one line through chained calls: the constructor opens the outer object and "args", and
// print() closes both, so print() comes last and once. Event("video_playback_cb").i("status",
// 3).print() writes {"event":"video_playback_cb","args":{"status":3}}.
class Event {
 public:
  explicit Event(const char *name) {
    line_ = "{\"event\":";
    qxtools::json_append_string(line_, name);
    line_ += ",\"args\":{";
  }
  // Takes 64 bits so that the sensor period is not narrowed; 32-bit arguments widen and keep their
  // sign.
  Event &i(const char *key, int64_t v) { return raw(key, std::to_string(v)); }
  Event &u(const char *key, uint64_t v) { return raw(key, std::to_string(v)); }
  // A delivered flag is 0 or 1; any other value is shown as the number.
  Event &flag(const char *key, uint8_t v) {
    return raw(key, v == 0 ? "false" : v == 1 ? "true" : std::to_string(v));
  }
  Event &str(const char *key, const char *v) {
    std::string s;
    qxtools::json_append_cstring(s, v);
    return raw(key, s);
  }
  // Inserts the value verbatim, so the caller must pass finished JSON: a number, a quoted string
  // or, for phone status, a whole array. Only the key is escaped here.
  Event &raw(const char *key, const std::string &json) {
    if (!first_) line_ += ',';
    first_ = false;
    qxtools::json_append_string(line_, key);
    line_ += ':';
    line_ += json;
    return *this;
  }
  void print() {
    line_ += "}}\n";
    bool reached = false;
    {
      // Held across the write and the flush, so that two events cannot mix and monitor_close
      // cannot return in the middle of a line.
      std::lock_guard<std::mutex> lock(g_mutex);
      if (g_closed || g_out == nullptr) return;
      // Events can still arrive between reaching the limit and the caller's shutdown. With a limit
      // of 2, the third one returns here.
      if (g_limit != 0 && g_printed >= g_limit) return;
      std::fwrite(line_.data(), 1, line_.size(), g_out);
      // Flushed per line, so a reader on a pipe sees each event at once.
      std::fflush(g_out);
      ++g_printed;
      // Equality holds only for the event that brings the count up to the limit, so the limit
      // callback runs once.
      reached = g_limit != 0 && g_printed == g_limit;
    }
    // Runs after the lock is released: the mutex is not recursive, so a callback that called
    // monitor_close would otherwise deadlock.
    if (reached && g_on_limit) g_on_limit();
  }

 private:
  std::string line_;
  bool first_ = true;
};

void on_video_focus_req(int32_t focus, int32_t reason) {
  Event("video_focus_req_cb").i("focus", focus).i("reason", reason).print();
}
void on_video_playback(int32_t status) { Event("video_playback_cb").i("status", status).print(); }
void on_audio_focus_req(int32_t request) {
  Event("audio_focus_req_cb").i("request", request).print();
}
void on_audio_playback(int32_t audio_type, int32_t status) {
  Event("audio_playback_cb").i("audioType", audio_type).i("status", status).print();
}
void on_navi_focus(int32_t type) { Event("navi_focus_cb").i("type", type).print(); }
void on_voice_session(int32_t status) {
  Event("voice_session_notifi_cb").i("status", status).print();
}
void on_battery(int32_t level, int32_t remaining, uint8_t critical) {
  Event("battery_notifi_cb")
      .i("batteryLevel", level)
      .i("timeRemainingS", remaining)
      .flag("batteryCritical", critical)
      .print();
}
void on_mic_req(uint8_t open, uint8_t anc, uint8_t ec, int32_t max_unacked) {
  Event("mic_req_cb")
      .flag("open", open)
      .flag("ancEnabled", anc)
      .flag("ecEnabled", ec)
      .i("maxUnacked", max_unacked)
      .print();
}
void on_pair_req(const char *address, int32_t method) {
  Event("bt_on_pair_req_cb").str("phoneAddress", address).i("pairingMethod", method).print();
}
void on_auth_result(int32_t status) { Event("bt_on_auth_result_cb").i("status", status).print(); }
void on_phone_status(kiv_phone_status_info *info) {
  Event e("phone_status_cb");
  // A null info still prints an event, with empty args, so the signal is not lost from the output.
  if (info == nullptr) {
    e.print();
    return;
  }
  std::string entries = "[";
  // A null array gives "entries":[] whatever the count says; entry_count is printed separately, as
  // delivered.
  for (uint32_t k = 0; info->entries != nullptr && k < info->entry_count; ++k) {
    const kiv_phone_status_entry &en = info->entries[k];
    if (k > 0) entries += ',';
    entries += "{\"value1\":" + std::to_string(en.value1) + ",\"text1\":";
    qxtools::json_append_cstring(entries, en.text1);
    entries += ",\"text2\":";
    qxtools::json_append_cstring(entries, en.text2);
    entries += ",\"text3\":";
    qxtools::json_append_cstring(entries, en.text3);
    entries += ",\"value2\":" + std::to_string(en.value2) + ",\"text4\":";
    qxtools::json_append_cstring(entries, en.text4);
    entries += '}';
  }
  entries += ']';
  e.raw("entries", entries)
      .u("entry_count", info->entry_count)
      .u("header_value", info->header_value)
      .print();
}
void on_media_status(kiv_media_pb_status_info *info) {
  Event e("media_pb_status_cb");
  // As for phone status, a null info leaves the args empty.
  if (info != nullptr)
    e.i("state", info->state)
        .str("media_source", info->media_source)
        .u("playback_seconds", info->playback_seconds)
        .flag("shuffle", info->shuffle)
        .flag("repeat", info->repeat)
        .flag("repeat_one", info->repeat_one);
  e.print();
}
void on_media_meta(kiv_media_pb_meta_info *info) {
  Event e("media_pb_meta_cb");
  if (info != nullptr)
    e.str("song", info->song)
        .str("album", info->album)
        .str("artist", info->artist)
        .str("album_art", info->album_art)
        .str("playlist", info->playlist)
        .u("duration_seconds", info->duration_seconds)
        .i("rating", info->rating);
  e.print();
}
void on_navi_status(int32_t status) { Event("navi_status_cb").i("naviStatus", status).print(); }
void on_next_turn(const char *road, int32_t side, int32_t event, const char *image, int32_t angle,
                  int32_t number) {
  Event("navi_next_turn_cb")
      .str("road", road)
      .i("turnSide", side)
      .i("event", event)
      .str("image", image)
      .i("turnAngle", angle)
      .i("turnNumber", number)
      .print();
}
void on_next_turn_distance(int32_t meters, int32_t seconds, int32_t display_e3, int32_t unit) {
  Event("navi_next_turn_distance_cb")
      .i("distanceMeters", meters)
      .i("timeSeconds", seconds)
      .i("displayDistanceE3", display_e3)
      .i("displayDistanceUnit", unit)
      .print();
}
void on_sensor_request(int32_t type, int64_t period) {
  Event("sensor_request_cb").i("sensorType", type).i("minUpdatePeriod", period).print();
}
void on_usb(int32_t status) { Event("usb_connect_status_cb").i("status", status).print(); }
void on_core_ready(int32_t status) { Event("core_ready_status_cb").i("status", status).print(); }
void on_video_setup(int32_t status) { Event("core_video_setup_cb").i("status", status).print(); }
void on_share_message(int32_t what, int32_t arg1, int32_t arg2) {
  Event("core_share_message_cb").i("what", what).i("arg1", arg1).i("arg2", arg2).print();
}
void on_debug(int32_t arg0, int32_t arg1, int32_t arg2, const char *arg3) {
  Event("reserve_for_debug_cb")
      .i("arg0", arg0)
      .i("arg1", arg1)
      .i("arg2", arg2)
      .str("arg3", arg3)
      .print();
}

void on_service_status(uint8_t present) {
  Event("service_status").flag("present", present).print();
}

}  // namespace

// Kept apart from monitor_register because these events are optional. They go through Event::print
// too, so they count towards the limit.
void monitor_register_presence() { kiv_reg_service_status_cb(on_service_status); }

void monitor_register(FILE *out, uint64_t limit, std::function<void()> on_limit) {
  {
    // The stream and limit are stored before any handler is registered, so the first event already
    // finds them. The lock ends with this block, since handlers take the same mutex when they
    // print.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_out = out;
    g_limit = limit;
    g_on_limit = std::move(on_limit);
  }
  kiv_reg_video_focus_req_cb(on_video_focus_req);
  kiv_reg_video_playback_cb(on_video_playback);
  kiv_reg_audio_focus_req_cb(on_audio_focus_req);
  kiv_reg_audio_playback_cb(on_audio_playback);
  kiv_reg_navi_focus_cb(on_navi_focus);
  kiv_reg_voice_session_notifi_cb(on_voice_session);
  kiv_reg_battery_notifi_cb(on_battery);
  kiv_reg_mic_req_cb(on_mic_req);
  kiv_reg_bt_on_Pair_req_cb(on_pair_req);
  kiv_reg_bt_on_auth_result_cb(on_auth_result);
  kiv_reg_phone_status_cb(on_phone_status);
  kiv_reg_media_pb_status_cb(on_media_status);
  kiv_reg_media_pb_meta_cb(on_media_meta);
  kiv_reg_navi_status_cb(on_navi_status);
  kiv_reg_navi_next_turn_cb(on_next_turn);
  kiv_reg_navi_next_turn_distance_cb(on_next_turn_distance);
  kiv_reg_sensor_request_cb(on_sensor_request);
  kiv_reg_usb_connect_status_cb(on_usb);
  kiv_reg_core_ready_status_cb(on_core_ready);
  kiv_reg_video_setup_cb(on_video_setup);
  kiv_reg_share_message_cb(on_share_message);
  kiv_reg_reserve_for_debug_cb(on_debug);
}

// Waits for a line being written, then makes later events return without touching the stream. It
// flushes but does not close the stream, which the caller may do once this returns.
void monitor_close() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_closed = true;
  if (g_out != nullptr) std::fflush(g_out);
}

}  // namespace qxcli
