// The command language of qxcore-sim, one command per line:
//
//   emit SIGNAL ARGS      ARGS in GVariant text format, checked against the
//                         signal's signature: "(true, false, true, -1)" or
//                         the bare values "true, false, true, -1"
//   phone-status JSON     a list of entries, or {"header_value":N,"entries":[...]}
//   result METHOD CODE    kiv_result that METHOD answers from now on
//   sleep MS              pause the commands (calls are still answered)
//   wait METHOD [MS]      pause until a call of METHOD arrives (each call
//                         satisfies one wait), or at most MS milliseconds
//   echo TEXT             print TEXT on standard error (progress, sync)
//   quit                  answer what is pending and stop
//
// Blank lines and lines starting with '#' do nothing. parse_command is a
// pure function of the line and the static interface description, so it
// can be tested and fuzzed on its own.
#pragma once

#include <gio/gio.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "phone-status-layout.h"
#include "phone-status.h"
#include "printable-word.h"
#include "request-names.h"

namespace qxsim {

// Longest line the reader passes on; a longer one is reported and skipped.
inline constexpr size_t kMaxLineBytes = 1 << 20;
inline constexpr uint32_t kMaxSleepMs = 24u * 3600u * 1000u;
using qxtools::kMaxPhoneEntries;

struct Command {
  enum class Kind { Nothing, Emit, Result, Sleep, Wait, Echo, Quit };
  Kind kind = Kind::Nothing;
  int index = -1;            // Emit: signal index; Result, Wait: method index
  GVariant *args = nullptr;  // Emit: the argument tuple (owned, not floating)
  int32_t code = 0;          // Result
  uint32_t ms = 0;           // Sleep; Wait: timeout, 0 for none
  std::string text;          // Echo

  Command() = default;
  Command(const Command &) = delete;
  Command &operator=(const Command &) = delete;
  Command(Command &&other) noexcept { *this = std::move(other); }
  Command &operator=(Command &&other) noexcept;
  ~Command();
};

struct ParseResult {
  bool ok = false;
  Command command;    // when ok
  std::string word;   // the command word as written (for error lines)
  std::string error;  // when !ok: what was wrong and what was expected
};

ParseResult parse_command(std::string_view line);

using qxtools::build_phone_status_payload;

// Index of the signal named `name` in qxcore_dbus_interface_info(); -1 when
// there is none.
int find_signal(std::string_view name);
using qxtools::find_method;
// The argument tuple type of a signal, e.g. "(bbbi)".
std::string signature_of(const GDBusSignalInfo *signal);

using qxtools::printable_word;

}  // namespace qxsim
