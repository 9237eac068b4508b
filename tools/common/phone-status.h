// The phone-status payload from its JSON form: what qxcore-sim's
// phone-status command sends and what a recording's entries stand for.
#pragma once

#include <string>
#include <string_view>

namespace qxtools {

// Builds the phone-status payload from the JSON text of a phone-status
// command. Returns false with `error` set when the JSON does not describe
// valid entries.
bool build_phone_status_payload(std::string_view json, std::string &payload, std::string &error);

struct JsonValue;

// The same from the parsed JSON of the entries (a recording's, say).
bool build_phone_status_payload(const JsonValue &doc, std::string &payload, std::string &error);

}  // namespace qxtools
