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
// runs and conversions once, for the colour and the plain line, so writing
// a line parses nothing. The bytes are LOG's, conversion for conversion.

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
  std::uint16_t begin = 0;  // in the compiled text
  std::uint16_t length = 0;
  Conversion conversion;
};

// How many pieces and literal bytes `format` gives.
struct Shape {
  std::size_t pieces = 1;  // the literal after the last conversion
  std::size_t length = 0;
  std::size_t arguments = 0;
};

constexpr Shape shape_of(const char *format, bool plain) {
  Shape shape;
  for (const char *p = format; *p != '\0';) {
    if (*p == '%') {
      Conversion c;
      p = parse_conversion(p + 1, c);
      ++shape.pieces;
      if (c.type != '%') ++shape.arguments;
    } else if (std::size_t skip = plain ? colour_escape(p) : 0) {
      p += skip;
    } else {
      ++shape.length, ++p;
    }
  }
  return shape;
}

template <Shape S>
struct Compiled {
  Piece pieces[S.pieces];
  char text[S.length + 1];
};

template <Shape S>
constexpr Compiled<S> compile(const char *format, bool plain) {
  Compiled<S> out{};
  std::size_t length = 0, count = 0;
  Piece piece;
  for (const char *p = format; *p != '\0';) {
    if (*p == '%') {
      p = parse_conversion(p + 1, piece.conversion);
      piece.length = std::uint16_t(length - piece.begin);
      out.pieces[count++] = piece;
      piece = Piece{};
      piece.begin = std::uint16_t(length);
    } else if (std::size_t skip = plain ? colour_escape(p) : 0) {
      p += skip;
    } else {
      out.text[length++] = *p++;
    }
  }
  piece.length = std::uint16_t(length - piece.begin);
  out.pieces[count] = piece;
  return out;
}

struct CompiledView {
  const Piece *pieces;
  std::size_t count;
  const char *text;
};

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

// Whether the arguments that are texts are those of the %s conversions.
constexpr bool texts_where_format_says(const char *format, const bool *is_text) {
  for (const char *p = format; *p != '\0';) {
    if (*p++ != '%') continue;
    Conversion c;
    p = parse_conversion(p, c);
    if (c.type != '%' && (c.type == 's') != *is_text++) return false;
  }
  return true;
}

// Writes one line of a compiled format by LOG's rules (level kLogLevel).
int write_compiled(const char *tag, const CompiledView &colour, const CompiledView &plain,
                   const Value *values);

template <Format F, typename... Args>
int trace(const char *tag, Args... args) {
  static_assert(log_format_supported(F.text), "a conversion LOG does not format");
  static constexpr Shape kColour = shape_of(F.text, false), kPlain = shape_of(F.text, true);
  static_assert(kColour.arguments == sizeof...(Args), "one argument per conversion");
  static constexpr bool kIsText[] = {std::is_convertible_v<Args, const char *>..., false};
  static_assert(texts_where_format_says(F.text, kIsText), "a text for each %s, else integers");
  static_assert(kColour.length < 0xFFFF, "a format of at most 64 KiB");
  static constexpr Compiled<kColour> colour = compile<kColour>(F.text, false);
  static constexpr Compiled<kPlain> plain = compile<kPlain>(F.text, true);
  const Value values[sizeof...(Args) + 1] = {value_of(args)...};
  return write_compiled(tag, {colour.pieces, kColour.pieces, colour.text},
                        {plain.pieces, kPlain.pieces, plain.text}, values);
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
