#include "log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/types.h>

#include "text-escape.h"

/**
 * SECTION:kiv-trace-lines
 * @title: Trace lines
 * @short_description: what the library writes to standard output
 *
 * Requests and event handlers write one trace line each to the process's
 * standard output (the same stdio stream as the host's printf, with its
 * buffering, so the order with the host's own output is kept; nothing is
 * flushed), for example
 * `[QXCore][time:12:00056]\e[0;34m[kiv_set_navi_focus][0042]kiv_set_navi_focus  2 \n\e[0m`:
 * the tag, the monotonic time in seconds and milliseconds, then in blue the
 * function, the source line and the message. Each line is written whole with
 * one write, so lines of different threads never mix.
 *
 * Texts in a line (a Bluetooth address, a caller number, a pairing request's
 * phone address from the service) are written byte for byte, except that
 * each byte that is a C0 control character (0x00 to 0x1F), DEL (0x7F) or
 * part of a sequence that is not well-formed UTF-8 is written as `\xHH`
 * (backslash, x, two lower-case hex digits), and so is each byte of a
 * character of the Unicode general categories Cc (C1 controls), Zl, Zp
 * (line and paragraph separators) and Cf (bidi and zero-width format
 * characters): `AA\nBB` shows as `AA\x0aBB`, an escape character as
 * `\x1b`, U+202E as `\xe2\x80\xae`. A text can therefore neither end a
 * line, reorder what a reader sees nor send escape sequences to a terminal.
 * All other valid UTF-8 and a backslash are written unchanged; a message cut
 * at its 4094-byte limit ends on a whole character or escape. Only the trace
 * shows the escaped form: requests send and callbacks receive the text
 * unchanged.
 *
 * The environment variable `QXCORE_TRACE`, read once when the library writes
 * its first line, changes the output: `off` writes no trace lines, `plain`
 * writes them without the colour escapes (`\e[0;34m`, `\e[0m`), `glib`
 * hands each message, without colour escapes, time stamp and final line
 * feed, to g_log_structured_array() at %G_LOG_LEVEL_DEBUG in the log domain
 * `qxcore`, with the tag in the field `QXCORE_TAG`, and writes nothing on
 * standard output; GLib's writer (or the host's, from
 * g_log_set_writer_func()) decides where it goes: with GLib's default
 * writer, `G_MESSAGES_DEBUG=qxcore` (or `all`) shows the lines, and under
 * systemd they reach the journal with their fields. Unset or empty, the
 * lines are as shown above, without the colour escapes when the variable
 * `NO_COLOR` is set and not empty; any other value writes them as shown
 * above.
 */

std::atomic<int32_t> report_location_count{0};
std::atomic<int32_t> report_gps_satellite_count{0};

bool log_throttle_step(std::atomic<int32_t> &counter) {
  int32_t current = counter.load(std::memory_order_relaxed);
  int32_t next;
  do {
    next = current + 1 >= kLogThrottlePeriod ? 0 : current + 1;
  } while (!counter.compare_exchange_weak(current, next, std::memory_order_relaxed));
  return next == 0;
}

namespace {

constexpr size_t kMessageLimit = 4094;  // what vsnprintf with a 4095 limit keeps
// Room for "[tag][time:<s>:<ms>]" with a short tag; a longer prefix spills.
constexpr size_t kPrefixRoom = 128;
constexpr long kNanosPerMilli = 1000000;
constexpr size_t kEscapeLength = 4;  // \xHH

enum class TraceMode : gsize { kColour = 1, kPlain, kOff, kGlib };

// QXCORE_TRACE set and not empty decides; otherwise a non-empty NO_COLOR
// (the common convention of terminal programs) asks for plain lines.
TraceMode mode_from(const char *trace, const char *no_colour) {
  if (trace == nullptr || trace[0] == '\0')
    return no_colour != nullptr && no_colour[0] != '\0' ? TraceMode::kPlain : TraceMode::kColour;
  if (strcmp(trace, "off") == 0) return TraceMode::kOff;
  if (strcmp(trace, "plain") == 0) return TraceMode::kPlain;
  if (strcmp(trace, "glib") == 0) return TraceMode::kGlib;
  return TraceMode::kColour;
}

TraceMode trace_mode() {
  static gsize mode = 0;
  if (g_once_init_enter(&mode))
    g_once_init_leave(&mode, gsize(mode_from(getenv("QXCORE_TRACE"), getenv("NO_COLOR"))));
  return TraceMode(mode);
}

// The line under construction: a stack buffer written to stdout with one
// fwrite. Only a prefix longer than kPrefixRoom (a long tag) makes it spill
// early; stdout is then held locked so the line still goes out whole.
class Line {
 public:
  ~Line() {
    if (locked_) funlockfile(stdout);
  }

  // From here on, bytes count against the message limit.
  void start_message() { room_ = kMessageLimit; }
  bool full() const { return room_ == 0; }

  void put(char c) {
    if (room_ == 0) return;
    --room_;
    if (length_ == kCapacity) spill();
    buffer_[length_++] = c;
  }
  void put(const char *text, size_t n) {
    if (n > room_) n = room_;
    room_ -= n;
    if (n <= kCapacity - length_) {  // the usual case: it fits
      memcpy(buffer_ + length_, text, n);
      length_ += n;
      return;
    }
    while (n > 0) {
      if (length_ == kCapacity) spill();
      const size_t chunk = n < kCapacity - length_ ? n : kCapacity - length_;
      memcpy(buffer_ + length_, text, chunk);
      length_ += chunk;
      text += chunk;
      n -= chunk;
    }
  }
  void put(const char *text) { put(text, strlen(text)); }

  // \xHH, whole or not at all: a cut message never ends in half an escape.
  void put_escaped(unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    if (room_ < kEscapeLength) {
      room_ = 0;
      return;
    }
    const char escape[kEscapeLength] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    put(escape, kEscapeLength);
  }

  // A character of `n` bytes, whole or not at all: a cut message never ends
  // inside a character.
  void put_character(const unsigned char *s, size_t n) {
    if (n > room_) {
      room_ = 0;
      return;
    }
    put(reinterpret_cast<const char *>(s), n);
  }

  // Every byte of a character as \xHH, all of them or none.
  void put_escaped_character(const unsigned char *s, size_t n) {
    if (n * kEscapeLength > room_) {
      room_ = 0;
      return;
    }
    for (size_t i = 0; i < n; ++i) put_escaped(s[i]);
  }

  void put_argument(const char *text) {
    if (text == nullptr) text = "(null)";  // as glibc's printf
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    while (*s != '\0' && !full()) {
      const qxtext::Piece piece = qxtext::next_piece(s);
      switch (piece.kind) {
        case qxtext::Piece::kRun: put(reinterpret_cast<const char *>(s), piece.length); break;
        case qxtext::Piece::kEscapedByte: put_escaped(*s); break;
        case qxtext::Piece::kCharacter: put_character(s, piece.length); break;
        case qxtext::Piece::kEscapedCharacter: put_escaped_character(s, piece.length); break;
      }
      s += piece.length;
    }
  }

  void put_number(unsigned long long magnitude, bool negative, const qxlog::Conversion &c) {
    const bool hex = c.type == 'x' || c.type == 'X';
    size_t n = 1;  // digits: shifts, and 32-bit divisions where they do (no library call on ARM)
    if (hex) {
      for (unsigned long long rest = magnitude >> 4; rest != 0; rest >>= 4) ++n;
    } else {
      unsigned long long rest = magnitude;
      for (; rest > UINT32_MAX; rest /= 10) ++n;
      for (uint32_t small = uint32_t(rest); small >= 10; small /= 10) ++n;
    }
    const size_t used = n + negative;
    const size_t pad = c.width > used ? c.width - used : 0;
    const bool zeros = c.zero && !c.left;
    const bool fits = used + pad <= room_ && used + pad <= kCapacity - length_;
    // The usual case: the whole field fits and is written in place;
    // otherwise the digits go through a buffer and byte by byte.
    char digits[24];
    char *out = fits ? buffer_ + length_ : digits;
    if (fits) {
      if (!zeros && !c.left) out = fill(out, ' ', pad);
      if (negative) *out++ = '-';
      if (zeros) out = fill(out, '0', pad);
    }
    char *end = out + n;
    if (hex) {
      const char *symbols = c.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
      do *--end = symbols[magnitude & 0xF];
      while ((magnitude >>= 4) != 0);
    } else if (magnitude <= UINT32_MAX) {  // 32-bit division: no library call on ARM
      uint32_t small = uint32_t(magnitude);
      do *--end = char('0' + small % 10);
      while ((small /= 10) != 0);
    } else {
      do *--end = char('0' + magnitude % 10);
      while ((magnitude /= 10) != 0);
    }
    if (!fits) {
      put_field(digits, n, negative, pad, c);
      return;
    }
    if (c.left) fill(out + n, ' ', pad);
    length_ += used + pad;
    room_ -= used + pad;
  }

  // Writes the line; the total written, or -1 on an output error.
  int finish() {
    const size_t written = fwrite(buffer_, 1, length_, stdout);
    if (written != length_) return -1;
    return int(spilled_ + written);
  }

  // Hands the message (no prefix was put, so nothing has spilled) to GLib's
  // structured logging, without its final line feed; the tag as a field.
  int finish_structured(const char *tag) {
    if (length_ > 0 && buffer_[length_ - 1] == '\n') --length_;
    buffer_[length_] = '\0';
    const GLogField fields[] = {
        {"GLIB_DOMAIN", "qxcore", -1},
        {"PRIORITY", "7", -1},  // debug, as G_LOG_LEVEL_DEBUG
        {"MESSAGE", buffer_, -1},
        {"QXCORE_TAG", tag, -1},
    };
    g_log_structured_array(G_LOG_LEVEL_DEBUG, fields, tag != nullptr ? 4 : 3);
    return int(length_);
  }

 private:
  // A number field that does not fit whole: byte by byte, so the limit and
  // a spill apply as to any text.
  [[gnu::noinline, gnu::cold]] void put_field(const char *digits, size_t n, bool negative,
                                              size_t pad, const qxlog::Conversion &c) {
    const bool zeros = c.zero && !c.left;
    if (!zeros && !c.left)
      for (size_t i = 0; i < pad; ++i) put(' ');
    if (negative) put('-');
    if (zeros)
      for (size_t i = 0; i < pad; ++i) put('0');
    put(digits, n);
    if (c.left)
      for (size_t i = 0; i < pad; ++i) put(' ');
  }

  static char *fill(char *out, char c, size_t n) {
    for (size_t i = 0; i < n; ++i) *out++ = c;
    return out;
  }

  void spill() {
    if (!locked_) flockfile(stdout);
    locked_ = true;
    spilled_ += fwrite(buffer_, 1, length_, stdout);
    length_ = 0;
  }

  static constexpr size_t kCapacity = kPrefixRoom + kMessageLimit;
  char buffer_[kCapacity + 1];  // one more for the NUL of a structured message
  size_t length_ = 0;
  size_t room_ = size_t(-1);  // unlimited while the prefix is written
  size_t spilled_ = 0;
  bool locked_ = false;
};

void put_prefix(Line &line, const char *tag) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const qxlog::Conversion millis{.zero = true, .width = 5, .type = 'u'};
  line.put('[');
  line.put(tag);
  line.put("][time:");
  // time_t and long differ in width between targets (32-bit ARM with 64-bit
  // time_t); the seconds are written as the unsigned long they were.
  line.put_number(static_cast<unsigned long>(now.tv_sec), false, qxlog::Conversion{.type = 'u'});
  line.put(':');
  line.put_number(static_cast<unsigned long>(now.tv_nsec / kNanosPerMilli), false, millis);
  line.put(']');
}

// An integer argument narrowed to the type its conversion names, as
// va_arg and printf read it, then written.
void put_integer(Line &line, const qxlog::Conversion &c, unsigned long long bits) {
  if (c.type == 'd' || c.type == 'i') {
    long long value;
    if (c.longs == 2)
      value = static_cast<long long>(bits);
    else if (c.longs == 1)
      value = static_cast<long>(bits);
    else if (c.size)
      value = static_cast<ssize_t>(bits);
    else if (c.shorts == 2)
      value = static_cast<signed char>(bits);
    else if (c.shorts == 1)
      value = static_cast<short>(bits);
    else
      value = static_cast<int>(bits);
    const bool negative = value < 0;
    // The magnitude in unsigned arithmetic, also for the most negative value.
    const unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value);
    line.put_number(magnitude, negative, c);
    return;
  }
  unsigned long long value;
  if (c.longs == 2)
    value = bits;
  else if (c.longs == 1)
    value = static_cast<unsigned long>(bits);
  else if (c.size)
    value = static_cast<size_t>(bits);
  else if (c.shorts == 2)
    value = static_cast<unsigned char>(bits);
  else if (c.shorts == 1)
    value = static_cast<unsigned short>(bits);
  else
    value = static_cast<unsigned>(bits);
  line.put_number(value, false, c);
}

// The integer argument of `c` from a va_list, read as the type it was
// passed as (int for the shorter ones, which are promoted).
unsigned long long integer_argument(const qxlog::Conversion &c, va_list &args) {
  if (c.type == 'd' || c.type == 'i') {
    if (c.longs == 2) return static_cast<unsigned long long>(va_arg(args, long long));
    if (c.longs == 1) return static_cast<unsigned long long>(va_arg(args, long));
    if (c.size) return static_cast<unsigned long long>(va_arg(args, ssize_t));
    return static_cast<unsigned long long>(va_arg(args, int));
  }
  if (c.longs == 2) return va_arg(args, unsigned long long);
  if (c.longs == 1) return va_arg(args, unsigned long);
  if (c.size) return va_arg(args, size_t);
  return va_arg(args, unsigned);
}

// A literal run of a format (NUL-terminated at `text + n` or later); plain
// lines leave its colour escapes out.
void put_literal(Line &line, const char *text, size_t n, bool plain) {
  if (!plain) {
    line.put(text, n);
    return;
  }
  const char *end = text + n;
  while (text < end) {
    const char *run = static_cast<const char *>(memchr(text, '\033', size_t(end - text)));
    if (run == nullptr) run = end;
    line.put(text, size_t(run - text));
    text = run;
    if (text == end) break;
    const size_t skip = qxlog::colour_escape(text);
    if (skip != 0 && skip <= size_t(end - text)) {
      text += skip;
    } else {
      line.put(*text++);
    }
  }
}

void put_message(Line &line, const char *format, bool plain, va_list &args) {
  line.start_message();
  const char *p = format;
  while (*p != '\0' && !line.full()) {
    if (*p != '%') {
      // The literal text up to the next conversion.
      const char *end = strchrnul(p, '%');
      put_literal(line, p, size_t(end - p), plain);
      p = end;
      continue;
    }
    qxlog::Conversion c;
    const size_t n = qxlog::parse_conversion(p + 1, c);
    if (n == 0) return;  // the argument's type is unknown: stop here
    p += 1 + n;
    switch (c.type) {
      case '%': line.put('%'); break;
      case 's': line.put_argument(va_arg(args, const char *)); break;
      default: put_integer(line, c, integer_argument(c, args)); break;
    }
  }
}

}  // namespace

int qxlog::write_compiled(const char *tag, const Piece *pieces, size_t count, const char *text,
                          const Value *values) {
  const TraceMode mode = trace_mode();
  if (mode == TraceMode::kOff) return 0;

  Line line;
  const bool structured = mode == TraceMode::kGlib;
  if (tag != nullptr && !structured) put_prefix(line, tag);
  line.start_message();
  for (size_t i = 0; i < count && !line.full(); ++i) {
    const Piece &piece = pieces[i];
    put_literal(line, text + piece.begin, piece.length, mode != TraceMode::kColour);
    switch (piece.conversion.type) {
      case 0: break;
      case '%': line.put('%'); break;
      case 's': line.put_argument((values++)->text); break;
      default: put_integer(line, piece.conversion, (values++)->bits); break;
    }
  }
  return structured ? line.finish_structured(tag) : line.finish();
}

int LOG(uint32_t level, const char *tag, const char *format, ...) {
  if (level < kLogLevel) return 0;
  const TraceMode mode = trace_mode();
  if (mode == TraceMode::kOff) return 0;

  Line line;
  const bool structured = mode == TraceMode::kGlib;
  if (tag != nullptr && !structured) put_prefix(line, tag);
  va_list args;
  va_start(args, format);
  put_message(line, format, mode != TraceMode::kColour, args);
  va_end(args);
  return structured ? line.finish_structured(tag) : line.finish();
}
