// Fuzzes the reader of qxcore-cli record's recordings (what qxcore-sim
// --replay loads): arbitrary bytes as the text of a recording.
//
// Checks: a failure names its line; what is read is consistent (calls and
// signals in range, their argument tuples of the declared types, answers
// with D-Bus error names, times from 0, signals pointing back only at
// earlier calls and signals).
#include <glib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "qxcore-dbus.h"
#include "recording.h"

namespace {

void check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "check failed: %s\n", what);
    abort();
  }
}

template <typename Info>
int count(Info *const *items) {
  int n = 0;
  while (items != nullptr && items[n] != nullptr) ++n;
  return n;
}

std::string tuple_type(GDBusArgInfo *const *args) {
  std::string type = "(";
  for (int i = 0; args != nullptr && args[i] != nullptr; ++i) type += args[i]->signature;
  return type + ")";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  qxtools::Recording recording;
  std::string error;
  if (!qxtools::parse_recording(input, recording, error)) {
    check(!error.empty(), "failure without a reason");
    check(error.rfind("line ", 0) == 0 || error == "the recording is empty",
          "failure without its line");
    return 0;
  }
  for (const qxtools::RecordedCall &c : recording.calls) {
    check(c.method >= 0 && c.method < count(info->methods), "call: method out of range");
    check(c.t_us >= 0 && c.t_us <= recording.last_us, "call: time out of range");
    check(c.args != nullptr &&
              tuple_type(info->methods[c.method]->in_args) == g_variant_get_type_string(c.args),
          "call: arguments not of the method's type");
    check(!c.answer.error || g_dbus_is_interface_name(c.answer.error_name.c_str()),
          "answer: not a D-Bus error name");
    check(c.latency_us >= 0, "answer before its call");
  }
  for (size_t i = 0; i < recording.signals.size(); ++i) {
    const qxtools::RecordedSignal &s = recording.signals[i];
    check(s.signal >= 0 && s.signal < count(info->signals), "signal: out of range");
    check(s.args != nullptr &&
              tuple_type(info->signals[s.signal]->args) == g_variant_get_type_string(s.args),
          "signal: arguments not of the signal's type");
    check(s.after_call < static_cast<int>(recording.calls.size()), "signal: after a later call");
    check(s.after_signal < static_cast<int>(i), "signal: after a later signal");
  }
  return 0;
}
