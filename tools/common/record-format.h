// The JSON form of the arguments of a com.halvern.QXCore.dbus message, as
// qxcore-cli record writes them and qxcore-sim --replay compares them:
// an object of the arguments by their interface names, values as
// qxcore-sim's call log writes them, the pairing secret replaced by its
// length and the phone-status payload decoded into its entries.
#pragma once

#include <gio/gio.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace qxtools {

// What a line of a recording stands for: its "kind". A stray answer came
// from another connection than the one the call went to.
enum class LineKind {
  kCall,
  kReply,
  kError,
  kStrayReply,
  kStrayError,
  kSignal,
  kOwnerChange,
  kOmitted,  // a message too large for a line: its size only
};

struct LineKindName {
  LineKind kind;
  const char *text;
};

// The "kind" text of each kind, in the order of LineKind.
inline constexpr LineKindName kLineKinds[] = {
    {LineKind::kCall, "call"},
    {LineKind::kReply, "reply"},
    {LineKind::kError, "error"},
    {LineKind::kStrayReply, "stray reply"},
    {LineKind::kStrayError, "stray error"},
    {LineKind::kSignal, "signal"},
    {LineKind::kOwnerChange, "owner change"},
    {LineKind::kOmitted, "omitted"},
};

constexpr const char *line_kind_text(LineKind kind) { return kLineKinds[int(kind)].text; }

// The kind whose text is `text`; false for none.
constexpr bool line_kind_of(std::string_view text, LineKind &kind) {
  for (const LineKindName &k : kLineKinds)
    if (text == k.text) {
      kind = k.kind;
      return true;
    }
  return false;
}

// An answer to a call: a reply or an error, genuine or stray.
constexpr bool is_answer(LineKind kind) {
  return kind == LineKind::kReply || kind == LineKind::kError || kind == LineKind::kStrayReply ||
         kind == LineKind::kStrayError;
}
constexpr bool is_error(LineKind kind) {
  return kind == LineKind::kError || kind == LineKind::kStrayError;
}
constexpr bool is_stray(LineKind kind) {
  return kind == LineKind::kStrayReply || kind == LineKind::kStrayError;
}
// The answer of `kind` as a stray one.
constexpr LineKind stray_of(LineKind kind) {
  return kind == LineKind::kError ? LineKind::kStrayError : LineKind::kStrayReply;
}

constexpr bool line_kinds_in_order() {
  int i = 0;
  for (const LineKindName &k : kLineKinds)
    if (int(k.kind) != i++) return false;
  return i == int(LineKind::kOmitted) + 1;
}
static_assert(line_kinds_in_order(), "kLineKinds has each LineKind, in its order");

// Largest phone-status payload whose bytes a recording keeps.
inline constexpr size_t kMaxRecordedPayload = 1 << 20;

// Longest line of a recording, for the recorder and the replayer alike: a
// D-Bus message is at most 128 MiB, and no value's JSON form takes more
// than 6 bytes per byte of the message, so every message fits.
inline constexpr size_t kMaxRecordingLine = size_t(1) << 30;

// Longest pause a replay keeps between two lines of a recording, and the
// longest latency it keeps for an answer (before --speed divides them, as
// qxcore-sim bounds a --delay): a longer one replays as this long, and the
// report says so. A recorded pause of years would otherwise stall the
// replay for as long.
inline constexpr int64_t kMaxReplayedGapUs = 60 * int64_t(1000000);

// Deepest nesting of a message's values that a recording writes as JSON
// values; the reader takes 16 levels, the line and the arguments take two.
inline constexpr int kMaxRecordedDepth = 12;

// How deeply the values of `value` nest (a basic value is 0).
int variant_depth(GVariant *value);

// Appends {"name":value,...} for `tuple` described by `args` (the in_args
// of a method, the args of a signal or the out_args of a reply; NULL for
// none). Returns false, appending nothing, when the tuple's type is not the
// one the arguments declare.
bool append_args_json(std::string &out, const char *member, GDBusArgInfo *const *args,
                      GVariant *tuple);

// Whether one of `args` (the arguments of `member`, NULL for none) is a
// secret that no output of the tools may show.
bool has_secret_argument(const char *member, GDBusArgInfo *const *args);

// Appends `tuple` as a JSON array of its values' types and sizes only
// ("<redacted, (si), 12 bytes>"): the form of a message of a member that
// has a secret argument when its body is not the declared one, so that
// no copy of the secret, whatever its type, is written.
void append_redacted_json(std::string &out, GVariant *tuple);

// Appends the phone-status payload `bytes` ("ay"): {"header_value":N,
// "entries":[...]} when the library would deliver it, plus "payload_hex"
// with the bytes themselves whenever the entries alone would not rebuild
// them exactly (a payload the library drops, a text that is not UTF-8,
// bytes after a text's end); "payload_bytes" alone for a payload larger
// than kMaxRecordedPayload.
void append_phone_status_json(std::string &out, GVariant *bytes);

}  // namespace qxtools
