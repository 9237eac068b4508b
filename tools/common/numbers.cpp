#include "numbers.h"

#include <glib.h>

#include <string>
#include <type_traits>

namespace qxtools {

namespace {

bool is_sign(char c) { return c == '+' || c == '-'; }

// The text as GLib reads it: NUL-terminated and, when `hex` allows it, with
// a 0x prefix after the sign taken off (GLib wants base 16 without it).
// False for an embedded NUL, which would end the number early, and for a
// sign after 0x.
bool prepare(std::string_view text, bool hex, std::string &digits, guint &base) {
  if (text.find('\0') != std::string_view::npos) return false;
  digits.assign(text);
  base = 10;
  const size_t at = !digits.empty() && is_sign(digits[0]) ? 1 : 0;
  if (hex && digits.size() - at > 2 && digits[at] == '0' && (digits[at + 1] | 0x20) == 'x') {
    digits.erase(at, 2);
    base = 16;
    if (is_sign(digits[at])) return false;
  }
  return true;
}

// GLib's strict conversion of the whole text; `out` is set only on success.
template <typename T>
bool convert(std::string_view text, bool hex, T min, T max, T &out) {
  std::string digits;
  guint base;
  if (!prepare(text, hex, digits, base)) return false;
  if constexpr (std::is_signed_v<T>) {
    gint64 value;
    if (!g_ascii_string_to_signed(digits.c_str(), base, min, max, &value, nullptr)) return false;
    out = value;
  } else {
    guint64 value;
    if (!g_ascii_string_to_unsigned(digits.c_str(), base, min, max, &value, nullptr)) return false;
    out = value;
  }
  return true;
}

}  // namespace

bool parse_decimal(std::string_view text, int64_t min, int64_t max, int64_t &out) {
  // GLib would take a '+'.
  return !text.empty() && text[0] != '+' && convert(text, false, min, max, out);
}

bool parse_decimal(std::string_view text, uint64_t min, uint64_t max, uint64_t &out) {
  return convert(text, false, min, max, out);
}

bool parse_signed(std::string_view text, int64_t min, int64_t max, int64_t &out) {
  return convert(text, true, min, max, out);
}

bool parse_unsigned(std::string_view text, uint64_t min, uint64_t max, uint64_t &out) {
  // GLib takes no sign at all for an unsigned number; one '+' is allowed here.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  return !(!text.empty() && is_sign(text[0])) && convert(text, true, min, max, out);
}

}  // namespace qxtools
