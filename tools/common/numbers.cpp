#include "numbers.h"

#include <glib.h>

#include <string>

namespace qxtools {

namespace {

bool is_sign(char c) { return c == '+' || c == '-'; }

// The text as GLib reads it: NUL-terminated, with any 0x prefix after the
// sign taken off (GLib wants base 16 without it). False for an embedded
// NUL, which would end the number early, and for a sign after 0x.
bool prepare(std::string_view text, std::string &digits, guint &base) {
  if (text.find('\0') != std::string_view::npos) return false;
  digits.assign(text);
  base = 10;
  const size_t at = !digits.empty() && is_sign(digits[0]) ? 1 : 0;
  if (digits.size() - at > 2 && digits[at] == '0' && (digits[at + 1] | 0x20) == 'x') {
    digits.erase(at, 2);
    base = 16;
    if (is_sign(digits[at])) return false;
  }
  return true;
}

}  // namespace

bool parse_decimal(std::string_view text, int64_t min, int64_t max, int64_t &out) {
  if (text.empty() || text[0] == '+' || text.find('\0') != std::string_view::npos) return false;
  gint64 value;
  if (!g_ascii_string_to_signed(std::string(text).c_str(), 10, min, max, &value, nullptr))
    return false;
  out = value;
  return true;
}

bool parse_decimal(std::string_view text, uint64_t min, uint64_t max, uint64_t &out) {
  if (text.find('\0') != std::string_view::npos) return false;
  guint64 value;
  if (!g_ascii_string_to_unsigned(std::string(text).c_str(), 10, min, max, &value, nullptr))
    return false;
  out = value;
  return true;
}

bool parse_signed(std::string_view text, int64_t min, int64_t max, int64_t &out) {
  std::string digits;
  guint base;
  gint64 value;
  if (!prepare(text, digits, base) ||
      !g_ascii_string_to_signed(digits.c_str(), base, min, max, &value, nullptr))
    return false;
  out = value;
  return true;
}

bool parse_unsigned(std::string_view text, uint64_t min, uint64_t max, uint64_t &out) {
  // GLib takes no sign at all for an unsigned number; a '+' is allowed here.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (!text.empty() && is_sign(text[0])) return false;
  std::string digits;
  guint base;
  guint64 value;
  if (!prepare(text, digits, base) ||
      !g_ascii_string_to_unsigned(digits.c_str(), base, min, max, &value, nullptr))
    return false;
  out = value;
  return true;
}

}  // namespace qxtools
