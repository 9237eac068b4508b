// Diagnostic log of the client code: LOG and the one line convention.
#pragma once

#include <glib.h>

#include <atomic>
#include <cstdint>

// Lines below this level (unsigned comparison) are suppressed.
inline constexpr uint32_t kLogLevel = 0x10000000u;

// Formats `format` (at most 4094 bytes of message, as vsnprintf into a
// 4096-byte buffer with a 4095 limit would cut it), puts
// "[tag][time:<s>:<ms, 5 digits>]" (CLOCK_MONOTONIC) in front unless `tag` is
// NULL, and writes the line to stdout with one fwrite.
//
// Each byte of a %s argument that is a C0 control (0x00-0x1F), DEL (0x7F) or
// part of invalid UTF-8 is written as \xHH (lower-case hex), and so is each
// byte of a well-formed character of the general categories Cc, Cf, Zl and
// Zp (C1 controls, bidi and zero-width format characters, line and paragraph
// separators), so text from the service or the host cannot forge lines,
// reorder what a reader sees or drive the terminal; all other bytes are
// written unchanged. A cut message ends on a whole character or escape.
// Only the conversions that log_format_supported accepts are formatted;
// formatting stops at any other.
//
// QXCORE_TRACE (read once, on the first line): "off" writes nothing, "plain"
// leaves out the format's colour escapes (ESC [ digits/; m), "glib" hands
// the message without colour escapes and without its final line feed to
// g_log_structured_array (domain "qxcore", level debug, the tag as field
// QXCORE_TAG) instead of writing it. Unset or empty, a non-empty NO_COLOR
// gives "plain".
// Returns 0 when suppressed, else the number of bytes written or handed to
// GLib (negative on an output error).
int LOG(uint32_t level, const char *tag, const char *format, ...) G_GNUC_PRINTF(3, 4);

// Log throttles of the two high-rate requests (kiv_report_location and
// kiv_report_gps_satellite): one trace line per kLogThrottlePeriod calls.
inline constexpr int32_t kLogThrottlePeriod = 50;
extern std::atomic<int32_t> report_location_count;
extern std::atomic<int32_t> report_gps_satellite_count;

// Steps a throttle counter; true on every kLogThrottlePeriod-th call, when
// the counter goes back to 0.
bool log_throttle_step(std::atomic<int32_t> &counter);

namespace qxlog {

// One printf conversion of the subset LOG formats.
struct Conversion {
  bool left = false;  // '-' flag
  bool zero = false;  // '0' flag
  unsigned width = 0;
  int longs = 0;      // 'l' count: 0, 1 or 2
  int shorts = 0;     // 'h' count: 0, 1 or 2
  bool size = false;  // 'z'
  char type = 0;      // d i u x X s %
};

// Parses the conversion whose text starts right after a '%'. Returns the
// character after it, or nullptr when it is outside the subset: flags '-'
// and '0', a decimal width and the lengths hh h l ll z for d i u x X; %s
// and %% bare.
constexpr const char *parse_conversion(const char *p, Conversion &c) {
  for (;; ++p) {
    if (*p == '-')
      c.left = true;
    else if (*p == '0')
      c.zero = true;
    else
      break;
  }
  for (; *p >= '0' && *p <= '9'; ++p) c.width = c.width * 10 + unsigned(*p - '0');
  for (; *p == 'l' && c.longs < 2; ++p) ++c.longs;
  for (; *p == 'h' && c.shorts < 2; ++p) ++c.shorts;
  if (*p == 'z') c.size = true, ++p;
  c.type = *p;
  const bool modified = c.left || c.zero || c.width || c.longs || c.shorts || c.size;
  const bool by_number = (c.longs != 0) + (c.shorts != 0) + c.size <= 1;
  switch (c.type) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X': return by_number ? p + 1 : nullptr;
    case 's':
    case '%': return modified ? nullptr : p + 1;
    default: return nullptr;
  }
}

// Every conversion of `format` is one LOG formats.
constexpr bool log_format_supported(const char *format) {
  while (*format != '\0') {
    if (*format++ != '%') continue;
    Conversion c;
    format = parse_conversion(format, c);
    if (format == nullptr) return false;
  }
  return true;
}

}  // namespace qxlog

// One trace line in the client's convention: blue "[function][line]", the
// message, a line feed, then the colour reset. `text` must be a literal; a
// conversion LOG does not format fails the build.
#define KIV_TRACE_FORMAT(text) "\033[0;34m[%s][%04d]" text "\n\033[0m"
#define KIV_TRACE(text, ...)                                                     \
  ([] { static_assert(qxlog::log_format_supported(KIV_TRACE_FORMAT(text))); }(), \
   LOG(kLogLevel, "QXCore", KIV_TRACE_FORMAT(text), __func__,                    \
       static_cast<int>(__LINE__) __VA_OPT__(, ) __VA_ARGS__))
