// Diagnostic log of the client code: LOG and the one line convention.
#pragma once

#include <glib.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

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
  bool left = false;        // '-' flag
  bool zero = false;        // '0' flag
  std::uint16_t width = 0;  // saturated: any width past the message limit pads alike
  std::uint8_t longs = 0;   // 'l' count: 0, 1 or 2
  std::uint8_t shorts = 0;  // 'h' count: 0, 1 or 2
  bool size = false;        // 'z'
  char type = 0;            // d i u x X s %
};

// Parses the conversion whose text starts right after a '%'. Returns the
// length of that text, or 0 when it is outside the subset: flags '-' and
// '0', a decimal width and the lengths hh h l ll z for d i u x X; %s and %%
// bare. (A length, not a pointer: constant evaluation under the sanitizers
// cannot compare a pointer into a template argument with nullptr.)
constexpr std::size_t parse_conversion(const char *start, Conversion &c) {
  const char *p = start;
  for (;; ++p) {
    if (*p == '-')
      c.left = true;
    else if (*p == '0')
      c.zero = true;
    else
      break;
  }
  for (unsigned width = 0; *p >= '0' && *p <= '9'; ++p) {
    width = width * 10 + unsigned(*p - '0');
    if (width > 0xFFFF) width = 0xFFFF;
    c.width = std::uint16_t(width);
  }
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
    case 'X': return by_number ? std::size_t(p + 1 - start) : 0;
    case 's':
    case '%': return modified ? 0 : std::size_t(p + 1 - start);
    default: return 0;
  }
}

// Every conversion of `format` is one LOG formats.
constexpr bool log_format_supported(const char *format) {
  while (*format != '\0') {
    if (*format++ != '%') continue;
    Conversion c;
    const std::size_t n = parse_conversion(format, c);
    if (n == 0) return false;
    format += n;
  }
  return true;
}

// ESC [ digits-and-semicolons m at `p`: its length, else 0. Plain lines
// leave these colour escapes of a format out.
constexpr std::size_t colour_escape(const char *p) {
  if (p[0] != '\033' || p[1] != '[') return 0;
  std::size_t n = 2;
  while ((p[n] >= '0' && p[n] <= '9') || p[n] == ';') ++n;
  return p[n] == 'm' ? n + 1 : 0;
}

// ---- Formats known at compile time ----
// A trace line's format is a literal: the compiler cuts it into literal
// runs and conversions once, so writing a line parses nothing. The bytes
// are LOG's, conversion for conversion.

// A format literal as a template argument.
template <std::size_t N>
struct Format {
  char text[N] = {};
  consteval Format(const char (&literal)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = literal[i];
  }
};

// A literal run of a compiled format, then one conversion (type 0: none).
struct Piece {
  std::uint16_t begin = 0;  // in the compiled text, where each run ends in a NUL
  std::uint16_t length = 0;
  Conversion conversion;
};

// How many pieces and text bytes (runs and their NULs) a format gives.
struct Shape {
  std::size_t pieces = 1;  // the run after the last conversion
  std::size_t length = 1;
  std::size_t arguments = 0;
};

constexpr Shape shape_of(const char *format) {
  Shape shape;
  for (const char *p = format; *p != '\0';) {
    if (*p == '%') {
      Conversion c;
      p += 1 + parse_conversion(p + 1, c);
      ++shape.pieces, ++shape.length;
      if (c.type != '%') ++shape.arguments;
    } else {
      ++shape.length, ++p;
    }
  }
  return shape;
}

template <Shape S>
struct Compiled {
  Piece pieces[S.pieces];
  char text[S.length];
};

template <Shape S>
constexpr Compiled<S> compile(const char *format) {
  Compiled<S> out{};
  std::size_t length = 0, count = 0;
  Piece piece;
  for (const char *p = format; *p != '\0';) {
    if (*p == '%') {
      p += 1 + parse_conversion(p + 1, piece.conversion);
      piece.length = std::uint16_t(length - piece.begin);
      out.pieces[count++] = piece;
      out.text[length++] = '\0';
      piece = Piece{};
      piece.begin = std::uint16_t(length);
    } else {
      out.text[length++] = *p++;
    }
  }
  piece.length = std::uint16_t(length - piece.begin);
  out.pieces[count] = piece;
  return out;
}

// Whether the arguments that are texts are those of the %s conversions.
constexpr bool texts_where_format_says(const char *format, const bool *is_text) {
  for (const char *p = format; *p != '\0';) {
    if (*p++ != '%') continue;
    Conversion c;
    p += parse_conversion(p, c);
    if (c.type != '%' && (c.type == 's') != *is_text++) return false;
  }
  return true;
}

// An argument as LOG reads it: an integer widened from its own type (the
// conversion narrows it again, as va_arg and printf do), or a text.
struct Value {
  unsigned long long bits = 0;
  const char *text = nullptr;
};
inline Value value_of(const char *text) { return {0, text}; }
template <typename T>
requires std::is_integral_v<T> || std::is_enum_v<T> Value value_of(T v) {
  using Wide = std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>;
  return {static_cast<unsigned long long>(static_cast<Wide>(v)), nullptr};
}

// Writes one line of a compiled format by LOG's rules (level kLogLevel).
int write_compiled(const char *tag, const Piece *pieces, std::size_t count, const char *text,
                   const Value *values);

template <Format F, typename... Args>
int trace(const char *tag, Args... args) {
  static_assert(log_format_supported(F.text), "a conversion LOG does not format");
  static constexpr Shape kShape = shape_of(F.text);
  static_assert(kShape.arguments == sizeof...(Args), "one argument per conversion");
  static constexpr bool kIsText[] = {std::is_convertible_v<Args, const char *>..., false};
  static_assert(texts_where_format_says(F.text, kIsText), "a text for each %s, else integers");
  static_assert(kShape.length < 0xFFFF, "a format of at most 64 KiB");
  static constexpr Compiled<kShape> kCompiled = compile<kShape>(F.text);
  const Value values[sizeof...(Args) + 1] = {value_of(args)...};
  return write_compiled(tag, kCompiled.pieces, kShape.pieces, kCompiled.text, values);
}

// Never called: lets the compiler check a trace line's arguments against
// its format as it checks printf's.
inline int check_format(const char *, ...) G_GNUC_PRINTF(1, 2);
inline int check_format(const char *, ...) { return 0; }

}  // namespace qxlog

// One trace line in the client's convention: blue "[function][line]", the
// message, a line feed, then the colour reset. `text` must be a literal; a
// conversion LOG does not format fails the build.
#define KIV_TRACE_FORMAT(text) "\033[0;34m[%s][%04d]" text "\n\033[0m"
#define KIV_TRACE(text, ...)                                                          \
  (false ? qxlog::check_format(KIV_TRACE_FORMAT(text), __func__,                      \
                               static_cast<int>(__LINE__) __VA_OPT__(, ) __VA_ARGS__) \
         : qxlog::trace<KIV_TRACE_FORMAT(text)>(                                      \
               "QXCore", __func__, static_cast<int>(__LINE__) __VA_OPT__(, ) __VA_ARGS__))
