// The JSON form of the arguments of a com.halvern.QXCore.dbus message, as
// qxcore-cli record writes them and qxcore-sim --replay compares them:
// an object of the arguments by their interface names, values as
// qxcore-sim's call log writes them, the pairing secret replaced by its
// length and the phone-status payload decoded into its entries.
#pragma once

#include <gio/gio.h>

#include <cstdint>
#include <string>

namespace qxtools {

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
