// The phone-status command: JSON entries -> the byte payload of the
// phone_status_cb signal (12-byte big-endian header, 1036-byte entries).
#include <cstring>

#include "json.h"
#include "phone-status-layout.h"
#include "phone-status.h"
#include "printable-word.h"

namespace qxtools {

namespace {

// 257 bytes less one, so a text of up to 256 bytes fits.
constexpr size_t kMaxTextLength = kPhoneTextBytes - 1;  // the field keeps a NUL

// Writes `v` in big-endian order over four bytes that must already exist in `p`; nothing is
// appended. 2084 (0x824) becomes 00 00 08 24.
void put_u32(std::string &p, size_t offset, uint32_t v) {
  p[offset] = static_cast<char>(v >> 24);
  p[offset + 1] = static_cast<char>(v >> 16);
  p[offset + 2] = static_cast<char>(v >> 8);
  p[offset + 3] = static_cast<char>(v);
}

// Checks the range before the cast, which would otherwise wrap: -1, 4294967296 and an integer the
// parser flagged as overflowing are refused, and `out` then keeps its old value.
bool get_u32(const JsonValue &v, uint32_t &out) {
  if (v.type != JsonValue::Type::Integer || v.integer_overflow || v.integer < 0 ||
      v.integer > UINT32_MAX)
    return false;
  out = static_cast<uint32_t>(v.integer);
  return true;
}

// Writes entry `n` (counted from 0, reported from 1) into the zeroed payload at `base`. Only the
// members present are written, so a field left out stays 0 or an empty text, and {} is a valid
// entry of zeros. On failure the payload may be partly filled.
bool fill_entry(const JsonValue &entry, size_t n, std::string &p, size_t base, std::string &error) {
  std::string where = "entry " + std::to_string(n + 1);
  if (entry.type != JsonValue::Type::Object) {
    error = where + " is not an object; expected {\"value1\":N,\"text1\":\"...\",...}";
    return false;
  }
  for (const auto &[key, value] : entry.object) {
    const PhoneEntryField *field = nullptr;
    for (const PhoneEntryField &f : kPhoneEntryFields)
      if (key == f.name) field = &f;
    if (field == nullptr) {
      error = where + " has the unknown field \"" + printable_word(key) +
              "\"; expected value1, text1, text2, text3, value2, text4";
      return false;
    }
    if (field->text) {
      if (value.type != JsonValue::Type::String) {
        error = where + ": " + field->name + " is not a string; expected a text";
        return false;
      }
      // The size counts bytes, not characters: 256 of them leave the field's last byte as the
      // terminating zero.
      if (value.string.size() > kMaxTextLength) {
        error = where + ": " + field->name + " is " + std::to_string(value.string.size()) +
                " bytes; expected at most 256";
        return false;
      }
      // A decoder that stops at the first NUL, as decode_entries does, would lose the text after
      // it.
      if (value.string.find('\0') != std::string::npos) {
        error = where + ": " + field->name + " contains a NUL; expected a text without NUL";
        return false;
      }
      // No terminator is copied; the payload's zero fill supplies it and the padding, which
      // entries_rebuild in record-format.cpp counts on.
      std::memcpy(&p[base + field->offset], value.string.data(), value.string.size());
    } else {
      uint32_t v;
      if (!get_u32(value, v)) {
        error = where + ": " + field->name + " is not an integer from 0 to 4294967295";
        return false;
      }
      put_u32(p, base + field->offset, v);
    }
  }
  return true;
}

}  // namespace

bool build_phone_status_payload(std::string_view json, std::string &payload, std::string &error) {
  JsonValue doc;
  std::string parse_error;
  if (!json_parse(json, doc, parse_error)) {
    error = "invalid JSON (" + parse_error +
            "); expected a list of entries or "
            "{\"header_value\":N,\"entries\":[...]}";
    return false;
  }
  return build_phone_status_payload(doc, payload, error);
}

bool build_phone_status_payload(const JsonValue &doc, std::string &payload, std::string &error) {
  // Stays 0 for a plain list, which has no place for it, and for an object without the member.
  uint32_t header_value = 0;
  const JsonValue *entries = nullptr;
  if (doc.type == JsonValue::Type::Array) {
    entries = &doc;
  } else if (doc.type == JsonValue::Type::Object) {
    for (const auto &[key, value] : doc.object) {
      if (key == "entries" && value.type == JsonValue::Type::Array) {
        entries = &value;
      } else if (key == "header_value") {
        if (!get_u32(value, header_value)) {
          error = "header_value is not an integer from 0 to 4294967295";
          return false;
        }
      } else {
        error = "unexpected member \"" + printable_word(key) +
                "\"; expected {\"header_value\":N,\"entries\":[...]}";
        return false;
      }
    }
    if (entries == nullptr) {
      error = "no entries list; expected {\"header_value\":N,\"entries\":[...]}";
      return false;
    }
  } else {
    error = "expected a list of entries or {\"header_value\":N,\"entries\":[...]}";
    return false;
  }
  size_t count = entries->array.size();
  if (count > kMaxPhoneEntries) {
    error =
        std::to_string(count) + " entries; expected at most " + std::to_string(kMaxPhoneEntries);
    return false;
  }
  // Two entries give 12 + 2 * 1036 = 2084 bytes; the limit of 1000 gives 1036012, well inside the
  // 32-bit length field.
  size_t total = kPhoneHeaderBytes + kPhoneEntryBytes * count;
  // Must come before the writes: put_u32 and fill_entry store into existing bytes and leave the
  // fields not given to this zero fill.
  payload.assign(total, '\0');
  put_u32(payload, 0, static_cast<uint32_t>(total));
  put_u32(payload, 4, static_cast<uint32_t>(count));
  put_u32(payload, 8, header_value);
  for (size_t i = 0; i < count; ++i)
    if (!fill_entry(entries->array[i], i, payload, kPhoneHeaderBytes + kPhoneEntryBytes * i, error))
      return false;
  return true;
}

}  // namespace qxtools
