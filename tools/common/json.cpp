/*
 * Writes JSON text and reads it back strictly. The writers append to a string owned by the caller,
 * so nested values build up in one buffer, and strings go through json_append_string, which makes
 * valid UTF-8 of whatever bytes it gets. Reading starts in json_parse, which checks the whole text
 * as UTF-8 and then runs a recursive-descent Parser over it; its methods share one position and
 * the first error. Integers beyond int64_t and numbers with a fraction or exponent are accepted
 * but marked, not rounded, and json_append_value turns the parsed tree back into compact text.
 */
#include "json.h"

#include <cinttypes>
#include <cstdio>

namespace qxtools {

namespace {

// Length of the valid UTF-8 sequence at s[0..n), or 0 when it is invalid.
size_t utf8_sequence_length(const unsigned char *s, size_t n) {
  // The first byte gives the length; 0x80 to 0xC1 and 0xF5 upwards cannot start a valid sequence.
  // Reads s[0] unchecked, so n must be at least 1.
  size_t len;
  if (s[0] >= 0xC2 && s[0] <= 0xDF)
    len = 2;
  else if (s[0] >= 0xE0 && s[0] <= 0xEF)
    len = 3;
  else if (s[0] >= 0xF0 && s[0] <= 0xF4)
    len = 4;
  else
    return 0;
  // Checked before validating, so that a sequence cut off at the end is not read past the buffer:
  // 0xE2 0x86 alone needs three bytes and gives 0.
  if (n < len) return 0;
  return g_utf8_validate_len(reinterpret_cast<const gchar *>(s), len, nullptr) ? len : 0;
}

// Escapes one ASCII byte; json_append_string handles bytes from 0x80 up itself.
void append_escaped_byte(std::string &out, unsigned char c) {
  switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\b': out += "\\b"; break;
    case '\f': out += "\\f"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default:
      if (c < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        out += buf;
      } else {
        out += static_cast<char>(c);
      }
  }
}

}  // namespace

void json_append_string(std::string &out, std::string_view s) {
  out += '"';
  const auto *p = reinterpret_cast<const unsigned char *>(s.data());
  size_t n = s.size();
  for (size_t i = 0; i < n;) {
    if (p[i] < 0x80) {
      append_escaped_byte(out, p[i]);
      ++i;
      continue;
    }
    size_t len = utf8_sequence_length(p + i, n - i);
    // Skips just one byte, then tries again at the next, so valid text after a broken sequence
    // survives: 0xE2 0x86 0x41 becomes two replacement characters and "A".
    if (len == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not UTF-8
      ++i;
    } else {
      out.append(reinterpret_cast<const char *>(p + i), len);
      i += len;
    }
  }
  out += '"';
}

// A null pointer becomes a bare null, which keeps it apart from the empty string "".
void json_append_cstring(std::string &out, const char *s) {
  if (s == nullptr)
    out += "null";
  else
    json_append_string(out, s);
}

// The D-Bus type is lost in the output: integers of every width become plain digits, and a variant
// is written as the value inside it.
void json_append_variant(std::string &out, GVariant *value) {
  char buf[32];
  switch (g_variant_classify(value)) {
    case G_VARIANT_CLASS_BOOLEAN: out += g_variant_get_boolean(value) ? "true" : "false"; return;
    case G_VARIANT_CLASS_BYTE: out += std::to_string(g_variant_get_byte(value)); return;
    case G_VARIANT_CLASS_INT16: out += std::to_string(g_variant_get_int16(value)); return;
    case G_VARIANT_CLASS_UINT16: out += std::to_string(g_variant_get_uint16(value)); return;
    case G_VARIANT_CLASS_INT32: out += std::to_string(g_variant_get_int32(value)); return;
    case G_VARIANT_CLASS_UINT32: out += std::to_string(g_variant_get_uint32(value)); return;
    case G_VARIANT_CLASS_INT64: out += std::to_string(g_variant_get_int64(value)); return;
    case G_VARIANT_CLASS_UINT64: out += std::to_string(g_variant_get_uint64(value)); return;
    case G_VARIANT_CLASS_HANDLE: out += std::to_string(g_variant_get_handle(value)); return;
    case G_VARIANT_CLASS_DOUBLE:
      std::snprintf(buf, sizeof buf, "%.17g", g_variant_get_double(value));
      out += buf;
      return;
    case G_VARIANT_CLASS_STRING:
    case G_VARIANT_CLASS_OBJECT_PATH:
    case G_VARIANT_CLASS_SIGNATURE: {
      gsize len = 0;
      const gchar *s = g_variant_get_string(value, &len);
      json_append_string(out, std::string_view(s, len));
      return;
    }
    case G_VARIANT_CLASS_VARIANT: {
      // g_variant_get_variant returns a reference of its own, which has to be released after use;
      // the same holds for the children below.
      GVariant *inner = g_variant_get_variant(value);
      json_append_variant(out, inner);
      g_variant_unref(inner);
      return;
    }
    case G_VARIANT_CLASS_MAYBE:
    case G_VARIANT_CLASS_ARRAY:
    case G_VARIANT_CLASS_TUPLE:
    case G_VARIANT_CLASS_DICT_ENTRY: {
      // Containers of each kind become arrays, dictionaries included: an a{si} holding "a" and 1
      // is written as [["a",1]]. A maybe gives [] when empty and one element otherwise.
      out += '[';
      gsize n = g_variant_n_children(value);
      for (gsize i = 0; i < n; ++i) {
        if (i > 0) out += ',';
        GVariant *child = g_variant_get_child_value(value, i);
        json_append_variant(out, child);
        g_variant_unref(child);
      }
      out += ']';
      return;
    }
  }
  out += "null";
}

// ---- Reader -----------------------------------------------------------------

namespace {

// Limits the recursion, and so the stack, on hostile or broken input. The outermost value has
// depth 0, so 17 nested arrays parse as long as the innermost is empty; a value inside it would
// have depth 17 and fail.
constexpr int kMaxDepth = 16;

// Parses one text once. pos_ never passes the end of s_, and each method leaves it just behind
// what it consumed. The view is not copied, so the text must outlive the parser.
class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  bool document(JsonValue &out, std::string &error) {
    skip_space();
    if (!value(out, 0)) {
      error = error_;
      return false;
    }
    skip_space();
    // A complete value is not enough; "1 2" fails here with the offset of the 2.
    if (pos_ != s_.size()) {
      error = at("unexpected text after the JSON value");
      return false;
    }
    return true;
  }

 private:
  std::string at(const char *what) const {
    return std::string(what) + " at offset " + std::to_string(pos_);
  }
  // Keeps the first message, the one closest to the cause, and returns false so that callers can
  // write return fail(...).
  bool fail(const char *what) {
    if (error_.empty()) error_ = at(what);
    return false;
  }
  void skip_space() {
    while (pos_ < s_.size() &&
           (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
      ++pos_;
  }
  // substr clamps at the end, so a short rest compares unequal. What follows the word is left to
  // the caller: "truex" passes here and fails at the x.
  bool literal(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) return fail("invalid literal");
    pos_ += word.size();
    return true;
  }

  // Chooses by the first character, so the caller must have skipped white space. `out` has to be
  // fresh, as the string, array and object branches append to it; after a failure it may be partly
  // filled.
  bool value(JsonValue &out, int depth) {
    if (depth > kMaxDepth) return fail("nested too deeply");
    if (pos_ >= s_.size()) return fail("expected a value");
    char c = s_[pos_];
    switch (c) {
      case '{': return object(out, depth);
      case '[': return array(out, depth);
      case '"': out.type = JsonValue::Type::String; return string(out.string);
      case 't':
        out.type = JsonValue::Type::Bool;
        out.boolean = true;
        return literal("true");
      case 'f':
        out.type = JsonValue::Type::Bool;
        out.boolean = false;
        return literal("false");
      case 'n': out.type = JsonValue::Type::Null; return literal("null");
      default:
        if (c == '-' || (c >= '0' && c <= '9')) return number(out);
        return fail("expected a value");
    }
  }

  bool object(JsonValue &out, int depth) {
    out.type = JsonValue::Type::Object;
    ++pos_;  // '{'
    skip_space();
    if (pos_ < s_.size() && s_[pos_] == '}') {
      ++pos_;
      return true;
    }
    for (;;) {
      skip_space();
      if (pos_ >= s_.size() || s_[pos_] != '"') return fail("expected a member name");
      std::string key;
      if (!string(key)) return false;
      skip_space();
      if (pos_ >= s_.size() || s_[pos_] != ':') return fail("expected ':'");
      ++pos_;
      skip_space();
      JsonValue member;
      if (!value(member, depth + 1)) return false;
      // Members keep their order, and duplicate names are all kept; which one counts is up to the
      // code that looks them up.
      out.object.push_back(JsonMember{std::move(key), std::move(member)});
      skip_space();
      if (pos_ < s_.size() && s_[pos_] == ',') {
        ++pos_;
        // The loop then insists on another name, so a comma before the closing brace is an error.
        continue;
      }
      if (pos_ < s_.size() && s_[pos_] == '}') {
        ++pos_;
        return true;
      }
      return fail("expected ',' or '}'");
    }
  }

  bool array(JsonValue &out, int depth) {
    out.type = JsonValue::Type::Array;
    ++pos_;  // '['
    skip_space();
    if (pos_ < s_.size() && s_[pos_] == ']') {
      ++pos_;
      return true;
    }
    for (;;) {
      skip_space();
      JsonValue element;
      if (!value(element, depth + 1)) return false;
      out.array.push_back(std::move(element));
      skip_space();
      if (pos_ < s_.size() && s_[pos_] == ',') {
        // After a comma another element is required: "[1,]" fails with "expected a value".
        ++pos_;
        continue;
      }
      if (pos_ < s_.size() && s_[pos_] == ']') {
        ++pos_;
        return true;
      }
      return fail("expected ',' or ']'");
    }
  }

  // Reads exactly four hex digits, either case, and moves past them: 00e9 gives 0xE9. The
  // subtraction cannot wrap because pos_ is at most the size.
  bool hex4(uint32_t &out) {
    if (s_.size() - pos_ < 4) return fail("short \\u escape");
    out = 0;
    for (int i = 0; i < 4; ++i) {
      char c = s_[pos_++];
      out <<= 4;
      if (c >= '0' && c <= '9')
        out |= c - '0';
      else if (c >= 'a' && c <= 'f')
        out |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        out |= c - 'A' + 10;
      else
        return fail("invalid \\u escape");
    }
    return true;
  }

  // Starts at the opening quote and appends the decoded text to `out`. Bytes from 0x80 up are
  // copied unchecked, relying on json_parse having validated the whole text.
  bool string(std::string &out) {
    ++pos_;  // '"'
    for (;;) {
      if (pos_ >= s_.size()) return fail("unterminated string");
      unsigned char c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        ++pos_;
        break;
      }
      if (c < 0x20) return fail("control character in string");
      if (c != '\\') {
        out += static_cast<char>(c);
        ++pos_;
        continue;
      }
      ++pos_;
      if (pos_ >= s_.size()) return fail("unterminated escape");
      char e = s_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          uint32_t cp;
          if (!hex4(cp)) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low;
            if (s_.substr(pos_, 2) != "\\u") return fail("unpaired surrogate");
            pos_ += 2;
            if (!hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail("unpaired surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return fail("unpaired surrogate");
          }
          char buf[8];
          int n = g_unichar_to_utf8(cp, buf);
          out.append(buf, n);
          break;
        }
        default: return fail("invalid escape");
      }
    }
    return true;
  }

  bool number(JsonValue &out) {
    const size_t start = pos_;
    bool negative = false;
    if (s_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    if (pos_ >= s_.size() || s_[pos_] < '0' || s_[pos_] > '9') return fail("invalid number");
    // A single 0 may still be followed by a point or an exponent; 01 is refused.
    if (s_[pos_] == '0' && pos_ + 1 < s_.size() && s_[pos_ + 1] >= '0' && s_[pos_ + 1] <= '9')
      return fail("leading zero in number");
    // Accumulate the magnitude as unsigned; overflow is recorded, not wrapped.
    uint64_t magnitude = 0;
    bool overflow = false;
    while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
      unsigned d = s_[pos_++] - '0';
      // Tests before multiplying, so that nothing wraps. With 1844674407370955161 read so far, a 5
      // just reaches UINT64_MAX, while a 6 sets overflow. The flag is never cleared, so later
      // digits do not matter.
      if (magnitude > (UINT64_MAX - d) / 10)
        overflow = true;
      else
        magnitude = magnitude * 10 + d;
    }
    bool fraction = false;
    if (pos_ < s_.size() && s_[pos_] == '.') {
      fraction = true;
      ++pos_;
      if (pos_ >= s_.size() || s_[pos_] < '0' || s_[pos_] > '9') return fail("invalid number");
      while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      fraction = true;
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      if (pos_ >= s_.size() || s_[pos_] < '0' || s_[pos_] > '9') return fail("invalid number");
      while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
    }
    if (fraction) {
      out.type = JsonValue::Type::Fraction;
      // Keeps the number as it was spelled, so 1.50 is written back as 1.50; no floating-point
      // value is computed.
      out.string = s_.substr(start, pos_ - start);
      return true;
    }
    out.type = JsonValue::Type::Integer;
    // The negative side reaches one further: 9223372036854775808 overflows, but with a minus sign
    // it is the smallest int64_t.
    if (overflow || (!negative && magnitude > static_cast<uint64_t>(INT64_MAX)) ||
        (negative && magnitude > static_cast<uint64_t>(INT64_MAX) + 1)) {
      out.integer_overflow = true;
    } else {
      out.integer =
          negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    }
    return true;
  }

  std::string_view s_;
  size_t pos_ = 0;
  std::string error_;
};

}  // namespace

// Adds no white space and keeps the order of members and elements, duplicates included. It
// recurses as deep as the value is nested, which for parsed values is bounded by kMaxDepth.
void json_append_value(std::string &out, const JsonValue &v) {
  switch (v.type) {
    case JsonValue::Type::Null: out += "null"; return;
    case JsonValue::Type::Bool: out += v.boolean ? "true" : "false"; return;
    case JsonValue::Type::Integer:
      // An integer outside int64_t keeps no value: null stands for it.
      out += v.integer_overflow ? "null" : std::to_string(v.integer);
      return;
    case JsonValue::Type::Fraction: out += v.string; return;
    case JsonValue::Type::String: json_append_string(out, v.string); return;
    case JsonValue::Type::Array:
      out += '[';
      for (size_t i = 0; i < v.array.size(); ++i) {
        if (i > 0) out += ',';
        json_append_value(out, v.array[i]);
      }
      out += ']';
      return;
    case JsonValue::Type::Object:
      out += '{';
      for (size_t i = 0; i < v.object.size(); ++i) {
        if (i > 0) out += ',';
        json_append_string(out, v.object[i].key);
        out += ':';
        json_append_value(out, v.object[i].value);
      }
      out += '}';
      return;
  }
}

bool json_parse(std::string_view text, JsonValue &out, std::string &error) {
  // Clears what an earlier parse left, since the parser appends to strings, arrays and objects.
  // `error` is written only on failure, and `out` may then hold part of a value.
  out = JsonValue{};
  // Escapes produce valid UTF-8, so checking the text covers every string.
  if (!g_utf8_validate_len(text.data(), text.size(), nullptr)) {
    error = "the text is not valid UTF-8";
    return false;
  }
  return Parser(text).document(out, error);
}

}  // namespace qxtools
