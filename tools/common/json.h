// Small JSON support for the tools: a writer that always produces valid
// JSON (invalid UTF-8 becomes U+FFFD) and a bounded recursive-descent
// reader for the short documents that scripts pass on one line.
#pragma once

#include <glib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qxtools {

// Appends `s` as a JSON string literal.
void json_append_string(std::string &out, std::string_view s);
// Appends a C string as a JSON string, or null when it is NULL.
void json_append_cstring(std::string &out, const char *s);
// Appends the JSON form of a GVariant: booleans, numbers, strings, and
// arrays and tuples as JSON arrays.
void json_append_variant(std::string &out, GVariant *value);

struct JsonMember;

// A parsed JSON value. Numbers keep their integer value when they are
// integers; the tools accept nothing else.
struct JsonValue {
  enum class Type { Null, Bool, Integer, Fraction, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  bool integer_overflow = false;  // an integer literal outside int64_t
  int64_t integer = 0;
  std::string string;  // a string's value; a fraction's literal
  std::vector<JsonValue> array;
  std::vector<JsonMember> object;  // in document order
};

// One member of an object. (Not a std::pair: a pair of an incomplete type
// inside JsonValue is not portable C++, and clang rejects it.)
struct JsonMember {
  std::string key;
  JsonValue value;
};

// Appends the JSON text of a parsed value (members in document order, a
// fraction as its literal).
void json_append_value(std::string &out, const JsonValue &value);

// Parses one complete JSON document. On failure returns false and sets
// `error` to a short description with the byte offset.
bool json_parse(std::string_view text, JsonValue &out, std::string &error);

}  // namespace qxtools
