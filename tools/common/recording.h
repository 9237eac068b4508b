// A recording of qxcore-cli record, read for qxcore-sim --replay and the
// recording commands of qxcore-cli. The file
// is outside input: every line is checked, and only what the interface
// declares (its methods' answers, its signals with their exact argument
// types) can come out of it.
#pragma once

#include <gio/gio.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"
#include "record-format.h"

namespace qxtools {

// The recorded answer of a call.
struct RecordedAnswer {
  int32_t code = 0;  // kiv_result, for a method that replies one
  bool error = false;
  std::string error_name;
  std::string error_message;
};

struct RecordedCall {
  unsigned line = 0;
  int method = -1;       // index in qxcore_dbus_interface_info()
  unsigned ordinal = 0;  // how many recorded calls of `method` come before it
  int64_t t_us = 0;
  // The argument tuple, of the method's type, serialised (owned): a parsed
  // JSON tree would take many times the bytes of its line.
  GVariant *args = nullptr;
  RecordedAnswer answer;
  bool answered = false;   // whether the recording has its answer
  int64_t latency_us = 0;  // from the call to its recorded answer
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

// One line of a recording as read_recording_lines hands it on: parsed once,
// its "kind" and "member" read once, the member found in the interface
// once, and checked once by the rules every reader of a recording shares:
// a line that one reader refuses, every reader refuses with the same words.
struct RecordingLine {
  int64_t number = 0;     // from 1, blank lines counted
  std::string_view text;  // without its line end
  bool complete = false;  // whether a line end followed it
  // Why the line cannot be read: longer than the limit of a line, no JSON
  // document (the parser's `problem`), or a JSON document that is no line
  // of a recording (`problem` says what is wrong: a time that is no
  // integer from 0, an unknown kind, an argument of the wrong type...).
  enum class Fault { None, TooLong, NotJson, Invalid } fault = Fault::None;
  std::string problem;
  // Below, set for a line without a fault (and `doc` also for an Invalid
  // one). The values of secret arguments are in `doc` as their length only
  // ("<redacted, N bytes>"), whatever the file holds.
  JsonValue doc;
  LineKind kind = LineKind::kCall;
  int64_t t_us = 0;
  const std::string *member = nullptr;  // the "member" string, else NULL
  // The member in qxcore_dbus_interface_info(): a method for a call and
  // each kind of answer, a signal for a signal; -1 when it names none.
  int method = -1;
  int signal = -1;
  // The argument tuple of a call of a method or of a signal of the
  // interface, given by name, of its declared type; NULL otherwise, and for
  // a phone-status payload too large to record (`payload_left_out`). The
  // line owns it until a reader takes it (take_args).
  GVariant *args = nullptr;
  bool payload_left_out = false;
  bool redacted = false;  // a secret argument was in the file in plain text

  RecordingLine() = default;
  RecordingLine(const RecordingLine &) = delete;
  RecordingLine &operator=(const RecordingLine &) = delete;
  ~RecordingLine() { clear_args(); }
  GVariant *take_args() {
    GVariant *a = args;
    args = nullptr;
    return a;
  }
  void clear_args() {
    if (args != nullptr) g_variant_unref(args);
    args = nullptr;
  }
};

// Called for every line that is not blank; false stops the reading.
using RecordingLineHandler = std::function<bool(RecordingLine &line)>;

struct LinesRead {
  enum class End { Done, Stopped, CannotOpen, CannotRead } end = End::Done;
  int64_t lines = 0;  // every line read, blank ones too
  int os_error = 0;   // errno, for CannotOpen
};

// Reads the recording at `path` line by line (only one line's text is held
// at a time), the open `file` of one (left open), or the text of one.
LinesRead read_recording_lines(const char *path, const RecordingLineHandler &each);
LinesRead read_recording_lines(FILE *file, const RecordingLineHandler &each);
LinesRead read_recording_lines(std::string_view text, const RecordingLineHandler &each);

// Reads the text of a recording. On failure returns false with `error`
// naming the line: "line N: what is wrong".
bool parse_recording(std::string_view text, Recording &out, std::string &error);

// Reads the recording at `path` line by line (only one line's text is held
// at a time); `error` as for parse_recording, or why the file cannot be
// read.
bool load_recording(const char *path, Recording &out, std::string &error);

// Whether some method of the interface has an argument named `name`.
bool is_argument_name(std::string_view name);

// The argument tuple described by `args` (of a method or signal) from the
// JSON object of a recording line's "args", serialised; NULL with
// `problem` saying which argument is wrong, or with `problem` empty for a
// phone-status payload that was too large to record.
GVariant *tuple_from_json(GDBusArgInfo *const *args, const JsonValue &json, std::string &problem);

// One argument that differs between a recorded call and the one made, with
// both values as JSON text (long ones cut).
struct FieldDiff {
  std::string name, recorded, made;
};

// The arguments of `method` that differ between the tuples `recorded` and
// `made` (both of its type), leaving out those named in `ignore`. A secret
// argument is compared by its length, as the recording has it.
std::vector<FieldDiff> diff_args(const GDBusMethodInfo *method, GVariant *recorded, GVariant *made,
                                 const std::vector<std::string> &ignore);

// {"name":value,...} of an argument tuple of `method`, long values cut.
std::string args_text(const GDBusMethodInfo *method, GVariant *tuple);

}  // namespace qxtools
