// The JSON form of the arguments of a com.halvern.QXCore.dbus message, as
// qxcore-cli record writes them and qxcore-sim --replay compares them:
// an object of the arguments by their interface names, values as
// qxcore-sim's call log writes them, the pairing secret replaced by its
// length and the phone-status payload decoded into its entries.
#pragma once

#include <gio/gio.h>

#include <string>

namespace qxtools {

// Largest phone-status payload whose bytes a recording keeps.
inline constexpr size_t kMaxRecordedPayload = 1 << 20;

// Appends {"name":value,...} for `tuple` described by `args` (the in_args
// of a method, the args of a signal or the out_args of a reply; NULL for
// none). Returns false, appending nothing, when the tuple's type is not the
// one the arguments declare.
bool append_args_json(std::string &out, const char *member, GDBusArgInfo *const *args,
                      GVariant *tuple);

// Appends the phone-status payload `bytes` ("ay"): {"header_value":N,
// "entries":[...]} when the library would deliver it, plus "payload_hex"
// with the bytes themselves whenever the entries alone would not rebuild
// them exactly (a payload the library drops, a text that is not UTF-8,
// bytes after a text's end); "payload_bytes" alone for a payload larger
// than kMaxRecordedPayload.
void append_phone_status_json(std::string &out, GVariant *bytes);

}  // namespace qxtools
