// Fuzzes qxcore-sim's command input: arbitrary bytes go through the line
// splitter (fed in pieces, as reads deliver them) and every line through the
// command parser; the whole input is also parsed as one line (NULs and all)
// and as the JSON of a phone-status command.
//
// Checks: lines are never longer than the limit and never hold '\n'; a
// parsed command is consistent (an emitted argument tuple exists, is not
// floating and has exactly the signal's signature; method indexes are in
// range and a result goes to a method with kiv_result); a failure says why;
// the command word for messages is short and printable; a phone-status
// payload is exactly 12 + 1036 * entries bytes and its header says so.
#include <glib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "line-splitter.h"
#include "qxcore-dbus.h"
#include "sim-command.h"

namespace {

constexpr size_t kMaxLine = 4096;

void check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "check failed: %s\n", what);
    abort();
  }
}

int count(void *const *items) {
  int n = 0;
  while (items != nullptr && items[n] != nullptr) ++n;
  return n;
}

std::string signature(const GDBusSignalInfo *signal) {
  std::string sig = "(";
  for (int i = 0; signal->args != nullptr && signal->args[i] != nullptr; ++i)
    sig += signal->args[i]->signature;
  return sig + ")";
}

void check_printable(const std::string &word) {
  const std::string shown = qxsim::printable_word(word);
  check(shown.size() <= 40 * 4 + 3, "printable word too long");
  for (unsigned char c : shown) check(c >= 0x21 && c <= 0x7E, "printable word not printable");
}

void check_parse(std::string_view line) {
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  const int n_signals = count(reinterpret_cast<void *const *>(info->signals));
  const int n_methods = count(reinterpret_cast<void *const *>(info->methods));
  qxsim::ParseResult r = qxsim::parse_command(line);
  check_printable(r.word);
  if (!r.ok) {
    check(!r.error.empty(), "failure without a reason");
    check(r.command.args == nullptr, "failure with arguments");
    return;
  }
  using Kind = qxsim::Command::Kind;
  const qxsim::Command &c = r.command;
  switch (c.kind) {
    case Kind::Emit: {
      check(c.index >= 0 && c.index < n_signals, "emit: signal index out of range");
      check(c.args != nullptr, "emit without arguments");
      check(!g_variant_is_floating(c.args), "emit arguments floating");
      check(signature(info->signals[c.index]) == g_variant_get_type_string(c.args),
            "emit arguments of another type than the signal");
      break;
    }
    case Kind::Result: {
      check(c.index >= 0 && c.index < n_methods, "result: method index out of range");
      const GDBusMethodInfo *m = info->methods[c.index];
      check(m->out_args != nullptr && m->out_args[0] != nullptr, "result for a method without one");
      break;
    }
    case Kind::Wait:
      check(c.index >= 0 && c.index < n_methods, "wait: method index out of range");
      check(c.ms <= qxsim::kMaxSleepMs, "wait: timeout out of range");
      break;
    case Kind::Sleep: check(c.ms <= qxsim::kMaxSleepMs, "sleep out of range"); break;
    case Kind::Nothing:
    case Kind::Echo:
    case Kind::Quit: check(c.args == nullptr, "arguments on a command without any"); break;
  }
}

uint32_t be32(const std::string &p, size_t at) {
  auto b = [&](size_t i) { return uint32_t(static_cast<unsigned char>(p[at + i])); };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

void check_phone_status(std::string_view json) {
  std::string payload, error;
  if (!qxsim::build_phone_status_payload(json, payload, error)) {
    check(!error.empty(), "phone-status failure without a reason");
    return;
  }
  check(payload.size() >= 12, "payload shorter than its header");
  const uint32_t entries = be32(payload, 4);
  check(entries <= qxsim::kMaxPhoneEntries, "more entries than allowed");
  check(payload.size() == 12 + size_t(1036) * entries, "payload length differs from its entries");
  check(be32(payload, 0) == payload.size(), "total_length differs from the payload");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  // The first byte picks the size of the pieces the reader delivers.
  const size_t piece = size > 0 ? 1 + data[0] % 97 : 1;
  qxsim::LineSplitter splitter(kMaxLine);
  std::string line;
  auto drain = [&] {
    for (;;) {
      auto next = splitter.next(line);
      if (next == qxsim::LineSplitter::Next::None) return;
      if (next == qxsim::LineSplitter::Next::TooLong) continue;
      check(line.size() <= kMaxLine, "line longer than the limit");
      check(line.find('\n') == std::string::npos, "line holds a line end");
      check_parse(line);
    }
  };
  for (size_t at = 0; at < size; at += piece) {
    splitter.feed(input.data() + at, std::min(piece, size - at));
    drain();
  }
  splitter.finish();
  drain();
  check(splitter.finished(), "splitter not finished after the end of input");

  check_parse(input);
  check_phone_status(input);
  return 0;
}
