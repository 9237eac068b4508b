// A recording of qxcore-cli record, read for qxcore-sim --replay. The file
// is outside input: every line is checked, and only what the interface
// declares (its methods' answers, its signals with their exact argument
// types) can come out of it.
#pragma once

#include <glib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"
#include "sim-service.h"

namespace qxsim {

// Longest line of a recording (a phone-status payload of 1 MiB in hex).
inline constexpr size_t kMaxRecordingLine = 4u << 20;

struct RecordedCall {
  unsigned line = 0;
  int method = -1;       // index in qxcore_dbus_interface_info()
  unsigned ordinal = 0;  // how many recorded calls of `method` come before it
  int64_t t_us = 0;
  qxtools::JsonValue args;  // an object, by argument name
  SimService::Answer answer;
};

struct RecordedSignal {
  unsigned line = 0;
  int signal = -1;  // index in qxcore_dbus_interface_info()
  int64_t t_us = 0;
  GVariant *args = nullptr;  // the argument tuple, of the signal's type (owned)
  int after_call = -1;       // the last recorded call before it, or -1
  int after_signal = -1;     // the signal right before it (no call between), or -1
};

struct Recording {
  std::vector<RecordedCall> calls;
  std::vector<RecordedSignal> signals;
  std::vector<std::string> notes;  // lines left out, and why
  int64_t service_start_us = 0;    // when the service took its name, else 0
  int64_t last_us = 0;             // time of the last line

  Recording() = default;
  Recording(const Recording &) = delete;
  Recording &operator=(const Recording &) = delete;
  Recording(Recording &&) = default;
  Recording &operator=(Recording &&) = default;
  ~Recording();
};

// Reads the text of a recording. On failure returns false with `error`
// naming the line: "line N: what is wrong".
bool parse_recording(std::string_view text, Recording &out, std::string &error);

// Reads the recording at `path`; `error` as for parse_recording, or why the
// file cannot be read.
bool load_recording(const char *path, Recording &out, std::string &error);

// Whether some method of the interface has an argument named `name`.
bool is_argument_name(std::string_view name);

// Appends the JSON text of `value` (objects in document order).
void json_append_value(std::string &out, const qxtools::JsonValue &value);

// Whether two argument objects are equal, leaving out the members named in
// `ignore`.
bool args_equal(const qxtools::JsonValue &a, const qxtools::JsonValue &b,
                const std::vector<std::string> &ignore);

}  // namespace qxsim
