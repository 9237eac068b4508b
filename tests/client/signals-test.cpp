// The 22 signals from the fake core service to the registered callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bus-cycle.h"
#include "client-env.h"
#include "hostile-text.h"
#include "kiv.h"
#include "phone-status-payload.h"
#include "trace-lines.h"

namespace {

using qxtest::emit_from;
using qxtest::has_one_trace_line;
using qxtest::Recorder;

// Never destroyed: the bus thread is never joined and may still deliver a
// callback while the process runs its exit-time destructors.
Recorder &g_events = *new Recorder;
// Emits the signals under test. Unlike the recorder it is destroyed, in TearDown.
std::unique_ptr<qxtest::FakeService> g_service;

// Lets join(rest...) compile for an empty pack. It must stay above the template, because a call
// without arguments gets no help from argument-dependent lookup.
std::string join() { return ""; }
// Renders values as comma-separated text by peeling off the first and recursing, so 2, "usb", 125
// becomes 2,usb,125.
template <typename T, typename... Rest>
std::string join(const T &first, const Rest &...rest) {
  std::string head;
  // Whatever converts to const char * is text, character arrays included; the rest must be
  // numbers. The branch not taken has to be discarded at compile time, since std::to_string
  // accepts no text. A null pointer is recorded as <null>, so it shows up as a difference in the
  // event instead of crashing the callback.
  if constexpr (std::is_convertible_v<T, const char *>)
    head = first == nullptr ? "<null>" : std::string(first);
  else
    head = std::to_string(first);
  // With nothing left, the head is returned without a trailing comma.
  return sizeof...(rest) == 0 ? head : head + "," + join(rest...);
}

// One recording callback per callback type.
template <typename... Args>
void record(const char *name, Args... args) {
  g_events.add(std::string(name) + " " + join(args...));
}

// The callback below converts both fields to int, so the tests would not notice a change of their
// size; these checks stop the build instead.
static_assert(sizeof(kiv_media_pb_status_info::shuffle) == 1);
static_assert(sizeof(kiv_media_pb_status_info::repeat_one) == 1);

// Flattens the whole structure into one event while the callback runs, so nothing refers to `info`
// afterwards. A single entry numbered 0 with header value 7 would give "phone_status
// 1,7|1000,name0,number0,state0,2000,extra0".
void on_phone(kiv_phone_status_info *info) {
  std::string s = join(info->entry_count, info->header_value);
  for (uint32_t i = 0; i < info->entry_count; ++i) {
    const auto &e = info->entries[i];
    s += "|" + join(e.value1, e.text1, e.text2, e.text3, e.value2, e.text4);
  }
  g_events.add("phone_status " + s);
}

void on_media_status(kiv_media_pb_status_info *i) {
  record("media_pb_status", i->state, i->media_source, i->playback_seconds, int(i->shuffle),
         int(i->repeat), int(i->repeat_one));
}

void on_media_meta(kiv_media_pb_meta_info *i) {
  record("media_pb_meta", i->song, i->album, i->artist, i->album_art, i->playlist,
         i->duration_seconds, i->rating);
}

// The name given to record() is the first word of the matching event in signal_cases(), so the two
// must change together.
void register_all() {
  kiv_reg_video_focus_req_cb([](int32_t a, int32_t b) { record("video_focus_req", a, b); });
  kiv_reg_video_playback_cb([](int32_t a) { record("video_playback", a); });
  kiv_reg_audio_focus_req_cb([](int32_t a) { record("audio_focus_req", a); });
  kiv_reg_audio_playback_cb([](int32_t a, int32_t b) { record("audio_playback", a, b); });
  kiv_reg_navi_focus_cb([](int32_t a) { record("navi_focus", a); });
  kiv_reg_voice_session_notifi_cb([](int32_t a) { record("voice_session_notifi", a); });
  kiv_reg_battery_notifi_cb(
      [](int32_t a, int32_t b, uint8_t c) { record("battery_notifi", a, b, int(c)); });
  kiv_reg_mic_req_cb([](uint8_t a, uint8_t b, uint8_t c, int32_t d) {
    record("mic_req", int(a), int(b), int(c), d);
  });
  kiv_reg_bt_on_Pair_req_cb([](const char *a, int32_t b) { record("bt_on_pair_req", a, b); });
  kiv_reg_bt_on_auth_result_cb([](int32_t a) { record("bt_on_auth_result", a); });
  kiv_reg_phone_status_cb(on_phone);
  kiv_reg_media_pb_status_cb(on_media_status);
  kiv_reg_media_pb_meta_cb(on_media_meta);
  kiv_reg_navi_status_cb([](int32_t a) { record("navi_status", a); });
  kiv_reg_navi_next_turn_cb([](const char *a, int32_t b, int32_t c, const char *d, int32_t e,
                               int32_t f) { record("navi_next_turn", a, b, c, d, e, f); });
  kiv_reg_navi_next_turn_distance_cb([](int32_t a, int32_t b, int32_t c, int32_t d) {
    record("navi_next_turn_distance", a, b, c, d);
  });
  // The second value is 64 bits wide: its row sends 5000000000, which would come out as 705032704
  // if it were cut to 32 bits on the way.
  kiv_reg_sensor_request_cb([](int32_t a, int64_t b) { record("sensor_request", a, b); });
  kiv_reg_usb_connect_status_cb([](int32_t a) { record("usb_connect_status", a); });
  kiv_reg_core_ready_status_cb([](int32_t a) { record("core_ready_status", a); });
  // Recorded under the signal's name, core_video_setup, which differs from that of the
  // registration function.
  kiv_reg_video_setup_cb([](int32_t a) { record("core_video_setup", a); });
  kiv_reg_share_message_cb(
      [](int32_t a, int32_t b, int32_t c) { record("core_share_message", a, b, c); });
  kiv_reg_reserve_for_debug_cb([](int32_t a, int32_t b, int32_t c, const char *d) {
    record("reserve_for_debug", a, b, c, d);
  });
}

class AttachedWithCallbacks : public ::testing::Environment {
 public:
  void SetUp() override {
    g_service = std::make_unique<qxtest::FakeService>();
    // Registered before attaching, so that a signal arriving as soon as the client listens already
    // finds its callback.
    register_all();
    ASSERT_EQ(kiv_attach_dbus(), 0);
  }
  void TearDown() override {
    // Runs before the service goes away, and g_events stays usable for callbacks that are still on
    // their way.
    qxtest::prepare_for_exit();
    g_service.reset();
  }
};
const auto *g_environment = ::testing::AddGlobalTestEnvironment(new AttachedWithCallbacks);

// A floating "ay" variant of `bytes` (also when there are none).
GVariant *ay(const std::vector<uint8_t> &bytes) {
  // data() of an empty vector may be null, so a pointer to this byte is passed together with
  // length 0.
  static const uint8_t none = 0;
  return set_ay_to_v(bytes.empty() ? &none : bytes.data(), int32_t(bytes.size()));
}

// Gives 12 + 10 * 1036 = 10372 bytes. ten_entries_event() builds the expected text from the same
// numbered entries, so both loops must cover the same range.
std::vector<uint8_t> ten_entries() {
  std::vector<qxtest::PhoneEntry> entries;
  for (int i = 0; i < 10; ++i) entries.push_back(qxtest::numbered_entry(i));
  return qxtest::phone_payload(entries, 7);
}

std::string ten_entries_event() {
  // The entry count, then the header value that ten_entries() passes.
  std::string s = "phone_status 10,7";
  for (int i = 0; i < 10; ++i) {
    auto e = qxtest::numbered_entry(i);
    // join() needs const char * here: a std::string does not convert to it and would end up in the
    // std::to_string branch, which does not compile.
    s += "|" + join(e.value1, e.text1.c_str(), e.text2.c_str(), e.text3.c_str(), e.value2,
                    e.text4.c_str());
  }
  return s;
}

// One signal with both of its expected effects: the event that the callback records and the trace
// line that the client writes.
struct SignalCase {
  const char *signal;
  // Emits on the object it is given, so the same row serves a single emit_from() and a batch
  // inside invoke().
  std::function<void(QXCoreDbus *)> emit;
  std::string event;    // what the callback records
  const char *handler;  // nullptr: the row writes no trace line
  // Not looked at when handler is nullptr.
  std::string message;
};

// The burst test takes its expected order from the order of these rows. Handler and message do not
// always follow the signal's name: core_share_message_cb is traced by on_share_message_cb, with
// kiv_core_share_message_cb in a text that ends in a comma. Matching is exact, so such differences
// must be kept.
const std::vector<SignalCase> &signal_cases() {
  static const std::vector<SignalCase> cases = {
      {"video_focus_req_cb", [](QXCoreDbus *s) { qxcore_dbus_emit_video_focus_req_cb(s, 1, -2); },
       "video_focus_req 1,-2", "on_video_focus_req_cb",
       "client callback on_video_focus_req_cb  1,-2 "},
      {"video_playback_cb", [](QXCoreDbus *s) { qxcore_dbus_emit_video_playback_cb(s, 3); },
       "video_playback 3", "on_video_playback_cb", "client callback on_video_playback_cb  3 "},
      {"audio_focus_req_cb", [](QXCoreDbus *s) { qxcore_dbus_emit_audio_focus_req_cb(s, 4); },
       "audio_focus_req 4", "on_audio_focus_req_cb", "client callback on_audio_focus_req_cb  4 "},
      {"audio_playback_cb", [](QXCoreDbus *s) { qxcore_dbus_emit_audio_playback_cb(s, 5, 6); },
       "audio_playback 5,6", "on_audio_playback_cb", "client callback on_audio_playback_cb  5,6 "},
      {"navi_focus_cb", [](QXCoreDbus *s) { qxcore_dbus_emit_navi_focus_cb(s, 2); }, "navi_focus 2",
       "on_navi_focus_cb", "client callback on_navi_focus_cb  2 "},
      {"voice_session_notifi_cb",
       [](QXCoreDbus *s) { qxcore_dbus_emit_voice_session_notifi_cb(s, 1); },
       "voice_session_notifi 1", "on_voice_session_notifi_cb",
       "client callback on_voice_session_notifi_cb  1 "},
      {"battery_notifi_cb",
       [](QXCoreDbus *s) { qxcore_dbus_emit_battery_notifi_cb(s, 80, 600, TRUE); },
       "battery_notifi 80,600,1", "on_battery_notifi_cb",
       "client callback on_battery_notifi_cb  80,600,1 "},
      {"mic_req_cb", [](QXCoreDbus *s) { qxcore_dbus_emit_mic_req_cb(s, TRUE, FALSE, TRUE, -1); },
       "mic_req 1,0,1,-1", "on_mic_req_cb", "client callback on_mic_req_cb  1,0,1,-1 "},
      {"bt_on_pair_req_cb",
       [](QXCoreDbus *s) { qxcore_dbus_emit_bt_on_pair_req_cb(s, "11:22:33:44:55:66", 3); },
       "bt_on_pair_req 11:22:33:44:55:66,3", "on_bt_on_pair_req_cb",
       "client callback on_bt_on_pair_req_cb  11:22:33:44:55:66,3 "},
      {"bt_on_auth_result_cb", [](QXCoreDbus *s) { qxcore_dbus_emit_bt_on_auth_result_cb(s, 0); },
       "bt_on_auth_result 0", "on_bt_on_auth_result_cb",
       "client callback on_bt_on_auth_result_cb  0 "},
      {"phone_status_cb",
       [](QXCoreDbus *s) { qxcore_dbus_emit_phone_status_cb(s, ay(ten_entries())); },
       ten_entries_event(), nullptr, ""},
      {"media_pb_status_cb",
       [](QXCoreDbus *s) {
         // The flags arrive as shuffle, repeat, repeat_one and are recorded as 1,0,1; swapping the
         // middle one with either neighbour would change the event.
         qxcore_dbus_emit_media_pb_status_cb(s, 2, "usb", 125, TRUE, FALSE, TRUE);
       },
       "media_pb_status 2,usb,125,1,0,1", nullptr, ""},
      {"media_pb_meta_cb",
       [](QXCoreDbus *s) {
         // The empty album must arrive as an empty string, leaving nothing between two commas; a
         // null pointer would be recorded as <null>.
         qxcore_dbus_emit_media_pb_meta_cb(s, "Song", "", "Artist", "art.png", "List", 240, -1);
       },
       "media_pb_meta Song,,Artist,art.png,List,240,-1", nullptr, ""},
      {"navi_status_cb", [](QXCoreDbus *s) { qxcore_dbus_emit_navi_status_cb(s, 1); },
       "navi_status 1", nullptr, ""},
      {"navi_next_turn_cb",
       [](QXCoreDbus *s) { qxcore_dbus_emit_navi_next_turn_cb(s, "Main St", 1, 2, "img", 90, 3); },
       "navi_next_turn Main St,1,2,img,90,3", nullptr, ""},
      {"navi_next_turn_distance_cb",
       [](QXCoreDbus *s) { qxcore_dbus_emit_navi_next_turn_distance_cb(s, 500, 60, 500000, 2); },
       "navi_next_turn_distance 500,60,500000,2", nullptr, ""},
      {"sensor_request_cb",
       [](QXCoreDbus *s) { qxcore_dbus_emit_sensor_request_cb(s, 1, 5000000000ll); },
       "sensor_request 1,5000000000", "on_sensor_request_cb",
       "client callback on_sensor_request_cb  1,5000000000 "},
      {"usb_connect_status_cb", [](QXCoreDbus *s) { qxcore_dbus_emit_usb_connect_status_cb(s, 1); },
       "usb_connect_status 1", "on_usb_connect_status_cb",
       "client callback on_usb_connect_status_cb  1 "},
      {"core_ready_status_cb", [](QXCoreDbus *s) { qxcore_dbus_emit_core_ready_status_cb(s, 1); },
       "core_ready_status 1", "on_core_ready_status_cb",
       "client callback on_core_ready_status_cb  1 "},
      {"core_video_setup_cb", [](QXCoreDbus *s) { qxcore_dbus_emit_core_video_setup_cb(s, 2); },
       "core_video_setup 2", "on_video_setup_cb", "client callback on_video_setup_cb  2 "},
      {"core_share_message_cb",
       [](QXCoreDbus *s) { qxcore_dbus_emit_core_share_message_cb(s, 4, 5, 6); },
       "core_share_message 4,5,6", "on_share_message_cb",
       "client callback  kiv_core_share_message_cb 4,5,6,"},
      {"reserve_for_debug_cb",
       [](QXCoreDbus *s) { qxcore_dbus_emit_reserve_for_debug_cb(s, 1, 2, 3, "dbg"); },
       "reserve_for_debug 1,2,3,dbg", "on_reserve_for_debug_cb",
       "client callback  on_reserve_for_debug_cb  "},
  };
  return cases;
}

TEST(Signals, EachReachesItsCallbackWithItsValuesAndLogsItsLine) {
  for (const auto &c : signal_cases()) {
    SCOPED_TRACE(c.signal);
    // Has to happen before the emit: callbacks run on the bus thread, and clearing later could
    // wipe the event being waited for.
    g_events.clear();
    qxtest::StdoutCapture out;
    emit_from(*g_service, c.emit);
    // Delivery is asynchronous, so nothing can be compared before the event is in. A missing one
    // ends the test, as the checks below would have nothing to look at.
    ASSERT_TRUE(g_events.wait_for(1));
    // Compares the whole list, so a second event recorded by then fails too.
    EXPECT_EQ(g_events.events(), std::vector<std::string>{c.event});
    // The handler writes its line before it calls the callback.
    std::string text = out.text();
    if (c.handler != nullptr)
      EXPECT_TRUE(has_one_trace_line(text, c.handler, c.message));
    else
      EXPECT_EQ(text, "");
  }
}

TEST(Signals, HostileTextFromTheServiceIsEscapedInTheTraceOnly) {
  for (const auto &c : qxtest::hostile_texts()) {
    if (!c.utf8) continue;  // a D-Bus string cannot carry it
    SCOPED_TRACE(c.what);
    g_events.clear();
    qxtest::StdoutCapture out;
    emit_from(*g_service,
              [&](QXCoreDbus *s) { qxcore_dbus_emit_bt_on_pair_req_cb(s, c.raw.c_str(), 3); });
    ASSERT_TRUE(g_events.wait_for(1));
    // The callback must get the raw text back byte for byte; only the trace line below holds the
    // escaped form.
    EXPECT_EQ(g_events.events(), std::vector<std::string>{"bt_on_pair_req " + c.raw + ",3"});
    EXPECT_TRUE(
        qxtest::is_trace_line(out.text(), "on_bt_on_pair_req_cb",
                              "client callback on_bt_on_pair_req_cb  " + c.written + ",3 "));
  }
}

TEST(Signals, ABurstArrivesInTheOrderItWasEmitted) {
  g_events.clear();
  std::vector<std::string> expected;
  for (const auto &c : signal_cases()) expected.push_back(c.event);
  // The rows are emitted back to back within one invoke(), without waiting for a callback in
  // between, so several signals can be under way at once.
  g_service->invoke([&] {
    for (const auto &c : signal_cases()) c.emit(g_service->skeleton());
  });
  ASSERT_TRUE(g_events.wait_for(expected.size()));
  EXPECT_EQ(g_events.events(), expected);
}

// Relies on signals arriving in the order they were emitted: once the marker sent last has come
// through, the payloads before it have been dealt with, and an event from one of them would stand
// in the list ahead of it.
TEST(Signals, MalformedPhoneStatusPayloadsReachNoCallback) {
  using qxtest::phone_payload;
  auto one = phone_payload({qxtest::numbered_entry(1)}, 0);
  // The length word still says 12 + 1036 = 1048, but only 1047 bytes are there.
  auto cut = std::vector<uint8_t>(one.begin(), one.end() - 1);
  auto no_length = one;
  // The length 1048 is stored as the bytes 0, 0, 4, 0x18. Clearing the last two makes it 0 while
  // the entry behind it stays complete.
  no_length[3] = 0;
  no_length[2] = 0;
  // In turn: no bytes, too few for even the length word, one byte missing at the end, a bare
  // header of 12 bytes that claims 5 entries, a zero length before a full entry, and 64 zero
  // bytes.
  std::vector<std::vector<uint8_t>> malformed = {
      {}, {0, 0, 0}, cut, phone_payload({}, 0, {}, 5), no_length, std::vector<uint8_t>(64, 0)};
  g_events.clear();
  g_service->invoke([&] {
    for (auto &bytes : malformed)
      qxcore_dbus_emit_phone_status_cb(g_service->skeleton(), ay(bytes));
    qxcore_dbus_emit_video_playback_cb(g_service->skeleton(), 99);  // marks the end
  });
  // One event is enough to wait for, since the marker is the only one expected.
  ASSERT_TRUE(g_events.wait_for(1));
  EXPECT_EQ(g_events.events(), std::vector<std::string>{"video_playback 99"});
}

}  // namespace
